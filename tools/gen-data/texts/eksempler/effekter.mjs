// Effects made with CSS (a few use a line of script only to switch a class).
export default [
  {
    slug: 'overgange',
    titel: 'Knapper med bløde overgange',
    tekst: 'Knapper, der skifter farve, størrelse og skygge blødt, når musen peger på dem, i stedet for at springe fra det ene udseende til det andet.',
    punkter: [
      '`transition` angiver, hvilke egenskaber der skal glide, og hvor længe.',
      'Forskellige tidsfunktioner (`ease`, `linear`, `ease-in-out`, `cubic-bezier`) giver forskellige bevægelser.',
      '`transform: translateY(-3px)` løfter knappen uden at flytte de andre elementer.',
    ],
    højde: 200,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; display: flex; gap: 16px; flex-wrap: wrap; }
button { padding: 12px 22px; border: 0; border-radius: 6px; font: inherit; color: #fff; cursor: pointer; }
.en { background: #2f6fbd; transition: background-color 0.3s ease; }
.en:hover { background: #16437e; }
.to { background: #2d8a4e; transition: transform 0.25s ease-in-out, box-shadow 0.25s ease-in-out; }
.to:hover { transform: translateY(-3px); box-shadow: 0 6px 14px rgba(0, 0, 0, 0.3); }
.tre { background: #b23a48; transition: transform 0.4s cubic-bezier(0.3, 1.6, 0.6, 1); }
.tre:hover { transform: scale(1.15); }
.fire { background: linear-gradient(90deg, #6a3fb5 50%, #e0812f 50%); background-size: 200% 100%; background-position: 100% 0; transition: background-position 0.5s linear; }
.fire:hover { background-position: 0 0; }`,
    html: `<button class="en">Farve</button>
<button class="to">Løft</button>
<button class="tre">Hop</button>
<button class="fire">Fyld</button>`,
  },
  {
    slug: 'animationer',
    titel: 'Animationer med keyframes',
    tekst: 'Tre små animationer, der kører af sig selv: et hjul, der drejer, et hjerte, der banker, og en bold, der hopper.',
    punkter: [
      '`@keyframes` beskriver animationens trin fra 0 % til 100 %.',
      '`animation` knytter trinnene til et element med varighed, tidsfunktion og antal gentagelser (`infinite`).',
      '`alternate` lader bolden køre animationen frem og tilbage.',
      'Medieforespørgslen `prefers-reduced-motion` stopper animationerne for brugere, der har bedt om mindre bevægelse.',
    ],
    højde: 220,
    css: `body { margin: 0; padding: 24px; display: flex; gap: 60px; align-items: flex-end; height: 140px; }
.hjul { width: 50px; height: 50px; border: 6px solid #dde3eb; border-top-color: #2f6fbd; border-radius: 50%; animation: drej 1s linear infinite; }
.hjerte { font-size: 50px; color: #c0392b; animation: bank 0.8s ease-in-out infinite; }
.bold { width: 40px; height: 40px; border-radius: 50%; background: radial-gradient(circle at 30% 30%, #ffd84a, #e0812f); animation: hop 0.6s ease-in infinite alternate; }
@keyframes drej { to { transform: rotate(360deg); } }
@keyframes bank { 0%, 100% { transform: scale(1); } 30% { transform: scale(1.25); } 60% { transform: scale(0.95); } }
@keyframes hop { from { transform: translateY(0); } to { transform: translateY(-90px); } }
@media (prefers-reduced-motion: reduce) { .hjul, .hjerte, .bold { animation: none; } }`,
    html: `<div class="hjul" title="Drejer"></div>
<div class="hjerte" title="Banker">&#10084;</div>
<div class="bold" title="Hopper"></div>`,
  },
  {
    slug: 'skygger-og-hjoerner',
    titel: 'Skygger og runde hjørner',
    tekst: 'Bokse med runde hjørner og forskellige skygger: en blød skygge, en hård skygge, en indvendig skygge, en glød og en skygge på teksten.',
    punkter: [
      '`border-radius` runder hjørnerne; 50 % giver en cirkel eller en ellipse.',
      '`box-shadow` tager forskydning vandret og lodret, sløring, spredning og farve. Med `inset` ligger skyggen indeni.',
      'Flere skygger kan skrives efter hinanden, adskilt af komma.',
      '`text-shadow` lægger en skygge bag selve bogstaverne.',
    ],
    højde: 260,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; display: flex; flex-wrap: wrap; gap: 24px; background: #f0f2f5; }
.boks { width: 110px; height: 80px; display: flex; align-items: center; justify-content: center; background: #fff; text-align: center; font-size: 0.85em; }
.blød { border-radius: 12px; box-shadow: 0 8px 20px rgba(0, 0, 0, 0.18); }
.hård { border-radius: 4px; box-shadow: 6px 6px 0 #1f3b63; }
.inde { border-radius: 12px; box-shadow: inset 0 3px 8px rgba(0, 0, 0, 0.35); }
.glød { border-radius: 50%; box-shadow: 0 0 0 4px #fff, 0 0 18px 6px #4fa3ff; }
.tekst { background: none; font-size: 1.8em; font-weight: bold; color: #e0812f; text-shadow: 2px 2px 0 #1f3b63, 4px 4px 6px rgba(0, 0, 0, 0.3); }`,
    html: `<div class="boks blød">Blød skygge</div>
<div class="boks hård">Hård skygge</div>
<div class="boks inde">Indvendig</div>
<div class="boks glød">Glød</div>
<div class="boks tekst">Tekst</div>`,
  },
  {
    slug: 'farveforloeb',
    titel: 'Farveforløb',
    tekst: 'Baggrunde, der glider fra en farve til en anden: lineære, runde og kegleformede forløb, og et gentaget forløb, der giver striber.',
    punkter: [
      '`linear-gradient` går i en retning, angivet med en vinkel eller ord som `to right`.',
      '`radial-gradient` spreder sig ud fra et punkt.',
      '`conic-gradient` går rundt om et punkt, som visere på et ur; her bruges det til et lagkagediagram.',
      '`repeating-linear-gradient` gentager forløbet, og skarpe overgange giver striber.',
    ],
    højde: 230,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; display: flex; flex-wrap: wrap; gap: 20px; }
.felt { width: 130px; height: 130px; border-radius: 10px; display: flex; align-items: flex-end; padding: 6px; box-sizing: border-box; color: #fff; font-size: 0.8em; text-shadow: 0 1px 2px #000; }
.lineær { background: linear-gradient(135deg, #ff7e5f, #feb47b); }
.rund { background: radial-gradient(circle at 30% 30%, #fff, #4fa3ff 40%, #16437e); }
.kegle { border-radius: 50%; background: conic-gradient(#2f6fbd 0 40%, #e0812f 40% 70%, #2d8a4e 70% 100%); }
.striber { background: repeating-linear-gradient(45deg, #1f3b63 0 12px, #2f6fbd 12px 24px); }`,
    html: `<div class="felt lineær">linear-gradient</div>
<div class="felt rund">radial-gradient</div>
<div class="felt kegle">conic-gradient</div>
<div class="felt striber">repeating-linear-gradient</div>`,
  },
  {
    slug: 'vendekort',
    titel: 'Kort der vender i 3D',
    tekst: 'Kort med en forside og en bagside. Når musen peger på et kort (eller det får fokus med tabulatortasten), drejer det rundt og viser bagsiden.',
    punkter: [
      '`perspective` på forælderen giver dybde, så drejningen ser ud som i rummet.',
      '`transform-style: preserve-3d` lader begge sider leve i det samme tredimensionale rum.',
      'Bagsiden er drejet 180 grader fra starten, og `backface-visibility: hidden` skjuler den side, der vender væk.',
      '`tabindex="0"` gør kortene til noget, tastaturet kan flytte fokus til.',
    ],
    højde: 240,
    css: `body { margin: 0; padding: 24px; font-family: Verdana, sans-serif; display: flex; gap: 24px; }
.kort { width: 150px; height: 170px; perspective: 600px; }
.inder { position: relative; width: 100%; height: 100%; transition: transform 0.6s; transform-style: preserve-3d; }
.kort:hover .inder, .kort:focus .inder { transform: rotateY(180deg); }
.side { position: absolute; inset: 0; display: flex; align-items: center; justify-content: center; padding: 10px; border-radius: 10px; backface-visibility: hidden; text-align: center; box-shadow: 0 4px 12px rgba(0, 0, 0, 0.2); }
.for { background: #1f3b63; color: #fff; font-size: 1.3em; }
.bag { background: #ffd84a; transform: rotateY(180deg); }`,
    html: `<div class="kort" tabindex="0"><div class="inder"><div class="side for">Hund</div><div class="side bag">Dog på engelsk</div></div></div>
<div class="kort" tabindex="0"><div class="inder"><div class="side for">Kat</div><div class="side bag">Cat på engelsk</div></div></div>
<div class="kort" tabindex="0"><div class="inder"><div class="side for">Hest</div><div class="side bag">Horse på engelsk</div></div></div>`,
  },
  {
    slug: 'css-variabler',
    titel: 'Lyst og mørkt tema med CSS-variabler',
    tekst: 'Alle farver på siden er gemt i CSS-variabler. En knap skifter mellem et lyst og et mørkt tema ved at sætte en klasse, der giver variablerne nye værdier.',
    punkter: [
      'Variabler (egendefinerede egenskaber) begynder med to bindestreger og sættes her på `:root`.',
      '`var(--navn)` henter værdien, hvor den skal bruges.',
      'Klassen `mørk` giver variablerne nye værdier, og alt, der bruger dem, skifter med det samme.',
      'Scriptet gør kun én ting: det slår klassen til og fra med `classList.toggle`.',
    ],
    højde: 260,
    css: `:root { --baggrund: #ffffff; --tekst: #1d2330; --fremhævet: #2f6fbd; --kant: #d5dbe3; }
.mørk { --baggrund: #1b1f27; --tekst: #e6e9ef; --fremhævet: #ffb454; --kant: #394150; }
body { margin: 0; padding: 20px; font-family: Verdana, sans-serif; background: var(--baggrund); color: var(--tekst); transition: background 0.3s, color 0.3s; }
.boks { padding: 14px; border: 2px solid var(--kant); border-radius: 8px; }
h1 { margin-top: 0; color: var(--fremhævet); font-size: 1.3em; }
button { padding: 6px 14px; border: 2px solid var(--fremhævet); border-radius: 4px; background: none; color: var(--fremhævet); font: inherit; cursor: pointer; }`,
    html: `<div class="boks">
  <h1>Temaer med variabler</h1>
  <p>Farverne kommer fra fire variabler.</p>
  <button id="skift">Skift tema</button>
</div>`,
    js: `document.getElementById('skift').addEventListener('click', function () {
  document.documentElement.classList.toggle('mørk');
});`,
  },
  {
    slug: 'vaerktoejstip',
    titel: 'Værktøjstip med CSS',
    tekst: 'Små forklaringer, der dukker op over et ord, når musen peger på det, eller når det får fokus. Teksten står i en data-attribut og vises med et pseudo-element.',
    punkter: [
      '`::after` laver et ekstra element efter indholdet; `content: attr(data-tip)` henter teksten fra attributten.',
      '`::before` tegner den lille pil med kanter, hvor kun den ene har farve.',
      'Tippet er skjult med `opacity: 0` og vises blødt med en overgang.',
    ],
    højde: 200,
    css: `body { margin: 0; padding: 60px 24px 24px; font-family: Verdana, sans-serif; line-height: 1.8; }
.tip { position: relative; border-bottom: 1px dotted #2f6fbd; color: #2f6fbd; cursor: help; }
.tip::after, .tip::before { position: absolute; left: 50%; transform: translateX(-50%); opacity: 0; pointer-events: none; transition: opacity 0.2s; }
.tip::after { content: attr(data-tip); bottom: 130%; width: max-content; max-width: 220px; padding: 6px 10px; border-radius: 4px; background: #1d2330; color: #fff; font-size: 0.8em; line-height: 1.4; }
.tip::before { content: ""; bottom: 100%; border: 6px solid transparent; border-top-color: #1d2330; }
.tip:hover::after, .tip:hover::before, .tip:focus::after, .tip:focus::before { opacity: 1; }`,
    html: `<p>En side bygges af <span class="tip" tabindex="0" data-tip="HyperText Markup Language: sidens opbygning">HTML</span>,
får sit udseende fra <span class="tip" tabindex="0" data-tip="Cascading Style Sheets: farver, skrift og layout">CSS</span>
og bliver levende med <span class="tip" tabindex="0" data-tip="Programmeringssproget, som browseren kører">JavaScript</span>.</p>`,
  },
  {
    slug: 'filtre',
    titel: 'Billedfiltre',
    tekst: 'Det samme billede vist med forskellige filtre: sort-hvid, sløret, sepia, skiftet farvetone og forhøjet kontrast. Når musen peger på et billede, fjernes filtret blødt.',
    punkter: [
      '`filter` ændrer, hvordan et element tegnes, uden at ændre selve billedfilen.',
      'Funktionerne `grayscale`, `blur`, `sepia`, `hue-rotate` og `contrast` kan også kombineres.',
      '`filter: none` ved `:hover` og en overgang viser originalen.',
    ],
    højde: 270,
    css: `body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; display: flex; flex-wrap: wrap; gap: 12px; }
figure { margin: 0; width: 140px; text-align: center; font-size: 0.8em; }
img { width: 140px; height: 105px; transition: filter 0.4s; }
img:hover { filter: none; }
.gra { filter: grayscale(1); }
.slør { filter: blur(3px); }
.sepia { filter: sepia(1); }
.tone { filter: hue-rotate(150deg); }
.kontrast { filter: contrast(1.8) saturate(1.4); }`,
    html: `<figure><img class="gra" src="hav.svg" alt="Hav med sejlbåd, sort-hvid"><figcaption>grayscale(1)</figcaption></figure>
<figure><img class="slør" src="hav.svg" alt="Hav med sejlbåd, sløret"><figcaption>blur(3px)</figcaption></figure>
<figure><img class="sepia" src="hav.svg" alt="Hav med sejlbåd, sepia"><figcaption>sepia(1)</figcaption></figure>
<figure><img class="tone" src="hav.svg" alt="Hav med sejlbåd, ny farvetone"><figcaption>hue-rotate(150deg)</figcaption></figure>
<figure><img class="kontrast" src="hav.svg" alt="Hav med sejlbåd, stærke farver"><figcaption>contrast(1.8)</figcaption></figure>`,
  },
];
