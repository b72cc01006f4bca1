// The top node: what an ASP page is and how its script is written.
export default {
  navn: 'ASP',
  art: 'emne',
  tekst:
    'ASP (Active Server Pages) er sider, som webserveren kører, før de sendes til browseren. En ASP-side er en almindelig HTML-side med filtypen .asp, hvor der er sat scriptkode ind. Serveren kører koden og sender kun resultatet, så browseren ser ren HTML.\n\n' +
    'Koden skrives som regel i VBScript og står mellem `<%` og `%>`. Kortformen `<%= udtryk %>` skriver værdien af et udtryk direkte ind i siden. Procedurer kan også stå i et `<script>`-element med `runat="server"`.\n\n' +
    'Siden arbejder med syv indbyggede objekter: Request (det browseren sender), Response (svaret), Server (hjælpefunktioner), Session (den enkelte bruger), Application (fælles for alle brugere), ObjectContext (transaktioner) og ASPError (fejl). Direktiver øverst på siden styrer sprog, tegntabel og landekode, `#include` sætter andre filer ind, og Global.asa rummer programmets hændelser.\n\n' +
    'Filer, der skal sættes ind i andre sider, får ofte filtypen .inc, og programmets hændelser står i filen Global.asa.',
  syntaks: ['<% kode %>', '<%= udtryk %>', '<script language="VBScript" runat="server"> ... </script>'],
  eksempel: `<%@ LANGUAGE="VBScript" CODEPAGE=65001 %>
<% Option Explicit %>
<!DOCTYPE html>
<html lang="da">
<head>
<meta charset="utf-8">
<title>Min første ASP-side</title>
</head>
<body>
<%
Dim navn
navn = Request.QueryString("navn")
If navn = "" Then navn = "verden"
%>
<h1>Hej <%= Server.HTMLEncode(navn) %></h1>
<p>Serverens klokke er <%= Time() %>.</p>
</body>
</html>`,
  linje: '<%= Server.HTMLEncode(navn) %>',
};
