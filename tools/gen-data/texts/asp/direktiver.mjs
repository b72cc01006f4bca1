export default {
  navn: 'Direktiver',
  art: 'emne',
  tekst:
    'Et direktiv fortæller ASP, hvordan siden skal behandles, før den køres. Direktiverne står i et særligt scriptafsnit, der begynder med `<%@`, og som skal stå øverst på siden. Der må kun være ét sådant afsnit på en side; skal man bruge flere direktiver, skrives de i samme afsnit med mellemrum imellem.',
  syntaks: '<%@ DIREKTIV=værdi DIREKTIV=værdi %>',
  eksempel: `<%@ LANGUAGE="VBScript" CODEPAGE=65001 LCID=1030 %>
<% Option Explicit %>`,
  linje: '<%@ LANGUAGE="VBScript" CODEPAGE=65001 %>',
  medlemmer: [
    {
      navn: 'CODEPAGE',
      art: 'direktiv',
      tekst:
        'Angiver, hvilken tegntabel (kodetabel) sidens egen tekst er gemt i, så ASP kan læse bogstaver som æ, ø og å rigtigt. 65001 er UTF-8, 1252 er vesteuropæisk Windows.',
      syntaks: '<%@ CODEPAGE=kodetabel %>',
      parametre: [['kodetabel', 'Tegntabellens nummer.']],
      eksempel: `<%@ CODEPAGE=65001 %>
<% Response.Charset = "utf-8" %>`,
      linje: '<%@ CODEPAGE=65001 %>',
      seOgså: ['Response.CodePage', 'Session.CodePage', 'Response.Charset'],
    },
    {
      navn: 'ENABLESESSIONSTATE',
      art: 'direktiv',
      tekst:
        'Slår sessioner fra (False) eller til (True) for den enkelte side. En side uden session kan ikke bruge Session-objektet, men kan køre samtidig med brugerens andre sider og belaster serveren mindre.',
      syntaks: '<%@ ENABLESESSIONSTATE=True eller False %>',
      eksempel: `<%@ ENABLESESSIONSTATE=False %>`,
      linje: '<%@ ENABLESESSIONSTATE=False %>',
      seOgså: ['Session'],
    },
    {
      navn: 'LANGUAGE',
      art: 'direktiv',
      tekst: 'Angiver det scriptsprog, sidens kode mellem `<%` og `%>` er skrevet i. Uden direktivet bruges serverens standardsprog, som normalt er VBScript. JScript er det andet sprog, der følger med serveren.',
      syntaks: '<%@ LANGUAGE="sprog" %>',
      parametre: [['sprog', '"VBScript" eller "JScript".']],
      eksempel: `<%@ LANGUAGE="JScript" %>
<% Response.Write("Skrevet med JScript") %>`,
      linje: '<%@ LANGUAGE="VBScript" %>',
    },
    {
      navn: 'LCID',
      art: 'direktiv',
      tekst: 'Angiver landekoden (lokaliteten) for siden, så datoer, klokkeslæt, tal og beløb skrives efter landets skik. 1030 er dansk, 1033 er amerikansk engelsk.',
      syntaks: '<%@ LCID=landekode %>',
      parametre: [['landekode', 'Lokalitetens nummer.']],
      eksempel: `<%@ LCID=1030 %>
<%= FormatCurrency(99.95) %>`,
      linje: '<%@ LCID=1030 %>',
      seOgså: ['Response.LCID', 'Session.LCID'],
    },
    {
      navn: 'TRANSACTION',
      art: 'direktiv',
      tekst: 'Gør siden til en transaktion, så dens ændringer gennemføres samlet eller fortrydes samlet. Se ObjectContext.',
      syntaks: '<%@ TRANSACTION=værdi %>',
      tabel: {
        overskrift: ['Værdi', 'Betydning'],
        rækker: [
          ['Required', 'Siden kører i en transaktion; findes der ingen, startes en ny.'],
          ['Requires_New', 'Siden starter altid sin egen, nye transaktion.'],
          ['Supported', 'Siden starter ikke selv en transaktion.'],
          ['Not_Supported', 'Siden starter ikke en transaktion.'],
        ],
      },
      eksempel: `<%@ TRANSACTION=Required %>`,
      linje: '<%@ TRANSACTION=Required %>',
      seOgså: ['ObjectContext'],
    },
  ],
};
