export default {
  navn: 'ObjectContext',
  art: 'objekt',
  tekst:
    'ObjectContext-objektet styrer en transaktion: en række ændringer (for eksempel i en database), der enten skal gennemføres alle sammen eller slet ikke. En side bliver en transaktion med direktivet `@TRANSACTION`. Siden afgør med SetComplete eller SetAbort, om transaktionen skal gennemføres eller fortrydes, og kan reagere på udfaldet i hændelserne OnTransactionCommit og OnTransactionAbort.',
  syntaks: 'ObjectContext.metode',
  eksempel: `<%@ TRANSACTION=Required LANGUAGE="VBScript" %>
<%
If IsNumeric(Request.Form("beløb")) Then
  ObjectContext.SetComplete
Else
  ObjectContext.SetAbort
End If

Sub OnTransactionCommit()
  Response.Write "Overførslen er gennemført."
End Sub

Sub OnTransactionAbort()
  Response.Write "Overførslen blev fortrudt."
End Sub
%>`,
  linje: 'ObjectContext.SetComplete',
  medlemmer: [
    {
      navn: 'SetAbort',
      art: 'metode',
      tekst: 'Fortæller, at transaktionen ikke må gennemføres. Alle ændringer i transaktionen bliver fortrudt, og hændelsen OnTransactionAbort køres.',
      syntaks: 'ObjectContext.SetAbort',
      eksempel: `<% If fejl Then ObjectContext.SetAbort %>`,
      linje: 'ObjectContext.SetAbort',
    },
    {
      navn: 'SetComplete',
      art: 'metode',
      tekst: 'Fortæller, at siden for sin del er klar til at gennemføre transaktionen. Transaktionen gennemføres, når ingen af dens deltagere har kaldt SetAbort, og hændelsen OnTransactionCommit køres.',
      syntaks: 'ObjectContext.SetComplete',
      eksempel: `<% ObjectContext.SetComplete %>`,
      linje: 'ObjectContext.SetComplete',
    },
    {
      navn: 'OnTransactionAbort',
      art: 'hændelse',
      tekst: 'Køres, når en transaktion på siden er blevet fortrudt. Hændelsen skrives som en procedure med dette navn på selve siden.',
      syntaks: 'Sub OnTransactionAbort()\n  ...\nEnd Sub',
      eksempel: `<%
Sub OnTransactionAbort()
  Response.Write "Intet er ændret."
End Sub
%>`,
      linje: 'Sub OnTransactionAbort()',
    },
    {
      navn: 'OnTransactionCommit',
      art: 'hændelse',
      tekst: 'Køres, når en transaktion på siden er gennemført. Hændelsen skrives som en procedure med dette navn på selve siden.',
      syntaks: 'Sub OnTransactionCommit()\n  ...\nEnd Sub',
      eksempel: `<%
Sub OnTransactionCommit()
  Response.Write "Ændringerne er gemt."
End Sub
%>`,
      linje: 'Sub OnTransactionCommit()',
    },
  ],
};
