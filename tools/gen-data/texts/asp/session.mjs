export default {
  navn: 'Session',
  art: 'objekt',
  tekst:
    'Session-objektet holder oplysninger om én bruger, mens brugeren besøger programmet. Værdier gemt i Session kan læses på alle programmets sider, men kun af den samme bruger. Serveren kender brugeren på en cookie, som den selv sætter.\n\n' +
    'En session starter ved brugerens første besøg og slutter, når brugeren ikke har hentet en side i Timeout minutter, eller når siden kalder Abandon. Hændelserne Session_OnStart og Session_OnEnd i Global.asa køres ved start og slut.',
  syntaks: ['Session(navn) = værdi', 'Session.samling', 'Session.egenskab', 'Session.metode'],
  eksempel: `<%
Session("bruger") = "Anna"
Response.Write "Du er logget ind som " & Session("bruger")
%>`,
  linje: 'Session("bruger") = "Anna"',
  medlemmer: [
    {
      navn: 'Contents',
      art: 'samling',
      tekst: 'Alle de værdier og objekter, der er gemt i sessionen med et script (ikke dem fra OBJECT-elementer i Global.asa). `Session("navn")` er en kortform for `Session.Contents("navn")`.',
      syntaks: ['Session.Contents(nøgle)', 'For Each navn In Session.Contents'],
      parametre: [['nøgle', 'Navnet på værdien eller dens nummer.']],
      eksempel: `<%
Dim n
For Each n In Session.Contents
  Response.Write n & " = " & Server.HTMLEncode(Session.Contents(n)) & "<br>"
Next
%>`,
      linje: 'For Each n In Session.Contents',
      medlemmer: [
        {
          navn: 'Remove',
          art: 'metode',
          tekst: 'Fjerner én værdi fra sessionens Contents-samling.',
          syntaks: 'Session.Contents.Remove(navn eller nummer)',
          parametre: [['navn eller nummer', 'Værdiens navn, eller dens nummer i samlingen.']],
          eksempel: `<% Session.Contents.Remove("kurv") %>`,
        },
        {
          navn: 'RemoveAll',
          art: 'metode',
          tekst: 'Fjerner alle værdier fra sessionens Contents-samling. Sessionen selv fortsætter.',
          syntaks: 'Session.Contents.RemoveAll()',
          eksempel: `<% Session.Contents.RemoveAll() %>`,
        },
      ],
    },
    {
      navn: 'StaticObjects',
      art: 'samling',
      tekst: 'De objekter, der er oprettet med OBJECT-elementer i Global.asa med `SCOPE=Session`.',
      syntaks: 'Session.StaticObjects(nøgle)',
      parametre: [['nøgle', 'Objektets ID.']],
      eksempel: `<%
Dim n
For Each n In Session.StaticObjects
  Response.Write n & "<br>"
Next
%>`,
      linje: 'For Each n In Session.StaticObjects',
      seOgså: ['Global.asa.OBJECT'],
    },
    {
      navn: 'CodePage',
      art: 'egenskab',
      tekst: 'Den tegntabel (kodetabel), sessionens sider bruger, når de skriver tekst ud. 65001 er UTF-8, 1252 er vesteuropæisk Windows. Gælder for alle sider i sessionen.',
      syntaks: 'Session.CodePage = kodetabel',
      eksempel: `<% Session.CodePage = 65001 %>`,
      linje: 'Session.CodePage = 65001',
      seOgså: ['Response.CodePage', 'Direktiver.CODEPAGE'],
    },
    {
      navn: 'LCID',
      art: 'egenskab',
      tekst: 'Landekoden (lokaliteten), der bestemmer, hvordan datoer, klokkeslæt, tal og beløb skrives i sessionens sider. 1030 er dansk.',
      syntaks: 'Session.LCID = landekode',
      eksempel: `<%
Session.LCID = 1030
Response.Write FormatDateTime(Now(), vbLongDate)
%>`,
      linje: 'Session.LCID = 1030',
      seOgså: ['Response.LCID', 'Direktiver.LCID'],
    },
    {
      navn: 'SessionID',
      art: 'egenskab',
      tekst: 'Et tal, som serveren har givet sessionen, og som er forskelligt fra de andre sessioners, mens serveren kører. Kan kun læses. Tallet er ikke hemmeligt og bør ikke bruges som adgangskode.',
      syntaks: 'Session.SessionID',
      retur: 'Et heltal (Long).',
      eksempel: `<% Response.Write "Session nummer " & Session.SessionID %>`,
      linje: 'id = Session.SessionID',
    },
    {
      navn: 'Timeout',
      art: 'egenskab',
      tekst: 'Antallet af minutter uden aktivitet, før sessionen slutter. Standardværdien er 20 minutter.',
      syntaks: 'Session.Timeout = minutter',
      eksempel: `<% Session.Timeout = 60 %>`,
      linje: 'Session.Timeout = 60',
    },
    {
      navn: 'Abandon',
      art: 'metode',
      tekst:
        'Afslutter sessionen og frigiver alle dens værdier og objekter. Det sker først, når den aktuelle side er færdig, så siden kan stadig læse sessionens værdier. Næste side, brugeren henter, begynder en ny session. Bruges typisk, når brugeren logger ud.',
      syntaks: 'Session.Abandon',
      eksempel: `<%
Session.Abandon
Response.Write "Du er nu logget ud."
%>`,
      linje: 'Session.Abandon',
    },
  ],
};
