// The HTML facts every generator shares: which elements are current, which are void, the
// attributes of each element, the global attributes, the event handler attributes, the boolean
// attributes and the values of enumerated attributes. Names come from the pinned fact packages;
// obsolete elements and attributes are left out. What the packages do not say (the panel's
// categories, the usual children of an element, enumerated values) is kept in texts/codelists/.
//
//   import { loadHtmlFacts } from '../lib/html-facts.mjs';
//   const facts = await loadHtmlFacts();
//   facts.elements             current elements (with svg and math), sorted
//   facts.elementInfo[name]    { href, interface } of the element in the HTML standard
//   facts.voidElements         elements without an end code; facts.hasEndCode(name)
//   facts.attributes[name]     the element's own current attributes, globals not repeated
//   facts.attributeList(name)  exactly the lines of the element's attribute file
//   facts.globalAttributes     attributes of every element
//   facts.eventAttributes      { global, window, form, media } event handler attributes
//   facts.booleanAttributes    attributes written without a value
//   facts.categories           [{ index, file, caption, lines }] the panel's code lists
//   facts.categoriesOf(name)   category indexes that offer the element
//   facts.betweenTags[name]    lines of the codes that usually stand inside the element
//   facts.enumeratedValues     { 'type_input': { attribute, element, values }, ... }
//
// Every list is sorted ignoring case unless its description says otherwise, and frozen.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import idl from '@webref/idl';
import { htmlElementAttributes } from 'html-element-attributes';
import { htmlEventAttributes } from 'html-event-attributes';
import { htmlVoidElements } from 'html-void-elements';

const require = createRequire(import.meta.url);
const textsDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'texts', 'codelists');

// Elements of other vocabularies that the HTML standard lets stand in a page as they are.
export const FOREIGN_ROOTS = Object.freeze(['math', 'svg']);

// The global attributes every attribute file ends with, in this order.
export const COMMON_GLOBAL_ATTRIBUTES = Object.freeze(['class', 'id', 'style', 'title', 'lang', 'dir', 'hidden']);

// The panel's categories: index, file in Dir/Html and the list's column caption.
export const CATEGORIES = Object.freeze(
  [
    [0, '_Koder.txt', 'Alle koder'],
    [1, '_grundkoder.txt', 'Grundkoder'],
    [2, '_audioVideo.txt', 'Audio og video koder'],
    [3, '_billeder.txt', 'Billedkoder'],
    [4, '_form.txt', 'Formkoder'],
    [5, '_formatering.txt', 'Formateringskoder'],
    [6, '_indhold.txt', 'Strukturkoder'],
    [7, '_links.txt', 'Linkkoder'],
    [8, '_lists.txt', 'Listekoder'],
    [9, '_meta.txt', 'Metakoder'],
    [10, '_programmering.txt', 'Programmeringskoder'],
    [11, '_frames.txt', 'Rammekoder'],
    [12, '_tables.txt', 'Tabelkoder'],
    [13, '_tekst.txt', 'Indholdskoder'],
  ].map(([index, file, caption]) => Object.freeze({ index, file, caption })),
);

// IDL files whose event handler attributes count as global besides the HTML standard's own.
const EVENT_IDL_FILES = ['html', 'pointerevents', 'touch-events', 'css-animations', 'css-transitions', 'selection-api'];

// Sort ignoring letter case; ties by code unit, so the order never depends on the locale.
export function compareIgnoringCase(a, b) {
  const la = a.toLowerCase();
  const lb = b.toLowerCase();
  if (la !== lb) return la < lb ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

export function sortIgnoringCase(list) {
  return [...new Set(list)].sort(compareIgnoringCase);
}

// A line of a code list: the start code, and the end code right after it when there is one.
export function insertText(name, isVoid) {
  return isVoid ? `<${name}>` : `<${name}></${name}>`;
}

// The code name of a code-list line as the panel takes it: from the second character up to '>'.
export function codeOfLine(line) {
  const end = line.indexOf('>');
  return line.length < 2 ? '' : line.slice(1, end < 0 ? line.length : end);
}

// Texts file: "[section]" headers, '#' comments, blank lines ignored. Each section keeps its
// lines in order, trimmed.
export function readSections(file) {
  const sections = new Map();
  let current = null;
  for (const raw of readFileSync(join(textsDir, file), 'utf8').split(/\r?\n/)) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const head = /^\[(.+)\]$/.exec(line);
    if (head) {
      if (sections.has(head[1])) throw new Error(`${file}: afsnittet [${head[1]}] står to gange`);
      sections.set(head[1], (current = []));
    } else if (!current) throw new Error(`${file}: linjen "${line}" står uden for et afsnit`);
    else current.push(line);
  }
  return sections;
}

// Words of a section, split on blanks; lines that begin with '<' are kept whole.
function words(lines = []) {
  return lines.flatMap((l) => (l.startsWith('<') ? [l] : l.split(/\s+/)));
}

// "element word word ..." lines into a map of element -> words.
function keyed(lines = []) {
  const map = new Map();
  for (const l of lines) {
    const [key, ...rest] = l.split(/\s+/);
    map.set(key, [...(map.get(key) ?? []), ...rest]);
  }
  return map;
}

function contentName(member) {
  const reflect = member.extAttrs?.find((e) => e.name.startsWith('Reflect'));
  if (reflect?.rhs?.type === 'string') return reflect.rhs.value.replace(/"/g, '');
  return member.name.toLowerCase();
}

function isReflectedBoolean(member) {
  return (
    member.type === 'attribute' &&
    member.idlType?.idlType === 'boolean' &&
    !member.idlType.union &&
    member.extAttrs?.some((e) => e.name === 'Reflect')
  );
}

async function build() {
  const htmlElements = JSON.parse(readFileSync(require.resolve('@webref/elements/html.json'), 'utf8')).elements;
  const current = htmlElements.filter((e) => !e.obsolete);
  const elementInfo = {};
  for (const e of current) elementInfo[e.name] = Object.freeze({ href: e.href, interface: e.interface });
  for (const n of FOREIGN_ROOTS) elementInfo[n] = Object.freeze({ href: '', interface: '' });
  const elements = sortIgnoringCase(Object.keys(elementInfo));
  const elementSet = new Set(elements);
  const voidElements = sortIgnoringCase(htmlVoidElements.filter((n) => elementSet.has(n)));
  const voidSet = new Set(voidElements);

  // Interfaces of the HTML standard. Its partial interfaces of elements hold only obsolete members.
  const all = await idl.listAll();
  const htmlIdl = await all.html.parse();
  const interfaces = new Map();
  const includes = new Map();
  const obsoleteByInterface = new Map();
  for (const d of htmlIdl) {
    if ((d.type === 'interface' || d.type === 'interface mixin') && !d.partial) interfaces.set(d.name, d);
    if (d.type === 'includes') includes.set(d.target, [...(includes.get(d.target) ?? []), d.includes]);
    if (d.type === 'interface' && d.partial && /^HTML\w*Element$/.test(d.name)) {
      const names = d.members.filter((m) => m.type === 'attribute').map(contentName);
      obsoleteByInterface.set(d.name, [...(obsoleteByInterface.get(d.name) ?? []), ...names]);
    }
  }

  const attrTexts = readSections('attributes.txt');
  const obsoleteExtra = keyed(attrTexts.get('obsolete'));
  const ownExtra = keyed(attrTexts.get('own'));

  const globalAttributes = sortIgnoringCase([...htmlElementAttributes['*'], ...words(attrTexts.get('global'))]);
  const globalSet = new Set(globalAttributes);

  const attributes = {};
  for (const el of elements) {
    const iface = elementInfo[el].interface;
    const obsolete = new Set([...(obsoleteByInterface.get(iface) ?? []), ...(obsoleteExtra.get(el) ?? [])]);
    const own = [...(htmlElementAttributes[el] ?? []), ...(ownExtra.get(el) ?? [])];
    attributes[el] = Object.freeze(sortIgnoringCase(own.filter((a) => !obsolete.has(a) && !globalSet.has(a))));
  }

  // Event handler attributes. Window handlers stand on body; all others on every element.
  const handlers = { global: new Set(), window: new Set() };
  for (const file of EVENT_IDL_FILES) {
    for (const d of file === 'html' ? htmlIdl : await all[file].parse()) {
      const kind =
        d.name === 'WindowEventHandlers'
          ? 'window'
          : d.name === 'GlobalEventHandlers' || d.name === 'DocumentAndElementEventHandlers'
            ? 'global'
            : null;
      if (!kind) continue;
      for (const m of d.members) {
        // Prefixed aliases are legacy; pages use the plain names.
        if (m.type !== 'attribute' || !m.name.startsWith('on') || m.name.startsWith('onwebkit')) continue;
        handlers[kind].add(m.name);
      }
    }
  }
  for (const e of htmlEventAttributes) if (!handlers.window.has(e)) handlers.global.add(e);
  const eventTexts = readSections('events.txt');
  const eventAttributes = {
    global: sortIgnoringCase([...handlers.global]),
    window: sortIgnoringCase([...handlers.window]),
    form: sortIgnoringCase(words(eventTexts.get('form'))),
    media: sortIgnoringCase(words(eventTexts.get('media'))),
  };
  for (const kind of ['form', 'media']) {
    for (const e of eventAttributes[kind]) {
      if (!handlers.global.has(e)) throw new Error(`${e} (${kind}) er ikke en global event`);
    }
  }

  // Boolean attributes: members reflected as plain booleans on current elements, their
  // ancestors and mixins.
  const booleans = new Set(words(attrTexts.get('boolean')));
  const seen = new Set();
  const visit = (name) => {
    if (!name || seen.has(name)) return;
    seen.add(name);
    const d = interfaces.get(name);
    if (!d) return;
    for (const m of d.members) if (isReflectedBoolean(m)) booleans.add(contentName(m));
    visit(d.inheritance);
    for (const inc of includes.get(name) ?? []) visit(inc);
  };
  for (const el of elements) visit(elementInfo[el].interface);
  visit('HTMLElement');
  const known = new Set([...globalAttributes, ...Object.values(attributes).flat()]);
  const booleanAttributes = sortIgnoringCase([...booleans].filter((a) => known.has(a)));

  // Categories.
  const catTexts = readSections('categories.txt');
  const categories = CATEGORIES.map((c) => {
    const section = c.file.replace(/\.txt$/, '');
    const entries = c.index === 0 ? ['<!DOCTYPE html>', ...elements] : words(catTexts.get(section));
    if (!entries.length) throw new Error(`kategorien ${section} mangler i categories.txt`);
    for (const e of entries) {
      if (!e.startsWith('<') && !elementSet.has(e)) throw new Error(`${section}: ukendt element ${e}`);
    }
    const lines = sortIgnoringCase(entries.map((e) => (e.startsWith('<') ? e : insertText(e, voidSet.has(e)))));
    return Object.freeze({ ...c, lines: Object.freeze(lines) });
  });

  const betweenTags = {};
  for (const [el, lines] of readSections('betweentags.txt')) {
    if (!elementSet.has(el)) throw new Error(`betweentags.txt: ukendt element ${el}`);
    const inner = words(lines);
    for (const e of inner) if (!elementSet.has(e)) throw new Error(`betweentags.txt [${el}]: ukendt element ${e}`);
    betweenTags[el] = Object.freeze(inner.map((e) => insertText(e, voidSet.has(e))));
  }

  const enumeratedValues = {};
  for (const [key, values] of [...readSections('values.txt')].sort((a, b) => compareIgnoringCase(a[0], b[0]))) {
    const sep = key.lastIndexOf('_');
    const [attribute, element] = sep > 0 ? [key.slice(0, sep), key.slice(sep + 1)] : [key, null];
    if (element && !elementSet.has(element)) throw new Error(`values.txt [${key}]: ukendt element`);
    const where = element ? attributes[element] : null;
    if (where && !where.includes(attribute) && !globalSet.has(attribute)) {
      throw new Error(`values.txt [${key}]: ${element} har ikke attributten ${attribute}`);
    }
    if (!element && !known.has(attribute)) throw new Error(`values.txt [${key}]: ukendt attribut`);
    enumeratedValues[key] = Object.freeze({ attribute, element, values: Object.freeze([...values]) });
  }

  const categoriesByElement = {};
  for (const c of categories) {
    for (const line of c.lines) {
      const name = codeOfLine(line);
      if (elementSet.has(name)) (categoriesByElement[name] ??= []).push(c.index);
    }
  }

  const hasEndCode = (name) => !voidSet.has(String(name).toLowerCase());
  const attributeList = (el) => {
    const own = attributes[el];
    if (!own) return null;
    const extra = el === 'body' ? eventAttributes.window : [];
    return Object.freeze([...new Set([...own, ...extra, ...COMMON_GLOBAL_ATTRIBUTES])]);
  };

  return Object.freeze({
    elements: Object.freeze(elements),
    elementInfo: Object.freeze(elementInfo),
    voidElements: Object.freeze(voidElements),
    hasEndCode,
    attributes: Object.freeze(attributes),
    attributeList,
    globalAttributes: Object.freeze(globalAttributes),
    commonGlobalAttributes: COMMON_GLOBAL_ATTRIBUTES,
    eventAttributes: Object.freeze(
      Object.fromEntries(Object.entries(eventAttributes).map(([k, v]) => [k, Object.freeze(v)])),
    ),
    booleanAttributes: Object.freeze(booleanAttributes),
    categories: Object.freeze(categories),
    categoriesOf: (el) => Object.freeze([...(categoriesByElement[el] ?? [])]),
    betweenTags: Object.freeze(betweenTags),
    enumeratedValues: Object.freeze(enumeratedValues),
  });
}

let cached = null;

// All facts, built once per process.
export function loadHtmlFacts() {
  cached ??= build();
  return cached;
}
