// The folder "Scripteksempler" that the file box opens with its button "Åben mappen med
// scripteksempler": a few small scripts of our own, one per script kind the editor runs, each
// explaining itself in Danish comments. They only read and show; none changes a file.
const files = {
  'Hilsen.vbs': [
    "' Viser en hilsen med dagens dato og klokkeslæt.",
    "' Kør scriptet med Windows Script Host (cscript eller wscript).",
    'Option Explicit',
    'Dim tekst',
    'tekst = "Goddag!" & vbCrLf & "I dag er det " & FormatDateTime(Date, vbLongDate) & "."',
    'tekst = tekst & vbCrLf & "Klokken er " & FormatDateTime(Time, vbShortTime) & "."',
    'WScript.Echo tekst',
  ],
  'Mappeindhold.vbs': [
    "' Skriver navn og størrelse på filerne i den mappe, scriptet ligger i.",
    'Option Explicit',
    'Dim fso, mappe, fil, linjer',
    'Set fso = CreateObject("Scripting.FileSystemObject")',
    'Set mappe = fso.GetFolder(fso.GetParentFolderName(WScript.ScriptFullName))',
    'linjer = "Filer i " & mappe.Path & ":" & vbCrLf',
    'For Each fil In mappe.Files',
    '    linjer = linjer & fil.Name & " (" & fil.Size & " bytes)" & vbCrLf',
    'Next',
    'WScript.Echo linjer',
  ],
  'Tæl ord.js': [
    '// Tæller ordene i en tekst og viser de tre hyppigste (JScript til Windows Script Host).',
    'var tekst = "den lille kat så den store hund og den store hund så den lille kat";',
    'var antal = {};',
    'var ord = tekst.split(" ");',
    'for (var i = 0; i < ord.length; i++) {',
    '    antal[ord[i]] = (antal[ord[i]] || 0) + 1;',
    '}',
    'var liste = [];',
    'for (var o in antal) liste.push(o);',
    'liste.sort(function (a, b) { return antal[b] - antal[a]; });',
    'var svar = ord.length + " ord. Hyppigst:";',
    'for (var j = 0; j < 3 && j < liste.length; j++) svar += "\\n" + liste[j] + ": " + antal[liste[j]];',
    'WScript.Echo(svar);',
  ],
  'Systeminfo.bat': [
    '@echo off',
    'rem Viser nogle oplysninger om maskinen og venter på en tast.',
    'echo Computer: %COMPUTERNAME%',
    'echo Bruger:   %USERNAME%',
    'echo Mappe:    %CD%',
    'echo Dato:     %DATE%  Tid: %TIME%',
    'pause',
  ],
  'Største filer.ps1': [
    '# Viser de ti største filer i den aktuelle mappe og dens undermapper.',
    'Get-ChildItem -File -Recurse -ErrorAction SilentlyContinue |',
    '    Sort-Object Length -Descending |',
    '    Select-Object -First 10 Name, @{Name = "KB"; Expression = { [math]::Round($_.Length / 1KB, 1) } } |',
    '    Format-Table -AutoSize',
  ],
  'Terning.wsf': [
    '<job id="terning">',
    '<script language="VBScript">',
    "' Slår med to terninger og viser summen.",
    'Randomize',
    'Dim a, b',
    'a = Int(Rnd * 6) + 1',
    'b = Int(Rnd * 6) + 1',
    'WScript.Echo "Terningerne viser " & a & " og " & b & ": i alt " & (a + b) & "."',
    '</script>',
    '</job>',
  ],
};

export async function generate(out) {
  for (const [name, lines] of Object.entries(files)) out.write(`Scripteksempler/${name}`, lines, 'cp1252');
}
