export default {
  navn: 'Request',
  art: 'objekt',
  tekst:
    'Request-objektet indeholder det, browseren sender til serveren, når en side bliver bedt om: værdier fra formularer og fra adressens forespørgselsdel, cookies, certifikater og serverens miljøvariabler.\n\n' +
    'Skriver man `Request("navn")` uden at nævne en samling, søger ASP i samlingerne i rækkefølgen QueryString, Form, Cookies, ClientCertificate og ServerVariables og giver den første værdi, der findes. Det er kortere, men det er tydeligere og hurtigere at nævne samlingen.',
  syntaks: ['Request.samling(variabel)', 'Request.egenskab', 'Request.metode(parameter)'],
  eksempel: `<%
Dim navn
navn = Request.Form("navn")
If navn = "" Then navn = Request.QueryString("navn")
Response.Write "Goddag " & Server.HTMLEncode(navn)
%>`,
  linje: 'navn = Request.Form("navn")',
  medlemmer: [
    {
      navn: 'ClientCertificate',
      art: 'samling',
      tekst:
        'Indeholder felterne fra det klientcertifikat, som browseren sender, når forbindelsen er sikker (https) og serveren beder om et certifikat. Uden certifikat er samlingen tom.',
      syntaks: 'Request.ClientCertificate(nøgle)',
      parametre: [
        ['nøgle', 'Feltets navn, for eksempel `Subject` (ejeren), `Issuer` (udstederen), `SerialNumber`, `ValidFrom`, `ValidUntil`, `Flags` eller `Certificate` (hele certifikatet som binære data).'],
      ],
      eksempel: `<%
If Request.ClientCertificate("Subject") <> "" Then
  Response.Write "Certifikat udstedt til: " & Request.ClientCertificate("Subject")
Else
  Response.Write "Browseren sendte intet certifikat."
End If
%>`,
      linje: 'ejer = Request.ClientCertificate("Subject")',
    },
    {
      navn: 'Cookies',
      art: 'samling',
      tekst:
        'Indeholder de cookies, som browseren sender med forespørgslen. En cookie kan have én værdi eller flere værdier under hver sin nøgle. Værdierne kan kun læses her; en cookie sættes med Response.Cookies.',
      syntaks: ['Request.Cookies(cookie)', 'Request.Cookies(cookie)(nøgle)', 'Request.Cookies(cookie).HasKeys'],
      parametre: [
        ['cookie', 'Cookiens navn.'],
        ['nøgle', 'Nøglen, når cookien har flere værdier.'],
      ],
      eksempel: `<%
Dim farve
farve = Request.Cookies("indstillinger")("farve")
If farve = "" Then farve = "blå"
Response.Write "Din farve er " & farve
%>`,
      linje: 'farve = Request.Cookies("indstillinger")("farve")',
      medlemmer: [
        {
          navn: 'HasKeys',
          art: 'egenskab',
          tekst: 'Fortæller, om cookien har flere værdier under hver sin nøgle (True) eller kun én værdi (False). Egenskaben kan kun læses.',
          syntaks: 'Request.Cookies(cookie).HasKeys',
          retur: 'True eller False.',
          eksempel: `<%
If Request.Cookies("indstillinger").HasKeys Then
  Dim n
  For Each n In Request.Cookies("indstillinger")
    Response.Write n & " = " & Request.Cookies("indstillinger")(n) & "<br>"
  Next
End If
%>`,
          linje: 'If Request.Cookies("indstillinger").HasKeys Then',
        },
      ],
    },
    {
      navn: 'Form',
      art: 'samling',
      tekst:
        'Indeholder værdierne fra en formular, der er sendt med metoden POST. Hvert felt findes under det navn, som feltets `name`-attribut giver det.\n\n' +
        'Har flere felter samme navn (for eksempel afkrydsningsfelter), giver `Count` antallet af værdier, og hver værdi nås med et indeks fra 1. Uden indeks får man alle værdierne adskilt af komma og mellemrum. `Request.Form` uden parameter giver hele den ubehandlede tekst, som browseren sendte. Samlingen læser ikke formularer med `enctype="multipart/form-data"` (filoverførsel).',
      syntaks: ['Request.Form(element)', 'Request.Form(element)(indeks)', 'Request.Form(element).Count'],
      parametre: [
        ['element', 'Feltets navn.'],
        ['indeks', 'Hvilken af flere værdier med samme navn, fra 1 til Count.'],
      ],
      eksempel: `<form method="post" action="svar.asp">
  <input name="navn">
  <input type="checkbox" name="frugt" value="æble"> Æble
  <input type="checkbox" name="frugt" value="pære"> Pære
  <input type="submit" value="Send">
</form>

<%
' svar.asp
Dim i
Response.Write "Navn: " & Server.HTMLEncode(Request.Form("navn")) & "<br>"
For i = 1 To Request.Form("frugt").Count
  Response.Write "Frugt: " & Server.HTMLEncode(Request.Form("frugt")(i)) & "<br>"
Next
%>`,
      linje: 'navn = Request.Form("navn")',
    },
    {
      navn: 'QueryString',
      art: 'samling',
      tekst:
        'Indeholder værdierne i adressens forespørgselsdel, det der står efter spørgsmålstegnet, for eksempel `side.asp?id=7&sprog=da`. Værdierne kommer også herind, når en formular sendes med metoden GET.\n\n' +
        'Som i Form-samlingen giver `Count` antallet af værdier med samme navn, og `Request.QueryString` uden parameter giver hele forespørgselsdelen.',
      syntaks: ['Request.QueryString(variabel)', 'Request.QueryString(variabel)(indeks)', 'Request.QueryString(variabel).Count'],
      parametre: [
        ['variabel', 'Navnet på værdien i forespørgselsdelen.'],
        ['indeks', 'Hvilken af flere værdier med samme navn, fra 1 til Count.'],
      ],
      eksempel: `<%
' side.asp?id=7
Dim id
id = Request.QueryString("id")
If IsNumeric(id) Then
  Response.Write "Du har valgt artikel nummer " & CLng(id)
End If
%>`,
      linje: 'id = Request.QueryString("id")',
    },
    {
      navn: 'ServerVariables',
      art: 'samling',
      tekst:
        'Giver adgang til serverens miljøvariabler for den aktuelle forespørgsel: oplysninger om browseren, serveren, adressen og de sendte overskrifter (headers). En overskrift fra browseren findes under `HTTP_` foran overskriftens navn med store bogstaver og bindestreger skrevet som understreger, for eksempel `HTTP_USER_AGENT`.',
      syntaks: 'Request.ServerVariables(servervariabel)',
      parametre: [['servervariabel', 'Variablens navn, se tabellen.']],
      tabel: {
        overskrift: ['Variabel', 'Indhold'],
        rækker: [
          ['ALL_HTTP', 'Alle overskrifter fra browseren, med HTTP_ foran navnene.'],
          ['ALL_RAW', 'Alle overskrifter fra browseren, som de blev sendt.'],
          ['APPL_PHYSICAL_PATH', 'Den fysiske mappe for programmets rod.'],
          ['AUTH_TYPE', 'Den måde brugeren er logget ind på.'],
          ['AUTH_USER', 'Brugernavnet, når brugeren er logget ind.'],
          ['CONTENT_LENGTH', 'Længden af det indhold, browseren sendte.'],
          ['CONTENT_TYPE', 'Typen af det indhold, browseren sendte.'],
          ['HTTPS', 'ON når forbindelsen er sikker, ellers OFF.'],
          ['HTTP_USER_AGENT', 'Browserens beskrivelse af sig selv.'],
          ['HTTP_REFERER', 'Adressen på den side, brugeren kom fra (når browseren sender den).'],
          ['LOCAL_ADDR', 'Serverens adresse, som forespørgslen kom ind på.'],
          ['LOGON_USER', 'Den Windows-konto, brugeren er logget ind med.'],
          ['PATH_INFO', 'Den virtuelle sti til siden.'],
          ['PATH_TRANSLATED', 'Den fysiske sti til siden.'],
          ['QUERY_STRING', 'Forespørgselsdelen efter spørgsmålstegnet.'],
          ['REMOTE_ADDR', 'Browserens (klientens) IP-adresse.'],
          ['REMOTE_HOST', 'Klientens navn, når serveren kan finde det, ellers adressen.'],
          ['REQUEST_METHOD', 'Metoden: GET, POST, HEAD og så videre.'],
          ['SCRIPT_NAME', 'Den virtuelle sti til den side, der kører.'],
          ['SERVER_NAME', 'Serverens navn eller adresse, som det står i adressen.'],
          ['SERVER_PORT', 'Porten, forespørgslen kom ind på.'],
          ['SERVER_PROTOCOL', 'Protokollen og dens version, for eksempel HTTP/1.1.'],
          ['SERVER_SOFTWARE', 'Webserverens navn og version.'],
          ['URL', 'Adressens sti, uden forespørgselsdel.'],
        ],
      },
      eksempel: `<%
Response.Write "Din adresse: " & Request.ServerVariables("REMOTE_ADDR") & "<br>"
Response.Write "Din browser: " & Server.HTMLEncode(Request.ServerVariables("HTTP_USER_AGENT"))
%>`,
      linje: 'ip = Request.ServerVariables("REMOTE_ADDR")',
    },
    {
      navn: 'TotalBytes',
      art: 'egenskab',
      tekst: 'Antallet af bytes i den krop, som browseren sendte med forespørgslen, for eksempel en formular sendt med POST. Egenskaben kan kun læses.',
      syntaks: 'Request.TotalBytes',
      retur: 'Et heltal.',
      eksempel: `<%
Dim antal, data
antal = Request.TotalBytes
data = Request.BinaryRead(antal)
%>`,
      linje: 'antal = Request.TotalBytes',
    },
    {
      navn: 'BinaryRead',
      art: 'metode',
      tekst:
        'Læser det antal bytes, man beder om, af de data browseren sendte med POST, og giver dem som et array af bytes. Bruges til at modtage data, som Form-samlingen ikke kan læse.\n\n' +
        'Når BinaryRead er brugt, kan Form-samlingen ikke bruges på samme side, og omvendt: har siden læst fra Request.Form, giver BinaryRead en fejl.',
      syntaks: 'variabel = Request.BinaryRead(antal)',
      parametre: [['antal', 'Hvor mange bytes der højst skal læses. Efter kaldet holder variablen det antal, der faktisk blev læst.']],
      retur: 'Et array af bytes (Variant).',
      eksempel: `<%
Dim antal, data
antal = Request.TotalBytes
data = Request.BinaryRead(antal)
Response.Write "Modtog " & antal & " bytes."
%>`,
      linje: 'data = Request.BinaryRead(Request.TotalBytes)',
    },
  ],
};
