// ASP reference: the information structure "ASP" (a page per object, member, directive and
// Global.asa event) and the object structure "ASP" of the editor panel, both from the hand-kept
// topics in texts/asp. The small helpers at the top are shared with the examples and batch
// generators.
import { page, esc, pageName, writeDesign } from '../lib/page.mjs';
import asp from '../texts/asp/asp.mjs';
import request from '../texts/asp/request.mjs';
import response from '../texts/asp/response.mjs';
import server from '../texts/asp/server.mjs';
import session from '../texts/asp/session.mjs';
import application from '../texts/asp/application.mjs';
import objectcontext from '../texts/asp/objectcontext.mjs';
import asperror from '../texts/asp/asperror.mjs';
import ado from '../texts/asp/ado.mjs';
import direktiver from '../texts/asp/direktiver.mjs';
import include from '../texts/asp/include.mjs';
import globalasa from '../texts/asp/globalasa.mjs';

// ---- shared helpers -------------------------------------------------------------------------

// Our text markup: blank lines part paragraphs, `x` is code. Returns escaped HTML.
export function inline(s) {
  return esc(s).replace(/`([^`]+)`/g, '<code>$1</code>');
}

export function paragraphs(s) {
  return String(s)
    .split(/\n\s*\n/)
    .map((p) => `<p>${inline(p.trim())}</p>`)
    .join('\n');
}

// Plain one-line text for a field of an object structure's data line.
export function plain(s, where = '') {
  const t = String(s).replace(/`/g, '').replace(/\s+/g, ' ').trim();
  if (t.includes('|')) throw new Error(`${where}: "|" skiller felterne og må ikke stå i en tekst: ${t}`);
  return t;
}

export function firstParagraph(s) {
  return String(s).split(/\n\s*\n/)[0];
}

// The first sentence, for overview tables.
export function firstSentence(s) {
  const p = firstParagraph(s).replace(/\s+/g, ' ').trim();
  const m = p.match(/^.*?[.!?](?=\s+[A-ZÆØÅ`"(]|$)/);
  return m ? m[0] : p;
}

// A data line of an object structure: picture digit and up to four fields.
export function dataLine(picture, fields, where) {
  if (!/^[0-9]$/.test(String(picture))) throw new Error(`${where}: billednummer ${picture}`);
  const f = fields.filter((x) => x !== undefined && x !== null && x !== '').map((x) => plain(x, where));
  if (f.length === 0) throw new Error(`${where}: ingen tekst`);
  return String(picture) + f.slice(0, 4).join('|');
}

// Writes a structure file pair from a node list [{ depth, text, data }] in tree order.
export function treeLines(nodes) {
  let prev = -1;
  for (const n of nodes) {
    if (n.depth > prev + 1) throw new Error(`${n.text}: niveauet springer fra ${prev} til ${n.depth}`);
    if (!n.text || n.text !== n.text.trim() || /[\r\n\t]/.test(n.text)) throw new Error(`ugyldig nodetekst "${n.text}"`);
    prev = n.depth;
  }
  return {
    tree: nodes.map((n) => '\t'.repeat(n.depth) + n.text),
    data: nodes.map((n) => n.data),
  };
}

export function writeObjectStructure(out, name, nodes) {
  const { tree, data } = treeLines(nodes);
  out.write(`Script/${name}Struktur.txt`, tree, 'cp1252');
  out.write(`Script/${name}Data.txt`, data, 'cp1252');
}

export function writeInfoStructure(out, name, nodes) {
  const { tree, data } = treeLines(nodes);
  out.write(`Struktur/${name}/struktur.txt`, tree, 'cp1252');
  out.write(`Struktur/${name}/data.txt`, data, 'cp1252');
  writeDesign(out, name);
}

export function pre(code) {
  return `<pre>${esc(code)}</pre>`;
}

// ---- the ASP model -------------------------------------------------------------------------

const KIND = {
  objekt: { navn: 'Objekt', flertal: 'Objekter', info: 4, obj: 0 },
  emne: { navn: 'Emne', flertal: 'Emner', info: 6, obj: 0 },
  samling: { navn: 'Samling', flertal: 'Samlinger', info: 8, obj: 1 },
  egenskab: { navn: 'Egenskab', flertal: 'Egenskaber', info: 8, obj: 1 },
  metode: { navn: 'Metode', flertal: 'Metoder', info: 5, obj: 2 },
  hændelse: { navn: 'Hændelse', flertal: 'Hændelser', info: 9, obj: 3 },
  direktiv: { navn: 'Direktiv', flertal: 'Direktiver', info: 1, obj: 9 },
};
const ORDER = ['objekt', 'emne', 'samling', 'egenskab', 'metode', 'hændelse', 'direktiv'];

// Flattens the topics into nodes with a key (Object.Member...), a page name and a parent.
export function aspNodes() {
  const root = { ...asp, medlemmer: [request, response, server, session, application, objectcontext, asperror, ado, direktiver, include, globalasa] };
  const nodes = [];
  const walk = (t, depth, parent) => {
    if (!KIND[t.art]) throw new Error(`${t.navn}: ukendt art ${t.art}`);
    // A topic marked nøglerod (ADO) lets its objects keep their own names as keys.
    const key = !parent || !parent.parent || parent.nøglerod ? t.navn : `${parent.key}.${t.navn}`;
    const n = { ...t, key, depth, parent, file: pageName(key), children: [] };
    if (parent) parent.children.push(n);
    nodes.push(n);
    for (const m of t.medlemmer || []) walk(m, depth + 1, n);
  };
  walk(root, 0, null);
  const files = new Set();
  for (const n of nodes) {
    if (files.has(n.file.toLowerCase())) throw new Error(`to sider hedder ${n.file}`);
    files.add(n.file.toLowerCase());
  }
  return nodes;
}

function syntaxList(n) {
  return [].concat(n.syntaks || []);
}

function title(n) {
  if (n.navn === 'include') return '#include';
  if (n.art === 'direktiv' && n.parent?.navn === 'Direktiver') return `@${n.navn}`;
  if (n.parent?.navn === 'Global.asa') return n.navn === 'OBJECT' ? 'OBJECT i Global.asa' : n.navn;
  if (n.depth >= 2 && n.parent.art !== 'emne') return n.key;
  return n.navn;
}

function link(n, text = title(n)) {
  return `<a href="${encodeURI(n.file)}.html">${esc(text)}</a>`;
}

function where(n) {
  const kind = KIND[n.art].navn;
  const p = n.parent;
  if (!p) return 'Oversigt over ASP';
  if (p.art === 'objekt') return `${kind} i objektet ${link(p)}`;
  if (p.art === 'samling') return `${kind} i samlingen ${link(p)}`;
  if (p.navn === 'Global.asa') return `${kind} i ${link(p)}`;
  if (p.navn === 'Direktiver') return `${kind}, se ${link(p)}`;
  return `${kind} i ${link(p)}`;
}

function memberTables(n) {
  const parts = [];
  for (const art of ORDER) {
    const ms = n.children.filter((c) => c.art === art);
    if (!ms.length) continue;
    parts.push(`<h2>${KIND[art].flertal}</h2>`);
    parts.push('<table>');
    for (const m of ms) parts.push(`<tr><td>${link(m, m.navn === 'include' ? '#include' : m.art === 'direktiv' && n.navn === 'Direktiver' ? '@' + m.navn : m.navn)}</td><td>${inline(firstSentence(m.tekst))}</td></tr>`);
    parts.push('</table>');
  }
  return parts.join('\n');
}

function aspPage(n, byKey) {
  const b = [];
  b.push(`<h1>${esc(title(n))}</h1>`);
  b.push(`<p class="note">${where(n)}</p>`);
  b.push(paragraphs(n.tekst));
  const syn = syntaxList(n);
  if (syn.length) b.push('<h2>Syntaks</h2>', pre(syn.join('\n')));
  if (n.parametre?.length) {
    b.push('<h2>Parametre</h2>', '<table>', '<tr><th>Parameter</th><th>Betydning</th></tr>');
    for (const [p, t] of n.parametre) b.push(`<tr><td><code>${esc(p)}</code></td><td>${inline(t)}</td></tr>`);
    b.push('</table>');
  }
  if (n.tabel) {
    b.push('<table>', `<tr>${n.tabel.overskrift.map((h) => `<th>${esc(h)}</th>`).join('')}</tr>`);
    for (const r of n.tabel.rækker) b.push(`<tr><td><code>${esc(r[0])}</code></td>${r.slice(1).map((c) => `<td>${inline(c)}</td>`).join('')}</tr>`);
    b.push('</table>');
  }
  if (n.retur) b.push('<h2>Returværdi</h2>', `<p>${inline(n.retur)}</p>`);
  if (n.eksempel) b.push('<h2>Eksempel</h2>', pre(n.eksempel));
  b.push(memberTables(n));
  const also = [];
  if (n.parent) also.push(n.parent);
  for (const k of n.seOgså || []) {
    const t = byKey.get(k);
    if (!t) throw new Error(`${n.key}: "se også" peger på ukendt ${k}`);
    also.push(t);
  }
  if (also.length) b.push('<h2>Se også</h2>', `<p>${also.map((a) => link(a)).join(' · ')}</p>`);
  return page({ title: `ASP: ${title(n)}`, body: b.filter(Boolean).join('\n') });
}

// Fields of the editor panel: definition, syntax (one or two forms), example line.
function objectFields(n) {
  const syn = syntaxList(n).map((s) => s.replace(/\s*\n\s*/g, ' '));
  const example = n.linje || (n.eksempel && !n.eksempel.includes('\n') ? n.eksempel : '');
  return [firstParagraph(n.tekst), syn[0], syn[1], example ? `Eksempel: ${example}` : ''];
}

export async function generate(out) {
  const nodes = aspNodes();
  const byKey = new Map(nodes.map((n) => [n.key, n]));

  writeInfoStructure(
    out,
    'ASP',
    nodes.map((n) => ({ depth: n.depth, text: n.navn, data: `${n.depth === 0 ? 3 : KIND[n.art].info}${n.file}` })),
  );
  for (const n of nodes) out.write(`Struktur/ASP/tekstfiler/${n.file}.html`, aspPage(n, byKey), 'utf8');

  writeObjectStructure(
    out,
    'ASP',
    nodes.map((n) => ({ depth: n.depth, text: n.navn, data: dataLine(KIND[n.art].obj, objectFields(n), n.key) })),
  );
}
