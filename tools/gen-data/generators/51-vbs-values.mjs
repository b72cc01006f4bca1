// The values structure "Values" that the script box's VBScript analyser looks everything up in:
//  - one object node per object kind (icon 0; the built-in functions under "Funktioner", icon 2),
//    its members right after it with their icon (0 object, 1 property, 2 function, 3 sub) and a
//    definition "return|required|optional" in type codes;
//  - programme names for CreateObject as object members of their first part ("WScript.Shell" is
//    the member "Shell" of "wscript", returning the kind "shell");
//  - the top-level node "Word" first, with every keyword, "+" on those the analyser has rules for;
//  - a "Stop" node after the objects, where every search ends.
// A node named "Stop" ends every search that reaches it, also the searches from the first node, so
// "Word" stands before the objects (no search for an object or a member matches a keyword: their
// picture is not an object's and no keyword is an object kind) and lists every keyword but Stop.
// The analyser's searches run forward in tree order and take the first node whose text fits, so
// each kind's object node must come before every other node with that text; the objects are put
// in an order that ensures it.
import { loadVbs, writeObjectStructure } from './50-vbs.mjs';

// Type codes of the analyser and their names.
export const typeCodes = {
  0: '?', 1: 'string', 2: 'number', 3: 'boolean', 4: 'date', 5: 'array', 6: 'keyvalue', 7: 'itemvalue', 8: 'key',
  9: '?', 10: 'keys', 50: 'object', 51: 'arguments', 52: 'named', 53: 'unnamed', 54: 'network', 55: 'shell',
  56: 'environment', 57: 'exec', 96: 'createshortcut', 97: 'createscript', 98: 'wshcontroller', 99: 'dictionary',
  100: 'filesystemobject', 101: 'textstream', 102: 'drive', 103: 'drives', 104: 'file', 105: 'files',
  106: 'folder', 107: 'subfolders', 111: 'item', 112: 'items',
};
const codeOfKind = Object.fromEntries(Object.entries(typeCodes).filter(([c]) => Number(c) >= 50).map(([c, n]) => [n, Number(c)]));

// Checks one definition against the analyser's reading rules; throws on a fault.
export function checkDefinition(def, where) {
  const f = def.split('|');
  if (f.length < 1 || f.length > 3) throw new Error(`${where}: definitionen "${def}" skal have 1 til 3 felter`);
  const code = (s) => {
    if (!/^\d+$/.test(s) || !(Number(s) in typeCodes)) throw new Error(`${where}: ukendt typekode "${s}" i "${def}"`);
  };
  if (f[0] !== '-') code(f[0]);
  if (f.length > 1 && f[1] !== '-' && f[1] !== '?') f[1].split(',').forEach(code);
  if (f.length > 2) f[2].split(',').forEach(code);
}

// Keywords with rules of their own in the analyser (the first word of a line it analyses).
const analysed = new Set(['call', 'case', 'do', 'else', 'elseif', 'end', 'for', 'function', 'if', 'loop', 'next', 'on', 'select', 'set', 'sub', 'wend', 'while']);

function memberIcon(m) {
  if (m.type === 'egenskab') return 1;
  return m.def.split('|')[0] === '-' ? 3 : 2;
}

// Orders the objects so that an object comes after every object whose kind is also the name of one
// of its members; "item" and "items" (the WMI kinds) come first, since many objects have an Item.
function orderObjects(objs) {
  const byKind = new Map(objs.map((o) => [o.kind, o]));
  const done = new Set();
  const out = [];
  const visit = (o, path = []) => {
    if (done.has(o.kind)) return;
    if (path.includes(o.kind)) throw new Error(`Values: objekterne ${path.join(', ')} kræver hinanden`);
    for (const m of o.members) {
      const dep = byKind.get(m.text.toLowerCase());
      if (dep && dep !== o) visit(dep, [...path, o.kind]);
    }
    done.add(o.kind);
    out.push(o);
  };
  for (const o of objs) visit(o);
  return out;
}

export function valuesTree() {
  const m = loadVbs();
  const objs = [];
  const progids = [];
  for (const o of [...m.wshObjects, ...m.scriptingObjects, ...m.vbsObjects.filter((x) => x.art === 'err')]) {
    const kind = o.art;
    const code = codeOfKind[kind] ?? 50;
    const members = o.members
      .filter((mem) => mem.type !== 'hændelse')
      .map((mem) => ({ text: mem.name, pic: memberIcon(mem), data: mem.def, children: [] }));
    objs.push({ kind, text: kind, pic: 0, data: `${code}|-`, members });
    if (o.progid && o.progid.includes('.')) progids.push(o);
  }
  // "scripting" is registered by the analyser itself, like "wscript"; it holds the Scripting names.
  objs.push({ kind: 'scripting', text: 'scripting', pic: 0, data: '50|-', members: [] });
  // Programme names: the first part is an object, the second a member that gives the kind.
  for (const o of progids) {
    const [first, second] = o.progid.split('.');
    const owner = objs.find((x) => x.kind === first.toLowerCase());
    if (!owner) throw new Error(`Values: intet objekt ${first} til ${o.progid}`);
    owner.members.push({ text: second, pic: 0, data: `${codeOfKind[o.art]}|-`, children: [] });
  }
  // The WMI kinds of For Each over a query result.
  objs.unshift(
    { kind: 'items', text: 'items', pic: 0, data: '112|-', members: [
      { text: 'Count', pic: 1, data: '2|-', children: [] },
      { text: 'Item', pic: 2, data: '111|1', children: [] },
    ] },
    { kind: 'item', text: 'item', pic: 0, data: '111|-', members: [] },
  );
  const ordered = orderObjects(objs);
  const funcs = { text: 'Funktioner', pic: 2, data: '-|-', children: m.functions.map((f) => ({ text: f.name, pic: f.def.split('|')[0] === '-' ? 3 : 2, data: f.def, children: [] })) };
  // The general object kind last, so a member search from it ends at "Stop" at once.
  const general = { text: 'object', pic: 0, data: '50|-', children: [] };
  const words = new Map();
  for (const e of [...m.statements, ...m.keywords]) if (e.name !== 'Stop') words.set(e.name.toLowerCase(), e.name);
  for (const g of m.operators) for (const o of g.operatorer) if (/^[A-Za-z]+$/.test(o.tegn)) words.set(o.tegn.toLowerCase(), o.tegn);
  const word = {
    text: 'Word',
    pic: 9,
    data: '-',
    children: [...words.values()].sort((a, b) => a.localeCompare(b, 'en')).map((w) => ({ text: w, pic: 9, data: analysed.has(w.toLowerCase()) ? '+' : '-', children: [] })),
  };
  const nodes = [
    word,
    ...ordered.map((o) => ({ text: o.text, pic: o.pic, data: o.data, children: o.members })),
    funcs,
    general,
    { text: 'Stop', pic: 9, data: '-', children: [] },
  ];
  for (const n of nodes) for (const c of [n, ...n.children]) if (c !== word && !word.children.includes(c) && c.text !== 'Stop') checkDefinition(c.data, `Values ${c.text}`);
  return nodes;
}

export async function generate(out) {
  writeObjectStructure(out, 'Values', valuesTree());
}
