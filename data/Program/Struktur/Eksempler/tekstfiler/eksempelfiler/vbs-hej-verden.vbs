Option Explicit
Dim navn

navn = InputBox("Hvad hedder du?", "Hej verden")
If navn = "" Then
  MsgBox "Du skrev ikke noget.", vbExclamation, "Hej verden"
Else
  MsgBox "Hej " & navn & "!" & vbCrLf & "Klokken er " & Time, vbInformation, "Hej verden"
End If
