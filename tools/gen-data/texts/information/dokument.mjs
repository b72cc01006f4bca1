// Dokumentvinduet, dets linjer og dokumenttyperne.
const REDIGERING =
  'Menuen **Redigeringsfunktioner** (også dokumentets højreklikmenu) har Annuller {Ctrl+Z}, Klip {Ctrl+X}, Kopier {Ctrl+C}, Indsæt {Ctrl+V}, **Indsæt fra hjemmeside** (indsætter kun den rene tekst fra udklipsholderen), Vælg alt {Ctrl+A}, Slet {Del}, Send til søgefeltet, **Luk dokumentet** {Ctrl+L} og **Luk alle dokumenter**.';

export default [
  {
    navn: 'Dokumentvinduet',
    kort: 'vinduet med ét dokument og dets linjer',
    tekst: `Hvert åbent dokument har sit eget dokumentvindue inde i hovedvinduet. Vinduets titel og fanen over dokumenterne viser dokumentets nummer og filnavn, for eksempel **3. index.html**. Et nyt dokument uden navn hedder for eksempel **7. Dokument (.css)**.

Hvilke linjer med knapper vinduet har, afhænger af dokumentets type, som programmet tager fra filnavnets efternavn, når dokumentet åbnes:

- .html, .asp og .inc: de tre HTML-linjer, [[Html redskabslinjen|redskabslinjen]], [[Kode redskabslinjen|kodelinjen]] og [[Bokslinjen|bokslinjen]], enten hver for sig eller samlet i [[Html-bogen]].
- .asa: ASA-linjen, se [[Asa]].
- .js: JavaScript-linjen, se [[Js]].
- .css: CSS-linjen, se [[Css]].
- .vbs og .wsf: VBScript-linjen, se [[Vbs]] og [[Wsf]].
- .bat og .ps1: batch-linjen, se [[Bat]].
- .rtf: rich text-linjen og skriftpanelet, se [[Rtf]].
- Alle andre typer: en generel linje med **Rediger i andet program**, **Kør skriptet** og **Redigeringsfunktioner**.

Ved siden af teksten kan vinduet vise [[Strukturpanelet]] med en objektstruktur for dokumentets sprog.

Når du gemmer, skrives filen i den tegnkodning, den blev læst i, så for eksempel en UTF-8-fil forbliver UTF-8. Et nyt dokument uden navn gemmes med **Gem som...**: er filboksen vist, skifter den til at gemme, ellers kommer en dialog. Skriver du et navn uden efternavn, får filen dokumentets type som efternavn.

Lukker du et ændret dokument, spørger programmet **Skal documentet ... gemmes?**. **Ja** gemmer det, **Nej** lukker uden at gemme, og lukker du spørgsmålet uden at svare, bliver dokumentet stående.

Mens du skriver, viser hovedvinduets statuslinje antallet af linjer og markørens kolonne og linje.`,
    afsnit: [
      { titel: 'Redigeringsfunktioner', tekst: REDIGERING },
      {
        titel: 'Attributkommandoer',
        tekst: 'I HTML-dokumenter skriver disse kommandoer en attribut ind i startkoden ved markøren. De findes også i attributmenuen på [[Html redskabslinjen|redskabslinjen]].',
        kommandoer: [
          ['Indsæt class-attribut', 'Ctrl+Alt+B', 'Skriver `class=""` med markøren mellem anførselstegnene.'],
          ['Indsæt style-attribut', 'Ctrl+Alt+G', 'Skriver `style=""`.'],
          ['Indsæt id-attribut', 'Ctrl+Alt+I', 'Skriver `id=""`.'],
          ['Indsæt onclick-event', 'Ctrl+Alt+D', 'Skriver `onclick=""`.'],
        ],
      },
      {
        titel: 'FTP-linjen',
        tekst: 'Er **Vis ftp-knapper** slået til i [[Egenskabsboksen]], har hvert dokument også en FTP-linje. **Upload fil til server** sender filen til serveren med den aktuelle forbindelse, **Sæt ftp egenskaber** åbner boksen med forbindelsens oplysninger (vært, port, brugernavn, adgangskode og mappe på serveren), og **Vis/Skjul upload informationer** viser, hvad der skete under sendingen. Adgangskoden gemmes kun, når **Gem også password** er slået til, og den gemmes beskyttet, ikke som klar tekst.',
      },
    ],
    seOgså: ['Hovedfunktioner', 'Strukturpanelet', 'Html-bogen'],
  },
  {
    navn: 'Html-bogen',
    kort: 'de tre HTML-linjer samlet som sider i én bog',
    tekst: `I HTML-, ASP- og include-dokumenter kan de tre linjer med knapper stå hver for sig eller samlet som sider i én bog, Html-bogen. Bogen har siderne **Funktioner** ([[Html redskabslinjen]]), **Html koder** ([[Kode redskabslinjen]]), **Html elementer** ([[Bokslinjen]]) og **Andet**.

Siden **Andet** rummer det, der ellers står på [[Hovedpanelet]]: Gem, Gem som..., CSS gruppeboks, CSS boksen, Musik og film, Send til søgefeltet, dokumentets eget søgefelt, seks informationsknapper (Program, Html, Asp, CSS, JavaScript og Vb Script, der slår søgefeltets tekst op) og søgning på Google og YouTube. Siden vises kun, når hovedpanelet er skjult.

Bogen husker den side, du sidst viste, og næste dokument åbner på samme side.

Du vælger Html-bogen på siden [[Vis elementer]] i [[Egenskabsboksen]]. Vælger du bogen, fravælges de tre enkelte linjer, og omvendt. Mens bogen bruges, har kommandoerne **Redskaber**, **Bokse** og **Koder** ingen virkning; programmet siger **Funktionen har ingen virkning, når Html-bogen er aktiveret.**`,
    seOgså: ['Dokumentvinduet', 'Vis elementer'],
  },
  {
    navn: 'Html redskabslinjen',
    kort: 'redskaber til HTML-dokumenter',
    tekst: `Redskabslinjen (siden **Funktioner** i [[Html-bogen]]) samler redskaberne til HTML-dokumenter, og til ASP og scripts inde i dem.

Informationsknappen yderst viser denne side i et HTML-dokument, siden [[Asp]] i et ASP-dokument og siden [[Inc]] i en include-fil. Knapperne **Html**, **Css**, **JavaScript**, **VbScript** og **ASP** slår ordet ved markøren op i den tilsvarende informationsstruktur, som genvejstasterne {Ctrl+Alt+H}, {Ctrl+Alt+C}, {Ctrl+Alt+J}, {Ctrl+Alt+V} og {Ctrl+Alt+A} gør.`,
    kommandoer: [
      ['Strukturpanelet', '', 'Viser eller skjuler [[Strukturpanelet]].'],
      ['Kør skriptet', 'F9', 'Gemmer om nødvendigt og åbner siden i browseren.'],
      ['Redigeringsfunktioner', '', 'Menuen med Annuller, Klip, Kopier, Indsæt og de andre redigeringskommandoer.'],
      ['Indsæt slutkode', 'Ctrl+K', 'Skriver slutkoden til den åbne kode ved markøren.'],
      ['Vis aktuelle kode', 'Ctrl+Ins', 'Viser koden ved markøren i [[Html panelet]]. Panelet skal være vist.'],
      ['Kontrol', 'Ctrl+T', 'Åbner [[Kontrolboksen]] med dokumentets koder.'],
      ['Attributmenuen', '', 'De fire attributkommandoer (class, style, id og onclick) samt en style- og en script-blok.'],
      ['Find i Css gruppeboksen', '', 'Finder CSS-egenskaben ved markøren i [[CSS gruppeboksen]] og viser dens gruppe og værdier.'],
      ['Rediger ord i forhold til ASP informationsstrukturen', '', 'Retter store og små bogstaver i de markerede ord, så de skrives som i strukturen ASP.'],
      ['Rediger ord i forhold til VbScript informationsstrukturen', '', 'Det samme efter strukturen VBS, så for eksempel `dim` bliver til `Dim`.'],
      ['JavaScript- og VBScript-menuerne', '', 'Færdige kontrolstrukturer (if, for, while, Select Case, Function og flere), objekter og funktionsopslag.'],
    ],
    sådan: [
      {
        titel: 'Sådan retter du store og små bogstaver i VBScript',
        trin: [
          'Markér de linjer, du vil rette.',
          'Tryk på knappen, der retter ord efter VbScript-informationsstrukturen.',
          'Hvert ord, der findes i strukturen med andre store og små bogstaver, skrives som i strukturen. Markøren står bagefter, hvor markeringen begyndte.',
        ],
      },
    ],
    seOgså: ['Kode redskabslinjen', 'Bokslinjen', 'Html'],
  },
  {
    navn: 'Kode redskabslinjen',
    kort: 'menuer med færdige HTML-koder',
    tekst: `Kodelinjen (siden **Html koder** i [[Html-bogen]]) har menuer med færdige HTML5-koder, ordnet efter emne. Et valg i en menu skriver koden ved markøren. Har koden en slutkode, står markøren mellem start- og slutkoden, eller inde i den første tomme attributværdi, så du kan skrive videre med det samme. Nogle koder, som **<article>** og **<main>**, skrives som en blok på tre linjer med en tom linje i midten.`,
    kommandoer: [
      ['Struktur', '', 'Sidens opbygning: article, aside, details, figure, footer, header, main, section og summary.'],
      ['Tekst', '', 'Overskrifter h1 til h6, formatering (b, em, strong, sub, sup og flere), indhold (abbr, blockquote, code, pre og flere) og br, div, p, span og wbr. Viser også [[Tekstboksen]].'],
      ['Links', '', 'a-koder med og uden target, link til stylesheet, script med src og nav.'],
      ['Form', '', 'form, alle input-typer, select, option, textarea, button, label, fieldset og flere.'],
      ['Medie', '', 'audio, video, source, track, canvas, embed, img, map, area, object og param.'],
      ['Skema', '', 'table, caption, colgroup, col, thead, tbody, tfoot, tr, th og td.'],
      ['Lister', '', 'ol, ul, li, dl, dt og dd.'],
      ['Tegn', '', 'Mellemrum (&nbsp;), Større end, Mindre end og Ampersant, og **Udskift** og **Annuller**, der bytter < og > i den markerede tekst med tegnkoderne og tilbage.'],
    ],
    seOgså: ['Html redskabslinjen', 'Bokslinjen', 'Html panelet'],
  },
  {
    navn: 'Bokslinjen',
    kort: 'knapper til boksene, der skriver HTML',
    tekst: 'Bokslinjen (siden **Html elementer** i [[Html-bogen]]) har knapper til de bokse, der skriver større stykker HTML og CSS ind i dokumentet.',
    kommandoer: [
      ['Tegnkoder', '', 'Viser [[Tegnkoder]]; knappens menu har de mest brugte specialtegn.'],
      ['Links', '', 'Viser linkboksen, se [[Links]].'],
      ['Skema', '', 'Viser tabelboksen, se [[Skema]].'],
      ['Liste', '', 'Viser listeboksen, se [[Liste]].'],
      ['Layout', '', 'Viser designboksen, se [[Layout]].'],
      ['Ikonbokse', '', 'Viser [[Ikonbokse]].'],
      ['Medie', '', 'Viser multimedieboksen, se [[Medie boksen]].'],
    ],
    seOgså: ['Html redskabslinjen', 'Kode redskabslinjen'],
  },
  {
    navn: 'Strukturpanelet',
    kort: 'objektstrukturen ved siden af dokumentet',
    tekst: `Strukturpanelet står ved siden af teksten i dokumentvinduet og viser en objektstruktur: et træ af objekter, egenskaber, metoder eller koder. Klikker du på et punkt, viser feltet **Definition | Beskrivelse** hvad det er, og feltet **Syntax | Eksempel** hvordan det skrives. Dobbeltklikker du, skrives punktets navn ind i dokumentet i stedet for den markerede tekst.

Panelet vises og skjules med knappen **Vis strukturpanelet** på dokumentets linje. Strukturmenuen vælger strukturen: HTML (HTML5 koder), ASP, CSS, JavaScript, WScript, Scripting, VbScript, Alle (WScript, Scripting og VbScript i én struktur) og Batch. Knappen **Hjemmelavede objektstrukturer** viser de strukturer, du selv har lavet i [[Strukturkonstruktøren]].

I JavaScript-dokumenter vises også et panel med knapper til JavaScript-objekterne, ordnet i grupperne Objekter (String, Number, Math, Date, Array, Boolean, RegExp, Global), Browser BOM (Window, Navigator, Screen, History, Location), HTML DOM (Document, Element, Attr, Events) og Collections (DOMTokenList, HTMLCollection, NamedNodeMap, NodeList). Under Global står også sprogets sætninger og operatorer (if, for, try, ?? ...) og de globale objekter Object, JSON, Promise, Map, Set, WeakMap, Symbol, Error og Intl; under Window står console, localStorage (Storage), Response, FormData, URL og URLSearchParams, og under Element formularens felter, rullelister, lyd og video og lærredet. Programmet husker det objekt, du sidst valgte, og viser det igen i næste JavaScript-dokument.`,
    kommandoer: [
      ['Udfold strukturen, Sammenfold strukturen', '', 'Folder hele træet ud eller sammen.'],
      ['Søg efter dokumentets aktuelle ord i strukturen', '', 'Finder det næste punkt, hvis navn begynder med ordet ved markøren. Store og små bogstaver og tegnsætning tæller ikke, så `getelement` finder `getElementById()`. Ordet lægges også i søgefeltet.'],
      ['Luk JavaScript strukturen', '', 'Skjuler panelet med JavaScript-objekterne.'],
    ],
    seOgså: ['Js', 'Objektstruktur'],
  },
  {
    navn: 'Html',
    kort: 'HTML-dokumenter (.html)',
    tekst: `Et HTML-dokument (filtypen .html) får de tre HTML-linjer: [[Html redskabslinjen]], [[Kode redskabslinjen]] og [[Bokslinjen]], enten hver for sig eller samlet i [[Html-bogen]].

Til HTML har programmet flest hjælpemidler: [[Html panelet]] med koder, attributter og værdier, **Autokode** der lader panelet følge markøren, {Ctrl+K} der skriver slutkoden, [[Kontrolboksen]] der finder manglende slutkoder og ukendte koder, og {Ctrl+Alt+H} der viser siden om koden eller attributten ved markøren i strukturen Html5.

{F9} gemmer dokumentet, hvis det er nyt eller ændret, og åbner det i browseren.`,
    seOgså: ['Asp', 'Inc', 'Css', 'Js'],
  },
  {
    navn: 'Asp',
    kort: 'ASP-sider (.asp)',
    tekst: `En ASP-side (filtypen .asp) er en HTML-side med script, som webserveren kører, før siden sendes til browseren. Scriptet står mellem **<%** og **%>** og er oftest skrevet i VBScript.

ASP-dokumenter får de samme linjer som HTML-dokumenter: [[Html redskabslinjen]], [[Kode redskabslinjen]] og [[Bokslinjen]], eller [[Html-bogen]]. Informationsknappen på redskabslinjen viser denne side.

Til ASP har redskabslinjen knappen **ASP**, der slår ordet ved markøren op i strukturen ASP ({Ctrl+Alt+A}), og knappen, der retter store og små bogstaver i de markerede ord efter strukturen ASP. VBScript-menuerne skriver kontrolstrukturer og objekter, og **VbScript** slår op i strukturen VBS ({Ctrl+Alt+V}). Strukturpanelet kan vise objektstrukturen ASP med objekterne Request, Response, Server, Session, Application, ObjectContext og ASPError.

En ASP-side skal køres af en webserver for at virke. {F9} åbner filen med det program, systemet har til filtypen.`,
    seOgså: ['Asa', 'Inc', 'Html'],
  },
  {
    navn: 'Inc',
    kort: 'include-filer (.inc)',
    tekst: `En include-fil (filtypen .inc) rummer HTML eller ASP-kode, som flere sider deler. En ASP-side henter den ind med direktivet \`<!--#include file="menu.inc"-->\`, så koden kun skal rettes ét sted.

Include-filer får de samme linjer som HTML- og ASP-dokumenter: [[Html redskabslinjen]], [[Kode redskabslinjen]] og [[Bokslinjen]], eller [[Html-bogen]]. Informationsknappen på redskabslinjen viser denne side.`,
    seOgså: ['Asp', 'Html'],
  },
  {
    navn: 'Asa',
    kort: 'Global.asa (.asa)',
    tekst: `Filen Global.asa (filtypen .asa) hører til en ASP-webapplikation. Den rummer de scripts, serveren kører, når applikationen og en brugers session starter og slutter (Application_OnStart, Application_OnEnd, Session_OnStart og Session_OnEnd), og OBJECT-elementer til objekter, der skal findes i hele applikationen.

Et ASA-dokument får ASA-linjen.`,
    kommandoer: [
      ['Information', '', 'Viser denne side.'],
      ['Strukturpanelet', '', 'Viser eller skjuler [[Strukturpanelet]].'],
      ['Redigeringsfunktioner', '', 'Menuen med redigeringskommandoerne.'],
      ['ASP', '', 'Slår ordet ved markøren op i strukturen ASP.'],
      ['Rediger ord i forhold til ASP informationsstrukturen', '', 'Retter store og små bogstaver i de markerede ord efter strukturen ASP.'],
      ['VbScript', '', 'Slår ordet ved markøren op i strukturen VBS.'],
      ['Rediger ord i forhold til VbScript informationsstrukturen', '', 'Retter store og små bogstaver efter strukturen VBS.'],
      ['VBScript-menuerne', '', 'Kontrolstrukturer, objekter og funktionsopslag, som på [[Vbs|VBScript-linjen]].'],
    ],
    seOgså: ['Asp', 'Vbs'],
  },
  {
    navn: 'Css',
    kort: 'stylesheets (.css)',
    tekst: 'Et stylesheet (filtypen .css) rummer CSS-regler, som websider henter med en link-kode. Et CSS-dokument får CSS-linjen.',
    kommandoer: [
      ['Information', '', 'Viser denne side.'],
      ['Strukturpanelet', '', 'Viser eller skjuler [[Strukturpanelet]], som kan vise objektstrukturen CSS.'],
      ['Redigeringsfunktioner', '', 'Menuen med redigeringskommandoerne.'],
      ['Css', '', 'Slår CSS-egenskaben ved markøren op i strukturen CSS ({Ctrl+Alt+C}).'],
      ['Vis css selectorer', '', 'Skriver en tom regel for en kode (`ELEMENT{`), en klasse (`.CLASS{`) eller et id (`#ID{`) på tre linjer. Menuen har også sider om farver, selektorer, enheder og boksmodellen.'],
      ['CSS boksen', '', 'Viser [[Css boksen]].'],
      ['Find i Css gruppeboksen', '', 'Finder egenskaben ved markøren i [[CSS gruppeboksen]].'],
    ],
    seOgså: ['CSS gruppeboksen', 'Css boksen', 'Layout'],
  },
  {
    navn: 'Js',
    kort: 'JavaScript-filer (.js)',
    tekst: `En JavaScript-fil (filtypen .js) rummer script, som websider henter med en script-kode. Et JavaScript-dokument får JavaScript-linjen, og [[Strukturpanelet]] viser det JavaScript-objekt, du sidst valgte, med panelet af objektknapper.

Informationsknappen i objektpanelet viser også denne side.`,
    kommandoer: [
      ['Information', '', 'Viser denne side.'],
      ['Strukturpanelet', '', 'Viser eller skjuler strukturpanelet og objektpanelet.'],
      ['Redigeringsfunktioner', '', 'Menuen med redigeringskommandoerne.'],
      ['JavaScript', '', 'Slår ordet ved markøren op i strukturen JavaScript ({Ctrl+Alt+J}).'],
      ['JavaScript-menuen', '', 'Skriver if, if...else, switch, for, for...in, while, do...while og function med pladsholdere, du erstatter.'],
      ['Css', '', 'Slår CSS-egenskaben ved markøren op i strukturen CSS.'],
    ],
    sådan: [
      {
        titel: 'Sådan finder du en metode',
        trin: [
          'Tryk på objektets knap i objektpanelet, for eksempel **Document**.',
          'Skriv begyndelsen af metodens navn i dokumentet, og tryk på søgeknappen i strukturpanelet.',
          'Punktet findes og vises med beskrivelse og syntaks. Dobbeltklik skriver navnet ind i dokumentet.',
        ],
      },
    ],
    seOgså: ['Strukturpanelet', 'Html'],
  },
  {
    navn: 'Vbs',
    kort: 'VBScript-filer (.vbs)',
    tekst: `En VBScript-fil (filtypen .vbs) køres af Windows Script Host. Et VBScript-dokument får VBScript-linjen, og hvis **Åben dokumenterne med scriptfunktion** er slået til i [[Egenskabsboksen]], vises [[Scriptboksen]] og følger dokumentet: den analyserer linjerne, viser medlemmerne af et objekt, når du skriver et punktum efter det, og skriver slutlinjen (for eksempel End If), når du afslutter en linje, der åbner en blok.

{F9} gemmer dokumentet, hvis det er nyt eller ændret, og åbner det med det program, systemet har til filtypen. **Kør som cScript** kører den gemte fil med konsolversionen cscript i et konsolvindue, der bliver stående. Dokumentet gemmes ikke først; et dokument uden navn giver beskeden **Gem dokumentet og prøv igen.**`,
    kommandoer: [
      ['Information', '', 'Viser denne side.'],
      ['Strukturpanelet', '', 'Viser eller skjuler [[Strukturpanelet]].'],
      ['Scriptboksen', '', 'Viser [[Scriptboksen]] og binder den til dokumentet.'],
      ['Kør skriptet', 'F9', 'Gemmer om nødvendigt og kører scriptet.'],
      ['Kør som cScript', '', 'Kører den gemte fil med cscript i et konsolvindue.'],
      ['Redigeringsfunktioner', '', 'Menuen med redigeringskommandoerne.'],
      ['VbScript', '', 'Slår ordet ved markøren op i strukturen VBS ({Ctrl+Alt+V}).'],
      ['Rediger ord i forhold til VbScript informationsstrukturen', '', 'Retter store og små bogstaver i de markerede ord efter strukturen VBS.'],
      ['WScript.Echo', '', 'Skriver `WScript.Echo `. Menuen har også en MsgBox-linje, et MsgBox-spørgsmål og `& VbCrLf &`.'],
      ['Strukturer', '', 'If, Select Case, Do...Loop i fire former, For Each, For...Next, Function, Sub, Class og Property.'],
      ['Objekter', '', 'Linjer der skaber objekterne Network, Shell, WSHController, Dictionary, FileSystemObject, Drive, File, Folder og TextStream.'],
      ['Funktioner', '', 'Slår grupper af funktioner op (kommunikation, arrays, strenge, dato og tid, matematik, konvertering, formatering og andre): i scriptboksen, når den er vist, ellers i strukturen VBS.'],
    ],
    seOgså: ['Wsf', 'Scriptboksen'],
  },
  {
    navn: 'Wsf',
    kort: 'Windows Script-filer (.wsf)',
    tekst: `En Windows Script-fil (filtypen .wsf) er en XML-fil med et eller flere scripts, som Windows Script Host kører. Scriptene står i \`<job>\`- og \`<script>\`-koder og kan være skrevet i VBScript eller JScript.

Et WSF-dokument får den samme VBScript-linje som et VBScript-dokument, og [[Scriptboksen]] kan hjælpe på samme måde. Informationsknappen viser denne side. Se [[Vbs]] for linjens knapper.`,
    seOgså: ['Vbs', 'Scriptboksen'],
  },
  {
    navn: 'Bat',
    kort: 'batchfiler og PowerShell-scripts (.bat, .ps1)',
    tekst: `En batchfil (filtypen .bat) er en række kommandoer til kommandofortolkeren; et PowerShell-script (filtypen .ps1) køres af PowerShell. Begge får batch-linjen, og [[Strukturpanelet]] kan vise objektstrukturen Batch med kommandoerne og deres parametre.

**Kør batch eller PowerShell script** kører den gemte fil i et konsolvindue, der bliver stående, så du kan læse resultatet: en .ps1-fil med PowerShell, alle andre med kommandofortolkeren. Mappen, filen ligger i, er den aktuelle mappe. Dokumentet gemmes ikke først; et dokument uden navn giver beskeden **Gem dokumentet og prøv igen.**`,
    kommandoer: [
      ['Information', '', 'Viser denne side.'],
      ['Strukturpanelet', '', 'Viser eller skjuler strukturpanelet.'],
      ['Kør skriptet', 'F9', 'Gemmer om nødvendigt og åbner filen med det program, der hører til filtypen.'],
      ['Kør batch eller PowerShell script', '', 'Kører den gemte fil i et konsolvindue.'],
      ['Redigeringsfunktioner', '', 'Menuen med redigeringskommandoerne.'],
    ],
    seOgså: ['Kommandoboksen'],
  },
  {
    navn: 'Rtf',
    kort: 'rich text-dokumenter (.rtf)',
    tekst: `Et rich text-dokument (filtypen .rtf) kan have skrift, størrelse, farve, fed, kursiv, understregning og justering for hver del af teksten. Dokumentet får rich text-linjen og skriftpanelet (se [[Fontpanel]]). Er filen ikke rigtig RTF, vises den som almindelig tekst.

Et rich text-dokument kan omskrives til HTML, så formateringen bevares; se [[Omskriver tekstfiler til Html]].`,
    kommandoer: [
      ['Rediger i andet program', '', 'Åbner dokumentet i et andet program.'],
      ['Redigeringsfunktioner', '', 'Menuen med redigeringskommandoerne.'],
      ['Margin', '', 'Giver de markerede afsnit et indryk: 4 punkter på første linje og 5 punkter i højre side.'],
      ['Prik', 'Ctrl+P', 'Punkttegn foran de markerede afsnit.'],
      ['Fed, Kursiv, Understreg', 'Ctrl+B, Ctrl+I, Ctrl+U', 'Formaterer den markerede tekst.'],
      ['Venstre, Midte, Højre', '', 'Justerer de markerede afsnit.'],
      ['Vælg farve, Vælg font', '', 'Dialoger til farve og skrift for den markerede tekst.'],
    ],
    seOgså: ['Fontpanel', 'Omskriver tekstfiler til Html'],
  },
];
