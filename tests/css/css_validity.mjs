// Every declaration the CSS box, the design box and the text box write, matched against the CSS
// grammar of css-tree's lexer: each example button of each page, the defaults, the design rule
// and the text box's inline style. Usage: node css_validity.mjs <dererez-cli>
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const csstree = require('css-tree');

const cli = process.argv[2];
// Browsers accept this legacy value; the grammar does not know it.
const allowed = new Set(['text-justify: distribute']);

function write(args) {
  const out = execFileSync(cli, ['write', ...args], { encoding: 'utf8' });
  return out.slice(out.indexOf('\n') + 1);
}

const sources = [];
const pages = { kontainer: 6, rulletekst: 9, starwars: 4, artikelkolonne: 4 };
const commands = { kontainer: 'valgte', rulletekst: 'rulletekst', starwars: 'starwars', artikelkolonne: 'artikelkolonne' };
for (const [page, count] of Object.entries(pages)) {
  const frame = page === 'kontainer' ? ['kontainer.Medtag class-name=1'] : [];
  sources.push({ name: `${page} standard`, css: write(['css', commands[page], ...frame]) });
  for (let n = 1; n <= count; n++)
    sources.push({ name: `${page} eksempel ${n}`, css: write(['css', commands[page], `example.${page}=${n}`, ...frame]) });
}
// Every Kontainer group at once, with the shadow kinds.
for (const type of ['Normal skygge', 'Inset boks', 'Outset boks'])
  sources.push({
    name: `kontainer alle grupper, ${type}`,
    css: write(['css', 'valgte', 'kontainer.Medtag class-name=1', 'kontainer.Bokstype=1', 'kontainer.Ramme=1',
      'kontainer.Baggrundsfarve=1', 'kontainer.Position=1', 'kontainer.position=absolute', 'kontainer.width?=1',
      'kontainer.height?=1', 'kontainer.top?=1', 'kontainer.left?=1', 'kontainer.Tekst=1', 'kontainer.font-size?=1',
      'kontainer.text-align: justify=1', 'kontainer.text-justify: distribute=1', `kontainer.shadow-type=${type}`]),
  });
sources.push({
  name: 'artikel alle dele',
  css: write(['css', 'artikelkolonne', 'example.artikelkolonne=4', 'kolonneKontainer.column-width?=1',
    'kolonneKontainer.column-fill=balance', 'artikelIndhold.font-style=italic', 'artikelIndhold.font-weight=600',
    'artikelIndhold.color?=1', 'kolonneOverskrift.Indfør kun border-bottom=0']),
});

const dir = mkdtempSync(join(tmpdir(), 'css-validity-'));
const design = join(dir, 'design.txt');
// Every group of the design rule on: Tilpas, Fordel, border width 1, radius 5, Baggrund, Tekst, Ramme, Skygge.
writeFileSync(design, ['8', '8', '1', '1', '4', '1', '#FFFFFF', '#000000', '1', '5', '#000000', '3', '2', '#808080',
  '2', '4', 'kontainer', 'kontainer', 'spalte', '2', '1', '1', '1', '1', '1'].join('\r\n') + '\r\n');
sources.push({ name: 'design css', css: write(['design', 'css', '--settings', design, 'Medtag style-kode=0']) });
const flex = write(['design', 'flex-bredde', '--settings', design]);
for (const m of flex.matchAll(/style="([^"]*)"/g)) sources.push({ name: 'design flex-bredde', css: m[1], inline: true });

const font = join(dir, 'font.txt');
writeFileSync(font, ['0', '0', '100', '200', 'DejaVu Sans', '12', '1', '1', '#00ff00', '1', '1', '1', '1', '1', '150'].join('\r\n') + '\r\n');
for (const m of write(['tekst', 'udskriv', '--settings', font]).matchAll(/style="([^"]*)"/g))
  sources.push({ name: 'tekst style', css: m[1].replace(/&quot;/g, '"'), inline: true });

let checked = 0;
const failures = [];
for (const src of sources) {
  const ast = csstree.parse(src.css, {
    context: src.inline ? 'declarationList' : 'stylesheet',
    onParseError: (e) => failures.push(`${src.name}: ${e.message}`),
  });
  csstree.walk(ast, {
    visit: 'Declaration',
    enter(node) {
      checked++;
      const text = `${node.property}: ${csstree.generate(node.value)}`;
      const match = csstree.lexer.matchDeclaration(node);
      if (match.error && !allowed.has(text)) failures.push(`${src.name}: ${text}: ${match.error.message.split('\n')[0]}`);
    },
  });
}
if (checked < 300) failures.push(`kun ${checked} erklæringer blev kontrolleret`);
for (const f of failures) console.error(f);
console.log(`${checked} erklæringer, ${failures.length} fejl`);
process.exit(failures.length ? 1 : 0);
