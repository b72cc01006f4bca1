// The list of object structures that ship (Program/Script/_strukturliste.txt), one name a line,
// made from the tree files the other generators wrote. Listed structures cannot be deleted by the
// user, which protects the ones the script box and the analyser rely on.
import { readdirSync } from 'node:fs';
import { join } from 'node:path';

export async function generate(out) {
  const dir = join(out.root, 'Script');
  const names = readdirSync(dir)
    .filter((f) => f.endsWith('Struktur.txt'))
    .map((f) => f.slice(0, -'Struktur.txt'.length))
    .sort((a, b) => a.localeCompare(b, 'da', { sensitivity: 'base' }));
  out.write('Script/_strukturliste.txt', names, 'cp1252');
}
