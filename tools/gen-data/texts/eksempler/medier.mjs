// Pictures, drawings and sound. The pictures and the tone are files beside the examples.
export default [
  {
    slug: 'figur-med-billede',
    titel: 'Billede med billedtekst',
    tekst: 'Et billede med en billedtekst under, samlet i en figur. Billedet skalerer med bredden og beholder sine proportioner.',
    punkter: [
      '`figure` og `figcaption` knytter teksten til billedet.',
      '`alt` beskriver billedet for dem, der ikke kan se det, og vises, hvis billedet ikke kan hentes.',
      '`max-width: 100%` og `height: auto` gør billedet mindre på smalle skærme uden at forvrænge det.',
      '`width` og `height` i img giver browseren billedets proportioner, før det er hentet, så siden ikke hopper.',
    ],
    højde: 400,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; background: #f4f1ea; }
figure { max-width: 400px; margin: 0; padding: 10px; background: #fff; box-shadow: 0 2px 8px rgba(0, 0, 0, 0.15); }
figure img { display: block; max-width: 100%; height: auto; }
figcaption { padding-top: 8px; font-size: 0.9em; color: #555; }`,
    html: `<figure>
  <img src="landskab.svg" alt="Grønne bakker under en gul sol" width="400" height="300">
  <figcaption>Sommer på landet. Tegningen er en SVG-fil.</figcaption>
</figure>`,
  },
  {
    slug: 'billede-efter-bredde',
    titel: 'Forskellige billeder efter skærmens bredde',
    tekst: 'Med `picture` kan browseren vælge mellem flere udgaver af et billede. Her vises et bredt billede, når vinduet er bredere end 600 pixel, og ellers et kvadratisk.',
    punkter: [
      'Hvert `source` har en medieforespørgsel i `media` og en fil i `srcset`.',
      'Browseren bruger den første `source`, der passer; ellers bruges `img`.',
      '`img` skal altid være med: det er det, der vises, og det bærer `alt`-teksten.',
      'Åbn siden i et bredt og et smalt vindue for at se skiftet.',
    ],
    højde: 320,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
img { display: block; max-width: 100%; height: auto; }`,
    html: `<picture>
  <source media="(min-width: 600px)" srcset="landskab-bred.svg">
  <img src="landskab-smal.svg" alt="Grønne bakker under en gul sol" width="300" height="300">
</picture>
<p>Vinduets bredde: <span id="bredde"></span> pixel.</p>`,
    js: `function visBredde() {
  document.getElementById('bredde').textContent = window.innerWidth;
}
window.addEventListener('resize', visBredde);
visBredde();`,
  },
  {
    slug: 'lyd-med-knapper',
    titel: 'Lyd med egne knapper',
    tekst: 'Et lydklip med browserens egne kontroller, og de samme funktioner på egne knapper. Scriptet viser, hvor langt afspilningen er nået.',
    punkter: [
      '`audio` med `controls` viser browserens afspiller; uden `controls` er lyden usynlig og styres med script.',
      '`play()` og `pause()` starter og stopper; `currentTime` er positionen i sekunder.',
      'Hændelsen `timeupdate` kommer flere gange i sekundet under afspilningen.',
      'Lyden er en kort tone gemt som en WAV-fil ved siden af eksemplet.',
    ],
    højde: 220,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
button { padding: 6px 14px; margin-right: 6px; font: inherit; }
progress { width: 260px; vertical-align: middle; }`,
    html: `<audio id="lyd" controls src="tone.wav"></audio>
<p>
  <button id="spil">Afspil</button>
  <button id="stop">Stop</button>
  <progress id="status" max="1" value="0"></progress>
  <span id="tid">0,0 s</span>
</p>`,
    js: `var lyd = document.getElementById('lyd');
document.getElementById('spil').addEventListener('click', function () { lyd.play(); });
document.getElementById('stop').addEventListener('click', function () {
  lyd.pause();
  lyd.currentTime = 0;
});
lyd.addEventListener('timeupdate', function () {
  if (lyd.duration) document.getElementById('status').value = lyd.currentTime / lyd.duration;
  document.getElementById('tid').textContent = lyd.currentTime.toFixed(1).replace('.', ',') + ' s';
});`,
  },
  {
    slug: 'toner-med-web-audio',
    titel: 'Toner lavet i browseren',
    tekst: 'Et lille klaver, hvor lyden laves af browseren selv med Web Audio: hver tangent spiller en tone i et halvt sekund.',
    punkter: [
      'Lyden laves af en `OscillatorNode`, der giver en ren tone med en bestemt frekvens.',
      'En `GainNode` skruer lyden ned mod slutningen, så tonen ikke klikker.',
      'Browsere må kun starte lyd, når brugeren har gjort noget, så lydsystemet oprettes ved første klik.',
      'Tangenterne er knapper, så de også kan bruges med tastaturet.',
    ],
    højde: 200,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; }
.klaver { display: flex; gap: 4px; }
.klaver button { width: 48px; height: 120px; border: 1px solid #888; border-radius: 0 0 6px 6px; background: #fff; font: inherit; cursor: pointer; }
.klaver button:active { background: #ffd84a; }`,
    html: `<div class="klaver" id="klaver">
  <button data-hz="261.63">C</button>
  <button data-hz="293.66">D</button>
  <button data-hz="329.63">E</button>
  <button data-hz="349.23">F</button>
  <button data-hz="392.00">G</button>
  <button data-hz="440.00">A</button>
  <button data-hz="493.88">H</button>
  <button data-hz="523.25">C</button>
</div>`,
    js: `var lyd = null;
function spil(hz) {
  if (!lyd) lyd = new AudioContext();
  var tone = lyd.createOscillator(), styrke = lyd.createGain();
  tone.type = 'triangle';
  tone.frequency.value = hz;
  styrke.gain.setValueAtTime(0.3, lyd.currentTime);
  styrke.gain.exponentialRampToValueAtTime(0.001, lyd.currentTime + 0.5);
  tone.connect(styrke);
  styrke.connect(lyd.destination);
  tone.start();
  tone.stop(lyd.currentTime + 0.5);
}
document.getElementById('klaver').addEventListener('click', function (e) {
  if (e.target.dataset.hz) spil(parseFloat(e.target.dataset.hz));
});`,
  },
  {
    slug: 'tegneflade',
    titel: 'Tegneflade med canvas',
    tekst: 'En flade, man kan tegne på med musen eller fingeren, med valg af farve og stregtykkelse og en knap til at viske ud.',
    punkter: [
      '`canvas` er en flade af punkter, som scriptet tegner på gennem `getContext(\'2d\')`.',
      'Pointerhændelserne (`pointerdown`, `pointermove`, `pointerup`) virker både for mus, pen og finger.',
      'Hver bevægelse tegner et stykke streg fra det forrige punkt med `moveTo`, `lineTo` og `stroke`.',
      '`clearRect` visker hele fladen ud.',
    ],
    højde: 360,
    css: `body { margin: 0; padding: 12px; font-family: Verdana, sans-serif; }
canvas { display: block; border: 1px solid #999; background: #fff; touch-action: none; cursor: crosshair; }
.værktøj { margin-bottom: 8px; display: flex; gap: 10px; align-items: center; }`,
    html: `<div class="værktøj">
  <input id="farve" type="color" value="#1f3b63" aria-label="Farve">
  <label>Tykkelse <input id="tyk" type="range" min="1" max="20" value="4"></label>
  <button id="ryd">Visk ud</button>
</div>
<canvas id="flade" width="480" height="260"></canvas>`,
    js: `var flade = document.getElementById('flade'), g = flade.getContext('2d');
var tegner = false, x = 0, y = 0;
g.lineCap = 'round';
flade.addEventListener('pointerdown', function (e) {
  tegner = true;
  x = e.offsetX;
  y = e.offsetY;
  flade.setPointerCapture(e.pointerId);
});
flade.addEventListener('pointermove', function (e) {
  if (!tegner) return;
  g.strokeStyle = document.getElementById('farve').value;
  g.lineWidth = document.getElementById('tyk').value;
  g.beginPath();
  g.moveTo(x, y);
  g.lineTo(e.offsetX, e.offsetY);
  g.stroke();
  x = e.offsetX;
  y = e.offsetY;
});
flade.addEventListener('pointerup', function () { tegner = false; });
document.getElementById('ryd').addEventListener('click', function () {
  g.clearRect(0, 0, flade.width, flade.height);
});`,
  },
  {
    slug: 'svg-diagram',
    titel: 'Søjlediagram med SVG',
    tekst: 'Et søjlediagram tegnet med SVG direkte i siden. Søjlerne skifter farve, når musen peger på dem, og viser deres værdi i et værktøjstip.',
    punkter: [
      'SVG tegner med figurer: `rect` til søjler, `line` til aksen og `text` til tekster.',
      '`viewBox` giver tegningen sit eget koordinatsystem, så den kan skaleres frit.',
      'SVG-figurer kan styles med CSS ligesom HTML-elementer, også med `:hover`.',
      '`title` inde i en figur bliver til værktøjstip.',
    ],
    højde: 330,
    css: `body { margin: 0; padding: 12px; font-family: Verdana, sans-serif; }
svg { width: 100%; max-width: 460px; height: auto; }
.søjle { fill: #2f6fbd; transition: fill 0.2s; }
.søjle:hover { fill: #e0812f; }
text { font-size: 12px; fill: #333; }`,
    html: `<svg viewBox="0 0 460 260" role="img" aria-label="Regnmængde i millimeter pr. måned">
  <line x1="40" y1="220" x2="450" y2="220" stroke="#333"></line>
  <g>
    <rect class="søjle" x="55" y="120" width="40" height="100"><title>Januar: 50 mm</title></rect>
    <rect class="søjle" x="120" y="150" width="40" height="70"><title>Februar: 35 mm</title></rect>
    <rect class="søjle" x="185" y="140" width="40" height="80"><title>Marts: 40 mm</title></rect>
    <rect class="søjle" x="250" y="160" width="40" height="60"><title>April: 30 mm</title></rect>
    <rect class="søjle" x="315" y="130" width="40" height="90"><title>Maj: 45 mm</title></rect>
    <rect class="søjle" x="380" y="100" width="40" height="120"><title>Juni: 60 mm</title></rect>
  </g>
  <text x="63" y="238">Jan</text><text x="128" y="238">Feb</text><text x="193" y="238">Mar</text>
  <text x="258" y="238">Apr</text><text x="323" y="238">Maj</text><text x="388" y="238">Jun</text>
  <text x="40" y="20">Regn (mm)</text>
</svg>`,
  },
];
