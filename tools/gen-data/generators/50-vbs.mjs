// VBScript reference: the information structure "VBS" with one page per function, statement,
// keyword, operator group, constant and object member, and the object structures "WScript",
// "Scripting", "VbScript" and "script" of the editor panel and the script box.
// Everything comes from the hand-kept entries in texts/vbs/*.txt (facts and our own Danish text).
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { esc, page, writeDesign } from '../lib/page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const textDir = join(here, '..', 'texts', 'vbs');

// ---------------------------------------------------------------------------------------------
// Reading the entry files.
//
//   @@ Name          an object (its members follow until the next @@)
//   @ Name           an entry (a function, statement, member, constant group ...)
//   key: value       a fact or a text; some keys repeat (tekst, syntaks, param)
//   eksempel:        the rest of the entry, verbatim, is the example
//   # ...            a comment (outside examples)
// A line that is not a key continues the value of the previous key.

const repeating = new Set(['tekst', 'syntaks', 'param', 'konst', 'op', 'medlem', 'fejl']);

export function parseEntries(text, file) {
  const entries = [];
  let cur = null;
  let lastKey = null;
  let inExample = false;
  const lines = text.replace(/\r/g, '').split('\n');
  lines.forEach((line, i) => {
    const where = `${file}:${i + 1}`;
    const head = /^(@@?) (.+)$/.exec(line);
    if (head) {
      if (cur) finishEntry(cur);
      cur = { level: head[1] === '@@' ? 'objekt' : 'entry', name: head[2].trim(), where, eksempel: [] };
      for (const k of repeating) cur[k] = [];
      entries.push(cur);
      lastKey = null;
      inExample = false;
      return;
    }
    if (inExample) {
      cur.eksempel.push(line);
      return;
    }
    if (/^\s*#/.test(line) || line.trim() === '') {
      lastKey = null;
      return;
    }
    if (!cur) throw new Error(`${where}: tekst uden emne`);
    const kv = /^([a-zæøå]+):\s?(.*)$/.exec(line);
    if (kv) {
      const [, key, value] = kv;
      if (key === 'eksempel') {
        inExample = true;
        if (value.trim()) cur.eksempel.push(value);
        return;
      }
      if (repeating.has(key)) cur[key].push(value.trim());
      else if (key in cur && !(key === 'eksempel')) throw new Error(`${where}: ${key} to gange`);
      else cur[key] = value.trim();
      lastKey = key;
      return;
    }
    if (!lastKey) throw new Error(`${where}: linjen hører ikke til en nøgle: ${line}`);
    if (repeating.has(lastKey)) {
      const arr = cur[lastKey];
      arr[arr.length - 1] += ' ' + line.trim();
    } else cur[lastKey] += ' ' + line.trim();
  });
  if (cur) finishEntry(cur);
  return entries;
}

function finishEntry(e) {
  while (e.eksempel.length && e.eksempel[e.eksempel.length - 1].trim() === '') e.eksempel.pop();
  e.params = e.param.map((p) => {
    const i = p.indexOf('|');
    if (i < 0) throw new Error(`${e.where}: param uden | : ${p}`);
    return { navn: p.slice(0, i).trim(), tekst: p.slice(i + 1).trim() };
  });
  e.konstanter = e.konst.map((k) => {
    const parts = k.split('|').map((s) => s.trim());
    if (parts.length !== 3) throw new Error(`${e.where}: konst skal have navn | værdi | tekst: ${k}`);
    return { navn: parts[0], vaerdi: parts[1], tekst: parts[2] };
  });
  e.fejlliste = e.fejl.map((k) => {
    const parts = k.split('|').map((s) => s.trim());
    if (parts.length !== 3 || !/^\d+$/.test(parts[0])) throw new Error(`${e.where}: fejl skal have nummer | betydning | årsag: ${k}`);
    return { nummer: Number(parts[0]), betydning: parts[1], aarsag: parts[2] };
  });
  e.operatorer = e.op.map((k) => {
    const parts = k.split('|').map((s) => s.trim());
    if (parts.length !== 3) throw new Error(`${e.where}: op skal have tegn | syntaks | tekst: ${k}`);
    return { tegn: parts[0], syntaks: parts[1], tekst: parts[2] };
  });
}

function readFile(name) {
  return parseEntries(readFileSync(join(textDir, name), 'utf8'), name);
}

// Groups the entries of an object file: each @@ object takes the @ entries after it.
function objectsOf(entries) {
  const objs = [];
  for (const e of entries) {
    if (e.level === 'objekt') objs.push({ ...e, members: [] });
    else if (!objs.length) throw new Error(`${e.where}: medlem uden objekt`);
    else objs[objs.length - 1].members.push(e);
  }
  return objs;
}

// Function categories in the order of the script menus.
export const categories = [
  'Kommunikation',
  'Array funktioner',
  'String funktioner',
  'Date_Time funktioner',
  'Matematiske funktioner',
  'Konverterings funktioner',
  'Formaterings funktioner',
  'Andre funktioner',
];

let cache = null;

// The whole VBScript model, read once per run.
export function loadVbs() {
  if (cache) return cache;
  const info = readFile('information.txt');
  const functions = readFile('funktioner.txt');
  const statements = readFile('saetninger.txt');
  const keywords = readFile('noegleord.txt');
  const operators = readFile('operatorer.txt');
  const constants = readFile('konstanter.txt');
  const vbsObjects = objectsOf(readFile('vbsobjekter.txt'));
  const wshObjects = objectsOf(readFile('wsh.txt'));
  const scriptingObjects = objectsOf(readFile('scripting.txt'));
  const known = new Set(['information.txt', 'funktioner.txt', 'saetninger.txt', 'noegleord.txt', 'operatorer.txt',
    'konstanter.txt', 'vbsobjekter.txt', 'wsh.txt', 'scripting.txt']);
  for (const f of readdirSync(textDir)) if (f.endsWith('.txt') && !known.has(f)) throw new Error(`ukendt tekstfil ${f}`);
  for (const f of functions) {
    if (!categories.includes(f.gruppe)) throw new Error(`${f.where}: ukendt gruppe ${f.gruppe}`);
    if (!f.def) throw new Error(`${f.where}: ${f.name} mangler def`);
  }
  for (const o of [...wshObjects, ...scriptingObjects, ...vbsObjects])
    for (const m of o.members) {
      if (!['egenskab', 'metode', 'hændelse'].includes(m.type)) throw new Error(`${m.where}: type skal være egenskab, metode eller hændelse`);
      if (m.type !== 'hændelse' && !m.def) throw new Error(`${m.where}: ${o.name}.${m.name} mangler def`);
    }
  cache = { info, functions, statements, keywords, operators, constants, vbsObjects, wshObjects, scriptingObjects };
  return cache;
}

// ---------------------------------------------------------------------------------------------
// Page names and links.

export function pid(s) {
  return String(s)
    .replace(/æ/g, 'ae').replace(/ø/g, 'oe').replace(/å/g, 'aa')
    .replace(/Æ/g, 'Ae').replace(/Ø/g, 'Oe').replace(/Å/g, 'Aa')
    .replace(/[^A-Za-z0-9_-]/g, '_');
}

// Inline text: `code` becomes <code>, [[Name]] becomes a link to that topic.
function inline(text, links) {
  const parts = String(text).split(/(`[^`]*`|\[\[[^\]]+\]\])/);
  return parts
    .map((p) => {
      if (p.startsWith('`') && p.endsWith('`') && p.length >= 2) return `<code>${esc(p.slice(1, -1))}</code>`;
      if (p.startsWith('[[')) {
        const name = p.slice(2, -2);
        const target = links.get(name);
        if (!target) throw new Error(`ukendt henvisning [[${name}]]`);
        return `<a href="${target}.html">${esc(name.replace(/^.*\./, (m) => m))}</a>`;
      }
      return esc(p);
    })
    .join('');
}

// The text of the object structures and of the tree: plain, one line, no field separator.
export function plain(text) {
  const s = String(text).replace(/`/g, '').replace(/\[\[([^\]]+)\]\]/g, '$1').replace(/\s+/g, ' ').trim();
  if (s.includes('|')) throw new Error(`lodret streg i tekst: ${s}`);
  return s;
}

function firstSentence(text) {
  const s = plain(text);
  const m = /^(.+?[.!?])(\s|$)/.exec(s);
  return m ? m[1] : s;
}

// ---------------------------------------------------------------------------------------------
// The tree of the information structure. A node: { text, pic, id, html(links) -> body, children }.

const kindName = {
  funktion: 'Funktion',
  saetning: 'Sætning',
  noegleord: 'Nøgleord',
  egenskab: 'Egenskab',
  metode: 'Metode',
  hændelse: 'Hændelse',
  objekt: 'Objekt',
  konstant: 'Konstant',
  operator: 'Operator',
};

function section(title, body) {
  return body ? `<h2>${esc(title)}</h2>\n${body}` : '';
}

function paragraphs(texts, links) {
  return texts.map((t) => `<p>${inline(t, links)}</p>`).join('\n');
}

function pre(lines) {
  return `<pre>${esc(lines.join('\n'))}</pre>`;
}

function paramTable(params, links) {
  if (!params.length) return '';
  const rows = params.map((p) => `<tr><td><code>${esc(p.navn)}</code></td><td>${inline(p.tekst, links)}</td></tr>`);
  return `<table>\n<tr><th>Parameter</th><th>Betydning</th></tr>\n${rows.join('\n')}\n</table>`;
}

function seeAlso(e, links) {
  if (!e.se) return '';
  const names = e.se.split(',').map((s) => s.trim()).filter(Boolean);
  const items = names.map((n) => {
    const target = links.get(n);
    if (!target) throw new Error(`${e.where}: se: ukendt emne ${n}`);
    return `<a href="${target}.html">${esc(n)}</a>`;
  });
  return section('Se også', `<p>${items.join(', ')}</p>`);
}

// The body of a page for a function, statement, member or keyword entry.
function entryBody(e, kind, context, links) {
  const out = [];
  out.push(`<h1>${esc(e.titel || e.name)}</h1>`);
  const ctx = context ? ` · ${context}` : '';
  out.push(`<p class="note">${esc(kindName[kind])}${ctx}</p>`);
  out.push(paragraphs(e.tekst, links));
  if (e.syntaks.length) out.push(section('Syntaks', pre(e.syntaks)));
  out.push(section('Parametre', paramTable(e.params, links)));
  if (e.retur) out.push(section('Returværdi', `<p>${inline(e.retur, links)}</p>`));
  if (e.note) out.push(`<p class="note">${inline(e.note, links)}</p>`);
  if (e.eksempel.length) out.push(section('Eksempel', pre(e.eksempel)));
  out.push(seeAlso(e, links));
  return out.filter(Boolean).join('\n');
}

function linkList(nodes, links, describe) {
  const rows = nodes.map(
    (n) => `<tr><td><a href="${n.id}.html">${esc(n.text)}</a></td><td>${esc(describe(n))}</td></tr>`,
  );
  return `<table>\n${rows.join('\n')}\n</table>`;
}

// An overview page: its own text, then a table of its children with a short description each.
function overviewBody(e, title, children, links, heading = 'Indhold') {
  const out = [`<h1>${esc(title)}</h1>`];
  if (e) out.push(paragraphs(e.tekst, links));
  if (e && e.syntaks.length) out.push(section('Syntaks', pre(e.syntaks)));
  if (children.length) out.push(section(heading, linkList(children, links, (n) => n.short)));
  if (e && e.eksempel.length) out.push(section('Eksempel', pre(e.eksempel)));
  if (e) out.push(seeAlso(e, links));
  return out.filter(Boolean).join('\n');
}

// Builds the whole VBS tree; returns the root and the link table (topic name -> page id).
export function buildVbsTree() {
  const m = loadVbs();
  const links = new Map();
  const ids = new Set();
  const node = (text, pic, id, body, extra = {}) => {
    if (ids.has(id)) throw new Error(`siden ${id} findes to gange`);
    ids.add(id);
    return { text, pic, id, body, children: [], ...extra };
  };
  const link = (name, id) => {
    if (!links.has(name)) links.set(name, id);
  };
  const infoByName = new Map(m.info.map((e) => [e.name, e]));
  const infoEntry = (name) => {
    const e = infoByName.get(name);
    if (!e) throw new Error(`information.txt mangler @ ${name}`);
    return e;
  };

  // Functions by category.
  const funcSection = node('Funktioner', 8, 'Funktioner', null, { entry: infoEntry('Funktioner') });
  for (const cat of categories) {
    const catNode = node(cat, 4, pid(cat), null, { entry: infoEntry(cat) });
    for (const f of m.functions.filter((x) => x.gruppe === cat)) {
      const n = node(f.name, 2, pid(f.name), null, { entry: f, kind: 'funktion', context: cat, short: firstSentence(f.tekst[0]) });
      catNode.children.push(n);
      link(f.name, n.id);
    }
    catNode.short = firstSentence(catNode.entry.tekst[0]);
    funcSection.children.push(catNode);
    link(cat, catNode.id);
  }

  const simpleSection = (title, id, entries, pic, kind) => {
    const s = node(title, 8, id, null, { entry: infoEntry(title) });
    for (const e of entries) {
      const n = node(e.name, pic, pid(e.name), null, { entry: e, kind, short: firstSentence(e.tekst[0]) });
      s.children.push(n);
      link(e.name, n.id);
    }
    link(title, id);
    return s;
  };
  const stmtSection = simpleSection('Sætninger', 'Saetninger', m.statements, 3, 'saetning');
  const kwSection = simpleSection('Nøgleord', 'Noegleord', m.keywords, 3, 'noegleord');

  // Operator groups: a page each; word operators (And, Mod, Is ...) get their own nodes.
  const opSection = node('Operatorer', 8, 'Operatorer', null, { entry: infoEntry('Operatorer') });
  link('Operatorer', 'Operatorer');
  for (const g of m.operators) {
    const gn = node(g.name, 4, pid(g.name), null, { entry: g, kind: 'operatorgruppe', short: firstSentence(g.tekst[0]) });
    link(g.name, gn.id);
    for (const o of g.operatorer) {
      if (!/^[A-Za-z]+$/.test(o.tegn)) continue;
      const on = node(o.tegn, 3, pid(o.tegn), null, { op: o, group: gn, kind: 'operator', short: o.tekst });
      gn.children.push(on);
      link(o.tegn, on.id);
    }
    opSection.children.push(gn);
  }

  // Constant groups with one small page per constant.
  const constSection = node('Konstanter', 8, 'Konstanter', null, { entry: infoEntry('Konstanter') });
  link('Konstanter', 'Konstanter');
  for (const g of m.constants) {
    const gn = node(g.name, 4, pid(g.name), null, { entry: g, kind: 'konstantgruppe', short: firstSentence(g.tekst[0]) });
    link(g.name, gn.id);
    for (const c of g.konstanter) {
      const cn = node(c.navn, 5, pid(c.navn), null, { konst: c, group: gn, kind: 'konstant', short: c.tekst });
      gn.children.push(cn);
      link(c.navn, cn.id);
    }
    constSection.children.push(gn);
  }

  // The error numbers of the script engine, one table.
  const errSection = node('Fejlnumre', 8, 'Fejlnumre', null, { entry: infoEntry('Fejlnumre'), kind: 'fejlnumre' });
  link('Fejlnumre', 'Fejlnumre');

  const objectSection = (title, id, objs) => {
    const s = node(title, 8, id, null, { entry: infoEntry(title) });
    link(title, id);
    for (const o of objs) {
      const on = node(o.name, 0, pid(o.name), null, { entry: o, kind: 'objekt', short: firstSentence(o.tekst[0]) });
      link(o.name, on.id);
      for (const mem of o.members) {
        const mn = node(mem.name, mem.type === 'egenskab' ? 1 : mem.type === 'metode' ? 2 : 9, pid(`${o.name}_${mem.name}${mem.type === 'hændelse' ? '_haendelse' : ''}`), null, {
          entry: mem,
          kind: mem.type,
          context: o.name,
          obj: on,
          short: firstSentence(mem.tekst[0]),
        });
        on.children.push(mn);
        if (mem.type !== 'hændelse') link(`${o.name}.${mem.name}`, mn.id);
      }
      s.children.push(on);
    }
    return s;
  };
  const vbsObjSection = objectSection('VBScript objekter', 'VBScript_objekter', m.vbsObjects);
  const wshSection = objectSection('Windows Script Host', 'Windows_Script_Host', m.wshObjects);
  const scrSection = objectSection('Scripting biblioteket', 'Scripting_biblioteket', m.scriptingObjects);

  const root = node('Information', 8, 'Information', null, { entry: infoEntry('Information') });
  link('Information', 'Information');
  root.children.push(funcSection, stmtSection, kwSection, opSection, constSection, errSection, vbsObjSection, wshSection, scrSection);
  for (const s of root.children) s.short = firstSentence(s.entry.tekst[0]);
  link('Funktioner', 'Funktioner');
  // Members become plain links by their bare name too, when the name is not taken.
  for (const s of [vbsObjSection, wshSection, scrSection])
    for (const o of s.children) for (const mn of o.children) link(mn.text, mn.id);
  return { root, links };
}

function renderBody(n, links) {
  const e = n.entry;
  switch (n.kind) {
    case 'funktion':
    case 'saetning':
    case 'noegleord':
    case 'egenskab':
    case 'metode':
    case 'hændelse': {
      let ctx = n.context;
      if (n.obj) ctx = null;
      let body = entryBody(e, n.kind, ctx, links);
      if (n.obj)
        body = body.replace(
          '</p>',
          ` · <a href="${n.obj.id}.html">${esc(n.obj.text)}</a></p>`,
        );
      else if (n.kind === 'funktion')
        body = body.replace(`· ${esc(n.context)}</p>`, `· <a href="${pid(n.context)}.html">${esc(n.context)}</a></p>`);
      return body;
    }
    case 'objekt': {
      const out = [`<h1>${esc(e.name)}</h1>`, `<p class="note">Objekt</p>`, paragraphs(e.tekst, links)];
      if (e.skab) out.push(section('Sådan får man objektet', pre([e.skab])));
      const props = n.children.filter((c) => c.kind === 'egenskab');
      const meths = n.children.filter((c) => c.kind === 'metode');
      const events = n.children.filter((c) => c.kind === 'hændelse');
      if (props.length) out.push(section('Egenskaber', linkList(props, links, (c) => c.short)));
      if (meths.length) out.push(section('Metoder', linkList(meths, links, (c) => c.short)));
      if (events.length) out.push(section('Hændelser', linkList(events, links, (c) => c.short)));
      if (e.eksempel.length) out.push(section('Eksempel', pre(e.eksempel)));
      out.push(seeAlso(e, links));
      return out.filter(Boolean).join('\n');
    }
    case 'konstant': {
      const c = n.konst;
      return [
        `<h1>${esc(c.navn)}</h1>`,
        `<p class="note">Konstant · <a href="${n.group.id}.html">${esc(n.group.text)}</a></p>`,
        `<p>${inline(c.tekst, links)}</p>`,
        section('Værdi', `<pre>${esc(c.vaerdi)}</pre>`),
        section('Eksempel', pre(constantExample(c, n.group))),
      ].join('\n');
    }
    case 'konstantgruppe': {
      const rows = e.konstanter.map(
        (c) => `<tr><td><a href="${pid(c.navn)}.html">${esc(c.navn)}</a></td><td><code>${esc(c.vaerdi)}</code></td><td>${inline(c.tekst, links)}</td></tr>`,
      );
      const out = [`<h1>${esc(e.name)}</h1>`, paragraphs(e.tekst, links)];
      out.push(section('Konstanterne', `<table>\n<tr><th>Konstant</th><th>Værdi</th><th>Betydning</th></tr>\n${rows.join('\n')}\n</table>`));
      if (e.note) out.push(`<p class="note">${inline(e.note, links)}</p>`);
      if (e.eksempel.length) out.push(section('Eksempel', pre(e.eksempel)));
      out.push(seeAlso(e, links));
      return out.filter(Boolean).join('\n');
    }
    case 'fejlnumre': {
      const rows = e.fejlliste.map((f) => `<tr><td><code>${f.nummer}</code></td><td>${inline(f.betydning, links)}</td><td>${inline(f.aarsag, links)}</td></tr>`);
      const out = [`<h1>${esc(e.name)}</h1>`, paragraphs(e.tekst, links)];
      out.push(section('Fejlene', `<table>\n<tr><th>Nummer</th><th>Betydning</th><th>Typisk årsag</th></tr>\n${rows.join('\n')}\n</table>`));
      if (e.note) out.push(`<p class="note">${inline(e.note, links)}</p>`);
      if (e.eksempel.length) out.push(section('Eksempel', pre(e.eksempel)));
      out.push(seeAlso(e, links));
      return out.filter(Boolean).join('\n');
    }
    case 'operatorgruppe': {
      const rows = e.operatorer.map((o) => {
        const name = /^[A-Za-z]+$/.test(o.tegn) ? `<a href="${pid(o.tegn)}.html">${esc(o.tegn)}</a>` : `<code>${esc(o.tegn)}</code>`;
        return `<tr><td>${name}</td><td><code>${esc(o.syntaks)}</code></td><td>${inline(o.tekst, links)}</td></tr>`;
      });
      const out = [`<h1>${esc(e.name)}</h1>`, paragraphs(e.tekst, links)];
      out.push(section('Operatorerne', `<table>\n<tr><th>Operator</th><th>Syntaks</th><th>Betydning</th></tr>\n${rows.join('\n')}\n</table>`));
      if (e.note) out.push(`<p class="note">${inline(e.note, links)}</p>`);
      if (e.eksempel.length) out.push(section('Eksempel', pre(e.eksempel)));
      out.push(seeAlso(e, links));
      return out.filter(Boolean).join('\n');
    }
    case 'operator': {
      const o = n.op;
      return [
        `<h1>${esc(o.tegn)}</h1>`,
        `<p class="note">Operator · <a href="${n.group.id}.html">${esc(n.group.text)}</a></p>`,
        `<p>${inline(o.tekst, links)}</p>`,
        section('Syntaks', pre([o.syntaks])),
        `<p>Se alle operatorerne i gruppen på siden <a href="${n.group.id}.html">${esc(n.group.text)}</a>.</p>`,
      ].join('\n');
    }
    default:
      return overviewBody(e, n.text, n.children, links, n === undefined ? '' : 'Indhold');
  }
}

function constantExample(c, group) {
  if (group.entry.brug) return [group.entry.brug.replace(/KONST/g, c.navn).replace(/VAERDI/g, c.vaerdi)];
  return [`WScript.Echo ${c.navn}`];
}

// Walks the tree depth first.
export function* walk(nodes, depth = 0) {
  for (const n of nodes) {
    yield [n, depth];
    yield* walk(n.children, depth + 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Object structures: node text, picture and the | fields (definition, syntax, examples).

// At most two example lines for the object structures. A longer example is written on one line
// with colons between the statements, which VBScript accepts, unless it holds a block If or a
// procedure; then the line that uses the name is taken alone, when it is a whole statement.
const opensBlock = /^(if\b.*\bthen$|elseif\b|else$|end if$|(public |private )?(sub|function|class|property)\b|end (sub|function|class|property)$)/i;
function exampleLines(e) {
  if (e.kort) return [e.kort];
  const syntax = (e.syntaks[0] || '').trim();
  const lines = e.eksempel.map((l) => l.replace(/\s+'.*$/, '').trim()).filter((l) => l && !l.startsWith("'"));
  if (lines.length === 1 && lines[0] === syntax) return [];
  if (lines.length <= 2) return lines;
  if (lines.length <= 6 && !lines.some((l) => opensBlock.test(l))) return [lines.join(' : ')];
  const own = lines.find((l) => l.toLowerCase().includes(e.name.toLowerCase()) && !opensBlock.test(l) && !/^(do|for|with|select|case|loop|next|wend|while|end)\b/i.test(l));
  return own ? [own] : [];
}

// Syntax lines write alternatives as "a | b"; in the object structures the bar separates fields,
// so there the alternatives read "a / b".
function fields(def, syntax, examples) {
  const code = (s) => plain(String(s).replace(/\s*\|\s*/g, ' / '));
  const f = [plain(def), ...[syntax, ...examples].filter(Boolean).slice(0, 3).map(code)];
  return f.join('|');
}

function entryFields(e) {
  return fields(e.tekst.join(' '), e.syntaks[0] || '', exampleLines(e));
}

// One object of WScript or Scripting: the node named by the analyser's object kind (so the script
// box can list its members), its members below it.
function objectNode(o) {
  const text = o.objnavn || o.name;
  const createdBy = o.skab ? o.skab : '';
  const n = { text, pic: 0, data: fields(o.tekst.join(' '), createdBy, exampleLines({ ...o, name: text })), children: [] };
  for (const mem of o.members) {
    const pic = mem.type === 'egenskab' ? 1 : mem.type === 'metode' ? 2 : 9;
    n.children.push({ text: mem.name, pic, data: entryFields(mem), children: [] });
  }
  return n;
}

// The WScript structure: the WScript object first (expanded when shown), then the objects of the
// script host, each under the name that the script box's analyser gives its kind.
export function wscriptTree() {
  return loadVbs().wshObjects.map(objectNode);
}

// The Scripting structure: "Scripting" with the two objects made by CreateObject, then the objects
// those give.
export function scriptingTree() {
  const objs = loadVbs().scriptingObjects;
  const top = objs.filter((o) => o.progid && o.progid.startsWith('Scripting.'));
  const rest = objs.filter((o) => !top.includes(o));
  const info = loadVbs().info.find((e) => e.name === 'Scripting');
  const root = { text: 'Scripting', pic: 0, data: fields(info.tekst.join(' '), info.syntaks[0] || '', exampleLines(info)), children: top.map(objectNode) };
  return [root, ...rest.map(objectNode)];
}

// The VbScript structure: functions by category, statements, keywords, operators, constants and
// the language's own objects.
export function vbscriptTree() {
  const m = loadVbs();
  const info = (name) => m.info.find((e) => e.name === name);
  const infoFields = (name) => {
    const e = info(name);
    return fields(e.tekst.join(' '), e.syntaks[0] || '', exampleLines(e));
  };
  const root = { text: 'VbScript', pic: 8, data: infoFields('VbScript'), children: [] };
  const funcs = { text: 'Funktioner', pic: 8, data: infoFields('Funktioner'), children: [] };
  for (const cat of categories) {
    const c = { text: cat, pic: 4, data: infoFields(cat), children: [] };
    for (const f of m.functions.filter((x) => x.gruppe === cat)) c.children.push({ text: f.name, pic: 2, data: entryFields(f), children: [] });
    funcs.children.push(c);
  }
  const stmts = { text: 'Sætninger', pic: 8, data: infoFields('Sætninger'), children: m.statements.map((s) => ({ text: s.name, pic: 3, data: entryFields(s), children: [] })) };
  const kws = { text: 'Nøgleord', pic: 8, data: infoFields('Nøgleord'), children: m.keywords.map((s) => ({ text: s.name, pic: 3, data: entryFields(s), children: [] })) };
  const ops = { text: 'Operatorer', pic: 8, data: infoFields('Operatorer'), children: [] };
  for (const g of m.operators) {
    const gn = { text: g.name, pic: 4, data: fields(g.tekst.join(' '), '', exampleLines(g)), children: [] };
    for (const o of g.operatorer) gn.children.push({ text: o.tegn, pic: 3, data: fields(o.tekst, o.syntaks, []), children: [] });
    ops.children.push(gn);
  }
  const consts = { text: 'Konstanter', pic: 8, data: infoFields('Konstanter'), children: [] };
  for (const g of m.constants) {
    const gn = { text: g.name, pic: 4, data: fields(g.tekst.join(' '), '', exampleLines(g)), children: [] };
    for (const c of g.konstanter) gn.children.push({ text: c.navn, pic: 5, data: fields(`${c.tekst} Værdi: ${c.vaerdi}.`, constantExample(c, { entry: g })[0], []), children: [] });
    consts.children.push(gn);
  }
  root.children.push(funcs, stmts, kws, ops, consts, ...m.vbsObjects.map(objectNode));
  return [root];
}

function treeLines(nodes) {
  const tree = [];
  const data = [];
  const rec = (list, depth) => {
    for (const n of list) {
      if (/[\t\r\n]/.test(n.text) || n.text.trim() !== n.text || !n.text) throw new Error(`ugyldig nodetekst "${n.text}"`);
      if (!/^[0-9]$/.test(String(n.pic))) throw new Error(`ugyldigt billede for ${n.text}`);
      tree.push('\t'.repeat(depth) + n.text);
      data.push(String(n.pic) + n.data);
      rec(n.children, depth + 1);
    }
  };
  rec(nodes, 0);
  return { tree, data };
}

export function writeObjectStructure(out, name, nodes) {
  const { tree, data } = treeLines(nodes);
  out.write(`Script/${name}Struktur.txt`, tree, 'cp1252');
  out.write(`Script/${name}Data.txt`, data, 'cp1252');
}

export async function generate(out) {
  const { root, links } = buildVbsTree();
  const tree = [];
  const data = [];
  for (const [n, depth] of walk([root])) {
    tree.push('\t'.repeat(depth) + n.text);
    data.push(String(n.pic) + n.id);
    const title = n.kind === 'konstant' || n.kind === 'operator' || !n.entry ? n.text : n.entry.titel || n.text;
    out.write(`Struktur/VBS/tekstfiler/${n.id}.html`, page({ title: `${title} – VBScript`, body: renderBody(n, links) }), 'utf8');
  }
  out.write('Struktur/VBS/struktur.txt', tree, 'cp1252');
  out.write('Struktur/VBS/data.txt', data, 'cp1252');
  writeDesign(out, 'VBS');

  const w = wscriptTree();
  const s = scriptingTree();
  const v = vbscriptTree();
  writeObjectStructure(out, 'WScript', w);
  writeObjectStructure(out, 'Scripting', s);
  writeObjectStructure(out, 'VbScript', v);
  writeObjectStructure(out, 'script', [...w, ...s, ...v]);
}
