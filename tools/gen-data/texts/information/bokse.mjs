// Boksene: programmets værktøjsvinduer.
export default [
  {
    navn: 'Bokse',
    kort: 'programmets værktøjsvinduer',
    tekst: `Boksene er små vinduer, der står over hovedvinduet, mens du arbejder. De oprettes, når programmet starter, og lukker du en boks, bliver den blot skjult: næste gang du viser den, har den det samme indhold. Mange bokse husker også deres plads og indstillinger til næste gang programmet startes.

En boks, der skriver i et dokument, skriver altid i det aktive dokument, ved markøren. Er der intet dokument åbent, skriver den ingenting eller siger det. Knappen **Information** i hver boks viser boksens side her.`,
  },
  {
    navn: 'Egenskabsboksen',
    kort: 'programmets indstillinger',
    undertitel: 'Menuen **Fil** > **Egenskaber...**',
    tekst: `I Egenskabsboksen vælger du, hvor programmets dele står, hvilke der vises, hvilke filtyper der åbnes med Dererez, og hvordan programmet ser ud. Boksen har fem sider, og hver side har sin egen **Gem**-knap, der bliver aktiv, når du ændrer noget på siden. **Gem** tager indstillingerne i brug med det samme; **Luk** lukker boksen uden at tage det i brug, du ikke har gemt. Indstillingerne skrives til programmets indstillingsfil, når programmet lukkes.`,
    afsnit: [
      {
        titel: 'Element placeringer',
        tekst: '**Indlejr filboksen i programmet** sætter [[Filboksen]] fast i hovedvinduets side i stedet for at lade den være et vindue for sig. **Placering** vælger **Venstre** eller **Højre** for filboksen og for [[Html panelet]].',
      },
      {
        titel: 'Vis elementer',
        tekst: 'Hvilke linjer HTML-dokumenterne har, og hvilke paneler hovedvinduet viser. Se [[Vis elementer]].',
      },
      {
        titel: 'Andre elementer',
        tekst: `- **Sammenfold/Udfold automatisk**: informationsboksens træ folder sig selv ud og sammen.
- **Indfør automatisk i seneste filer og mapper**: hvert dokument, du lukker, og dets mappe kommer øverst i listerne Seneste filer og Seneste mapper.
- **Vis ftp-knapper**: hvert dokument får FTP-linjen til at sende filen til en server.
- **Åben de filer der var ved programlukning**: de dokumenter, der var åbne, da programmet sidst blev lukket, åbnes igen ved start. Slår du den fra og trykker **Gem**, glemmes listen med det samme.`,
      },
      {
        titel: 'Filtyper',
        tekst: `Listen viser de filtyper, du har valgt at styre, med kolonnerne **Type** og **Reg** (Ja, når typen er registreret til at åbne med Dererez). Skriv en type, for eksempel \`.html\`, og tryk **Indfør** (eller {Enter}). Klik på en type: er den registreret, kommer den i feltet ved **Fjern**, ellers i feltet ved **Registrer**.

**Registrer** melder typen til skrivebordet, så filer af den type åbnes med Dererez, og svarer **Filtypen er registreret!**. **Fjern** fjerner registreringen igen. **Slet valgte** fjerner typen fra listen; en registreret type skal først fjernes fra registreringen.

**Åben dokumenterne med scriptfunktion** åbner VBScript- og WSF-dokumenter med [[Scriptboksen]] slået til.`,
      },
      {
        titel: 'Programdesign',
        tekst: 'Vælg programmets udseende i listen, og tryk **Test og gem**. Udseendet kan kun skiftes, når alle dokumenter er lukket; ellers siger boksen **Luk alle dokumenter og prøv igen!**.',
      },
    ],
    seOgså: ['Vis elementer', 'Hovedfunktioner'],
  },
  {
    navn: 'Vis elementer',
    kort: 'siden Vis elementer i Egenskabsboksen',
    tekst: `På siden **Vis elementer** i [[Egenskabsboksen]] vælger du, hvilke linjer HTML-, ASP- og include-dokumenter har, og hvilke paneler hovedvinduet viser, når programmet starter.

- **Html-bogen**: de tre HTML-linjer samles som sider i [[Html-bogen]].
- **Kode redskabslinjen**: [[Kode redskabslinjen|kodelinjen]] med menuerne af færdige koder.
- **Bokslinjen: Html elementer**: [[Bokslinjen]] med knapperne til boksene.
- **Redskabslinjen**: [[Html redskabslinjen]].
- **Webpanelet**: [[Webpanelet]].
- **Hovedpanelet med søgefelt**: [[Hovedpanelet]].
- **Projektbogen**: [[Projektbogen]].

Html-bogen og de tre enkelte linjer udelukker hinanden: afkrydser du en af linjerne, fravælges Html-bogen, og afkrydser du Html-bogen, fravælges de tre linjer.

Når du trykker **Gem**, vises eller skjules webpanelet, hovedpanelet og projektbogen med det samme, og alle åbne HTML-dokumenter skifter til det valgte udseende.`,
    seOgså: ['Egenskabsboksen', 'Html-bogen'],
  },
  {
    navn: 'Filboksen',
    kort: 'filhåndtering, åbn og gem',
    tekst: `Filboksen er programmets filhåndtering. Den viser én mappe ad gangen: først mapperne, så filerne, hver med et ikon for sin type. Skjulte filer og mapper vises ikke. Over listen står mappens sti som en række faner; klik på en fane for at gå til den mappe.

Boksen bruges både til at åbne og til at gemme. Når titlen er **Åben dokument**, åbner et dobbeltklik på en fil den til redigering, og et dobbeltklik på en mappe går ind i den. Når du gemmer et nyt dokument, eller vælger **Gem som...**, mens boksen er vist, skifter titlen til **Gem dokument**: skriv filnavnet i feltet **Filnavn**, og tryk **Gem** eller {Enter}, så gemmes dokumentet i den viste mappe. **Åben funktion** skifter tilbage.

Filboksen følger det aktive dokument: når du skifter dokument, viser den dokumentets mappe og markerer filen. Du kan indlejre den i hovedvinduets venstre eller højre side; det vælger du i [[Egenskabsboksen]].

Filer og mapper kan trækkes fra listen over i en anden mappe, eller over på en fane i stirækken. På samme drev flyttes de, ellers kopieres de. Filer trukket ind fra filhåndteringen kopieres til den viste mappe.`,
    kommandoer: [
      ['Rediger', 'Ctrl+R', 'Åbner de markerede filer til redigering.'],
      ['Kør i program', 'Ctrl+P', 'Åbner den markerede fil med det program, der hører til filtypen.'],
      ['Vis billede', 'Ctrl+B', 'Viser det markerede billede i vinduet **Billede** med bredde og højde.'],
      ['Kopier, Klip', 'Ctrl+C, Ctrl+X', 'Husker de markerede filer og mapper.'],
      ['Sæt ind', 'Ctrl+V', 'Kopierer de huskede elementer til den viste mappe, eller flytter dem efter **Klip**.'],
      ['Slet', 'Ctrl+D, Del', 'Flytter de markerede elementer til papirkurven efter et spørgsmål.'],
      ['Slet permanent', 'Shift+Del', 'Sletter dem uden om papirkurven efter et spørgsmål.'],
      ['Omdøb', 'F2', 'Giver det markerede element et nyt navn. Skriver du et filnavn uden efternavn, beholder filen sit gamle efternavn.'],
      ['Ny mappe', 'Ctrl+M', 'Opretter mappen **Ny mappe** (eller Ny mappe (1) og så videre) og lader dig give den navn.'],
      ['Ny tekstfil', '', 'Opretter en ny fil af den type, du vælger, og lader dig give den navn.'],
      ['Marker alt, Marker ingen, Inverter', 'Ctrl+A, Ctrl+I', 'Markerer alle, ingen eller netop de umarkerede elementer.'],
      ['Tøm papirkurv', '', 'Tømmer papirkurven.'],
      ['Åben i Stifinder', '', 'Åbner den viste mappe i systemets filhåndtering.'],
      ['Vis egenskaber, Filegenskaber, Mappeegenskaber, Drevinformation', '', 'Viser størrelse, datoer og andre oplysninger om en fil, en mappe eller drevet. For en fil kan du ændre **Skrivebeskyttet** og **Skjult** og trykke **Anvend**.'],
      ['Html filmliste, Html musikliste, Html billedliste', '', 'Skriver en webside, der afspiller de markerede film eller musikstykker eller viser de markerede billeder, i den viste mappe.'],
      ['Gå til første, foregående, næste og sidste mappe', '', 'Bladrer i de mapper, du har besøgt.'],
      ['Drevknappen', '', 'Menuen med drevene.'],
      ['Private og delte mapper', '', 'Seneste mapper, Skrivebord, Dokumenter, Billeder, Musik, Videoer, Overførsler og andre kendte mapper.'],
      ['Mapper', '', 'Åbner din dokumentmappe, mappen med scripteksempler eller mappen med klicheer.'],
      ['Filtypeknappen', '', 'Viser informationen om den markerede fils type, for eksempel [[Html]] eller [[Vbs]].'],
      ['Opdater strukturen til aktuelle struktur', '', 'Indlejrer boksen efter indstillingerne og læser mappen igen.'],
    ],
    afsnit: [
      {
        titel: 'Når filen findes i forvejen',
        tekst: 'Findes en fil allerede der, hvor du sætter ind, spørger boksen, om den skal overskrives. Gælder det flere filer, kan du vælge **Overskriv ingen**, **Overskriv alle**, **Spørg hver gang** eller **Opret kopier**, der giver kopierne navne som `navn Kopi (1).txt`. Sætter du en mappe ind i den mappe, den kom fra, laves en kopi med et nyt navn.',
      },
    ],
    sådan: [
      {
        titel: 'Sådan kopierer du filer til en anden mappe',
        trin: [
          'Markér filerne i listen (hold {Ctrl} nede for at markere flere).',
          'Tryk {Ctrl+C}.',
          'Gå til den mappe, filerne skal kopieres til.',
          'Tryk {Ctrl+V}, og svar **Ja** til spørgsmålet. Boksen viser, hvor langt kopieringen er nået.',
        ],
      },
    ],
    seOgså: ['Findboksen', 'Egenskabsboksen'],
  },
  {
    navn: 'Filtypeboksen',
    kort: 'dine filtyper til nye dokumenter',
    undertitel: 'Menuen **Programelementer** > **Bestem filtyper...** ({F11})',
    tekst: `I Filtypeboksen vedligeholder du listen over filtyper: et navn og et mønster som \`*.html\` for hver type. Afkryds de typer, der skal kunne vælges i [[Dokumenttypeboksen]], i typeboksen på [[Hovedpanelet]] og i [[Findboksen]]. Listen afgør også, hvilke filtyper programmet åbner som tekst uden at spørge.

Ved første start rummer listen Hjemmeside, ASP, Includefile, ASA, StyleSheet, JavaScript, VB script, Windows script files, Batch, Power Shell, Rich Text og Tekstfil.`,
    kommandoer: [
      ['Indfør i listen', '', 'Tilføjer typen med teksten og typen fra felterne. Skriver du `.xml` eller `xml`, bliver mønstret `*.xml`. {Enter} i typefeltet gør det samme.'],
      ['Flyt valgte op, Flyt valgte ned', '', 'Flytter den valgte type én plads.'],
      ['Slet', '', 'Sletter den valgte type efter et spørgsmål.'],
      ['Standard', '', 'Henter standardlisten igen; typer du selv har indført, forsvinder.'],
      ['Gem og luk', '', 'Gemmer listen og lukker boksen. Knappen bliver aktiv, når du har ændret noget.'],
      ['Annuller', '', 'Lukker boksen uden at gemme.'],
    ],
    seOgså: ['Dokumenttypeboksen'],
  },
  {
    navn: 'Dokumenttypeboksen',
    kort: 'nyt dokument med eller uden kliche',
    undertitel: 'Menuen **Fil** > **Nyt dokument...** ({Ctrl+N})',
    tekst: `I Dokumenttypeboksen vælger du typen af et nyt dokument. Afkryds typen, hvis dokumentet skal begynde med typens kliche: en skabelon med den tekst, alle nye dokumenter af typen skal starte med, for eksempel en tom HTML-side. Boksen husker afkrydsningerne.

Klicheerne ligger i programmets klichemappe og hedder \`kliche\` efterfulgt af typens efternavn, for eksempel \`kliche.html\`. Findes der ingen kliche til typen, opretter programmet en tom klichefil, åbner den og beder dig skrive klicheen og gemme filen.`,
    kommandoer: [
      ['Åben valgte filtype', '', 'Åbner et nyt dokument af den valgte type, med kliche hvis typen er afkrydset. Et dobbeltklik på typen gør det samme.'],
      ['Indfør filtype', '', 'Åbner [[Filtypeboksen]], hvor du tilføjer nye typer.'],
      ['Annuller', '', 'Lukker boksen uden at åbne et dokument.'],
    ],
    sådan: [
      {
        titel: 'Sådan laver du en kliche',
        trin: [
          'Tryk {Ctrl+N}, afkryds typen, og tryk **Åben valgte filtype**.',
          'Findes der ingen kliche, åbnes en tom klichefil. Skriv den tekst, nye dokumenter skal begynde med, og gem filen.',
          'Næste gang du åbner et nyt dokument af typen med afkrydsning, begynder det med klicheens tekst.',
        ],
      },
    ],
    seOgså: ['Filtypeboksen'],
  },
  {
    navn: 'Findboksen',
    kort: 'søg og erstat i mange dokumenter',
    undertitel: 'Menuen **Find i dokumenter...** ({F10})',
    tekst: `Findboksen søger efter en tekst i alle åbne dokumenter, eventuelt med erstatning, eller i alle filer af en bestemt type i én mappe. Hvert fund står som en linje i listen med dokumentet, positionen og hele linjen, hvor teksten står. **Fundne:** viser antallet.

Dobbeltklik på et fund, eller tryk **Vis valgte**, for at åbne dokumentet med den fundne tekst markeret. Et dokument, der aldrig er gemt, står i listen under sin vinduestitel.

Ved søgning i en mappe bruges typen i **Filtype filter**, eller alle filer, når feltet ved siden af er afkrydset. Kun selve mappen gennemsøges, ikke dens undermapper. Søgemappen følger den mappe, filboksen viser, og kan også vælges med mappeknappen.`,
    kommandoer: [
      ['Søg efter, Erstat med', '', 'Teksten der søges efter, og teksten den erstattes med. Begge husker tidligere tekster.'],
      ['Kun hele ord', '', 'Finder kun teksten som et helt ord.'],
      ['Forskel på store og små bogstaver', '', 'Skelner mellem store og små bogstaver.'],
      ['Find i åbne dokumenter', '', 'Søger i alle åbne dokumenter.'],
      ['Erstat i åbne dokumenter', '', 'Søger og erstatter hvert fund i alle åbne dokumenter. En erstatning gennemsøges ikke igen.'],
      ['Find i mappe', '', 'Søger i filerne i søgemappen.'],
      ['Vis valgte', '', 'Åbner dokumentet ved det valgte fund.'],
      ['Åben alle', '', 'Åbner alle dokumenterne i listen.'],
      ['Fjern valgte, Slet alt', '', 'Fjerner det valgte fund, eller alle fund og begge tekstfelter.'],
      ['#', '', 'Rydder listen af tidligere søge- eller erstatningstekster.'],
      ['Luk', '', 'Lukker boksen.'],
    ],
    seOgså: ['Filboksen'],
  },
  {
    navn: 'Kontrolboksen',
    kort: 'kontrol af koder og slutkoder',
    undertitel: 'Kommandoen **Kontroller dokumentet** ({Ctrl+T})',
    tekst: `Kontrolboksen viser et HTML-dokument som et træ af dets koder under punktet **Hjemmeside** og kontrollerer dem. Hver kode står med sit navn, for eksempel \`p\`, og hver slutkode med skråstreg, for eksempel \`/p\`. En kode, der har en slutkode, får de følgende koder som underpunkter.

Kontrollerne skriver deres fund bag kodens navn i træet, og statuslinjen nederst fortæller, hvor mange der er fundet. Klik på et punkt (eller tryk {Enter}) for at markere koden i dokumentet. Er der markeret tekst i dokumentet, når du indlæser, læses kun den markerede del.

Kontrollerne bruger træet, som det blev læst. Har du rettet i dokumentet, så tryk **Indlæs** først.`,
    kommandoer: [
      ['Indlæs', '', 'Læser det aktive dokuments koder igen.'],
      ['Udfold, Sammenfold', '', 'Folder hele træet ud eller sammen.'],
      ['Ukendte koder', '', 'Finder koder og slutkoder, der ikke står i listen over kendte koder (**Ukendt kode**, **Ukendt slutkode**).'],
      ['Ukendte attributter', '', 'Finder attributter, som koden ikke har (**Ukendt: navn**).'],
      ['Manglende slutkoder', '', 'Finder startkoder, hvis slutkode ikke blev fundet (**Mangler måske slutkode**).'],
      ['For mange slutkoder', '', 'Finder slutkoder uden startkode (**Mangler måske startkode**).'],
      ['Attributter', '', 'Viser hver kodes attributter.'],
    ],
    afsnit: [
      {
        titel: 'Rediger filer',
        tekst: `Siden **Rediger filer** retter de lister, kontrollen og [[Html panelet]] bygger på. Under **Html koder** henter du listerne **Koder med slutkoder**, **Koder uden slutkoder**, **Koder der ikke medtages i strukturen** og **Attributter af bolean-type** ind til redigering. Under **Attributter** dobbeltklikker du på en kodes attributfil.

**Gem** gemmer den hentede fil og tager den i brug med det samme. **Hent** henter den oprindelige udgave af listen fra programmets sikkerhedskopi; tryk derefter **Gem** for at bruge den. **Gendan** erstatter alle attributfilerne med de oprindelige efter et spørgsmål; dine egne rettelser i dem går tabt.`,
      },
    ],
    sådan: [
      {
        titel: 'Sådan finder du en manglende slutkode',
        trin: [
          'Åbn HTML-dokumentet, og tryk {Ctrl+T}.',
          'Tryk på knappen for manglende slutkoder.',
          'Klik på en kode, der har teksten **Mangler måske slutkode**. Koden markeres i dokumentet.',
          'Skriv slutkoden det rigtige sted, og tryk **Indlæs** for at kontrollere igen.',
        ],
      },
    ],
    seOgså: ['Html panelet', 'Html'],
  },
  {
    navn: 'Scriptboksen',
    kort: 'analyse af VBScript og hjælp til at skrive det',
    tekst: `Scriptboksen hjælper med VBScript- og WSF-dokumenter. Den analyserer scriptet linje for linje og viser tre lister: en rapport om hver linje, variablerne med deres værditype og objekterne med deres objekttype. Ved siden af står scriptstrukturen, et træ over VBScript-funktioner, objekter og deres medlemmer med en definition og syntaks for hvert.

Analysen fortæller for hver linje, hvad den gør: hvilket objekt, hvilken metode eller funktion der kaldes, hvilke parametre der forventes, og hvilke der er givet, hvilken værdi en variabel får, og hvor en løkke begynder og slutter. Linjer med fejl eller mulige fejl står med rødt, for eksempel **Kontroller for parameterfejl.** eller **Der er måske noget galt med parenteserne.**. Analysen ser på én linje ad gangen og kan tage fejl; den er en hjælp, ikke en dom.

Når **Script** er slået til for dokumentet, følger boksen det, du skriver:

- Skriver du navnet på et kendt objekt efterfulgt af et punktum, for eksempel \`fso.\`, viser boksen objektets medlemmer i en liste. Et dobbeltklik eller {Enter} skriver medlemmet ind i dokumentet.
- Trykker du {Enter} lige efter en linje, der åbner en blok, skriver boksen blokkens slutlinje to linjer længere nede: \`End If\` efter \`If ... Then\`, \`End Function\`, \`End Sub\`, \`End Class\`, \`Loop\` eller \`Loop While\`, \`Next\` og \`End Select\`.`,
    kommandoer: [
      ['Linje', 'Ctrl+Alt+W', 'Analyserer scriptet til og med markørens linje og viser rapporten for den linje. Findes også i hovedmenuen **VbScript**.'],
      ['Alt', 'Ctrl+Alt+Q', 'Analyserer hele scriptet. Findes også i hovedmenuen **VbScript**.'],
      ['Find (indførte begreb)', '', 'Finder det næste punkt i strukturen, der begynder med teksten i søgefeltet.'],
      ['Find (aktuelle begreb fra dokumentet)', '', 'Det samme med ordet ved markøren i dokumentet; feltet fyldes, når musen peger på knappen.'],
      ['Find (information om aktuelle strukturpunkt)', '', 'Viser siden om det valgte punkt i strukturen VBS.'],
      ['Gå videre til næste punkt med samme tekst', '', 'Finder næste punkt med samme navn.'],
      ['Opdater', '', 'Læser strukturerne igen, hvis de er ændret.'],
      ['Udfold strukturen, Sammenfold strukturen', '', 'Folder træet ud eller sammen.'],
      ['Rens lister', '', 'Tømmer alle lister og felter.'],
      ['Script', '', 'Slår boksens hjælp til og fra for det aktive dokument.'],
      ['Popup', '', 'Viser medlemslisten, når du skriver et punktum efter et objekt.'],
      ['Struktur', '', 'Lader strukturen følge det objekt eller medlem, du skriver.'],
      ['!', '', 'Viser kun linjer med fejl eller mulige fejl.'],
      ['Vis linjer', '', 'Nævner også de linjer, analysen springer over.'],
      ['Stor font', '', 'Skifter mellem stor og lille skrift i listerne.'],
      ['Bestem egenskab angående scriptfunktion', '', 'Åbner [[Egenskabsboksen]], hvor du vælger, om VBScript-dokumenter altid åbnes med scriptfunktionen.'],
    ],
    sådan: [
      {
        titel: 'Sådan analyserer du et script',
        trin: [
          'Åbn VBScript-dokumentet, og tryk på **Scriptboksen** på dokumentets linje.',
          'Tryk {Ctrl+Alt+Q} for at analysere hele scriptet.',
          'Læs rapporten: hver linje begynder med **Linje:** og nummeret. Røde linjer er fejl eller mulige fejl.',
          'Klik på **!** for kun at se linjerne med fejl.',
        ],
      },
    ],
    seOgså: ['Vbs', 'Wsf'],
  },
  {
    navn: 'Omskriver tekstfiler til Html',
    kort: 'tekst og rich text omskrevet til HTML',
    tekst: `Kommandoen **Udskriv som html** omskriver det aktive dokuments fil til HTML og viser resultatet i boksen **Html udskrift**. Det er især nyttigt for rich text: afsnittenes justering og indryk bliver til div-koder, og skrift, størrelse, farve, fed, kursiv og understregning bliver til span-, b-, i- og u-koder. Linjeskift bliver til \`<br>\`, og flere mellemrum efter hinanden til \`&nbsp;\`.

Det er filen på disken, der omskrives, så gem dokumentet først. Et dokument uden fil giver beskeden **Gem filen og prøv igen!**. Passer filtypen ikke til omskrivning (det gør .txt, .rtf, .bat, .js, .vbs, .css og .wsf), spørger programmet, om det er en tekstfil, der kan omskrives.

Resultatet gemmes også i filen htmlUdskrift.html i programmets mappe. Du kan starte omskrivningen ved at skrive **omskriv** eller **html** i søgefeltet og trykke {Enter}.`,
    kommandoer: [
      ['Udskriv', '', 'Skriver linjerne ind i det aktive dokument ved markøren, én under en anden.'],
      ['True', '', 'Ombryder linjerne, så teksten er let at læse. **Udskriv** kan så ikke bruges.'],
      ['False', '', 'Slår ombrydningen fra igen, så teksten kan skrives i dokumentet.'],
      ['Luk boksen', '', 'Lukker boksen.'],
    ],
    sådan: [
      {
        titel: 'Sådan sætter du et rich text-dokument ind i en webside',
        trin: [
          'Åbn .rtf-filen, og vælg **Udskriv som html** (eller skriv **html** i søgefeltet og tryk {Enter}).',
          'Se resultatet i boksen Html udskrift. Står **False** aktiv, er ombrydningen slået fra.',
          'Skift til websiden, stil markøren, hvor teksten skal stå, og tryk **Udskriv**.',
        ],
      },
    ],
    seOgså: ['Rtf'],
  },
  {
    navn: 'Tegnkoder',
    kort: 'specialtegn som HTML-tegnkoder',
    tekst: `Tegnkoder skriver specialtegn ind i dokumentet som HTML-tegnkoder. Tegnene er ordnet i grupper, som du vælger med knapperne: blandede tegn, tal i cirkler, bogstaver i cirkler, det græske alfabet, romertal, brøker og hævet og sænket skrift, matematiske tegn samt skak og kort.

Klik på et tegn i listen. Feltet nedenunder viser den tekst, der bliver skrevet, og du kan rette i den, før du skriver.`,
    kommandoer: [
      ['B, 1, A, ß, IV, ½, ±, S', '', 'Vælger gruppen af tegn.'],
      ['Med fontdefinition', '', 'Sætter tegnet i en span-kode med skriften Arial i 18 punkter.'],
      ['Mellemrum efter tegnet', '', 'Tilføjer `&nbsp;` efter tegnet.'],
      ['Flyt kursor til ny linje', '', 'Skriver teksten som en hel linje, så markøren står på linjen nedenunder.'],
      ['Udskriv tegn', '', 'Skriver teksten i feltet ved markøren.'],
      ['Udskift, Annuller', '', 'Bytter < og > i den markerede tekst med tegnkoderne `&lt;` og `&gt;`, og tilbage igen.'],
      ['Luk Tegnkoder', '', 'Lukker boksen.'],
    ],
    seOgså: ['Kode redskabslinjen', 'Bokslinjen'],
  },
  {
    navn: 'Ordbogen',
    kort: 'ordbøger med forklaringer',
    tekst: `Ordbogen er en ordliste, du selv fører, med en forklaring til hvert ord, hvis du vil. Ordene er ordnet efter første bogstav, og knapperne A til Å viser bogstaverne, der har ord. Der findes tre faste ordbøger, **Normal**, **Html** og **Asp**, og du kan lave så mange flere, du vil.

Med dokument-fokus-læsning slået til lægges ordet ved markøren i feltet **Aktuelle ord**, hver gang du slipper en tast eller museknappen i dokumentet. I ordbøgerne Html og Asp er det koden eller attributten ved markøren. Kommandoen **Ordbog** i hovedvinduet viser ordbogen og slår læsningen til; lukker du ordbogen, slås den fra.

Slår du et ord op, og det ikke findes, viser ordbogen de ord, der begynder som det, ved at gøre ordet et bogstav kortere ad gangen, indtil den finder nogen.`,
    kommandoer: [
      ['Find', 'Ctrl+F', 'Slår ordet i Aktuelle ord op. Findes det, vises dets forklaring, og **Fundet i ordbog** afkrydses.'],
      ['Indsæt', '', 'Sætter ordet i Aktuelle ord ind i ordbogen. En forklaring, du skriver bagefter, gemmes under ordet.'],
      ['Fjern fra ordbog', '', 'Fjerner det markerede ord og dets forklaring.'],
      ['Udskift ord', '', 'Erstatter ordet i dokumentet med det fundne ord. Et dobbeltklik på et ord i listen gør det samme med det ord.'],
      ['Gem', '', 'Gemmer forklaringen.'],
      ['A til Å', '', 'Viser alle ord, der begynder med bogstavet.'],
      ['Find i informationsstrukturen', '', 'Med ordbogen Html eller Asp: viser ordets side i strukturen Html5 eller ASP.'],
      ['Find i Html informationen', '', 'Viser ordets side i strukturen Html5.'],
      ['Send teksten til søgefeltet', '', 'Lægger ordet i hovedvinduets søgefelt.'],
      ['Ordbog, Ordbøger', '', 'Vælger en af de faste ordbøger eller en af dine egne.'],
      ['Indfør ny ordbog', '', 'Laver en ordbog med navnet i feltet. Navnet må have bogstaver, tal, mellemrum og bindestreg.'],
      ['Slet valgte', '', 'Sletter den åbne ordbog, du selv har lavet, med alle dens ord efter et spørgsmål.'],
      ['Luk ordbogen', '', 'Lukker ordbogen og slår dokument-fokus-læsningen fra.'],
    ],
    sådan: [
      {
        titel: 'Sådan gemmer du et ord med forklaring',
        trin: [
          'Skriv ordet i **Aktuelle ord**, eller stil markøren på det i dokumentet.',
          'Tryk **Indsæt**.',
          'Skriv forklaringen, og tryk **Gem**.',
        ],
      },
    ],
  },
  {
    navn: 'Bogmærker',
    kort: 'steder i dokumenter, du vil finde igen',
    tekst: `Et bogmærke husker et sted i et dokument: filen, positionen og den tekst, der var markeret. Senere fører bogmærket dig tilbage til stedet, også når dokumentet er lukket imellem; så åbnes det igen.

Bogmærkerne står i en liste med et nummer, dokumentet, positionen og teksten. Listen kan gemmes og hentes igen, også automatisk når programmet starter.

Når du viser et bogmærke, markeres teksten på den gemte position. Står den samme tekst der stadig, får dokumentet fokus. Er filen slettet, fjernes bogmærket fra listen.`,
    kommandoer: [
      ['Indsæt bogmærke', 'Ctrl+M', 'I hovedvinduet: gemmer den markerede tekst i det aktive dokument som bogmærke.'],
      ['Vis valgte bogmærke', 'Ctrl+D', 'I hovedvinduet: viser det valgte bogmærke.'],
      ['Vis valgte', 'Ctrl+Alt+D', 'Viser det valgte bogmærke. Et dobbeltklik gør det samme.'],
      ['Gem listen', 'Ctrl+R', 'Gemmer listen til senere brug.'],
      ['Hent listen', 'Ctrl+H', 'Henter den gemte liste og sætter den efter de bogmærker, der står der.'],
      ['Rens listen før Hent', '', 'Tømmer listen, før den gemte hentes.'],
      ['Hent listen ved opstart', '', 'Henter den gemte liste, når programmet starter.'],
      ['Slet valgte, Slet alle', '', 'Sletter det valgte eller alle bogmærker.'],
      ['Luk', '', 'Skjuler boksen.'],
    ],
  },
  {
    navn: 'WMI boksen',
    kort: 'scripts der viser WMI-klasser',
    tekst: `WMI boksen hjælper dig med at skrive et VBScript, der viser egenskaberne for en WMI-klasse i navnerummet root\\CIMV2. Boksen bruger tre hjælpescripts i programmets mappe Programfiler: ét skriver listen over klasser, og to skriver et færdigt script for den klasse, du vælger. Scriptet lægges i mappen WMI i din brugermappe og åbnes og køres derefter af sig selv.

Boksens egen vejledning lyder: **1. Indlæs WMI klasser 2. Vælg klasse 3. Skriv scriptet 4. Se output**.`,
    kommandoer: [
      ['Hent classes', '', 'Henter listen over systemets WMI-klasser. Det kan tage lidt tid, og det kan kun gøres én gang, mens programmet kører.'],
      ['Indlæs classes', '', 'Indlæser listen over klasser i boksen.'],
      ['Skriv scriptet', '', 'Skriver et script for den valgte klasse, der viser resultatet som tekst.'],
      ['Skriv HTML', '', 'Skriver et script, der skriver resultatet i en HTML-fil.'],
      ['Luk WMI boksen', '', 'Lukker boksen.'],
    ],
  },
  {
    navn: 'Window applets',
    kort: 'hurtig adgang til systemets indstillinger',
    tekst: `Window applets giver nem adgang til forskellige af systemets indstillinger og dialoger: kontrolpanel, sikkerhed, firewall, programmer, brugerkonti, netværksforbindelser, skærmopløsning, strømstyring, internetindstillinger, enhedshåndtering, systemoplysninger, systemets egenskaber, ODBC, dato og klokkeslæt, område, lyd, mus, telefon og modem, skrifttyper og spilleenheder.

Hver knap kører et lille script fra mappen Window applets i programmets mappe. Du kan derfor selv ændre, hvad en knap åbner, ved at rette dens script. Mangler scriptet, siger boksen, at filen ikke blev fundet.`,
    kommandoer: [['Luk', '', 'Lukker boksen.']],
    seOgså: ['Kommandoboksen'],
  },
  {
    navn: 'Kommandoboksen',
    kort: 'kør én kommandolinje',
    undertitel: 'Kommandoen **Dosboksen**',
    tekst: `Kommandoboksen kører en kommandolinje i et konsolvindue, der bliver stående, så du kan læse resultatet. Skriv kommandoen i feltet **Kommando**, og tryk **Kør** eller {Enter}. Feltet husker teksten, så længe programmet kører.`,
    kommandoer: [
      ['Kør', '', 'Kører kommandoen i et konsolvindue.'],
      ['Luk', 'Esc', 'Lukker boksen uden at køre noget.'],
    ],
    seOgså: ['Bat', 'Window applets'],
  },
];
