// Forms. The examples have no server behind them, so a small script shows what would be sent.
export default [
  {
    slug: 'kontaktformular',
    titel: 'Kontaktformular',
    tekst: 'En kontaktformular med navn, e-mail og besked. Browseren kontrollerer selv, at felterne er udfyldt, og at e-mailen ligner en e-mailadresse, før formularen kan sendes.',
    punkter: [
      'Hvert felt har en `label`, der er knyttet til feltet med `for` og `id`; et klik på teksten sætter markøren i feltet.',
      '`required` gør feltet påkrævet, og `type="email"` kræver en e-mailadresse.',
      'Pseudoklassen `:invalid` farver kanten rød, så længe feltet ikke er udfyldt rigtigt.',
      'Scriptet stopper den rigtige afsendelse (der er ingen server) og viser i stedet, hvad der ville blive sendt.',
    ],
    højde: 460,
    css: `* { box-sizing: border-box; }
body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; background: #f4f6f9; }
form { max-width: 420px; padding: 16px; background: #fff; border-radius: 8px; box-shadow: 0 2px 8px rgba(0, 0, 0, 0.1); }
label { display: block; margin: 10px 0 4px; font-weight: bold; }
input, textarea { width: 100%; padding: 8px; border: 2px solid #c9d3e0; border-radius: 4px; font: inherit; }
input:focus, textarea:focus { outline: none; border-color: #2f6fbd; }
input:not(:placeholder-shown):invalid { border-color: #c0392b; }
button { margin-top: 12px; padding: 8px 18px; border: 0; border-radius: 4px; background: #2f6fbd; color: #fff; font: inherit; cursor: pointer; }
#kvittering { margin-top: 12px; color: #2d5a3d; }`,
    html: `<form id="kontakt">
  <label for="navn">Navn</label>
  <input id="navn" name="navn" required placeholder="Dit navn">
  <label for="email">E-mail</label>
  <input id="email" name="email" type="email" required placeholder="navn@eksempel.dk">
  <label for="besked">Besked</label>
  <textarea id="besked" name="besked" rows="4" required placeholder="Skriv din besked"></textarea>
  <button type="submit">Send</button>
  <p id="kvittering"></p>
</form>`,
    js: `document.getElementById('kontakt').addEventListener('submit', function (e) {
  e.preventDefault();
  var data = new FormData(this);
  document.getElementById('kvittering').textContent =
    'Tak, ' + data.get('navn') + '. Din besked er modtaget (' + data.get('besked').length + ' tegn).';
  this.reset();
});`,
  },
  {
    slug: 'tilmelding',
    titel: 'Tilmelding med valgfelter',
    tekst: 'En tilmeldingsformular med grupper af felter, alternativknapper, afkrydsningsfelter, en rulleliste og en dato. Under formularen vises de valgte værdier, hver gang noget ændres.',
    punkter: [
      '`fieldset` og `legend` samler felter, der hører sammen, under en overskrift.',
      'Alternativknapper med samme `name` udelukker hinanden; afkrydsningsfelter kan vælges frit.',
      '`select` med `option` giver en rulleliste; `type="date"` giver en datovælger.',
      'Hændelsen `input` på selve formularen fanger ændringer i alle dens felter.',
    ],
    højde: 520,
    css: `* { box-sizing: border-box; }
body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; background: #f6f3ec; }
fieldset { margin: 0 0 12px; padding: 10px 14px; border: 1px solid #c8bfa8; border-radius: 6px; background: #fff; }
legend { padding: 0 6px; font-weight: bold; color: #6b4f1d; }
label { display: inline-block; margin: 4px 14px 4px 0; }
select, input[type="date"] { padding: 4px; font: inherit; }
output { display: block; padding: 8px 12px; background: #fff; border-left: 4px solid #6b4f1d; }`,
    html: `<form id="tilmelding">
  <fieldset>
    <legend>Kursus</legend>
    <label><input type="radio" name="kursus" value="HTML" checked> HTML</label>
    <label><input type="radio" name="kursus" value="CSS"> CSS</label>
    <label><input type="radio" name="kursus" value="JavaScript"> JavaScript</label>
  </fieldset>
  <fieldset>
    <legend>Tilvalg</legend>
    <label><input type="checkbox" name="tilvalg" value="frokost"> Frokost</label>
    <label><input type="checkbox" name="tilvalg" value="materialer"> Trykte materialer</label>
  </fieldset>
  <fieldset>
    <legend>Hvornår</legend>
    <label>Hold
      <select name="hold">
        <option>Formiddag</option>
        <option>Eftermiddag</option>
        <option>Aften</option>
      </select>
    </label>
    <label>Startdato <input type="date" name="dato"></label>
  </fieldset>
  <output id="valg"></output>
</form>`,
    js: `var form = document.getElementById('tilmelding');
function visValg() {
  var d = new FormData(form);
  var tilvalg = d.getAll('tilvalg');
  document.getElementById('valg').textContent =
    'Kursus: ' + d.get('kursus') + ', hold: ' + d.get('hold') +
    ', tilvalg: ' + (tilvalg.length ? tilvalg.join(' og ') : 'ingen') +
    (d.get('dato') ? ', start: ' + d.get('dato') : '');
}
form.addEventListener('input', visValg);
visValg();`,
  },
  {
    slug: 'skydere-og-farver',
    titel: 'Skyder, tal og farvevælger',
    tekst: 'Felter til tal og farver: en skyder, et talfelt og en farvevælger. Et felt til resultatet (`output`) viser værdierne, mens de ændres, og en boks får den valgte farve og størrelse.',
    punkter: [
      '`type="range"` er en skyder mellem `min` og `max`; `type="number"` er et talfelt med pile.',
      '`type="color"` åbner systemets farvevælger og giver farven som #rrggbb.',
      'Skyderen og talfeltet holdes ens: når det ene ændres, sætter scriptet det andet.',
    ],
    højde: 330,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
.række { display: flex; align-items: center; gap: 10px; margin-bottom: 10px; }
.række label { width: 90px; }
input[type="number"] { width: 70px; }
#boks { width: 60px; height: 60px; margin-top: 10px; border-radius: 8px; background: #2f6fbd; transition: all 0.2s; }`,
    html: `<div class="række"><label for="str">Størrelse</label><input id="str" type="range" min="20" max="200" value="60"><input id="tal" type="number" min="20" max="200" value="60"> px</div>
<div class="række"><label for="farve">Farve</label><input id="farve" type="color" value="#2f6fbd"><output id="kode" for="farve">#2f6fbd</output></div>
<div id="boks"></div>`,
    js: `var str = document.getElementById('str'), tal = document.getElementById('tal');
var farve = document.getElementById('farve'), boks = document.getElementById('boks');
function opdater(v) {
  str.value = v;
  tal.value = v;
  boks.style.width = boks.style.height = v + 'px';
}
str.addEventListener('input', function () { opdater(str.value); });
tal.addEventListener('input', function () { opdater(tal.value); });
farve.addEventListener('input', function () {
  boks.style.background = farve.value;
  document.getElementById('kode').value = farve.value;
});`,
  },
  {
    slug: 'kodeord-kontrol',
    titel: 'Kontrol af kodeord med JavaScript',
    tekst: 'Et script kontrollerer, at kodeordet er langt nok, og at det er skrevet ens to gange. Fejlen vises med browserens egen fejlboble.',
    punkter: [
      '`minlength` kræver et mindste antal tegn; browseren kontrollerer det selv.',
      '`setCustomValidity` gør et felt ugyldigt med en egen tekst; en tom tekst gør det gyldigt igen.',
      '`reportValidity` viser fejlbeskeden med det samme.',
      'En måler (`meter`) viser, hvor stærkt kodeordet er, ud fra længden og de slags tegn, det indeholder.',
    ],
    højde: 330,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
label { display: block; margin: 10px 0 4px; }
input { padding: 6px; width: 240px; font: inherit; }
meter { width: 240px; }
button { margin-top: 12px; padding: 6px 14px; font: inherit; }
#svar { color: #2d5a3d; }`,
    html: `<form id="form">
  <label for="k1">Kodeord (mindst 8 tegn)</label>
  <input id="k1" type="password" minlength="8" required>
  <div><meter id="styrke" min="0" max="4" low="2" high="3" optimum="4" value="0"></meter></div>
  <label for="k2">Gentag kodeordet</label>
  <input id="k2" type="password" required>
  <div><button type="submit">Opret</button></div>
  <p id="svar"></p>
</form>`,
    js: `var k1 = document.getElementById('k1'), k2 = document.getElementById('k2');
k1.addEventListener('input', function () {
  var s = 0, v = k1.value;
  if (v.length >= 8) s++;
  if (/[A-ZÆØÅ]/.test(v) && /[a-zæøå]/.test(v)) s++;
  if (/[0-9]/.test(v)) s++;
  if (/[^A-Za-z0-9æøåÆØÅ]/.test(v)) s++;
  document.getElementById('styrke').value = s;
});
k2.addEventListener('input', function () {
  k2.setCustomValidity(k2.value === k1.value ? '' : 'Kodeordene er ikke ens.');
});
document.getElementById('form').addEventListener('submit', function (e) {
  e.preventDefault();
  k2.setCustomValidity(k2.value === k1.value ? '' : 'Kodeordene er ikke ens.');
  if (k2.reportValidity()) document.getElementById('svar').textContent = 'Kodeordet er godkendt.';
});`,
  },
  {
    slug: 'filtrer-liste',
    titel: 'Søgefelt der filtrerer en liste',
    tekst: 'Mens brugeren skriver i søgefeltet, skjules de punkter i listen, der ikke indeholder teksten. Der skelnes ikke mellem store og små bogstaver.',
    punkter: [
      '`type="search"` giver et søgefelt, som browseren kan vise med en knap til at tømme det.',
      'Hændelsen `input` kommer ved hvert tegn, brugeren skriver eller sletter.',
      'Attributten `hidden` skjuler et element; scriptet sætter den for hvert punkt, der ikke passer.',
    ],
    højde: 360,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
input { width: 260px; padding: 6px 8px; font: inherit; }
ul { padding-left: 20px; }
li { padding: 2px 0; }
#antal { color: #666; font-size: 0.9em; }`,
    html: `<label for="søg">Find en by:</label>
<input id="søg" type="search" placeholder="Skriv en del af navnet">
<p id="antal"></p>
<ul id="byer">
  <li>Aalborg</li><li>Aarhus</li><li>Esbjerg</li><li>Herning</li><li>Horsens</li>
  <li>Kolding</li><li>København</li><li>Odense</li><li>Randers</li><li>Roskilde</li>
  <li>Silkeborg</li><li>Vejle</li><li>Viborg</li>
</ul>`,
    js: `var felt = document.getElementById('søg');
var punkter = document.querySelectorAll('#byer li');
function filtrer() {
  var tekst = felt.value.toLowerCase(), vist = 0;
  punkter.forEach(function (li) {
    var passer = li.textContent.toLowerCase().indexOf(tekst) >= 0;
    li.hidden = !passer;
    if (passer) vist++;
  });
  document.getElementById('antal').textContent = vist + ' af ' + punkter.length + ' byer';
}
felt.addEventListener('input', filtrer);
filtrer();`,
  },
];
