// The shipped ASP reference, the examples and the batch commands: the information structures
// "ASP" and "Eksempler" and the object structures "ASP" and "batch".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { checkStructure, checkObjectStructure, checkPage, findNode } from './structure-check.mjs';

const program = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const scriptDir = join(program, 'Script');

// Children of a node (by index in tree order).
function children(nodes, i) {
  const out = [];
  for (let j = i + 1; j < nodes.length && nodes[j].depth > nodes[i].depth; j++) if (nodes[j].depth === nodes[i].depth + 1) out.push(nodes[j]);
  return out;
}
const childNamed = (nodes, parent, name) => children(nodes, nodes.indexOf(parent)).find((c) => c.text === name);
const unescape = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
const crlfOnly = (file) => !/(^|[^\r])\n/.test(readFileSync(file, 'latin1'));

const OBJECTS = {
  Request: ['ClientCertificate', 'Cookies', 'Form', 'QueryString', 'ServerVariables', 'TotalBytes', 'BinaryRead'],
  Response: ['Cookies', 'Buffer', 'CacheControl', 'Charset', 'CodePage', 'ContentType', 'Expires', 'ExpiresAbsolute', 'IsClientConnected', 'LCID', 'PICS', 'Status', 'AddHeader', 'AppendToLog', 'BinaryWrite', 'Clear', 'End', 'Flush', 'Redirect', 'Write'],
  Server: ['ScriptTimeout', 'CreateObject', 'Execute', 'GetLastError', 'HTMLEncode', 'MapPath', 'Transfer', 'URLEncode'],
  Session: ['Contents', 'StaticObjects', 'CodePage', 'LCID', 'SessionID', 'Timeout', 'Abandon'],
  Application: ['Contents', 'StaticObjects', 'Lock', 'Unlock'],
  ObjectContext: ['SetAbort', 'SetComplete', 'OnTransactionAbort', 'OnTransactionCommit'],
  ASPError: ['ASPCode', 'ASPDescription', 'Category', 'Column', 'Description', 'File', 'Line', 'Number', 'Source'],
  Direktiver: ['CODEPAGE', 'ENABLESESSIONSTATE', 'LANGUAGE', 'LCID', 'TRANSACTION'],
  'Global.asa': ['Application_OnStart', 'Application_OnEnd', 'Session_OnStart', 'Session_OnEnd', 'OBJECT', 'METADATA'],
};

test('the ASP information structure holds every object, member, directive and Global.asa event with its page', () => {
  const dir = join(program, 'Struktur', 'ASP');
  const { nodes, problems } = checkStructure(dir);
  assert.deepEqual(problems, []);
  assert.ok(crlfOnly(join(dir, 'data.txt')));
  assert.equal(nodes[0].text, 'ASP', 'the box opens the structure at the node "ASP"');
  assert.equal(nodes.filter((n) => n.depth === 0).length, 1);
  const missing = [];
  for (const [object, members] of Object.entries(OBJECTS)) {
    const o = childNamed(nodes, nodes[0], object);
    if (!o) missing.push(object);
    else for (const m of members) if (!childNamed(nodes, o, m)) missing.push(`${object}.${m}`);
  }
  for (const m of ['include']) if (!childNamed(nodes, nodes[0], m)) missing.push(m);
  for (const m of ['Remove', 'RemoveAll'])
    for (const o of ['Session', 'Application']) if (!childNamed(nodes, childNamed(nodes, childNamed(nodes, nodes[0], o), 'Contents'), m)) missing.push(`${o}.Contents.${m}`);
  assert.deepEqual(missing, []);

  // Each page is about its own node: its heading names the node (look-ups go by node text).
  const wrong = nodes.filter((n) => {
    const h1 = /<h1>(.*?)<\/h1>/.exec(readFileSync(join(dir, 'tekstfiler', `${n.data}.html`), 'utf8'));
    return !h1 || !unescape(h1[1]).toLowerCase().includes(n.text.toLowerCase());
  });
  assert.deepEqual(wrong.map((n) => n.text), []);

  // The word finder of the ASP command yields bare words: they must reach a member page.
  for (const word of ['write', 'Form', 'mappath', 'LANGUAGE', 'Abandon']) assert.ok(findNode(nodes, word)?.depth >= 2, word);
});

test('the ASP object structure mirrors the information tree with definitions, syntax and pictures by kind', () => {
  const { nodes, problems } = checkObjectStructure(scriptDir, 'ASP');
  assert.deepEqual(problems, []);
  assert.ok(crlfOnly(join(scriptDir, 'ASPData.txt')));
  const info = checkStructure(join(program, 'Struktur', 'ASP')).nodes;
  assert.deepEqual(nodes.map((n) => '\t'.repeat(n.depth) + n.text), info.map((n) => '\t'.repeat(n.depth) + n.text));
  assert.deepEqual(nodes.filter((n) => n.data.split('|').length < 2).map((n) => n.text), [], 'every node has a syntax field');
  const pic = (path) => {
    let n = nodes[0];
    for (const p of path) n = childNamed(nodes, n, p);
    return n.picture;
  };
  const cases = [
    [['Response'], 0],
    [['Request', 'Form'], 1],
    [['Response', 'Buffer'], 1],
    [['Response', 'Write'], 2],
    [['ObjectContext', 'OnTransactionCommit'], 3],
    [['Global.asa', 'Session_OnStart'], 3],
  ];
  for (const [path, p] of cases) assert.equal(pic(path), p, path.join('.'));
  const write = childNamed(nodes, childNamed(nodes, nodes[0], 'Response'), 'Write').data.split('|');
  assert.match(write[1], /^Response\.Write /);
});

test('the batch object structure lists the commands with their switches', () => {
  const { nodes, problems } = checkObjectStructure(scriptDir, 'batch');
  assert.deepEqual(problems, []);
  assert.ok(crlfOnly(join(scriptDir, 'batchData.txt')));
  assert.equal(nodes[0].text, 'Batch');
  const groups = Object.fromEntries(children(nodes, 0).map((g) => [g.text, g]));
  assert.deepEqual(Object.keys(groups), ['Kommandoer', 'Programmer', 'Parametre', 'Variabler', 'Tegn']);
  const switches = {
    Kommandoer: {
      cd: ['/D'], copy: ['/Y', '/-Y', '/B', '/V'], del: ['/P', '/F', '/S', '/Q', '/A'], dir: ['/A', '/B', '/O', '/S', '/W'],
      echo: ['on', 'off'], exit: ['/B'], for: ['/D', '/R', '/L', '/F'], if: ['not', 'exist', 'defined', 'errorlevel', '/I', 'EQU', 'else'],
      rd: ['/S', '/Q'], set: ['/A', '/P'], start: ['/WAIT', '/MIN', '/B'], setlocal: ['ENABLEDELAYEDEXPANSION'],
      call: [], goto: [], pause: [], rem: [], md: [], ren: [], type: [], cls: [], title: [], pushd: [], popd: [], shift: ['/n'],
    },
    Programmer: { xcopy: ['/S', '/E', '/I', '/Y'], robocopy: ['/MIR', '/E'], findstr: ['/I', '/S', '/C:'], choice: ['/C', '/T', '/D'], timeout: ['/T'], cscript: ['//NoLogo', '//B'] },
  };
  const missing = [];
  for (const [group, cmds] of Object.entries(switches)) {
    for (const [cmd, sw] of Object.entries(cmds)) {
      const c = childNamed(nodes, groups[group], cmd);
      if (!c) {
        missing.push(cmd);
        continue;
      }
      // The syntax field starts with the command itself, so the panel shows how it is written.
      if (!c.data.split('|')[1]?.startsWith(cmd)) missing.push(`${cmd}: syntaks`);
      for (const s of sw) if (!childNamed(nodes, c, s)) missing.push(`${cmd} ${s}`);
    }
  }
  for (const [group, names] of [['Parametre', ['%0', '%1', '%*', '%~dp0']], ['Variabler', ['%ERRORLEVEL%', '%CD%', '%DATE%']], ['Tegn', ['>', '>>', '|', '&&', '||', '2>&1']]])
    for (const n of names) if (!childNamed(nodes, groups[group], n)) missing.push(n);
  assert.deepEqual(missing, []);
  // Aliases carry their own name in the syntax.
  assert.match(childNamed(nodes, groups.Kommandoer, 'erase').data.split('|')[1], /^erase /);
});

test('the examples structure shows at least 30 examples, each running the very source it prints', () => {
  const dir = join(program, 'Struktur', 'Eksempler');
  const pages = join(dir, 'tekstfiler');
  const { nodes, problems } = checkStructure(dir);
  assert.deepEqual(problems, []);
  assert.equal(nodes[0].text, 'Eksempler');
  const categories = children(nodes, 0).map((c) => c.text);
  for (const c of ['Sidelayout', 'Formularer', 'Tabeller', 'Billeder og lyd', 'CSS effekter', 'JavaScript', 'VBScript']) assert.ok(categories.includes(c), c);
  const examples = nodes.filter((n) => n.depth === 2);
  assert.ok(examples.length >= 30, `${examples.length} eksempler`);
  assert.ok(examples.every((n) => n.picture === 2));

  const bad = [];
  for (const n of examples) {
    const html = readFileSync(join(pages, `${n.data}.html`), 'utf8');
    const pres = [...html.matchAll(/<pre>([\s\S]*?)<\/pre>/g)].map((m) => unescape(m[1]).replace(/\r\n/g, '\n'));
    const frame = /<iframe src="eksempelfiler\/([^"]+)"/.exec(html);
    if (frame) {
      const live = readFileSync(join(pages, 'eksempelfiler', frame[1]), 'utf8').replace(/\r\n/g, '\n');
      if (!pres.includes(live)) bad.push(`${n.text}: kildekoden afviger fra eksemplet`);
    } else {
      const vbs = new TextDecoder('windows-1252').decode(readFileSync(join(pages, 'eksempelfiler', `${n.data}.vbs`))).replace(/\r\n/g, '\n');
      if (!pres.includes(vbs) || !/<h2>Resultat<\/h2>/.test(html)) bad.push(`${n.text}: script eller resultat mangler`);
    }
  }
  assert.deepEqual(bad, []);

  // The running examples are pages of their own and must be as sound as the reference pages.
  const demo = join(pages, 'eksempelfiler');
  const demoProblems = readdirSync(demo).filter((f) => f.endsWith('.html')).flatMap((f) => checkPage(join(demo, f)));
  assert.deepEqual(demoProblems, []);
});

test('ADO: the database objects, connection strings and the worked examples', () => {
  const ado = checkStructure(join(program, 'Struktur', 'ASP'));
  const pageOf = (name) => findNode(ado.nodes, name)?.data;
  const read = (pg) => readFileSync(join(program, 'Struktur', 'ASP', 'tekstfiler', `${pg}.html`), 'utf8');
  for (const o of ['ADO', 'Connection', 'Recordset', 'Command', 'Field', 'Parameter', 'Error', 'Forbindelsesstrenge']) assert.ok(pageOf(o), o);
  const under = (parent) => {
    const i = ado.nodes.findIndex((n) => n.text === parent);
    const out = [];
    for (let k = i + 1; k < ado.nodes.length && ado.nodes[k].depth > ado.nodes[i].depth; k++) if (ado.nodes[k].depth === ado.nodes[i].depth + 1) out.push(ado.nodes[k].text);
    return out;
  };
  for (const [o, ms] of [['Connection', ['Open', 'Close', 'Execute', 'BeginTrans']], ['Recordset', ['EOF', 'Fields', 'MoveNext', 'GetRows', 'Open']], ['Command', ['CommandText', 'Parameters', 'CreateParameter', 'Execute']], ['Parameter', ['Value', 'Type']], ['Error', ['Description', 'SQLState']]])
    for (const m of ms) assert.ok(under(o).includes(m), `${o}.${m}`);
  assert.ok(read(pageOf('Tabel fra databasen')).includes('Server.HTMLEncode'));
  const safe = read(pageOf('Sikker søgning med parametre'));
  assert.ok(safe.includes('LIKE ?') && safe.includes('CreateParameter'), 'the query takes its value as a parameter');
  // The object structure of the editor panel has the same objects.
  const obj = checkObjectStructure(join(program, 'Script'), 'ASP');
  for (const o of ['Connection', 'Recordset', 'Command']) assert.ok(obj.nodes.some((n) => n.text === o), o);
});
