// Writes the shipped workspace data (data/Program/...) from pinned fact packages and the Danish
// texts kept beside this file. Each generators/*.mjs module exports `async function generate(out)`
// and writes its files through `out`. With --check nothing is written: the run fails when a
// committed file differs from what the generators make.
import { readdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { Output } from './lib/output.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..', 'data', 'Program');
const check = process.argv.includes('--check');
const only = process.argv.filter((a) => !a.startsWith('--')).slice(2);

const out = new Output(root, { check });
const mods = (await readdir(join(here, 'generators'))).filter((f) => f.endsWith('.mjs')).sort();
for (const m of mods) {
  if (only.length && !only.some((o) => m.includes(o))) continue;
  const mod = await import(pathToFileURL(join(here, 'generators', m)));
  await mod.generate(out);
}
// A complete run owns data/Program: files no generator wrote are stale (removed when writing,
// reported when checking).
if (!only.length) out.sweep();
const problems = out.finish();
if (problems.length) {
  for (const p of problems) console.error(p);
  console.error(`${problems.length} fil(er) afviger fra generatoren`);
  process.exit(1);
}
console.log(check ? `data stemmer med generatoren (${out.count} filer)` : `skrev ${out.count} filer`);
