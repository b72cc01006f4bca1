const eksempel = `<%
Dim fejl
Set fejl = Server.GetLastError()
Response.Write "<p>Kategori: " & Server.HTMLEncode(fejl.Category) & "</p>"
Response.Write "<p>Fil: " & Server.HTMLEncode(fejl.File) & ", linje " & fejl.Line & ", kolonne " & fejl.Column & "</p>"
Response.Write "<p>" & Server.HTMLEncode(fejl.Description) & "</p>"
%>`;

export default {
  navn: 'ASPError',
  art: 'objekt',
  tekst:
    'ASPError-objektet beskriver en fejl, der er opstået i en ASP-side. Man får det med Server.GetLastError, typisk på en fejlside, som serveren viser i stedet for den side, der fejlede. Alle egenskaberne kan kun læses.',
  syntaks: ['Set fejl = Server.GetLastError()', 'fejl.egenskab'],
  eksempel,
  linje: 'Set fejl = Server.GetLastError()',
  seOgså: ['Server.GetLastError'],
  medlemmer: [
    {
      navn: 'ASPCode',
      art: 'egenskab',
      tekst: 'Den fejlkode, som webserveren (IIS) har givet fejlen.',
      syntaks: 'fejl.ASPCode',
      retur: 'En tekst.',
      eksempel,
      linje: 'kode = fejl.ASPCode',
    },
    {
      navn: 'ASPDescription',
      art: 'egenskab',
      tekst: 'En udførlig beskrivelse af fejlen, når det er en fejl i ASP selv.',
      syntaks: 'fejl.ASPDescription',
      retur: 'En tekst.',
      eksempel,
      linje: 'tekst = fejl.ASPDescription',
    },
    {
      navn: 'Category',
      art: 'egenskab',
      tekst: 'Hvor fejlen kommer fra: ASP selv, scriptsproget eller et objekt.',
      syntaks: 'fejl.Category',
      retur: 'En tekst.',
      eksempel,
      linje: 'kilde = fejl.Category',
    },
    {
      navn: 'Column',
      art: 'egenskab',
      tekst: 'Kolonnen (tegnets plads i linjen) i ASP-filen, hvor fejlen opstod.',
      syntaks: 'fejl.Column',
      retur: 'Et heltal.',
      eksempel,
      linje: 'kolonne = fejl.Column',
    },
    {
      navn: 'Description',
      art: 'egenskab',
      tekst: 'En kort beskrivelse af fejlen.',
      syntaks: 'fejl.Description',
      retur: 'En tekst.',
      eksempel,
      linje: 'tekst = fejl.Description',
    },
    {
      navn: 'File',
      art: 'egenskab',
      tekst: 'Navnet på den ASP-fil, hvor fejlen opstod.',
      syntaks: 'fejl.File',
      retur: 'En tekst.',
      eksempel,
      linje: 'fil = fejl.File',
    },
    {
      navn: 'Line',
      art: 'egenskab',
      tekst: 'Nummeret på linjen i ASP-filen, hvor fejlen opstod.',
      syntaks: 'fejl.Line',
      retur: 'Et heltal.',
      eksempel,
      linje: 'linje = fejl.Line',
    },
    {
      navn: 'Number',
      art: 'egenskab',
      tekst: 'Fejlens nummer, en almindelig COM-fejlkode.',
      syntaks: 'fejl.Number',
      retur: 'Et heltal.',
      eksempel: `<% Response.Write "Fejl nummer " & Hex(fejl.Number) %>`,
      linje: 'nummer = fejl.Number',
    },
    {
      navn: 'Source',
      art: 'egenskab',
      tekst: 'Selve kildeteksten i den linje, der gav fejlen, når den kan findes.',
      syntaks: 'fejl.Source',
      retur: 'En tekst.',
      eksempel: `<% Response.Write "<pre>" & Server.HTMLEncode(fejl.Source) & "</pre>" %>`,
      linje: 'kode = fejl.Source',
    },
  ],
};
