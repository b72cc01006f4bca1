' Skriver navn og størrelse på filerne i den mappe, scriptet ligger i.
Option Explicit
Dim fso, mappe, fil, linjer
Set fso = CreateObject("Scripting.FileSystemObject")
Set mappe = fso.GetFolder(fso.GetParentFolderName(WScript.ScriptFullName))
linjer = "Filer i " & mappe.Path & ":" & vbCrLf
For Each fil In mappe.Files
    linjer = linjer & fil.Name & " (" & fil.Size & " bytes)" & vbCrLf
Next
WScript.Echo linjer
