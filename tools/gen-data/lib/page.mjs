// The common skeleton of every reference page that ships with the program. Pages are UTF-8
// (without BOM) and say so in their meta line; they live in <structure>/tekstfiler/ and use the
// structure's own "Design og funktioner/design.css" and "funktioner.js".
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

export function esc(s) {
  return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// A file name for a page from a node's data text: keeps letters, digits, '-', '_' and blanks,
// so pages stay valid file names on every system.
export function pageName(s) {
  return String(s).replace(/[^\p{L}\p{N}\-_ ]/gu, '_');
}

// title: plain text; body: HTML already escaped by the caller.
export function page({ title, body, lang = 'da' }) {
  return [
    '<!DOCTYPE html>',
    `<html lang="${lang}">`,
    '<head>',
    '<meta charset="utf-8">',
    `<title>${esc(title)}</title>`,
    '<link rel="stylesheet" type="text/css" href="Design%20og%20funktioner/design.css">',
    '<script src="Design%20og%20funktioner/funktioner.js"></script>',
    '</head>',
    '<body>',
    '<main class="side">',
    body,
    '</main>',
    '</body>',
    '</html>',
    '',
  ].join('\n');
}

// The design files every structure folder gets.
export function designFiles() {
  return {
    'design.css': readFileSync(join(here, 'assets', 'design.css'), 'utf8'),
    'funktioner.js': readFileSync(join(here, 'assets', 'funktioner.js'), 'utf8'),
  };
}

// Writes the design files of an information structure N.
export function writeDesign(out, structure) {
  for (const [name, text] of Object.entries(designFiles()))
    out.write(`Struktur/${structure}/tekstfiler/Design og funktioner/${name}`, text, 'utf8');
}
