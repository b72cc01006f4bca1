// The shipped CSS data: the information structure "CSS", the object structure "CSS", the
// property list of the CSS group find and the lists of the CSS group box.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkObjectStructure, checkStructure, findNode } from './structure-check.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const infoDir = join(root, 'Struktur', 'CSS');
const pageDir = join(infoDir, 'tekstfiler');

const GROUPS = [
  'Animation', 'Background and Border', 'Basic Box', 'Basic User Interface', 'Color', 'Filter Effects',
  'Flexible Box Layout', 'Font', 'Generated Content for Paged Media', 'Image values and Replaced Content',
  'Lists and Counters', 'Marquee', 'Masking', 'Multi-column Layout', 'Paged Media', 'Speech', 'Table', 'Text',
  'Text Decoration', 'Transform', 'Transitions', 'Writing Modes',
];

// Windows-1252 as the program reads it; the five unassigned bytes are faults.
const HIGH = '€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ';
function cp1252Lines(path) {
  const bytes = readFileSync(path);
  let text = '';
  for (const b of bytes) {
    if (b >= 0x80 && b < 0xa0) {
      assert.ok(![0x81, 0x8d, 0x8f, 0x90, 0x9d].includes(b), `${path}: byte ${b.toString(16)} has no character`);
      text += HIGH[b - 0x80];
    } else text += String.fromCharCode(b);
  }
  assert.ok(!/[^\r]\n|^\n/.test(text), `${path}: a line ends without CR`);
  assert.ok(text === '' || text.endsWith('\r\n'), `${path}: the last line has no line end`);
  const lines = text.split('\r\n');
  lines.pop();
  return lines;
}

const info = checkStructure(infoDir);
const obj = checkObjectStructure(join(root, 'Script'), 'CSS');
const pairs = cp1252Lines(join(root, 'Dir', 'alleCssProp.txt'));
const props = [];
for (let i = 0; i < pairs.length; i += 2) props.push({ name: pairs[i], group: pairs[i + 1] });

test('both structures are sound: pairs agree, data lines start with a digit, pages exist and link to pages that exist', () => {
  assert.deepEqual(info.problems, []);
  assert.deepEqual(obj.problems, []);
  // Pair files are written in the 8-bit code page with CR LF.
  for (const f of ['struktur.txt', 'data.txt']) cp1252Lines(join(infoDir, f));
  for (const f of ['CSSStruktur.txt', 'CSSData.txt']) cp1252Lines(join(root, 'Script', f));
  // Code marks of the texts become code elements; none may reach a page or a field raw.
  const raw = readdirSync(pageDir).filter((f) => f.endsWith('.html') && readFileSync(join(pageDir, f), 'utf8').includes('`'));
  assert.deepEqual(raw, []);
  assert.deepEqual(obj.nodes.filter((n) => n.data.includes('`')).map((n) => n.text), []);
});

test('the nodes the program opens by name exist and a look-up by name finds the property itself', () => {
  assert.equal(info.nodes[0].text, 'CSS');
  for (const t of ['CSS Colors', 'CSS Selectors', 'CSS Units', 'Boksmodellen', '@keyframes'])
    assert.ok(info.nodes.some((n) => n.text === t), t);
  // The information box goes to the first node whose text matches without regard to case, so no
  // group or topic node may shadow a property (a group node "Color" before "color").
  const shadowed = props.filter(({ name }) => {
    const first = findNode(info.nodes, name);
    return !first || first.text !== name;
  });
  assert.deepEqual(shadowed.map((p) => p.name), []);
});

test('the property list holds pairs of a property with a CSS node and one of the fixed group names', () => {
  assert.equal(pairs.length % 2, 0);
  assert.ok(props.length >= 300, `only ${props.length} properties`);
  const infoNames = new Set(info.nodes.map((n) => n.text));
  const objNames = new Set(obj.nodes.map((n) => n.text));
  assert.deepEqual(props.filter((p) => !infoNames.has(p.name) || !objNames.has(p.name)).map((p) => p.name), []);
  assert.deepEqual(props.filter((p) => !GROUPS.includes(p.group)).map((p) => p.group), []);
  assert.equal(new Set(props.map((p) => p.name)).size, props.length, 'a property listed twice');
});

test('the group box lists every property under its group, with a value file that follows the line rules', () => {
  const propDir = join(root, 'CSS', 'Properties');
  const files = readdirSync(propDir);
  assert.deepEqual(files.filter((f) => !GROUPS.includes(f.replace(/\.txt$/, ''))), []);
  const inGroup = new Map(files.map((f) => [f.replace(/\.txt$/, ''), cp1252Lines(join(propDir, f))]));
  assert.equal(inGroup.get('Animation')[0], '@keyframes', 'the box opens on Animation and @keyframes');
  for (const { name, group } of props) assert.ok(inGroup.get(group)?.includes(name), `${name} is not in ${group}.txt`);

  const problems = [];
  for (const [group, names] of inGroup) {
    for (const name of names) {
      const path = join(root, 'CSS', 'Values', group, name + '.txt');
      if (!existsSync(path)) {
        problems.push(`${group}/${name}: no value file`);
        continue;
      }
      for (const v of cp1252Lines(path)) {
        if (['LENGTH', 'PROCENT', 'COLOR'].includes(v) || /^[:A-ZÆØÅ]/.test(v)) continue;
        if (v[1] === '.') {
          // A cross reference names another property of the same group from its fourth character.
          if (!names.some((n) => n.toLowerCase() === v.slice(3).toLowerCase())) problems.push(`${group}/${name}: ${v}`);
        } else if (!/^-?[a-z][a-zA-Z0-9-]*$/.test(v)) problems.push(`${group}/${name}: value "${v}"`);
      }
    }
  }
  assert.deepEqual(problems, []);
});

test('property pages give the facts and an example; object data gives syntax and example', () => {
  const lacking = [];
  for (const { name } of props) {
    const node = info.nodes.find((n) => n.text === name);
    const html = readFileSync(join(pageDir, node.data + '.html'), 'utf8');
    for (const part of ['<dt>Syntaks</dt>', '<dt>Nedarves</dt>', '<h2>Eksempel</h2>', `<h1>${name}</h1>`])
      if (!html.includes(part)) lacking.push(`${name}: ${part}`);
    // The example uses the property it explains.
    const pre = /<pre>([\s\S]*?)<\/pre>/.exec(html)?.[1] ?? '';
    if (!pre.includes(name + ':')) lacking.push(`${name}: the example does not use it`);
    const fields = obj.nodes.find((n) => n.text === name).data.split('|');
    if (fields.length !== 3 || !fields[1].startsWith(name + ': ')) lacking.push(`${name}: object fields ${fields.length}`);
  }
  assert.deepEqual(lacking, []);
});

// Every initial value a property page shows is the one the W3C standards give (the standards
// extract of @webref/css). Needs the pinned packages; without node_modules the test is skipped.
test('initial values agree with the W3C CSS data in @webref/css', (t) => {
  const cssJson = join(dirname(fileURLToPath(import.meta.url)), '..', 'node_modules', '@webref', 'css', 'css.json');
  if (!existsSync(cssJson)) return t.skip('npm ci har ikke hentet @webref/css');
  const webref = new Map(JSON.parse(readFileSync(cssJson, 'utf8')).properties.map((p) => [p.name, p]));
  // Deliberate differences: what the page shows instead, and why.
  const DELIBERATE = {
    // The W3C text says it in words; the page says it in Danish.
    'font-family': 'afhænger af browseren',
    all: 'ingen brugbar startværdi',
    // mdn's value stands where the W3C data has none (yet) or calls the property a shorthand
    // of longhands it does not list.
    'animation-delay': '0s',
    'column-width': 'auto',
    'stop-color': 'black',
    'word-wrap': 'normal',
  };
  const norm = (s) => s.replace(/\s+/g, ' ').trim();
  let compared = 0;
  const wrong = [];
  for (const f of readdirSync(pageDir).filter((f) => f.endsWith('.html'))) {
    const html = readFileSync(join(pageDir, f), 'utf8');
    const name = /<h1>([^<]+)<\/h1>/.exec(html)?.[1];
    const dd = /<dt>Startværdi<\/dt><dd>(.*?)<\/dd>/.exec(html)?.[1];
    if (!name || dd === undefined) continue;
    const w = webref.get(name);
    const shown = norm(dd.replace(/<[^>]+>/g, '').replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"'));
    if (name in DELIBERATE) {
      assert.equal(shown, DELIBERATE[name], `${name}: the deliberate value`);
      continue;
    }
    if (!w || w.initial === undefined) continue;
    compared++;
    // A shorthand's value is its longhands' values, which the page names.
    if (/delegenskab/.test(shown)) {
      if (!/^see individual properties$|not defined for shorthand/i.test(w.initial) && !/<dt>Delegenskaber<\/dt>/.test(html)) wrong.push(`${name}: "${shown}", standarden: "${w.initial}"`);
    } else if (/^see individual properties$/i.test(w.initial)) wrong.push(`${name}: "${shown}", standarden: hver delegenskab`);
    else if (shown !== norm(w.initial)) wrong.push(`${name}: "${shown}", standarden: "${w.initial}"`);
  }
  assert.ok(compared > 400, `${compared} startværdier sammenlignet`);
  assert.deepEqual(wrong, []);
  for (const [name, want] of [['overflow-inline', 'visible'], ['overflow-block', 'visible'], ['min-inline-size', 'auto'], ['min-block-size', 'auto'], ['quotes', 'auto'], ['animation-duration', 'auto']]) {
    assert.match(readFileSync(join(pageDir, `${name}.html`), 'utf8'), new RegExp(`<dt>Startværdi</dt><dd><code>${want}</code></dd>`), name);
  }
});

test('functions, the newer units, shipped drafts and old names have their pages', () => {
  const read = (pg) => readFileSync(join(pageDir, `${pg}.html`), 'utf8');
  const nodeOf = (name) => findNode(info.nodes, name)?.data;
  for (const fn of ['calc()', 'min()', 'max()', 'clamp()', 'var()', 'linear-gradient()', 'conic-gradient()', 'rotate()', 'translate()', 'rgb()', 'oklch()', 'color-mix()', 'minmax()'])
    assert.equal(nodeOf(fn), `fn-${fn.slice(0, -2)}`, fn);
  assert.ok(read('transform').includes('href="fn-translate.html"'), 'transform leads to the transform functions');
  assert.ok(read('width').includes('href="fn-calc.html"'), 'width leads to calc()');
  const units = read('css-units');
  for (const u of ['dvh', 'svh', 'lvh', 'cqi', 'cqw', 'lh', 'rlh', 'vi']) assert.ok(units.includes(`<code>${u}</code>`), u);
  for (const p of ['anchor-name', 'position-area', 'animation-timeline', 'view-timeline', 'field-sizing']) assert.equal(nodeOf(p), p, p);
  for (const [old, today] of [['grid-gap', 'gap'], ['page-break-before', 'break-before'], ['font-stretch', 'font-width'], ['clip', 'clip-path']]) {
    assert.equal(nodeOf(old), `gammel-${old}`, old);
    assert.ok(read(`gammel-${old}`).includes(`brug <a href="${today}.html"><code>${today}</code></a> i stedet`), `${old} -> ${today}`);
  }
});

test('property pages explain their keywords in Danish', () => {
  const read = (pg) => readFileSync(join(pageDir, `${pg}.html`), 'utf8');
  const values = (pg) => Object.fromEntries([...(/<h2>Værdier<\/h2>\r?\n<dl class="fakta">([\s\S]*?)<\/dl>/.exec(read(pg))?.[1] ?? '').matchAll(/<dt><code>([^<]+)<\/code><\/dt><dd>([^<]+)<\/dd>/g)].map((m) => [m[1], m[2]]));
  for (const [pg, words] of [['display', ['block', 'inline', 'flex', 'grid', 'none', 'inline-block']], ['position', ['static', 'relative', 'absolute', 'fixed', 'sticky']], ['overflow', ['visible', 'hidden', 'scroll', 'auto']], ['box-sizing', ['content-box', 'border-box']], ['justify-content', ['center', 'space-between']]]) {
    const v = values(pg);
    for (const w of words) assert.ok(v[w]?.length > 5, `${pg}: ${w}`);
  }
  // The share of property pages with explained keywords, for the record.
  const props = info.nodes.filter((n) => n.picture === 8 && !n.data.startsWith('gammel-') && n.data !== 'egne-egenskaber');
  const withValues = props.filter((n) => Object.keys(values(n.data)).length);
  console.log(`CSS: ${withValues.length} af ${props.length} egenskabssider forklarer deres nøgleord`);
  assert.ok(withValues.length / props.length > 0.6);
});
