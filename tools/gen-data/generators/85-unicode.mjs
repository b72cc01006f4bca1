// The character code box's category files (Program/Dir/Unicode/): line pairs, the character with
// our Danish description, then the reference written for it: the HTML 4 entity name, else the
// shortest lower-case HTML name, else a hexadecimal character reference.
import { characterEntities } from 'character-entities';
import { characterEntitiesHtml4 } from 'character-entities-html4';
import categories from '../texts/unicode/tegn.mjs';

// name -> character tables turned round; ties go to the shorter, then the alphabetically first name.
function byCharacter(table, accept = () => true) {
  const map = new Map();
  for (const [name, ch] of Object.entries(table)) {
    if (!accept(name)) continue;
    const old = map.get(ch);
    if (!old || name.length < old.length || (name.length === old.length && name < old)) map.set(ch, name);
  }
  return map;
}

export function reference(ch, html4 = byCharacter(characterEntitiesHtml4),
  html5 = byCharacter(characterEntities, (n) => n === n.toLowerCase())) {
  const name = html4.get(ch) ?? html5.get(ch);
  if (name) return `&${name};`;
  return `&#x${ch.codePointAt(0).toString(16).toUpperCase()};`;
}

export async function generate(out) {
  const html4 = byCharacter(characterEntitiesHtml4);
  const html5 = byCharacter(characterEntities, (n) => n === n.toLowerCase());
  for (const [file, entries] of Object.entries(categories)) {
    const seen = new Set();
    const lines = [];
    for (const [code, description] of entries) {
      const ch = String.fromCodePoint(code);
      if (seen.has(ch)) throw new Error(`${file}: ${ch} står der to gange`);
      seen.add(ch);
      lines.push(`${ch} ${description}`, reference(ch, html4, html5));
    }
    out.write(`Dir/Unicode/${file}`, lines, 'utf8bom');
  }
}
