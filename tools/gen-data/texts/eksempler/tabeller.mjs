// Tables.
export default [
  {
    slug: 'tabel-opbygning',
    titel: 'Tabel med hoved, krop og fod',
    tekst: 'En tabel med titel, kolonneoverskrifter, rækker og en sumrække i bunden. Delene er mærket, så browsere og skærmlæsere ved, hvad der er overskrift, og hvad der er data.',
    punkter: [
      '`caption` er tabellens titel.',
      '`thead`, `tbody` og `tfoot` deler tabellen i hoved, krop og fod.',
      '`th` med `scope="col"` eller `scope="row"` fortæller, om en overskrift gælder en kolonne eller en række.',
      'Tal højrestilles, så cifrene står under hinanden.',
    ],
    højde: 300,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
table { border-collapse: collapse; min-width: 360px; }
caption { margin-bottom: 6px; font-weight: bold; text-align: left; }
th, td { padding: 6px 10px; border: 1px solid #c9d3e0; }
thead th { background: #1f3b63; color: #fff; text-align: left; }
tbody th { text-align: left; font-weight: normal; }
td { text-align: right; }
tfoot { font-weight: bold; background: #eef2f7; }`,
    html: `<table>
  <caption>Salg i første kvartal</caption>
  <thead>
    <tr><th scope="col">Måned</th><th scope="col">Stk.</th><th scope="col">Kr.</th></tr>
  </thead>
  <tbody>
    <tr><th scope="row">Januar</th><td>120</td><td>6.000</td></tr>
    <tr><th scope="row">Februar</th><td>95</td><td>4.750</td></tr>
    <tr><th scope="row">Marts</th><td>143</td><td>7.150</td></tr>
  </tbody>
  <tfoot>
    <tr><th scope="row">I alt</th><td>358</td><td>17.900</td></tr>
  </tfoot>
</table>`,
  },
  {
    slug: 'tabel-striber',
    titel: 'Stribet tabel med markering',
    tekst: 'En tabel, hvor hver anden række har en anden baggrund, og hvor rækken under musen fremhæves. Det gør lange tabeller lettere at læse.',
    punkter: [
      '`tbody tr:nth-child(even)` vælger hver anden række (de lige).',
      '`tr:hover` fremhæver rækken under musen.',
      '`border-collapse: collapse` lægger cellernes kanter sammen til én streg.',
    ],
    højde: 330,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
table { width: 100%; border-collapse: collapse; }
th { padding: 8px; border-bottom: 2px solid #2d5a3d; text-align: left; }
td { padding: 6px 8px; border-bottom: 1px solid #ddd; }
tbody tr:nth-child(even) { background: #eef6ee; }
tbody tr:hover { background: #ffe9a8; }`,
    html: `<table>
  <thead><tr><th>Navn</th><th>By</th><th>Hold</th></tr></thead>
  <tbody>
    <tr><td>Anna</td><td>Odense</td><td>Rød</td></tr>
    <tr><td>Bo</td><td>Aarhus</td><td>Blå</td></tr>
    <tr><td>Carla</td><td>Vejle</td><td>Rød</td></tr>
    <tr><td>Dennis</td><td>Aalborg</td><td>Grøn</td></tr>
    <tr><td>Eva</td><td>Esbjerg</td><td>Blå</td></tr>
    <tr><td>Frank</td><td>Herning</td><td>Grøn</td></tr>
  </tbody>
</table>`,
  },
  {
    slug: 'tabel-skema',
    titel: 'Skema med sammenlagte celler',
    tekst: 'Et ugeskema, hvor nogle timer varer to lektioner, og hvor frokosten går over hele ugen. Celler lægges sammen på tværs med `colspan` og nedad med `rowspan`.',
    punkter: [
      '`rowspan="2"` lader en celle fylde to rækker; rækken under har derfor én celle mindre.',
      '`colspan="5"` lader frokostcellen fylde alle fem dage.',
      'Hvert fag har sin egen klasse med en baggrundsfarve.',
    ],
    højde: 330,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
table { border-collapse: collapse; }
th, td { width: 90px; padding: 6px; border: 1px solid #bbb; text-align: center; }
th { background: #eee; }
.dansk { background: #f8d7da; }
.matematik { background: #d6e4f5; }
.idræt { background: #d8efd8; }
.frokost { background: #fff3c4; font-style: italic; }`,
    html: `<table>
  <tr><th>Tid</th><th>Mandag</th><th>Tirsdag</th><th>Onsdag</th><th>Torsdag</th><th>Fredag</th></tr>
  <tr><th>8-9</th><td class="dansk" rowspan="2">Dansk</td><td class="matematik">Matematik</td><td class="idræt" rowspan="2">Idræt</td><td class="dansk">Dansk</td><td class="matematik" rowspan="2">Matematik</td></tr>
  <tr><th>9-10</th><td class="dansk">Dansk</td><td class="matematik">Matematik</td></tr>
  <tr><th>10-11</th><td class="frokost" colspan="5">Frokost</td></tr>
  <tr><th>11-12</th><td class="matematik">Matematik</td><td class="idræt">Idræt</td><td class="dansk">Dansk</td><td class="matematik">Matematik</td><td class="dansk">Dansk</td></tr>
</table>`,
  },
  {
    slug: 'tabel-sortering',
    titel: 'Tabel der sorteres ved klik',
    tekst: 'Et klik på en kolonneoverskrift sorterer tabellen efter den kolonne; et klik mere vender rækkefølgen. Tal sorteres som tal og tekst efter dansk alfabet.',
    punkter: [
      'Rækkerne hentes fra `tbody.rows`, sorteres i et array og sættes ind igen med `appendChild`, som flytter dem.',
      '`localeCompare` med sproget `da` sorterer æ, ø og å til sidst i alfabetet.',
      'Attributten `aria-sort` fortæller, hvilken kolonne der er sorteret efter, og pilen vises med CSS ud fra den.',
    ],
    højde: 320,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
table { border-collapse: collapse; }
th, td { padding: 6px 12px; border: 1px solid #c9d3e0; }
th { background: #eef2f7; cursor: pointer; user-select: none; }
th[aria-sort="ascending"]::after { content: " \\25B2"; }
th[aria-sort="descending"]::after { content: " \\25BC"; }
td.tal { text-align: right; }`,
    html: `<table id="tabel">
  <thead><tr><th>Land</th><th>Hovedstad</th><th>Indbyggere (mio.)</th></tr></thead>
  <tbody>
    <tr><td>Danmark</td><td>København</td><td class="tal">5,9</td></tr>
    <tr><td>Sverige</td><td>Stockholm</td><td class="tal">10,5</td></tr>
    <tr><td>Norge</td><td>Oslo</td><td class="tal">5,5</td></tr>
    <tr><td>Finland</td><td>Helsinki</td><td class="tal">5,6</td></tr>
    <tr><td>Island</td><td>Reykjavík</td><td class="tal">0,4</td></tr>
    <tr><td>Østrig</td><td>Wien</td><td class="tal">9,1</td></tr>
  </tbody>
</table>`,
    js: `var tabel = document.getElementById('tabel');
var overskrifter = tabel.querySelectorAll('th');
overskrifter.forEach(function (th, kolonne) {
  th.addEventListener('click', function () {
    var op = th.getAttribute('aria-sort') !== 'ascending';
    overskrifter.forEach(function (h) { h.removeAttribute('aria-sort'); });
    th.setAttribute('aria-sort', op ? 'ascending' : 'descending');
    var krop = tabel.tBodies[0];
    var rækker = Array.prototype.slice.call(krop.rows);
    rækker.sort(function (a, b) {
      var x = a.cells[kolonne].textContent, y = b.cells[kolonne].textContent;
      var nx = parseFloat(x.replace(',', '.')), ny = parseFloat(y.replace(',', '.'));
      var r = isNaN(nx) || isNaN(ny) ? x.localeCompare(y, 'da') : nx - ny;
      return op ? r : -r;
    });
    rækker.forEach(function (r) { krop.appendChild(r); });
  });
});`,
  },
  {
    slug: 'tabel-bred',
    titel: 'Bred tabel der kan rulles vandret',
    tekst: 'En tabel med mange kolonner kan ikke være på en smal skærm. Her står den i en boks, der kan rulles vandret, mens første kolonne bliver stående.',
    punkter: [
      'Boksen om tabellen har `overflow-x: auto`, så der kommer en rullebjælke, når tabellen er for bred.',
      'Første kolonne har `position: sticky` og `left: 0`, så navnene bliver stående, når der rulles.',
      'Den klæbende kolonne skal have en baggrund, ellers ses de andre celler igennem den.',
    ],
    højde: 280,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
.rulle { overflow-x: auto; max-width: 100%; border: 1px solid #c9d3e0; }
table { border-collapse: collapse; white-space: nowrap; }
th, td { padding: 6px 12px; border-bottom: 1px solid #e1e6ee; }
thead th { background: #eef2f7; }
tr > :first-child { position: sticky; left: 0; background: #fff; border-right: 2px solid #c9d3e0; }
thead tr > :first-child { background: #eef2f7; }`,
    html: `<div class="rulle">
  <table>
    <thead><tr><th>Hold</th><th>Jan</th><th>Feb</th><th>Mar</th><th>Apr</th><th>Maj</th><th>Jun</th><th>Jul</th><th>Aug</th><th>Sep</th><th>Okt</th><th>Nov</th><th>Dec</th></tr></thead>
    <tbody>
      <tr><td>Rød</td><td>12</td><td>14</td><td>9</td><td>11</td><td>15</td><td>18</td><td>7</td><td>10</td><td>13</td><td>16</td><td>12</td><td>8</td></tr>
      <tr><td>Blå</td><td>8</td><td>10</td><td>12</td><td>14</td><td>9</td><td>11</td><td>13</td><td>15</td><td>10</td><td>9</td><td>14</td><td>12</td></tr>
      <tr><td>Grøn</td><td>15</td><td>13</td><td>11</td><td>9</td><td>12</td><td>10</td><td>14</td><td>16</td><td>11</td><td>13</td><td>9</td><td>10</td></tr>
    </tbody>
  </table>
</div>`,
  },
];
