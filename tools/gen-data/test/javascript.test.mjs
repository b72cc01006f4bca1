// The shipped JavaScript data: the information structure "JavaScript" and the object structures
// behind the JavaScript buttons of the editor's structure panel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkObjectStructure, checkStructure, findNode } from './structure-check.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const scriptDir = join(root, 'Script');
const infoDir = join(root, 'Struktur', 'JavaScript');
const pageDir = join(infoDir, 'tekstfiler');

// The panel's buttons by category: structure name -> top node text.
const PANEL = {
  Objekter: ['String', 'Number', 'Math', 'Date', 'Array', 'Boolean', 'RegExp', 'Global'],
  'Browser BOM': ['Window', 'Navigator', 'Screen', 'History', 'Location'],
  'HTML DOM': ['Document', 'Element', 'Attr', 'Events objekter'],
  Collections: ['classList', 'HTMLCollection', 'NamedNodeMap', 'NodeList'],
};
const NAMES = Object.values(PANEL).flat();
const topText = (name) => (name === 'Events objekter' ? 'Events' : name);

// Pictures: object structures 0 object, 1 property, 2 method, 3 event, 5 constant; the
// information structure uses the general pictures (3 information, 6 category, 4 object,
// 8 property or constant, 5 method, 9 event); statements and operators are 8 in the panel and
// 9 in the information structure.
const OBJ_MEMBER_PICS = new Set([1, 2, 3, 5, 8]);
const INFO_PIC_OF_OBJ = { 0: 4, 1: 8, 2: 5, 3: 9, 5: 8, 8: 9 };

const objects = Object.fromEntries(NAMES.map((n) => [n, checkObjectStructure(scriptDir, n)]));
const info = checkStructure(infoDir);

// Children of a node (by index) in a flat node list.
function children(nodes, i) {
  const out = [];
  for (let k = i + 1; k < nodes.length && nodes[k].depth > nodes[i].depth; k++) if (nodes[k].depth === nodes[i].depth + 1) out.push(k);
  return out;
}

// The panel's search for the word at the caret: node texts in lower case, keeping only
// 0-9 _ a-z æ ø å, matched at their beginning, from the first node.
function panelSearch(nodes, word) {
  const w = word.toLowerCase();
  return nodes.find((n) => n.text.toLowerCase().replace(/[^0-9_a-zæøå]/g, '').startsWith(w));
}

test('the 21 object structures are sound pairs in Windows-1252 with CR LF', () => {
  for (const name of NAMES) {
    assert.deepEqual(objects[name].problems, [], name);
    for (const suffix of ['Struktur.txt', 'Data.txt']) {
      const bytes = readFileSync(join(scriptDir, name + suffix));
      assert.ok(!(bytes[0] === 0xef && bytes[1] === 0xbb), `${name}${suffix}: byte-order mark`);
      for (const b of [0x81, 0x8d, 0x8f, 0x90, 0x9d]) assert.ok(!bytes.includes(b), `${name}${suffix}: byte ${b.toString(16)} is no character`);
      const text = bytes.toString('latin1');
      assert.ok(text.endsWith('\r\n') && !/[^\r]\n/.test(text), `${name}${suffix}: lines must end in CR LF`);
      // Danish letters are stored as single Windows-1252 bytes, never as UTF-8 pairs.
      assert.ok(!/\xc3[\xa5\xa6\xb8\x85\x86\x98]/.test(text), `${name}${suffix}: UTF-8 in a Windows-1252 file`);
    }
  }
});

test('each object structure has one top node, its object nodes and members with pictures by kind', () => {
  for (const name of NAMES) {
    const { nodes } = objects[name];
    assert.equal(nodes[0].text, topText(name), name);
    assert.equal(nodes.filter((n) => n.depth === 0).length, 1, `${name}: one top node`);
    // Objects stand at depth 0 (the structure's own object) or 1 (the objects under it: the
    // event objects, the language and the global objects, the element kinds); members stand
    // right under their object.
    let objectDepth = 0;
    for (const n of nodes) {
      const fields = n.data.split('|');
      const where = `${name}: ${n.text}`;
      assert.ok(fields[0].length > 10, `${where}: description`);
      if (n.picture === 0) {
        assert.ok(n.depth <= 1, `${where}: objects stand at the top or right under it`);
        assert.ok(fields.length >= 2, `${where}: the object has a syntax or example line`);
        objectDepth = n.depth;
        continue;
      }
      assert.equal(n.depth, objectDepth + 1, `${where}: members stand right under their object`);
      assert.ok(OBJ_MEMBER_PICS.has(n.picture), `${where}: picture ${n.picture}`);
      assert.equal(n.picture === 2, n.text.endsWith('()'), `${where}: methods and only methods end in ()`);
      if (n.picture === 8) {
        // Statements and operators: their syntax is field 2.
        assert.ok(fields[1]?.trim(), `${where}: syntax`);
        continue;
      }
      if (n.picture === 3) assert.match(n.text, /^on[a-z]+$/, `${where}: events are handler names`);
      const bare = n.text.replace(/\(\)$/, '');
      assert.match(bare, /^[A-Za-z_][A-Za-z0-9_]*$/, `${where}: a member text is a bare name`);
      assert.ok(fields[1].includes(bare), `${where}: field 2 is the syntax (${fields[1]})`);
      if (n.picture === 3) assert.equal(fields[2], `${fields[1].split('.').slice(0, -1).join('.')}${fields[1].includes('.') ? '.' : ''}addEventListener("${bare.slice(2)}", funktion)`, `${where}: the listener form`);
    }
    nodes.forEach((n, i) => {
      if (n.picture !== 0) return;
      const texts = children(nodes, i).map((k) => nodes[k].text);
      assert.equal(new Set(texts).size, texts.length, `${name}: a member stands once under ${n.text}`);
    });
  }
});

test('the language, the global objects, the browser helpers and the element kinds have their members', () => {
  const under = (name, object) => {
    const { nodes } = objects[name];
    const i = nodes.findIndex((n) => n.picture === 0 && n.text === object);
    assert.ok(i >= 0, `${name}: ${object}`);
    return children(nodes, i).map((k) => nodes[k].text);
  };
  const cases = [
    ['Global', 'Sætninger', ['if', 'switch', 'for', 'for...of', 'for...in', 'while', 'do', 'break', 'continue', 'return', 'try', 'throw', 'function', 'async', 'await', 'class', 'let', 'const', 'var', 'import', 'export']],
    ['Global', 'Operatorer', ['Sammenligning', 'Nullish ??', 'Valgfri kæde ?.', 'Spredning ...', 'Destrukturering', 'Skabelonstrenge', 'Pilefunktioner']],
    ['Global', 'JSON', ['parse()', 'stringify()']],
    ['Global', 'Promise', ['then()', 'catch()', 'finally()', 'all()', 'allSettled()', 'any()', 'race()']],
    ['Global', 'Object', ['keys()', 'values()', 'entries()', 'assign()', 'freeze()']],
    ['Global', 'Map', ['size', 'get()', 'set()', 'has()', 'delete()']],
    ['Global', 'Set', ['size', 'add()', 'has()']],
    ['Global', 'WeakMap', ['get()', 'set()']],
    ['Global', 'Symbol', ['iterator', 'for()']],
    ['Global', 'Error', ['message', 'name', 'stack', 'cause']],
    ['Global', 'DateTimeFormat', ['format()', 'formatToParts()']],
    ['Global', 'NumberFormat', ['format()']],
    ['Window', 'console', ['log()', 'error()', 'table()']],
    ['Window', 'Storage', ['getItem()', 'setItem()', 'removeItem()']],
    ['Window', 'Response', ['ok', 'status', 'json()', 'text()']],
    ['Window', 'FormData', ['get()', 'append()']],
    ['Window', 'URL', ['searchParams', 'hostname']],
    ['Window', 'URLSearchParams', ['get()', 'set()']],
    ['Element', 'HTMLInputElement', ['value', 'checked', 'valueAsNumber']],
    ['Element', 'HTMLFormElement', ['elements', 'submit()', 'reset()', 'requestSubmit()']],
    ['Element', 'HTMLSelectElement', ['value', 'selectedIndex', 'options', 'add()', 'remove()']],
    ['Element', 'HTMLMediaElement', ['currentTime', 'play()', 'pause()']],
    ['Element', 'HTMLCanvasElement', ['getContext()']],
    ['Element', 'CanvasRenderingContext2D', ['fillRect()', 'beginPath()', 'fillText()']],
  ];
  for (const [name, object, want] of cases) {
    const got = under(name, object);
    for (const w of want) assert.ok(got.includes(w), `${name} > ${object}: ${w}`);
  }
  // response.json() is the instance method, not the static Response.json().
  const json = objects.Window.nodes.find((n) => n.text === 'json()' && n.data.includes('svar.json'));
  assert.ok(json, 'svar.json()');
});

test('the event objects are grouped under Events with Event first', () => {
  const { nodes } = objects['Events objekter'];
  const groups = nodes.filter((n) => n.depth === 1).map((n) => n.text);
  assert.equal(groups[0], 'Event');
  for (const g of ['MouseEvent', 'KeyboardEvent', 'PointerEvent', 'TouchEvent', 'Touch', 'SubmitEvent']) assert.ok(groups.includes(g), g);
});

test('the panel search for the word at the caret finds the expected members', () => {
  const cases = [
    ['Document', 'getelement', 'getElementById()'],
    ['Document', 'queryselectorall', 'querySelectorAll()'],
    ['Element', 'addevent', 'addEventListener()'],
    ['String', 'touppercase', 'toUpperCase()'],
    ['Math', 'pi', 'PI'],
    ['Window', 'settimeout', 'setTimeout()'],
    ['classList', 'toggle', 'toggle()'],
    ['Events objekter', 'preventdefault', 'preventDefault()'],
    ['Events objekter', 'clientx', 'clientX'],
  ];
  for (const [name, word, want] of cases) assert.equal(panelSearch(objects[name].nodes, word)?.text, want, `${name}: ${word}`);
});

test('the information structure is sound: pairs, pages, links', () => {
  assert.deepEqual(info.problems, []);
  assert.ok(existsSync(join(pageDir, 'Design og funktioner', 'design.css')));
  assert.ok(existsSync(join(pageDir, 'Design og funktioner', 'funktioner.js')));
  const named = new Set(info.nodes.map((n) => n.data));
  assert.equal(named.size, info.nodes.length, 'every node has its own page');
  const pages = readdirSync(pageDir).filter((f) => f.endsWith('.html')).map((f) => f.slice(0, -5));
  assert.deepEqual(pages.filter((p) => !named.has(p)), [], 'pages no node names');
  const lower = pages.map((p) => p.toLowerCase());
  assert.equal(new Set(lower).size, lower.length, 'page names differ in more than letter case');
});

test('the information structure follows the panel: top node, categories, objects and their members', () => {
  const { nodes } = info;
  assert.equal(nodes[0].text, 'Information');
  assert.equal(nodes[0].picture, 3);
  assert.equal(nodes.filter((n) => n.depth === 0).length, 1);
  const cats = children(nodes, 0);
  assert.deepEqual(cats.map((i) => nodes[i].text), Object.keys(PANEL));
  for (const ci of cats) {
    assert.equal(nodes[ci].picture, 6);
    const objs = children(nodes, ci);
    assert.deepEqual(objs.map((i) => nodes[i].text), PANEL[nodes[ci].text].map(topText));
    for (const [k, oi] of objs.entries()) {
      const name = PANEL[nodes[ci].text][k];
      assert.equal(nodes[oi].picture, 4, name);
      // Same members in the same order as the panel, as bare names with the matching picture.
      const panel = objects[name].nodes;
      const infoNames = [];
      const panelNames = [];
      const walk = (i) => {
        for (const c of children(nodes, i)) {
          infoNames.push(`${nodes[c].text}:${nodes[c].picture}`);
          walk(c);
        }
      };
      walk(oi);
      for (const n of panel.slice(1)) panelNames.push(`${n.text.replace(/\(\)$/, '')}:${INFO_PIC_OF_OBJ[n.picture]}`);
      assert.deepEqual(infoNames, panelNames, name);
    }
  }
});

test('look-ups by the word at the caret land on the right topic', () => {
  const { nodes } = info;
  // The information box takes the first node whose text equals the word, ignoring case.
  const pageOf = (word) => findNode(nodes, word)?.data;
  assert.equal(pageOf('getelementbyid'), 'Document_getElementById');
  // window.document comes first in the tree; its page leads on to the object.
  assert.equal(pageOf('document'), 'Window_document');
  for (const name of ['document', 'location', 'history', 'navigator', 'screen', 'classList']) {
    const page = pageOf(name);
    const obj = findNode(nodes.filter((n) => n.picture === 4), name).data;
    if (page !== obj) assert.ok(readFileSync(join(pageDir, `${page}.html`), 'utf8').includes(`href="${obj}.html"`), `${page} links to ${obj}`);
  }
  assert.equal(pageOf('encodeURIComponent'), 'Global_encodeURIComponent');
  assert.equal(pageOf('MouseEvent'), 'MouseEvent');
  assert.equal(pageOf('Information'), 'Information');
});

test('every page has a heading and our description, and member pages show their syntax', () => {
  for (const n of info.nodes) {
    const html = readFileSync(join(pageDir, `${n.data}.html`), 'utf8');
    assert.match(html, /<h1>[^<]+<\/h1>/, n.data);
    assert.match(html, /<h1>[^<]+<\/h1>\r?\n<p>.{20,}/, `${n.data}: description after the heading`);
    if ([5, 8, 9].includes(n.picture)) {
      assert.match(html, /<h2>Syntaks<\/h2>\r?\n<pre>[^<]*\b\w+/, `${n.data}: syntax`);
      assert.ok(html.includes(`${n.text}`), `${n.data}: names its member`);
    }
  }
  // Code in pages is escaped: the examples hold < and > and &, which must show as text.
  const write = readFileSync(join(pageDir, 'Document_write.html'), 'utf8');
  assert.ok(write.includes('document.write(&quot;&lt;p&gt;Hej&lt;/p&gt;&quot;);'));
});

test('look-ups of the language and the global objects land on their pages', () => {
  const pageOf = (word) => findNode(info.nodes, word)?.data;
  const cases = {
    for: 'Saetninger_for',
    if: 'Saetninger_if',
    try: 'Saetninger_try',
    await: 'Saetninger_await',
    JSON: 'JSON',
    Promise: 'Promise',
    console: 'console',
    DateTimeFormat: 'Intl_DateTimeFormat',
    HTMLInputElement: 'HTMLInputElement',
  };
  for (const [word, want] of Object.entries(cases)) assert.equal(pageOf(word), want, word);
  // The panel's search finds the statement before the for...of and for...in pages.
  assert.equal(panelSearch(objects.Global.nodes, 'for')?.text, 'for');
});

test('pages show readable types, never declaration syntax, and name the first edition', () => {
  // Type and parameter lines of the facts list: TypeScript (=>, "is", "S | undefined", T[])
  // and Web IDL names (DOMString, unsigned long, sequence<...>) must not show.
  const bad = /=&gt;|\bis [A-Z]|\| undefined|\b[A-Z]\[\]|DOMString|USVString|unsigned long|unrestricted double|sequence&lt;|\bvoid\b/;
  for (const n of info.nodes) {
    const html = readFileSync(join(pageDir, `${n.data}.html`), 'utf8');
    const facts = /<dl class="fakta">(.*?)<\/dl>/.exec(html)?.[1] ?? '';
    assert.doesNotMatch(facts, bad, `${n.data}: ${facts.match(bad)?.[0]}`);
  }
  const fact = (page, dt) => new RegExp(`<dt>${dt}</dt><dd>([^<]*(?:<(?!/dd>)[^<]*)*)</dd>`).exec(readFileSync(join(pageDir, `${page}.html`), 'utf8'))?.[1];
  const editions = {
    Array_join: 'ES1 (1997)',
    Array_push: 'ES3 (1999)',
    Array_map: 'ES5 (2009)',
    Array_includes: 'ES2016',
    Array_at: 'ES2022',
    String_trim: 'ES5 (2009)',
    RegExp_test: 'ES3 (1999)',
    Promise_then: 'ES2015',
    JSON_parse: 'ES5 (2009)',
    Object_keys: 'ES5 (2009)',
    Object_hasOwn: 'ES2022',
    Saetninger_switch: 'ES3 (1999)',
    Saetninger_let: 'ES2015',
    Operatorer_Nullish_: 'ES2020',
    Intl_DateTimeFormat_format: 'ECMA-402 (2012)',
  };
  for (const [page, want] of Object.entries(editions)) assert.equal(fact(page, 'Udgave'), want, page);
  assert.equal(fact('Array_filter', 'Returnerer'), 'et array af værdier');
  assert.equal(fact('Array_find', 'Returnerer'), 'en værdi eller undefined');
  assert.equal(fact('Element_innerHTML', 'Type'), 'en streng');
  assert.equal(fact('Element_clientWidth', 'Type'), 'et tal');
});
