// Browser support from the pinned @mdn/browser-compat-data, as a small Danish table for the
// reference pages: the four big browsers and their mobile versions, with the first version that
// ships a feature, and marks for experimental, non-standard and deprecated features.
//
//   const c = compatAt('css.properties.display');
//   body.push(compatNotice(c), ..., compatTable(c));
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { esc } from './page.mjs';

const require = createRequire(import.meta.url);
const notesFile = join(dirname(fileURLToPath(import.meta.url)), '..', 'texts', 'kompatibilitet', 'noter.txt');
let data = null;
function bcd() {
  data ??= require('@mdn/browser-compat-data');
  return data;
}

export const BROWSERS = [
  ['chrome', 'Chrome'],
  ['edge', 'Edge'],
  ['firefox', 'Firefox'],
  ['safari', 'Safari'],
  ['chrome_android', 'Chrome på Android'],
  ['firefox_android', 'Firefox på Android'],
  ['safari_ios', 'Safari på iOS'],
];

// The __compat record at a dotted path ("css.properties.display", "html.elements.a.href"), or
// null. Path parts may themselves hold dots ("for...of" has none in the data, but keys like
// "javascript.statements.for_of" do not either), so the walk tries the longest key first.
export function compatAt(path) {
  if (!path) return null;
  let node = bcd();
  const parts = path.split('.');
  for (let i = 0; i < parts.length; i++) {
    let found = false;
    for (let j = parts.length; j > i; j--) {
      const key = parts.slice(i, j).join('.');
      if (node && Object.hasOwn(node, key)) {
        node = node[key];
        i = j - 1;
        found = true;
        break;
      }
    }
    if (!found) return null;
  }
  return node?.__compat ?? null;
}

// The data node (with its sub-features) at a plain dotted path, or null.
export function compatTree(path) {
  let node = bcd();
  for (const k of path.split('.')) {
    if (!node || !Object.hasOwn(node, k)) return null;
    node = node[k];
  }
  return node;
}

// The statement that best says whether a browser ships the feature as written: without a flag,
// a prefix or another name, and not removed; else the first one.
function bestStatement(support) {
  const list = Array.isArray(support) ? support : support ? [support] : [];
  const plain = list.find((s) => !s.flags && !s.prefix && !s.alternative_name && !s.version_removed && s.version_added);
  return { best: plain ?? list[0] ?? null, list };
}

function versionText(v) {
  if (v === true) return 'ja';
  if (typeof v !== 'string') return '';
  if (v === 'preview') return 'kun i testudgaven';
  if (v.startsWith('≤')) return `ja, fra version ${v.slice(1)} eller tidligere`;
  return `ja, fra version ${v}`;
}

// One browser's support as a Danish phrase, and whether it ships the feature at all.
export function supportText(support) {
  const { best, list } = bestStatement(support);
  if (!best || (!best.version_added && !list.some((s) => s.version_added))) return { text: 'nej', ships: false };
  const s = best;
  if (s.version_added === 'preview') return { text: 'nej (kun i testudgaven)', ships: false };
  if (s.flags && !list.some((x) => !x.flags && x.version_added && !x.version_removed)) return { text: 'nej (kun bag et flag)', ships: false };
  if (s.version_removed && !list.some((x) => x.version_added && !x.version_removed && !x.flags)) return { text: `nej (fjernet i version ${String(s.version_removed).replace('≤', '')})`, ships: false };
  let text = versionText(s.version_added);
  if (s.prefix) text += ` (med præfikset ${s.prefix})`;
  else if (s.alternative_name) text += ` (under navnet ${s.alternative_name})`;
  if (s.partial_implementation) text = `delvis, ${text.replace(/^ja, /, '')}`;
  const notes = !s.partial_implementation ? [] : Array.isArray(s.notes) ? s.notes : s.notes ? [s.notes] : [];
  return { text, ships: true, partial: !!s.partial_implementation, notes };
}

// Our Danish texts for the data's English notes on partial support. "== English note" (exactly as
// in the data) starts an entry; the lines below it, up to the next entry, are the Danish text,
// where `code` between backticks is shown as code; '#' lines are comments.
export function readNotes(text = readFileSync(notesFile, 'utf8')) {
  const notes = new Map();
  let key = null;
  text.split(/\r?\n/).forEach((raw, i) => {
    if (raw.startsWith('#')) return;
    const head = /^== (.+)$/.exec(raw);
    if (head) {
      key = head[1];
      if (notes.has(key)) throw new Error(`noter.txt:${i + 1}: noten står to gange`);
      notes.set(key, '');
      return;
    }
    const line = raw.trim();
    if (!line) return;
    if (key === null) throw new Error(`noter.txt:${i + 1}: tekst uden note`);
    notes.set(key, notes.get(key) ? `${notes.get(key)} ${line}` : line);
  });
  for (const [k, v] of notes) if (!v) throw new Error(`noter.txt: noten "${k}" har ingen dansk tekst`);
  return notes;
}

// A Danish note as page text.
export function noteHtml(text) {
  return text
    .split('`')
    .map((part, i) => (i % 2 ? `<code>${esc(part)}</code>` : esc(part)))
    .join('');
}

let danish = null;
const reported = new Set();
let paths = null;

// The dotted path of a __compat record, for messages.
function pathOf(compat) {
  if (!paths) {
    paths = new Map();
    const walk = (node, path) => {
      for (const [k, v] of Object.entries(node)) {
        if (k === '__compat') paths.set(v, path);
        else if (v && typeof v === 'object' && !Array.isArray(v) && k !== '__meta') walk(v, path ? `${path}.${k}` : k);
      }
    };
    walk(bcd(), '');
  }
  return paths.get(compat) ?? '?';
}

// The Danish text for a partial cell's English notes, or null when one of them has none yet
// (reported once, so the texts get written when the pinned data changes). A text keyed by the
// feature's path and the browser ("== css.properties.x safari") is taken before the English note;
// that is also the key of a partial cell the data gives no note.
function danishNote(notes, compat, browser, name) {
  danish ??= readNotes();
  const own = `${pathOf(compat)} ${browser}`;
  const keys = danish.has(own) || !notes.length ? [own] : notes;
  const missing = keys.filter((n) => !danish.has(n));
  for (const n of missing) {
    if (reported.has(n)) continue;
    reported.add(n);
    console.warn(`kompatibilitet: noter.txt mangler en dansk tekst (${pathOf(compat)}, ${name}) til\n== ${n}`);
  }
  if (missing.length) return null;
  return keys.map((n) => noteHtml(danish.get(n))).join(' ');
}

// True when at least one of the shown browsers ships the feature without a flag.
export function shipsAnywhere(compat) {
  if (!compat) return true;
  return BROWSERS.some(([k]) => supportText(compat.support?.[k]).ships);
}

// Browser engines (Blink, Gecko, WebKit) that ship the feature.
export function engineCount(compat) {
  if (!compat) return 0;
  const engines = new Set();
  if (supportText(compat.support?.chrome).ships) engines.add('blink');
  if (supportText(compat.support?.firefox).ships) engines.add('gecko');
  if (supportText(compat.support?.safari).ships) engines.add('webkit');
  return engines.size;
}

// The notice at the top of a page for a feature no browser ships; empty otherwise.
export function compatNotice(compat, what = 'Funktionen') {
  if (!compat || shipsAnywhere(compat)) return '';
  return `<p class="note"><strong>Bemærk:</strong> ${esc(what)} er endnu ikke med i nogen af de store browsere. Den står her, fordi den er beskrevet i standarden, men du kan ikke bruge den på en side i dag.</p>`;
}

// The support table with its heading and the status marks.
export function compatTable(compat) {
  if (!compat) return '';
  const marks = [];
  const st = compat.status ?? {};
  if (st.deprecated) marks.push('<strong>Forældet:</strong> funktionen er på vej ud af standarden; brug den ikke i ny kode.');
  if (st.experimental) marks.push('<strong>Eksperimentel:</strong> funktionen kan stadig ændre sig, og browserne understøtter den forskelligt.');
  if (st.standard_track === false) marks.push('<strong>Ikke standard:</strong> funktionen er ikke med i en standard og virker måske kun i enkelte browsere.');
  // A partial cell points to its Danish note under the table; browsers with the same note share it.
  const footnotes = [];
  const rows = BROWSERS.map(([k, name]) => {
    const s = supportText(compat.support?.[k]);
    let text = esc(s.text);
    const note = s.partial ? danishNote(s.notes, compat, k, name) : null;
    if (note) {
      if (!footnotes.includes(note)) footnotes.push(note);
      text += ` (note ${footnotes.indexOf(note) + 1})`;
    }
    return `<tr><td>${esc(name)}</td><td>${text}</td></tr>`;
  });
  const partial = BROWSERS.some(([k]) => supportText(compat.support?.[k]).partial);
  return [
    '<h2>Browserunderstøttelse</h2>',
    ...marks.map((m) => `<p class="note">${m}</p>`),
    '<table class="browsere">',
    '<tr><th>Browser</th><th>Understøttet</th></tr>',
    ...rows,
    '</table>',
    partial ? '<p class="note">"Delvis" betyder, at browseren kun har en del af funktionen eller har kendte afvigelser fra standarden; afprøv siden i den browser.</p>' : '',
    footnotes.length ? ['<ol class="note">', ...footnotes.map((n) => `<li>${n}</li>`), '</ol>'].join('\n') : '',
  ]
    .filter(Boolean)
    .join('\n');
}
