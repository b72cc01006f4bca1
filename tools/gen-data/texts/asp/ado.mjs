// Databaser fra ASP med ADO: forbindelsesstrenge, objekterne Connection, Recordset, Command,
// Field, Parameter og Error og to gennemgåede eksempler. Navne, konstanter og syntaks er ADO's;
// teksterne er vores.
const m = (navn, art, tekst, syntaks, eksempel, mere = {}) => ({ navn, art, tekst, syntaks, eksempel, ...mere });

export default {
  navn: 'ADO',
  art: 'emne',
  // The ADO objects keep their own names as keys: Connection.Open, not ADO.Connection.Open.
  nøglerod: true,
  tekst:
    'ADO (ActiveX Data Objects) er den måde, ASP-sider læser og skriver i en database på: Access, SQL Server eller enhver anden database med en OLE DB- eller ODBC-driver. Man åbner en forbindelse (`Connection`), sender en SQL-sætning, og får rækkerne tilbage i et `Recordset`, som man løber igennem én række ad gangen.\n\n' +
    'Tekst fra brugeren må aldrig sættes direkte ind i en SQL-sætning: så kan brugeren skrive sin egen SQL (SQL-injektion). Brug et `Command` med parametre, og skriv altid værdier ud på siden med `Server.HTMLEncode`. Luk recordsets og forbindelser, når siden er færdig med dem.',
  syntaks: ['Set forbindelse = Server.CreateObject("ADODB.Connection")', 'Set rs = Server.CreateObject("ADODB.Recordset")'],
  eksempel: `<%
Dim db, rs
Set db = Server.CreateObject("ADODB.Connection")
db.Open Application("forbindelse")
Set rs = db.Execute("SELECT Navn FROM Kunder ORDER BY Navn")
Do Until rs.EOF
  Response.Write Server.HTMLEncode(rs("Navn")) & "<br>"
  rs.MoveNext
Loop
rs.Close : db.Close
%>`,
  linje: 'Set db = Server.CreateObject("ADODB.Connection")',
  medlemmer: [
    {
      navn: 'Forbindelsesstrenge',
      art: 'emne',
      tekst:
        'En forbindelsesstreng fortæller ADO, hvilken driver der skal bruges, hvor databasen ligger, og hvordan man logger ind. Delene skrives `navn=værdi` og adskilles af semikolon. Gem strengen ét sted, fx i `Application("forbindelse")` fra Global.asa, så den ikke står i hver side.\n\n' +
        'Skriv aldrig adgangskoden til databasen i en side, som kan hentes af brugerne; brug Windows-login (`Integrated Security=SSPI`), når det kan lade sig gøre.',
      tabel: {
        overskrift: ['Database', 'Forbindelsesstreng'],
        rækker: [
          ['SQL Server', 'Provider=MSOLEDBSQL;Data Source=server;Initial Catalog=Butik;Integrated Security=SSPI'],
          ['SQL Server med login', 'Provider=MSOLEDBSQL;Data Source=server;Initial Catalog=Butik;User ID=web;Password=...'],
          ['Access (.accdb)', 'Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\\Data\\butik.accdb'],
          ['Access (.mdb, gammel)', 'Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Data\\butik.mdb'],
          ['ODBC-datakilde', 'DSN=Butik;UID=web;PWD=...'],
        ],
      },
      eksempel: `Sub Application_OnStart
  Application("forbindelse") = "Provider=MSOLEDBSQL;Data Source=.;Initial Catalog=Butik;Integrated Security=SSPI"
End Sub`,
      linje: 'db.Open "Provider=MSOLEDBSQL;Data Source=.;Initial Catalog=Butik;Integrated Security=SSPI"',
    },
    {
      navn: 'Connection',
      art: 'objekt',
      tekst:
        'Connection er forbindelsen til databasen. Den åbnes med en forbindelsesstreng, kan køre SQL-sætninger direkte med `Execute` og samler flere ændringer i én transaktion. Alle andre ADO-objekter bruger en forbindelse.\n\n' +
        'Åbn forbindelsen så sent og luk den så tidligt som muligt; serveren genbruger forbindelserne bag kulisserne, så det koster ikke meget at åbne dem igen.',
      syntaks: 'Set db = Server.CreateObject("ADODB.Connection")',
      eksempel: `<%
Set db = Server.CreateObject("ADODB.Connection")
db.Open Application("forbindelse")
' ... brug forbindelsen ...
db.Close
Set db = Nothing
%>`,
      linje: 'Set db = Server.CreateObject("ADODB.Connection")',
      medlemmer: [
        m('ConnectionString', 'egenskab', 'Forbindelsesstrengen, som `Open` bruger, når den kaldes uden argument.', 'db.ConnectionString = streng', 'db.ConnectionString = Application("forbindelse")'),
        m('ConnectionTimeout', 'egenskab', 'Hvor mange sekunder `Open` venter på databasen, før den giver op (15 som standard). Sættes før `Open`.', 'db.ConnectionTimeout = sekunder', 'db.ConnectionTimeout = 5'),
        m('CommandTimeout', 'egenskab', 'Hvor mange sekunder en SQL-sætning må tage, før den afbrydes med en fejl (30 som standard).', 'db.CommandTimeout = sekunder', 'db.CommandTimeout = 60'),
        m('State', 'egenskab', 'Om forbindelsen er åben: `adStateOpen` (1) eller `adStateClosed` (0).', 'db.State', 'If db.State = 1 Then db.Close'),
        m('Errors', 'samling', 'De fejl, databasen meldte ved den sidste handling, som `Error`-objekter. Den er nyttig, når `On Error Resume Next` er slået til.', 'db.Errors(nummer)', `For Each fejl In db.Errors
  Response.Write Server.HTMLEncode(fejl.Description) & "<br>"
Next`),
        m('Open', 'metode', 'Åbner forbindelsen med forbindelsesstrengen, enten givet som argument eller sat i `ConnectionString` før kaldet.', 'db.Open [forbindelsesstreng [, bruger [, adgangskode]]]', 'db.Open Application("forbindelse")', {
          parametre: [['forbindelsesstreng', 'Se Forbindelsesstrenge.'], ['bruger, adgangskode', 'Login, hvis det ikke står i strengen.']],
        }),
        m('Close', 'metode', 'Lukker forbindelsen. Åbne recordsets på forbindelsen lukkes også.', 'db.Close', 'db.Close'),
        m('Execute', 'metode', 'Kører en SQL-sætning og giver et `Recordset` med resultatet. Til sætninger uden resultat (INSERT, UPDATE, DELETE) kan antallet af berørte rækker hentes i det andet argument. Brug kun faste SQL-sætninger her; med brugerens tekst skal det være et `Command` med parametre.', 'Set rs = db.Execute(sql [, berørte [, valg]])', 'Set rs = db.Execute("SELECT * FROM Varer WHERE Aktiv = 1")', {
          parametre: [['sql', 'SQL-sætningen.'], ['berørte', 'En variabel, der får antallet af berørte rækker.'], ['valg', 'Fx `adExecuteNoRecords` (128), når der ikke skal gives rækker tilbage.']],
          retur: 'Et Recordset (tomt og lukket ved sætninger uden resultat).',
        }),
        m('BeginTrans', 'metode', 'Starter en transaktion: de følgende ændringer gemmes først, når `CommitTrans` kaldes, og kan fortrydes samlet med `RollbackTrans`.', 'db.BeginTrans', `db.BeginTrans
db.Execute "UPDATE Konti SET Saldo = Saldo - 100 WHERE Id = 1"
db.Execute "UPDATE Konti SET Saldo = Saldo + 100 WHERE Id = 2"
db.CommitTrans`),
        m('CommitTrans', 'metode', 'Gemmer alle ændringer siden `BeginTrans`.', 'db.CommitTrans', 'db.CommitTrans'),
        m('RollbackTrans', 'metode', 'Fortryder alle ændringer siden `BeginTrans`, fx når en af dem fejlede.', 'db.RollbackTrans', 'If Err.Number <> 0 Then db.RollbackTrans'),
      ],
    },
    {
      navn: 'Recordset',
      art: 'objekt',
      tekst:
        'Et Recordset er rækkerne fra en forespørgsel, med en markør, der står på én række ad gangen. Felterne i den aktuelle række læses med `rs("Navn")`, og `MoveNext` går videre, til `EOF` er sand.\n\n' +
        'Et recordset fra `Execute` kan kun læses forlæns og kun én gang, hvilket er det hurtigste. Skal man tælle rækkerne eller gå frem og tilbage, åbnes det med `Open` og en statisk markør (`adOpenStatic`).',
      syntaks: ['Set rs = db.Execute(sql)', 'Set rs = Server.CreateObject("ADODB.Recordset")'],
      eksempel: `<%
Set rs = db.Execute("SELECT Navn, Pris FROM Varer")
Do Until rs.EOF
  Response.Write Server.HTMLEncode(rs("Navn")) & ": " & FormatCurrency(rs("Pris")) & "<br>"
  rs.MoveNext
Loop
rs.Close
%>`,
      linje: 'Do Until rs.EOF : rs.MoveNext : Loop',
      medlemmer: [
        m('EOF', 'egenskab', 'Sand, når markøren står efter den sidste række. Er både `EOF` og `BOF` sande lige efter åbningen, er der ingen rækker.', 'rs.EOF', 'If rs.EOF Then Response.Write "Ingen varer fundet"'),
        m('BOF', 'egenskab', 'Sand, når markøren står før den første række.', 'rs.BOF', 'If rs.BOF And rs.EOF Then Response.Write "Tom"'),
        m('Fields', 'samling', 'Felterne (kolonnerne) i den aktuelle række som `Field`-objekter. `rs("Navn")` er en kortform for `rs.Fields("Navn").Value`.', 'rs.Fields(navn eller nummer)', `For Each felt In rs.Fields
  Response.Write "<th>" & Server.HTMLEncode(felt.Name) & "</th>"
Next`),
        m('RecordCount', 'egenskab', 'Antallet af rækker. Den giver -1 for et recordset, der kun kan læses forlæns; åbn med `adOpenStatic` (3), hvis du har brug for tallet, eller tæl med `SELECT COUNT(*)`.', 'rs.RecordCount', 'Response.Write rs.RecordCount & " varer"'),
        m('State', 'egenskab', 'Om recordsettet er åbent (1) eller lukket (0).', 'rs.State', 'If rs.State = 1 Then rs.Close'),
        m('Open', 'metode', 'Åbner recordsettet med en SQL-sætning eller et tabelnavn på en forbindelse, med den valgte markør og låsning.', 'rs.Open kilde, forbindelse [, markørtype [, låsning [, valg]]]', 'rs.Open "SELECT * FROM Varer", db, 3, 1', {
          parametre: [['kilde', 'SQL-sætning, tabelnavn eller et Command.'], ['forbindelse', 'En åben Connection eller en forbindelsesstreng.'], ['markørtype', '`adOpenForwardOnly` (0, standard), `adOpenStatic` (3) ...'], ['låsning', '`adLockReadOnly` (1, standard) eller `adLockOptimistic` (3), hvis der skal rettes.']],
        }),
        m('Close', 'metode', 'Lukker recordsettet og frigiver rækkerne.', 'rs.Close', 'rs.Close'),
        m('MoveNext', 'metode', 'Går til næste række. Glemmes den i en løkke, kører løkken for evigt.', 'rs.MoveNext', 'rs.MoveNext'),
        m('MovePrevious', 'metode', 'Går til forrige række; kræver en markør, der kan gå baglæns.', 'rs.MovePrevious', 'rs.MovePrevious'),
        m('MoveFirst', 'metode', 'Går til den første række.', 'rs.MoveFirst', 'rs.MoveFirst'),
        m('MoveLast', 'metode', 'Går til den sidste række; kræver en markør, der kan gå baglæns.', 'rs.MoveLast', 'rs.MoveLast'),
        m('AddNew', 'metode', 'Laver en ny, tom række, hvis felter sættes og gemmes med `Update`. En INSERT-sætning i et `Command` er ofte enklere.', 'rs.AddNew', `rs.AddNew
rs("Navn") = navn
rs.Update`),
        m('Update', 'metode', 'Gemmer ændringerne i den aktuelle række i databasen. Kræver en låsning, der tillader ændringer.', 'rs.Update', 'rs.Update'),
        m('Delete', 'metode', 'Sletter den aktuelle række.', 'rs.Delete', 'rs.Delete'),
        m('GetRows', 'metode', 'Henter rækkerne ind i et todimensionalt array (kolonne, række), hvorefter recordsettet kan lukkes med det samme. Det er den hurtigste måde at vise mange rækker på.', 'data = rs.GetRows([antal])', `data = rs.GetRows()
rs.Close
For i = 0 To UBound(data, 2)
  Response.Write Server.HTMLEncode(data(0, i)) & "<br>"
Next`),
      ],
    },
    {
      navn: 'Command',
      art: 'objekt',
      tekst:
        'Et Command er en SQL-sætning med pladsholdere (`?`) og de parametre, der sættes ind på deres plads. Databasen får værdierne for sig, så de aldrig kan ændre selve SQL-sætningen. Det er den sikre måde at bruge tekst fra brugeren i en forespørgsel.',
      syntaks: 'Set cmd = Server.CreateObject("ADODB.Command")',
      eksempel: `<%
Set cmd = Server.CreateObject("ADODB.Command")
Set cmd.ActiveConnection = db
cmd.CommandText = "SELECT Navn FROM Kunder WHERE Postnr = ?"
cmd.Parameters.Append cmd.CreateParameter("postnr", 202, 1, 4, Request.Form("postnr"))
Set rs = cmd.Execute
%>`,
      linje: 'cmd.CommandText = "SELECT * FROM Kunder WHERE Id = ?"',
      medlemmer: [
        m('ActiveConnection', 'egenskab', 'Den forbindelse, kommandoen køres på. Sættes med `Set` til en åben Connection.', 'Set cmd.ActiveConnection = forbindelse', 'Set cmd.ActiveConnection = db'),
        m('CommandText', 'egenskab', 'SQL-sætningen, med `?` hvor hver parameter skal stå, eller navnet på en lagret procedure.', 'cmd.CommandText = sql', 'cmd.CommandText = "DELETE FROM Kurv WHERE Id = ?"'),
        m('CommandType', 'egenskab', 'Hvad `CommandText` er: `adCmdText` (1) for SQL, `adCmdStoredProc` (4) for en lagret procedure.', 'cmd.CommandType = type', 'cmd.CommandType = 4'),
        m('Prepared', 'egenskab', 'Sand, når databasen skal forberede sætningen én gang og genbruge den, fx når den køres mange gange med nye værdier.', 'cmd.Prepared = True', 'cmd.Prepared = True'),
        m('Parameters', 'samling', 'Kommandoens parametre i samme rækkefølge som `?` i SQL-sætningen. Nye tilføjes med `Append`.', 'cmd.Parameters.Append parameter', 'cmd.Parameters.Append cmd.CreateParameter("id", 3, 1, , id)'),
        m('CreateParameter', 'metode', 'Laver et `Parameter`-objekt med navn, type, retning, størrelse og værdi; det skal derefter føjes til `Parameters`.', 'Set p = cmd.CreateParameter(navn, type, retning, størrelse, værdi)', 'Set p = cmd.CreateParameter("navn", 202, 1, 50, navn)', {
          parametre: [['type', 'Fx `adInteger` (3), `adVarWChar` (202) for tekst, `adDate` (7), `adCurrency` (6).'], ['retning', '`adParamInput` (1) for en værdi ind; `adParamOutput` (2) for en værdi ud.'], ['størrelse', 'Højeste antal tegn for tekst.']],
          retur: 'Et nyt Parameter.',
        }),
        m('Execute', 'metode', 'Kører kommandoen med parametrenes værdier og giver et `Recordset` med resultatet.', 'Set rs = cmd.Execute([berørte])', 'Set rs = cmd.Execute'),
      ],
    },
    {
      navn: 'Field',
      art: 'objekt',
      tekst: 'Et Field er én kolonne i den aktuelle række af et recordset: dens navn, type og værdi. Man får felterne fra `rs.Fields`, men oftest læses værdien direkte med `rs("Navn")`.\n\nEn tom værdi i databasen er `Null` i VBScript; test med `IsNull` før du bruger den, eller læg en tom streng til: `rs("Telefon") & ""`.',
      syntaks: 'rs.Fields(navn eller nummer)',
      eksempel: `<%
For Each felt In rs.Fields
  Response.Write felt.Name & " = " & Server.HTMLEncode(felt.Value & "") & "<br>"
Next
%>`,
      linje: 'rs.Fields("Navn").Value',
      medlemmer: [
        m('Name', 'egenskab', 'Kolonnens navn.', 'felt.Name', 'Response.Write rs.Fields(0).Name'),
        m('Value', 'egenskab', 'Feltets værdi i den aktuelle række. Det er standardegenskaben, så `rs("Navn")` giver værdien.', 'felt.Value', 'pris = rs.Fields("Pris").Value'),
        m('Type', 'egenskab', 'Kolonnens datatype som en ADO-konstant, fx 3 for heltal og 202 for tekst.', 'felt.Type', 'If rs("Oprettet").Type = 7 Then ...'),
        m('ActualSize', 'egenskab', 'Hvor mange bytes værdien fylder i den aktuelle række.', 'felt.ActualSize', 'Response.Write rs("Beskrivelse").ActualSize'),
      ],
    },
    {
      navn: 'Parameter',
      art: 'objekt',
      tekst: 'Et Parameter er én værdi til et `Command`: den sættes ind på pladsen for et `?` i SQL-sætningen, uden at blive læst som SQL. Laves med `cmd.CreateParameter` og føjes til `cmd.Parameters`.',
      syntaks: 'Set p = cmd.CreateParameter(navn, type, retning, størrelse, værdi)',
      eksempel: `<%
Set p = cmd.CreateParameter("email", 202, 1, 100)
p.Value = Request.Form("email")
cmd.Parameters.Append p
%>`,
      linje: 'p.Value = Request.Form("email")',
      medlemmer: [
        m('Name', 'egenskab', 'Parameterens navn; bruges kun til at finde den igen i `Parameters`.', 'p.Name', 'cmd.Parameters("email").Value = adresse'),
        m('Type', 'egenskab', 'Datatypen som en ADO-konstant, fx `adInteger` (3) eller `adVarWChar` (202).', 'p.Type = type', 'p.Type = 3'),
        m('Direction', 'egenskab', 'Om værdien går ind i databasen (`adParamInput`, 1) eller ud (`adParamOutput`, 2) fra en lagret procedure.', 'p.Direction = retning', 'p.Direction = 1'),
        m('Size', 'egenskab', 'Det højeste antal tegn eller bytes for tekst og binære data.', 'p.Size = antal', 'p.Size = 100'),
        m('Value', 'egenskab', 'Værdien, der sendes til databasen, eller, for en parameter ud, værdien der kom tilbage.', 'p.Value = værdi', 'p.Value = CLng(Request.QueryString("id"))'),
      ],
    },
    {
      navn: 'Error',
      art: 'objekt',
      tekst: 'Et Error-objekt beskriver én fejl fra databasen eller driveren. Fejlene fra den sidste handling står i `db.Errors`; VBScript\'s eget `Err` har kun den første.\n\nVis ikke databasens fejltekst for brugeren: den kan afsløre tabelnavne og SQL. Skriv en venlig besked og gem detaljerne i en log.',
      syntaks: 'db.Errors(nummer)',
      eksempel: `<%
On Error Resume Next
db.Execute sql
If db.Errors.Count > 0 Then
  Response.Write "Der skete en fejl. Prøv igen senere."
End If
On Error GoTo 0
%>`,
      linje: 'db.Errors(0).Description',
      medlemmer: [
        m('Number', 'egenskab', 'Fejlens nummer fra ADO.', 'fejl.Number', 'Response.Write Hex(fejl.Number)'),
        m('Description', 'egenskab', 'Fejlens tekst fra databasen eller driveren.', 'fejl.Description', 'log fejl.Description'),
        m('Source', 'egenskab', 'Navnet på den del, der meldte fejlen, fx driveren.', 'fejl.Source', 'log fejl.Source'),
        m('SQLState', 'egenskab', 'Fejlkoden efter SQL-standarden, fem tegn, fx "23000" for brud på en unik nøgle.', 'fejl.SQLState', 'If fejl.SQLState = "23000" Then Response.Write "Findes allerede"'),
        m('NativeError', 'egenskab', 'Databasens egen fejlkode.', 'fejl.NativeError', 'log fejl.NativeError'),
      ],
    },
    {
      navn: 'Tabel fra databasen',
      art: 'emne',
      tekst:
        'Siden henter alle aktive varer og viser dem i en HTML-tabel. Overskrifterne tages fra felternes navne, og hver værdi skrives med `Server.HTMLEncode`, så tegn som < og & i databasen ikke ødelægger siden eller kan bruges til at indsætte script.\n\n' +
        '`GetRows` henter alle rækker på én gang, så recordset og forbindelse kan lukkes, før tabellen skrives.',
      eksempel: `<%@ Language=VBScript %>
<%
Dim db, rs, data, r, k
Set db = Server.CreateObject("ADODB.Connection")
db.Open Application("forbindelse")
Set rs = db.Execute("SELECT Navn, Pris, Lager FROM Varer WHERE Aktiv = 1 ORDER BY Navn")
%>
<table>
<tr><% For Each k In rs.Fields %><th><%= Server.HTMLEncode(k.Name) %></th><% Next %></tr>
<%
If Not rs.EOF Then data = rs.GetRows()
rs.Close : db.Close
If IsArray(data) Then
  For r = 0 To UBound(data, 2)
    Response.Write "<tr>"
    For k = 0 To UBound(data, 1)
      Response.Write "<td>" & Server.HTMLEncode(data(k, r) & "") & "</td>"
    Next
    Response.Write "</tr>"
  Next
End If
%>
</table>`,
      linje: 'data = rs.GetRows()',
    },
    {
      navn: 'Sikker søgning med parametre',
      art: 'emne',
      tekst:
        'En søgning med tekst fra brugeren. Sættes teksten direkte ind i SQL-sætningen, kan en bruger skrive `\' OR 1=1 --` og få hele tabellen, eller det, der er værre. Her står der et `?` i sætningen, og værdien sendes som en parameter, så databasen aldrig læser den som SQL.\n\n' +
        'Tjek også værdierne: et id skal være et tal (`CLng`), og tekst bør have en største længde.',
      eksempel: `<%
Dim søg, db, cmd, rs
søg = Trim(Request.QueryString("q"))
If Len(søg) > 50 Then søg = Left(søg, 50)

Set db = Server.CreateObject("ADODB.Connection")
db.Open Application("forbindelse")
Set cmd = Server.CreateObject("ADODB.Command")
Set cmd.ActiveConnection = db
cmd.CommandText = "SELECT Navn, Pris FROM Varer WHERE Navn LIKE ?"
cmd.Parameters.Append cmd.CreateParameter("q", 202, 1, 52, "%" & søg & "%")
Set rs = cmd.Execute

Do Until rs.EOF
  Response.Write "<li>" & Server.HTMLEncode(rs("Navn")) & "</li>"
  rs.MoveNext
Loop
rs.Close : db.Close
%>`,
      linje: 'cmd.Parameters.Append cmd.CreateParameter("q", 202, 1, 52, søg)',
    },
  ],
};
