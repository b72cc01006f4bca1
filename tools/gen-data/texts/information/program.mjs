// Hovedvinduet og dets paneler.
export default [
  {
    navn: 'Dererez',
    tekst: `Dererez er et program til at skrive websider og scripts: HTML5, ASP (filerne .asp, .asa og .inc), CSS, JavaScript, VBScript (.vbs), Windows Script-filer (.wsf), batchfiler (.bat) og PowerShell-scripts (.ps1), og desuden almindelig tekst og rich text (.rtf). Hvert dokument får sit eget dokumentvindue inde i hovedvinduet, og rækken af faner over dokumenterne har én fane for hvert åbent dokument.

Programmet hjælper dig på fem måder:

- Det viser HTML-koderne, deres attributter, værdier og events i lister, og skriver den kode, du vælger, ind i dokumentet. Det kan også skrive slutkoden til den kode, markøren står i.
- Det kontrollerer et HTML-dokument for koder uden slutkode, slutkoder i overskud og ukendte koder og attributter, og fører dig hen til hvert fund.
- Det viser opslag om HTML, CSS, JavaScript, ASP og VBScript i informationsstrukturer (træer af emner med en side til hvert) og i objektstrukturer, der står ved siden af dokumentet.
- Det analyserer et VBScript linje for linje og fortæller, hvad hver linje gør, hvilke variabler og objekter den skaber, og hvad der ser forkert ud.
- Det kører dokumentet: en webside åbnes i browseren, og et script køres med det program, der hører til filtypen.

Omkring dokumenterne står en række bokse, som du viser, når du har brug for dem: en filboks til at åbne, gemme, kopiere og flytte filer, en findboks til søgning i mange dokumenter, bokse der skriver CSS, tabeller, lister, links, medie- og billedkoder og tegnkoder, en projektbog, en ordbog, bogmærker, et webpanel og nogle små værktøjer.

Alt, hvad programmet ved om HTML, CSS og scripts, står i almindelige tekstfiler i programmets arbejdsmappe. Du kan selv rette i mange af dem, blandt andet med [[Kontrolboksen]] og [[Strukturkonstruktøren]].`,
    afsnit: [
      {
        titel: 'Sådan finder du hjælp',
        tekst: `- Næsten hver boks har en knap **Information**, som viser boksens egen side her.
- Menuen **Information** åbner strukturerne: Program, Html, ASP, CSS, JavaScript, VbScript og Eksempler. **Genvejstaster...** viser [[Programmets genvejstaster]].
- Med markøren i et dokument viser {Ctrl+Alt+H} informationen om HTML-koden eller attributten ved markøren, {Ctrl+Alt+C} om CSS-egenskaben, {Ctrl+Alt+J} om JavaScript, {Ctrl+Alt+A} om ASP og {Ctrl+Alt+V} om VBScript og WScript.
- Skriv et ord i søgefeltet på [[Hovedpanelet]] og tryk på en af informationsknapperne der, så går informationsboksen direkte til emnet med det navn.`,
      },
    ],
  },
  {
    navn: 'Programmets genvejstaster',
    kort: 'alle tastaturgenveje samlet ét sted',
    tekst: `Tabellen viser alle programmets genvejstaster. Kolonnen **Hvor** fortæller, hvor tasten virker: tasterne under Hovedvinduet virker i hele programmet, mens de andre kun virker, når det nævnte vindue eller den nævnte boks er aktiv.

Nogle taster betyder noget forskelligt fra sted til sted. {Ctrl+B}, {Ctrl+I} og {Ctrl+P} formaterer teksten i et rich text-dokument, men viser et billede, fjerner markeringer og kører en fil, når filboksen er aktiv. {Ctrl+K} skriver en slutkode i dokumentet, men gør klar til et nyt element i strukturkonstruktøren.`,
  },
  {
    navn: 'Hovedfunktioner',
    kort: 'hovedvinduet, dets menuer og statuslinje',
    tekst: `Hovedvinduet er programmets ramme. Det rummer dokumentvinduerne under en række faner, én fane for hvert dokument, og rundt om dem [[Hovedpanelet]] med søgefeltet, [[Html panelet]], [[Webpanelet]], [[Projektbogen]] og, hvis du vil, en indlejret [[Filboksen|filboks]]. Klikker du på en fane, kommer dokumentet frem, og filboksen viser dets mappe.

Nederst står statuslinjen. Den viser antallet af linjer i det aktive dokument (**Linier**), markørens position som kolonne og linje (**Pos**), hvor markeringen begynder eller en kort besked (for eksempel at filen er gemt), og til sidst en forklaring til den knap eller det felt, musen peger på.

Åbner du en fil, afgør filtypen, hvad der sker: tekstfiler åbnes i et dokumentvindue, programmer, musik, film og billeder åbnes med det program, systemet bruger til dem, og er filen allerede åben, kommer dens vindue blot frem. Kender programmet ikke filtypen, spørger det, om det er en tekstfil, der kan redigeres. Du kan også trække filer fra filhåndteringen ind på hovedvinduet.

Når programmet lukkes, lukkes alle dokumenter først. Er et dokument ændret, bliver du spurgt, om det skal gemmes; svarer du ikke, bliver programmet stående. Til sidst gemmes listen over de åbne dokumenter, så de kan åbnes igen næste gang, hvis du har valgt det i [[Egenskabsboksen]].`,
    kommandoTitel: 'Dokumenter',
    kommandoer: [
      ['Nyt dokument...', 'Ctrl+N', 'Åbner [[Dokumenttypeboksen]], hvor du vælger typen af det nye dokument, med eller uden kliche.'],
      ['Hent dokument...', 'Ctrl+O', 'Fildialogen **Åben fil til redigering**; du kan vælge flere filer på én gang.'],
      ['Gem', 'Ctrl+S', 'Gemmer det aktive dokument. Virker, når dokumentet er ændret.'],
      ['Gem som...', 'Ctrl+Alt+S', 'Gemmer under et nyt navn. Er filboksen vist, skifter den til at gemme i stedet for en dialog.'],
      ['Seneste filer, Seneste mapper', '', 'Menuer med de senest brugte filer og mapper. **Slet listen** starter en ny liste.'],
      ['Indsæt i seneste filer, Indsæt i seneste mapper', '', 'Sætter det aktive dokument eller dets mappe øverst i listen. Virker kun, når programmet ikke gør det selv, og dokumentet har et navn.'],
      ['Luk dokument', 'Ctrl+L', 'Lukker det aktive dokument.'],
      ['Luk alle', '', 'Lukker alle dokumenter, først dem uden navn.'],
      ['Udskriv dokument...', '', 'Udskriver det aktive dokument med de marginer og det antal kopier, du vælger.'],
      ['Egenskaber...', '', 'Åbner [[Egenskabsboksen]].'],
      ['Luk program', 'Ctrl+Q', 'Lukker alle dokumenter og afslutter programmet.'],
    ],
    afsnit: [
      {
        titel: 'Redigering og søgning',
        kommandoer: [
          ['Annuller, Klip, Kopier, Sæt ind, Vælg alt, Slet', 'Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A, Del', 'Virker i det tekstfelt, der har fokus, også i boksenes felter.'],
          ['Find i dokument..., Erstat tekst i dokument...', '', 'Søger eller erstatter i det aktive dokument med de almindelige dialoger.'],
          ['Find i dokumenter...', 'F10', 'Åbner [[Findboksen]], som søger i alle åbne dokumenter eller i filerne i en mappe.'],
          ['Send til søgefeltet', 'Ctrl+G', 'Lægger ordet ved markøren, eller den markerede tekst, i søgefeltet.'],
          ['Linier opdeles', '', 'Slår linjeombrydning til og fra. Kun visningen ændres, aldrig teksten.'],
          ['Dokument information...', '', 'Viser filnavn, mappe, dato, dokumenttype og størrelse for det aktive dokument.'],
        ],
      },
      {
        titel: 'Koder og kørsel',
        kommandoer: [
          ['Indsæt slutkode', 'Ctrl+K', 'Skriver slutkoden til den nærmeste åbne kode ved markøren. Står markøren ikke efter en kode, skriver statuslinjen **Der er ingen aktuel kode**.'],
          ['Vis aktuelle kode', 'Ctrl+Ins', 'Viser koden ved markøren i [[Html panelet]], som skal være vist.'],
          ['Kontroller dokumentet', 'Ctrl+T', 'Åbner [[Kontrolboksen]] med det aktive dokuments koder.'],
          ['Udskriv som html', '', 'Omskriver en tekst- eller rich text-fil til HTML; se [[Omskriver tekstfiler til Html]].'],
          ['Aktiver scriptet', 'F9', 'Gemmer dokumentet, hvis det er nyt eller ændret, og åbner det derefter med det program, der hører til filtypen.'],
          ['Rediger dokumentet i andet program', '', 'Gemmer på samme måde og åbner dokumentet til redigering i et andet program.'],
          ['Indsæt bogmærke, Vis valgte bogmærke', 'Ctrl+M, Ctrl+D', 'Se [[Bogmærker]].'],
        ],
      },
      {
        titel: 'Information',
        kommandoer: [
          ['Html information', 'Ctrl+Alt+H', 'Mellem koder: siden om koden. Inde i en kode: siden om attributten ved markøren, eller om koden. I en style-attribut: CSS-egenskaben ved markøren.'],
          ['ASP information', 'Ctrl+Alt+A', 'Slår ordet ved markøren op i strukturen ASP.'],
          ['Css information', 'Ctrl+Alt+C', 'Slår CSS-egenskaben ved markøren op i strukturen CSS.'],
          ['JavaScript information', 'Ctrl+Alt+J', 'Slår ordet ved markøren op i strukturen JavaScript.'],
          ['Script information', 'Ctrl+Alt+V', 'Slår ordet ved markøren op i strukturen VBS.'],
          ['Program..., Html..., ASP..., CSS..., JavaScript..., VbScript..., Eksempler...', '', 'Menuen **Information**: viser strukturens første side.'],
          ['Genvejstaster...', '', 'Viser [[Programmets genvejstaster]].'],
          ['Hjemmesiden..., Kritik og mangler...', '', 'Åbner programmets hjemmeside eller siden, hvor du kan sende besked om fejl og mangler.'],
        ],
      },
      {
        titel: 'Programelementer',
        tekst: 'Menuen **Programelementer** viser og skjuler programmets dele. Boksene bliver i programmet, når du lukker dem, og kommer frem igen med samme indhold.',
        kommandoer: [
          ['Bestem filtyper...', 'F11', 'Åbner [[Filtypeboksen]].'],
          ['Filboksen', '', 'Viser [[Filboksen]], indlejret eller som eget vindue.'],
          ['Html panelet', '', 'Viser eller skjuler [[Html panelet]].'],
          ['Hovedpanelet, Webpanel', '', 'Viser eller skjuler [[Hovedpanelet]] og [[Webpanelet]], så længe programmet kører.'],
          ['Redskaber, Bokse, Koder', '', 'Viser eller skjuler det aktive HTML-dokuments [[Html redskabslinjen|redskabslinje]], [[Bokslinjen|bokslinje]] og [[Kode redskabslinjen|kodelinje]]. Med [[Html-bogen]] har de ingen virkning.'],
          ['Projektbog, Ordbog, Bogmærker', '', 'Viser [[Projektbogen]], [[Ordbogen]] og [[Bogmærker]].'],
          ['CSS boksen, CSS gruppeboks', '', 'Viser [[Css boksen]] og [[CSS gruppeboksen]].'],
          ['Scriptboksen, Strukturkonstruktøren', '', 'Viser [[Scriptboksen]] og [[Strukturkonstruktøren]].'],
          ['Musik og film, Window applets, WMI boksen, Dosboksen', '', 'Viser [[Musik og film]], [[Window applets]], [[WMI boksen]] og [[Kommandoboksen]].'],
        ],
      },
      {
        titel: 'Vindue',
        kommandoer: [['På stribe, Horisontalt, Vertikalt', '', 'Stiller dokumentvinduerne over hinanden, under hinanden eller ved siden af hinanden.']],
      },
    ],
    seOgså: ['Programmets genvejstaster', 'Dokumentvinduet', 'Egenskabsboksen'],
  },
  {
    navn: 'Hovedpanelet',
    kort: 'værktøjslinjen med søgefelt, skrift og informationsknapper',
    tekst: `Hovedpanelet er værktøjslinjen øverst i hovedvinduet. Her er knapperne til nye, hentede og gemte dokumenter, typeboksen til nye dokumenter, skriftboksene og søgefeltet med informationsknapperne og søgning på nettet.

Søgefeltet bruges af mange kommandoer: **Send til søgefeltet** ({Ctrl+G}) lægger ordet ved markøren i det, [[Html panelet]] kan sende en kode dertil, og informationsknapperne slår teksten i feltet op. Skriver du **go** eller **kør** og trykker {Enter}, køres det aktive dokument; **omskriv** eller **html** og {Enter} omskriver det til HTML.

Med menuen **Programelementer** > **Hovedpanelet** viser og skjuler du panelet, så længe programmet kører. Om det skal vises ved start, vælger du på siden [[Vis elementer]] i [[Egenskabsboksen]]. Når panelet er skjult, har hvert dokumentvindue sit eget søgefelt, og HTML-dokumenter viser siden **Andet** i [[Html-bogen]].`,
    kommandoer: [
      ['Nyt dokument, Hent dokument, Gem', 'Ctrl+N, Ctrl+O, Ctrl+S', 'Som i menuen **Fil**.'],
      ['Typeboksen (Nye dokumenter er af valgte type)', '', 'Listen over de filtyper, der er valgt i [[Filtypeboksen]].'],
      ['Åben dokument af bestemte type', '', 'Åbner et nyt dokument af typen i typeboksen, med kliche hvis typen er afkrydset i [[Dokumenttypeboksen]].'],
      ['Skriftboksen og størrelsesboksen', '', 'Skrift og størrelse for det aktive almindelige tekstdokument; se [[Fontpanel]].'],
      ['Søgefelt', '', 'Teksten, som informationsknapperne og søgningerne på nettet bruger.'],
      ['Send til søgefeltet', 'Ctrl+G', 'Lægger ordet ved markøren i søgefeltet. Det sker også, når musen blot peger på knappen ved siden af feltet.'],
      ['Information: Program, Html, Asp, CSS, JavaScript, Vb Script', '', 'Åbner informationsboksen i den valgte struktur ved emnet med søgefeltets tekst.'],
      ['Søg på Google, Søg på YouTube', '', 'Søger efter søgefeltets tekst i browseren.'],
      ['Aktiver scriptet', 'F9', 'Kører eller viser det aktive dokument.'],
      ['Rediger dokumentet i andet program', '', 'Åbner det aktive dokument i et andet program.'],
    ],
    sådan: [
      {
        titel: 'Sådan slår du et ord op',
        trin: [
          'Stil markøren på ordet i dokumentet, og tryk {Ctrl+G}. Ordet står nu i søgefeltet.',
          'Tryk på den informationsknap, der passer til sproget, for eksempel **Information: CSS**.',
          'Informationsboksen åbner strukturen ved emnet med det navn. Findes emnet ikke, vises strukturens første side.',
        ],
      },
    ],
    seOgså: ['Fontpanel', 'Hovedfunktioner'],
  },
  {
    navn: 'Fontpanel',
    kort: 'skrifttype og størrelse i dokumenterne',
    tekst: `Skriften i et almindeligt tekstdokument vælger du på [[Hovedpanelet]]; skriften i et rich text-dokument vælger du i skriftpanelet ved siden af dokumentet.

I almindelig tekst gælder skriften hele dokumentet. Vælger du en skrift i skriftboksen eller i skriftmenuen (Arial, Courier New, Georgia, Lucida Calligraphy, Lucida Console, Segoe Print, Tahoma og Verdana), får hele dokumentet den. Størrelsesboksen fyldes derefter med de størrelser, skriften har, og beholder dokumentets størrelse, hvis skriften har den.

Standardskriften er den skrift, nye dokumenter får. Den er Courier New i 10 punkter, indtil du vælger en anden.

I et rich text-dokument gælder skriften den markerede tekst. Skriftpanelet har en skriftboks, en størrelsesboks, knapper til størrelserne 10, 12, 14, 16, 18, 20, 24 og 36, den samme skriftmenu og en række farver. Når markøren flyttes, viser panelet skriften, størrelsen og farven ved markøren.`,
    kommandoer: [
      ['Gem som standardfont', '', 'Gør den valgte skrift og størrelse til standardskrift. Den gemmes, når programmet lukkes.'],
      ['Hent font, Hent standardfont', '', 'Sætter skriftboksene til standardskriften og giver det aktive tekstdokument den.'],
      ['Vælg font, Vælg farve', '', 'På rich text-linjen: dialoger til skrift og farve for den markerede tekst.'],
    ],
    seOgså: ['Rtf', 'Tekstboksen'],
  },
  {
    navn: 'Html panelet',
    kort: 'listerne med koder, attributter og værdier',
    tekst: `Html panelet står i højre eller venstre side af hovedvinduet og viser det, programmet ved om HTML-koder: en liste med koder efter emne, en liste med de koder, der plejer at stå inde i den valgte kode (**Mellemkoder**), en liste med kodens attributter og en liste med værdierne for den valgte attribut. Herfra skriver du koder, attributter og værdier ind i dokumentet.

Et dobbeltklik på en kode skriver den ved markøren, og markøren placeres lige efter det første **>**, så du kan skrive indholdet med det samme. Et dobbeltklik på en attribut skriver den ind i startkoden, som markøren står i, med lighedstegn og anførselstegn, så markøren står mellem anførselstegnene (en attribut uden værdi, som **controls**, skrives alene). Et dobbeltklik på en værdi skriver værdien, eller hele attributten med værdien, alt efter hvad der står foran markøren. Linjer i værdilisten, der begynder med to store bogstaver, er overskrifter og skrives ikke.

Når **Autokode** er slået til, følger panelet markøren i dokumentet: mellem koder vises mellemkoderne til den kode, markøren står i, og inde i en startkode vises kodens attributter og værdierne for attributten ved markøren. Autokode virker kun i HTML-, ASP- og include-dokumenter og er bedst til mindre dokumenter. Hvert dokument husker sin egen indstilling.

Du kan søge i en liste ved at skrive bogstaverne: i kodelisten skriver du blot kodens navn, så vælges den første kode, der begynder sådan. Et stort bogstav eller et andet tegn starter søgningen forfra.

Med kommandoen **Html panelet** viser og skjuler du panelet. Om det står til højre eller venstre, vælger du i [[Egenskabsboksen]].`,
    kommandoer: [
      ['De 14 kodeknapper', '', 'Fylder kodelisten med en gruppe: Alle koder, Grundkoder, Audio og video koder, Billedkoder, Formkoder, Tekst: formateringskoder, Sideopbygningskoder, Linkkoder, Listekoder, Metakoder, Programmeringskoder, Rammekoder, Tabelkoder og Tekst: indholdskoder.'],
      ['Globale attributter, Globale events, Form events, Media events', '', 'Viser de attributter og events, alle koder, formularer eller medieelementer har.'],
      ['Kodefeltet', '', 'Skriv navnet på en kode; med Autokode vælges koden i listen. Et klik i feltet tømmer det.'],
      ['Udskriv valgte kode ved kursorposition', '', 'Skriver den fundne kode i dokumentet; {Enter} i kodefeltet gør det samme.'],
      ['Autokode', '', 'Panelet følger markøren i det aktive HTML-dokument.'],
      ['Vis aktuelle kode', 'Ctrl+Ins', 'Viser koden ved markøren i panelet én gang, også uden Autokode.'],
      ['Information om kodepanelerne', '', 'Viser denne side.'],
      ['Vis information...', '', 'I højreklikmenuen: viser siden om koden eller attributten i strukturen Html5.'],
      ['Send til infofeltet', '', 'I højreklikmenuen: lægger koden i søgefeltet, så du for eksempel kan søge efter den på nettet.'],
      ['Udskriv koden', '', 'I højreklikmenuen: skriver koden eller attributten, som et dobbeltklik gør.'],
    ],
    sådan: [
      {
        titel: 'Sådan skriver du en kode med attributter',
        trin: [
          'Tryk på den kodeknap, der passer, for eksempel **Linkkoder**.',
          'Dobbeltklik på koden. Den skrives ved markøren, som nu står efter startkodens **>**.',
          'Flyt markøren ind i startkoden, for eksempel lige efter **<a**, og klik på koden i listen, så attributterne vises.',
          'Dobbeltklik på attributten. Markøren står nu mellem anførselstegnene.',
          'Klik på attributten og dobbeltklik på en værdi, eller skriv værdien selv.',
        ],
      },
    ],
    seOgså: ['Kode redskabslinjen', 'Kontrolboksen', 'Html'],
  },
  {
    navn: 'Webpanelet',
    kort: 'hurtig adgang til dine egne webadresser',
    tekst: `Webpanelet er en linje i hovedvinduet, hvor du gemmer webadresser med et kort navn og åbner dem i browseren. Adresserne kan samles i grupper; én gruppe er den aktuelle, og dens navn står på panelet. Der er også en liste uden gruppe.

Listen **Hjemmeside** viser de korte navne. Du kan også skrive en adresse direkte i den. **Besøg** åbner adressen til det valgte navn, eller den adresse du har skrevet. Er adressen ikke gyldig, siger programmet **Der mangler en gyldig webadresse!**.

Webpanelet vises og skjules med kommandoen **Webpanel**, så længe programmet kører. Om det skal vises ved start, vælger du i [[Egenskabsboksen]].`,
    kommandoer: [
      ['Hjemmeside', '', 'De korte navne i den aktuelle gruppe; feltet kan også rumme en adresse.'],
      ['Kort navn', '', 'Det korte navn til en ny adresse.'],
      ['Besøg', '', 'Åbner adressen i browseren.'],
      ['Indsæt i listen', '', 'Gemmer adressen i feltet Hjemmeside med det korte navn i den aktuelle liste.'],
      ['Administrer grupper', '', 'Åbner boksen **Administrer grupper og elementer**.'],
      ['Luk Webpanelet', '', 'Skjuler panelet.'],
    ],
    sådan: [
      {
        titel: 'Sådan gemmer du en adresse',
        trin: [
          'Skriv eller indsæt adressen i feltet **Hjemmeside**.',
          'Skriv et kort navn i feltet **Kort navn**.',
          'Tryk på **Indsæt i listen**. Navnet står nu i listen og kan åbnes med **Besøg**.',
        ],
      },
    ],
    seOgså: ['Grupper', 'Indfør element', 'Rediger element', 'Administrer grupper'],
  },
  {
    navn: 'Grupper',
    kort: 'siden Grupper i Administrer grupper og elementer',
    tekst: `På siden **Grupper** i boksen **Administrer grupper og elementer** opretter, omdøber, sorterer og sletter du grupper af webadresser til [[Webpanelet]].

Klik på en gruppe i listen for at gøre den til den aktuelle gruppe. Webpanelet viser så gruppens adresser, og gruppens navn står i feltet **Valgt gruppe**. **Ingen** vælger listen uden gruppe.`,
    kommandoer: [
      ['Indfør', '', 'Opretter en gruppe med navnet i feltet. {Enter} i feltet gør det samme.'],
      ['Rediger', '', 'Giver den valgte gruppe navnet i feltet **Valgt gruppe**. Adresserne følger med og gemmes under det nye navn.'],
      ['Ingen', '', 'Fravælger gruppen, så listen uden gruppe bruges.'],
      ['Slet', '', 'Sletter den valgte gruppe og dens adresser efter et spørgsmål. Uden valgt gruppe slettes listen uden gruppe.'],
      ['Sorter listen', '', 'Sorterer grupperne alfabetisk.'],
    ],
    seOgså: ['Webpanelet', 'Administrer grupper'],
  },
  {
    navn: 'Indfør element',
    kort: 'siden Indfør element i Administrer grupper og elementer',
    tekst: `På siden **Indfør element** sætter du en ny webadresse med kort navn ind i den aktuelle gruppe, hvis navn står i feltet **Gruppe navn**.

Skriv adressen og det korte navn, og tryk på **Indfør** eller {Enter} i feltet til det korte navn. Mangler adressen eller navnet, eller er adressen ikke gyldig, siger boksen det.`,
    kommandoer: [['Indfør', '', 'Sætter adressen og det korte navn ind i gruppen.']],
    seOgså: ['Webpanelet', 'Rediger element'],
  },
  {
    navn: 'Rediger element',
    kort: 'siden Fjern eller rediger element i Administrer grupper og elementer',
    tekst: `På siden **Fjern eller rediger element** retter, flytter, sorterer og fjerner du adresserne i den aktuelle gruppe.

Klik på et element for at se dets korte navn i feltet **Ny tekst** og dets adresse i feltet **Webadresse**. For at rette et element afkrydser du netop det ene element, skriver den nye tekst og adresse og trykker på **Udfør**. For at fjerne elementer afkrydser du dem og trykker på **Fjern valgte**.`,
    kommandoer: [
      ['Fjern valgte', '', 'Fjerner de afkrydsede elementer efter et spørgsmål.'],
      ['Udfør', '', 'Giver det ene afkrydsede element den nye adresse og tekst. {Enter} i Ny tekst gør det samme.'],
      ['Op og ned', '', 'Flytter det markerede element én plads op eller ned.'],
      ['Alfabet-knappen', '', 'Sorterer elementerne efter det korte navn.'],
    ],
    seOgså: ['Webpanelet', 'Indfør element'],
  },
  {
    navn: 'Administrer grupper',
    kort: 'lageret af grupper, du har lagt til side',
    tekst: `På siden **Administrer grupper** ser du gruppelisten og lageret ved siden af hinanden. Lageret rummer grupper, du har lagt til side: de står ikke i gruppelisten, men deres adresser er gemt.

Markér grupper i den ene liste, og flyt dem over i den anden med pileknapperne. **Flyt valgte op** og **Flyt valgte ned** ændrer rækkefølgen af én markeret gruppe. Ændringerne gemmes først, når du trykker på **Gem de nye lister**. Flyttede du den aktuelle gruppe til lageret, bruges derefter listen uden gruppe.`,
    kommandoer: [
      ['Flyt valgte til lager, Flyt valgte tilbage', '', 'Flytter de markerede grupper mellem listerne.'],
      ['Flyt alle til lager, Flyt alle tilbage', '', 'Flytter alle grupper.'],
      ['Flyt valgte op, Flyt valgte ned', '', 'Bytter den markerede gruppe med naboen.'],
      ['Gem de nye lister', '', 'Gemmer gruppelisten og lageret.'],
    ],
    seOgså: ['Grupper', 'Webpanelet'],
  },
  {
    navn: 'Projektbogen',
    kort: 'projekter med emner og tekster',
    tekst: `Projektbogen er en notesbog i hovedvinduet. Du opretter projekter, og i hvert projekt emner, som hver har en fri tekst. En emnetekst kan skrives ind i det aktive dokument ved markøren, så projektbogen også kan bruges til tekststykker, du bruger igen og igen.

Bogen har to sider. Den første side har projektets navn som overskrift og viser emnerne og teksten til det valgte emne. Siden **Projekter** viser projekterne og emnerne og har felterne til nye projekter og emner. Vælger du et emne på den ene side, vælges det også på den anden.

Projekterne gemmes som almindelige tekstfiler i mappen Projekter i din brugermappe: en mappe for hvert projekt med en liste over emnerne og en fil for hver emnetekst.

Projektbogen vises med kommandoen **Projektbog** og skjules med **Luk Projektbogen**. Om den skal vises ved start, vælger du i [[Egenskabsboksen]].`,
    kommandoer: [
      ['Nyt projekt', '', 'Opretter et projekt med navnet i feltet ({Enter} i feltet gør det samme).'],
      ['Nyt emne', '', 'Opretter et emne i det valgte projekt.'],
      ['Gem teksten, Gem tekst', '', 'Gemmer teksten til det valgte emne. Knappen viser emnets navn, mens et emne er valgt.'],
      ['Udskriv teksten', '', 'Skriver hele emneteksten ind i det aktive dokument ved markøren.'],
      ['Udskriv straks', '', 'Når den er slået til, skrives teksten ind, så snart du vælger et emne på den første side.'],
      ['Slet emnet', '', 'Sletter emnet og dets tekst efter et spørgsmål.'],
      ['Slet projektet', '', 'Fjerner projektet fra listen efter et spørgsmål. Mappen med emnerne bliver liggende, så opretter du et projekt med samme navn igen, kommer emnerne tilbage.'],
      ['Stor font', '', 'Viser listerne og teksterne i 10 punkter i stedet for 8.'],
      ['Luk Projektbogen', '', 'Skjuler bogen.'],
    ],
    sådan: [
      {
        titel: 'Sådan gemmer du et tekststykke',
        trin: [
          'Gå til siden **Projekter**, skriv et navn under **Nyt projekt**, og tryk {Enter}.',
          'Skriv et navn under **Nyt emne**, og tryk {Enter}.',
          'Skriv teksten i tekstfeltet, og tryk på **Gem teksten**.',
          'Senere vælger du emnet på den første side og trykker på **Udskriv teksten** for at skrive teksten i dokumentet.',
        ],
      },
    ],
  },
];
