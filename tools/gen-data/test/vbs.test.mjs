// The shipped VBScript data: the information structure "VBS", the object structures "WScript",
// "Scripting", "VbScript" and "script" of the editor panel and the script box, and the values
// structure "Values" that the script box's analyser looks everything up in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkObjectStructure, checkStructure, findNode, readPair } from './structure-check.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const scriptDir = join(root, 'Script');
const vbsDir = join(root, 'Struktur', 'VBS');

// The built-in functions of VBScript 5.8, by the groups of the script menus.
const FUNCTIONS = {
  Kommunikation: 'InputBox MsgBox',
  'Array funktioner': 'Array Filter IsArray Join LBound Split UBound',
  'String funktioner': 'InStr InStrB InStrRev LCase Left LeftB Len LenB LTrim Mid MidB Replace Right RightB RTrim Space StrComp String StrReverse Trim UCase',
  'Date_Time funktioner': 'Date DateAdd DateDiff DatePart DateSerial DateValue Day Hour IsDate Minute Month MonthName Now Second Time Timer TimeSerial TimeValue Weekday WeekdayName Year',
  'Matematiske funktioner': 'Abs Atn Cos Exp Fix Int Log Rnd Round Sgn Sin Sqr Tan',
  'Konverterings funktioner': 'Asc AscB AscW CBool CByte CCur CDate CDbl Chr ChrB ChrW CInt CLng CSng CStr Hex Oct',
  'Formaterings funktioner': 'FormatCurrency FormatDateTime FormatNumber FormatPercent',
  'Andre funktioner': 'CreateObject Escape Eval GetLocale GetObject GetRef IsEmpty IsNull IsNumeric IsObject RGB ScriptEngine ScriptEngineBuildVersion ScriptEngineMajorVersion ScriptEngineMinorVersion SetLocale TypeName Unescape VarType',
};
const STATEMENTS = 'Call Class Const Dim Do Erase Execute ExecuteGlobal Exit For Function If On Option Private Property Public Randomize ReDim Rem Select Set Stop Sub While With';

// The objects with their members: information node -> [object-structure node, members].
const OBJECTS = {
  WScript: ['WScript', 'Arguments BuildVersion FullName Interactive Name Path ScriptFullName ScriptName StdErr StdIn StdOut Timeout Version ConnectObject CreateObject DisconnectObject Echo GetObject Quit Sleep'],
  WshArguments: ['Arguments', 'Count Item Length Named ShowUsage Unnamed'],
  WshNamed: ['Named', 'Count Exists Item Length'],
  WshUnnamed: ['Unnamed', 'Count Item Length'],
  WshShell: ['Shell', 'CurrentDirectory Environment SpecialFolders AppActivate CreateShortcut Exec ExpandEnvironmentStrings LogEvent Popup RegDelete RegRead RegWrite Run SendKeys'],
  WshEnvironment: ['Environment', 'Count Item Length Remove'],
  WshExec: ['Exec', 'ExitCode ProcessID Status StdErr StdIn StdOut Terminate'],
  WshShortcut: ['CreateShortcut', 'Arguments Description FullName Hotkey IconLocation TargetPath WindowStyle WorkingDirectory Save'],
  WshNetwork: ['Network', 'ComputerName UserDomain UserName AddPrinterConnection AddWindowsPrinterConnection EnumNetworkDrives EnumPrinterConnections MapNetworkDrive RemoveNetworkDrive RemovePrinterConnection SetDefaultPrinter'],
  WshController: ['WshController', 'CreateScript'],
  WshRemote: ['CreateScript', 'Error Status Execute Terminate'],
  FileSystemObject: ['FileSystemObject', 'Drives BuildPath CopyFile CopyFolder CreateFolder CreateTextFile DeleteFile DeleteFolder DriveExists FileExists FolderExists GetAbsolutePathName GetBaseName GetDrive GetDriveName GetExtensionName GetFile GetFileName GetFileVersion GetFolder GetParentFolderName GetSpecialFolder GetStandardStream GetTempName MoveFile MoveFolder OpenTextFile'],
  Drive: ['Drive', 'AvailableSpace DriveLetter DriveType FileSystem FreeSpace IsReady Path RootFolder SerialNumber ShareName TotalSize VolumeName'],
  Drives: ['Drives', 'Count Item'],
  File: ['File', 'Attributes DateCreated DateLastAccessed DateLastModified Drive Name ParentFolder Path ShortName ShortPath Size Type Copy Delete Move OpenAsTextStream'],
  Files: ['Files', 'Count Item'],
  Folder: ['Folder', 'Attributes DateCreated DateLastAccessed DateLastModified Drive Files IsRootFolder Name ParentFolder Path ShortName ShortPath Size SubFolders Type Copy CreateTextFile Delete Move'],
  Folders: ['SubFolders', 'Count Item Add'],
  TextStream: ['TextStream', 'AtEndOfLine AtEndOfStream Column Line Close Read ReadAll ReadLine Skip SkipLine Write WriteBlankLines WriteLine'],
  Dictionary: ['Dictionary', 'CompareMode Count Item Key Add Exists Items Keys Remove RemoveAll'],
  Err: ['Err', 'Description HelpContext HelpFile Number Source Clear Raise'],
  RegExp: ['RegExp', 'Global IgnoreCase Multiline Pattern Execute Replace Test'],
};

// What the script menus look up: in the script box's structure, or else in "VBS".
const LOOKUPS = ['Kommunikation', 'InputBox', 'MsgBox', 'Popup', 'Echo', ...Object.keys(FUNCTIONS).slice(1)];

// The analyser's type codes; 50 and above are object kinds.
const CODES = {
  0: '?', 1: 'string', 2: 'number', 3: 'boolean', 4: 'date', 5: 'array', 6: 'keyvalue', 7: 'itemvalue', 8: 'key',
  9: '?', 10: 'keys', 50: 'object', 51: 'arguments', 52: 'named', 53: 'unnamed', 54: 'network', 55: 'shell',
  56: 'environment', 57: 'exec', 96: 'createshortcut', 97: 'createscript', 98: 'wshcontroller', 99: 'dictionary',
  100: 'filesystemobject', 101: 'textstream', 102: 'drive', 103: 'drives', 104: 'file', 105: 'files',
  106: 'folder', 107: 'subfolders', 111: 'item', 112: 'items',
};
const KINDS = Object.entries(CODES).filter(([c]) => Number(c) >= 50).map(([, n]) => n);

const words = (s) => s.split(' ');
const vbs = checkStructure(vbsDir);
const obj = Object.fromEntries(['WScript', 'Scripting', 'VbScript', 'script', 'Values'].map((n) => [n, checkObjectStructure(scriptDir, n, { requireDescription: n !== 'Values' })]));
const values = obj.Values.nodes;

function children(nodes, i) {
  const out = [];
  for (let k = i + 1; k < nodes.length && nodes[k].depth > nodes[i].depth; k++) if (nodes[k].depth === nodes[i].depth + 1) out.push(nodes[k]);
  return out;
}
const childrenOf = (nodes, node) => children(nodes, nodes.indexOf(node));
const page = (n) => readFileSync(join(vbsDir, 'tekstfiler', `${n.data}.html`), 'utf8');

test('every VBScript structure is a sound pair in Windows-1252 with CR LF, its pages sound', () => {
  assert.deepEqual(vbs.problems, []);
  for (const [name, r] of Object.entries(obj)) {
    assert.deepEqual(r.problems, [], name);
    for (const suffix of ['Struktur.txt', 'Data.txt']) {
      const text = readFileSync(join(scriptDir, name + suffix)).toString('latin1');
      assert.ok(text.endsWith('\r\n') && !/[^\r]\n/.test(text), `${name}${suffix}: CR LF`);
      assert.ok(!/\xc3[\xa5\xa6\xb8\x85\x86\x98]/.test(text), `${name}${suffix}: UTF-8 in a Windows-1252 file`);
    }
  }
  // "script" is the three structures in one tree.
  const joined = ['WScript', 'Scripting', 'VbScript'].flatMap((n) => obj[n].nodes.map((x) => [x.depth, x.text, x.picture, x.data]));
  assert.deepEqual(obj.script.nodes.map((x) => [x.depth, x.text, x.picture, x.data]), joined);
});

test('VBS has the top node Information and a node with a page for every function, statement and member', () => {
  const nodes = vbs.nodes;
  assert.equal(nodes[0].text, 'Information');
  assert.equal(nodes.filter((n) => n.depth === 0).length, 1);
  for (const [group, names] of Object.entries(FUNCTIONS)) {
    const g = findNode(nodes, group);
    assert.ok(g, group);
    assert.deepEqual(childrenOf(nodes, g).map((n) => n.text).sort(), words(names).sort(), group);
  }
  const stmts = childrenOf(nodes, findNode(nodes, 'Sætninger')).map((n) => n.text);
  assert.deepEqual(stmts.sort(), words(STATEMENTS).sort());
  for (const [name, [, members]] of Object.entries(OBJECTS)) {
    const o = nodes.find((n) => n.text === name && n.picture === 0);
    assert.ok(o, name);
    const got = childrenOf(nodes, o).filter((n) => n.picture !== 9).map((n) => n.text);
    assert.deepEqual(got.sort(), words(members).sort(), name);
  }
  // Every page of a function or member says what it does and shows its syntax and an example.
  for (const n of nodes.filter((x) => x.picture === 1 || x.picture === 2)) {
    const html = page(n);
    assert.match(html, new RegExp(`<h1>${n.text}</h1>`), n.data);
    assert.match(html, /<h2>Syntaks<\/h2>/, n.data);
    assert.match(html, /<h2>Eksempel<\/h2>/, n.data);
  }
});

test('look-ups by a word land on its node, and case correction has one spelling per word', () => {
  const nodes = vbs.nodes;
  for (const [word, text] of [['dim', 'Dim'], ['MSGBOX', 'MsgBox'], ['createobject', 'CreateObject'], ['vbcrlf', 'vbCrLf'], ['wshshell', 'WshShell'], ['opentextfile', 'OpenTextFile'], ['each', 'Each'], ['mod', 'Mod']])
    assert.equal(findNode(nodes, word)?.text, text, word);
  const spelling = new Map();
  for (const n of nodes) {
    const k = n.text.toLowerCase();
    if (spelling.has(k)) assert.equal(n.text, spelling.get(k), `two spellings of ${k}`);
    else spelling.set(k, n.text);
  }
  // The script menus' look-ups find a node in the script box's structure and in VBS.
  for (const t of LOOKUPS) {
    assert.ok(findNode(obj.script.nodes, t), `script: ${t}`);
    assert.ok(findNode(nodes, t), `VBS: ${t}`);
  }
});

test('object structures: members under their object, pictures by kind, fields in place', () => {
  const nodes = obj.script.nodes;
  for (const [, [text, members]] of Object.entries(OBJECTS)) {
    // The script box lists an object's members from the first node that has children, a picture
    // below 3 and the object kind as text.
    const o = nodes.find((n, i) => n.text === text && n.picture < 3 && children(nodes, i).length);
    assert.ok(o, text);
    const kids = childrenOf(nodes, o).filter((n) => n.picture !== 9); // events are not listed
    assert.deepEqual(kids.map((n) => n.text).sort(), words(members).sort(), text);
    for (const k of kids) {
      assert.ok([1, 2].includes(k.picture), `${text}.${k.text}: picture ${k.picture}`);
      const f = k.data.split('|');
      assert.ok(f.length >= 2 && f[1].trim(), `${text}.${k.text}: syntax field`);
    }
  }
  // Every object kind the analyser can give a variable has its node by the member list's rule, so
  // typing a dot after such a variable lists its members.
  for (const kind of KINDS.filter((k) => !['item', 'items', 'object'].includes(k))) {
    const o = nodes.find((n, i) => eq(n.text, kind) && n.picture < 3 && children(nodes, i).length);
    assert.ok(o, `script structure: no node for the kind ${kind}`);
    assert.ok(childrenOf(nodes, o).some((n) => n.picture < 3), `${kind}: no member below picture 3`);
  }
  assert.deepEqual(obj.WScript.nodes[0].text, 'WScript');
  assert.deepEqual(childrenOf(obj.Scripting.nodes, obj.Scripting.nodes[0]).map((n) => n.text), ['FileSystemObject', 'Dictionary']);
  const vb = obj.VbScript.nodes;
  assert.equal(vb[0].text, 'VbScript');
  for (const name of Object.values(FUNCTIONS).flatMap(words)) assert.equal(findNode(vb, name)?.picture, 2, name);
});

// ---------------------------------------------------------------------------------------------
// The values structure, read with the analyser's rules.

const stopAt = values.findIndex((n) => n.depth === 0 && n.text === 'Stop');

// Forward search from index i; a "Stop" node or the end ends it.
function search(i, fits) {
  for (let k = i; k < values.length; k++) {
    if (values[k].text === 'Stop') return -1;
    if (fits(values[k])) return k;
  }
  return -1;
}
const eq = (a, b) => a.toLowerCase() === b.toLowerCase();
const findObject = (kind) => search(0, (n) => n.picture < 3 && eq(n.text, kind));
function findMember(kind, name) {
  const o = findObject(kind);
  if (o < 0) return -1;
  const start = eq(kind, name) && values[o + 1] && values[o + 1].picture < 4 ? o : o + 1;
  return search(start, (n) => eq(n.text, name));
}
function returnKind(kind, name) {
  const m = findMember(kind, name);
  if (m < 0) return null;
  const f = values[m].data.split('|')[0];
  return f === '-' ? '' : CODES[Number(f)];
}

test('Values: object nodes, member definitions whose codes parse, Stop and Word', () => {
  assert.ok(stopAt > 0, 'a top-level Stop node');
  const code = (s, where) => assert.ok(/^\d+$/.test(s) && Number(s) in CODES, `${where}: type code "${s}"`);
  const objectsFrom = values.findIndex((n, i) => i > 0 && n.depth === 0);
  for (let i = objectsFrom; i < stopAt; i++) {
    const n = values[i];
    if (n.depth === 0) assert.ok(n.picture < 3, `object node ${n.text} has picture ${n.picture}`);
    else assert.ok(n.picture <= 3, `member ${n.text} has picture ${n.picture}`);
    const f = n.data.split('|');
    assert.ok(f.length <= 3 && n.data !== '', `${n.text}: definition "${n.data}"`);
    if (f[0] !== '-') code(f[0], n.text);
    if (f.length > 1 && f[1] !== '-' && f[1] !== '?') f[1].split(',').forEach((c) => code(c, n.text));
    if (f.length > 2) f[2].split(',').forEach((c) => code(c, n.text));
    if (n.depth > 0) assert.equal(f[0] === '-', n.picture === 3, `${n.text}: a sub has no return value, a function has one`);
  }
  // Every object kind has its object node, found before any other node of that text.
  for (const kind of [...KINDS, 'Funktioner', 'wscript', 'scripting']) {
    const i = findObject(kind);
    assert.ok(i >= 0 && values[i].depth === 0, `object node ${kind}`);
    assert.equal(search(0, (n) => eq(n.text, kind)), i, `${kind}: the group look-up finds the object node`);
  }
  // Word: every keyword; "+" on those the analyser has rules for. It stands first and holds no
  // "Stop", so it is found however a search treats Stop nodes, and no search ends inside it.
  const word = values.findIndex((n) => n.depth === 0 && n.text === 'Word');
  assert.equal(word, 0);
  assert.equal(values.findIndex((n) => n.text === 'Stop'), stopAt);
  assert.equal(values.slice(stopAt + 1).length, 0, 'nothing after Stop');
  const kw = new Map(children(values, word).map((n) => [n.text, n.data]));
  for (const k of words(STATEMENTS).filter((w) => w !== 'Stop').concat(['Else', 'ElseIf', 'End', 'Case', 'Loop', 'Next', 'Wend', 'Each', 'Then', 'Nothing', 'Mod', 'And']))
    assert.ok(kw.has(k), `Word has ${k}`);
  for (const k of ['Do', 'Loop', 'If', 'Set', 'Function', 'Sub', 'For', 'Select', 'On']) assert.equal(kw.get(k), '+', k);
  for (const k of ['Dim', 'Const', 'Option', 'ReDim']) assert.notEqual(kw.get(k), '+', k);
});

test('Values: what the analyser finds for object creation, members and functions', () => {
  const cases = [
    // CreateObject("Scripting.FileSystemObject") and the other programme names
    ['scripting', 'filesystemobject', 'filesystemobject'],
    ['scripting', 'dictionary', 'dictionary'],
    ['wscript', 'shell', 'shell'],
    ['wscript', 'network', 'network'],
    // WScript.CreateObject("WSHController") is looked up as wshcontroller.wshcontroller
    ['wshcontroller', 'wshcontroller', 'wshcontroller'],
    ['wshcontroller', 'createscript', 'createscript'],
    ['wscript', 'arguments', 'arguments'],
    ['arguments', 'named', 'named'],
    ['shell', 'exec', 'exec'],
    ['shell', 'createshortcut', 'createshortcut'],
    ['shell', 'environment', 'environment'],
    ['exec', 'stdout', 'textstream'],
    ['filesystemobject', 'opentextfile', 'textstream'],
    ['filesystemobject', 'getfolder', 'folder'],
    ['folder', 'files', 'files'],
    ['folder', 'subfolders', 'subfolders'],
    ['drive', 'rootfolder', 'folder'],
    ['textstream', 'readline', 'string'],
    ['dictionary', 'exists', 'boolean'],
    ['Funktioner', 'len', 'number'],
    ['Funktioner', 'msgbox', 'number'],
    ['Funktioner', 'createobject', '?'],
    ['err', 'number', 'number'],
    ['wscript', 'echo', ''],
    // A name that is no function is not found: the search ends at Stop.
    ['Funktioner', 'count', null],
  ];
  for (const [kind, name, want] of cases) assert.equal(returnKind(kind, name), want, `${kind}.${name}`);
  // Every member of every object is found under its own object.
  for (let i = 0; i < stopAt; i++) {
    if (values[i].depth !== 0 || values[i].text === 'Word') continue;
    for (const m of children(values, i)) assert.equal(findMember(values[i].text, m.text), values.indexOf(m), `${values[i].text}.${m.text}`);
  }
  // The script box lists the members of each kind from the script structure; the analyser knows
  // the same members (besides the programme names it adds).
  const s = obj.script.nodes;
  for (let i = 0; i < stopAt; i++) {
    const o = values[i];
    if (o.depth !== 0 || ['Word', 'item', 'items', 'object', 'Funktioner', 'err'].includes(o.text)) continue;
    const so = s.find((n, k) => eq(n.text, o.text) && n.picture < 3 && children(s, k).length);
    assert.ok(so, `script structure has ${o.text}`);
    const listed = childrenOf(s, so).filter((n) => n.picture === 1 || n.picture === 2).map((n) => n.text.toLowerCase()).sort();
    const known = children(values, i).filter((n) => n.picture !== 0).map((n) => n.text.toLowerCase()).sort();
    assert.deepEqual(listed, known, o.text);
  }
});

test('the error numbers, the URL shortcut, the remote error and the drive types have pages', () => {
  const { nodes } = checkStructure(vbsDir);
  const read = (name) => readFileSync(join(vbsDir, 'tekstfiler', `${findNode(nodes, name).data}.html`), 'utf8');
  const errors = read('Fejlnumre');
  for (const n of [5, 6, 9, 11, 13, 424, 438, 500, 1002, 1025]) assert.match(errors, new RegExp(`<tr><td><code>${n}</code></td><td>[^<]{5,}</td><td>.{10,}</td></tr>`), `fejl ${n}`);
  assert.ok(read('WshUrlShortcut').includes('TargetPath'));
  assert.ok(read('WshRemoteError').includes('SourceText'));
  const drives = read('DriveType konstanter');
  for (const c of ['Removable', 'Fixed', 'Network', 'CDRom', 'RamDisk']) assert.ok(drives.includes(c), c);
  // The bit in "x And 4" is the one with the value 4, not bit number 4.
  const logical = read('Logiske operatorer');
  assert.ok(!/bit 4 er sat/.test(logical) && logical.includes('bitten med værdien 4'));
  const wscript = checkObjectStructure(scriptDir, 'WScript');
  for (const o of ['UrlShortcut', 'RemoteError']) assert.ok(wscript.nodes.some((n) => n.text === o), o);
});
