// Tæller ordene i en tekst og viser de tre hyppigste (JScript til Windows Script Host).
var tekst = "den lille kat så den store hund og den store hund så den lille kat";
var antal = {};
var ord = tekst.split(" ");
for (var i = 0; i < ord.length; i++) {
    antal[ord[i]] = (antal[ord[i]] || 0) + 1;
}
var liste = [];
for (var o in antal) liste.push(o);
liste.sort(function (a, b) { return antal[b] - antal[a]; });
var svar = ord.length + " ord. Hyppigst:";
for (var j = 0; j < 3 && j < liste.length; j++) svar += "\n" + liste[j] + ": " + antal[liste[j]];
WScript.Echo(svar);
