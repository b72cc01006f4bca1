// The program's own help, the information structure "Information": the pair and its pages are
// sound, every topic the program opens (the list in src/core/shell/HelpTopics.cpp) reaches a page
// about it, and the shortcut page lists exactly the shortcuts of texts/information/genvejstaster.txt.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkStructure, findNode } from './structure-check.mjs';
import { readShortcuts, KEY_RE, SHORTCUT_TOPIC } from '../generators/70-information.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..', '..');
const dir = join(repo, 'data', 'Program', 'Struktur', 'Information');
const pages = join(dir, 'tekstfiler');
const unescape = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
const crlfOnly = (file) => !/(^|[^\r])\n/.test(readFileSync(file, 'latin1'));
const pageOf = (n) => readFileSync(join(pages, `${n.data}.html`), 'utf8');

// The topics the program opens, as the code lists them.
function programTopics() {
  const src = readFileSync(join(repo, 'src', 'core', 'shell', 'HelpTopics.cpp'), 'utf8');
  return [...src.matchAll(/QStringLiteral\("([^"]+)"\)/g)].map((m) => m[1]).filter((t) => t !== 'Information');
}

// The rows of the shortcut table: the key in a <kbd> element in the first cell, then where it
// works and the command.
export function shortcutRows(html) {
  const table = /<table id="genvejstaster">([\s\S]*?)<\/table>/.exec(html);
  if (!table) return null;
  return [...table[1].matchAll(/<tr><td><kbd>([^<]*)<\/kbd><\/td><td>([^<]*)<\/td><td>([^<]*)<\/td>/g)].map((m) => ({
    tast: unescape(m[1]),
    hvor: unescape(m[2]),
    kommando: unescape(m[3]),
  }));
}

test('the structure "Information" is a sound pair under the top node "Dererez" with unambiguous node texts', () => {
  const { nodes, problems } = checkStructure(dir);
  assert.deepEqual(problems, []);
  assert.ok(crlfOnly(join(dir, 'struktur.txt')) && crlfOnly(join(dir, 'data.txt')));
  assert.deepEqual(nodes.filter((n) => n.depth === 0).map((n) => n.text), ['Dererez']);
  // A look-up takes the first node whose text equals the topic ignoring case: no two may clash.
  const seen = new Map();
  for (const n of nodes) {
    const k = n.text.toLowerCase();
    assert.ok(!seen.has(k), `${n.text} står to gange`);
    seen.set(k, n);
  }
  // Every page is reached from the tree, and every page is about its node.
  const files = readdirSync(pages).filter((f) => f.endsWith('.html'));
  assert.deepEqual(files.sort(), nodes.map((n) => `${n.data}.html`).sort());
  const wrong = nodes.filter((n) => !pageOf(n).includes(`<h1>${n.text.replace(/&/g, '&amp;')}</h1>`));
  assert.deepEqual(wrong.map((n) => n.text), []);
});

test('every topic the program opens has its node and page, and the code lists them sorted', () => {
  const topics = programTopics();
  assert.ok(topics.length > 50, `${topics.length} emner`);
  const sorted = [...topics].sort((a, b) => (a.toLowerCase() < b.toLowerCase() ? -1 : a.toLowerCase() > b.toLowerCase() ? 1 : 0));
  assert.deepEqual(topics, sorted);
  const { nodes } = checkStructure(dir);
  const missing = topics.filter((t) => !findNode(nodes, t));
  assert.deepEqual(missing, []);
  // The program opens the first node; that one must be a page with a text of its own.
  const thin = topics.filter((t) => pageOf(findNode(nodes, t)).replace(/<[^>]+>/g, '').length < 400);
  assert.deepEqual(thin, []);
  // The file box opens the topic of a file's extension without its point.
  for (const ext of ['asp', 'bat', 'html', 'inc', 'js', 'vbs', 'css', 'wsf', 'asa', 'rtf']) assert.ok(findNode(nodes, ext), ext);
});

test('the shortcut page lists every shortcut of the data file, one row each, the key in a kbd element', () => {
  const data = readShortcuts();
  const { nodes } = checkStructure(dir);
  const rows = shortcutRows(pageOf(findNode(nodes, SHORTCUT_TOPIC)));
  assert.ok(rows, 'tabellen med id="genvejstaster" mangler');
  assert.deepEqual(rows, data.map(({ tast, hvor, kommando }) => ({ tast, hvor, kommando })));
  assert.ok(rows.every((r) => KEY_RE.test(r.tast)));
  // The commands the shortcut list of the program must name.
  const keysOf = (hvor) => new Set(rows.filter((r) => r.hvor === hvor).map((r) => r.tast));
  const main = keysOf('Hovedvinduet');
  for (const k of ['Ctrl+N', 'Ctrl+O', 'Ctrl+S', 'Ctrl+Alt+S', 'Ctrl+L', 'Ctrl+Q', 'F9', 'F10', 'F11', 'Ctrl+K', 'Ctrl+Ins', 'Ctrl+T', 'Ctrl+G', 'Ctrl+Alt+H', 'Ctrl+Alt+V'])
    assert.ok(main.has(k), k);
  assert.ok(keysOf('Filboksen').has('Shift+Del') && keysOf('Filboksen').has('F2'));
});

test('a key named in the command table of any help page is one of the program\'s shortcuts', () => {
  const known = new Set(readShortcuts().map((r) => r.tast));
  const unknown = [];
  for (const f of readdirSync(pages).filter((x) => x.endsWith('.html'))) {
    const html = readFileSync(join(pages, f), 'utf8');
    for (const m of html.matchAll(/<td>((?:<kbd>[^<]+<\/kbd>(?:, )?)+)<\/td>/g))
      for (const k of m[1].matchAll(/<kbd>([^<]+)<\/kbd>/g)) if (!known.has(k[1])) unknown.push(`${f}: ${k[1]}`);
  }
  assert.deepEqual(unknown, []);
});

test('the shortcut list has each key at most once per place and only keys written the program\'s way', () => {
  assert.throws(() => readShortcuts(join(here, 'no-such-file.txt')));
  const rows = readShortcuts();
  const places = new Set(rows.map((r) => r.hvor));
  for (const p of places) {
    const keys = rows.filter((r) => r.hvor === p).map((r) => r.tast);
    assert.equal(new Set(keys).size, keys.length, p);
  }
  for (const bad of ['ctrl+n', 'Alt+Ctrl+S', 'Ctrl+', 'F13', 'Delete']) assert.ok(!KEY_RE.test(bad), bad);
});
