Option Explicit
Dim idag, jul, dage

idag = Date
jul = DateSerial(Year(idag), 12, 24)
If idag > jul Then jul = DateSerial(Year(idag) + 1, 12, 24)
dage = DateDiff("d", idag, jul)

If dage = 0 Then
  MsgBox "Glædelig jul!", vbInformation, "Jul"
Else
  MsgBox "Der er " & dage & " dage til juleaften." & vbCrLf & _
         "Juleaften er en " & WeekdayName(Weekday(jul)) & ".", vbInformation, "Jul"
End If
