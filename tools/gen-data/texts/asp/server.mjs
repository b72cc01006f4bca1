export default {
  navn: 'Server',
  art: 'objekt',
  tekst:
    'Server-objektet giver adgang til hjælpefunktioner på serveren: det opretter objekter, omsætter virtuelle stier til mapper på disken, koder tekst til HTML og adresser, og kører andre ASP-sider.',
  syntaks: ['Server.egenskab', 'Server.metode(parameter)'],
  eksempel: `<%
Dim sti
sti = Server.MapPath("/data/gæster.txt")
Response.Write Server.HTMLEncode(sti)
%>`,
  linje: 'sti = Server.MapPath("data.txt")',
  medlemmer: [
    {
      navn: 'ScriptTimeout',
      art: 'egenskab',
      tekst: 'Det største antal sekunder, en side må køre, før serveren stopper den. Standardværdien er 90 sekunder. En side med en lang beregning kan sætte en større værdi.',
      syntaks: 'Server.ScriptTimeout = sekunder',
      eksempel: `<% Server.ScriptTimeout = 300 %>`,
      linje: 'Server.ScriptTimeout = 300',
    },
    {
      navn: 'CreateObject',
      art: 'metode',
      tekst:
        'Opretter et objekt ud fra dets programnavn (ProgID), for eksempel en databaseforbindelse eller et FileSystemObject. Objektet lever, til siden er færdig, medmindre det gemmes i Session eller Application.',
      syntaks: 'Set objekt = Server.CreateObject(progID)',
      parametre: [['progID', 'Objektets programnavn, for eksempel "Scripting.FileSystemObject" eller "ADODB.Connection".']],
      retur: 'Det nye objekt.',
      eksempel: `<%
Dim fso
Set fso = Server.CreateObject("Scripting.FileSystemObject")
If fso.FileExists(Server.MapPath("nyheder.txt")) Then
  Response.Write "Der er nyheder."
End If
Set fso = Nothing
%>`,
      linje: 'Set fso = Server.CreateObject("Scripting.FileSystemObject")',
    },
    {
      navn: 'Execute',
      art: 'metode',
      tekst:
        'Kører en anden ASP-side og vender derefter tilbage og fortsætter med den side, der kaldte. Den kaldte side deler Request, Response, Session og Application med den kaldende, men kan ikke se dens variabler og procedurer.',
      syntaks: 'Server.Execute sti',
      parametre: [['sti', 'Stien til den side, der skal køres (virtuel eller relativ).']],
      eksempel: `<%
Response.Write "<h1>Forside</h1>"
Server.Execute "nyheder.asp"
Response.Write "<p>Tak for besøget.</p>"
%>`,
      linje: 'Server.Execute "menu.asp"',
      seOgså: ['Server.Transfer', 'include'],
    },
    {
      navn: 'GetLastError',
      art: 'metode',
      tekst: 'Giver et ASPError-objekt med oplysninger om den seneste fejl. Bruges på en side, som serveren er sat op til at vise, når en ASP-side fejler.',
      syntaks: 'Set fejl = Server.GetLastError()',
      retur: 'Et ASPError-objekt.',
      eksempel: `<%
Dim fejl
Set fejl = Server.GetLastError()
Response.Write "Fejl i " & fejl.File & ", linje " & fejl.Line & ": "
Response.Write Server.HTMLEncode(fejl.Description)
%>`,
      linje: 'Set fejl = Server.GetLastError()',
      seOgså: ['ASPError'],
    },
    {
      navn: 'HTMLEncode',
      art: 'metode',
      tekst:
        'Koder en tekst, så den vises som tekst i browseren og ikke læses som HTML: tegn som `<`, `>`, `&` og `"` bliver skrevet som tegnkoder. Brug den altid på tekst, der kommer fra brugeren.',
      syntaks: 'Server.HTMLEncode(tekst)',
      parametre: [['tekst', 'Den tekst, der skal kodes.']],
      retur: 'Den kodede tekst.',
      eksempel: `<%
Response.Write Server.HTMLEncode("<b>fed</b> & kursiv")
' skriver &lt;b&gt;fed&lt;/b&gt; &amp; kursiv
%>`,
      linje: 'Response.Write Server.HTMLEncode(Request.Form("kommentar"))',
    },
    {
      navn: 'MapPath',
      art: 'metode',
      tekst:
        'Omsætter en virtuel sti på webstedet til den fysiske sti på serverens disk. En sti, der begynder med `/` eller `\\`, regnes fra webstedets rod; ellers regnes den fra mappen med den aktuelle side.',
      syntaks: 'Server.MapPath(sti)',
      parametre: [['sti', 'Den virtuelle eller relative sti.']],
      retur: 'Den fysiske sti som tekst.',
      eksempel: `<%
Response.Write Server.MapPath("/") & "<br>"
Response.Write Server.MapPath("billeder/logo.png")
%>`,
      linje: 'sti = Server.MapPath("/data/liste.txt")',
    },
    {
      navn: 'Transfer',
      art: 'metode',
      tekst:
        'Sender kørslen videre til en anden ASP-side på serveren. Den nye side overtager svaret, og kørslen vender ikke tilbage. I modsætning til Response.Redirect sker det uden en ny forespørgsel fra browseren, og adressen i browseren skifter ikke. Request-samlingerne og Session og Application følger med.',
      syntaks: 'Server.Transfer sti',
      parametre: [['sti', 'Stien til den side, der skal overtage.']],
      eksempel: `<%
If Request.Form("svar") = "" Then
  Server.Transfer "formular.asp"
End If
%>`,
      linje: 'Server.Transfer "kvittering.asp"',
      seOgså: ['Server.Execute', 'Response.Redirect'],
    },
    {
      navn: 'URLEncode',
      art: 'metode',
      tekst: 'Koder en tekst, så den kan stå i en adresse (URL): mellemrum bliver til `+`, og tegn, der ikke må stå i en adresse, bliver skrevet som `%` og to hexadecimale cifre.',
      syntaks: 'Server.URLEncode(tekst)',
      parametre: [['tekst', 'Den tekst, der skal kodes.']],
      retur: 'Den kodede tekst.',
      eksempel: `<a href="søg.asp?ord=<%= Server.URLEncode("røde sko") %>">Søg</a>`,
      linje: 'adresse = "vis.asp?navn=" & Server.URLEncode(navn)',
    },
  ],
};
