// Browser support: the reference pages of HTML codes and attributes, CSS properties and rules
// and JavaScript members carry the support table made from the pinned compatibility data.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { noteHtml, readNotes } from '../lib/compat.mjs';
import { checkStructure } from './structure-check.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program', 'Struktur');
// Pages are stored with CR LF; the checks read them with plain line ends.
const read = (structure, pg) => readFileSync(join(root, structure, 'tekstfiler', `${pg}.html`), 'utf8').replace(/\r\n/g, '\n');
const BROWSERS = ['Chrome', 'Edge', 'Firefox', 'Safari', 'Chrome på Android', 'Firefox på Android', 'Safari på iOS'];

function table(html) {
  const m = /<h2>Browserunderstøttelse<\/h2>\n(?:<p class="note">.*<\/p>\n)*<table class="browsere">\n<tr><th>Browser<\/th><th>Understøttet<\/th><\/tr>\n((?:<tr>.*<\/tr>\n)+)<\/table>/.exec(html);
  if (!m) return null;
  return Object.fromEntries([...m[1].matchAll(/<tr><td>([^<]+)<\/td><td>([^<]+)<\/td><\/tr>/g)].map((r) => [r[1], r[2]]));
}

// Pages of one kind in a structure, picked by their heading.
function pages(structure, isKind) {
  const { nodes } = checkStructure(join(root, structure));
  const out = [];
  for (const n of new Set(nodes.map((x) => x.data))) {
    const html = read(structure, n);
    const h1 = /<h1>([^<]*)<\/h1>/.exec(html)?.[1] ?? '';
    if (isKind(h1, n, html)) out.push({ page: n, html });
  }
  return out;
}

test('support tables name the seven browsers with a Danish answer each', () => {
  const t = table(read('CSS', 'display'));
  assert.deepEqual(Object.keys(t), BROWSERS);
  for (const v of Object.values(t)) assert.match(v, /^(ja(, fra version [\d.]+( eller tidligere)?)?( \(.+\))?|nej( \(.+\))?|delvis, .+|kun i testudgaven)$/, v);
  assert.equal(table(read('JavaScript', 'Array_at')).Safari, 'ja, fra version 15.4');
  assert.equal(table(read('Html5', 'dialog')).Firefox, 'ja, fra version 98');
  assert.ok(table(read('JavaScript', 'Promise')), 'Promise');
  assert.ok(table(read('JavaScript', 'Saetninger_for_of')), 'for...of');
});

test('nearly every code, attribute, property, rule and member page has its support table', () => {
  const kinds = [
    // ARIA attributes are a matter of the assistive software, which the data does not follow.
    ['Html5', 'koder og attributter', (h1, pg) => (/^&lt;/.test(h1) && pg !== 'doctype') || (pg.startsWith('attribut_') && !pg.startsWith('attribut_aria-'))],
    ['CSS', 'egenskaber og regler', (h1) => /^@?-?[a-z][a-z0-9-]*$/.test(h1)],
    ['JavaScript', 'medlemmer', (h1, pg, html) => /<p class="note">(Egenskab|Metode|Event|Konstant|Sætning|Operator) i /.test(html)],
  ];
  for (const [structure, what, isKind] of kinds) {
    const list = pages(structure, isKind);
    const without = list.filter((p) => !table(p.html)).map((p) => p.page);
    const share = 1 - without.length / list.length;
    console.log(`${structure}: ${list.length} ${what}, ${(share * 100).toFixed(1)} % med browsertabel`);
    assert.ok(list.length > 100, `${structure}: ${list.length} pages`);
    assert.ok(share >= 0.95, `${structure}: uden tabel: ${without.join(' ')}`);
  }
});

test('a feature no browser ships says so at the top of its page', () => {
  const html = read('CSS', 'path-length');
  assert.match(html, /<h1>path-length<\/h1>\n<p class="note"><strong>Bemærk:<\/strong> Egenskaben path-length er endnu ikke med i nogen af de store browsere/);
  // ... and a shipped one does not.
  assert.doesNotMatch(read('CSS', 'display'), /Bemærk:<\/strong>/);
});

// Every page of every structure, read once.
function allPages() {
  const out = [];
  for (const structure of readdirSync(root)) {
    const dir = join(root, structure, 'tekstfiler');
    if (!existsSync(dir)) continue;
    for (const f of readdirSync(dir).filter((f) => f.endsWith('.html'))) out.push({ where: `${structure}/${f}`, html: read(structure, f.slice(0, -5)) });
  }
  return out;
}

test('every "delvis" cell points to a Danish note under its table, and every Danish note is used', () => {
  const notes = readNotes();
  const unused = new Set([...notes.values()].map(noteHtml));
  const without = [];
  let cells = 0;
  for (const { where, html } of allPages()) {
    const items = [...(/<\/table>\n(?:<p class="note">.*<\/p>\n)?<ol class="note">\n((?:<li>.*<\/li>\n)+)<\/ol>/.exec(html)?.[1] ?? '').matchAll(/<li>(.*)<\/li>/g)].map((m) => m[1]);
    for (const m of html.matchAll(/<td>(delvis, [^<]*)<\/td>/g)) {
      cells++;
      const n = /\(note (\d+)\)$/.exec(m[1]);
      if (!n || !items[n[1] - 1]) without.push(`${where}: ${m[1]}`);
    }
    // A text is counted as used only when it is made of whole notes joined by blanks.
    for (const item of items) for (const t of unused) if (item === t || item.startsWith(`${t} `) || item.endsWith(` ${t}`) || item.includes(` ${t} `)) unused.delete(t);
  }
  assert.ok(cells > 40, `kun ${cells} delvis-celler`);
  assert.deepEqual(without, [], 'delvis uden dansk note (skriv den i texts/kompatibilitet/noter.txt)');
  assert.deepEqual([...unused], [], 'danske noter, som ingen side bruger');
});

test('the notes file reads entries exactly and refuses broken ones', () => {
  const notes = readNotes('# c\n== The <code>x</code> value.\nDansk `x`\nfortsat.\n\n== Other.\nTo.\n');
  assert.deepEqual([...notes], [['The <code>x</code> value.', 'Dansk `x` fortsat.'], ['Other.', 'To.']]);
  assert.equal(noteHtml('Brug `a < b` her'), 'Brug <code>a &lt; b</code> her');
  for (const [text, re] of [
    ['== A\nx\n== A\ny\n', /to gange/],
    ['tekst\n== A\nx\n', /tekst uden note/],
    ['== A\n\n== B\nx\n', /"A" har ingen dansk tekst/],
  ]) assert.throws(() => readNotes(text), re, text);
});
