// File output for the generators. Text encodings follow the program's file rules:
//  - 'cp1252': Windows-1252, CR LF (data and list files the program reads and writes back)
//  - 'utf8':   UTF-8 without BOM, CR LF (pages)
//  - 'utf8bom': UTF-8 with BOM, CR LF
// A text that Windows-1252 cannot hold is an error, so nothing is silently lost.
import { mkdirSync, readFileSync, writeFileSync, existsSync, readdirSync, statSync, rmSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';

const cp1252High = [
  0x20ac, 0x81, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039, 0x152, 0x8d,
  0x17d, 0x8f, 0x90, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc, 0x2122, 0x161, 0x203a,
  0x153, 0x9d, 0x17e, 0x178,
];
const toCp = new Map(cp1252High.map((u, i) => [u, 0x80 + i]));

export function encodeCp1252(text, where = '') {
  const out = Buffer.alloc(text.length);
  for (let i = 0; i < text.length; i++) {
    const u = text.charCodeAt(i);
    if (u < 0x80 || (u >= 0xa0 && u <= 0xff)) out[i] = u;
    else if (toCp.has(u)) out[i] = toCp.get(u);
    else throw new Error(`${where}: tegnet U+${u.toString(16)} kan ikke skrives i Windows-1252`);
  }
  return out;
}

export function crlf(lines) {
  return lines.map((l) => l + '\r\n').join('');
}

export class Output {
  constructor(root, { check }) {
    this.root = root;
    this.check = check;
    this.count = 0;
    this.problems = [];
    this.written = new Set();
  }

  // rel: path below data/Program; content: string or array of lines.
  write(rel, content, encoding = 'cp1252') {
    const text = Array.isArray(content) ? crlf(content) : content.replace(/\r?\n/g, '\r\n');
    let bytes;
    if (encoding === 'cp1252') bytes = encodeCp1252(text, rel);
    else if (encoding === 'utf8') bytes = Buffer.from(text, 'utf8');
    else if (encoding === 'utf8bom') bytes = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(text, 'utf8')]);
    else throw new Error(`ukendt tegnsæt ${encoding}`);
    this.writeBytes(rel, bytes);
  }

  writeBytes(rel, bytes) {
    if (this.written.has(rel)) throw new Error(`${rel} skrevet to gange`);
    this.written.add(rel);
    const path = join(this.root, rel);
    this.count++;
    if (this.check) {
      if (!existsSync(path) || !readFileSync(path).equals(bytes)) this.problems.push(`afviger: ${rel}`);
      return;
    }
    mkdirSync(dirname(path), { recursive: true });
    if (existsSync(path) && readFileSync(path).equals(bytes)) return;
    writeFileSync(path, bytes);
  }

  // Files under the root that no generator wrote this run.
  sweep() {
    const walk = (dir) =>
      readdirSync(dir).flatMap((name) => {
        const p = join(dir, name);
        return statSync(p).isDirectory() ? walk(p) : [p];
      });
    for (const file of walk(this.root)) {
      const rel = relative(this.root, file).split(sep).join('/');
      if (this.written.has(rel)) continue;
      if (this.check) this.problems.push(`forældet: ${rel}`);
      else rmSync(file);
    }
  }

  finish() {
    return this.problems;
  }
}
