// The committed "Html5" information structure and the "HTML koder" object structure: sound pair
// files and pages, and a node for every code, attribute and event the code lists know.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkObjectStructure, checkStructure, findNode, htmlProblems, localLinks, readLines } from './structure-check.mjs';

const program = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const html5 = join(program, 'Struktur', 'Html5');
const lists = join(program, 'Dir');
const alleKoder = join(lists, 'Html', 'AlleKoder.txt');

const info = checkStructure(html5);
const obj = checkObjectStructure(join(program, 'Script'), 'HTML koder');
const pageOf = (name) => findNode(info.nodes, name)?.data;
const pageText = (pg) => readFileSync(join(html5, 'tekstfiler', `${pg}.html`), 'utf8');

test('Html5: pair files agree, every page exists, is well formed and links only to existing pages', () => {
  assert.deepEqual(info.problems, []);
  assert.ok(info.nodes.length > 300, `kun ${info.nodes.length} knuder`);
  assert.ok(existsSync(join(html5, 'tekstfiler', 'Design og funktioner', 'design.css')));
  assert.ok(existsSync(join(html5, 'tekstfiler', 'Design og funktioner', 'funktioner.js')));
});

test('Html5: the top node and the group nodes the program and the panel look up', () => {
  assert.equal(info.nodes[0].text, 'Html5');
  for (const name of ['Globale Attributter', 'Globale events', 'Form events', 'Media events']) {
    const n = findNode(info.nodes, name);
    assert.ok(n, name);
    assert.equal(n.depth, 1, name);
  }
});

test('Html5: every code of AlleKoder.txt has a node with its own page', { skip: !existsSync(alleKoder) && 'AlleKoder.txt findes ikke endnu' }, () => {
  const codes = readLines(alleKoder);
  assert.ok(codes.length > 100);
  for (const code of codes) {
    const pg = pageOf(code);
    assert.ok(pg, `ingen knude for ${code}`);
    // A code that is also an attribute name (title, style, form ...) must lead to the code's page.
    assert.doesNotMatch(pg, /^(attribut|event)_/, `${code} finder ikke kodens side`);
    assert.match(pageText(pg), /class="beskrivelse"/, `${code}: siden mangler beskrivelse`);
    assert.match(pageText(pg), /<pre class="eksempel">/, `${code}: siden mangler eksempel`);
  }
});

test('Html5: every attribute and event of the attribute lists has a node with a described page', () => {
  const dir = join(lists, 'Attributes');
  if (!existsSync(dir)) return;
  const names = new Set();
  for (const f of readdirSync(dir).filter((f) => f.endsWith('.txt') && f !== '_undtagelser.txt')) {
    for (const l of readLines(join(dir, f))) names.add(l);
  }
  assert.ok(names.size > 150);
  const missing = [...names].filter((a) => !info.nodes.some((n) => n.text === a && /^(attribut|event)_/.test(n.data)));
  assert.deepEqual(missing, []);
  for (const a of names) {
    const n = info.nodes.find((x) => x.text === a && /^(attribut|event)_/.test(x.data));
    assert.match(pageText(n.data), /class="beskrivelse"/, `${a}: siden mangler beskrivelse`);
  }
  // The four global lists stand under their group nodes.
  for (const [file, group] of [
    ['_globaleAttributter.txt', 'Globale Attributter'],
    ['_globaleEvents.txt', 'Globale events'],
    ['_formEvents.txt', 'Form events'],
    ['_mediaEvents.txt', 'Media events'],
  ]) {
    const start = info.nodes.findIndex((n) => n.text === group);
    const children = [];
    for (let i = start + 1; i < info.nodes.length && info.nodes[i].depth > 1; i++) children.push(info.nodes[i].text);
    assert.deepEqual(children, readLines(join(dir, file)), group);
  }
});

test('Html5: an element page tells whether the code has an end code', () => {
  assert.match(pageText(pageOf('p')), /Koden afsluttes med <code>&lt;\/p&gt;<\/code>/);
  assert.match(pageText(pageOf('br')), /Koden har ingen slutkode/);
  assert.match(pageText(pageOf('img')), /href="attribut_alt\.html"/);
});

test('page check finds unescaped markup, unclosed codes and missing link targets', () => {
  const cases = [
    ['<p>a < b</p>', /'<' uden kode/],
    ['<p>Tom & Jerry</p>', /løst &-tegn/],
    ['<div><p>x</div>', /<\/div> men <p> er åben/],
    ['<ul><li>x</ul>', /er åben/],
    ['<p>x', /uden slutkode: <p>/],
    ['<br></br>', /kode uden slutkode/],
  ];
  for (const [html, re] of cases) assert.match(htmlProblems(html).join('\n'), re, html);
  assert.deepEqual(htmlProblems('<p class="a">x &amp; y &#229;<br><code>&lt;p&gt;</code></p><script>if (a < b) x();</script>'), []);
  assert.deepEqual(localLinks('<a href="Globale%20events.html#x">a</a><a href="https://x.dk/">b</a><a href="#top">c</a>'), [
    'Globale events.html',
  ]);
});

test('HTML koder: pair agrees, every node is described in at most four fields', () => {
  assert.deepEqual(obj.problems, []);
  const texts = new Set(obj.nodes.map((n) => n.text));
  for (const group of ['Globale Attributter', 'Globale events', 'Form events', 'Media events']) assert.ok(texts.has(group), group);
});

test('HTML koder: every code of AlleKoder.txt stands as its insertable text', { skip: !existsSync(alleKoder) && 'AlleKoder.txt findes ikke endnu' }, () => {
  const texts = new Set(obj.nodes.map((n) => n.text.toLowerCase()));
  const voids = new Set(readLines(join(lists, 'Html', 'UdenSlutkode.txt')).map((s) => s.toLowerCase()));
  for (const code of readLines(alleKoder)) {
    const c = code.toLowerCase();
    const want = c === '!doctype' ? '<!doctype html>' : voids.has(c) ? `<${c}>` : `<${c}></${c}>`;
    assert.ok(texts.has(want), `${want} mangler`);
  }
  // Attributes under a code carry the code's own syntax; boolean attributes have no value.
  const input = obj.nodes.findIndex((n) => n.text === '<input>');
  const kids = [];
  for (let i = input + 1; obj.nodes[i]?.depth > obj.nodes[input].depth; i++) kids.push(obj.nodes[i]);
  const type = kids.find((n) => n.text === 'type=""');
  assert.ok(type, 'type="" under <input>');
  const [, syntax, , values] = type.data.split('|');
  assert.equal(syntax, '<input type="værdi">');
  assert.match(values, /checkbox/);
  assert.ok(kids.some((n) => n.text === 'required'), 'required uden værdi');
});

test('ARIA, data-* and the obsolete codes have pages, and code pages say what they hold', () => {
  const { nodes } = info;
  const pageOf = (name) => findNode(nodes, name)?.data;
  const read = (pg) => readFileSync(join(html5, "tekstfiler", `${pg}.html`), "utf8");
  for (const a of ['aria-label', 'aria-labelledby', 'aria-expanded', 'aria-hidden', 'aria-live', 'aria-current']) {
    assert.equal(pageOf(a), `attribut_${a}`, a);
    assert.match(read(`attribut_${a}`), /<h1>aria-[a-z]+<\/h1>\r?\n<p[^>]*>.{30,}/, a);
  }
  assert.ok(read('aria-roller').includes('<code>navigation</code>'));
  // Its own page: `object`'s `data` attribute has the page named after the attribute.
  assert.equal(pageOf('data-*'), 'attribut_data-stjerne');
  assert.match(read('attribut_data-stjerne'), /<h1>data-\*<\/h1>/);
  assert.match(read('attribut_data'), /<h1>data<\/h1>/);
  for (const [old, instead] of [['center', 'text-align: center'], ['font', 'font-family'], ['frameset', 'grid'], ['marquee', 'CSS-animation'], ['acronym', 'abbr'], ['tt', 'code']]) {
    assert.equal(pageOf(old), `foraeldet_${old}`, old);
    assert.ok(read(`foraeldet_${old}`).includes(instead), `${old}: ${instead}`);
  }
});

// The "Indhold" and "Står i" lines of a code's page as plain text, and the pages they link to.
function contentModel(el) {
  const html = pageText(pageOf(el));
  const dd = (dt) => new RegExp(`<dt>${dt}</dt>\\r?\\n<dd>(.*)</dd>`).exec(html)?.[1] ?? '';
  const plain = (s) => s.replace(/<[^>]+>/g, '').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  const links = (s) => [...s.matchAll(/<a href="([^"]+)\.html"><code>&lt;([^&]+)&gt;<\/code><\/a>/g)].map((m) => [m[1], m[2]]);
  return { content: plain(dd('Indhold')), context: plain(dd('Står i')), links: [...links(dd('Indhold')), ...links(dd('Står i'))] };
}

test('Html5: what a code may contain and where it may stand follow the HTML standard', () => {
  const script = ' Desuden må <script> og <template> stå imellem.';
  const cases = [
    ['ul', `Nul eller flere <li>-elementer.${script}`, 'Hvor flydende indhold er tilladt.'],
    ['li', 'Flydende indhold (flow content).', 'Kun i <ul>, <ol> eller <menu>.'],
    ['p', 'Frasende indhold (phrasing content).', 'Hvor flydende indhold er tilladt, og i <hgroup>.'],
    ['a', 'Gennemsigtigt: det samme som forælderen må indeholde, men ingen interaktive koder indeni.', 'Hvor frasende indhold er tilladt.'],
    [
      'table',
      `I denne rækkefølge: højst én <caption>, nul eller flere <colgroup>-elementer, højst én <thead>, nul eller flere <tbody>- eller <tr>-elementer og højst én <tfoot>.${script}`,
      'Hvor flydende indhold er tilladt.',
    ],
    ['tr', `Nul eller flere <td>- og <th>-elementer.${script}`, 'Kun i <table>, <tbody>, <tfoot> eller <thead>.'],
    ['select', `Nul eller flere <option>-, <optgroup>- og <hr>-elementer.${script}`, 'Hvor frasende indhold er tilladt.'],
    ['option', 'Kun tekst, ingen koder.', 'Kun i <datalist>, <optgroup> eller <select>.'],
    ['head', 'Metadataindhold (metadata content), heraf højst én <base> og én <title>.', 'Kun i <html> (som første kode).'],
    ['picture', `Nul eller flere <source>-elementer, derefter én <img>.${script}`, 'Hvor frasende indhold er tilladt.'],
    // Void, nothing, cells only in rows, alternatives of ancestors, first or last, an ancestor anywhere.
    ['br', 'Ingen (tomt element).', 'Hvor frasende indhold er tilladt.'],
    ['iframe', 'Ingen; koden skal stå tom.', 'Hvor frasende indhold er tilladt.'],
    ['td', 'Flydende indhold (flow content).', 'Kun i <tr>.'],
    ['dd', 'Flydende indhold (flow content).', 'Kun i <dl> eller i en <div> i <dl>.'],
    ['figure', 'Flydende indhold (flow content) og højst én <figcaption>, som står først eller sidst.', 'Hvor flydende indhold er tilladt.'],
    ['figcaption', 'Flydende indhold (flow content).', 'Kun i <figure> (som første eller sidste kode).'],
    ['area', 'Ingen (tomt element).', 'Hvor frasende indhold er tilladt, men kun inde i <map>.'],
    ['html', 'Én <head>, derefter én <body>.', 'Øverst: <html> er dokumentets rod, og alle andre koder står inde i den.'],
  ];
  for (const [el, content, context] of cases) {
    const got = contentModel(el);
    assert.equal(got.content, content, `${el}: Indhold`);
    assert.equal(got.context, context, `${el}: Står i`);
    // Every code named is a link to that code's own page.
    for (const [pg, name] of got.links) assert.equal(pg, pageOf(name), `${el}: link til ${name}`);
  }
  assert.deepEqual(contentModel('ul').links.map(([, n]) => n), ['li', 'script', 'template']);
});

test('Html5: every code page says what the code may contain and where it may stand', () => {
  const codes = [...new Set(info.nodes.filter((n) => !n.data.startsWith('foraeldet_') && /<h1>&lt;[a-z]/.test(pageText(n.data))).map((n) => n.text))];
  assert.ok(codes.length > 100, `kun ${codes.length} koder`);
  for (const code of codes) {
    const { content, context } = contentModel(code);
    assert.match(content, /^\p{Lu}.{8,}\.$/u, `${code}: Indhold`);
    assert.match(context, /^\p{Lu}.{3,}\.$/u, `${code}: Står i`);
  }
});
