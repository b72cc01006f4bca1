Option Explicit

Dim besked
besked = "Hej verden"
WScript.Echo besked
