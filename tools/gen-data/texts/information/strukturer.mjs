// Informationsboksen og strukturkonstruktøren.
export default [
  {
    navn: 'Strukturer',
    kort: 'informationsstrukturer og objektstrukturer',
    tekst: `Programmets viden om HTML, CSS, JavaScript, ASP og VBScript står i strukturer: træer af emner, gemt som almindelige tekstfiler.

- En **informationsstruktur** har en webside til hvert emne. Den vises i [[Informationsboksen]]. Programmet har strukturerne Information (denne hjælp), Html5, ASP, CSS, JavaScript, VBS og Eksempler.
- En **objektstruktur** har en kort beskrivelse og syntaks til hvert punkt. Den vises i [[Strukturpanelet]] ved siden af dokumentet og i [[Scriptboksen]].

Du kan selv lave og rette begge slags i [[Strukturkonstruktøren]].`,
  },
  {
    navn: 'Informationsboksen',
    kort: 'viser informationsstrukturerne',
    tekst: `Informationsboksen viser én informationsstruktur ad gangen: træet af emner til venstre og siden for det valgte emne til højre. Boksens titel er strukturens navn. Klik på et emne, eller tryk {Enter} eller {Mellemrum}, for at vise dets side.

Alle programmets opslag går gennem informationsboksen: knappen **Information** i hver boks, menuen **Information**, informationsknapperne på [[Hovedpanelet]] og opslagene med {Ctrl+Alt+H}, {Ctrl+Alt+C}, {Ctrl+Alt+J}, {Ctrl+Alt+A} og {Ctrl+Alt+V}. Et opslag går til det første emne med navnet; store og små bogstaver tæller ikke. Findes emnet ikke, vises strukturens første side.

Boksen husker de sider, du har besøgt, også på tværs af strukturer, og du bladrer i dem med knapperne. Listen står i boksen **Urlboks**, hvor et dobbeltklik viser en side igen, **Rens liste** fjerner sider, der står flere gange, og **Slet liste** tømmer den.

Peger musen på et link på siden, står adressen i boksens statuslinje.`,
    kommandoer: [
      ['Program, HTML, Eksempler, ASP, CSS, JavaScript, VbScript', '', 'Viser den indbyggede struktur.'],
      ['Hjemmelavede', '', 'Menuen med de strukturer, du selv har lavet i [[Strukturkonstruktøren]].'],
      ['Udfold, Sammenfold', '', 'Folder hele træet ud eller sammen.'],
      ['Søg', 'Ctrl+S', 'Søger efter ordet i søgefeltet på alle sider i strukturen og viser siderne, hvor det står som et helt ord. {Enter} i feltet gør det samme. Klik på et fund for at vise siden.'],
      ['Søg videre', '', 'Finder det næste emne, der hedder som teksten i søgefeltet.'],
      ['Gå til første, Tilbage, Frem, Gå til sidste', '', 'Bladrer i de besøgte sider.'],
      ['Opdater/Gå', '', 'Viser siden med navnet i adressefeltet. Findes den ikke, søges der efter teksten på Google.'],
      ['Urlliste', '', 'Viser boksen Urlboks med de besøgte sider.'],
      ['Rediger aktuelle hjemmeside', '', 'Åbner den viste side i et dokumentvindue, så du kan rette den. Menuen **Rediger** har også **Rediger stylesheet** og **Rediger javascript** for sidens design.'],
      ['Auto rediger', '', 'Åbner hver side, du viser, til redigering, og viser den igen, hver gang du gemmer den.'],
    ],
    seOgså: ['Strukturer', 'Strukturkonstruktøren'],
  },
  {
    navn: 'Strukturkonstruktøren',
    kort: 'lav og ret strukturer',
    undertitel: 'Kommandoen **Strukturkonstruktøren**',
    tekst: `Strukturkonstruktøren er værktøjet til at lave og rette strukturer. Den har tre sider:

- **Ny struktur | Rediger struktur** viser alle informationsstrukturer og objektstrukturer. Her opretter og sletter du strukturer, vælger den, du vil rette, og gør en objektstruktur til en informationsstruktur. Se [[Ny struktur]] og [[Flyt struktur]].
- **Informationsstruktur** retter træet og siderne i en informationsstruktur. Se [[Informationsstruktur]].
- **Objektstruktur** retter træet og teksterne i en objektstruktur. Se [[Objektstruktur]].

På begge træsider flytter du et emne ved at trykke museknappen ned på det og slippe den over et andet emne; emnet placeres efter valget i **Indsæt og flyt metode**: på linje som sidste eller første, på linje før, eller som sidste eller første underpunkt. Afkryds **Arranger elementer**, mens du flytter, så et klik ikke henter emnet ind i felterne.`,
    seOgså: ['Strukturer', 'Informationsboksen'],
  },
  {
    navn: 'Ny struktur',
    kort: 'opret, ret og slet strukturer',
    tekst: `På siden **Ny struktur | Rediger struktur** i [[Strukturkonstruktøren]] står listerne over informationsstrukturer og objektstrukturer.

For at oprette en struktur vælger du **Informationsstruktur** eller **Objektstruktur** under **Strukturtype**, skriver navnet i **Strukturnavn** og trykker **Opret struktur** eller {Enter}. Navnet må ikke findes i forvejen, heller ikke med andre store og små bogstaver. En ny informationsstruktur får en mappe med plads til sider og billeder, og den kommer i menuen over hjemmelavede strukturer i [[Informationsboksen]].

Dobbeltklik på en struktur, eller vælg den og tryk **Rediger Struktur**, for at rette den på siden [[Informationsstruktur]] eller [[Objektstruktur]].

**Slet Struktur** sletter den valgte struktur helt efter et spørgsmål. Nogle af programmets egne informationsstrukturer, blandt andet Information og CSS, er beskyttet mod sletning, og det samme er de objektstrukturer, programmet selv bruger.`,
    kommandoer: [
      ['Rediger Struktur', '', 'Åbner den valgte struktur til redigering.'],
      ['Slet Struktur', '', 'Sletter den valgte struktur efter et spørgsmål.'],
      ['Opdater Infostrukturer, Opdater Objektstrukturer', '', 'Læser listerne igen.'],
      ['Opret struktur', '', 'Opretter en struktur af den valgte type.'],
    ],
    seOgså: ['Flyt struktur', 'Strukturkonstruktøren'],
  },
  {
    navn: 'Flyt struktur',
    kort: 'gør en objektstruktur til en informationsstruktur',
    tekst: `**Flyt strukturen til Informationsstrukturer** på siden **Ny struktur | Rediger struktur** i [[Strukturkonstruktøren]] laver en ny informationsstruktur ud fra en objektstruktur. Den nye struktur får samme træ og en side for hvert emne, med emnets navn som overskrift, som du derefter kan skrive videre på.

Klik på objektstrukturen i listen, så navnet kommer i feltet **Objektstrukturnavn**, og tryk på knappen. Der må ikke findes en informationsstruktur med samme navn. Med mange emner kan det tage lidt tid. Bagefter vises den nye struktur på siden [[Informationsstruktur]].`,
    seOgså: ['Ny struktur', 'Informationsstruktur'],
  },
  {
    navn: 'Informationsstruktur',
    kort: 'ret emner og sider i en informationsstruktur',
    tekst: `På siden **Informationsstruktur** i [[Strukturkonstruktøren]] retter du træet i den informationsstruktur, du har valgt. Hvert emne har en tekst, der vises i træet, og et filnavn på sin side. Et nyt emne får en ny side med emnets tekst som titel og overskrift, klar til at blive skrevet færdig, for eksempel med **Rediger aktuelle dokument** i [[Informationsboksen]].

Vælg et billede til emnet blandt Objekt, Information, Grøn bog, Rød bog, Egenskab, Eksempel, Rød bog åben, Kategori, Metode og Andet.`,
    kommandoer: [
      ['Klargør', 'Ctrl+K', 'Tømmer felterne og gør klar til et nyt emne.'],
      ['Indsæt', 'Ctrl+I', 'Opretter emnet og dets side. Findes siden i forvejen, sker der intet.'],
      ['Rediger', 'Ctrl+R', 'Ændrer det valgte emne. Får det et nyt filnavn, omdøbes siden.'],
      ['Slet', '', 'Sletter emnet og dets underpunkter efter et spørgsmål. Siderne flyttes til papirkurven.'],
      ['Gem', '', 'Gemmer strukturen.'],
      ['Genindlæs', '', 'Læser strukturen igen og viser den i informationsboksen. Ændringer, du ikke har gemt, går tabt.'],
      ['Vis strukturen i information', '', 'Viser emnet i informationsboksen.'],
      ['Inf', '', 'Fortæller, om siden med filnavnet findes.'],
      ['Fn', '', 'Foreslår et ledigt filnavn (dokument og et tal).'],
      ['Opret fil', '', 'Opretter kun siden, uden at indsætte et emne.'],
      ['Sorter strukturen alfabetisk', '', 'Sorterer alle emner efter et spørgsmål.'],
      ['Auto gem', '', 'Gemmer strukturen ved hver Indsæt og Rediger.'],
      ['Sorter', '', 'Sorterer emnerne ved hver Indsæt og Rediger.'],
      ['Auto navn, Ens tekst', '', 'Giver siden et filnavn af sig selv; med Ens tekst er filnavnet det samme som emnets tekst.'],
    ],
    sådan: [
      {
        titel: 'Sådan tilføjer du et emne',
        trin: [
          'Vælg det emne, det nye skal stå ved, og vælg placeringen under **Indsæt og flyt metode**.',
          'Tryk {Ctrl+K}, og skriv emnets tekst i **Tekst**. Med **Ens tekst** bliver filnavnet det samme.',
          'Vælg et billede, og tryk {Ctrl+I}.',
          'Vis emnet i informationsboksen, og skriv siden færdig med **Rediger aktuelle dokument**.',
        ],
      },
    ],
    seOgså: ['Objektstruktur', 'Informationsboksen'],
  },
  {
    navn: 'Objektstruktur',
    kort: 'ret punkter i en objektstruktur',
    tekst: `På siden **Objektstruktur** i [[Strukturkonstruktøren]] retter du træet i den objektstruktur, du har valgt. Hvert punkt har en tekst, en beskrivelse i feltet **Definition | Beskrivelse** og op til tre linjer syntaks og eksempler i felterne **Syntax | Eksempel**. Det er de tekster, [[Strukturpanelet]] viser ved siden af dokumentet.

Vælg et billede til punktet blandt Objekt, Egenskab, Metode, Andet, Enum, Konstant, Keys, Key og Tekst. Tegnet | kan ikke bruges i teksterne, da det skiller felterne.

Siden har de samme knapper som [[Informationsstruktur]], dog uden genvejstaster og uden dem, der har med sider at gøre. {Enter} flytter fra felt til felt.`,
    seOgså: ['Informationsstruktur', 'Strukturpanelet'],
  },
];
