' Egenskaberne af WMI-klassen {{KLASSE}} i navnerummet root\CIMV2.
' Skrevet af Dererez. Køres på Windows: cscript //nologo "{{KLASSE}}.vbs"
Option Explicit
Dim objWMIService, colItems, objItem
Set objWMIService = GetObject("winmgmts:\\.\root\CIMV2")
Set colItems = objWMIService.ExecQuery("SELECT * FROM {{KLASSE}}")
For Each objItem In colItems
    WScript.Echo "{{EGENSKAB}}: " & Vis(objItem.{{EGENSKAB}})
    WScript.Echo String(40, "-")
Next

Function Vis(v)
    If IsNull(v) Then
        Vis = ""
    ElseIf IsArray(v) Then
        Vis = Join(v, ", ")
    Else
        Vis = CStr(v)
    End If
End Function
