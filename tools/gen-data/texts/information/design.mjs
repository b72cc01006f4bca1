// Boksene der skriver CSS, layout og HTML-elementer.
const LINJER =
  'Boksen skriver linje for linje fra markøren og nedad: hver linje erstatter teksten på den linje, markøren står på, og markøren går videre til næste linje. Stil derfor markøren på en tom linje, før du skriver.';

const FARVE =
  'Farvefelterne skrives med # og seks hex-cifre, for eksempel `#C0C0C0`; andre tegn fjernes, mens du skriver. Knappen ved feltet åbner en palet med den sidst valgte farve og de seksten grundfarver.';

export default [
  {
    navn: 'Css boksen',
    kort: 'CSS til fire færdige sidedesign',
    undertitel: 'Kommandoen **CSS boksen**',
    tekst: `Css boksen sammensætter CSS til fire færdige design og skriver reglerne ind i det aktive dokument. Hvert design er en side i boksen med faste selektorer; du vælger blot værdierne, og hvilke egenskaber der skal med. Knappen **Preview** viser designet med de valgte værdier i informationsboksen, og de nummererede eksempelknapper fylder siden med et færdigt sæt værdier og viser det med det samme.

${LINJER} Er der intet dokument åbent, siger boksen **Der er ingen åbne dokumenter!**.

${FARVE} En **<**-knap ved et felt sætter feltet tilbage til sin grundværdi. Informationsknapperne ved felterne viser siden om egenskaben i strukturen CSS. Boksen gemmer ikke sine værdier; de gælder, så længe programmet kører.`,
    afsnit: [
      {
        titel: 'Siderne',
        tekst: `- **Kontainer**: en boks med klassen fra navnefeltet (**kontainer**). Egenskaberne er ordnet i grupperne Bokstype, Ramme, Boksskygge, Baggrundsfarve, Position, Margin og padding og Tekst, og hver gruppe har sin egen **Udskriv**-knap. **Udskriv valgte** skriver hele reglen med de grupper, der er afkrydset, og kan sætte reglen i en style-blok (**Medtag style-kode**) og med selektoren (**Medtag class-name**). Boksskyggen kan være almindelig, indadgående (**Inset boks**) eller udadgående (**Outset boks**).
- **Rulletekst**: en tekst, der glider vandret hen over en boks (div.rulleBoks og div.rulleElement med @keyframes moveTekst). Antal 0 betyder, at teksten glider uden stop.
- **Starwars rulletekst**: en tekst, der ruller opad på en skrå flade (div#animationBox med perspektiv og transform, og @keyframes rulTekst).
- **Artikelkolonne**: en artikel i spalter som i en avis (div.kolonneKontainer, div.kolonneOverskrift og div.artikelIndhold). Ramme, skygge, baggrund og margin kan hentes fra siden Kontainer.`,
      },
    ],
    kommandoer: [
      ['Udskriv, Udskriv valgte', '', 'Skriver sidens CSS ved markøren.'],
      ['Preview', '', 'Viser designet med de valgte værdier.'],
      ['1, 2, 3 ...', '', 'Eksempler: fylder siden med færdige værdier og viser dem.'],
      ['<', '', 'Sætter feltet tilbage til grundværdien.'],
      ['Luk boksen', '', 'Skjuler boksen.'],
    ],
    sådan: [
      {
        titel: 'Sådan laver du en boks med ramme og skygge',
        trin: [
          'Tryk på eksempelknappen **3** på siden Kontainer, og se resultatet.',
          'Ret værdierne, og tryk **Preview** for at se dem.',
          'Afkryds **Medtag style-kode** og **Medtag class-name**.',
          'Stil markøren på en tom linje i dokumentets head, og tryk **Udskriv valgte**.',
          'Giv elementet på siden attributten `class="kontainer"`.',
        ],
      },
    ],
    seOgså: ['CSS gruppeboksen', 'Layout', 'Css'],
  },
  {
    navn: 'CSS gruppeboksen',
    kort: 'alle CSS-egenskaber ordnet i grupper',
    undertitel: 'Kommandoen **CSS gruppeboks**',
    tekst: `CSS gruppeboksen viser CSS i tre kolonner: egenskabsgrupperne, egenskaberne i den valgte gruppe og værdierne for den valgte egenskab. Grupperne er Animation, Background and Border, Basic Box, Basic User Interface, Color, Filter Effects, Flexible Box Layout, Font, Generated Content for Paged Media, Image values and Replaced Content, Lists and Counters, Marquee, Masking, Multi-column Layout, Paged Media, Speech, Table, Text, Text Decoration, Transform, Transitions og Writing Modes.

Et dobbeltklik på en egenskab skriver \`egenskab: \` ved markøren. Et dobbeltklik på en værdi skriver værdien, så den passer til det, der står foran markøren: efter \`color:\` skrives \` red;\`, og på en tom linje skrives hele \`color: red;\`. Egenskaber, der begynder med @, viser deres side i strukturen CSS i stedet.

I værdilisten står nogle linjer for en slags værdi: **LENGTH** og **PROCENT** viser siden om CSS-enheder, og **COLOR** siden om farver. Linjer, der begynder med et stort bogstav eller et kolon, er overskrifter og skrives ikke. En linje, hvis andet tegn er et punktum, henviser til en anden egenskab i samme gruppe; et dobbeltklik vælger den egenskab.

Knappen **Find i Css gruppeboksen** på dokumentets CSS- og redskabslinje finder egenskaben ved markøren i boksen.`,
    kommandoer: [
      ['Information', '', 'Viser siden om den valgte egenskab i strukturen CSS.'],
      ['CSS information: Selectors', '', 'Viser siden om CSS-selektorer.'],
      ['information om CSS boksen', '', 'Viser denne side.'],
    ],
    seOgså: ['Css boksen', 'Css'],
  },
  {
    navn: 'Layout',
    kort: 'designboksen og designmappen',
    undertitel: 'Knappen **Layout** på [[Bokslinjen]]',
    tekst: `Designboksen hjælper dig med sidens layout. Den skriver en CSS-regel for en boks (se [[Css egenskaber]]) og HTML til rækker af spalter, der står ved siden af hinanden med flex (se [[Flex spalter]] og [[Flex spalter med bredde]]). Boksen husker sine værdier til næste gang.

${LINJER}`,
    afsnit: [
      {
        titel: 'Designmappen',
        tekst: `Fire kommandoer i hovedvinduet giver et gemt HTML-dokument en mappe **Design og funktioner** ved siden af sig, med et stylesheet og en scriptfil fra programmets skabeloner. De virker kun, når dokumentet har et filnavn.`,
        kommandoer: [
          ['Designmappe', '', 'Opretter mappen **Design og funktioner** med `design.css` og `funktioner.js`, og skriver link- og script-koden ind lige efter sidens title-kode. Findes filerne, bliver du spurgt, om de skal overskrives.'],
          ['Billedmappe', '', 'Opretter mappen **Billeder** ved siden af dokumentet.'],
          ['Stylesheet', '', 'Åbner `design.css` fra designmappen til redigering.'],
          ['Javascript', '', 'Åbner `funktioner.js` fra designmappen til redigering.'],
        ],
      },
    ],
    seOgså: ['Css egenskaber', 'Flex spalter', 'Flex spalter med bredde', 'Css boksen'],
  },
  {
    navn: 'Css egenskaber',
    kort: 'designboksens CSS-regel for en boks',
    tekst: `Den øverste del af designboksen ([[Layout]]) skriver en CSS-regel for en boks med navnet i feltet for regelnavnet (**kontainer**, hvis du ikke skriver andet). Hver regel bør have sit eget navn.

Reglen får altid \`box-sizing: border-box;\`, og \`display: flex;\` når **Display** står på flex. **Margin** og **Padding** skrives i pixels, når de ikke er 0. Resten kommer med, når gruppen er afkrydset:

- **Baggrund**: baggrundsfarven.
- **Ramme**: stil, bredde og farve, når bredden ikke er 0, og hjørneradius, når den ikke er 0.
- **Skygge**: \`box-shadow\` med det lodrette og vandrette tal og skyggens farve.
- **Tekst**: tekstfarven, og med **Tilpas tekst til spaltebredde** og **Fordel mellemrum** lige margener.

${FARVE} **<**-knapperne sætter radius, bredde og skyggens tal til 0.`,
    kommandoer: [
      ['Udskriv css', '', 'Skriver reglen ved markøren, i en style-blok hvis **Medtag style-kode** er afkrydset. Uden navn siger boksen **Der mangler et selektor-navn!**.'],
    ],
    seOgså: ['Layout', 'Css boksen'],
  },
  {
    navn: 'Flex spalter',
    kort: 'rækker af spalter uden fast bredde',
    tekst: `**Udskriv flex-spalter** i designboksen ([[Layout]]) skriver rækker af spalter, der deler pladsen mellem sig. Hver række er en div med klassen fra feltet **Kontainer** (kontainer), og i den står en tom div for hver spalte med klassen fra feltet **Bokse** (spalte).

**Antal spalter** og **Antal rækker** bestemmer, hvor mange der skrives; 0 bliver til 1. For at spalterne står ved siden af hinanden, skal kontainerens regel have \`display: flex;\`, som reglen fra [[Css egenskaber]] har, når Display står på flex.`,
    sådan: [
      {
        titel: 'Sådan laver du tre spalter',
        trin: [
          'Skriv 3 i **Antal spalter** og 1 i **Antal rækker**.',
          'Stil markøren på en tom linje i sidens body, og tryk **Udskriv flex-spalter**.',
          'Skriv regler for klasserne kontainer og spalte, for eksempel med **Udskriv css**.',
        ],
      },
    ],
    seOgså: ['Flex spalter med bredde', 'Layout'],
  },
  {
    navn: 'Flex spalter med bredde',
    kort: 'rækker af spalter med beregnet bredde',
    tekst: `**Udskriv flex-spalter med bredde** i designboksen ([[Layout]]) skriver rækker af spalter, hvor programmet regner hver spaltes bredde ud. Hver række er en div med \`style="display: flex;"\`, og hver spalte en div med klassen fra feltet (spalte).

Bredden regnes ud fra rækkens **Bredde**, margen og antallet af spalter, så spalterne med deres margener fylder rækken: med bredden 600, margen 2 og 2 spalter bliver hver spalte 298 pixels bred. Feltet **Egentlig bredde** viser rækkens bredde efterfulgt af \`+2*margin\`, for rækken fylder sin bredde plus margenen på begge sider.

Spalterne får \`min-width\`, \`max-width\` eller begge med den beregnede bredde, når **Medtag min-width stylekode** og **Medtag max-width stylekode** er afkrydset, og \`height\`, når **Højde** er større end 0. Uden nogen af dem skrives spalterne med klassen alene.`,
    seOgså: ['Flex spalter', 'Layout'],
  },
  {
    navn: 'Tekstboksen',
    kort: 'tekst i en kode med skrift, størrelse og farve',
    undertitel: 'Menuen **Tekst** på [[Kode redskabslinjen]]',
    tekst: `Tekstboksen sætter en tekst ind i en HTML-kode med en style-attribut for skrift, størrelse, farve, fed og kursiv. Teksten vises i feltet med de valgte egenskaber, så du ser, hvordan den kommer til at se ud.

Vælg skrift og størrelse, farve, **font-weight: bold** og **font-style: italic**, og koden i **Html kode** (p, div, span, pre, blockquote eller fieldset). Afkryds **font-family**, **font-size** og **color** for de egenskaber, der skal med i style-attributten; fed og kursiv kommer med, når de er valgt. Uden **Medtag style** skrives koden uden attribut.

Har teksten flere linjer, står hver på sin egen linje i dokumentet med \`<br>\` efter alle andre end den sidste (i \`pre\` bruges ikke \`<br>\`). Er feltet tomt, skrives start- og slutkoden med markøren imellem.

${FARVE}`,
    kommandoer: [
      ['Udskriv', '', 'Skriver teksten i den valgte kode ved markøren.'],
      ['Luk', '', 'Lukker boksen.'],
    ],
    seOgså: ['Fontpanel'],
  },
  {
    navn: 'Skema',
    kort: 'tabelboksen',
    undertitel: 'Knappen **Skema** på [[Bokslinjen]]',
    tekst: `Tabelboksen skriver en tom tabel og de tilhørende tomme CSS-regler. Du vælger antallet af kolonner og af rækker i thead, tbody og tfoot, og om deres egne koder skal med. Med **Indfør celletekst** står der XXX i hver celle, så tabellen er tydelig, indtil du skriver indholdet; med **Udskriv som tabelrække linjer** står hver række på én linje.

Tabellen kan også få en caption, en class-attribut og en colgroup med col-koder.

${LINJER}`,
    kommandoer: [
      ['Udskriv tabel', '', 'Skriver tabellen. En kolonne tæller 0 bliver til 1.'],
      ['Udskriv css', '', 'Skriver tomme regler for tabellen og dens dele, i en style-blok hvis **Medtag style-kode** er afkrydset.'],
      ['<', '', 'Tømmer feltet ved siden af.'],
      ['Luk tabelboksen', '', 'Lukker boksen.'],
    ],
    seOgså: ['Liste', 'Links'],
  },
  {
    navn: 'Liste',
    kort: 'listeboksen',
    undertitel: 'Knappen **Liste** på [[Bokslinjen]]',
    tekst: `Listeboksen skriver en tom liste: en punktliste (ul), en ordnet liste (ol), en definitionsliste (dl), en valgliste (select) eller en dataliste (datalist med et input-felt). **Antal punkter** bestemmer antallet af punkter. Med 0 punkter skrives start- og slutkoden med en tom linje imellem, og markøren står på den tomme linje.

**Udskriv optgroup** skriver en gruppe af valgmuligheder til en valgliste. **Udskriv css** skriver tomme regler for den valgte listetype, eller for alle typer, når **Kun valgte liste-kode** ikke er afkrydset.

${LINJER}`,
    kommandoer: [
      ['Udskriv liste', '', 'Skriver listen.'],
      ['Udskriv optgroup', '', 'Skriver en optgroup med det valgte antal option-koder.'],
      ['Udskriv css', '', 'Skriver tomme CSS-regler for listen.'],
      ['<', '', 'Tømmer feltet ved siden af.'],
      ['Luk listeboksen', '', 'Lukker boksen.'],
    ],
    seOgså: ['Skema', 'Links'],
  },
  {
    navn: 'Links',
    kort: 'linkboksen',
    undertitel: 'Knappen **Links** på [[Bokslinjen]]',
    tekst: `Linkboksen skriver links. Vælg slags: **a med name**, **a med href**, **a href med <br>**, **link til stylesheet** eller **script til javascript**. Skriv adressen i **Link** og linkets tekst i **Tekst**.

Skriver du flere a-koder på én gang (**Antal a-koder**), får de pladsholderne LINK og TEKST, når felterne er udfyldt, så du kan erstatte dem hver for sig. a-koderne kan sættes i omgivende koder som section, p, div eller nav og kan få en target-attribut med **Medtag target**. Bagefter står markøren i den første a-kodes adresse.

Et link til et stylesheet eller et script skrives på én linje, med markøren før det afsluttende anførselstegn.`,
    kommandoer: [
      ['Udskriv links', '', 'Skriver linkene ved markøren.'],
      ['Udskriv css', '', 'Skriver tomme regler for a, a:visited, a:hover, a:active og a:focus.'],
      ['Ingen omgivende tags', '', 'Fjerner alle afkrydsninger af omgivende koder.'],
      ['Luk Linkboksen', '', 'Lukker boksen.'],
    ],
    seOgså: ['Skema', 'Liste'],
  },
  {
    navn: 'Medie boksen',
    kort: 'multimedieboksen: audio, video og img',
    undertitel: 'Knappen **Medie** på [[Bokslinjen]]',
    tekst: `Multimedieboksen skriver en audio-, video- eller img-kode med de attributter, du afkrydser, eventuelt inde i omgivende koder som section, blockquote, p, div, span og pre.

Vælg elementet under **Elementer**, afkryds attributterne, og hent filnavnet med **Hent filnavn fra mappe**; med **Filnavn med sti** kommer mappen med. For audio vælges typen efter filens efternavn (mp3, m4p eller wav). For video kan du også vælge et billede, der vises, før filmen starter (**poster**).

${LINJER}`,
    kommandoer: [
      ['Udskriv', '', 'Skriver det valgte element ved markøren.'],
      ['Ingen omgivende tags', '', 'Fjerner alle afkrydsninger af omgivende koder.'],
      ['De små informationsknapper', '', 'Viser siden om koden eller attributten i strukturen Html5.'],
      ['Luk multimedieboksen', '', 'Lukker boksen.'],
    ],
    seOgså: ['Musik og film', 'Ikonbokse'],
  },
  {
    navn: 'Ikonbokse',
    kort: 'bokse med et lille ikon og en tekst',
    undertitel: 'Knappen **Ikonbokse** på [[Bokslinjen]]',
    tekst: `Ikonboksene skriver en boks med et lille ikon og plads til en tekst: en flexboks (section med div-koder) eller en tekstboks (fieldset). Ikonet vælger du under **Valgmuligheder**: Information, Spørgsmål, Ide, Advarsel, Husk, Henvis, Lup, Notat, Bøger, Mapper, Blandet eller **Uden billede**. Ikonets forklaring skrives som title-attribut, så den vises, når musen peger på ikonet.

Billedet kopieres til mappen **Billeder** ved siden af siden, som oprettes, hvis den mangler. Med **Medtag overskrift** får boksen en overskrift. Bagefter står markøren på den tomme linje i boksen, klar til teksten.

Billederne og forklaringerne kommer fra den ikontype, du har valgt i [[Ikonboksen]].`,
    kommandoer: [
      ['Udskriv flexboks', '', 'Skriver en flexboks med ikon og tekstplads.'],
      ['Udskriv tekstboks', '', 'Skriver en fieldset med ikon og tekstplads, med eller uden ramme.'],
      ['Billedknappen', '', 'Åbner [[Ikonboksen]], hvor du vælger og retter ikontyper.'],
      ['Designmappe, Billedmappe, Stylesheet, Javascript', '', 'Kommandoerne til designmappen, se [[Layout]].'],
      ['Luk ikonboksen', '', 'Lukker boksen.'],
    ],
    seOgså: ['Ikonboksen', 'Layout'],
  },
  {
    navn: 'Ikonboksen',
    kort: 'ikontyper: sæt af ikoner med forklaringer',
    tekst: `I Ikonboksen vedligeholder du ikontyper. En ikontype er et sæt af elleve billeder, ét for hver slags ikon (Information, Spørgsmål, Ide, Advarsel, Husk, Henvis, Lup, Notat, Bøger, Mapper og Blandet), hver med sin forklaring. [[Ikonbokse]] henter billedet og forklaringen fra den valgte ikontype.

Programmet har ikontypen **Ikontype Soft**, som ikke kan slettes. Lav dine egne ud fra den, eller helt fra bunden.`,
    kommandoer: [
      ['Eksisterende typer', '', 'Klik på en type for at hente den.'],
      ['Billedetype', '', 'Vælger den slags ikon, du vil se eller rette; billedet, størrelsen og forklaringen vises.'],
      ['Vælg billede', '', 'Vælger et nyt billede til den valgte slags.'],
      ['Indfør', '', 'Gør teksten i feltet til ikonets forklaring.'],
      ['Gem valgte type', '', 'Gemmer typen under navnet i feltet.'],
      ['Slet valgte', '', 'Sletter typen efter et spørgsmål.'],
      ['Opret helt ny', '', 'En ny type uden billeder og forklaringer. Alle elleve skal vælges, før den gemmes.'],
      ['Opret ud fra Ikontype Soft', '', 'En ny type med Ikontype Softs billeder og forklaringer, som du kan rette.'],
      ['Luk og gem', '', 'Gemmer typen og lukker boksen.'],
      ['Luk', '', 'Lukker uden at gemme; ændringerne huskes, så længe programmet kører.'],
    ],
    seOgså: ['Ikonbokse'],
  },
  {
    navn: 'Musik og film',
    kort: 'afspilningslister som websider',
    undertitel: 'Kommandoen **Musik og film**',
    tekst: `Musik og film laver en webside med en afspilningsliste: en afspiller øverst og en tabel med titlerne, hver med en knap **Afspil**. Siden skrives i et nyt, unavngivet HTML-dokument, som du selv gemmer.

Vælg **Audio** for musik eller **Video** for film. Vælg først en grundmappe, der rummer alle filerne, og vælg derefter filerne i den eller dens undermapper. Siden henviser til filerne med deres sti i forhold til grundmappen, og grundmappen står i sidens base-kode, så siden afspiller filerne, hvor de ligger. Titlen er filnavnet uden efternavn.`,
    kommandoer: [
      ['Vælg mappe', '', 'Vælger grundmappen for musik eller film.'],
      ['Vælg musik, Vælg film', '', 'Vælger filerne til listen. Filerne skal ligge i grundmappen eller dens undermapper.'],
      ['Fjern aktuelle musikstykke', '', 'I listens højreklikmenu: fjerner det valgte stykke.'],
      ['Opret ny liste', '', 'Tømmer listerne og gør klar til en ny afspilningsliste.'],
      ['Udskriv hjemmeside', '', 'Skriver siden i et nyt dokument.'],
      ['Information om Audio-koden, Information om Video-koden', '', 'Viser siden om koden i strukturen Html5.'],
    ],
    sådan: [
      {
        titel: 'Sådan laver du en afspilningsliste',
        trin: [
          'Vælg **Audio**, og tryk **Vælg mappe**. Vælg mappen med din musik.',
          'Skriv listens navn i navnefeltet.',
          'Tryk **Vælg musik**, og vælg stykkerne.',
          'Tryk **Udskriv hjemmeside**, og gem det nye dokument. {F9} viser siden i browseren.',
        ],
      },
    ],
    seOgså: ['Medie boksen'],
  },
];
