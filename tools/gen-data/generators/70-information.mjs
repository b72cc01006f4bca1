// The program's own help: the information structure "Information", one page per window, bar and
// box that the program opens with a topic, under the top node "Dererez". The texts are ours
// (texts/information); the order of the tree is texts/information/index.mjs, and the keyboard
// shortcuts of the whole program come from texts/information/genvejstaster.txt, written into the
// page "Programmets genvejstaster" as a table with one row per shortcut.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { page, esc, pageName } from '../lib/page.mjs';
import { writeInfoStructure } from './60-asp.mjs';
import træ, { STRUKTUR, emner } from '../texts/information/index.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const SHORTCUT_FILE = join(here, '..', 'texts', 'information', 'genvejstaster.txt');
export const SHORTCUT_TOPIC = 'Programmets genvejstaster';

// A key combination as the program names it: modifiers in the order Ctrl, Alt, Shift, then one
// key (a letter, a digit, F1-F12, Del, Ins, Esc).
export const KEY_RE = /^(Ctrl\+)?(Alt\+)?(Shift\+)?([A-Z0-9]|F[1-9]|F1[0-2]|Del|Ins|Esc)$/;

// genvejstaster.txt: one shortcut a line, four fields separated by tabs: key, where it works,
// the command, what it does. Lines starting with # and empty lines are comments.
export function readShortcuts(file = SHORTCUT_FILE) {
  const rows = [];
  readFileSync(file, 'utf8')
    .split(/\r?\n/)
    .forEach((line, i) => {
      if (line.trim() === '' || line.startsWith('#')) return;
      const f = line.split('\t');
      if (f.length !== 4 || f.some((x) => x.trim() === '')) throw new Error(`genvejstaster.txt linje ${i + 1}: fire felter skilt af tabulator`);
      const [tast, hvor, kommando, hvad] = f.map((x) => x.trim());
      if (!KEY_RE.test(tast)) throw new Error(`genvejstaster.txt linje ${i + 1}: tasten "${tast}" er ikke skrevet som Ctrl+Alt+Shift+Tast`);
      rows.push({ tast, hvor, kommando, hvad });
    });
  const seen = new Set();
  for (const r of rows) {
    const k = `${r.tast}\t${r.hvor}`;
    if (seen.has(k)) throw new Error(`genvejstaster.txt: ${r.tast} står to gange under ${r.hvor}`);
    seen.add(k);
  }
  return rows;
}

// Our text markup (escaped first): `kode`, {Ctrl+K} for a key, [[Emne]] or [[Emne|tekst]] for a
// link to another help page, **fed** for the caption of a button or field.
// Code spans are taken first, so braces and brackets inside them stay as written.
function inline(s, links) {
  return String(s)
    .split('`')
    .map((part, i) => {
      if (i % 2) return `<code>${esc(part)}</code>`;
      return esc(part)
        .replace(/\{([^{}]+)\}/g, (_, k) => kbd(k))
        .replace(/\*\*([^*]+)\*\*/g, '<b>$1</b>')
        .replace(/\[\[([^\]|]+)(?:\|([^\]]+))?\]\]/g, (_, t, text) => links(t, text));
    })
    .join('');
}

// Keys named in running text may also be plain keys such as Enter; those in the key column of a
// command table must be shortcuts of the program (see genvejstaster.txt).
const PLAIN_KEY_RE = /^(Enter|Tab|Mellemrum|Backspace|Piletaster|Ctrl|Shift|Alt)$/;

function kbd(keys, strict = false) {
  return keys
    .split(/\s*,\s*/)
    .map((k) => {
      if (!KEY_RE.test(k) && (strict || !PLAIN_KEY_RE.test(k))) throw new Error(`ukendt tast "${k}"`);
      return `<kbd>${k}</kbd>`;
    })
    .join(', ');
}

function paragraphs(s, links) {
  return String(s)
    .split(/\n\s*\n/)
    .map((p) => p.trim())
    .filter(Boolean)
    .map((p) => (p.startsWith('- ') ? list(p, links) : `<p>${inline(p, links)}</p>`))
    .join('\n');
}

// A paragraph whose lines all start with "- " is a bullet list.
function list(p, links) {
  const items = p.split(/\n(?=- )/).map((l) => `<li>${inline(l.replace(/^- /, '').replace(/\s*\n\s*/g, ' '), links)}</li>`);
  return `<ul>\n${items.join('\n')}\n</ul>`;
}

function commandTable(rows, links) {
  const withKeys = rows.some((r) => r[1]);
  const head = withKeys ? '<tr><th>Knap eller kommando</th><th>Tast</th><th>Hvad den gør</th></tr>' : '<tr><th>Knap eller kommando</th><th>Hvad den gør</th></tr>';
  const body = rows.map(([navn, tast, hvad]) => {
    if (hvad === undefined) throw new Error(`kommandoen ${navn}: tre felter (navn, tast, forklaring)`);
    const cells = [`<td>${inline(navn, links)}</td>`];
    if (withKeys) cells.push(`<td>${tast ? kbd(tast, true) : ''}</td>`);
    cells.push(`<td>${inline(hvad, links)}</td>`);
    return `<tr>${cells.join('')}</tr>`;
  });
  return `<table>\n${head}\n${body.join('\n')}\n</table>`;
}

function steps(trin, links) {
  return `<ol>\n${trin.map((t) => `<li>${inline(t, links)}</li>`).join('\n')}\n</ol>`;
}

// The shortcut table: one row per shortcut, the key in a <kbd> element in the first cell.
function shortcutTable(rows) {
  const body = rows.map((r) => `<tr><td><kbd>${esc(r.tast)}</kbd></td><td>${esc(r.hvor)}</td><td>${esc(r.kommando)}</td><td>${esc(r.hvad)}</td></tr>`);
  return ['<table id="genvejstaster">', '<tr><th>Tast</th><th>Hvor</th><th>Kommando</th><th>Hvad sker der</th></tr>', ...body, '</table>'].join('\n');
}

// The tree from index.mjs as nodes in tree order; every topic text is used exactly once.
export function informationNodes() {
  const byName = new Map();
  for (const e of emner) {
    if (byName.has(e.navn.toLowerCase())) throw new Error(`emnet ${e.navn} er skrevet to gange`);
    byName.set(e.navn.toLowerCase(), e);
  }
  const nodes = [];
  const walk = (item, depth, parent) => {
    const [navn, børn = []] = Array.isArray(item) ? item : [item];
    const e = byName.get(navn.toLowerCase());
    if (!e) throw new Error(`træet nævner ${navn}, som ikke har nogen tekst`);
    if (e.navn !== navn) throw new Error(`træet skriver ${navn}, teksten ${e.navn}`);
    if (nodes.some((n) => n.navn.toLowerCase() === navn.toLowerCase())) throw new Error(`${navn} står to gange i træet`);
    const n = { ...e, depth, parent, file: pageName(navn), children: [] };
    if (parent) parent.children.push(n);
    nodes.push(n);
    for (const b of børn) walk(b, depth + 1, n);
  };
  walk(træ, 0, null);
  const unused = emner.filter((e) => !nodes.some((n) => n.navn === e.navn)).map((e) => e.navn);
  if (unused.length) throw new Error(`emner uden plads i træet: ${unused.join(', ')}`);
  return nodes;
}

function render(n, byName, shortcuts) {
  const links = (target, text) => {
    const t = byName.get(target.toLowerCase());
    if (!t) throw new Error(`${n.navn}: linket [[${target}]] peger på et emne, der ikke findes`);
    return `<a href="${encodeURI(t.file)}.html">${text ?? esc(t.navn)}</a>`;
  };
  const parts = [`<h1>${esc(n.navn)}</h1>`];
  const where = [];
  if (n.parent) where.push(`Under ${links(n.parent.navn)}`);
  if (n.undertitel) where.push(inline(n.undertitel, links));
  if (where.length) parts.push(`<p class="note">${where.join(' · ')}</p>`);
  parts.push(paragraphs(n.tekst, links));
  if (n.navn === SHORTCUT_TOPIC) parts.push(shortcutTable(shortcuts));
  if (n.kommandoer?.length) parts.push(`<h2>${esc(n.kommandoTitel ?? 'Knapper og kommandoer')}</h2>`, commandTable(n.kommandoer, links));
  for (const a of n.afsnit ?? []) {
    parts.push(`<h2>${esc(a.titel)}</h2>`);
    if (a.tekst) parts.push(paragraphs(a.tekst, links));
    if (a.kommandoer) parts.push(commandTable(a.kommandoer, links));
    if (a.trin) parts.push(steps(a.trin, links));
  }
  for (const s of n.sådan ?? []) parts.push(`<h2>${esc(s.titel)}</h2>`, steps(s.trin, links));
  if (n.children.length) {
    parts.push('<h2>Emner</h2>', `<ul>\n${n.children.map((c) => `<li>${links(c.navn)}${c.kort ? ` – ${inline(c.kort, links)}` : ''}</li>`).join('\n')}\n</ul>`);
  }
  // Topics already listed as children need no second mention.
  const more = (n.seOgså ?? []).filter((s) => !n.children.some((c) => c.navn === s));
  if (more.length) parts.push('<h2>Se også</h2>', `<p>${more.map((s) => links(s)).join(', ')}</p>`);
  return page({ title: `Dererez: ${n.navn}`, body: parts.join('\n') });
}

export async function generate(out) {
  const nodes = informationNodes();
  const byName = new Map(nodes.map((n) => [n.navn.toLowerCase(), n]));
  const shortcuts = readShortcuts();
  writeInfoStructure(
    out,
    STRUKTUR,
    nodes.map((n) => ({ depth: n.depth, text: n.navn, data: `${n.billede ?? (n.depth === 0 ? 3 : n.children.length ? 6 : 0)}${n.file}` })),
  );
  for (const n of nodes) out.write(`Struktur/${STRUKTUR}/tekstfiler/${n.file}.html`, render(n, byName, shortcuts), 'utf8');
}
