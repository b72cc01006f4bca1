// The JavaScript reference: the information structure "JavaScript" (tree, data and one page per
// topic, object and member) and the object structures of the editor panel's JavaScript buttons
// (Script/<name>Struktur.txt + <name>Data.txt).
//
// Facts come from the pinned packages only: the ECMAScript built-ins from typescript's lib
// declarations, the browser and DOM interfaces from @webref/idl. Which members are shown, and
// every sentence about them, come from our own Danish texts in texts/javascript/. A text for a
// member the facts do not know stops the run, and so does a built-in member without a text.
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import idl from '@webref/idl';
import { esc, page, pageName, writeDesign } from '../lib/page.mjs';
import { readableType } from '../lib/readable-types.mjs';
import { compatAt, compatTable } from '../lib/compat.mjs';

// Resolves IDL names (enums, dictionaries, callbacks) for the readable types.
let typeLookup = null;

const here = dirname(fileURLToPath(import.meta.url));
const textDir = join(here, '..', 'texts', 'javascript');
const tsLibDir = join(here, '..', 'node_modules', 'typescript', 'lib');

const STRUCTURE = 'JavaScript';

// Pictures of the object structures (the panel's image list) and of the information structure
// (the general pictures of the information box).
export const OBJ_PIC = { object: 0, property: 1, method: 2, event: 3, constant: 5, statement: 8, operator: 8 };
export const INFO_PIC = { top: 3, category: 6, object: 4, property: 8, method: 5, event: 9, constant: 8, statement: 9, operator: 9 };

// The editor panel's buttons by category. `file` is the object structure's name, `node` the
// top node text, `recv` the variable name used in syntax lines.
const CATEGORIES = [
  {
    name: 'Objekter',
    objects: [
      { file: 'String', es: ['String', 'StringConstructor'], recv: 'tekst' },
      { file: 'Number', es: ['Number', 'NumberConstructor'], recv: 'tal' },
      { file: 'Math', es: ['Math'], recv: 'Math', staticAll: true },
      { file: 'Date', es: ['Date', 'DateConstructor'], recv: 'dato' },
      { file: 'Array', es: ['Array', 'ArrayConstructor'], recv: 'liste' },
      { file: 'Boolean', es: ['Boolean', 'BooleanConstructor'], recv: 'svar', inherit: ['Object'] },
      { file: 'RegExp', es: ['RegExp', 'RegExpConstructor'], recv: 'regex' },
      {
        file: 'Global',
        global: true,
        recv: '',
        subsTitle: 'Sproget og de globale objekter',
        subs: [
          { node: 'Sætninger', page: 'Saetninger', lang: 'statement' },
          { node: 'Operatorer', page: 'Operatorer', lang: 'operator' },
          { node: 'Object', es: ['Object', 'ObjectConstructor'], recv: 'objekt' },
          { node: 'JSON', es: ['JSON'], staticAll: true, recv: 'JSON' },
          { node: 'Promise', es: ['Promise', 'PromiseConstructor'], recv: 'promise' },
          { node: 'Map', es: ['Map', 'MapConstructor'], recv: 'map' },
          { node: 'Set', es: ['Set', 'SetConstructor'], recv: 'mængde' },
          { node: 'WeakMap', es: ['WeakMap', 'WeakMapConstructor'], recv: 'weakMap' },
          { node: 'Symbol', es: ['Symbol', 'SymbolConstructor'], recv: 'symbol' },
          { node: 'Error', es: ['Error', 'ErrorConstructor'], recv: 'fejl' },
          { node: 'Intl' },
          { node: 'DateTimeFormat', title: 'Intl.DateTimeFormat', page: 'Intl_DateTimeFormat', base: 'Intl.DateTimeFormat', es: ['Intl.DateTimeFormat', 'Intl.DateTimeFormatConstructor'], recv: 'datoformat' },
          { node: 'NumberFormat', title: 'Intl.NumberFormat', page: 'Intl_NumberFormat', base: 'Intl.NumberFormat', es: ['Intl.NumberFormat', 'Intl.NumberFormatConstructor'], recv: 'talformat' },
        ],
      },
    ],
  },
  {
    name: 'Browser BOM',
    objects: [
      {
        file: 'Window',
        idl: 'Window',
        recv: 'window',
        subsTitle: 'Browserens hjælpeobjekter',
        subs: [
          { node: 'console', idl: 'console', recv: 'console' },
          { node: 'Storage', idl: 'Storage', recv: 'localStorage', base: 'Storage' },
          { node: 'Response', idl: 'Response', recv: 'svar' },
          { node: 'FormData', idl: 'FormData', recv: 'data' },
          { node: 'URL', idl: 'URL', recv: 'adresse' },
          { node: 'URLSearchParams', idl: 'URLSearchParams', recv: 'parametre' },
        ],
      },
      { file: 'Navigator', idl: 'Navigator', recv: 'navigator' },
      { file: 'Screen', idl: 'Screen', recv: 'screen' },
      { file: 'History', idl: 'History', recv: 'history' },
      { file: 'Location', idl: 'Location', recv: 'location' },
    ],
  },
  {
    name: 'HTML DOM',
    objects: [
      { file: 'Document', idl: 'Document', recv: 'document' },
      {
        file: 'Element',
        idl: 'HTMLElement',
        recv: 'element',
        subsTitle: 'Særlige slags elementer',
        subs: [
          { node: 'HTMLInputElement', idl: 'HTMLInputElement', recv: 'felt', ownOf: 'HTMLElement' },
          { node: 'HTMLFormElement', idl: 'HTMLFormElement', recv: 'formular', ownOf: 'HTMLElement' },
          { node: 'HTMLSelectElement', idl: 'HTMLSelectElement', recv: 'liste', ownOf: 'HTMLElement' },
          { node: 'HTMLMediaElement', idl: 'HTMLMediaElement', recv: 'video', ownOf: 'HTMLElement' },
          { node: 'HTMLCanvasElement', idl: 'HTMLCanvasElement', recv: 'lærred', ownOf: 'HTMLElement' },
          { node: 'CanvasRenderingContext2D', idl: 'CanvasRenderingContext2D', recv: 'ctx' },
        ],
      },
      { file: 'Attr', idl: 'Attr', recv: 'attribut' },
      {
        file: 'Events objekter',
        node: 'Events',
        textFile: 'Events',
        group: [
          ['Event', 'event'],
          ['UIEvent', 'event'],
          ['MouseEvent', 'event'],
          ['KeyboardEvent', 'event'],
          ['FocusEvent', 'event'],
          ['InputEvent', 'event'],
          ['WheelEvent', 'event'],
          ['PointerEvent', 'event'],
          ['DragEvent', 'event'],
          ['TouchEvent', 'event'],
          ['Touch', 'touch'],
          ['ClipboardEvent', 'event'],
          ['SubmitEvent', 'event'],
          ['AnimationEvent', 'event'],
          ['TransitionEvent', 'event'],
          ['HashChangeEvent', 'event'],
          ['PopStateEvent', 'event'],
          ['PageTransitionEvent', 'event'],
          ['StorageEvent', 'event'],
          ['ErrorEvent', 'event'],
          ['ProgressEvent', 'event'],
          ['CustomEvent', 'event'],
          ['MessageEvent', 'event'],
        ],
      },
    ],
  },
  {
    name: 'Collections',
    objects: [
      { file: 'classList', idl: 'DOMTokenList', recv: 'element.classList' },
      { file: 'HTMLCollection', idl: 'HTMLCollection', recv: 'samling' },
      { file: 'NamedNodeMap', idl: 'NamedNodeMap', recv: 'element.attributes' },
      { file: 'NodeList', idl: 'NodeList', recv: 'noder' },
    ],
  },
];

// Deprecated built-in members that are still met often enough to be explained.
const KEEP_DEPRECATED = new Set(['String.substr']);

// ---------------------------------------------------------------------------------------------
// Our texts. A file holds sections; a section starts with "@Name" and its description. Blocks are
// separated by blank lines; a block's first line is a member name, then its description lines,
// then example lines written "eks: code". "+events: onclick onload ..." adds event handlers whose
// description comes from the shared section "@handlers" unless the section has its own block.

export function parseTexts(src, where) {
  const sections = new Map();
  let cur = null;
  const blocks = src.replace(/\r/g, '').split(/\n[ \t]*\n/);
  for (const block of blocks) {
    const lines = block.split('\n').filter((l) => l.trim() !== '' && !l.startsWith('#'));
    const rest = [];
    for (const l of lines) {
      if (l.startsWith('+events:')) {
        if (!cur) throw new Error(`${where}: +events uden afsnit`);
        cur.events.push(...l.slice(8).trim().split(/\s+/).filter(Boolean));
      } else rest.push(l);
    }
    if (!rest.length) continue;
    const head = rest[0].trim();
    const entry = parseEntry(rest.slice(1), `${where}: ${head}`);
    if (head.startsWith('@')) {
      const name = head.slice(1).trim();
      if (sections.has(name)) throw new Error(`${where}: afsnittet ${name} findes to gange`);
      cur = { name, header: entry, members: new Map(), events: [] };
      sections.set(name, cur);
    } else {
      if (!cur) throw new Error(`${where}: ${head} står før første afsnit`);
      if (cur.members.has(head)) throw new Error(`${where}: ${head} findes to gange i ${cur.name}`);
      cur.members.set(head, entry);
    }
  }
  return sections;
}

// Besides description and examples a block may hold: "> " a further paragraph, "- " a list item
// (both on the page only; the panel shows the first paragraph), "titel:" the page heading,
// "udgave:" the first edition, "syntaks:" a syntax line, "bcd:" the key of the feature in the
// browser-support data, "kode:" a line of a longer example shown on the page only.
function parseEntry(lines, where) {
  const desc = [];
  const examples = [];
  const longer = [];
  const more = [];
  const syntax = [];
  let title = '';
  let edition = '';
  let bcd = '';
  for (const l of lines) {
    const t = l.trim();
    if (l.startsWith('eks:')) examples.push(l.slice(4).replace(/^ /, '').trimEnd());
    else if (l.startsWith('kode:')) longer.push(l.slice(5).replace(/^ /, '').trimEnd());
    else if (examples.length || longer.length) throw new Error(`${where}: tekst efter eksemplet`);
    else if (t.startsWith('titel:')) title = t.slice(6).trim();
    else if (t.startsWith('udgave:')) edition = t.slice(7).trim();
    else if (t.startsWith('bcd:')) bcd = t.slice(4).trim();
    else if (l.startsWith('syntaks:')) syntax.push(l.slice(8).replace(/^ /, '').trimEnd());
    else if (t.startsWith('> ')) more.push({ kind: 'p', text: t.slice(2) });
    else if (t.startsWith('- ')) more.push({ kind: 'li', text: t.slice(2) });
    else if (more.length) more[more.length - 1].text += ` ${t}`;
    else desc.push(t);
  }
  const text = desc.join(' ');
  // Code lines with | (the field separator of object structures) stay on the page only; in the
  // panel's description a | is shown as the broken bar.
  return { text, examples, longer, more, syntax, title, edition, bcd };
}

function loadTexts() {
  const all = new Map();
  for (const f of readdirSync(textDir).filter((f) => f.endsWith('.txt')).sort()) {
    const secs = parseTexts(readFileSync(join(textDir, f), 'utf8'), f);
    for (const [name, s] of secs) {
      if (all.has(name)) throw new Error(`${f}: afsnittet ${name} findes allerede`);
      all.set(name, s);
    }
  }
  return all;
}

// ---------------------------------------------------------------------------------------------
// ECMAScript facts from typescript's lib declarations (ES5 to ES2024).

function esLibFiles() {
  const files = readdirSync(tsLibDir).filter((f) => /^lib\.es(5|20\d\d\.[a-z.]+)\.d\.ts$/.test(f) && !f.includes('.full.'));
  const year = (f) => (f === 'lib.es5.d.ts' ? 0 : Number(f.slice(6, 10)));
  return files.sort((a, b) => year(a) - year(b) || (a < b ? -1 : a > b ? 1 : 0));
}

// Editions are tokens: ES1, ES3, ES5, ES2015 ... for the language, I2012, I2017 ... for the
// internationalisation API (ECMA-402). typescript's lib files give the year of everything after
// ES5; what lib.es5 declares came in ES1, ES3 or ES5, and texts/javascript/udgaver.lst says which.
function esEdition(file) {
  const year = file === 'lib.es5.d.ts' ? '' : file.slice(6, 10);
  if (file.includes('.intl.')) return `I${year || 2012}`;
  return year ? `ES${year}` : 'ES5?';
}

const EDITION_YEAR = (tok) => {
  const m = /^(ES|I)(\d+)$/.exec(tok ?? '');
  if (!m) return 0;
  const n = Number(m[2]);
  return m[1] === 'I' ? n : { 1: 1997, 2: 1998, 3: 1999, 5: 2009 }[n] ?? (n >= 2015 ? n : 0);
};

function editionText(tok) {
  if (tok.startsWith('I')) return `ECMA-402 (${tok.slice(1)})`;
  const year = EDITION_YEAR(tok);
  return year === Number(tok.slice(2)) ? tok : `${tok} (${year})`;
}

// udgaver.lst: "ES3: Array.push Array.pop ..." names the members of lib.es5 that came after
// ES1; "objekt ES2015: Promise Symbol" gives objects whose members are no older than the object.
function loadEditions() {
  const members = new Map();
  const objects = new Map();
  const src = readFileSync(join(textDir, 'udgaver.lst'), 'utf8').replace(/\r/g, '');
  for (const line of src.split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const m = /^(objekt )?(\w+):\s*(.*)$/.exec(line);
    if (!m || !EDITION_YEAR(m[2])) throw new Error(`udgaver.lst: linjen "${line}" kan ikke læses`);
    for (const name of m[3].split(/\s+/).filter(Boolean)) {
      const map = m[1] ? objects : members;
      if (map.has(name)) throw new Error(`udgaver.lst: ${name} står to gange`);
      map.set(name, m[2]);
    }
  }
  return { members, objects, used: new Set() };
}

function memberEdition(editions, owner, rec, since) {
  const key = `${owner}.${rec.name}`;
  let tok = rec.edition;
  if (editions.members.has(key)) {
    editions.used.add(key);
    tok = editions.members.get(key);
  } else if (tok === 'ES5?') tok = editions.objects.get(owner) ?? 'ES1';
  if (tok === 'ES5?') tok = 'ES1';
  if (since && EDITION_YEAR(since) > EDITION_YEAR(tok) && !tok.startsWith('I')) tok = since;
  return tok;
}

function isDeprecated(node) {
  return ts.getJSDocTags(node).some((t) => t.tagName.text === 'deprecated');
}

function tsParams(node) {
  return node.parameters.map((p) => ({
    name: p.name.getText(),
    optional: !!p.questionToken || !!p.initializer,
    rest: !!p.dotDotDotToken,
    type: p.type ? p.type.getText().replace(/\s+/g, ' ') : 'any',
  }));
}

function addOverload(rec, m) {
  rec.decls.push(m);
  if (!rec.deprecatedAll) return;
  if (!m.deprecated) rec.deprecatedAll = false;
}

// interface name -> Map(member -> record); globals -> Map(name -> record). Interfaces of the
// Intl namespace are named "Intl.X".
function loadEsFacts() {
  const ifaces = new Map();
  const globals = new Map();
  const get = (map, k, init) => map.get(k) ?? map.set(k, init()).get(k);
  for (const f of esLibFiles()) {
    const sf = ts.createSourceFile(f, readFileSync(join(tsLibDir, f), 'utf8'), ts.ScriptTarget.Latest, true);
    const statements = [];
    for (const st of sf.statements) {
      if (ts.isModuleDeclaration(st) && st.name.text === 'Intl' && st.body && ts.isModuleBlock(st.body))
        for (const inner of st.body.statements) statements.push({ st: inner, prefix: 'Intl.' });
      else statements.push({ st, prefix: '' });
    }
    for (const { st, prefix } of statements) {
      const edition = prefix ? `I${f === 'lib.es5.d.ts' ? 2012 : f.slice(6, 10)}` : esEdition(f);
      if (ts.isInterfaceDeclaration(st)) {
        const members = get(ifaces, prefix + st.name.text, () => new Map());
        for (const m of st.members) {
          if (!m.name || !ts.isIdentifier(m.name)) continue;
          const name = m.name.text;
          if (name === 'prototype' || name === 'constructor') continue;
          const isMethod = ts.isMethodSignature(m);
          const rec = get(members, name, () => ({
            name,
            kind: isMethod ? 'method' : 'property',
            edition,
            lib: f,
            decls: [],
            deprecatedAll: true,
          }));
          addOverload(rec, {
            deprecated: isDeprecated(m),
            params: isMethod ? tsParams(m) : [],
            type: m.type ? m.type.getText().replace(/\s+/g, ' ') : 'any',
            readonly: !!m.modifiers?.some((x) => x.kind === ts.SyntaxKind.ReadonlyKeyword),
          });
        }
      } else if (!prefix && f === 'lib.es5.d.ts' && ts.isFunctionDeclaration(st) && st.name) {
        const rec = get(globals, st.name.text, () => ({ name: st.name.text, kind: 'method', edition, lib: f, decls: [], deprecatedAll: true }));
        addOverload(rec, { deprecated: isDeprecated(st), params: tsParams(st), type: st.type?.getText() ?? 'any', readonly: false });
      } else if (!prefix && f === 'lib.es5.d.ts' && ts.isVariableStatement(st)) {
        for (const d of st.declarationList.declarations) {
          const type = d.type?.getText() ?? 'any';
          if (!/^(number|string|boolean)$/.test(type)) continue; // the global values, not the constructors
          const rec = get(globals, d.name.getText(), () => ({ name: d.name.getText(), kind: 'property', edition, lib: f, decls: [], deprecatedAll: true }));
          addOverload(rec, { deprecated: isDeprecated(st), params: [], type, readonly: true });
        }
      }
    }
  }
  return { ifaces, globals };
}

// One member of a built-in object as the pages and panel need it.
function esMember(rec, owner, isStatic, editions, since) {
  // The overload with the most parameters names them all; a parameter missing from another
  // overload is optional.
  const decls = rec.decls.filter((d) => !d.deprecated).length ? rec.decls.filter((d) => !d.deprecated) : rec.decls;
  const widest = decls.reduce((a, b) => (b.params.length > a.params.length ? b : a), decls[0]);
  const minCount = Math.min(...decls.map((d) => d.params.filter((p) => !p.optional && !p.rest).length));
  const params = widest.params.map((p, i) => ({ ...p, optional: p.optional || (i >= minCount && !p.rest) }));
  const types = [...new Set(decls.map((d) => d.type))];
  return {
    name: rec.name,
    kind: rec.kind,
    isStatic,
    params,
    type: types.join(' | '),
    readonly: decls.every((d) => d.readonly),
    source: memberEdition(editions, owner, rec, since),
    owner,
    deprecated: rec.deprecatedAll,
  };
}

// ---------------------------------------------------------------------------------------------
// Browser and DOM facts from @webref/idl.

function idlType(t) {
  if (!t) return 'any';
  let s;
  if (t.union) s = `(${t.idlType.map(idlType).join(' or ')})`;
  else if (t.generic) s = `${t.generic}<${t.idlType.map(idlType).join(', ')}>`;
  else if (typeof t.idlType === 'string') s = t.idlType;
  else s = idlType(t.idlType);
  return s + (t.nullable ? '?' : '');
}

const HANDLER_TYPES = new Set(['EventHandler', 'OnErrorEventHandler', 'OnBeforeUnloadEventHandler']);

async function loadIdlFacts() {
  const parsed = await idl.parseAll();
  const defs = new Map();
  const includes = [];
  for (const [idlSource, ast] of Object.entries(parsed)) {
    for (const d of ast) {
      if (d.type === 'includes') includes.push(d);
      else if (d.name) (defs.get(d.name) ?? defs.set(d.name, []).get(d.name)).push({ idlSource, d });
    }
  }
  // Own members of an interface: its definition, partials and included mixins.
  function own(name, iface = name) {
    const out = [];
    for (const { idlSource, d } of defs.get(name) ?? []) for (const m of d.members ?? []) out.push({ idlSource, iface, m });
    for (const i of includes) if (i.target === name) out.push(...own(i.includes, iface));
    return out;
  }
  function parent(name) {
    for (const { d } of defs.get(name) ?? []) if (d.inheritance) return d.inheritance;
    return null;
  }
  // Map(member -> record) of an interface with everything it inherits; the nearest wins.
  function members(name) {
    const map = new Map();
    for (let n = name; n; n = parent(n)) {
      const seen = new Map();
      for (const { idlSource, iface, m } of own(n)) {
        if (m.type === 'iterable' && !m.async) {
          for (const k of ['forEach', 'entries', 'keys', 'values'])
            if (!map.has(k) && !seen.has(k))
              seen.set(k, { name: k, kind: 'method', params: k === 'forEach' ? [{ name: 'callback', optional: false, rest: false, type: 'function' }] : [], type: k === 'forEach' ? 'undefined' : 'iterator', readonly: false, isStatic: false, source: idlSource, owner: iface, iterable: true });
          continue;
        }
        // A stringifier gives the interface a toString().
        if (m.special === 'stringifier' && !map.has('toString') && !seen.has('toString'))
          seen.set('toString', { name: 'toString', kind: 'method', params: [], type: 'DOMString', readonly: false, isStatic: false, source: idlSource, owner: iface });
        if (!m.name || map.has(m.name)) continue;
        if (m.type === 'operation') {
          const prev = seen.get(m.name);
          const params = m.arguments.map((a) => ({ name: a.name, optional: a.optional, rest: a.variadic, type: idlType(a.idlType) }));
          // A static operation and an instance one share a name (Response.json() and
          // response.json()): scripts mostly call the instance one, so it is the one shown.
          if (prev && prev.kind === 'method' && prev.isStatic && m.special !== 'static') seen.delete(m.name);
          else if (prev && prev.kind === 'method' && !prev.isStatic && m.special === 'static') continue;
          else if (prev && prev.kind === 'method') {
            // Overloads: keep the longest list; parameters beyond the shortest become optional.
            const minCount = Math.min(prev.minCount, params.filter((p) => !p.optional && !p.rest).length);
            const widest = params.length > prev.params.length ? params : prev.params;
            prev.minCount = minCount;
            prev.params = widest.map((p, i) => ({ ...p, optional: p.optional || (i >= minCount && !p.rest) }));
            if (!prev.types.includes(idlType(m.idlType))) prev.types.push(idlType(m.idlType));
            prev.type = prev.types.join(' | ');
            continue;
          }
          if (seen.has(m.name)) continue;
          const t = idlType(m.idlType);
          seen.set(m.name, { name: m.name, kind: 'method', params, minCount: params.filter((p) => !p.optional && !p.rest).length, types: [t], type: t, readonly: false, isStatic: m.special === 'static', source: idlSource, owner: iface });
        } else if (m.type === 'attribute') {
          if (seen.has(m.name)) continue;
          const t = idlType(m.idlType);
          const isEvent = m.name.startsWith('on') && HANDLER_TYPES.has(t.replace(/\?$/, ''));
          seen.set(m.name, { name: m.name, kind: isEvent ? 'event' : 'property', params: [], type: t, readonly: !!m.readonly, isStatic: m.special === 'static', source: idlSource, owner: iface });
        } else if (m.type === 'const') {
          if (seen.has(m.name)) continue;
          seen.set(m.name, { name: m.name, kind: 'constant', params: [], type: idlType(m.idlType), value: m.value?.value, readonly: true, isStatic: true, source: idlSource, owner: iface });
        }
      }
      for (const [k, v] of seen) map.set(k, v);
    }
    return map;
  }
  function constructorOf(name) {
    for (const { idlSource, m } of own(name)) {
      if (m.type === 'constructor')
        return { params: m.arguments.map((a) => ({ name: a.name, optional: a.optional, rest: a.variadic, type: idlType(a.idlType) })), source: idlSource };
    }
    return null;
  }
  // What a name used as a type is, for the readable types.
  function lookup(name) {
    for (const { d } of defs.get(name) ?? []) {
      if (d.type === 'enum') return { kind: 'enum', values: d.values.map((v) => v.value) };
      if (d.type === 'typedef') return { kind: 'typedef', type: idlType(d.idlType) };
      if (['dictionary', 'callback', 'callback interface', 'interface', 'interface mixin', 'namespace'].includes(d.type)) return { kind: d.type };
    }
    return null;
  }
  return { members, parent, constructorOf, lookup, has: (n) => defs.has(n) };
}

// ---------------------------------------------------------------------------------------------
// The model: categories > objects (> event objects) > members, each with our text.

function paramList(params) {
  let s = '';
  let opened = 0;
  params.forEach((p, i) => {
    const name = p.rest ? `...${p.name}` : p.name;
    if (p.optional || p.rest) {
      s += i ? ` [, ${name}` : `[${name}`;
      opened++;
    } else s += i ? `, ${name}` : name;
  });
  return s + ']'.repeat(opened);
}

// staticBase: the name before a static member (the built-in or the interface).
function syntaxOf(m, recv, staticBase) {
  const base = m.kind === 'constant' ? m.owner : m.isStatic ? staticBase : recv;
  const prefix = base ? `${base}.` : '';
  if (m.kind === 'method') return `${prefix}${m.name}(${paramList(m.params)})`;
  if (m.kind === 'event') return `${prefix}${m.name} = funktion`;
  return `${prefix}${m.name}`;
}

const KIND_ORDER = { constant: 0, property: 1, method: 2, event: 3 };
function sortMembers(list) {
  // Plain code-unit order, so the result does not depend on the machine's locale.
  const cmp = (x, y) => (x < y ? -1 : x > y ? 1 : 0);
  return list.sort((a, b) => KIND_ORDER[a.kind] - KIND_ORDER[b.kind] || cmp(a.name.toLowerCase(), b.name.toLowerCase()) || cmp(a.name, b.name));
}

let usedHandlers = null;

function buildMembers(section, facts, handlers, where) {
  const out = [];
  const keys = [...section.members.keys(), ...section.events.filter((e) => !section.members.has(e))];
  for (const key of keys) {
    const fact = facts(key);
    if (!fact) throw new Error(`${where}: ${key} findes ikke i de fastlåste pakker`);
    if (section.events.includes(key) && fact.kind !== 'event') throw new Error(`${where}: ${key} er ikke en event-handler`);
    const text = section.members.get(key) ?? handlers.members.get(key);
    if (!text || !text.text) throw new Error(`${where}: ${key} mangler en tekst`);
    // The panel shows a member's syntax and at most two example lines; an event's second line
    // is its addEventListener form.
    if (text.examples.length > (fact.kind === 'event' ? 1 : 2)) throw new Error(`${where}: ${key} har for mange eksempellinjer`);
    usedHandlers?.add(key);
    out.push({ ...fact, text });
  }
  return sortMembers(out);
}

async function buildModel() {
  const texts = loadTexts();
  const es = loadEsFacts();
  const dom = await loadIdlFacts();
  const editions = loadEditions();
  typeLookup = dom.lookup;
  const handlers = texts.get('handlers') ?? { members: new Map() };
  usedHandlers = new Set();
  const usedSections = new Set(['handlers']);
  // Objects go into the panel too, which has room for three lines of syntax and examples.
  const section = (name, maxExamples = Infinity) => {
    usedSections.add(name);
    const s = texts.get(name);
    if (s && s.header.examples.length > maxExamples) throw new Error(`texts/javascript: @${name} har mere end tre eksempellinjer`);
    if (!s || !s.header.text) throw new Error(`texts/javascript: afsnittet @${name} mangler`);
    return s;
  };

  // ECMAScript members: the built-in's interfaces, then what it inherits.
  const esObject = (o, sec, where) => {
    const since = o.since ?? editions.objects.get(o.node) ?? '';
    const lookup = (key) => {
      for (const [i, name] of o.es.entries()) {
        const rec = es.ifaces.get(name)?.get(key);
        if (rec) return esMember(rec, o.node, o.staticAll || i > 0, editions, since);
      }
      for (const name of o.inherit ?? []) {
        const rec = es.ifaces.get(name)?.get(key);
        if (rec) return { ...esMember(rec, name, false, editions, since), inherited: name };
      }
      return null;
    };
    const members = buildMembers(sec, lookup, handlers, where);
    // Every current member of the built-in must be explained.
    for (const name of o.es) {
      for (const [k, rec] of es.ifaces.get(name) ?? []) {
        const wanted = !rec.deprecatedAll || KEEP_DEPRECATED.has(`${o.node}.${k}`);
        if (wanted && !sec.members.has(k)) throw new Error(`${where}: ${k} mangler en tekst`);
        if (!wanted && sec.members.has(k)) throw new Error(`${where}: ${k} er forældet og udelades`);
      }
    }
    return members;
  };

  // Statements and operators: our texts are the facts; each names its edition.
  const langMembers = (sec, kind, where) => {
    const out = [];
    for (const [key, text] of sec.members) {
      if (!text.text) throw new Error(`${where}: ${key} mangler en tekst`);
      if (!EDITION_YEAR(text.edition)) throw new Error(`${where}: ${key} mangler en gyldig udgave (${text.edition})`);
      if (!text.syntax.length) throw new Error(`${where}: ${key} mangler syntaks`);
      if (text.examples.length > 2) throw new Error(`${where}: ${key} har for mange eksempellinjer`);
      out.push({ name: key, kind, params: [], type: '', readonly: false, isStatic: false, source: text.edition, owner: where, text });
    }
    return out;
  };

  // A sub-object stands under its object in both the panel's structure and the information
  // structure, with its own members.
  const subObject = (o, file) => {
    const s = section(o.node, 3);
    const sub = { file, node: o.node, title: o.title ?? o.node, page: o.page ?? o.node, recv: o.recv ?? '', text: s.header, members: [], kind: 'object', base: o.base ?? o.node };
    if (o.es) {
      sub.members = esObject(o, s, o.node);
      sub.source = 'ECMAScript';
      sub.since = o.since ?? editions.objects.get(o.node) ?? '';
    } else if (o.idl) {
      if (!dom.has(o.idl)) throw new Error(`${o.idl} findes ikke i de fastlåste pakker`);
      const all = dom.members(o.idl);
      // An element kind lists only what it adds to the elements' common members.
      const common = o.ownOf ? dom.members(o.ownOf) : new Map();
      sub.members = buildMembers(s, (k) => (common.has(k) && common.get(k).owner === all.get(k)?.owner ? null : all.get(k)), handlers, o.node);
      sub.iface = o.idl;
      sub.base = o.base ?? o.idl;
      sub.parent = o.ownOf ? dom.parent(o.idl) : null;
      sub.ctor = dom.constructorOf(o.idl);
    } else if (o.lang) {
      sub.members = langMembers(s, o.lang, o.node);
      sub.source = 'ECMAScript';
      sub.lang = o.lang;
    } else if (s.members.size) throw new Error(`${o.node}: et objekt uden fakta kan ikke have medlemmer`);
    else if (file === 'Global') sub.source = 'ECMAScript';
    return sub;
  };

  const categories = [];
  for (const cat of CATEGORIES) {
    const catText = section(cat.name);
    const objects = [];
    for (const o of cat.objects) {
      const sec = section(o.textFile ?? o.file, 3);
      const obj = { file: o.file, node: o.node ?? o.file, recv: o.recv, text: sec.header, members: [], group: null, kind: 'object' };
      if (o.es) {
        obj.members = esObject({ ...o, node: o.file }, sec, o.file);
        obj.source = 'ECMAScript';
      } else if (o.global) {
        const lookup = (key) => {
          const rec = es.globals.get(key);
          return rec ? esMember(rec, 'Global', false, editions, '') : null;
        };
        obj.members = buildMembers(sec, lookup, handlers, o.file);
        for (const [k, rec] of es.globals) {
          if (!rec.deprecatedAll && !sec.members.has(k)) throw new Error(`Global: ${k} mangler en tekst`);
          if (rec.deprecatedAll && sec.members.has(k)) throw new Error(`Global: ${k} er forældet og udelades`);
        }
        obj.source = 'ECMAScript';
      } else if (o.idl) {
        const all = dom.members(o.idl);
        obj.members = buildMembers(sec, (k) => all.get(k), handlers, o.file);
        obj.iface = o.idl;
      } else if (o.group) {
        obj.group = [];
        obj.groupTitle = 'Event-objekterne';
        for (const [iface, recv] of o.group) {
          const s = section(iface, 3);
          if (!dom.has(iface)) throw new Error(`${iface} findes ikke i de fastlåste pakker`);
          const all = dom.members(iface);
          // An event object lists only what it adds to the one it builds on.
          const parentName = dom.parent(iface);
          const inherited = parentName ? dom.members(parentName) : new Map();
          const ownOnly = (k) => {
            const m = all.get(k);
            if (m && inherited.has(k) && inherited.get(k).owner === m.owner) return null;
            return m;
          };
          obj.group.push({
            file: o.file,
            node: iface,
            page: iface,
            iface,
            recv,
            text: s.header,
            parent: parentName,
            ctor: dom.constructorOf(iface),
            members: buildMembers(s, ownOnly, handlers, iface),
            kind: 'object',
          });
        }
      }
      if (o.subs) {
        obj.group = o.subs.map((x) => subObject(x, o.file));
        obj.groupTitle = o.subsTitle;
      }
      objects.push(obj);
    }
    categories.push({ name: cat.name, text: catText.header, objects });
  }
  const top = section('Information').header;
  // Texts nobody uses are typing errors in a name.
  for (const name of texts.keys()) if (!usedSections.has(name)) throw new Error(`texts/javascript: afsnittet @${name} bruges ikke`);
  for (const key of handlers.members.keys()) if (!usedHandlers.has(key)) throw new Error(`texts/javascript: handleren ${key} bruges ikke`);
  for (const key of editions.members.keys()) if (!editions.used.has(key)) throw new Error(`udgaver.lst: ${key} bruges ikke`);
  return { top, categories };
}

// ---------------------------------------------------------------------------------------------
// Object structures for the editor panel.

function dataLine(pic, fields) {
  while (fields.length > 1 && !fields[fields.length - 1]) fields.pop();
  for (const f of fields) if (f.includes('|') || /[\r\n]/.test(f)) throw new Error(`ugyldigt felt: ${f}`);
  return `${pic}${fields.join('|')}`;
}

function memberNodeText(m) {
  return m.kind === 'method' ? `${m.name}()` : m.name;
}

function memberDescription(m) {
  let t = stripMarks(m.text.text).replace(/\|/g, '¦');
  if (m.kind === 'property' && m.readonly) t += ' Egenskaben kan kun læses.';
  if (m.deprecated) t += ' Metoden er forældet; brug den ikke i ny kode.';
  return t;
}

// The panel's field separator is |, so a code line holding it (a || b) stays on the page.
const panelLines = (lines) => lines.filter((l) => !l.includes('|'));

function memberFields(m, o) {
  const ex = panelLines(m.text.examples);
  if (isLang(m)) {
    const syn = panelLines(m.text.syntax);
    return [memberDescription(m), syn[0] ?? '', ex[0] ?? '', ex[1] ?? ''];
  }
  const recv = o.recv;
  const syntax = syntaxOf(m, recv, staticBase(o));
  if (m.kind === 'event') {
    const base = recv ? `${recv}.` : '';
    return [memberDescription(m), syntax, `${base}addEventListener("${m.name.slice(2)}", funktion)`, ex[0] ?? ''];
  }
  return [memberDescription(m), syntax, ex[0] ?? '', ex[1] ?? ''];
}

function objectLine(o) {
  const ex = panelLines(o.text.examples);
  return dataLine(OBJ_PIC.object, [stripMarks(o.text.text), ex[0] ?? '', ex[1] ?? '', ex[2] ?? '']);
}

function writeObjectStructure(out, obj) {
  const tree = [];
  const data = [];
  const add = (depth, text, line) => {
    tree.push('\t'.repeat(depth) + text);
    data.push(line);
  };
  const addObject = (depth, o) => {
    add(depth, o.node, objectLine(o));
    for (const m of o.members) add(depth + 1, memberNodeText(m), dataLine(OBJ_PIC[m.kind], memberFields(m, o)));
  };
  addObject(0, obj);
  for (const g of obj.group ?? []) addObject(1, g);
  out.write(`Script/${obj.file}Struktur.txt`, tree, 'cp1252');
  out.write(`Script/${obj.file}Data.txt`, data, 'cp1252');
}

// Name used before a static member: the built-in's own name, or the interface.
function staticBase(o) {
  if (o.base !== undefined) return o.base;
  if (o.file === 'Global') return '';
  return o.iface ?? o.file;
}

// ---------------------------------------------------------------------------------------------
// The information structure.

const KIND_WORD = { property: 'Egenskab', method: 'Metode', event: 'Event', constant: 'Konstant', statement: 'Sætning', operator: 'Operator' };
const KIND_PLURAL = { constant: 'Konstanter', property: 'Egenskaber', method: 'Metoder', event: 'Events', statement: 'Sætninger og erklæringer', operator: 'Operatorer' };
const isLang = (m) => m.kind === 'statement' || m.kind === 'operator';

// Page file names keep to letters, digits and '_' so links need no escaping.
function pageFile(...parts) {
  const ascii = { æ: 'ae', ø: 'oe', å: 'aa', Æ: 'Ae', Ø: 'Oe', Å: 'Aa' };
  return pageName(parts.join('_').replace(/[æøåÆØÅ]/g, (c) => ascii[c])).replace(/ /g, '_').replace(/_{2,}/g, '_');
}

function code(s) {
  return `<code>${esc(s)}</code>`;
}

function pre(lines) {
  return `<pre>${esc(lines.join('\n'))}</pre>`;
}

function para(text) {
  return `<p>${inline(text)}</p>`;
}

// Text with `code` marks written in our texts.
function inline(text) {
  return esc(text).replace(/`([^`]+)`/g, '<code>$1</code>');
}

// Further paragraphs and list items of a text, in their order.
function moreHtml(more) {
  const out = [];
  let list = null;
  for (const b of more) {
    if (b.kind === 'li') {
      if (!list) out.push((list = []));
      list.push(`<li>${inline(b.text)}</li>`);
    } else {
      list = null;
      out.push(para(b.text));
    }
  }
  return out.map((x) => (Array.isArray(x) ? `<ul>\n${x.join('\n')}\n</ul>` : x)).join('\n');
}

// The first sentence ends where the next one begins with a capital, so "1. januar",
// "kl. 00:00" and "bl.a." do not end it.
function firstSentence(text) {
  const m = /^(.+?[.!?])(?=\s+[A-ZÆØÅ`"]|$)/.exec(text);
  return m ? m[1] : text;
}

function stripMarks(text) {
  return text.replace(/`/g, '');
}

function memberTitle(o, m) {
  if (isLang(m)) return m.text.title || m.name;
  const owner = o.file === 'Global' && !o.base ? '' : `${o.title ?? o.node}.`;
  return `${owner}${m.name}${m.kind === 'method' ? '()' : ''}`;
}

const readable = (t) => esc(readableType(t, typeLookup));

function memberPage(o, m, parentPage, parentTitle, prev, next, seeAlso) {
  const body = [];
  if (isLang(m)) body.push(`<p class="note">${KIND_WORD[m.kind]} i sproget · <a href="${esc(parentPage)}.html">${esc(parentTitle)}</a></p>`);
  else body.push(`<p class="note">${KIND_WORD[m.kind]} i <a href="${esc(parentPage)}.html">${esc(parentTitle)}</a></p>`);
  body.push(`<h1>${esc(memberTitle(o, m))}</h1>`);
  body.push(para(m.text.text));
  if (m.text.more.length) body.push(moreHtml(m.text.more));
  // A member named like an object (window.document, element.classList) leads on to the object.
  if (seeAlso) body.push(`<p>Se også objektet <a href="${esc(seeAlso.page)}.html">${esc(seeAlso.title)}</a>.</p>`);
  if (m.kind === 'property' && m.readonly) body.push(para('Egenskaben kan kun læses.'));
  if (m.deprecated) body.push(`<p class="note">${inline('Metoden er forældet. Den virker stadig i browserne, men ny kode bør bruge et af alternativerne.')}</p>`);
  body.push('<h2>Syntaks</h2>');
  const syn = isLang(m) ? [...m.text.syntax] : [syntaxOf(m, o.recv, staticBase(o))];
  if (m.kind === 'event') syn.push(`${o.recv ? o.recv + '.' : ''}addEventListener("${m.name.slice(2)}", funktion)`);
  body.push(pre(syn));
  const facts = [];
  const fact = (dt, dd) => facts.push(`<dt>${esc(dt)}</dt><dd>${dd}</dd>`);
  fact('Slags', esc(m.isStatic && m.kind !== 'constant' ? `${KIND_WORD[m.kind]} (statisk)` : KIND_WORD[m.kind]));
  if (m.kind === 'method') {
    if (m.params.length)
      fact('Parametre', m.params.map((p) => `${code((p.rest ? '...' : '') + p.name)}: ${readable(p.type)}${p.rest ? ', vilkårligt antal' : p.optional ? ', kan udelades' : ''}`).join('<br>'));
    else fact('Parametre', 'ingen');
    fact('Returnerer', readable(m.type));
  } else if (m.kind === 'event') {
    fact('Eventnavn', code(m.name.slice(2)));
  } else if (!isLang(m)) {
    fact('Type', readable(m.type));
    if (m.kind === 'constant' && m.value !== undefined) fact('Værdi', code(String(m.value)));
    if (m.kind === 'property') fact('Kan ændres', m.readonly ? 'nej, kun læses' : 'ja');
  }
  if (m.inherited) fact('Arvet fra', code(m.inherited));
  if (o.source === 'ECMAScript') fact('Udgave', esc(editionText(m.source)));
  else {
    fact('Interface', code(m.owner));
    fact('Specifikation', esc(m.source));
  }
  body.push(`<dl class="fakta">${facts.join('')}</dl>`);
  if (m.text.examples.length || m.text.longer.length) {
    body.push('<h2>Eksempel</h2>');
    if (m.text.examples.length) body.push(pre(m.text.examples));
    if (m.text.longer.length) body.push(pre(m.text.longer));
  }
  if (m.compat) body.push(m.compat);
  const nav = [];
  if (prev) nav.push(`Forrige: <a href="${esc(prev.page)}.html">${esc(prev.title)}</a>`);
  if (next) nav.push(`Næste: <a href="${esc(next.page)}.html">${esc(next.title)}</a>`);
  nav.push(`Tilbage til <a href="${esc(parentPage)}.html">${esc(parentTitle)}</a>`);
  body.push(`<p class="note">${nav.join(' · ')}</p>`);
  return page({ title: `${memberTitle(o, m)} - JavaScript`, body: body.join('\n') });
}

function memberTable(o, pageOf) {
  const out = [];
  for (const kind of ['constant', 'property', 'method', 'event', 'statement', 'operator']) {
    const list = o.members.filter((m) => m.kind === kind);
    if (!list.length) continue;
    out.push(`<h2>${KIND_PLURAL[kind]}</h2>`);
    out.push('<table>');
    for (const m of list)
      out.push(`<tr><td><a href="${esc(pageOf(m))}.html">${esc(isLang(m) ? memberTitle(o, m) : memberNodeText(m))}</a></td><td>${inline(firstSentence(m.text.text))}</td></tr>`);
    out.push('</table>');
  }
  return out.join('\n');
}

function objectPage(o, parentPage, parentTitle, pageOf, extra = '') {
  const body = [];
  body.push(`<p class="note">Objekt i <a href="${esc(parentPage)}.html">${esc(parentTitle)}</a></p>`);
  body.push(`<h1>${esc(o.title ?? o.node)}</h1>`);
  body.push(para(o.text.text));
  if (o.text.more.length) body.push(moreHtml(o.text.more));
  const facts = [];
  const fact = (dt, dd) => facts.push(`<dt>${esc(dt)}</dt><dd>${dd}</dd>`);
  if (o.iface && o.iface !== o.node) fact('Interface', code(o.iface));
  if (o.parent) fact('Bygger på', code(o.parent));
  // Only event objects are made by scripts with new; elements and documents come from the page.
  if (o.ctor) fact('Kan oprettes', code(`new ${o.iface}(${paramList(o.ctor.params)})`));
  if (o.source === 'ECMAScript') fact('Standard', o.since ? `ECMAScript, fra ${esc(editionText(o.since))}` : 'ECMAScript (sprogets indbyggede objekter)');
  if (facts.length) body.push(`<dl class="fakta">${facts.join('')}</dl>`);
  if (o.text.examples.length || o.text.longer.length) {
    body.push('<h2>Eksempel</h2>');
    if (o.text.examples.length) body.push(pre(o.text.examples));
    if (o.text.longer.length) body.push(pre(o.text.longer));
  }
  if (o.compat) body.push(o.compat);
  if (extra) body.push(extra);
  if (o.members.length) body.push(memberTable(o, pageOf));
  body.push(`<p class="note">Tilbage til <a href="${esc(parentPage)}.html">${esc(parentTitle)}</a></p>`);
  return page({ title: `${o.title ?? o.node} - JavaScript`, body: body.join('\n') });
}

function listPage(title, text, parentPage, parentTitle, links) {
  const body = [];
  if (parentPage) body.push(`<p class="note">Emne i <a href="${esc(parentPage)}.html">${esc(parentTitle)}</a></p>`);
  body.push(`<h1>${esc(title)}</h1>`);
  body.push(para(text.text));
  if (text.more.length) body.push(moreHtml(text.more));
  if (text.examples.length) body.push(pre(text.examples));
  body.push('<table>');
  for (const l of links) body.push(`<tr><td><a href="${esc(l.page)}.html">${esc(l.title)}</a></td><td>${inline(firstSentence(l.text))}</td></tr>`);
  body.push('</table>');
  return page({ title: `${title} - JavaScript`, body: body.join('\n') });
}

// The browser-support record of a member: the language's own key from our texts, the built-in's
// entry, or the interface's (BCD keeps static members as name_static, members of the global
// scope at the top of api, and the events as name_event on the interface that fires them).
const EVENT_OWNERS = ['Element', 'Window', 'Document', 'HTMLElement', 'HTMLMediaElement', 'HTMLInputElement', 'HTMLFormElement', 'HTMLSelectElement'];
function compatFor(o, m) {
  if (isLang(m)) return compatAt(m.text.bcd);
  if (o.source === 'ECMAScript') {
    const base = o.base !== undefined ? o.base : o.file === 'Global' ? '' : o.file;
    const at = (b) => compatAt(b ? `javascript.builtins.${b}.${m.name}` : `javascript.builtins.${m.name}`);
    return at(base) ?? (m.inherited ? at(m.inherited) : null);
  }
  const owners = [...new Set([m.owner, o.iface, o.base].filter(Boolean))];
  if (m.kind === 'event') {
    for (const w of [...owners, ...EVENT_OWNERS]) {
      const c = compatAt(`api.${w}.${m.name.slice(2)}_event`);
      if (c) return c;
    }
    return null;
  }
  for (const w of owners) {
    const c = compatAt(`api.${w}.${m.name}`) ?? compatAt(`api.${w}.${m.name}_static`);
    if (c) return c;
  }
  return compatAt(`api.${m.name}`);
}

function objectCompat(o) {
  if (o.lang) return null;
  if (o.source === 'ECMAScript') return o.file === 'Global' && !o.base ? null : compatAt(`javascript.builtins.${o.base ?? o.file}`);
  return o.iface ? compatAt(`api.${o.iface}`) : null;
}

function writeInfoStructure(out, model) {
  const tree = [];
  const data = [];
  const pages = new Map(); // file -> html
  const used = new Set();
  const claim = (name) => {
    const key = name.toLowerCase();
    if (used.has(key)) throw new Error(`siden ${name} findes to gange`);
    used.add(key);
    return name;
  };
  const node = (depth, text, pic, file) => {
    tree.push('\t'.repeat(depth) + text);
    data.push(`${pic}${file}`);
  };

  const objectPages = new Map();
  for (const cat of model.categories)
    for (const o of cat.objects) {
      objectPages.set(o.node.toLowerCase(), { page: pageFile(o.node), title: o.node });
      for (const g of o.group ?? []) objectPages.set(g.node.toLowerCase(), { page: pageFile(g.page), title: g.title ?? g.node });
    }

  const topPage = claim('Information');
  node(0, 'Information', INFO_PIC.top, topPage);

  const writeMembers = (o, depth, objPage, prefix) => {
    const pageOf = (m) => pageFile(prefix, m.name);
    const entries = o.members.map((m) => ({ m, page: claim(pageOf(m)), title: isLang(m) ? memberTitle(o, m) : memberNodeText(m) }));
    entries.forEach((e, i) => {
      node(depth, e.m.name, INFO_PIC[e.m.kind], e.page);
      e.m.compat = compatTable(compatFor(o, e.m));
      // Only a property holding that object: not a method that shares its name (WeakMap.set and
      // Set), nor a string that does (document.URL and URL).
      const obj = e.m.kind === 'property' && !/^(string|DOMString|USVString)$/.test(e.m.type ?? '') ? objectPages.get(e.m.name.toLowerCase()) : null;
      const seeAlso = obj && obj.page !== objPage ? obj : null;
      pages.set(e.page, memberPage(o, e.m, objPage, o.title ?? o.node, entries[i - 1], entries[i + 1], seeAlso));
    });
    return pageOf;
  };

  const catLinks = [];
  for (const cat of model.categories) {
    const catPage = claim(pageFile(cat.name));
    node(1, cat.name, INFO_PIC.category, catPage);
    catLinks.push({ page: catPage, title: cat.name, text: cat.text.text });
    const objLinks = [];
    for (const o of cat.objects) {
      const objPage = claim(pageFile(o.node));
      node(2, o.node, INFO_PIC.object, objPage);
      o.compat = compatTable(objectCompat(o));
      objLinks.push({ page: objPage, title: o.node, text: o.text.text });
      // The object's own members, then the objects that stand under it.
      const pageOf = writeMembers(o, 3, objPage, o.node);
      if (o.group) {
        const links = [];
        for (const g of o.group) {
          const gPage = claim(pageFile(g.page));
          node(3, g.node, INFO_PIC.object, gPage);
          g.compat = compatTable(objectCompat(g));
          links.push({ page: gPage, title: g.title ?? g.node, text: g.text.text });
          const gPageOf = writeMembers(g, 4, gPage, g.page);
          const parentLink = g.parent && o.group.some((x) => x.iface === g.parent)
            ? `<p>${esc(g.node)} bygger på <a href="${esc(pageFile(g.parent))}.html">${esc(g.parent)}</a> og har også alle dens egenskaber og metoder.</p>`
            : g.parent && g.parent === o.iface
              ? `<p>${esc(g.node)} bygger på ${code(g.parent)} og har også alle de fælles egenskaber og metoder, som står under <a href="${esc(objPage)}.html">${esc(o.node)}</a>.</p>`
              : '';
          pages.set(gPage, objectPage(g, objPage, o.node, gPageOf, parentLink));
        }
        const table = [`<h2>${esc(o.groupTitle)}</h2>`, '<table>', ...links.map((l) => `<tr><td><a href="${esc(l.page)}.html">${esc(l.title)}</a></td><td>${inline(firstSentence(l.text))}</td></tr>`), '</table>'].join('\n');
        pages.set(objPage, objectPage(o, catPage, cat.name, pageOf, table));
      } else pages.set(objPage, objectPage(o, catPage, cat.name, pageOf));
    }
    pages.set(catPage, listPage(cat.name, cat.text, topPage, 'Information', objLinks));
  }
  pages.set(topPage, listPage('JavaScript', model.top, '', '', catLinks));

  out.write(`Struktur/${STRUCTURE}/struktur.txt`, tree, 'cp1252');
  out.write(`Struktur/${STRUCTURE}/data.txt`, data, 'cp1252');
  for (const [file, html] of pages) out.write(`Struktur/${STRUCTURE}/tekstfiler/${file}.html`, html, 'utf8');
  writeDesign(out, STRUCTURE);
}

export async function generate(out) {
  const model = await buildModel();
  for (const cat of model.categories) for (const o of cat.objects) writeObjectStructure(out, o);
  writeInfoStructure(out, model);
}
