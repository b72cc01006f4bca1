// Checks of the structure file pairs the program reads, for the data tests of every structure.
//
//   import { checkStructure, checkObjectStructure } from './structure-check.mjs';
//   const { nodes, problems } = checkStructure('/path/to/data/Program/Struktur/Html5');
//   assert.deepEqual(problems, []);
//
// An information structure folder holds struktur.txt (one node a line, depth in leading tabs),
// data.txt (a picture digit and the node's page name, line for line) and tekstfiler/.
// An object structure is a pair <name>Struktur.txt / <name>Data.txt whose data holds up to four
// fields separated by '|'.
import { existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';

// ---------------------------------------------------------------------------------------------
// Reading pair files the way the program does

// Byte-order mark: UTF-8 or UTF-16; otherwise Windows-1252.
export function decodeText(bytes) {
  if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) return new TextDecoder('utf-8').decode(bytes.subarray(3));
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return new TextDecoder('utf-16le').decode(bytes.subarray(2));
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return new TextDecoder('utf-16be').decode(bytes.subarray(2));
  return new TextDecoder('windows-1252').decode(bytes);
}

// Lines of a list file; the line end after the last line does not make another line.
export function readLines(file) {
  const text = decodeText(readFileSync(file));
  if (text === '') return [];
  const lines = text.split(/\r\n|\n/);
  if (lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// Reads a tree file and its data file into nodes { depth, text, picture, data, line }. Problems
// are the faults that make the program refuse or misread the pair.
export function readPair(treeFile, dataFile) {
  const problems = [];
  const nodes = [];
  if (!existsSync(treeFile)) return { nodes, problems: [`${treeFile} mangler`] };
  if (!existsSync(dataFile)) return { nodes, problems: [`${dataFile} mangler`] };
  const tree = readLines(treeFile);
  const data = readLines(dataFile);
  if (!/\r\n/.test(readFileSync(treeFile, 'latin1')) && tree.length > 1) problems.push(`${treeFile}: linjerne ender ikke med CR LF`);
  if (tree.length !== data.length) problems.push(`træfilen har ${tree.length} linjer, datafilen ${data.length}`);
  let prev = -1;
  tree.forEach((line, i) => {
    const depth = /^[\t ]*/.exec(line)[0].length;
    const text = line.slice(depth);
    if (i > 0 && depth > prev + 1) problems.push(`linje ${i + 1}: "${text}" står ${depth - prev} niveauer under linjen før`);
    if (text.trim() === '') problems.push(`linje ${i + 1}: tom knudetekst`);
    prev = i === 0 ? 0 : depth;
    const d = data[i] ?? '';
    if (!/^[0-9]/.test(d)) problems.push(`datalinje ${i + 1} ("${d.slice(0, 30)}") begynder ikke med et ciffer`);
    nodes.push({ depth: i === 0 ? 0 : depth, text, picture: Number(d[0]), data: d.slice(1), line: i + 1 });
  });
  return { nodes, problems };
}

// ---------------------------------------------------------------------------------------------
// Pages

const VOID = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);
const RAW = new Set(['script', 'style']);

// Well-formedness of a generated page: every '<' opens a tag, comment or doctype; every '&'
// starts a character reference; non-void elements are closed explicitly, in order; attribute
// values are quoted. Generated pages have no reason to lean on the parser's implied end tags.
export function htmlProblems(html) {
  const problems = [];
  const stack = [];
  const tagRe = /<(\/?)([a-zA-Z][a-zA-Z0-9-]*)((?:\s+[a-zA-Z_:][-a-zA-Z0-9_:.]*(?:\s*=\s*(?:"[^"]*"|'[^']*'))?)*)\s*(\/?)>/y;
  const lineAt = (pos) => html.slice(0, pos).split('\n').length;
  let i = 0;
  while (i < html.length) {
    const lt = html.indexOf('<', i);
    const textPart = html.slice(i, lt < 0 ? html.length : lt);
    for (const m of textPart.matchAll(/&([^;\s<]*;?)/g)) {
      if (!/^(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z][a-zA-Z0-9]*);$/.test(m[1])) problems.push(`linje ${lineAt(i + m.index)}: løst &-tegn`);
    }
    if (lt < 0) break;
    if (html.startsWith('<!--', lt)) {
      const end = html.indexOf('-->', lt + 4);
      if (end < 0) problems.push(`linje ${lineAt(lt)}: kommentaren slutter ikke`);
      i = end < 0 ? html.length : end + 3;
      continue;
    }
    if (/^<!DOCTYPE html>/i.test(html.slice(lt, lt + 15))) {
      i = lt + 15;
      continue;
    }
    tagRe.lastIndex = lt;
    const m = tagRe.exec(html);
    if (!m) {
      problems.push(`linje ${lineAt(lt)}: '<' uden kode (skriv &lt;)`);
      i = lt + 1;
      continue;
    }
    const [, close, rawName] = m;
    const name = rawName.toLowerCase();
    i = tagRe.lastIndex;
    if (close) {
      if (VOID.has(name)) problems.push(`linje ${lineAt(lt)}: </${name}> for en kode uden slutkode`);
      else if (stack[stack.length - 1] !== name) {
        problems.push(`linje ${lineAt(lt)}: </${name}> men ${stack.length ? `<${stack[stack.length - 1]}>` : 'ingen kode'} er åben`);
        const at = stack.lastIndexOf(name);
        if (at >= 0) stack.length = at;
      } else stack.pop();
    } else if (!VOID.has(name)) {
      if (RAW.has(name)) {
        const end = html.toLowerCase().indexOf(`</${name}`, i);
        if (end < 0) problems.push(`linje ${lineAt(lt)}: <${name}> slutter ikke`);
        i = end < 0 ? html.length : end;
      }
      stack.push(name);
    }
  }
  if (stack.length) problems.push(`koder uden slutkode: ${stack.map((s) => `<${s}>`).join(' ')}`);
  return problems;
}

// Local addresses a page refers to (href and src), without fragment or query, decoded.
export function localLinks(html) {
  const links = [];
  for (const m of html.matchAll(/\s(?:href|src)\s*=\s*"([^"]*)"/gi)) {
    const url = m[1].replace(/&amp;/g, '&');
    if (url === '' || url.startsWith('#') || /^[a-zA-Z][a-zA-Z0-9+.-]*:/.test(url)) continue;
    const path = url.replace(/[#?].*$/, '');
    try {
      links.push(decodeURIComponent(path));
    } catch {
      links.push(path);
    }
  }
  return links;
}

// Checks one page file: valid UTF-8 with the matching meta line, well formed, every local link
// resolves to an existing file.
export function checkPage(file) {
  const problems = [];
  const bytes = readFileSync(file);
  let html;
  try {
    html = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return [`${file}: ikke gyldig UTF-8`];
  }
  if (!/^<!DOCTYPE html>/i.test(html.replace(/^\uFEFF/, ''))) problems.push(`${file}: mangler <!DOCTYPE html>`);
  if (!/<meta charset="utf-8">/i.test(html)) problems.push(`${file}: mangler <meta charset="utf-8">`);
  if (!/<title>[^<]+<\/title>/.test(html)) problems.push(`${file}: mangler titel`);
  for (const p of htmlProblems(html)) problems.push(`${file}: ${p}`);
  for (const l of localLinks(html)) {
    if (!existsSync(resolve(dirname(file), l))) problems.push(`${file}: linket "${l}" peger på en fil, der ikke findes`);
  }
  return problems;
}

// ---------------------------------------------------------------------------------------------
// Whole structures

// An information structure folder: the pair agrees line for line, every data line starts with a
// digit, every page a data line names exists, and every page in tekstfiler/ is sound.
export function checkStructure(dir) {
  const { nodes, problems } = readPair(join(dir, 'struktur.txt'), join(dir, 'data.txt'));
  const pageDir = join(dir, 'tekstfiler');
  for (const n of nodes) {
    if (n.data === '') continue;
    if (!existsSync(join(pageDir, `${n.data}.html`))) problems.push(`knuden "${n.text}" (linje ${n.line}): siden ${n.data}.html findes ikke`);
  }
  if (existsSync(pageDir)) {
    for (const f of readdirSync(pageDir)) {
      const p = join(pageDir, f);
      if (f.toLowerCase().endsWith('.html') && statSync(p).isFile()) problems.push(...checkPage(p).map((s) => s.replace(p, f)));
    }
  }
  return { nodes, problems };
}

// An object structure pair Script/<name>Struktur.txt + <name>Data.txt: the pair agrees, every data
// line starts with a digit and holds at most four fields; with requireDescription the first
// field (the definition or description) must not be empty.
export function checkObjectStructure(scriptDir, name, { requireDescription = true } = {}) {
  const { nodes, problems } = readPair(join(scriptDir, `${name}Struktur.txt`), join(scriptDir, `${name}Data.txt`));
  for (const n of nodes) {
    const fields = n.data.split('|');
    if (fields.length > 4) problems.push(`knuden "${n.text}" (linje ${n.line}) har ${fields.length} felter`);
    if (requireDescription && fields[0].trim() === '') problems.push(`knuden "${n.text}" (linje ${n.line}) har ingen beskrivelse`);
  }
  return { nodes, problems };
}

// The first node whose text equals name ignoring case, as the information box looks it up.
export function findNode(nodes, name) {
  const low = name.toLowerCase();
  return nodes.find((n) => n.text.toLowerCase() === low);
}
