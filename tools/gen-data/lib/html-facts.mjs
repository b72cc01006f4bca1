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
//   facts.contentModels[name]  what the element may contain and where it may stand (see below)
//   contentPhrase(facts, name) / contextPhrase(facts, name)
//                              the same as Danish sentences: lists of strings and { element }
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
    contentModels: buildContentModels(elements),
  });
}

// ---------------------------------------------------------------------------------------------
// Content models: what an element may contain and where it may stand, from the HTML standard as
// encoded in html-validate's element metadata.
//
//   facts.contentModels[name] = {
//     categories   { flow, phrasing, metadata, heading, sectioning, interactive, embedded,
//                    scriptSupporting, form }: true, 'some' (only with certain attributes) or false
//     kind         'void' | 'nothing' | 'text' | 'script' | 'css' | 'template' | 'svg' | 'math'
//                  | 'model' (then the fields below say it)
//     transparent  the element may hold what its parent may hold
//     content      [{ item: 'li' | '@flow' ..., atMostOne }] what may stand directly inside
//     required     items that must be there; order: the order items must come in
//     either       elements that exclude each other
//     excluded     ['@interactive', 'label' ...] never anywhere inside
//     parents      the only elements it may stand directly in, or null
//     ancestors    [['dl'], ['dl', 'div']] outermost first: it may stand only below one of these
//   }

// Where the metadata says less than the standard, or something else.
const CONTENT_CORRECTIONS = {
  // Both hold flow content; the metadata leaves them open.
  main: { permittedContent: ['@flow'] },
  search: { permittedContent: ['@flow'] },
  // One summary, first; the metadata allows any number.
  details: { permittedContent: ['summary?', '@flow'] },
  // Exactly one img after the sources.
  picture: { permittedContent: ['@script', 'source', 'img?'], requiredContent: ['img'] },
  // Table cells stand only in rows; the metadata counts them as flow content.
  td: { flow: false },
  th: { flow: false },
  // Row groups or rows straight in the table, not both.
  table: { either: ['tbody', 'tr'] },
  // hr may separate the options of a list box.
  select: { permittedContent: ['@script', 'option', 'optgroup', 'hr'] },
  // Newer than the metadata: the browser fills it with the chosen option's content.
  selectedcontent: { requiredAncestors: ['select > button > selectedcontent'] },
};

// The kind of content for elements whose content the metadata does not list as elements.
const CONTENT_KINDS = {
  // The metadata's empty list would allow text.
  iframe: 'nothing',
  selectedcontent: 'nothing',
  script: 'script',
  style: 'css',
  template: 'template',
  svg: 'svg',
  math: 'math',
};

// Category items of the metadata and the property that puts an element in the category.
const CATEGORY_OF_ITEM = {
  '@flow': 'flow',
  '@phrasing': 'phrasing',
  '@meta': 'metadata',
  '@heading': 'heading',
  '@sectioning': 'sectioning',
  '@interactive': 'interactive',
  '@embedded': 'embedded',
  '@script': 'scriptSupporting',
  '@form': 'form',
};
const CATEGORIES_OF_ELEMENT = [...new Set(Object.values(CATEGORY_OF_ITEM))];

function buildContentModels(elements) {
  const meta = require('html-validate/elements/html5');
  const current = new Set(elements);
  // template may hold anything, so it says nothing about where an element belongs.
  const known = (name) => current.has(name) && name !== 'template';
  const keepItem = (item) => {
    const bare = item.replace(/\?$/, '');
    return bare.startsWith('@') ? Object.hasOwn(CATEGORY_OF_ITEM, bare) : known(bare);
  };
  const list = (v) => (v === undefined ? [] : Array.isArray(v) ? v : [v]);
  const models = {};
  for (const name of elements) {
    const m = { ...(meta[name] ?? {}), ...(CONTENT_CORRECTIONS[name] ?? {}) };
    if (!meta[name] && !CONTENT_CORRECTIONS[name]) throw new Error(`html-validate kender ikke ${name}`);
    const categories = {};
    for (const c of CATEGORIES_OF_ELEMENT) categories[c] = typeof m[c] === 'function' ? 'some' : !!m[c];
    const content = m.permittedContent
      ?.filter(keepItem)
      .map((i) => Object.freeze({ item: i.replace(/\?$/, ''), atMostOne: i.endsWith('?') }));
    // An empty list allows no codes, only text.
    const kind = m.void ? 'void' : CONTENT_KINDS[name] ?? (content && !content.length && !m.transparent ? 'text' : 'model');
    if (kind === 'model' && !content && !m.transparent) throw new Error(`html-validate siger ikke, hvad ${name} må indeholde`);
    const excluded = list(m.permittedDescendants)
      .flatMap((d) => list(d.exclude))
      .filter(keepItem);
    const chains = list(m.requiredAncestors)
      .map((a) => a.split('>').map((s) => s.trim()))
      .map((c) => (c.length > 1 && c[c.length - 1] === name ? c.slice(0, -1) : c))
      .filter((c) => c.every(known));
    const parents = m.permittedParent?.filter(known) ?? null;
    models[name] = Object.freeze({
      categories: Object.freeze(categories),
      kind,
      transparent: !!m.transparent,
      content: Object.freeze(content ?? []),
      required: Object.freeze(list(m.requiredContent).filter(keepItem)),
      order: Object.freeze(list(m.permittedOrder).filter(keepItem)),
      either: Object.freeze(list(m.either)),
      excluded: Object.freeze(excluded),
      parents: parents && Object.freeze(parents),
      ancestors: Object.freeze(chains.map(Object.freeze)),
    });
  }
  return Object.freeze(models);
}

// Danish names of the categories: as content, as the place an element stands, and as what may
// not stand inside.
const CATEGORY_TEXT = {
  flow: { content: 'flydende indhold (flow content)', context: 'hvor flydende indhold er tilladt' },
  phrasing: { content: 'frasende indhold (phrasing content)', context: 'hvor frasende indhold er tilladt' },
  metadata: { content: 'metadataindhold (metadata content)' },
  heading: { content: 'overskrifter', one: 'overskrift', excluded: 'overskrifter' },
  sectioning: { content: 'sektionskoder', excluded: 'sektionskoder' },
  interactive: { content: 'interaktive koder', excluded: 'interaktive koder' },
  embedded: { content: 'indlejret indhold', excluded: 'indlejret indhold' },
};

// A phrase is a list of strings and { element } parts; an element is shown as its code.
const el = (name) => Object.freeze({ element: name });

// ["a"], ["b"], ["c"] -> a, b og c
function joined(parts, conj) {
  const out = [];
  parts.forEach((p, i) => {
    if (i) out.push(i === parts.length - 1 ? ` ${conj} ` : ', ');
    out.push(...p);
  });
  return out;
}

// <td>- og <th>-elementer
function elementNames(names, conj = 'og') {
  const out = [];
  names.forEach((n, i) => {
    out.push(el(n), i === names.length - 1 ? '-elementer' : i === names.length - 2 ? `- ${conj} ` : '-, ');
  });
  return out;
}

function capitalized(parts) {
  const [first, ...rest] = parts;
  return typeof first === 'string' ? [first.charAt(0).toUpperCase() + first.slice(1), ...rest] : parts;
}

// Members of a category, by name order.
function membersOf(facts, category) {
  return facts.elements.filter((n) => facts.contentModels[n].categories[category] === true);
}

// What the element may contain, as a Danish sentence or two.
export function contentPhrase(facts, name) {
  const m = facts.contentModels[name];
  const fixed = {
    void: 'ingen (tomt element)',
    nothing: 'ingen; koden skal stå tom',
    text: 'kun tekst, ingen koder',
    script: 'kun skriptkode, ingen koder',
    css: 'kun CSS-kode, ingen koder',
    template: 'hvad som helst; indholdet er en skabelon, som et script kan bruge, og vises ikke',
    svg: 'SVG-koder (tegningens figurer og tekster)',
    math: 'MathML-koder (formlens tal, tegn og opbygning)',
  }[m.kind];
  if (fixed) return capitalized([`${fixed}.`]);

  const required = new Set(m.required);
  const cats = new Set(m.content.filter((c) => c.item.startsWith('@')).map((c) => CATEGORY_OF_ITEM[c.item]));
  // An element of a permitted category that is limited in number is said after the category.
  const inCategory = (c) => !c.item.startsWith('@') && [...cats].some((k) => facts.contentModels[c.item].categories[k] === true);
  const items = m.content.filter((c) => c.item !== '@script' && !(m.transparent && CATEGORY_OF_ITEM[c.item] === 'flow'));
  if (m.transparent) items.push({ item: '@transparent', atMostOne: false });
  // An item allowed both first and last is said on its own.
  const ends = m.order.length > 2 ? items.filter((c) => c.item === m.order[0] && c.item === m.order[m.order.length - 1]) : [];
  const position = (c) => {
    const i = m.order.indexOf(c.item === '@transparent' ? '@flow' : c.item);
    return i < 0 ? m.order.length : i;
  };
  const ordered = m.order.length > 1 && !ends.length;
  const main = items.filter((c) => !ends.includes(c) && !(c.atMostOne && inCategory(c) && !ordered));
  const limited = items.filter((c) => !ends.includes(c) && c.atMostOne && inCategory(c) && !ordered);
  if (ordered) main.sort((a, b) => position(a) - position(b));

  const quantity = (c) => {
    const must = required.has(c.item);
    return c.atMostOne ? (must ? 'én' : 'højst én') : must ? 'en eller flere' : 'nul eller flere';
  };
  const itemPhrase = (c) => {
    if (c.item === '@transparent') {
      return m.content.length > 1 ? ['gennemsigtigt indhold (det samme som forælderen må indeholde)'] : ['gennemsigtigt: det samme som forælderen må indeholde'];
    }
    if (c.item.startsWith('@')) {
      const t = CATEGORY_TEXT[CATEGORY_OF_ITEM[c.item]];
      return c.atMostOne || required.has(c.item) ? [`${quantity(c)} ${t.one ?? t.content}`] : [t.content];
    }
    return c.atMostOne ? [`${quantity(c)} `, el(c.item)] : [`${quantity(c)} `, ...elementNames([c.item])];
  };
  // Neighbouring elements with the same "zero or more" go together: <td>- og <th>-elementer;
  // in a fixed order only those that exclude each other: <tbody>- eller <tr>-elementer.
  const many = (c) => !c.item.startsWith('@') && !c.atMostOne && !required.has(c.item);
  const together = (a, b) => (ordered ? m.either.includes(a.item) && m.either.includes(b.item) : true);
  const parts = [];
  for (let i = 0; i < main.length; i++) {
    const c = main[i];
    if (many(c)) {
      const run = [c.item];
      while (i + 1 < main.length && many(main[i + 1]) && together(c, main[i + 1])) run.push(main[++i].item);
      parts.push(['nul eller flere ', ...elementNames(run, ordered ? 'eller' : 'og')]);
    } else parts.push(itemPhrase(c));
  }

  if (!parts.length) throw new Error(`${name}: indholdet kan ikke siges på dansk`);
  let out;
  if (ordered && parts.length > 2) out = ['i denne rækkefølge: ', ...joined(parts, 'og')];
  else if (ordered) out = joined(parts, 'derefter').map((p) => (p === ' derefter ' ? ', derefter ' : p));
  else out = joined(parts, 'og');
  if (limited.length) out.push(', heraf ', ...joined(limited.map(itemPhrase), 'og'));
  for (const c of ends) out.push(' og ', ...itemPhrase(c), ', som står først eller sidst');
  if (m.excluded.length) {
    const names = m.excluded.filter((x) => !x.startsWith('@') || !CATEGORY_TEXT[CATEGORY_OF_ITEM[x]]?.excluded);
    const resolved = names.flatMap((x) => (x.startsWith('@') ? membersOf(facts, CATEGORY_OF_ITEM[x]) : [x]));
    const words = m.excluded.filter((x) => !names.includes(x)).map((x) => [CATEGORY_TEXT[CATEGORY_OF_ITEM[x]].excluded]);
    out.push(', men ingen ', ...joined([...resolved.map((n) => [el(n)]), ...words], 'eller'), ' indeni');
  }
  out.push('.');
  if (m.content.some((c) => c.item === '@script')) {
    out.push(' Desuden må ', ...joined(membersOf(facts, 'scriptSupporting').map((n) => [el(n)]), 'og'), ' stå imellem.');
  }
  return capitalized(out);
}

// Where the element may stand, as a Danish sentence.
export function contextPhrase(facts, name) {
  const models = facts.contentModels;
  const m = models[name];
  const cat = m.categories;
  // Elements that list this one, by name or by a category other than the general ones they
  // would allow it by anyway.
  const general = { '@flow': 'flow', '@phrasing': 'phrasing', '@meta': 'metadata' };
  const named = facts.elements.filter((p) => {
    if (p === name) return false;
    const items = models[p].content.map((c) => c.item);
    if (items.some((i) => general[i] && cat[general[i]] === true)) return false;
    return items.some((i) => i === name || (i.startsWith('@') && !general[i] && cat[CATEGORY_OF_ITEM[i]] === true));
  });
  // "(som første kode)" where the parent allows one of it at a fixed end.
  const placed = (p) => {
    const pm = models[p];
    const entry = pm.content.find((c) => c.item === name);
    if (!entry?.atMostOne || pm.order.length < 2) return [el(p)];
    const first = pm.order[0] === name;
    const last = pm.order[pm.order.length - 1] === name;
    const where = first && last ? 'første eller sidste' : first ? 'første' : last ? 'sidste' : '';
    return where ? [el(p), ` (som ${where} kode)`] : [el(p)];
  };
  const only = (parents) => capitalized(['kun i ', ...joined(parents.map(placed), 'eller'), '.']);

  if (m.parents?.length) return only(m.parents);
  const chains = m.ancestors.filter((c) => c.length > 1);
  if (chains.length || (m.ancestors.length && !cat.flow && !cat.phrasing)) {
    const chain = (c) => [...c.slice(1).reverse().flatMap((n) => ['en ', el(n), ' i ']), el(c[0])];
    return capitalized(['kun i ', ...joined(m.ancestors.map(chain), 'eller i'), '.']);
  }
  const places = [];
  if (cat.phrasing === true || (cat.phrasing && m.ancestors.length)) places.push([CATEGORY_TEXT.phrasing.context]);
  else if (cat.flow === true) places.push([CATEGORY_TEXT.flow.context]);
  if (cat.metadata) places.push(['i ', el('head')]);
  if (!places.length && named.length) return only(named);
  if (!places.length) {
    if (name === 'html') return ['Øverst: ', el('html'), ' er dokumentets rod, og alle andre koder står inde i den.'];
    throw new Error(`html-validate siger ikke, hvor ${name} må stå`);
  }
  const out = joined(places, 'og');
  if (named.length) out.push(', og i ', ...joined(named.map(placed), 'og'));
  if (m.ancestors.length) out.push(', men kun inde i ', ...joined(m.ancestors.map((c) => [el(c[0])]), 'eller'));
  if (!m.ancestors.length && cat.phrasing === 'some') out.push('; i visse tilfælde også hvor frasende indhold er tilladt');
  out.push('.');
  return capitalized(out);
}

let cached = null;

// All facts, built once per process.
export function loadHtmlFacts() {
  cached ??= build();
  return cached;
}
