// The CSS box's four designs in the information structure "CSS": each page links the preview file
// the box writes (shipped here with the box's default values) and holds the elements it styles.
import { esc, page } from './page.mjs';

const FOLDER = 'Design%20og%20funktioner';

const LOREM =
  'Spalter gør lange tekster lettere at læse på en bred skærm. Teksten flyder fra den ene spalte til den næste, ' +
  'og overskriften kan gå hen over alle spalter. Afstanden mellem spalterne og stregen mellem dem vælges i ' +
  'CSS boksen, og siden her viser straks resultatet.';

export const PREVIEWS = [
  {
    entry: 'CSS kontainer',
    page: 'css-kontainer',
    use:
      'Brug den til en faktaboks, et citat eller et kort, der skal skille sig ud fra resten af siden. Skyggen, margenen og polstringen vælges hver for sig, og du kan nøjes med at skrive de grupper, du har valgt. ' +
      'Vælg værdierne på siden Kontainer i CSS boksen og tryk Preview: boksen skriver stylesheetet i mappen Design og funktioner og viser siden her. Udskriv valgte skriver css-koden ind i det aktive dokument.',
    file: 'cssDesign.css',
    intro: 'En tekstboks med klassen <code>kontainer</code>, formet af værdierne på siden Kontainer i CSS boksen.',
    body: '<div class="kontainer">\nDenne tekst står i en boks med klassen kontainer. Vælg værdier i CSS boksen, og boksen skifter udseende, mens du ser på den.\n</div>',
    css: [
      '.kontainer{',
      'box-shadow: 4px 4px 8px #000000;',
      'margin: 2px 2px 2px 2px;',
      'padding: 2px 2px 2px 2px;',
      '}',
    ],
  },
  {
    entry: 'CSS rulletekst',
    page: 'css-rulletekst',
    use:
      'Brug den med måde til en kort nyhed eller en meddelelse: en tekst i bevægelse er svær at læse, og brugere der har bedt om færre animationer, bør kunne slippe for den. ' +
      'Vælg værdierne på siden Rulletekst i CSS boksen og tryk Preview: boksen skriver stylesheetet i mappen Design og funktioner og viser siden her. Udskriv skriver css-koden ind i det aktive dokument.',
    file: 'cssDesignRul.css',
    intro: 'En tekst der ruller vandret gennem en boks, styret af en animation med <code>@keyframes</code>.',
    body: '<div class="rulleBoks">\n<div class="rulleElement">Rulletekst med CSS</div>\n</div>',
    css: [
      'div.rulleBoks{',
      'width: 400px;',
      'margin: 2px;',
      'padding-top: 5px;',
      'padding-bottom: 5px;',
      'background-color: #FFFFFF;',
      'overflow: hidden;',
      '}',
      'div.rulleElement{',
      'position: relative;',
      'animation-name: moveTekst;',
      'width: 220px;',
      'font-size: 14px;',
      'color: #0000FF;',
      'padding: 4px;',
      'background-color: #FFFFFF;',
      'border: 1px solid #000000;',
      'animation-duration: 16s;',
      'animation-iteration-count: infinite;',
      'animation-timing-function: linear;',
      '}',
      '@keyframes moveTekst{',
      '0%{left: 400px;}',
      '100%{left: -220px;}',
      '}',
    ],
  },
  {
    entry: 'CSS Starwars',
    page: 'css-starwars',
    use:
      'Effekten passer til en forside eller en sjov intro, ikke til tekst man skal kunne læse i ro. Hældningen styres af vinklen i transform og dybden af perspective. ' +
      'Vælg værdierne på siden Starwars rulletekst i CSS boksen og tryk Preview: boksen skriver stylesheetet i mappen Design og funktioner og viser siden her. Udskriv skriver css-koden ind i det aktive dokument.',
    file: 'cssStarwars.css',
    intro: 'En tekst der ruller opad på en skrå flade: <code>perspective</code> på den yderste boks og <code>transform</code> på den inderste.',
    body: '<div id="animationBox">\n<div class="boks">\n<div class="rul">Der var engang en tekst, der rullede ud i rummet, længere og længere væk.</div>\n</div>\n</div>',
    css: [
      'div#animationBox{',
      'width: 150px;',
      'height: 150px;',
      'margin-left: 20px;',
      'perspective: 300px;',
      'perspective-origin: 65% 7%;',
      '}',
      'div#animationBox div.boks{',
      'width: 208px;',
      'height: 150px;',
      'border-top: 4px solid black;',
      'border-right: 4px solid gray;',
      'border-bottom: 12px solid silver;',
      'border-left: 4px solid gray;',
      'padding: 4px;',
      'background-color: #224466;',
      'transform: rotateX(35deg);',
      'overflow: hidden',
      '}',
      'div#animationBox div.boks div.rul{',
      'position: relative;',
      'font-size: 20px;',
      'color: #FFFFFF;',
      'text-align: center;',
      'animation-name: rulTekst;',
      'animation-duration: 12s;',
      'animation-iteration-count: infinite;',
      'animation-timing-function: linear;',
      '}',
      '@keyframes rulTekst{',
      '0%{top: 140px;}',
      '100%{top: -160px;}',
      '}',
    ],
  },
  {
    entry: 'CSS Artikel',
    page: 'css-artikel',
    use:
      'Spalter egner sig til korte tekster på brede skærme; på en mobil bør der kun være én spalte, så læseren ikke skal rulle op og ned mellem spalterne. ' +
      'Vælg værdierne på siden Artikelkolonne i CSS boksen og tryk Preview: boksen skriver stylesheetet i mappen Design og funktioner og viser siden her. Udskriv skriver css-koden ind i det aktive dokument.',
    file: 'cssArtikelKolonne.css',
    intro: 'En artikel sat i avisspalter med <code>column-count</code>, <code>column-gap</code> og en streg mellem spalterne.',
    body: `<div class="kolonneKontainer">\n<div class="kolonneOverskrift">Artikel i spalter</div>\n<div class="artikelIndhold">${esc(LOREM)} ${esc(LOREM)}</div>\n</div>`,
    css: [
      'div.kolonneKontainer{',
      'column-count: 2;',
      'column-gap: 12px;',
      'column-rule-style: solid;',
      'column-rule-color: #C0C0C0;',
      'column-rule-width: 2px;',
      '}',
      'div.kolonneOverskrift{',
      'font-size: 16px;',
      'font-weight: bold;',
      'color: #000080;',
      'text-align: center;',
      'margin-bottom: 6px;',
      'background-color: #FFFFFF;',
      'column-span: all;',
      '}',
      'div.artikelIndhold{',
      '}',
    ],
  },
];

// A page of one design: its preview file is linked after the structure's own stylesheet.
export function previewPage(p) {
  const html = page({
    title: p.entry,
    body: [`<h1>${esc(p.entry)}</h1>`, `<p>${p.intro}</p>`, `<p>${esc(p.use)}</p>`, '<div class="forhaandsvisning">', p.body, '</div>'].join('\n'),
  });
  return html.replace('</head>', `<link rel="stylesheet" type="text/css" href="${FOLDER}/${p.file}">\n</head>`);
}

export function overviewPage() {
  const items = PREVIEWS.map((p) => `<li><a href="${p.page}.html">${esc(p.entry)}</a></li>`).join('\n');
  return page({
    title: 'CSS design',
    body: `<h1>CSS design</h1>\n<p>Fire færdige designs fra CSS boksen: en boks med skygge, en rulletekst, en skrå rulletekst og en artikel i spalter. Knappen Preview i boksen skriver designets stylesheet og viser siden her, så du kan prøve værdierne, før du skriver koden ind i dit dokument.</p>\n<ul>\n${items}\n</ul>`,
  });
}
