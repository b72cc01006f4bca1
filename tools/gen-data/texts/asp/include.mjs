export default {
  navn: 'include',
  art: 'direktiv',
  tekst:
    'Sætter indholdet af en anden fil ind på sidens plads, før siden køres. Det bruges til fælles dele som sidehoved, menu og fælles procedurer, så de kun skal skrives ét sted. Filen kan indeholde både HTML og script.\n\n' +
    'Med `file` regnes stien fra mappen med den side, der indeholder direktivet; med `virtual` regnes den fra webstedets rod. Da filen sættes ind, før nogen kode køres, kan man ikke vælge filens navn med en variabel; til det bruges Server.Execute.',
  syntaks: ['<!-- #include file="filnavn" -->', '<!-- #include virtual="/sti/filnavn" -->'],
  parametre: [
    ['file', 'Stien til filen, regnet fra den aktuelle sides mappe.'],
    ['virtual', 'Stien til filen, regnet fra webstedets rod.'],
  ],
  eksempel: `<!DOCTYPE html>
<html lang="da">
<head><title>Forside</title></head>
<body>
<!-- #include virtual="/fælles/menu.inc" -->
<p>Velkommen.</p>
<!-- #include file="bund.inc" -->
</body>
</html>`,
  linje: '<!-- #include file="menu.inc" -->',
  seOgså: ['Server.Execute'],
};
