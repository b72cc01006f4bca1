// Small VBScript programs for the script host. A browser cannot run them, so each page shows
// the script and the result it gives.
export default [
  {
    slug: 'vbs-hej-verden',
    titel: 'Hej verden med InputBox og MsgBox',
    tekst: 'Scriptet spørger om brugerens navn og svarer med en hilsen. Det viser de to enkleste måder at tale med brugeren på: InputBox til at spørge og MsgBox til at svare.',
    punkter: [
      '`Option Explicit` kræver, at alle variabler erklæres med `Dim`; det fanger stavefejl i navne.',
      '`InputBox(tekst, titel)` viser et felt og giver det, brugeren skrev; trykkes Annuller, gives en tom tekst.',
      '`MsgBox tekst, knapper, titel` viser en besked. `vbInformation` og `vbExclamation` vælger ikonet.',
      '`&` sætter tekster sammen, og `vbCrLf` er et linjeskift.',
    ],
    resultatTekst: 'Skriver brugeren Anna, viser scriptet en besked med teksten:',
    resultat: 'Hej Anna!\nKlokken er 14:05:09',
    vbs: `Option Explicit
Dim navn

navn = InputBox("Hvad hedder du?", "Hej verden")
If navn = "" Then
  MsgBox "Du skrev ikke noget.", vbExclamation, "Hej verden"
Else
  MsgBox "Hej " & navn & "!" & vbCrLf & "Klokken er " & Time, vbInformation, "Hej verden"
End If
`,
  },
  {
    slug: 'vbs-gangetabel',
    titel: 'Gangetabel med en løkke',
    tekst: 'Brugeren vælger et tal, og scriptet skriver tabellen for tallet. Scriptet kontrollerer, at der er skrevet et tal, før det regner.',
    punkter: [
      '`IsNumeric` tester, om en tekst kan læses som et tal; `CInt` laver teksten om til et heltal.',
      '`For i = 1 To 10 ... Next` gentager linjerne ti gange med i fra 1 til 10.',
      'Linjerne samles i én tekst, der vises til sidst i én besked.',
      '`WScript.Quit` stopper scriptet, hvis brugeren ikke skrev et tal.',
    ],
    resultatTekst: 'Skriver brugeren 7, viser beskeden:',
    resultat: '1 x 7 = 7\n2 x 7 = 14\n3 x 7 = 21\n4 x 7 = 28\n5 x 7 = 35\n6 x 7 = 42\n7 x 7 = 49\n8 x 7 = 56\n9 x 7 = 63\n10 x 7 = 70',
    vbs: `Option Explicit
Dim svar, tal, i, tabel

svar = InputBox("Hvilken tabel vil du se?", "Gangetabel", "7")
If Not IsNumeric(svar) Then
  MsgBox "Det er ikke et tal.", vbExclamation, "Gangetabel"
  WScript.Quit
End If

tal = CInt(svar)
tabel = ""
For i = 1 To 10
  tabel = tabel & i & " x " & tal & " = " & i * tal & vbCrLf
Next
MsgBox tabel, vbInformation, "Tabellen for " & tal
`,
  },
  {
    slug: 'vbs-ja-nej',
    titel: 'Spørgsmål med Ja og Nej',
    tekst: 'Scriptet stiller et spørgsmål med knapperne Ja og Nej og gør noget forskelligt efter svaret. MsgBox giver nummeret på den knap, brugeren trykkede på.',
    punkter: [
      'Knapper og ikon lægges sammen: `vbYesNo + vbQuestion` giver knapperne Ja og Nej og et spørgsmålstegn.',
      'Når MsgBox bruges som funktion med parenteser, giver den knappens værdi, for eksempel `vbYes` eller `vbNo`.',
      '`FormatDateTime(Date, vbLongDate)` skriver datoen i lang form efter Windows\' sprogindstillinger.',
    ],
    resultatTekst: 'Svarer brugeren Ja, viser den næste besked datoen i lang form, på en dansk Windows for eksempel:',
    resultat: 'I dag er det 16. november 2024.',
    vbs: `Option Explicit
Dim svar

svar = MsgBox("Vil du se dagens dato?", vbYesNo + vbQuestion, "Spørgsmål")
If svar = vbYes Then
  MsgBox "I dag er det " & FormatDateTime(Date, vbLongDate) & ".", vbInformation, "Dato"
Else
  MsgBox "Så lad være.", vbInformation, "Dato"
End If
`,
  },
  {
    slug: 'vbs-filer-i-mappe',
    titel: 'Filer i en mappe med FileSystemObject',
    tekst: 'Scriptet skriver en liste over filerne i sin egen mappe med deres størrelse og tæller det hele sammen. Det er skrevet til at blive kørt med cscript i et kommandovindue, så listen skrives som tekst.',
    punkter: [
      '`CreateObject("Scripting.FileSystemObject")` giver adgang til drev, mapper og filer.',
      '`WScript.ScriptFullName` er scriptets egen sti, og `GetParentFolderName` giver mappen.',
      '`For Each fil In mappe.Files` går alle filerne i mappen igennem.',
      '`WScript.Echo` skriver en linje i kommandovinduet (med wscript bliver hver linje en besked for sig).',
    ],
    resultatTekst: 'Kørt med cscript //NoLogo i en mappe med tre filer skriver scriptet for eksempel:',
    resultat: 'Filer i C:\\Scripts\n  filer.vbs (601 bytes)\n  liste.txt (1.250 bytes)\n  noter.txt (3.184 bytes)\n3 filer, 5.035 bytes i alt',
    vbs: `Option Explicit
Dim fso, mappe, fil, antal, samlet

Set fso = CreateObject("Scripting.FileSystemObject")
Set mappe = fso.GetFolder(fso.GetParentFolderName(WScript.ScriptFullName))

WScript.Echo "Filer i " & mappe.Path
antal = 0
samlet = 0
For Each fil In mappe.Files
  WScript.Echo "  " & fil.Name & " (" & FormatNumber(fil.Size, 0) & " bytes)"
  antal = antal + 1
  samlet = samlet + fil.Size
Next
WScript.Echo antal & " filer, " & FormatNumber(samlet, 0) & " bytes i alt"
`,
  },
  {
    slug: 'vbs-logbog',
    titel: 'Skriv og læs en tekstfil',
    tekst: 'Scriptet fører en logbog: hver gang det køres, tilføjer det en linje med tidspunktet til en tekstfil ved siden af sig selv, og derefter læser det filen og fortæller, hvor mange linjer den har.',
    punkter: [
      '`OpenTextFile(sti, 8, True)` åbner filen til tilføjelse (8) og opretter den, hvis den ikke findes.',
      '`WriteLine` skriver en linje; `Close` lukker filen, så den er gemt.',
      '`OpenTextFile(sti, 1)` åbner filen til læsning, og `ReadLine` læser en linje ad gangen, til `AtEndOfStream` er sand.',
      'Konstanterne `ForReading` og `ForAppending` er ikke kendt af VBScript selv, så scriptet erklærer dem med `Const`.',
    ],
    resultatTekst: 'Tredje gang scriptet køres, viser det for eksempel:',
    resultat: 'Logbogen har nu 3 linjer. Den sidste er:\n16-11-2024 14:05:09  Scriptet blev kørt',
    vbs: `Option Explicit
Const ForReading = 1, ForAppending = 8
Dim fso, sti, fil, linje, antal

Set fso = CreateObject("Scripting.FileSystemObject")
sti = fso.BuildPath(fso.GetParentFolderName(WScript.ScriptFullName), "logbog.txt")

Set fil = fso.OpenTextFile(sti, ForAppending, True)
fil.WriteLine Now & "  Scriptet blev kørt"
fil.Close

Set fil = fso.OpenTextFile(sti, ForReading)
antal = 0
Do Until fil.AtEndOfStream
  linje = fil.ReadLine
  antal = antal + 1
Loop
fil.Close

WScript.Echo "Logbogen har nu " & antal & " linjer. Den sidste er:" & vbCrLf & linje
`,
  },
  {
    slug: 'vbs-ordtaelling',
    titel: 'Tæl ord med et Dictionary',
    tekst: 'Scriptet tæller, hvor mange gange hvert ord forekommer i en tekst. Et Dictionary-objekt holder styr på ordene og deres antal.',
    punkter: [
      '`Split(tekst, " ")` deler teksten ved mellemrummene og giver et array af ord.',
      '`LCase` gør alle bogstaver små, så "Den" og "den" tælles som samme ord.',
      'Et `Scripting.Dictionary` gemmer par af nøgle og værdi: `Exists` tester, om et ord er set før, `Add` tilføjer det, og `d(ord)` læser eller ændrer antallet.',
      '`d.Keys` giver ordene i den rækkefølge, de blev tilføjet.',
    ],
    resultat: '7 forskellige ord:\nden: 3\nlille: 2\nhund: 2\nog: 1\nstore: 1\nså: 1\nkat: 1',
    vbs: `Option Explicit
Dim tekst, d, ord, k, resultat

tekst = "Den lille hund og den store hund så den lille kat"
Set d = CreateObject("Scripting.Dictionary")

For Each ord In Split(LCase(tekst), " ")
  If ord <> "" Then
    If d.Exists(ord) Then
      d(ord) = d(ord) + 1
    Else
      d.Add ord, 1
    End If
  End If
Next

resultat = d.Count & " forskellige ord:"
For Each k In d.Keys
  resultat = resultat & vbCrLf & k & ": " & d(k)
Next
WScript.Echo resultat
`,
  },
  {
    slug: 'vbs-dage-til-jul',
    titel: 'Dage til jul med datofunktioner',
    tekst: 'Scriptet regner ud, hvor mange dage der er til juleaften, og hvilken ugedag juleaften falder på. Er juleaften i år overstået, regnes der til næste år.',
    punkter: [
      '`Date` er dagens dato, og `DateSerial(år, måned, dag)` laver en dato ud fra tal.',
      '`DateDiff("d", fra, til)` giver antallet af dage mellem to datoer.',
      '`WeekdayName(Weekday(dato))` giver ugedagens navn på Windows\' sprog.',
      '`_` til sidst på en linje fortsætter sætningen på næste linje.',
    ],
    resultatTekst: 'Kørt den 16. november 2024 på en dansk Windows viser scriptet:',
    resultat: 'Der er 38 dage til juleaften.\nJuleaften er en tirsdag.',
    vbs: `Option Explicit
Dim idag, jul, dage

idag = Date
jul = DateSerial(Year(idag), 12, 24)
If idag > jul Then jul = DateSerial(Year(idag) + 1, 12, 24)
dage = DateDiff("d", idag, jul)

If dage = 0 Then
  MsgBox "Glædelig jul!", vbInformation, "Jul"
Else
  MsgBox "Der er " & dage & " dage til juleaften." & vbCrLf & _
         "Juleaften er en " & WeekdayName(Weekday(jul)) & ".", vbInformation, "Jul"
End If
`,
  },
];
