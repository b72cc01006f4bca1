export default {
  navn: 'Global.asa',
  art: 'emne',
  tekst:
    'Global.asa er en valgfri fil i programmets rodmappe. Den indeholder de procedurer, serveren kører, når programmet og sessionerne starter og slutter, og den kan oprette objekter og gøre typebiblioteker kendte for alle programmets sider. Et program har højst én Global.asa.\n\n' +
    'Filen viser intet i browseren. Dens kode skal stå i `<script>`-elementer med `runat="server"`; scriptafsnit med `<%` og `%>` kan ikke bruges her.',
  syntaks: '<script language="VBScript" runat="server">\n  procedurer for hændelserne\n</script>',
  eksempel: `<script language="VBScript" runat="server">
Sub Application_OnStart()
  Application("besøgende") = 0
End Sub

Sub Session_OnStart()
  Application.Lock
  Application("besøgende") = Application("besøgende") + 1
  Application.Unlock
End Sub

Sub Session_OnEnd()
  Application.Lock
  Application("besøgende") = Application("besøgende") - 1
  Application.Unlock
End Sub
</script>`,
  linje: '<script language="VBScript" runat="server">',
  medlemmer: [
    {
      navn: 'Application_OnStart',
      art: 'hændelse',
      tekst: 'Køres én gang, når programmet starter, det vil sige ved den første forespørgsel på en af programmets sider, før den første session oprettes. Kun Application og Server kan bruges her.',
      syntaks: 'Sub Application_OnStart()\n  ...\nEnd Sub',
      eksempel: `<script language="VBScript" runat="server">
Sub Application_OnStart()
  Application("startet") = Now()
End Sub
</script>`,
      linje: 'Sub Application_OnStart()',
    },
    {
      navn: 'Application_OnEnd',
      art: 'hændelse',
      tekst: 'Køres, når programmet stopper, for eksempel når serveren lukkes ned, efter at de sidste sessioner er afsluttet. Kun Application og Server kan bruges her.',
      syntaks: 'Sub Application_OnEnd()\n  ...\nEnd Sub',
      eksempel: `<script language="VBScript" runat="server">
Sub Application_OnEnd()
  Application.Contents.RemoveAll()
End Sub
</script>`,
      linje: 'Sub Application_OnEnd()',
    },
    {
      navn: 'Session_OnStart',
      art: 'hændelse',
      tekst: 'Køres, når serveren opretter en ny session, før den første side for den nye bruger køres. Alle de indbyggede objekter kan bruges her.',
      syntaks: 'Sub Session_OnStart()\n  ...\nEnd Sub',
      eksempel: `<script language="VBScript" runat="server">
Sub Session_OnStart()
  Session("kurv") = ""
  Session("startside") = Request.ServerVariables("URL")
End Sub
</script>`,
      linje: 'Sub Session_OnStart()',
    },
    {
      navn: 'Session_OnEnd',
      art: 'hændelse',
      tekst: 'Køres, når en session slutter, fordi brugeren ikke har været aktiv i Session.Timeout minutter, eller fordi en side har kaldt Session.Abandon. Kun Application, Server og Session kan bruges her.',
      syntaks: 'Sub Session_OnEnd()\n  ...\nEnd Sub',
      eksempel: `<script language="VBScript" runat="server">
Sub Session_OnEnd()
  Application.Lock
  Application("aktive") = Application("aktive") - 1
  Application.Unlock
End Sub
</script>`,
      linje: 'Sub Session_OnEnd()',
    },
    {
      navn: 'OBJECT',
      art: 'direktiv',
      tekst:
        'Et OBJECT-element i Global.asa opretter et objekt, der er fælles for hele sessionen eller hele programmet. Objektet oprettes først, når en side bruger det første gang. Det kan derefter bruges på alle sider under sit ID og findes i samlingen StaticObjects.',
      syntaks: '<object runat="server" scope="Session" id="navn" progid="progID"></object>',
      parametre: [
        ['scope', '`Session` (ét objekt pr. bruger) eller `Application` (ét fælles objekt).'],
        ['id', 'Det navn, siderne bruger objektet under.'],
        ['progid', 'Objektets programnavn. I stedet kan `classid` give objektets klasse-id.'],
      ],
      eksempel: `<object runat="server" scope="Application" id="fso" progid="Scripting.FileSystemObject"></object>`,
      linje: '<object runat="server" scope="Session" id="fso" progid="Scripting.FileSystemObject"></object>',
      seOgså: ['Session.StaticObjects', 'Application.StaticObjects'],
    },
    {
      navn: 'METADATA',
      art: 'direktiv',
      tekst:
        'En METADATA-kommentar gør et typebibliotek kendt for alle programmets sider, så dets konstanter kan bruges ved navn, for eksempel konstanterne fra ADO i stedet for tal.',
      syntaks: '<!--METADATA TYPE="TypeLib" FILE="fil" UUID="id" VERSION="større.mindre" LCID="landekode"-->',
      parametre: [
        ['FILE', 'Stien til typebiblioteket. Enten FILE eller UUID skal angives.'],
        ['UUID', 'Typebibliotekets entydige id.'],
        ['VERSION', 'Versionen, der skal bruges (valgfri).'],
        ['LCID', 'Landekoden for biblioteket (valgfri).'],
      ],
      eksempel: `<!--METADATA TYPE="TypeLib" FILE="C:\\Program Files\\Common Files\\System\\ado\\msado15.dll"-->`,
      linje: '<!--METADATA TYPE="TypeLib" FILE="msado15.dll"-->',
    },
  ],
};
