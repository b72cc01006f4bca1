// Page layouts with flex and grid. Each example is a whole page: css, html and (optional) js
// are put together into one file that runs in the example's frame and is shown as its source.
export default [
  {
    slug: 'flex-navigation',
    titel: 'Navigationslinje med flex',
    tekst: 'En vandret menu øverst på siden. Flexboksen lægger punkterne på række og centrerer dem lodret, og logoet skubber menupunkterne ud til højre.',
    punkter: [
      '`display: flex` på `nav` lægger børnene på en række.',
      '`align-items: center` centrerer dem lodret i linjen.',
      '`margin-right: auto` på logoet tager al den ledige plads, så resten havner til højre.',
      '`gap` giver luft mellem punkterne uden margener.',
    ],
    højde: 220,
    css: `* { box-sizing: border-box; }
body { margin: 0; font-family: Verdana, sans-serif; background: #f4f6f9; }
.menu { display: flex; align-items: center; gap: 4px; padding: 0 16px; background: #1f3b63; }
.menu .logo { margin-right: auto; padding: 14px 0; color: #fff; font-weight: bold; }
.menu a { padding: 14px 12px; color: #dbe6f5; text-decoration: none; }
.menu a:hover, .menu a.aktiv { background: #2f5690; color: #fff; }
main { padding: 16px; }`,
    html: `<nav class="menu">
  <span class="logo">Min side</span>
  <a class="aktiv" href="#">Forside</a>
  <a href="#">Nyheder</a>
  <a href="#">Billeder</a>
  <a href="#">Kontakt</a>
</nav>
<main>
  <h1>Forside</h1>
  <p>Peg på menupunkterne: de skifter farve.</p>
</main>`,
  },
  {
    slug: 'flex-kort',
    titel: 'Kort der ombrydes med flex',
    tekst: 'En række kort, der fordeler sig over bredden og ombrydes til nye linjer, når der ikke er plads. Gør vinduet smallere for at se det.',
    punkter: [
      '`flex-wrap: wrap` lader kortene fortsætte på en ny linje.',
      '`flex: 1 1 170px` betyder: voks og skrump efter behov, med 170 pixel som udgangspunkt.',
      'Kortene er selv flexbokse i kolonneretning, så knappen altid står nederst.',
    ],
    højde: 420,
    css: `* { box-sizing: border-box; }
body { margin: 0; padding: 16px; font-family: Verdana, sans-serif; background: #eef1f5; }
.kortliste { display: flex; flex-wrap: wrap; gap: 16px; }
.kort { flex: 1 1 170px; display: flex; flex-direction: column; padding: 14px; background: #fff; border-radius: 8px; box-shadow: 0 2px 6px rgba(0, 0, 0, 0.12); }
.kort h2 { margin: 0 0 8px; font-size: 1.1em; color: #1f3b63; }
.kort p { flex: 1; margin: 0 0 12px; line-height: 1.4; }
.kort button { align-self: flex-start; padding: 6px 12px; border: 0; border-radius: 4px; background: #2f6fbd; color: #fff; font: inherit; cursor: pointer; }`,
    html: `<div class="kortliste">
  <article class="kort"><h2>Æbler</h2><p>Sprøde og søde, gode til kage.</p><button>Læs mere</button></article>
  <article class="kort"><h2>Pærer</h2><p>Bløde og saftige. Spises bedst, når de lige er modne og giver efter for et let tryk.</p><button>Læs mere</button></article>
  <article class="kort"><h2>Blommer</h2><p>Modne i august og september.</p><button>Læs mere</button></article>
  <article class="kort"><h2>Kirsebær</h2><p>Små, røde og lidt syrlige.</p><button>Læs mere</button></article>
</div>`,
  },
  {
    slug: 'flex-centrering',
    titel: 'Centrering med flex',
    tekst: 'En boks midt på siden, både vandret og lodret. Med flex klares det med tre linjer.',
    punkter: [
      '`justify-content: center` centrerer langs hovedaksen (vandret).',
      '`align-items: center` centrerer på tværs (lodret).',
      '`min-height: 100vh` gør siden mindst lige så høj som vinduet, så der er plads at centrere i.',
    ],
    højde: 260,
    css: `body { margin: 0; min-height: 100vh; display: flex; justify-content: center; align-items: center; font-family: Verdana, sans-serif; background: linear-gradient(135deg, #7aa2d6, #1f3b63); }
.boks { padding: 24px 32px; background: #fff; border-radius: 10px; text-align: center; box-shadow: 0 8px 24px rgba(0, 0, 0, 0.3); }
.boks h1 { margin: 0 0 6px; font-size: 1.4em; }
.boks p { margin: 0; color: #555; }`,
    html: `<div class="boks">
  <h1>Midt på siden</h1>
  <p>Både vandret og lodret.</p>
</div>`,
  },
  {
    slug: 'flex-sidelayout',
    titel: 'Sidelayout med flex',
    tekst: 'Et klassisk sidelayout med top, menu, indhold, sidespalte og bund. Bunden står nederst, også når der er lidt indhold.',
    punkter: [
      '`body` er en flexboks i kolonneretning med `min-height: 100vh`.',
      'Midterdelen har `flex: 1` og tager derfor den højde, der er tilovers, så bunden skubbes ned.',
      'Indholdet i midten er en ny flexboks i rækkeretning: menu og sidespalte har faste bredder, indholdet tager resten.',
    ],
    højde: 360,
    css: `* { box-sizing: border-box; }
body { margin: 0; min-height: 100vh; display: flex; flex-direction: column; font-family: Verdana, sans-serif; }
header, footer { padding: 12px 16px; background: #1f3b63; color: #fff; }
.midte { flex: 1; display: flex; }
nav { width: 140px; padding: 12px; background: #dbe6f5; }
nav a { display: block; padding: 4px 0; color: #1f3b63; }
main { flex: 1; padding: 12px 16px; }
aside { width: 160px; padding: 12px; background: #f3efe2; font-size: 0.9em; }`,
    html: `<header>Sidens top</header>
<div class="midte">
  <nav><a href="#">Forside</a><a href="#">Artikler</a><a href="#">Om os</a></nav>
  <main><h1>Indhold</h1><p>Her står sidens tekst. Midterdelen vokser, så bunden altid står nederst.</p></main>
  <aside>Sidespalte med nyheder.</aside>
</div>
<footer>Sidens bund</footer>`,
  },
  {
    slug: 'grid-sidelayout',
    titel: 'Sidelayout med grid og navngivne områder',
    tekst: 'Det samme sidelayout, men bygget med et gitter (grid), hvor hvert område har et navn. På en smal skærm stables områderne under hinanden.',
    punkter: [
      '`grid-template-areas` tegner layoutet med navne, én tekst pr. række.',
      'Hvert element får sit område med `grid-area`.',
      'En medieforespørgsel (`@media`) giver et andet gitter, når vinduet er smallere end 520 pixel.',
    ],
    højde: 380,
    css: `* { box-sizing: border-box; }
body { margin: 0; font-family: Verdana, sans-serif; }
.side { min-height: 100vh; display: grid; grid-template-columns: 150px 1fr 170px; grid-template-rows: auto 1fr auto;
  grid-template-areas: "top top top" "menu indhold side" "bund bund bund"; }
header { grid-area: top; padding: 12px 16px; background: #2d5a3d; color: #fff; }
nav { grid-area: menu; padding: 12px; background: #dcebdc; }
main { grid-area: indhold; padding: 12px 16px; }
aside { grid-area: side; padding: 12px; background: #f3efe2; }
footer { grid-area: bund; padding: 12px 16px; background: #2d5a3d; color: #fff; }
@media (max-width: 520px) {
  .side { grid-template-columns: 1fr; grid-template-rows: auto; grid-template-areas: "top" "menu" "indhold" "side" "bund"; }
}`,
    html: `<div class="side">
  <header>Top</header>
  <nav>Menu</nav>
  <main><h1>Indhold</h1><p>Gitteret har tre kolonner og tre rækker. Gør vinduet smalt, så står alt under hinanden.</p></main>
  <aside>Sidespalte</aside>
  <footer>Bund</footer>
</div>`,
  },
  {
    slug: 'grid-galleri',
    titel: 'Billedgalleri med grid',
    tekst: 'Et galleri, hvor der automatisk er så mange kolonner, som der er plads til. Hvert felt er mindst 120 pixel bredt og deler resten af bredden med de andre.',
    punkter: [
      '`repeat(auto-fill, minmax(120px, 1fr))` laver så mange kolonner, som bredden giver plads til.',
      '`aspect-ratio: 1` gør hvert felt kvadratisk.',
      'Teksten står oven på billedet med `position: absolute` inde i en figur med `position: relative`.',
    ],
    højde: 400,
    css: `* { box-sizing: border-box; }
body { margin: 0; padding: 12px; font-family: Verdana, sans-serif; background: #222; }
.galleri { display: grid; grid-template-columns: repeat(auto-fill, minmax(120px, 1fr)); gap: 10px; }
figure { position: relative; margin: 0; aspect-ratio: 1; border-radius: 6px; overflow: hidden; }
figure img { width: 100%; height: 100%; object-fit: cover; display: block; }
figcaption { position: absolute; left: 0; right: 0; bottom: 0; padding: 4px 8px; background: rgba(0, 0, 0, 0.55); color: #fff; font-size: 0.85em; }`,
    html: `<div class="galleri">
  <figure><img src="landskab.svg" alt="Bakker og sol"><figcaption>Bakker</figcaption></figure>
  <figure><img src="hav.svg" alt="Bølger og sejlbåd"><figcaption>Havet</figcaption></figure>
  <figure><img src="nat.svg" alt="Måne og stjerner"><figcaption>Nat</figcaption></figure>
  <figure><img src="landskab.svg" alt="Bakker og sol"><figcaption>Sommer</figcaption></figure>
  <figure><img src="hav.svg" alt="Bølger og sejlbåd"><figcaption>Sejlads</figcaption></figure>
  <figure><img src="nat.svg" alt="Måne og stjerner"><figcaption>Stjerner</figcaption></figure>
</div>`,
  },
  {
    slug: 'grid-oversigt',
    titel: 'Oversigtsside med felter der spænder over flere celler',
    tekst: 'Et gitter med fire kolonner, hvor nogle felter fylder to kolonner eller to rækker. Sådan laves oversigtssider med store og små felter.',
    punkter: [
      '`grid-template-columns: repeat(4, 1fr)` laver fire lige brede kolonner.',
      '`grid-column: span 2` og `grid-row: span 2` lader et felt fylde to celler.',
      '`grid-auto-rows` giver alle rækker samme højde.',
    ],
    højde: 340,
    css: `* { box-sizing: border-box; }
body { margin: 0; padding: 12px; font-family: Verdana, sans-serif; background: #f0f2f5; }
.oversigt { display: grid; grid-template-columns: repeat(4, 1fr); grid-auto-rows: 90px; gap: 10px; }
.felt { padding: 10px; border-radius: 8px; background: #fff; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.15); }
.felt b { display: block; font-size: 1.6em; color: #1f3b63; }
.stor { grid-column: span 2; grid-row: span 2; background: #1f3b63; color: #fff; }
.stor b { color: #fff; font-size: 2.6em; }
.bred { grid-column: span 2; }`,
    html: `<div class="oversigt">
  <div class="felt stor">Besøg i dag<b>1.284</b></div>
  <div class="felt">Nye brugere<b>37</b></div>
  <div class="felt">Ordrer<b>12</b></div>
  <div class="felt bred">Mest læste side<b>Forside</b></div>
  <div class="felt bred">Seneste kommentar<b>"Godt nyt!"</b></div>
  <div class="felt">Fejl<b>0</b></div>
  <div class="felt">Svartid<b>0,2 s</b></div>
</div>`,
  },
  {
    slug: 'sticky-top',
    titel: 'Sidehoved der bliver stående',
    tekst: 'Et sidehoved, der bliver stående øverst, når man ruller ned gennem siden, og en indholdsfortegnelse, der følger med i siden.',
    punkter: [
      '`position: sticky` med `top: 0` holder sidehovedet fast, når det når toppen.',
      'Sidespalten har også `position: sticky`, men med en afstand, så den står under sidehovedet.',
      'Rul i rammen for at se virkningen.',
    ],
    højde: 300,
    css: `* { box-sizing: border-box; }
body { margin: 0; font-family: Verdana, sans-serif; }
header { position: sticky; top: 0; padding: 12px 16px; background: #8a2d3b; color: #fff; z-index: 1; }
.indhold { display: flex; gap: 16px; padding: 0 16px; }
.fortegnelse { position: sticky; top: 56px; align-self: flex-start; width: 150px; padding: 10px; margin-top: 12px; background: #f6e7e9; border-radius: 6px; }
article { flex: 1; }
article p { line-height: 1.6; }`,
    html: `<header>Sidehoved</header>
<div class="indhold">
  <nav class="fortegnelse">Indhold<br><a href="#k1">Kapitel 1</a><br><a href="#k2">Kapitel 2</a><br><a href="#k3">Kapitel 3</a></nav>
  <article>
    <h2 id="k1">Kapitel 1</h2>
    <p>Rul ned. Sidehovedet og indholdsfortegnelsen bliver stående, mens teksten glider forbi.</p>
    <p>Der skal være tekst nok til, at siden kan rulles, så her kommer lidt mere fyld om ingenting.</p>
    <h2 id="k2">Kapitel 2</h2>
    <p>Klæbende placering virker kun inden for det element, der indeholder det klæbende element.</p>
    <p>Når forælderen ruller ud af syne, følger det klæbende element med.</p>
    <h2 id="k3">Kapitel 3</h2>
    <p>Et sidste afsnit.</p>
    <p>Og en sidste linje, så der er noget at rulle forbi.</p>
  </article>
</div>`,
  },
  {
    slug: 'spalter',
    titel: 'Tekst i spalter',
    tekst: 'Lang tekst sat i spalter som i en avis. Antallet af spalter tilpasser sig bredden.',
    punkter: [
      '`columns: 3 14em` giver højst tre spalter, hver mindst 14em bred.',
      '`column-rule` tegner en streg mellem spalterne.',
      '`column-span: all` lader overskriften gå over alle spalter.',
      '`break-inside: avoid` holder citatet samlet i én spalte.',
    ],
    højde: 360,
    css: `body { margin: 0; padding: 12px 16px; font-family: Georgia, serif; background: #fbf8f1; }
.avis { columns: 3 14em; column-gap: 24px; column-rule: 1px solid #d8cfbd; }
.avis h1 { column-span: all; margin: 0 0 10px; font-size: 1.5em; }
.avis p { margin: 0 0 10px; line-height: 1.5; text-align: justify; hyphens: auto; }
blockquote { break-inside: avoid; margin: 0 0 10px; padding: 8px 12px; background: #efe6d2; font-style: italic; }`,
    html: `<article class="avis" lang="da">
  <h1>Byen fik en ny park</h1>
  <p>I går åbnede byens nye park for første gang. Mange havde fundet vej, og solen skinnede hele eftermiddagen.</p>
  <p>Parken har en sø, en legeplads og lange stier, hvor man kan gå en tur. Der er plantet mere end hundrede nye træer.</p>
  <blockquote>"Det er et sted for alle," sagde borgmesteren ved indvielsen.</blockquote>
  <p>Om aftenen var der musik ved søen, og de sidste gæster gik først hjem, da det blev mørkt.</p>
  <p>Parken er åben hele døgnet, og der er gratis adgang.</p>
</article>`,
  },
];
