Option Explicit
Dim svar

svar = MsgBox("Vil du se dagens dato?", vbYesNo + vbQuestion, "Spørgsmål")
If svar = vbYes Then
  MsgBox "I dag er det " & FormatDateTime(Date, vbLongDate) & ".", vbInformation, "Dato"
Else
  MsgBox "Så lad være.", vbInformation, "Dato"
End If
