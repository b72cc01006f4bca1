// Consistency of the committed HTML code lists (data/Program/Dir/Html, Attributes, Betweentags,
// Values and their originals in Backup), read as the program reads them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const program = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const dir = (sub) => join(program, 'Dir', sub);
const FOLDERS = ['Html', 'Attributes', 'Betweentags', 'Values'];
const CATEGORY_FILES = [
  '_Koder.txt', '_grundkoder.txt', '_audioVideo.txt', '_billeder.txt', '_form.txt', '_formatering.txt',
  '_indhold.txt', '_links.txt', '_lists.txt', '_meta.txt', '_programmering.txt', '_frames.txt',
  '_tables.txt', '_tekst.txt',
];
const COMMON_GLOBALS = ['class', 'id', 'style', 'title', 'lang', 'dir', 'hidden'];
const EDITABLE = {
  'MedSlutkode.txt': 'Html',
  'UdenSlutkode.txt': 'Html',
  'Ekskluderet.txt': 'Html',
  '_undtagelser.txt': 'Attributes',
};

function lines(path) {
  const text = readFileSync(path, 'latin1');
  return text.endsWith('\r\n') ? text.slice(0, -2).split('\r\n') : text ? text.split('\r\n') : [];
}
const list = (sub, name) => lines(join(dir(sub), name));
const lowerSet = (xs) => new Set(xs.map((x) => x.toLowerCase()));

const all = list('Html', 'AlleKoder.txt');
const withEnd = list('Html', 'MedSlutkode.txt');
const withoutEnd = list('Html', 'UdenSlutkode.txt');
const excluded = list('Html', 'Ekskluderet.txt');
const allSet = lowerSet(all);
const withEndSet = lowerSet(withEnd);
const withoutEndSet = lowerSet(withoutEnd);

// Left out of the check's structure: a whole name in the list, or a name whose first character
// is a single-character entry.
const isExcluded = (name) =>
  excluded.some((e) => e.toLowerCase() === name.toLowerCase() || (e.length === 1 && name.startsWith(e)));
const elements = all.filter((n) => !isExcluded(n));

// The code of a code-list line: the name up to a blank or '>' (a line may carry attributes).
const codeOf = (line) => /^<([^ >]*)/.exec(line)?.[1] ?? '';
// A code-list line as it is inserted: a start code, and the end code right after it when the
// code has one.
function assertInsertForm(line, where) {
  const name = codeOf(line);
  assert.ok(allSet.has(name.toLowerCase()), `${where}: ${line} er ikke i AlleKoder.txt`);
  if (isExcluded(name)) return;
  const expected = withEndSet.has(name.toLowerCase()) ? `<${name}></${name}>` : `<${name}>`;
  assert.equal(line, expected, where);
}

test('the reference lists are sorted ignoring case, without duplicates, one name a line', () => {
  for (const name of ['AlleKoder.txt', 'MedSlutkode.txt', 'UdenSlutkode.txt', 'Ekskluderet.txt']) {
    const xs = list('Html', name);
    assert.ok(xs.length > 0, name);
    assert.equal(lowerSet(xs).size, xs.length, `${name} har dubletter`);
    const keys = xs.map((x) => x.toLowerCase());
    assert.deepEqual(keys, [...keys].sort(), `${name} er ikke sorteret`);
    for (const x of xs) assert.match(x, /^[^\s<>]+$/, `${name}: "${x}"`);
  }
});

test('codes with and without end codes are disjoint and together cover every known code', () => {
  assert.deepEqual(withEnd.filter((n) => withoutEndSet.has(n.toLowerCase())), []);
  assert.deepEqual(elements.filter((n) => !withEndSet.has(n.toLowerCase()) && !withoutEndSet.has(n.toLowerCase())), []);
  assert.deepEqual([...withEnd, ...withoutEnd].filter((n) => !allSet.has(n.toLowerCase()) && !isExcluded(n)), []);
  for (const known of ['p', 'ul', 'table', 'script']) assert.ok(withEndSet.has(known), known);
  for (const known of ['br', 'img', 'input', 'meta', '!doctype']) assert.ok(withoutEndSet.has(known), known);
  assert.ok(allSet.has('!doctype'));
  for (const obsolete of ['font', 'center', 'frame', 'frameset', 'marquee']) assert.ok(!allSet.has(obsolete), obsolete);
});

test('comments, script blocks and processing instructions stay out of the structure', () => {
  for (const c of ['!', '%', '?']) assert.ok(excluded.includes(c), c);
  assert.ok(isExcluded('!--') && isExcluded('!DOCTYPE') && isExcluded('%') && isExcluded('?xml'));
  assert.deepEqual(elements.filter(isExcluded), []);
});

test('every category line names a known code in the form it is inserted', () => {
  for (const file of CATEGORY_FILES) {
    const xs = list('Html', file);
    assert.ok(xs.length > 0, `${file} er tom`);
    assert.equal(new Set(xs).size, xs.length, `${file} har dubletter`);
    for (const line of xs) assertInsertForm(line, file);
  }
  const everything = new Set(list('Html', '_Koder.txt').map(codeOf));
  assert.deepEqual(elements.filter((e) => !everything.has(e)), [], 'koder der mangler i _Koder.txt');
  const inSome = new Set(CATEGORY_FILES.slice(1).flatMap((f) => list('Html', f).map(codeOf)));
  assert.deepEqual(elements.filter((e) => !inSome.has(e)), [], 'koder uden kategori');
});

test('every element has an attribute file ending with the common global attributes', () => {
  const attr = dir('Attributes');
  for (const el of elements) {
    const path = join(attr, `${el}.txt`);
    assert.ok(existsSync(path), `${el}.txt mangler`);
    const xs = lines(path);
    assert.deepEqual(xs.slice(-COMMON_GLOBALS.length), COMMON_GLOBALS, `${el}.txt`);
    assert.equal(new Set(xs).size, xs.length, `${el}.txt har dubletter`);
    for (const a of xs) assert.match(a, /^[a-z][a-z0-9-]*$/, `${el}.txt: "${a}"`);
  }
  assert.ok(lines(join(attr, 'img.txt')).includes('src'));
  assert.ok(lines(join(attr, 'body.txt')).includes('onbeforeunload'));
  assert.ok(!lines(join(attr, 'img.txt')).includes('align'), 'forældet attribut');
});

test('the global lists hold what the check accepts everywhere', () => {
  const globals = list('Attributes', '_globaleAttributter.txt');
  const events = new Set(list('Attributes', '_globaleEvents.txt'));
  for (const g of [...COMMON_GLOBALS, 'tabindex', 'contenteditable']) assert.ok(globals.includes(g), g);
  for (const e of ['onclick', 'onload', 'onkeydown']) assert.ok(events.has(e), e);
  for (const file of ['_formEvents.txt', '_mediaEvents.txt']) {
    const xs = list('Attributes', file);
    assert.ok(xs.length > 0, file);
    assert.deepEqual(xs.filter((e) => !events.has(e)), [], `${file} uden for de globale events`);
  }
  const attributeNames = new Set(readdirSync(dir('Attributes')).flatMap((f) => lines(join(dir('Attributes'), f))));
  const booleans = list('Attributes', '_undtagelser.txt');
  for (const b of ['checked', 'disabled', 'controls', 'async', 'hidden']) assert.ok(booleans.includes(b), b);
  assert.deepEqual(booleans.filter((b) => !attributeNames.has(b)), []);
});

test('between files name known elements that hold codes in the form they are inserted', () => {
  const files = readdirSync(dir('Betweentags'));
  for (const el of ['html', 'head', 'ul', 'ol', 'table', 'tr', 'select']) assert.ok(files.includes(`${el}.txt`), el);
  for (const f of files) {
    assert.ok(withEndSet.has(f.replace(/\.txt$/, '')), `${f}: ingen kode med slutkode`);
    for (const line of list('Betweentags', f)) assertInsertForm(line, f);
  }
  assert.deepEqual(list('Betweentags', 'ul.txt'), ['<li></li>']);
});

test('value files belong to an attribute the code (or every code) accepts', () => {
  const globals = new Set(list('Attributes', '_globaleAttributter.txt'));
  const elementFiles = readdirSync(dir('Attributes')).filter((f) => !f.startsWith('_'));
  const anywhere = new Set(elementFiles.flatMap((f) => list('Attributes', f)));
  for (const f of readdirSync(dir('Values'))) {
    const m = /^([a-z-]+)(?:_([a-z0-9]+))?\.txt$/.exec(f);
    assert.ok(m, f);
    const [, attribute, code] = m;
    if (code) assert.ok(globals.has(attribute) || list('Attributes', `${code}.txt`).includes(attribute), f);
    else assert.ok(globals.has(attribute) || anywhere.has(attribute), f);
    const xs = list('Values', f);
    assert.ok(xs.some((v) => !/^[A-Z]{2}/.test(v)), `${f} har kun overskrifter`);
  }
  assert.ok(list('Values', 'type_input.txt').includes('checkbox'));
  assert.equal(list('Values', 'type_link.txt')[0], 'CSS');
});

test('the originals in Backup equal the shipped lists byte for byte', () => {
  const backup = join(program, 'Backup');
  for (const [name, sub] of Object.entries(EDITABLE)) {
    assert.ok(readFileSync(join(backup, name)).equals(readFileSync(join(dir(sub), name))), name);
  }
  const shipped = readdirSync(dir('Attributes')).sort();
  assert.deepEqual(readdirSync(join(backup, 'Attributes')).sort(), shipped);
  for (const f of shipped) {
    assert.ok(readFileSync(join(backup, 'Attributes', f)).equals(readFileSync(join(dir('Attributes'), f))), f);
  }
});

test('every list file is Windows-1252 text with CR LF line ends', () => {
  const paths = [
    ...FOLDERS.flatMap((sub) => readdirSync(dir(sub)).map((f) => join(dir(sub), f))),
    ...Object.keys(EDITABLE).map((f) => join(program, 'Backup', f)),
    ...readdirSync(join(program, 'Backup', 'Attributes')).map((f) => join(program, 'Backup', 'Attributes', f)),
  ];
  for (const p of paths) {
    const bytes = readFileSync(p);
    assert.ok(bytes.length > 0, `${p} er tom`);
    assert.ok(!(bytes[0] === 0xef && bytes[1] === 0xbb), `${p} har BOM`);
    for (let i = 0; i < bytes.length; i++) {
      const b = bytes[i];
      if (b === 0x0a) assert.equal(bytes[i - 1], 0x0d, `${p}: LF uden CR ved ${i}`);
      else if (b === 0x0d) assert.equal(bytes[i + 1], 0x0a, `${p}: CR uden LF ved ${i}`);
      else assert.ok(b >= 0x20 && ![0x7f, 0x81, 0x8d, 0x8f, 0x90, 0x9d].includes(b), `${p}: byte ${b} ved ${i}`);
    }
    assert.deepEqual([...bytes.subarray(-2)], [0x0d, 0x0a], `${p} ender ikke med CR LF`);
    assert.ok(!lines(p).includes(''), `${p} har en tom linje`);
  }
});
