Option Explicit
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
