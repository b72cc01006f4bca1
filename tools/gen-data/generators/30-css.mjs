// The CSS reference data: the information structure "CSS" (a page per standard property, the
// at-rules and four topic pages), the object structure "CSS" of the editor panel, the property
// list used by the CSS group find, and the property and value lists of the CSS group box.
// Facts (names, syntax, initial values, inheritance, groups, longhands) come from mdn-data and
// @webref/css; every sentence comes from the Danish texts under texts/css/.
import { createRequire } from 'node:module';
import { existsSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { compatAt, compatNotice, compatTable, compatTree, engineCount } from '../lib/compat.mjs';
import { esc, page, writeDesign } from '../lib/page.mjs';
import { PREVIEWS, overviewPage, previewPage } from '../lib/css-previews.mjs';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const textDir = join(here, '..', 'texts', 'css');

const mdnProps = require('mdn-data/css/properties.json');
const mdnAtRules = require('mdn-data/css/at-rules.json');
const mdnSyntaxes = require('mdn-data/css/syntaxes.json');
const mdnSelectors = require('mdn-data/css/selectors.json');
const mdnUnits = require('mdn-data/css/units.json');
const mdnFunctions = require('mdn-data/css/functions.json');
const webref = require('@webref/css/css.json');

// The groups of the CSS group box, in their fixed order, with the Danish title of their node in
// the information structure. The English names cannot be node texts: "Color", "Font",
// "Transform" and "Animation" would shadow the properties of the same name in the look-up,
// which ignores letter case.
export const GROUPS = [
  ['Animation', 'Animationer'],
  ['Background and Border', 'Baggrund og rammer'],
  ['Basic Box', 'Bokse og placering'],
  ['Basic User Interface', 'Brugerflade'],
  ['Color', 'Farver'],
  ['Filter Effects', 'Filtre og blanding'],
  ['Flexible Box Layout', 'Flexbox og grid'],
  ['Font', 'Skrifttyper'],
  ['Generated Content for Paged Media', 'Genereret indhold'],
  ['Image values and Replaced Content', 'Billeder og SVG'],
  ['Lists and Counters', 'Lister og tællere'],
  ['Marquee', 'Rulning'],
  ['Masking', 'Maskering og former'],
  ['Multi-column Layout', 'Spalter'],
  ['Paged Media', 'Sider og sideskift'],
  ['Speech', 'Tale'],
  ['Table', 'Tabeller'],
  ['Text', 'Tekst'],
  ['Text Decoration', 'Tekstpynt'],
  ['Transform', 'Transformationer'],
  ['Transitions', 'Overgange'],
  ['Writing Modes', 'Skriveretning'],
];
const groupTitle = new Map(GROUPS);

// mdn's module names onto the box's groups.
const MODULE_GROUP = {
  'CSS Animations': 'Animation',
  'Scroll-driven Animations': 'Animation',
  'CSS Will Change': 'Animation',
  'CSS Backgrounds and Borders': 'Background and Border',
  'CSS Box Model': 'Basic Box',
  'CSS Box Sizing': 'Basic Box',
  'CSS Display': 'Basic Box',
  'CSS Overflow': 'Basic Box',
  'CSS Positioned Layout': 'Basic Box',
  'CSS Anchor Positioning': 'Basic Box',
  'CSS Logical Properties and Values': 'Basic Box',
  'CSS Containment': 'Basic Box',
  'CSS Conditional Rules': 'Basic Box',
  'CSS Cascading and Inheritance': 'Basic Box',
  'CSS Viewport': 'Basic Box',
  'CSS Basic User Interface': 'Basic User Interface',
  'Pointer Events': 'Basic User Interface',
  'CSS Color': 'Color',
  'Filter Effects': 'Filter Effects',
  'Compositing and Blending': 'Filter Effects',
  'CSS Flexible Box Layout': 'Flexible Box Layout',
  'CSS Box Alignment': 'Flexible Box Layout',
  'CSS Grid Layout': 'Flexible Box Layout',
  'CSS Fonts': 'Font',
  'CSS Generated Content': 'Generated Content for Paged Media',
  'CSS Images': 'Image values and Replaced Content',
  'Scalable Vector Graphics': 'Image values and Replaced Content',
  'CSS Lists and Counters': 'Lists and Counters',
  'CSS Scroll Snap': 'Marquee',
  'CSS Overscroll Behavior': 'Marquee',
  'CSS Scroll Anchoring': 'Marquee',
  'CSS Scrollbars Styling': 'Marquee',
  'CSS Masking': 'Masking',
  'CSS Shapes': 'Masking',
  'CSS Multi-column Layout': 'Multi-column Layout',
  'CSS Paged Media': 'Paged Media',
  'CSS Fragmentation': 'Paged Media',
  'CSS Table': 'Table',
  'CSS Text': 'Text',
  'CSS Inline': 'Text',
  'CSS Ruby': 'Text',
  MathML: 'Text',
  'WebKit Extensions': 'Text',
  'CSS Text Decoration': 'Text Decoration',
  'CSS Transforms': 'Transform',
  'Motion Path': 'Transform',
  'CSS Transitions': 'Transitions',
  'CSS View Transitions': 'Transitions',
  'CSS Writing Modes': 'Writing Modes',
};
// Modules that many properties list beside a more telling one; the other module decides.
const BROAD_MODULES = new Set([
  'CSS Box Sizing',
  'CSS Logical Properties and Values',
  'CSS Anchor Positioning',
  'CSS Box Alignment',
  'CSS Overflow',
  'WebKit Extensions',
  'Scalable Vector Graphics',
  'MathML',
]);
const AT_RULE_GROUP = {
  '@keyframes': 'Animation',
  '@container': 'Basic Box',
  '@font-face': 'Font',
  '@font-feature-values': 'Font',
  '@font-palette-values': 'Font',
  '@counter-style': 'Lists and Counters',
  '@page': 'Paged Media',
  '@starting-style': 'Transitions',
  '@view-transition': 'Transitions',
};

export function groupOf(name, modules) {
  if (/^(scroll|overscroll)/.test(name)) return 'Marquee';
  if (/^border-/.test(name) && modules.includes('CSS Logical Properties and Values')) return 'Background and Border';
  if (['text-overflow', 'line-clamp', 'text-rendering'].includes(name)) return 'Text';
  if (['order', 'reading-flow', 'reading-order'].includes(name)) return 'Flexible Box Layout';
  const known = modules.filter((m) => MODULE_GROUP[m]);
  const pick = known.find((m) => !BROAD_MODULES.has(m)) ?? known[0];
  if (!pick) throw new Error(`css: ingen gruppe til ${name} (${modules.join(', ')})`);
  return MODULE_GROUP[pick];
}

// ---------------------------------------------------------------- texts

// Entry files: "== name" starts an entry, text lines follow (an empty line starts a new
// paragraph), "| " lines are example lines, "# " lines are comments.
export function parseEntries(text, file) {
  const entries = new Map();
  let cur = null;
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.replace(/\s+$/, '');
    if (line.startsWith('#')) continue;
    if (line.startsWith('== ')) {
      const name = line.slice(3).trim();
      if (entries.has(name)) throw new Error(`${file}: ${name} står to gange`);
      cur = { name, paras: [[]], example: [] };
      entries.set(name, cur);
      continue;
    }
    if (!cur) {
      if (line.trim()) throw new Error(`${file}: tekst før første post: ${line}`);
      continue;
    }
    if (line.startsWith('|')) cur.example.push(line.replace(/^\| ?/, ''));
    else if (!line.trim()) cur.paras.push([]);
    else cur.paras[cur.paras.length - 1].push(line.trim());
  }
  for (const e of entries.values()) {
    e.paras = e.paras.filter((p) => p.length).map((p) => p.join(' '));
    if (!e.paras.length) throw new Error(`${file}: ${e.name} har ingen tekst`);
  }
  return entries;
}

function readEntries(sub) {
  const dir = join(textDir, sub);
  const all = new Map();
  for (const f of readdirSync(dir).filter((f) => f.endsWith('.txt')).sort()) {
    for (const [k, v] of parseEntries(readFileSync(join(dir, f), 'utf8'), `${sub}/${f}`)) {
      if (all.has(k)) throw new Error(`css: ${k} står i to tekstfiler`);
      all.set(k, v);
    }
  }
  return all;
}

function readText(name) {
  return readFileSync(join(textDir, name), 'utf8');
}

// ---------------------------------------------------------------- facts

const L10N_INITIAL = {
  seeProse: 'beskrives i ord i standarden, ikke som én værdi',
  noPracticalInitialValue: 'ingen brugbar startværdi',
  dependsOnUserAgent: 'afhænger af browseren',
  startOrNamelessValueIfLTRRightIfRTL:
    'start (en browser uden start bruger en værdi, der virker som left ved direction: ltr og som right ved direction: rtl)',
  all: 'all',
};
// mdn-data gives "black" as the initial value of two opacity properties, which cannot be an
// opacity; for these the standards extract of @webref/css decides, and without it the value is left out.
const WRONG_MDN_INITIAL = new Set(['flood-opacity', 'stop-opacity']);
// Initial values that the standards extract gives in words, not as a value.
export const INITIAL_IN_WORDS = /^see individual properties$|depends on user agent/i;

const webrefProps = new Map(webref.properties.map((p) => [p.name, p]));

// A property mdn-data does not yet call standard is still included when at least two browser
// engines ship it (anchor positioning, scroll-driven animations, field-sizing ...).
export function shippedProperty(name, v) {
  if (v.status === 'standard') return true;
  return v.status === 'experimental' && !name.startsWith('-') && engineCount(compatAt(`css.properties.${name}`)) >= 2;
}

export function standardProperties() {
  return Object.entries(mdnProps)
    .filter(([name, v]) => shippedProperty(name, v))
    .map(([name, v]) => {
      const w = webrefProps.get(name);
      let initial = v.initial;
      // The standards extract of @webref/css is read from the W3C standards themselves and wins
      // over mdn-data, which lags behind (overflow-inline, min-block-size, quotes ...); where it
      // only says so in words, mdn's value or our Danish phrase stands.
      if (WRONG_MDN_INITIAL.has(name)) initial = w?.initial ?? null;
      else if (!Array.isArray(initial) && w?.initial !== undefined && !INITIAL_IN_WORDS.test(w.initial)) initial = w.initial;
      else if (!Array.isArray(initial) && L10N_INITIAL[initial]) initial = L10N_INITIAL[initial];
      // The standards extract wins where it says plainly yes or no and mdn says otherwise.
      let inherited = v.inherited;
      if (w && (w.inherited === 'yes' || w.inherited === 'no')) inherited = w.inherited === 'yes';
      const longhands = w?.longhands ?? (Array.isArray(v.initial) ? v.initial : []);
      return { name, syntax: v.syntax, initial, inherited, modules: v.groups, longhands };
    })
    .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

export function standardAtRules() {
  return Object.entries(mdnAtRules)
    .filter(([, v]) => v.status === 'standard')
    .map(([name, v]) => ({
      name,
      syntax: v.syntax,
      descriptors: Object.entries(v.descriptors ?? {})
        .filter(([, d]) => d.status === 'standard')
        .map(([n]) => n),
    }))
    .sort((a, b) => (a.name < b.name ? -1 : 1));
}

// Page (data text) of a node.
export function pageOf(name) {
  if (name === '--*') return 'egne-egenskaber';
  if (name.startsWith('@')) return 'at-' + name.slice(1);
  return name;
}
export const groupPage = (g) => 'gruppe-' + g.toLowerCase().replace(/[^a-z]+/g, '-');

// ---------------------------------------------------------------- values of the group box

const TYPE_HEADINGS = {
  number: 'Tal, fx 1.5',
  integer: 'Heltal, fx 3',
  time: 'Tid: tal med s eller ms, fx 0.3s',
  angle: 'Vinkel: tal med deg, grad, rad eller turn, fx 45deg',
  string: 'Tekst i anførselstegn',
  url: 'Adresse: url(fil.png)',
  image: 'Billede: url(...) eller en gradient',
  'custom-ident': 'Et navn, du selv vælger',
  'dashed-ident': 'Et navn, du selv vælger, der begynder med --',
  position: 'Placering, fx center eller 20px 50%',
  ratio: 'Forhold, fx 16 / 9',
  flex: 'Brøkdel af den frie plads: tal med fr, fx 1fr',
  'counter-style': 'Navnet på en tællerstil, fx disc, circle, square, decimal eller lower-alpha',
  'family-name': 'Navnet på en skrifttype, fx Verdana',
};
// Types that are lists of their own (functions, shapes, gradients): their words are not values
// one can write alone, so they are not unfolded.
const NO_UNFOLD = new Set(['image', 'url', 'basic-shape', 'transform-list', 'filter-value-list', 'gradient', 'position', 'bg-position', 'ratio', 'counter-style', 'family-name', 'shadow', 'shadow-t', 'string']);

// Words, value kinds and type headings of a syntax, in the order they appear.
export function syntaxValues(syntax, depth = 0, acc = { words: [], kinds: new Set(), types: [] }, seen = new Set()) {
  const re = /<'([^']+)'>|<([a-zA-Z0-9-]+)(\(\))?(?:\s*\[[^\]]*\])?>|([A-Za-z-][A-Za-z0-9-]*)(\s*\()?|'[^']*'|"[^"]*"|\(|\)/g;
  let m;
  let skipDepth = 0;
  while ((m = re.exec(syntax))) {
    const tok = m[0];
    if (skipDepth) {
      if (tok === '(' || m[5]) skipDepth++;
      else if (tok === ')') skipDepth--;
      continue;
    }
    if (m[1]) {
      const p = mdnProps[m[1]];
      if (p && depth < 4 && !seen.has("'" + m[1])) {
        seen.add("'" + m[1]);
        syntaxValues(p.syntax, depth + 1, acc, seen);
      }
    } else if (m[2]) {
      if (m[3]) continue; // a function reference such as <anchor()>
      const t = m[2];
      if (t === 'length') acc.kinds.add('LENGTH');
      else if (t === 'percentage') acc.kinds.add('PROCENT');
      else if (t === 'length-percentage') acc.kinds.add('LENGTH').add('PROCENT');
      else if (t === 'color') acc.kinds.add('COLOR');
      else {
        if (TYPE_HEADINGS[t] && !acc.types.includes(t)) acc.types.push(t);
        if (!NO_UNFOLD.has(t) && mdnSyntaxes[t] && depth < 4 && !seen.has(t)) {
          seen.add(t);
          syntaxValues(mdnSyntaxes[t].syntax, depth + 1, acc, seen);
        }
      }
    } else if (m[4]) {
      if (m[5]) {
        skipDepth = 1;
        continue;
      }
      const w = /^[A-Z]/.test(m[4]) ? m[4].toLowerCase() : m[4];
      if (!acc.words.includes(w)) acc.words.push(w);
    }
  }
  return acc;
}

function cssWideKeywords() {
  return syntaxValues(mdnProps.all.syntax).words;
}

export function valueLines(prop, sameGroup) {
  const { words, kinds, types } = syntaxValues(prop.syntax);
  const wide = cssWideKeywords();
  const own = words.filter((w) => !wide.includes(w));
  const lines = [];
  if (own.length) lines.push('Nøgleord', ...own);
  if (kinds.has('LENGTH') || kinds.has('PROCENT')) {
    lines.push(kinds.has('PROCENT') && kinds.has('LENGTH') ? 'Længde og procent' : kinds.has('LENGTH') ? 'Længde' : 'Procent');
    if (kinds.has('LENGTH')) lines.push('LENGTH');
    if (kinds.has('PROCENT')) lines.push('PROCENT');
  }
  if (kinds.has('COLOR')) lines.push('Farve', 'COLOR');
  for (const t of types) lines.push(TYPE_HEADINGS[t]);
  const refs = prop.longhands.filter((l) => sameGroup.has(l));
  if (refs.length) lines.push('Delegenskaber', ...refs.map((l) => '». ' + l));
  lines.push('Fælles værdier', ...wide);
  return lines;
}

// ---------------------------------------------------------------- pages

function inline(text, known) {
  // `x` becomes code, and a link when x is a node of this structure.
  return esc(text).replace(/`([^`]+)`/g, (all, code) => {
    const raw = code.replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"');
    return known.has(raw) ? `<a href="${known.get(raw)}.html"><code>${code}</code></a>` : `<code>${code}</code>`;
  });
}

const paras = (entry, known) => entry.paras.map((p) => `<p>${inline(p, known)}</p>`).join('\n');

// Syntax with links: quoted property references go to their pages, the common value types to the
// topic pages.
const TYPE_TOPIC = { length: 'css-units', percentage: 'css-units', 'length-percentage': 'css-units', angle: 'css-units', time: 'css-units', resolution: 'css-units', frequency: 'css-units', flex: 'css-units', color: 'css-colors' };
function syntaxHtml(syntax, known) {
  return esc(syntax)
    .replace(/(^|[^\w&;-])([a-z][a-z-]*)\(/g, (all, pre, name) => (known.has(`${name}()`) ? `${pre}<a href="${known.get(`${name}()`)}.html">${name}</a>(` : all))
    .replace(/&lt;(&#39;|')?([a-zA-Z0-9-]+)(')?((?:\s*\[[^\]]*\])?)&gt;/g, (all, q1, name, q2, range) => {
    if (q1 && known.has(name)) return `<a href="${known.get(name)}.html">${all}</a>`;
    if (!q1 && TYPE_TOPIC[name]) return `<a href="${TYPE_TOPIC[name]}.html">${all}</a>`;
    return all;
  });
}

// A one-line CSS rule with several declarations is shown with one declaration a line; other
// example lines stand as written.
export function prettyExample(lines) {
  return lines.map(prettyRule).join('\n');
}

function prettyRule(line) {
  const m = /^(\s*)([^{}\s][^{}]*)\{([^{}]*)\}\s*$/.exec(line);
  if (!m) return line;
  const decls = [];
  let cur = '';
  let depth = 0;
  let quote = null;
  for (const ch of m[3]) {
    if (quote) {
      if (ch === quote) quote = null;
    } else if (ch === '"' || ch === "'") quote = ch;
    else if (ch === '(') depth++;
    else if (ch === ')') depth--;
    else if (ch === ';' && depth === 0) {
      if (cur.trim()) decls.push(cur.trim() + ';');
      cur = '';
      continue;
    }
    cur += ch;
  }
  if (cur.trim()) decls.push(cur.trim() + ';');
  if (decls.length < 2) return line;
  const ind = m[1];
  return [ind + m[2].trim() + ' {', ...decls.map((d) => ind + '  ' + d), ind + '}'].join('\n');
}

const exampleHtml = (lines) => (lines.length ? `<h2>Eksempel</h2>\n<pre>${esc(prettyExample(lines))}</pre>` : '');

function linkList(names, known) {
  return `<ul class="liste">\n${names.map((n) => `<li><a href="${known.get(n)}.html"><code>${esc(n)}</code></a></li>`).join('\n')}\n</ul>`;
}

// Our one-line explanations of the keywords: "== *" for all properties, "== name" for one.
export function keywordTexts() {
  const blocks = new Map();
  let cur = null;
  for (const raw of readText('vaerdier.txt').split(/\r?\n/)) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    if (line.startsWith('== ')) {
      const name = line.slice(3).trim();
      if (blocks.has(name)) throw new Error(`vaerdier.txt: ${name} står to gange`);
      blocks.set(name, (cur = new Map()));
      continue;
    }
    const m = /^([A-Za-z][A-Za-z0-9-]*):\s*(.+)$/.exec(line);
    if (!m || !cur) throw new Error(`vaerdier.txt: linjen "${line}" kan ikke læses`);
    if (cur.has(m[1])) throw new Error(`vaerdier.txt: ${m[1]} står to gange i samme blok`);
    cur.set(m[1], m[2]);
  }
  return blocks;
}

// The keywords of a property's syntax with the line that explains each, where there is one.
function keywordRows(p, kw) {
  const wide = cssWideKeywords();
  const own = kw.get(p.name) ?? new Map();
  const all = kw.get('*');
  // The keywords every property takes are explained once, on their own page; a property whose
  // syntax is nothing but them (all) explains them itself.
  const words = syntaxValues(p.syntax).words;
  const ownWords = words.filter((w) => !wide.includes(w));
  return (ownWords.length ? ownWords : words).map((w) => [w, own.get(w) ?? all.get(w) ?? null]);
}

function keywordHtml(p, kw) {
  const rows = keywordRows(p, kw).filter(([, t]) => t);
  if (!rows.length) return '';
  return `<h2>Værdier</h2>\n<dl class="fakta">\n${rows.map(([w, t]) => `<dt><code>${esc(w)}</code></dt><dd>${esc(t)}</dd>`).join('\n')}\n</dl>`;
}

// Which functions can stand in a property's value, by the value types of its syntax.
function functionHint(syntax, known) {
  const { kinds, types } = syntaxValues(syntax);
  const lk = (n) => `<a href="${known.get(n)}.html"><code>${esc(n)}</code></a>`;
  const hints = [];
  if (kinds.has('LENGTH') || kinds.has('PROCENT') || /<(number|integer|angle|time)>/.test(syntax))
    hints.push(`Tal, længder og procenter kan også regnes ud med ${['calc()', 'min()', 'max()'].map(lk).join(', ')} og ${lk('clamp()')} eller hentes fra en variabel med ${lk('var()')}.`);
  if (/<transform-list>|<transform-function>/.test(syntax)) hints.push(`Værdien er en eller flere transformationsfunktioner, fx ${['translate()', 'rotate()', 'scale()'].map(lk).join(', ')}; se <a href="css-funktioner.html">CSS-funktioner</a>.`);
  if (types.includes('image') || /<gradient>|<bg-image>/.test(syntax)) hints.push(`Et billede kan også være en gradient: ${['linear-gradient()', 'radial-gradient()', 'conic-gradient()'].map(lk).join(', ')}.`);
  if (kinds.has('COLOR')) hints.push(`Farver kan skrives med navn, som <code>#rrggbb</code> eller med ${['rgb()', 'hsl()', 'oklch()', 'color-mix()'].map(lk).join(', ')}; se <a href="css-colors.html">CSS Colors</a>.`);
  return hints.map((h) => `<p class="note">${h}</p>`).join('\n');
}

function propertyPage(p, entry, group, known, partOf) {
  const facts = [];
  facts.push(`<dt>Syntaks</dt><dd><code>${syntaxHtml(p.syntax, known)}</code></dd>`);
  const longs = p.longhands.filter((l) => known.has(l));
  if (Array.isArray(p.initial) && longs.length) {
    facts.push('<dt>Startværdi</dt><dd>hver delegenskab har sin egen</dd>');
  } else if (Array.isArray(p.initial)) {
    const links = p.initial.map((n) => (known.has(n) ? `<a href="${known.get(n)}.html"><code>${esc(n)}</code></a>` : `<code>${esc(n)}</code>`));
    facts.push(`<dt>Startværdi</dt><dd>hver delegenskabs egen: ${links.join(', ')}</dd>`);
  } else if (p.initial != null) {
    const plain = Object.values(L10N_INITIAL).includes(p.initial) && !['all'].includes(p.initial);
    facts.push(`<dt>Startværdi</dt><dd>${plain ? esc(p.initial) : `<code>${esc(p.initial)}</code>`}</dd>`);
  }
  facts.push(`<dt>Nedarves</dt><dd>${p.inherited ? 'ja' : 'nej'}</dd>`);
  facts.push(
    `<dt>Gruppe</dt><dd><a href="${groupPage(group)}.html">${esc(groupTitle.get(group))}</a> (i CSS-gruppeboksen: ${esc(group)})</dd>`,
  );
  if (longs.length) facts.push(`<dt>Delegenskaber</dt><dd>${longs.map((l) => `<a href="${known.get(l)}.html"><code>${esc(l)}</code></a>`).join(', ')}</dd>`);
  if (partOf.length) facts.push(`<dt>Indgår i</dt><dd>${partOf.map((l) => `<a href="${known.get(l)}.html"><code>${esc(l)}</code></a>`).join(', ')}</dd>`);
  const compat = compatAt(`css.properties.${p.name}`);
  const body = [
    `<h1>${esc(p.name)}</h1>`,
    compatNotice(compat, `Egenskaben ${p.name}`),
    paras(entry, known),
    `<dl class="fakta">\n${facts.join('\n')}\n</dl>`,
    keywordHtml(p, KEYWORDS),
    functionHint(p.syntax, known),
    exampleHtml(entry.example),
    compatTable(compat),
  ]
    .filter(Boolean)
    .join('\n');
  return page({ title: `CSS: ${p.name}`, body });
}

// ---------------------------------------------------------------- functions

// The functions that get a page of their own: ours from funktioner.txt, and the colour functions
// with their texts from farver.txt. The first paragraph of ours names the group.
export function cssFunctions() {
  const own = parseEntries(readText('funktioner.txt'), 'funktioner.txt');
  const colours = parseEntries(readText('farver.txt'), 'farver.txt');
  const out = [];
  for (const [name, t] of own) {
    const f = mdnFunctions[name];
    if (!f || f.status !== 'standard') throw new Error(`css: funktionen ${name} findes ikke i mdn-data`);
    const [group, ...paras] = t.paras;
    if (!paras.length) throw new Error(`css: ${name} har ingen tekst`);
    out.push({ name, group, paras, example: t.example, syntax: f.syntax });
  }
  for (const [name, f] of Object.entries(mdnFunctions)) {
    if (f.status !== 'standard' || !f.groups.includes('CSS Color')) continue;
    const t = colours.get(name);
    if (!t) throw new Error(`css: tekst mangler til farvefunktionen ${name}`);
    out.push({ name, group: 'Farver', paras: t.paras, example: t.example, syntax: f.syntax });
  }
  return out;
}

export const functionPage = (name) => 'fn-' + name.replace(/\(\)$/, '');

// Browser support of a function: the data keeps most under the value type they belong to, and
// a function named like its type (color(), image()) under that type, not as the type itself.
function functionCompat(name) {
  const bare = name.replace(/\(\)$/, '');
  for (const k of [`gradient.${bare}`, `transform-function.${bare}`, `color.${bare}`, `filter-function.${bare}`, `easing-function.${bare}`, `image.${bare}`, bare]) {
    const c = compatAt(`css.types.${k}`);
    if (c) return c;
  }
  return compatAt(`css.properties.grid-template-columns.${bare}`);
}

function functionPageHtml(f, known) {
  const facts = [
    `<dt>Syntaks</dt><dd><code>${syntaxHtml(f.syntax, known)}</code></dd>`,
    `<dt>Gruppe</dt><dd><a href="css-funktioner.html">CSS-funktioner</a>: ${esc(f.group)}</dd>`,
  ];
  const compat = functionCompat(f.name);
  const body = [
    `<h1>${esc(f.name)}</h1>`,
    compatNotice(compat, `Funktionen ${f.name}`),
    f.paras.map((p) => `<p>${inline(p, known)}</p>`).join('\n'),
    `<dl class="fakta">\n${facts.join('\n')}\n</dl>`,
    exampleHtml(f.example),
    compatTable(compat),
  ];
  return page({ title: `CSS: ${f.name}`, body: body.filter(Boolean).join('\n') });
}

function functionListPage(entry, fns, known) {
  const groups = [...new Set(fns.map((f) => f.group))];
  const first = (text) => /^(.+?[.!?])(?=\s+[A-ZÆØÅ`]|$)/.exec(text)?.[1] ?? text;
  const body = [
    '<h1>CSS-funktioner</h1>',
    paras(entry, known),
    ...groups.map((g) => {
      const rows = fns.filter((f) => f.group === g).map((f) => `<tr><td><a href="${functionPage(f.name)}.html"><code>${esc(f.name)}</code></a></td><td>${inline(first(f.paras[0]), known)}</td></tr>`);
      return `<h2>${esc(g)}</h2>\n<table>\n${rows.join('\n')}\n</table>`;
    }),
    exampleHtml(entry.example),
  ];
  return page({ title: 'CSS: funktioner', body: body.filter(Boolean).join('\n') });
}

function legacyPage(e, known) {
  const compat = compatAt(`css.properties.${e.name}`);
  const body = [
    `<h1>${esc(e.name)}</h1>`,
    `<p class="note"><strong>Gammelt navn:</strong> brug <a href="${known.get(e.today)}.html"><code>${esc(e.today)}</code></a> i stedet.</p>`,
    paras(e, known),
    `<dl class="fakta">\n<dt>Navnet i dag</dt><dd><a href="${known.get(e.today)}.html"><code>${esc(e.today)}</code></a></dd>\n<dt>Liste</dt><dd><a href="gamle-navne.html">Gamle navne</a></dd>\n</dl>`,
    exampleHtml(e.example),
    compatTable(compat),
  ];
  return page({ title: `CSS: ${e.name}`, body: body.filter(Boolean).join('\n') });
}

function legacyListPage(entry, legacy, known) {
  const rows = legacy.map((e) => `<tr><td><a href="gammel-${e.name}.html"><code>${esc(e.name)}</code></a></td><td><a href="${known.get(e.today)}.html"><code>${esc(e.today)}</code></a></td></tr>`);
  const body = ['<h1>Gamle navne</h1>', paras(entry, known), `<table>\n<tr><th>Gammelt navn</th><th>Brug i dag</th></tr>\n${rows.join('\n')}\n</table>`];
  return page({ title: 'CSS: gamle navne', body: body.join('\n') });
}

// ---------------------------------------------------------------- object structure data

// A field of the object structure: one line, no field separator, Windows-1252 only.
export function field(s) {
  return String(s)
    .replace(/`/g, '')
    .replace(/\s*\n\s*/g, ' ')
    .replace(/\|/g, '¦')
    .replace(/∞/g, 'uendelig')
    .replace(/\s+/g, ' ')
    .trim();
}

function initialText(p) {
  if (Array.isArray(p.initial)) return 'som delegenskaberne';
  return p.initial;
}

// ---------------------------------------------------------------- generate

// The topics that the editor's CSS menu and the group box open by name.
const TOPICS = [
  ['CSS Colors', 'css-colors'],
  ['CSS Selectors', 'css-selectors'],
  ['CSS Units', 'css-units'],
  ['Boksmodellen', 'boksmodellen'],
];

let KEYWORDS = null;

export async function generate(out) {
  const props = standardProperties();
  KEYWORDS = keywordTexts();
  // A keyword text for a word no syntax has is a typing error.
  const allWords = new Set(props.flatMap((p) => syntaxValues(p.syntax).words));
  for (const [name, block] of KEYWORDS) {
    const words = name === '*' ? allWords : new Set(props.find((p) => p.name === name) ? syntaxValues(props.find((p) => p.name === name).syntax).words : []);
    const stray = [...block.keys()].filter((w) => !words.has(w));
    if (stray.length) throw new Error(`vaerdier.txt: ${stray.join(' ')} findes ikke i syntaksen for ${name}`);
  }
  const atRules = standardAtRules();
  const propTexts = readEntries('egenskaber');
  const atTexts = parseEntries(readText('at-regler.txt'), 'at-regler.txt');
  const groupTexts = parseEntries(readText('grupper.txt'), 'grupper.txt');
  const topicTexts = parseEntries(readText('emner.txt'), 'emner.txt');

  const missing = [...props.map((p) => p.name), ...atRules.map((a) => a.name)].filter(
    (n) => !(n.startsWith('@') ? atTexts : propTexts).has(n),
  );
  if (missing.length) throw new Error(`css: tekst mangler til ${missing.join(', ')}`);
  const extra = [...propTexts.keys()].filter((n) => !props.some((p) => p.name === n));
  if (extra.length) throw new Error(`css: tekst til ukendte egenskaber ${extra.join(', ')}`);

  // Group of every property and at-rule.
  const inGroup = new Map(GROUPS.map(([g]) => [g, { at: [], props: [] }]));
  const groupOfName = new Map();
  for (const p of props) {
    if (p.name === '--*') continue; // no property name to write into a rule
    const g = groupOf(p.name, p.modules);
    groupOfName.set(p.name, g);
    inGroup.get(g).props.push(p.name);
  }
  for (const a of atRules) {
    const g = AT_RULE_GROUP[a.name];
    if (g) inGroup.get(g).at.push(a.name);
  }

  // known: node text -> page
  const known = new Map();
  for (const p of props) known.set(p.name, pageOf(p.name));
  for (const a of atRules) known.set(a.name, pageOf(a.name));
  for (const [t, pg] of TOPICS) known.set(t, pg);
  const fns = cssFunctions();
  for (const f of fns) known.set(f.name, functionPage(f.name));
  known.set('CSS-funktioner', 'css-funktioner');
  const partOf = new Map();
  for (const p of props) for (const l of p.longhands) (partOf.get(l) ?? partOf.set(l, []).get(l)).push(p.name);

  const S = 'Struktur/CSS';
  const tree = [];
  const data = [];
  const pages = new Map();
  const node = (depth, text, pic, pg) => {
    tree.push('\t'.repeat(depth) + text);
    data.push(`${pic}${pg}`);
  };

  // Top page and topics.
  const topics = TOPICS;
  const usedGroups = GROUPS.filter(([g]) => inGroup.get(g).props.length);
  node(0, 'CSS', 3, 'css');
  pages.set('css', topPage(topicTexts.get('CSS'), topics, usedGroups, known));
  for (const [t, pg] of topics) {
    node(1, t, 3, pg);
    pages.set(pg, topicPage(t, pg, topicTexts.get(t), known));
  }
  // The CSS box's designs: pages that link the preview files the box writes.
  node(1, 'CSS design', 6, 'css-design');
  pages.set('css-design', overviewPage());
  for (const p of PREVIEWS) {
    node(2, p.entry, 2, p.page);
    pages.set(p.page, previewPage(p));
  }
  node(1, '--*', 8, pageOf('--*'));
  const custom = props.find((p) => p.name === '--*');
  pages.set(pageOf('--*'), customPage(custom, propTexts.get('--*'), known));

  node(1, 'CSS-funktioner', 6, 'css-funktioner');
  pages.set('css-funktioner', functionListPage(topicTexts.get('CSS-funktioner'), fns, known));
  for (const f of fns) {
    node(2, f.name, 5, functionPage(f.name));
    pages.set(functionPage(f.name), functionPageHtml(f, known));
  }

  // Old names met in older stylesheets, each pointing to today's property.
  const legacy = [...parseEntries(readText('gamle-navne.txt'), 'gamle-navne.txt').values()];
  node(1, 'Gamle navne', 6, 'gamle-navne');
  for (const e of legacy) {
    if (known.has(e.name)) throw new Error(`css: ${e.name} er både egenskab og gammelt navn`);
    e.today = /`([a-z-]+)/.exec(e.paras[0])?.[1];
    if (!known.has(e.today)) throw new Error(`css: ${e.name} peger ikke på en kendt egenskab (${e.today})`);
  }
  for (const e of legacy) known.set(e.name, `gammel-${e.name}`);
  pages.set('gamle-navne', legacyListPage(topicTexts.get('Gamle navne'), legacy, known));
  for (const e of legacy) {
    node(2, e.name, 8, `gammel-${e.name}`);
    pages.set(`gammel-${e.name}`, legacyPage(e, known));
  }

  node(1, '@-regler', 6, 'at-regler');
  pages.set('at-regler', listPage('@-regler', topicTexts.get('@-regler'), atRules.map((a) => a.name), known));
  for (const a of atRules) {
    node(2, a.name, 9, pageOf(a.name));
    pages.set(pageOf(a.name), atRulePage(a, atTexts.get(a.name), known));
  }

  for (const [g, title] of usedGroups) {
    const gt = groupTexts.get(g);
    if (!gt) throw new Error(`css: tekst mangler til gruppen ${g}`);
    const members = inGroup.get(g);
    node(1, title, 6, groupPage(g));
    pages.set(groupPage(g), groupPageHtml(g, title, gt, members, known));
    for (const n of members.props) {
      const p = props.find((x) => x.name === n);
      node(2, n, 8, pageOf(n));
      pages.set(pageOf(n), propertyPage(p, propTexts.get(n), g, known, partOf.get(n) ?? []));
    }
  }

  out.write(`${S}/struktur.txt`, tree, 'cp1252');
  out.write(`${S}/data.txt`, data, 'cp1252');
  for (const [pg, html] of pages) out.write(`${S}/tekstfiler/${pg}.html`, html, 'utf8');
  writeDesign(out, 'CSS');
  for (const p of PREVIEWS) out.write(`${S}/tekstfiler/Design og funktioner/${p.file}`, p.css, 'cp1252');

  // The property list of the CSS group find: property, group.
  const pairs = [...groupOfName.entries()].sort((a, b) => (a[0] < b[0] ? -1 : 1)).flatMap(([n, g]) => [n, g]);
  out.write('Dir/alleCssProp.txt', pairs, 'cp1252');

  // The CSS group box: properties of each group, values of each property.
  for (const [g] of GROUPS) {
    const m = inGroup.get(g);
    const names = [...m.at, ...m.props];
    if (!names.length) continue;
    out.write(`CSS/Properties/${g}.txt`, names, 'cp1252');
    const same = new Set(m.props);
    for (const n of m.props) out.write(`CSS/Values/${g}/${n}.txt`, valueLines(props.find((p) => p.name === n), same), 'cp1252');
    for (const a of m.at) out.write(`CSS/Values/${g}/${a}.txt`, ['Dobbeltklik på reglen for at se dens side'], 'cp1252');
  }

  // The object structure of the editor panel.
  const oTree = [];
  const oData = [];
  const onode = (depth, text, pic, ...fields) => {
    oTree.push('\t'.repeat(depth) + text);
    oData.push(`${pic}${fields.filter((f, i) => i === 0 || f).map(field).join('|')}`);
  };
  onode(0, 'CSS', 8, topicTexts.get('CSS').paras[0]);
  for (const [g, title] of usedGroups) {
    onode(1, title, 8, `${groupTexts.get(g).paras[0]} (Gruppen ${g} i CSS-gruppeboksen.)`);
    for (const a of inGroup.get(g).at) {
      const t = atTexts.get(a);
      onode(2, a, 3, t.paras[0], mdnAtRules[a].syntax, t.example.join(' '));
    }
    for (const n of inGroup.get(g).props) {
      const p = props.find((x) => x.name === n);
      const t = propTexts.get(n);
      const facts = [p.initial != null ? `Startværdi: ${initialText(p)}.` : '', `Nedarves: ${p.inherited ? 'ja' : 'nej'}.`].filter(Boolean).join(' ');
      onode(2, n, 1, `${t.paras.join(' ')} ${facts}`, `${n}: ${p.syntax}`, t.example.join(' '));
    }
  }
  out.write('Script/CSSStruktur.txt', oTree, 'cp1252');
  out.write('Script/CSSData.txt', oData, 'cp1252');

  removeStale(out, ['Struktur/CSS', 'CSS']);
}

// Files left in this generator's own folders by an earlier run (a property that moved to another
// group, a page that is gone) are removed; with --check they count as differences.
function removeStale(out, folders) {
  const walk = (rel) => {
    const abs = join(out.root, rel);
    if (!existsSync(abs)) return [];
    return readdirSync(abs).flatMap((n) => (statSync(join(abs, n)).isDirectory() ? walk(`${rel}/${n}`) : [`${rel}/${n}`]));
  };
  for (const rel of folders.flatMap(walk)) {
    if (out.written.has(rel)) continue;
    if (out.check) out.problems.push(`overflødig: ${rel}`);
    else rmSync(join(out.root, rel));
  }
}

// ---------------------------------------------------------------- other pages

function topPage(entry, topics, groups, known) {
  const body = [
    '<h1>CSS</h1>',
    paras(entry, known),
    '<h2>Emner</h2>',
    `<ul>\n${topics.map(([t, pg]) => `<li><a href="${pg}.html">${esc(t)}</a></li>`).join('\n')}\n<li><a href="css-funktioner.html">CSS-funktioner</a></li>\n<li><a href="at-regler.html">@-regler</a></li>\n<li><a href="egne-egenskaber.html">Egne egenskaber (--*)</a></li>\n</ul>`,
    '<h2>Egenskaberne i grupper</h2>',
    `<ul>\n${groups.map(([g, t]) => `<li><a href="${groupPage(g)}.html">${esc(t)}</a> <span class="note">(${esc(g)})</span></li>`).join('\n')}\n</ul>`,
    exampleHtml(entry.example),
  ];
  return page({ title: 'CSS', body: body.filter(Boolean).join('\n') });
}

function listPage(title, entry, names, known) {
  const body = [`<h1>${esc(title)}</h1>`, paras(entry, known), linkList(names, known), exampleHtml(entry.example)];
  return page({ title: `CSS: ${title}`, body: body.filter(Boolean).join('\n') });
}

function groupPageHtml(g, title, entry, members, known) {
  const body = [
    `<h1>${esc(title)}</h1>`,
    `<p class="note">I CSS-gruppeboksen hedder gruppen ${esc(g)}.</p>`,
    paras(entry, known),
    members.at.length ? `<h2>Regler</h2>\n${linkList(members.at, known)}` : '',
    `<h2>Egenskaber</h2>\n${linkList(members.props, known)}`,
    exampleHtml(entry.example),
  ];
  return page({ title: `CSS: ${title}`, body: body.filter(Boolean).join('\n') });
}

function customPage(p, entry, known) {
  const body = [
    '<h1>Egne egenskaber (--*)</h1>',
    paras(entry, known),
    `<dl class="fakta">\n<dt>Syntaks</dt><dd><code>${esc(p.syntax)}</code></dd>\n<dt>Nedarves</dt><dd>${p.inherited ? 'ja' : 'nej'}</dd>\n</dl>`,
    exampleHtml(entry.example),
  ];
  return page({ title: 'CSS: egne egenskaber', body: body.filter(Boolean).join('\n') });
}

function atRulePage(a, entry, known) {
  const facts = [`<dt>Syntaks</dt><dd><pre>${esc(a.syntax)}</pre></dd>`];
  if (a.descriptors.length) facts.push(`<dt>Deskriptorer</dt><dd>${a.descriptors.map((d) => `<code>${esc(d)}</code>`).join(', ')}</dd>`);
  const g = AT_RULE_GROUP[a.name];
  if (g) facts.push(`<dt>Gruppe</dt><dd><a href="${groupPage(g)}.html">${esc(groupTitle.get(g))}</a> (i CSS-gruppeboksen: ${esc(g)})</dd>`);
  const compat = compatAt(`css.at-rules.${a.name.replace(/^@/, '')}`);
  const body = [
    `<h1>${esc(a.name)}</h1>`,
    compatNotice(compat, `Reglen ${a.name}`),
    paras(entry, known),
    `<dl class="fakta">\n${facts.join('\n')}\n</dl>`,
    exampleHtml(entry.example),
    compatTable(compat),
  ];
  return page({ title: `CSS: ${a.name}`, body: body.filter(Boolean).join('\n') });
}

// Topic pages: our text, then the lists the packages give.
function topicPage(title, pg, entry, known) {
  const parts = [`<h1>${esc(title)}</h1>`, paras(entry, known)];
  if (pg === 'css-colors') parts.push(colorLists(known));
  if (pg === 'css-units') parts.push(unitList(known));
  if (pg === 'css-selectors') parts.push(selectorList(known));
  if (pg === 'boksmodellen') parts.push(boxModel(known));
  parts.push(exampleHtml(entry.example));
  return page({ title: `CSS: ${title}`, body: parts.filter(Boolean).join('\n') });
}

function colorLists(known) {
  const texts = parseEntries(readText('farver.txt'), 'farver.txt');
  const fns = Object.entries(mdnFunctions)
    .filter(([, v]) => v.status === 'standard' && v.groups.includes('CSS Color'))
    .map(([n, v]) => [n, v.syntax]);
  const rows = fns.map(([n, syn]) => {
    const t = texts.get(n);
    if (!t) throw new Error(`css: tekst mangler til farvefunktionen ${n}`);
    return `<tr><td><code style="white-space:nowrap">${esc(n)}</code></td><td>${inline(t.paras.join(' '), known)}${t.example.length ? ` <code>${esc(t.example.join(' '))}</code>` : ''}</td></tr>`;
  });
  const named = syntaxValues(mdnSyntaxes['named-color'].syntax).words;
  const swatches = named.map(
    (c) => `<li><span style="display:inline-block;width:1.6em;height:0.9em;border:1px solid #888;vertical-align:middle;background:${c}">&nbsp;</span> <code>${c}</code></li>`,
  );
  const sys = syntaxValues(mdnSyntaxes['system-color'].syntax).words;
  return [
    '<h2>Farvefunktioner</h2>',
    `<table>\n<tr><th>Funktion</th><th>Hvad den gør</th></tr>\n${rows.join('\n')}\n</table>`,
    `<h2>Farvenavne (${named.length})</h2>`,
    `<ul class="liste">\n${swatches.join('\n')}\n</ul>`,
    '<h2>Systemfarver</h2>',
    `<p>${inline(texts.get('systemfarver').paras.join(' '), known)}</p>`,
    `<ul class="liste">\n${sys.map((c) => `<li><code>${esc(c)}</code></li>`).join('\n')}\n</ul>`,
  ].join('\n');
}

// Length units that mdn-data's unit list lacks but the compatibility data keeps under the
// length type (the viewport sizes of mobile browsers, container units, line-height units).
const UNIT_GROUPS = {
  viewport_percentage_units_dynamic: ['dvh', 'dvw', 'dvi', 'dvb', 'dvmin', 'dvmax'],
  viewport_percentage_units_small: ['svh', 'svw', 'svi', 'svb', 'svmin', 'svmax'],
  viewport_percentage_units_large: ['lvh', 'lvw', 'lvi', 'lvb', 'lvmin', 'lvmax'],
  container_query_length_units: ['cqw', 'cqh', 'cqi', 'cqb', 'cqmin', 'cqmax'],
};
function compatLengthUnits() {
  const out = [];
  const length = compatTree('css.types.length');
  for (const key of Object.keys(length ?? {})) {
    if (key === '__compat') continue;
    const units = UNIT_GROUPS[key] ?? (/^[a-zA-Z]+$/.test(key) ? [key] : []);
    if (!units.length) throw new Error(`css: ukendt gruppe af enheder ${key}`);
    for (const u of units) if (!out.includes(u) && !(mdnUnits[u]?.status === 'standard')) out.push(u);
  }
  return out;
}

function unitList(known) {
  const texts = parseEntries(readText('enheder.txt'), 'enheder.txt');
  const std = [...Object.entries(mdnUnits).filter(([, v]) => v.status === 'standard').map(([n]) => n), ...compatLengthUnits()];
  const lacking = std.filter((u) => !texts.has(u));
  const stray = [...texts.keys()].filter((u) => !std.includes(u));
  if (lacking.length || stray.length) throw new Error(`css: enheder uden tekst ${lacking} / tekst uden enhed ${stray}`);
  const units = [...texts.keys()];
  const kinds = [];
  for (const u of units) {
    const t = texts.get(u);
    const [kind, ...rest] = t.paras;
    if (!kinds.includes(kind)) kinds.push(kind);
    t.kind = kind;
    t.text = rest.join(' ');
  }
  return kinds
    .map((k) => {
      const rows = units.filter((u) => texts.get(u).kind === k).map((u) => `<tr><td><code>${esc(u)}</code></td><td>${inline(texts.get(u).text, known)}</td></tr>`);
      return `<h2>${esc(k)}</h2>\n<table style="width:100%">\n<tr><th>Enhed</th><th>Betydning</th></tr>\n${rows.join('\n')}\n</table>`;
    })
    .join('\n');
}

function selectorList(known) {
  const texts = parseEntries(readText('selektorer.txt'), 'selektorer.txt');
  const std = Object.entries(mdnSelectors).filter(([, v]) => v.status === 'standard');
  const described = std.filter(([n]) => texts.has(n));
  const unknown = [...texts.keys()].filter((n) => !mdnSelectors[n] || mdnSelectors[n].status !== 'standard');
  if (unknown.length) throw new Error(`css: tekst til ukendte selektorer ${unknown.join(', ')}`);
  const rest = std.filter(([n]) => !texts.has(n));
  const row = ([n, v]) => {
    const t = texts.get(n);
    return `<tr><td><code>${esc(v.syntax)}</code></td><td>${inline(t.paras.join(' '), known)}${t.example.length ? `<br><code>${esc(t.example.join(' '))}</code>` : ''}</td></tr>`;
  };
  return [
    '<h2>Selektorerne</h2>',
    `<table>\n<tr><th>Skrives</th><th>Vælger</th></tr>\n${described.map(row).join('\n')}\n</table>`,
    rest.length ? `<h2>Flere selektorer</h2>\n<ul class="liste">\n${rest.map(([, v]) => `<li><code>${esc(v.syntax)}</code></li>`).join('\n')}\n</ul>` : '',
  ].join('\n');
}

function boxModel(known) {
  const lk = (n) => `<a href="${known.get(n)}.html"><code>${n}</code></a>`;
  const box = (label, color, inner) =>
    `<div style="border:1px dashed #555;background:${color};padding:0.8em;text-align:center"><div style="font-size:0.85em;margin-bottom:0.4em">${label}</div>${inner}</div>`;
  const figure = box(
    `margin (${lk('margin')})`,
    '#fbe3c2',
    box(`border (${lk('border')})`, '#f5d36a', box(`padding (${lk('padding')})`, '#c9e4b4', '<div style="border:1px solid #555;background:#b9d4f0;padding:0.8em">indhold (width &times; height)</div>')),
  );
  const rel = ['width', 'height', 'box-sizing', 'margin', 'padding', 'border', 'border-width', 'min-width', 'max-width', 'outline', 'overflow'];
  return [`<div style="max-width:30em;margin:1em 0">${figure}</div>`, '<h2>Egenskaberne</h2>', `<p>${rel.map(lk).join(', ')}</p>`].join('\n');
}
