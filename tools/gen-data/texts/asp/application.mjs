export default {
  navn: 'Application',
  art: 'objekt',
  tekst:
    'Application-objektet holder værdier, som er fælles for alle brugere af programmet (alle sider i samme programmappe på serveren). Værdierne lever, så længe programmet kører på serveren.\n\n' +
    'Da mange brugere kan ændre en værdi på samme tid, låses objektet med Lock, før en værdi ændres, og låses op med Unlock bagefter. Hændelserne Application_OnStart og Application_OnEnd i Global.asa køres, når programmet starter og slutter.',
  syntaks: ['Application(navn) = værdi', 'Application.samling', 'Application.metode'],
  eksempel: `<%
Application.Lock
Application("besøg") = Application("besøg") + 1
Application.Unlock
Response.Write "Siden er vist " & Application("besøg") & " gange."
%>`,
  linje: 'Application("besøg") = Application("besøg") + 1',
  medlemmer: [
    {
      navn: 'Contents',
      art: 'samling',
      tekst: 'Alle de værdier og objekter, der er gemt i Application med et script (ikke dem fra OBJECT-elementer i Global.asa). `Application("navn")` er en kortform for `Application.Contents("navn")`.',
      syntaks: ['Application.Contents(nøgle)', 'For Each navn In Application.Contents'],
      parametre: [['nøgle', 'Navnet på værdien eller dens nummer.']],
      eksempel: `<%
Dim n
For Each n In Application.Contents
  Response.Write n & "<br>"
Next
%>`,
      linje: 'For Each n In Application.Contents',
      medlemmer: [
        {
          navn: 'Remove',
          art: 'metode',
          tekst: 'Fjerner én værdi fra programmets Contents-samling.',
          syntaks: 'Application.Contents.Remove(navn eller nummer)',
          parametre: [['navn eller nummer', 'Værdiens navn, eller dens nummer i samlingen.']],
          eksempel: `<%
Application.Lock
Application.Contents.Remove("nyhed")
Application.Unlock
%>`,
        },
        {
          navn: 'RemoveAll',
          art: 'metode',
          tekst: 'Fjerner alle værdier fra programmets Contents-samling.',
          syntaks: 'Application.Contents.RemoveAll()',
          eksempel: `<%
Application.Lock
Application.Contents.RemoveAll()
Application.Unlock
%>`,
        },
      ],
    },
    {
      navn: 'StaticObjects',
      art: 'samling',
      tekst: 'De objekter, der er oprettet med OBJECT-elementer i Global.asa med `SCOPE=Application`.',
      syntaks: 'Application.StaticObjects(nøgle)',
      parametre: [['nøgle', 'Objektets ID.']],
      eksempel: `<%
Dim n
For Each n In Application.StaticObjects
  Response.Write n & "<br>"
Next
%>`,
      linje: 'For Each n In Application.StaticObjects',
      seOgså: ['Global.asa.OBJECT'],
    },
    {
      navn: 'Lock',
      art: 'metode',
      tekst: 'Låser Application, så andre brugere ikke kan ændre dets værdier, før siden kalder Unlock. Serveren låser selv op, når siden er færdig, eller når den bliver stoppet. Hold låsen så kort tid som muligt.',
      syntaks: 'Application.Lock',
      eksempel: `<%
Application.Lock
Application("sidsteBesøg") = Now()
Application.Unlock
%>`,
      linje: 'Application.Lock',
    },
    {
      navn: 'Unlock',
      art: 'metode',
      tekst: 'Låser Application op igen efter Lock, så andre brugere kan ændre værdierne.',
      syntaks: 'Application.Unlock',
      eksempel: `<%
Application.Lock
Application("antal") = Application("antal") + 1
Application.Unlock
%>`,
      linje: 'Application.Unlock',
    },
  ],
};
