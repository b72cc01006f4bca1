export default {
  navn: 'Response',
  art: 'objekt',
  tekst:
    'Response-objektet er svaret fra serveren til browseren. Med det skriver siden tekst og HTML ud, sætter cookies og overskrifter (headers), bestemmer hvor længe browseren må gemme siden, og sender browseren videre til en anden adresse.\n\n' +
    'Som standard samles svaret i en buffer og sendes, når siden er færdig. Overskrifter og cookies skal sættes, før noget af svaret er sendt.',
  syntaks: ['Response.samling(navn)', 'Response.egenskab', 'Response.metode parameter'],
  eksempel: `<%
Response.ContentType = "text/html"
Response.Write "<p>Klokken er " & Time() & "</p>"
%>`,
  linje: 'Response.Write "Hej verden"',
  medlemmer: [
    {
      navn: 'Cookies',
      art: 'samling',
      tekst:
        'Sætter cookies, som browseren gemmer og sender tilbage ved de næste forespørgsler. Findes cookien ikke, bliver den oprettet. En cookie kan have én værdi eller flere værdier under hver sin nøgle.\n\n' +
        'Uden en udløbsdato (Expires) er cookien kun gemt, til browseren lukkes.',
      syntaks: ['Response.Cookies(cookie) = værdi', 'Response.Cookies(cookie)(nøgle) = værdi', 'Response.Cookies(cookie).attribut = værdi'],
      parametre: [
        ['cookie', 'Cookiens navn.'],
        ['nøgle', 'Navnet på en af cookiens værdier, når den har flere.'],
        ['attribut', 'Domain, Expires, HasKeys, Path eller Secure.'],
      ],
      eksempel: `<%
Response.Cookies("indstillinger")("farve") = "grøn"
Response.Cookies("indstillinger")("sprog") = "da"
Response.Cookies("indstillinger").Expires = DateAdd("d", 30, Now())
%>`,
      linje: 'Response.Cookies("bruger") = "Anna"',
      medlemmer: [
        {
          navn: 'Domain',
          art: 'egenskab',
          tekst: 'Begrænser cookien til et domæne: browseren sender den kun til adresser i det domæne.',
          syntaks: 'Response.Cookies(cookie).Domain = "domæne"',
          eksempel: `<% Response.Cookies("bruger").Domain = "eksempel.dk" %>`,
        },
        {
          navn: 'Expires',
          art: 'egenskab',
          tekst: 'Datoen, hvor cookien udløber. Uden en dato forsvinder cookien, når browseren lukkes. En dato i fortiden sletter cookien.',
          syntaks: 'Response.Cookies(cookie).Expires = dato',
          eksempel: `<% Response.Cookies("bruger").Expires = DateAdd("m", 1, Date()) %>`,
          seOgså: ['Response.Expires'],
        },
        {
          navn: 'HasKeys',
          art: 'egenskab',
          tekst: 'Fortæller, om cookien har flere værdier under hver sin nøgle. Kan kun læses.',
          syntaks: 'Response.Cookies(cookie).HasKeys',
          retur: 'True eller False.',
          eksempel: `<% If Response.Cookies("indstillinger").HasKeys Then Response.Write "Flere værdier" %>`,
        },
        {
          navn: 'Path',
          art: 'egenskab',
          tekst: 'Begrænser cookien til en sti på serveren: browseren sender den kun til sider under den sti. Uden Path gælder cookien for programmets sti.',
          syntaks: 'Response.Cookies(cookie).Path = "sti"',
          eksempel: `<% Response.Cookies("bruger").Path = "/butik/" %>`,
        },
        {
          navn: 'Secure',
          art: 'egenskab',
          tekst: 'Når den er True, sender browseren kun cookien over en sikker forbindelse (https).',
          syntaks: 'Response.Cookies(cookie).Secure = True',
          eksempel: `<% Response.Cookies("bruger").Secure = True %>`,
        },
      ],
    },
    {
      navn: 'Buffer',
      art: 'egenskab',
      tekst:
        'Bestemmer, om svaret samles i en buffer (True) og først sendes, når siden er færdig eller Flush kaldes, eller om det sendes til browseren efterhånden (False). Standardværdien er True.\n\n' +
        'Egenskaben skal sættes, før noget er sendt til browseren.',
      syntaks: 'Response.Buffer = True eller False',
      eksempel: `<%
Response.Buffer = True
Response.Write "Dette sendes først, når siden er færdig."
%>`,
      linje: 'Response.Buffer = True',
    },
    {
      navn: 'CacheControl',
      art: 'egenskab',
      tekst:
        'Sætter overskriften Cache-Control, der fortæller mellemled som proxyservere, om de må gemme siden. `Private` (standard) betyder, at kun brugerens egen browser må gemme den; `Public` tillader, at proxyservere gemmer den; `no-cache` beder om, at siden ikke gemmes.',
      syntaks: 'Response.CacheControl = "Public" eller "Private"',
      eksempel: `<% Response.CacheControl = "no-cache" %>`,
      linje: 'Response.CacheControl = "Private"',
    },
    {
      navn: 'Charset',
      art: 'egenskab',
      tekst: 'Tilføjer tegnsættets navn til overskriften Content-Type, så browseren ved, hvordan teksten skal læses. `Response.Charset = "utf-8"` giver for eksempel `text/html; charset=utf-8`.',
      syntaks: 'Response.Charset = "tegnsæt"',
      eksempel: `<%
Response.CodePage = 65001
Response.Charset = "utf-8"
%>`,
      linje: 'Response.Charset = "utf-8"',
      seOgså: ['Response.CodePage', 'Direktiver.CODEPAGE'],
    },
    {
      navn: 'CodePage',
      art: 'egenskab',
      tekst: 'Bestemmer, med hvilken tegntabel (kodetabel) den tekst, siden skriver ud, bliver kodet på vej til browseren. 65001 er UTF-8, 1252 er vesteuropæisk Windows. Gælder kun for den aktuelle side.',
      syntaks: 'Response.CodePage = kodetabel',
      eksempel: `<% Response.CodePage = 65001 %>`,
      linje: 'Response.CodePage = 65001',
      seOgså: ['Response.Charset', 'Session.CodePage', 'Direktiver.CODEPAGE'],
    },
    {
      navn: 'ContentType',
      art: 'egenskab',
      tekst: 'Sætter indholdstypen (MIME-typen) for svaret, så browseren ved, hvad den modtager. Standardværdien er `text/html`.',
      syntaks: 'Response.ContentType = "type/undertype"',
      eksempel: `<%
Response.ContentType = "text/plain"
Response.Write "Ren tekst uden HTML."
%>`,
      linje: 'Response.ContentType = "text/xml"',
    },
    {
      navn: 'Expires',
      art: 'egenskab',
      tekst: 'Antallet af minutter, browseren må gemme siden, før den skal hentes igen. Med 0 udløber siden med det samme, så browseren altid henter den på ny.',
      syntaks: 'Response.Expires = minutter',
      eksempel: `<% Response.Expires = 0 %>`,
      linje: 'Response.Expires = 0',
      seOgså: ['Response.ExpiresAbsolute', 'Response.Cookies.Expires'],
    },
    {
      navn: 'ExpiresAbsolute',
      art: 'egenskab',
      tekst: 'Et bestemt tidspunkt (dato og klokkeslæt), hvor siden udløber i browserens lager. Uden klokkeslæt udløber siden ved midnat.',
      syntaks: 'Response.ExpiresAbsolute = #dato tid#',
      eksempel: `<% Response.ExpiresAbsolute = DateAdd("d", 1, Now()) %>`,
      linje: 'Response.ExpiresAbsolute = #12/31/2030 23:59:00#',
      seOgså: ['Response.Expires'],
    },
    {
      navn: 'IsClientConnected',
      art: 'egenskab',
      tekst: 'Fortæller, om browseren stadig er forbundet til serveren. Nyttig i lange beregninger, så siden kan stoppe, hvis brugeren er gået. Kan kun læses.',
      syntaks: 'Response.IsClientConnected',
      retur: 'True eller False.',
      eksempel: `<%
If Not Response.IsClientConnected Then
  Response.End
End If
%>`,
      linje: 'If Not Response.IsClientConnected Then Response.End',
    },
    {
      navn: 'LCID',
      art: 'egenskab',
      tekst: 'Landekoden (lokaliteten), der bestemmer, hvordan datoer, klokkeslæt, tal og beløb skrives på den aktuelle side. 1030 er dansk, 1033 er amerikansk engelsk.',
      syntaks: 'Response.LCID = landekode',
      eksempel: `<%
Response.LCID = 1030
Response.Write FormatCurrency(1234.5)
%>`,
      linje: 'Response.LCID = 1030',
      seOgså: ['Session.LCID', 'Direktiver.LCID'],
    },
    {
      navn: 'PICS',
      art: 'egenskab',
      tekst: 'Tilføjer overskriften PICS-Label, der bruges af det gamle PICS-system til at mærke sidens indhold. Teksten skal være en gyldig PICS-mærkning.',
      syntaks: 'Response.PICS(mærkning)',
      eksempel: `<%
' etiket holder en PICS-mærkning fra den tjeneste, der har vurderet siden
Response.PICS(etiket)
%>`,
    },
    {
      navn: 'Status',
      art: 'egenskab',
      tekst: 'Statuslinjen, som serveren sender først i svaret: et tal og en kort tekst, for eksempel `404 Not Found` eller `401 Unauthorized`. Skal sættes, før noget er sendt.',
      syntaks: 'Response.Status = "kode tekst"',
      eksempel: `<%
Response.Status = "404 Not Found"
Response.Write "Siden findes ikke."
%>`,
      linje: 'Response.Status = "404 Not Found"',
    },
    {
      navn: 'AddHeader',
      art: 'metode',
      tekst: 'Tilføjer en overskrift (header) med navn og værdi til svaret. En overskrift kan ikke fjernes igen, når den er tilføjet, og den skal tilføjes, før noget af svaret er sendt.',
      syntaks: 'Response.AddHeader navn, værdi',
      parametre: [
        ['navn', 'Overskriftens navn.'],
        ['værdi', 'Overskriftens værdi.'],
      ],
      eksempel: `<% Response.AddHeader "Content-Language", "da" %>`,
      linje: 'Response.AddHeader "Content-Language", "da"',
    },
    {
      navn: 'AppendToLog',
      art: 'metode',
      tekst: 'Tilføjer en tekst til serverens logbog for den aktuelle forespørgsel. Da logbogens felter er adskilt af kommaer, må teksten ikke indeholde kommaer.',
      syntaks: 'Response.AppendToLog tekst',
      parametre: [['tekst', 'Den tekst, der skal skrives i logbogen.']],
      eksempel: `<% Response.AppendToLog "Bestilling modtaget" %>`,
      linje: 'Response.AppendToLog "Bestilling modtaget"',
    },
    {
      navn: 'BinaryWrite',
      art: 'metode',
      tekst: 'Skriver data til browseren, præcis som de er, uden at omsætte dem til tekst. Bruges til billeder og andre binære filer, som siden selv sender.',
      syntaks: 'Response.BinaryWrite data',
      parametre: [['data', 'Et array af bytes.']],
      eksempel: `<%
Dim stream
Set stream = Server.CreateObject("ADODB.Stream")
stream.Type = 1
stream.Open
stream.LoadFromFile Server.MapPath("billede.png")
Response.ContentType = "image/png"
Response.BinaryWrite stream.Read
stream.Close
%>`,
      linje: 'Response.BinaryWrite data',
    },
    {
      navn: 'Clear',
      art: 'metode',
      tekst: 'Sletter det, der ligger i bufferen og endnu ikke er sendt. Overskrifterne slettes ikke. Giver en fejl, når Buffer er False.',
      syntaks: 'Response.Clear',
      eksempel: `<%
Response.Write "Denne tekst bliver aldrig vist."
Response.Clear
Response.Write "Kun denne tekst sendes."
%>`,
      linje: 'Response.Clear',
    },
    {
      navn: 'End',
      art: 'metode',
      tekst: 'Stopper siden med det samme. Det, der ligger i bufferen, sendes til browseren, og resten af siden køres ikke.',
      syntaks: 'Response.End',
      eksempel: `<%
If Session("bruger") = "" Then
  Response.Write "Du skal logge ind først."
  Response.End
End If
%>`,
      linje: 'Response.End',
    },
    {
      navn: 'Flush',
      art: 'metode',
      tekst: 'Sender det, der ligger i bufferen, til browseren med det samme, mens siden kører videre. Giver en fejl, når Buffer er False.',
      syntaks: 'Response.Flush',
      eksempel: `<%
Response.Write "<p>Beregningen er startet ...</p>"
Response.Flush
' lang beregning her
%>`,
      linje: 'Response.Flush',
    },
    {
      navn: 'Redirect',
      art: 'metode',
      tekst: 'Sender browseren videre til en anden adresse. Browseren får et svar om, at siden er flyttet, og henter selv den nye adresse. Virker kun, så længe intet af svaret er sendt til browseren.',
      syntaks: 'Response.Redirect adresse',
      parametre: [['adresse', 'Den adresse (URL), browseren skal sendes til.']],
      eksempel: `<%
If Session("bruger") = "" Then
  Response.Redirect "login.asp"
End If
%>`,
      linje: 'Response.Redirect "login.asp"',
      seOgså: ['Server.Transfer'],
    },
    {
      navn: 'Write',
      art: 'metode',
      tekst:
        'Skriver en værdi ud til browseren som en del af siden. Tal og datoer laves om til tekst. Kortformen `<%= udtryk %>` gør det samme.\n\n' +
        'Tekst, som brugeren har skrevet, bør sendes gennem Server.HTMLEncode, så den ikke bliver læst som HTML.',
      syntaks: ['Response.Write værdi', '<%= værdi %>'],
      parametre: [['værdi', 'Den tekst eller det tal, der skal skrives.']],
      eksempel: `<%
Dim i
For i = 1 To 3
  Response.Write "<p>Linje " & i & "</p>"
Next
%>
<p>I dag er det <%= Date() %></p>`,
      linje: 'Response.Write "<p>Hej verden</p>"',
    },
  ],
};
