// Small JavaScript programs.
export default [
  {
    slug: 'taeller',
    titel: 'Tæller med knapper',
    tekst: 'Det mindste rigtige program: et tal, der tælles op og ned med knapper. Tallet bliver rødt, når det er negativt.',
    punkter: [
      '`getElementById` finder elementerne én gang, og variablerne husker dem.',
      '`addEventListener(\'click\', ...)` knytter en funktion til hver knap.',
      'Funktionen `vis` skriver tallet med `textContent` og sætter klassen med `classList.toggle`.',
    ],
    højde: 180,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; text-align: center; }
#tal { font-size: 3em; font-weight: bold; margin: 0 0 12px; }
#tal.minus { color: #c0392b; }
button { min-width: 48px; padding: 8px 12px; margin: 0 4px; font: inherit; font-size: 1.2em; cursor: pointer; }`,
    html: `<p id="tal">0</p>
<button id="ned" aria-label="Tæl ned">&minus;</button>
<button id="nul">Nulstil</button>
<button id="op" aria-label="Tæl op">+</button>`,
    js: `var tal = 0;
var visning = document.getElementById('tal');
function vis() {
  visning.textContent = tal;
  visning.classList.toggle('minus', tal < 0);
}
document.getElementById('op').addEventListener('click', function () { tal++; vis(); });
document.getElementById('ned').addEventListener('click', function () { tal--; vis(); });
document.getElementById('nul').addEventListener('click', function () { tal = 0; vis(); });`,
  },
  {
    slug: 'ur',
    titel: 'Digitalt ur med dato',
    tekst: 'Et ur, der viser klokkeslættet og datoen på dansk og opdateres hvert sekund.',
    punkter: [
      '`new Date()` giver tidspunktet lige nu.',
      '`toLocaleTimeString` og `toLocaleDateString` med sproget `da-DK` skriver tid og dato efter dansk skik.',
      '`setInterval` kalder funktionen igen hvert sekund (1000 millisekunder).',
    ],
    højde: 200,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; text-align: center; background: #14213d; color: #fff; }
#tid { font-size: 3em; font-variant-numeric: tabular-nums; letter-spacing: 2px; }
#dato { color: #b8c4dc; }`,
    html: `<div id="tid"></div>
<div id="dato"></div>`,
    js: `function opdater() {
  var nu = new Date();
  document.getElementById('tid').textContent = nu.toLocaleTimeString('da-DK');
  document.getElementById('dato').textContent = nu.toLocaleDateString('da-DK',
    { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });
}
opdater();
setInterval(opdater, 1000);`,
  },
  {
    slug: 'huskeliste',
    titel: 'Huskeliste',
    tekst: 'En huskeliste, hvor man kan tilføje punkter, krydse dem af og slette dem. Listen bygges med elementer, som scriptet laver.',
    punkter: [
      '`createElement` laver nye elementer, og `append` sætter dem ind.',
      'Teksten sættes med `textContent`, så det, brugeren skriver, aldrig bliver læst som HTML.',
      'Én lytter på hele listen håndterer klik på alle punkter (hændelsesdelegering); `closest` finder det punkt, der blev klikket i.',
      '`event.preventDefault()` forhindrer, at formularen bliver sendt og siden hentet igen.',
    ],
    højde: 340,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
form { display: flex; gap: 8px; max-width: 380px; }
input { flex: 1; padding: 6px; font: inherit; }
ul { max-width: 380px; padding: 0; list-style: none; }
li { display: flex; align-items: center; gap: 8px; padding: 6px; border-bottom: 1px solid #e1e6ee; }
li.færdig span { text-decoration: line-through; color: #999; }
li span { flex: 1; cursor: pointer; }
li button { border: 0; background: none; color: #c0392b; font-size: 1.1em; cursor: pointer; }`,
    html: `<form id="ny">
  <input id="tekst" placeholder="Hvad skal huskes?" aria-label="Nyt punkt" required>
  <button type="submit">Tilføj</button>
</form>
<ul id="liste"></ul>`,
    js: `var liste = document.getElementById('liste');
function tilføj(tekst) {
  var li = document.createElement('li');
  var span = document.createElement('span');
  span.textContent = tekst;
  var slet = document.createElement('button');
  slet.textContent = '\\u2715';
  slet.setAttribute('aria-label', 'Slet');
  li.append(span, slet);
  liste.append(li);
}
document.getElementById('ny').addEventListener('submit', function (e) {
  e.preventDefault();
  var felt = document.getElementById('tekst');
  tilføj(felt.value);
  felt.value = '';
});
liste.addEventListener('click', function (e) {
  var li = e.target.closest('li');
  if (!li) return;
  if (e.target.tagName === 'BUTTON') li.remove();
  else li.classList.toggle('færdig');
});
['Køb mælk', 'Ring til bedstemor', 'Skriv en hjemmeside'].forEach(tilføj);`,
  },
  {
    slug: 'faneblade',
    titel: 'Faneblade',
    tekst: 'Indhold delt på faneblade, hvor kun ét blad vises ad gangen. Fanerne kan også skiftes med piletasterne.',
    punkter: [
      'Rollerne `tablist`, `tab` og `tabpanel` fortæller skærmlæsere, at det er faneblade.',
      '`aria-selected` markerer den valgte fane, og CSS bruger samme attribut til udseendet.',
      'Bladene skjules med attributten `hidden`.',
      'Venstre og højre piletast flytter til den forrige og næste fane.',
    ],
    højde: 260,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
[role="tablist"] { display: flex; gap: 4px; border-bottom: 2px solid #2f6fbd; }
[role="tab"] { padding: 8px 16px; border: 1px solid #c9d3e0; border-bottom: 0; border-radius: 6px 6px 0 0; background: #eef2f7; font: inherit; cursor: pointer; }
[role="tab"][aria-selected="true"] { background: #2f6fbd; color: #fff; }
[role="tabpanel"] { padding: 12px; border: 1px solid #c9d3e0; border-top: 0; }`,
    html: `<div role="tablist" aria-label="Frugt">
  <button role="tab" id="fane1" aria-controls="blad1" aria-selected="true">Æbler</button>
  <button role="tab" id="fane2" aria-controls="blad2" aria-selected="false" tabindex="-1">Pærer</button>
  <button role="tab" id="fane3" aria-controls="blad3" aria-selected="false" tabindex="-1">Blommer</button>
</div>
<div role="tabpanel" id="blad1" aria-labelledby="fane1"><p>Æbler plukkes fra august til oktober.</p></div>
<div role="tabpanel" id="blad2" aria-labelledby="fane2" hidden><p>Pærer skal plukkes, før de er helt modne.</p></div>
<div role="tabpanel" id="blad3" aria-labelledby="fane3" hidden><p>Blommer er modne i sensommeren.</p></div>`,
    js: `var faner = Array.prototype.slice.call(document.querySelectorAll('[role="tab"]'));
function vælg(fane) {
  faner.forEach(function (f) {
    var valgt = f === fane;
    f.setAttribute('aria-selected', valgt);
    f.tabIndex = valgt ? 0 : -1;
    document.getElementById(f.getAttribute('aria-controls')).hidden = !valgt;
  });
  fane.focus();
}
faner.forEach(function (f, i) {
  f.addEventListener('click', function () { vælg(f); });
  f.addEventListener('keydown', function (e) {
    if (e.key === 'ArrowRight') vælg(faner[(i + 1) % faner.length]);
    if (e.key === 'ArrowLeft') vælg(faner[(i + faner.length - 1) % faner.length]);
  });
});`,
  },
  {
    slug: 'temperatur',
    titel: 'Omregning af temperaturer',
    tekst: 'To felter, der regner mellem grader celsius og grader fahrenheit. Skriver man i det ene felt, opdateres det andet med det samme.',
    punkter: [
      'Fahrenheit = celsius × 9 / 5 + 32, og celsius = (fahrenheit − 32) × 5 / 9.',
      '`valueAsNumber` giver feltets værdi som tal; et tomt felt giver `NaN`, som `isNaN` fanger.',
      '`toFixed(1)` runder til én decimal.',
    ],
    højde: 200,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; }
label { display: inline-block; width: 110px; }
input { width: 110px; padding: 6px; margin: 4px 0; font: inherit; }`,
    html: `<div><label for="c">Celsius</label><input id="c" type="number" step="any" value="20"></div>
<div><label for="f">Fahrenheit</label><input id="f" type="number" step="any"></div>
<p id="tekst"></p>`,
    js: `var c = document.getElementById('c'), f = document.getElementById('f');
function beskriv(grader) {
  document.getElementById('tekst').textContent =
    grader <= 0 ? 'Frost.' : grader < 15 ? 'Køligt.' : grader < 25 ? 'Behageligt.' : 'Varmt!';
}
c.addEventListener('input', function () {
  if (isNaN(c.valueAsNumber)) return;
  f.value = (c.valueAsNumber * 9 / 5 + 32).toFixed(1);
  beskriv(c.valueAsNumber);
});
f.addEventListener('input', function () {
  if (isNaN(f.valueAsNumber)) return;
  var grader = (f.valueAsNumber - 32) * 5 / 9;
  c.value = grader.toFixed(1);
  beskriv(grader);
});
c.dispatchEvent(new Event('input'));`,
  },
  {
    slug: 'gaet-et-tal',
    titel: 'Gæt et tal',
    tekst: 'Et lille spil: computeren vælger et tal mellem 1 og 100, og man skal gætte det. Efter hvert gæt får man at vide, om tallet er større eller mindre.',
    punkter: [
      '`Math.random()` giver et tilfældigt tal mellem 0 og 1; ganget med 100, rundet ned og lagt 1 til giver det et heltal fra 1 til 100.',
      'Scriptet tæller forsøgene og starter forfra med en ny knap, når tallet er fundet.',
      'Tallet i feltet kontrolleres med `Number.isInteger`, før det sammenlignes.',
    ],
    højde: 240,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; }
input { width: 80px; padding: 6px; font: inherit; }
button { padding: 6px 14px; font: inherit; }
#svar { font-weight: bold; min-height: 1.5em; }
.rigtigt { color: #2d8a4e; }`,
    html: `<p>Jeg tænker på et tal mellem 1 og 100.</p>
<form id="spil">
  <input id="gæt" type="number" min="1" max="100" aria-label="Dit gæt" required>
  <button type="submit">Gæt</button>
  <button type="button" id="forfra">Nyt spil</button>
</form>
<p id="svar"></p>`,
    js: `var hemmeligt, forsøg;
var svar = document.getElementById('svar');
function nytSpil() {
  hemmeligt = Math.floor(Math.random() * 100) + 1;
  forsøg = 0;
  svar.textContent = '';
  svar.className = '';
}
document.getElementById('spil').addEventListener('submit', function (e) {
  e.preventDefault();
  var felt = document.getElementById('gæt');
  var gæt = Number(felt.value);
  if (!Number.isInteger(gæt)) return;
  forsøg++;
  if (gæt < hemmeligt) svar.textContent = gæt + ' er for lille.';
  else if (gæt > hemmeligt) svar.textContent = gæt + ' er for stort.';
  else {
    svar.textContent = 'Rigtigt! Du brugte ' + forsøg + ' forsøg.';
    svar.className = 'rigtigt';
  }
  felt.select();
});
document.getElementById('forfra').addEventListener('click', nytSpil);
nytSpil();`,
  },
  {
    slug: 'dialogboks',
    titel: 'Dialogboks',
    tekst: 'En dialogboks, der lægger sig over siden og skal besvares, før man kan fortsætte. Svaret vises på siden bagefter.',
    punkter: [
      '`dialog` er browserens egen dialogboks; `showModal()` viser den over siden og gør resten af siden utilgængelig.',
      'En formular med `method="dialog"` lukker dialogen, og knappens `value` bliver dialogens `returnValue`.',
      'Hændelsen `close` kommer, når dialogen lukkes, også med Esc-tasten.',
      '`::backdrop` styler det, der ligger bag dialogen.',
    ],
    højde: 280,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; }
dialog { border: 0; border-radius: 10px; padding: 20px; box-shadow: 0 10px 30px rgba(0, 0, 0, 0.35); }
dialog::backdrop { background: rgba(20, 33, 61, 0.5); }
menu { display: flex; gap: 8px; justify-content: flex-end; padding: 0; margin: 16px 0 0; }
button { padding: 6px 14px; font: inherit; }`,
    html: `<button id="åbn">Slet fil ...</button>
<p id="resultat"></p>
<dialog id="dialog">
  <form method="dialog">
    <p>Vil du slette filen <b>rapport.txt</b>?</p>
    <menu>
      <button value="nej">Nej</button>
      <button value="ja">Ja, slet</button>
    </menu>
  </form>
</dialog>`,
    js: `var dialog = document.getElementById('dialog');
document.getElementById('åbn').addEventListener('click', function () {
  dialog.returnValue = '';
  dialog.showModal();
});
dialog.addEventListener('close', function () {
  document.getElementById('resultat').textContent =
    dialog.returnValue === 'ja' ? 'Filen er slettet (ikke rigtigt, det er kun et eksempel).' : 'Intet blev slettet.';
});`,
  },
];
