// Browser support from the pinned @mdn/browser-compat-data, as a small Danish table for the
// reference pages: the four big browsers and their mobile versions, with the first version that
// ships a feature, and marks for experimental, non-standard and deprecated features.
//
//   const c = compatAt('css.properties.display');
//   body.push(compatNotice(c), ..., compatTable(c));
import { createRequire } from 'node:module';
import { esc } from './page.mjs';

const require = createRequire(import.meta.url);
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
  return { text, ships: true, partial: !!s.partial_implementation };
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
  const rows = BROWSERS.map(([k, name]) => {
    const s = supportText(compat.support?.[k]);
    return `<tr><td>${esc(name)}</td><td>${esc(s.text)}</td></tr>`;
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
  ]
    .filter(Boolean)
    .join('\n');
}
