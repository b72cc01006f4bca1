Option Explicit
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
