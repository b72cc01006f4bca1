' Egenskaberne af WMI-klassen {{KLASSE}} i navnerummet root\CIMV2, skrevet som en HTML-side.
' Skrevet af Dererez. Køres på Windows: cscript //nologo "{{KLASSE}}_Html.vbs"
' Siden {{KLASSE}}.html lægges i samme mappe som scriptet.
Option Explicit
Dim objWMIService, colItems, objItem, fso, mappe, side
Set fso = CreateObject("Scripting.FileSystemObject")
mappe = fso.GetParentFolderName(WScript.ScriptFullName)
Set side = fso.CreateTextFile(mappe & "\{{KLASSE}}.html", True, True)
side.WriteLine "<!DOCTYPE html>"
side.WriteLine "<html lang=""da""><head><meta charset=""utf-16""><title>{{KLASSE}}</title></head><body>"
side.WriteLine "<h1>{{KLASSE}}</h1>"
Set objWMIService = GetObject("winmgmts:\\.\root\CIMV2")
Set colItems = objWMIService.ExecQuery("SELECT * FROM {{KLASSE}}")
For Each objItem In colItems
    side.WriteLine "<table border=""1"">"
    side.WriteLine "<tr><th>{{EGENSKAB}}</th><td>" & Esc(Vis(objItem.{{EGENSKAB}})) & "</td></tr>"
    side.WriteLine "</table><br>"
Next
side.WriteLine "</body></html>"
side.Close
CreateObject("WScript.Shell").Run """" & mappe & "\{{KLASSE}}.html"""

Function Vis(v)
    If IsNull(v) Then
        Vis = ""
    ElseIf IsArray(v) Then
        Vis = Join(v, ", ")
    Else
        Vis = CStr(v)
    End If
End Function

Function Esc(s)
    Esc = Replace(Replace(Replace(Replace(s, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), """", "&quot;")
End Function
