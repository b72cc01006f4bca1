Option Explicit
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
