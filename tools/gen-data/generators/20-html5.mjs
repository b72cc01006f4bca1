// The HTML reference: the information structure "Html5" (tree, data and one page per code,
// attribute, event and topic) and the object structure "HTML koder" of the editor panel.
//
// Facts (which codes exist, end code or not, the attributes of each code, the global attributes,
// the events and their groups, boolean attributes and enumerated values) come from the shared
// HTML facts, so the nodes match the code lists exactly. Every sentence comes from our own
// Danish texts in texts/html5/.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { compatAt, compatNotice, compatTable, compatTree } from '../lib/compat.mjs';
import { codeOfLine, contentPhrase, contextPhrase, insertText, loadHtmlFacts } from '../lib/html-facts.mjs';
import { encodeCp1252 } from '../lib/output.mjs';
import { esc, page, pageName, writeDesign } from '../lib/page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const textDir = join(here, '..', 'texts', 'html5');

const STRUCTURE = 'Html5';
const OBJECT_STRUCTURE = 'HTML koder';
const DOCTYPE = '!DOCTYPE';

// Pictures: the general pictures of the information box, and the editor panel's object pictures.
export const INFO_PIC = { top: 3, category: 6, element: 4, attribute: 8, event: 9 };
export const OBJ_PIC = { element: 0, attribute: 1, event: 3, group: 8 };

// Topic nodes besides the categories, in tree order after them.
const ATTRIBUTE_GROUPS = ['Attributter', 'Globale Attributter'];
const EVENT_GROUPS = [
  ['Globale events', 'global'],
  ['Window events', 'window'],
  ['Form events', 'form'],
  ['Media events', 'media'],
];
const OTHER_CODES = 'Andre koder';

// ---------------------------------------------------------------------------------------------
// Texts

// Reads a texts file: "== name" starts an entry; plain lines make paragraphs (a blank line ends
// one); "[a,b] text" is a note for those codes; "| line" is an example line; '#' lines are
// comments.
export function readTexts(file) {
  const entries = new Map();
  let cur = null;
  let para = [];
  const endPara = () => {
    if (cur && para.length) cur.paragraphs.push(para.join(' '));
    para = [];
  };
  const lines = readFileSync(join(textDir, file), 'utf8').split(/\r?\n/);
  lines.forEach((raw, i) => {
    const where = `${file}:${i + 1}`;
    if (raw.startsWith('#')) return;
    const head = /^== (.+)$/.exec(raw);
    if (head) {
      endPara();
      const name = head[1].trim();
      if (entries.has(name)) throw new Error(`${where}: ${name} står to gange`);
      entries.set(name, (cur = { name, paragraphs: [], notes: [], example: [] }));
      return;
    }
    if (raw.startsWith('|')) {
      if (!cur) throw new Error(`${where}: eksempel uden post`);
      endPara();
      cur.example.push(raw.replace(/^\| ?/, ''));
      return;
    }
    const line = raw.trim();
    if (!line) return endPara();
    if (!cur) throw new Error(`${where}: tekst uden post`);
    const note = /^\[([^\]]+)\]\s*(.+)$/.exec(line);
    if (note) {
      endPara();
      cur.notes.push({ elements: note[1].split(',').map((s) => s.trim()), text: note[2] });
    } else para.push(line);
  });
  endPara();
  return entries;
}

// ---------------------------------------------------------------------------------------------
// Page names and links

export function elementPage(name) {
  return name === DOCTYPE ? 'doctype' : pageName(name);
}
export const attributePage = (name) => `attribut_${pageName(name)}`;
export const eventPage = (name) => `event_${pageName(name)}`;
export const topicPage = (name) => pageName(name);

const href = (pg) => `${encodeURIComponent(pg)}.html`;
const link = (pg, text, code = false) => `<a href="${href(pg)}">${code ? `<code>${esc(text)}</code>` : esc(text)}</a>`;
const tagText = (name) => (name === DOCTYPE ? '<!DOCTYPE>' : `<${name}>`);

// ---------------------------------------------------------------------------------------------
// The model: everything both structures are built from.

async function buildModel() {
  const facts = await loadHtmlFacts();
  const texts = {
    elements: readTexts('elementer.txt'),
    attributes: readTexts('attributter.txt'),
    events: readTexts('events.txt'),
    topics: readTexts('emner.txt'),
  };

  const missing = new Set();
  const text = (kind, name) => {
    const t = texts[kind].get(name);
    if (!t) missing.add(`${kind}: ${name}`);
    return t ?? { name, paragraphs: [], notes: [], example: [] };
  };

  const elements = [DOCTYPE, ...facts.elements];
  const isVoid = (el) => el === DOCTYPE || !facts.hasEndCode(el);

  // Categories 1.. in index order; category 0 ("Alle koder") would repeat every code.
  const categories = facts.categories
    .filter((c) => c.index > 0)
    .map((c) => ({
      caption: c.caption,
      elements: c.lines
        .map((l) => (l.toUpperCase().startsWith('<!DOCTYPE') ? DOCTYPE : codeOfLine(l)))
        .filter((n) => n === DOCTYPE || facts.elements.includes(n)),
    }));
  const placed = new Set(categories.flatMap((c) => c.elements));
  const unplaced = elements.filter((e) => !placed.has(e));
  if (unplaced.length) categories.push({ caption: OTHER_CODES, elements: unplaced });
  const categoriesOf = (el) => categories.filter((c) => c.elements.includes(el)).map((c) => c.caption);

  // Element-specific attributes with the codes that have them.
  const attrElements = new Map();
  for (const el of facts.elements) {
    for (const a of facts.attributes[el]) attrElements.set(a, [...(attrElements.get(a) ?? []), el]);
  }
  const specific = [...attrElements.keys()].sort();
  const events = facts.eventAttributes;
  const eventGroupsOf = (ev) => EVENT_GROUPS.filter(([, k]) => events[k].includes(ev)).map(([n]) => n);
  const allEvents = [...new Set([...events.global, ...events.window])].sort();
  const booleans = new Set(facts.booleanAttributes);

  // Enumerated values: [element or null, values] pairs for an attribute.
  const valuesOf = (attr) =>
    Object.values(facts.enumeratedValues)
      .filter((v) => v.attribute === attr)
      .map((v) => [v.element, v.values]);

  const m = {
    facts,
    elements,
    isVoid,
    categories,
    categoriesOf,
    attrElements,
    specific,
    events,
    allEvents,
    eventGroupsOf,
    booleans,
    valuesOf,
    elementText: (n) => text('elements', n),
    attributeText: (n) => text('attributes', n),
    eventText: (n) => text('events', n),
    topicText: (n) => text('topics', n),
    missing,
    unused: [],
  };
  // Touch every text once so a missing one is reported even when no page would ask for it.
  elements.forEach(m.elementText);
  [...specific, ...facts.globalAttributes].forEach(m.attributeText);
  allEvents.forEach(m.eventText);
  [STRUCTURE, ...categories.map((c) => c.caption), ...ATTRIBUTE_GROUPS, ...EVENT_GROUPS.map(([n]) => n)].forEach(
    m.topicText,
  );
  // Texts the facts no longer ask for, and notes for codes that lack the attribute, are stale.
  const asked = {
    elements: new Set(elements),
    attributes: new Set([...specific, ...facts.globalAttributes]),
    events: new Set(allEvents),
  };
  for (const [kind, names] of Object.entries(asked)) {
    for (const name of texts[kind].keys()) if (!names.has(name)) m.unused.push(`${kind}: ${name}`);
  }
  for (const [name, t] of texts.attributes) {
    for (const n of t.notes) {
      const absent = n.elements.filter((e) => !(facts.attributes[e] ?? []).includes(name));
      if (absent.length) m.unused.push(`${name} [${absent.join(',')}]`);
    }
  }
  return m;
}

// ---------------------------------------------------------------------------------------------
// Page bodies

// Text with `code` between backticks shown as code.
export function inline(s) {
  return s
    .split('`')
    .map((part, i) => (i % 2 ? `<code>${esc(part)}</code>` : esc(part)))
    .join('');
}

function paragraphs(t) {
  return t.paragraphs.map((p, i) => `<p${i === 0 ? ' class="beskrivelse"' : ''}>${inline(p)}</p>`);
}

function example(t, heading = 'Eksempel') {
  if (!t.example.length) return [];
  return [`<h2>${heading}</h2>`, `<pre class="eksempel">${esc(t.example.join('\n'))}</pre>`];
}

function linkList(items, cls = 'liste') {
  return [`<ul class="${cls}">`, ...items.map((i) => `<li>${i}</li>`), '</ul>'];
}

// A note applies to a code when it names that code.
const notesFor = (t, elements) => t.notes.filter((n) => n.elements.some((e) => elements.includes(e)));

function valueLines(values) {
  // A line with two capital letters first is a heading for the values below it.
  const groups = [];
  for (const v of values) {
    if (/^[A-Z]{2}/.test(v)) groups.push({ head: v, values: [] });
    else {
      if (!groups.length) groups.push({ head: '', values: [] });
      groups[groups.length - 1].values.push(v);
    }
  }
  return groups
    .filter((g) => g.values.length)
    .map((g) => `${g.head ? `${esc(g.head.toLowerCase())}: ` : ''}${g.values.map((v) => `<code>${esc(v)}</code>`).join(', ')}`);
}

// A content-model phrase with its codes as links to their pages.
const phraseHtml = (parts) => parts.map((p) => (typeof p === 'string' ? esc(p) : link(elementPage(p.element), tagText(p.element), true))).join('');

function elementBody(m, el) {
  const t = m.elementText(el);
  const compat = el === DOCTYPE ? null : compatAt(`html.elements.${el}`) ?? compatAt(`svg.elements.${el}`) ?? compatAt(`mathml.elements.${el}`);
  const out = [`<h1>${esc(tagText(el))}</h1>`, compatNotice(compat, `Koden ${tagText(el)}`), ...paragraphs(t)].filter(Boolean);
  const facts = ['<dl class="fakta">'];
  if (el === DOCTYPE) {
    facts.push('<dt>Skrives</dt>', `<dd><code>${esc('<!DOCTYPE html>')}</code></dd>`);
    facts.push('<dt>Slutkode</dt>', '<dd>Nej. Linjen står først i dokumentet og har ingen slutkode.</dd>');
  } else {
    const syntax = m.isVoid(el) ? `<${el}>` : `<${el}>...</${el}>`;
    facts.push('<dt>Skrives</dt>', `<dd><code>${esc(syntax)}</code></dd>`);
    facts.push(
      '<dt>Slutkode</dt>',
      m.isVoid(el)
        ? '<dd>Nej. Koden har ingen slutkode.</dd>'
        : `<dd>Ja. Koden afsluttes med <code>${esc(`</${el}>`)}</code>.</dd>`,
    );
  }
  const cats = m.categoriesOf(el);
  if (cats.length) facts.push(`<dt>${cats.length > 1 ? 'Grupper' : 'Gruppe'}</dt>`, `<dd>${cats.map((c) => link(topicPage(c), c)).join(', ')}</dd>`);
  // What the code may contain and where it may stand, after the HTML standard.
  if (el !== DOCTYPE) {
    facts.push('<dt>Indhold</dt>', `<dd>${phraseHtml(contentPhrase(m.facts, el))}</dd>`);
    facts.push('<dt>Står i</dt>', `<dd>${phraseHtml(contextPhrase(m.facts, el))}</dd>`);
  }
  facts.push('</dl>');
  out.push(...facts);

  if (el !== DOCTYPE) {
    out.push('<h2>Attributter</h2>');
    const own = m.facts.attributes[el];
    if (own.length) {
      out.push('<p>Kodens egne attributter:</p>', ...linkList(own.map((a) => link(attributePage(a), a, true))));
    } else out.push('<p>Koden har ingen attributter ud over de globale.</p>');
    if (el === 'body') {
      out.push(
        `<p>I body står også vinduets events, se ${link(topicPage('Window events'), 'Window events')}:</p>`,
        ...linkList(m.events.window.map((e) => link(eventPage(e), e, true))),
      );
    }
    out.push(
      `<p>Desuden kan koden have alle ${link(topicPage('Globale Attributter'), 'globale attributter')} og ${link(
        topicPage('Globale events'),
        'globale events',
      )}.</p>`,
    );
  }
  out.push(...example(t));
  if (compat) out.push(compatTable(compat));
  // A code that shares its name with an attribute points to it, since a look-up by name finds
  // the code first.
  if (m.attrElements.has(el) || m.facts.globalAttributes.includes(el)) {
    out.push(`<p class="note">Se også attributten ${link(attributePage(el), el, true)}.</p>`);
  }
  return out;
}

// An attribute of a code: in the HTML data, else in the SVG or MathML data of that code, whose
// attribute names keep their capitals (viewBox, preserveAspectRatio).
function attributeCompat(el, attr) {
  for (const tree of ['html', 'svg', 'mathml']) {
    const node = compatTree(`${tree}.elements.${el}`);
    const key = node && Object.keys(node).find((k) => k !== '__compat' && k.toLowerCase() === attr.toLowerCase());
    if (key && node[key].__compat) return node[key].__compat;
  }
  return null;
}

function attributeBody(m, attr) {
  const t = m.attributeText(attr);
  const global = m.facts.globalAttributes.includes(attr);
  const els = m.attrElements.get(attr) ?? [];
  // Browser support is kept per code; an attribute of several codes shows the first one's.
  const compatOf = global ? [[null, compatAt(`html.global_attributes.${attr}`)]] : els.map((e) => [e, attributeCompat(e, attr)]);
  const [compatEl, compat] = compatOf.find(([, c]) => c) ?? [null, null];
  const out = [`<h1>${esc(attr)}</h1>`, compatNotice(compat, `Attributten ${attr}`), ...paragraphs(t)].filter(Boolean);
  const notes = notesFor(t, els);
  if (notes.length && !global) out.push(...linkList(notes.map((n) => inline(n.text)), 'noter'));
  out.push('<dl class="fakta">');
  if (global) out.push('<dt>Bruges i</dt>', `<dd>Alle koder (${link(topicPage('Globale Attributter'), 'global attribut')}).</dd>`);
  else out.push('<dt>Bruges i</dt>', `<dd>${els.map((e) => link(elementPage(e), tagText(e), true)).join(', ')}</dd>`);
  if (m.booleans.has(attr)) {
    out.push('<dt>Værdi</dt>', '<dd>Ingen. Det er nok at skrive attributtens navn; står den der, er den slået til.</dd>');
  }
  for (const [el, values] of m.valuesOf(attr)) {
    const lines = valueLines(values);
    if (!lines.length) continue;
    out.push(`<dt>${el ? `Værdier i ${esc(tagText(el))}` : 'Værdier'}</dt>`, `<dd>${lines.join('<br>')}</dd>`);
  }
  out.push('</dl>');
  out.push(...example(t));
  if (compat) {
    out.push(compatTable(compat));
    if (compatEl && els.length > 1) out.push(`<p class="note">Tabellen gælder attributten i ${link(elementPage(compatEl), tagText(compatEl), true)}.</p>`);
  }
  if (m.elements.includes(attr)) out.push(`<p class="note">Se også koden ${link(elementPage(attr), tagText(attr), true)}.</p>`);
  return out;
}

function eventBody(m, ev) {
  const t = m.eventText(ev);
  const groups = m.eventGroupsOf(ev);
  const out = [`<h1>${esc(ev)}</h1>`, ...paragraphs(t), '<dl class="fakta">'];
  out.push('<dt>Skrives</dt>', `<dd><code>${esc(`${ev}="script"`)}</code></dd>`);
  out.push(
    '<dt>Bruges i</dt>',
    m.events.window.includes(ev)
      ? `<dd>${link(elementPage('body'), '<body>', true)}</dd>`
      : `<dd>Alle koder (${link(topicPage('Globale events'), 'global event')}).</dd>`,
  );
  out.push(`<dt>${groups.length > 1 ? 'Grupper' : 'Gruppe'}</dt>`, `<dd>${groups.map((g) => link(topicPage(g), g)).join(', ')}</dd>`);
  out.push('</dl>', ...example(t));
  // Browser support is kept with the interface that fires the event.
  const name = ev.replace(/^on/, '');
  const compat = ['Element', 'Window', 'Document', 'HTMLElement', 'HTMLMediaElement', 'HTMLInputElement', 'HTMLFormElement', 'HTMLDialogElement', 'HTMLDetailsElement', 'HTMLCanvasElement', 'HTMLTrackElement', 'TextTrack']
    .map((w) => compatAt(`api.${w}.${name}_event`))
    .find(Boolean);
  if (compat) out.push(compatTable(compat));
  return out;
}

function topicBody(m, name, children) {
  const t = m.topicText(name);
  return [`<h1>${esc(name)}</h1>`, ...paragraphs(t), ...(children.length ? linkList(children) : []), ...example(t)];
}

// ---------------------------------------------------------------------------------------------
// ARIA pages

const require = createRequire(import.meta.url);
const ariaQuery = require('aria-query');

function ariaBody(name, t) {
  const def = ariaQuery.aria.get(name);
  const TYPES = { string: 'tekst', id: 'et id', idlist: 'en liste af id\'er adskilt af mellemrum', integer: 'et heltal', number: 'et tal', boolean: 'true eller false', tristate: 'true, false eller mixed', token: 'et af ordene', tokenlist: 'et eller flere af ordene' };
  const roles = [...ariaQuery.roles.entries()].filter(([, r]) => !r.abstract && name in (r.props ?? {})).map(([k]) => k);
  const out = [`<h1>${esc(name)}</h1>`, ...paragraphs(t), '<dl class="fakta">'];
  out.push('<dt>Værdi</dt>', `<dd>${esc(TYPES[def.type] ?? def.type)}${def.values ? `: ${def.values.map((v) => `<code>${esc(String(v))}</code>`).join(', ')}` : ''}</dd>`);
  if (roles.length && roles.length < 40) out.push('<dt>Roller</dt>', `<dd>${roles.map((r) => `<code>${esc(r)}</code>`).join(', ')}</dd>`);
  else out.push('<dt>Roller</dt>', '<dd>Alle roller (global attribut)</dd>');
  out.push('<dt>Emne</dt>', `<dd>${link('ARIA', 'ARIA')}</dd>`, '</dl>');
  out.push(...example(t));
  // The browser data has no table for ARIA attributes (only for the element.aria* properties
  // that reflect them, which came years later), so the page says what support means here.
  out.push(
    '<h2>Browserunderstøttelse</h2>',
    '<p>ARIA-attributter ændrer ikke, hvordan siden ser ud eller virker. Browseren giver dem videre til hjælpemidlerne, og det gør alle nuværende browsere. Hvad brugeren hører, afhænger af skærmlæseren, så afprøv siden med mindst én, fx Orca på Linux, NVDA på Windows eller VoiceOver på Mac og iPhone.</p>',
  );
  return out;
}

function rolesBody(t) {
  const lines = new Map();
  for (const l of readFileSync(join(textDir, 'roller.lst'), 'utf8').split(/\r?\n/)) {
    if (!l.trim() || l.startsWith('#')) continue;
    const m = /^([a-z-]+):\s*(.+)$/.exec(l);
    if (!m || !ariaQuery.roles.has(m[1])) throw new Error(`roller.lst: "${l}" er ikke en rolle`);
    lines.set(m[1], m[2]);
  }
  const roles = [...ariaQuery.roles.entries()].filter(([, r]) => !r.abstract).map(([k]) => k).sort();
  const described = roles.filter((r) => lines.has(r));
  const rest = roles.filter((r) => !lines.has(r));
  return [
    '<h1>ARIA-roller</h1>',
    ...paragraphs(t),
    '<table>',
    '<tr><th>Rolle</th><th>Betyder</th></tr>',
    ...described.map((r) => `<tr><td><code>${esc(r)}</code></td><td>${esc(lines.get(r))}</td></tr>`),
    '</table>',
    '<h2>Flere roller</h2>',
    `<p>${rest.map((r) => `<code>${esc(r)}</code>`).join(', ')}</p>`,
    ...example(t),
  ];
}

// ---------------------------------------------------------------------------------------------
// Information structure "Html5"

function buildInfo(m) {
  const nodes = []; // [depth, text, picture, page]
  const pages = new Map(); // page -> { title, body }
  const addPage = (pg, title, body) => {
    if (!pages.has(pg)) pages.set(pg, { title, body });
  };
  const node = (depth, text, pic, pg) => nodes.push([depth, text, pic, pg]);

  const groupLinks = [
    ...m.categories.map((c) => link(topicPage(c.caption), c.caption)),
    ...ATTRIBUTE_GROUPS.map((g) => link(topicPage(g), g)),
    ...EVENT_GROUPS.map(([g]) => link(topicPage(g), g)),
  ];
  node(0, STRUCTURE, INFO_PIC.top, topicPage(STRUCTURE));
  addPage(topicPage(STRUCTURE), 'Html5', topicBody(m, STRUCTURE, groupLinks));

  for (const c of m.categories) {
    node(1, c.caption, INFO_PIC.category, topicPage(c.caption));
    addPage(topicPage(c.caption), c.caption, topicBody(m, c.caption, c.elements.map((e) => link(elementPage(e), tagText(e), true))));
    for (const el of c.elements) {
      node(2, el, INFO_PIC.element, elementPage(el));
      addPage(elementPage(el), tagText(el), elementBody(m, el));
    }
  }

  const attrGroups = [
    ['Attributter', m.specific],
    ['Globale Attributter', m.facts.globalAttributes],
  ];
  for (const [g, list] of attrGroups) {
    node(1, g, INFO_PIC.category, topicPage(g));
    addPage(topicPage(g), g, topicBody(m, g, list.map((a) => link(attributePage(a), a, true))));
    for (const a of list) {
      node(2, a, INFO_PIC.attribute, attributePage(a));
      addPage(attributePage(a), a, attributeBody(m, a));
    }
  }

  // ARIA: the topic, the roles and every aria-* attribute of the pinned ARIA data.
  const aria = readTexts('aria.txt');
  const ariaText = (name) => {
    const t = aria.get(name);
    if (!t) throw new Error(`aria.txt: ${name} mangler`);
    return t;
  };
  const ariaNames = [...ariaQuery.aria.keys()].sort();
  node(1, 'ARIA', INFO_PIC.category, 'ARIA');
  addPage('ARIA', 'ARIA', [
    '<h1>ARIA</h1>',
    ...paragraphs(ariaText('ARIA')),
    `<p>Se også ${link(attributePage('role'), 'role', true)} og ${link('aria-roller', 'rollerne')}.</p>`,
    ...linkList(ariaNames.map((a) => link(attributePage(a), a, true))),
    ...example(ariaText('ARIA')),
  ]);
  node(2, 'Roller', INFO_PIC.attribute, 'aria-roller');
  addPage('aria-roller', 'ARIA-roller', rolesBody(ariaText('Roller')));
  for (const a of ariaNames) {
    node(2, a, INFO_PIC.attribute, attributePage(a));
    addPage(attributePage(a), a, ariaBody(a, ariaText(a)));
  }
  for (const k of aria.keys()) if (!['ARIA', 'Roller', 'data-*'].includes(k) && !ariaQuery.aria.has(k)) throw new Error(`aria.txt: ${k} findes ikke i aria-query`);
  node(1, 'data-*', INFO_PIC.attribute, 'attribut_data-stjerne');
  addPage('attribut_data-stjerne', 'data-*', [`<h1>data-*</h1>`, ...paragraphs(ariaText('data-*')), ...example(ariaText('data-*')), compatTable(compatAt('html.global_attributes.data_attributes'))]);

  // Obsolete codes met in old pages, each saying what to use instead.
  const old = readTexts('foraeldede.txt');
  const oldNames = [...old.keys()].filter((k) => k !== 'Forældede koder');
  node(1, 'Forældede koder', INFO_PIC.category, 'foraeldede-koder');
  addPage('foraeldede-koder', 'Forældede koder', topicBody({ topicText: () => old.get('Forældede koder') }, 'Forældede koder', oldNames.map((e) => link(`foraeldet_${e}`, tagText(e), true))));
  for (const e of oldNames) {
    if (m.facts.elements.includes(e)) throw new Error(`foraeldede.txt: ${e} er en gældende kode`);
    const compat = compatAt(`html.elements.${e}`);
    if (!compat?.status?.deprecated) throw new Error(`foraeldede.txt: ${e} er ikke markeret forældet i browserdata`);
    const t = old.get(e);
    node(2, e, INFO_PIC.element, `foraeldet_${e}`);
    addPage(`foraeldet_${e}`, tagText(e), [
      `<h1>${esc(tagText(e))}</h1>`,
      '<p class="note"><strong>Forældet:</strong> koden er taget ud af HTML og må ikke bruges i nye sider.</p>',
      ...paragraphs(t),
      ...example(t, 'I stedet'),
      compatTable(compat),
    ]);
  }

  for (const [g, kind] of EVENT_GROUPS) {
    const list = m.events[kind];
    node(1, g, INFO_PIC.category, topicPage(g));
    addPage(topicPage(g), g, topicBody(m, g, list.map((e) => link(eventPage(e), e, true))));
    for (const e of list) {
      node(2, e, INFO_PIC.event, eventPage(e));
      addPage(eventPage(e), e, eventBody(m, e));
    }
  }
  return { nodes, pages };
}

// ---------------------------------------------------------------------------------------------
// Object structure "HTML koder"

// The data file is Windows-1252; a character it cannot hold is written as a character reference,
// which reads the same in a page.
function cp1252Safe(s) {
  return [...s]
    .map((ch) => {
      try {
        encodeCp1252(ch);
        return ch;
      } catch {
        return `&#${ch.codePointAt(0)};`;
      }
    })
    .join('');
}

function fields(...parts) {
  const list = parts.filter((p, i) => i === 0 || p);
  for (const p of list) if (p.includes('|')) throw new Error(`feltet "${p}" indeholder |`);
  return cp1252Safe(list.join('|'));
}

// The example as one line. Under a code, the example lines that use that code; when there are
// none, the whole example, unless the attribute means something else in other codes.
function oneLine(t, el = null) {
  let lines = t.example;
  if (el) {
    const own = lines.filter((l) => new RegExp(`^\\s*<${el}[\\s>]`).test(l));
    lines = own.length ? own : t.notes.length ? [] : lines;
  }
  return lines.map((l) => l.trim()).join(' ');
}
const describe = (t) => t.paragraphs.join(' ').replace(/`/g, '');

function valueField(m, attr, el) {
  const pairs = m.valuesOf(attr);
  const own = pairs.find(([e]) => e === el) ?? pairs.find(([e]) => e === null);
  if (!own) return '';
  const vals = own[1].filter((v) => !/^[A-Z]{2}/.test(v));
  return vals.length ? `Værdier: ${vals.join(', ')}` : '';
}

function attributeNode(m, attr, el) {
  const t = m.attributeText(attr);
  const bool = m.booleans.has(attr);
  const text = bool ? attr : `${attr}=""`;
  const notes = el ? notesFor(t, [el]).map((n) => n.text) : [];
  const host = el ?? 'kode';
  const syntax = bool ? `<${host} ${attr}>` : `<${host} ${attr}="værdi">`;
  return [text, OBJ_PIC.attribute, fields([describe(t), ...notes].join(' ').replace(/`/g, ''), syntax, oneLine(t, el), valueField(m, attr, el))];
}

function eventNode(m, ev) {
  const t = m.eventText(ev);
  const host = m.events.window.includes(ev) ? 'body' : 'kode';
  return [`${ev}=""`, OBJ_PIC.event, fields(describe(t), `<${host} ${ev}="script">`, oneLine(t))];
}

function buildObject(m) {
  const nodes = []; // [depth, text, picture, data]
  nodes.push([0, 'Koder', OBJ_PIC.group, fields(describe(m.topicText(STRUCTURE)))]);
  for (const c of m.categories) {
    nodes.push([1, c.caption, OBJ_PIC.group, fields(describe(m.topicText(c.caption)))]);
    for (const el of c.elements) {
      const t = m.elementText(el);
      const code = el === DOCTYPE ? '<!DOCTYPE html>' : insertText(el, m.isVoid(el));
      const syntax = el === DOCTYPE ? '<!DOCTYPE html>' : m.isVoid(el) ? `<${el} attributter>` : `<${el} attributter>indhold</${el}>`;
      const ex = oneLine(t);
      nodes.push([2, code, OBJ_PIC.element, fields(describe(t), syntax, ex === syntax ? '' : ex)]);
      if (el === DOCTYPE) continue;
      for (const a of m.facts.attributes[el]) nodes.push([3, ...attributeNode(m, a, el)]);
      if (el === 'body') for (const e of m.events.window) nodes.push([3, ...eventNode(m, e)]);
    }
  }
  nodes.push([1, 'Globale Attributter', OBJ_PIC.group, fields(describe(m.topicText('Globale Attributter')))]);
  for (const a of m.facts.globalAttributes) nodes.push([2, ...attributeNode(m, a, null)]);
  for (const [g, kind] of EVENT_GROUPS) {
    nodes.push([1, g, OBJ_PIC.group, fields(describe(m.topicText(g)))]);
    for (const e of m.events[kind]) nodes.push([2, ...eventNode(m, e)]);
  }
  return nodes;
}

// ---------------------------------------------------------------------------------------------

export async function generate(out) {
  const m = await buildModel();
  if (m.missing.size) {
    // Pages still get their facts; the data test reports pages without a description.
    console.warn(`html5: mangler tekst til ${m.missing.size}: ${[...m.missing].join(', ')}`);
  }
  if (m.unused.length) console.warn(`html5: tekster der ikke bruges: ${m.unused.join(', ')}`);

  const info = buildInfo(m);
  out.write(`Struktur/${STRUCTURE}/struktur.txt`, info.nodes.map(([d, text]) => '\t'.repeat(d) + text), 'cp1252');
  out.write(`Struktur/${STRUCTURE}/data.txt`, info.nodes.map(([, , pic, pg]) => `${pic}${pg}`), 'cp1252');
  for (const [pg, { title, body }] of info.pages) {
    out.write(`Struktur/${STRUCTURE}/tekstfiler/${pg}.html`, page({ title, body: body.join('\n') }), 'utf8');
  }
  writeDesign(out, STRUCTURE);

  const obj = buildObject(m);
  out.write(`Script/${OBJECT_STRUCTURE}Struktur.txt`, obj.map(([d, text]) => '\t'.repeat(d) + text), 'cp1252');
  out.write(`Script/${OBJECT_STRUCTURE}Data.txt`, obj.map(([, , pic, data]) => `${pic}${data}`), 'cp1252');
}
