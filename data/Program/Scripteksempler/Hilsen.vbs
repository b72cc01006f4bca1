' Viser en hilsen med dagens dato og klokkeslæt.
' Kør scriptet med Windows Script Host (cscript eller wscript).
Option Explicit
Dim tekst
tekst = "Goddag!" & vbCrLf & "I dag er det " & FormatDateTime(Date, vbLongDate) & "."
tekst = tekst & vbCrLf & "Klokken er " & FormatDateTime(Time, vbShortTime) & "."
WScript.Echo tekst
