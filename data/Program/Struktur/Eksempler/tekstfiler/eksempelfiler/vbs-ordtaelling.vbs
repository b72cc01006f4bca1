Option Explicit
Dim tekst, d, ord, k, resultat

tekst = "Den lille hund og den store hund så den lille kat"
Set d = CreateObject("Scripting.Dictionary")

For Each ord In Split(LCase(tekst), " ")
  If ord <> "" Then
    If d.Exists(ord) Then
      d(ord) = d(ord) + 1
    Else
      d.Add ord, 1
    End If
  End If
Next

resultat = d.Count & " forskellige ord:"
For Each k In d.Keys
  resultat = resultat & vbCrLf & k & ": " & d(k)
Next
WScript.Echo resultat
