// The HTML code lists: the panel's category files and the reference lists of the tag analysis
// (Dir/Html), one attribute file per element with the global lists (Dir/Attributes), the codes
// that stand inside an element (Dir/Betweentags), the values of enumerated attributes
// (Dir/Values), and the original copies that the check box restores from (Backup).
import { loadHtmlFacts, sortIgnoringCase } from '../lib/html-facts.mjs';

// Reference lists the check box edits; their originals are kept in Backup under the same name.
export const EDITABLE_LISTS = Object.freeze([
  'Html/MedSlutkode.txt',
  'Html/UdenSlutkode.txt',
  'Html/Ekskluderet.txt',
  'Attributes/_undtagelser.txt',
]);

// A '<' followed by one of these starts a comment, a declaration, a script block or a
// processing instruction, never an element of the page's structure.
const EXCLUDED = ['!', '%', '?'];

// Besides the void elements: the declaration, and the comment and script-block openers, which
// never take an end code, so the search for the element around the caret passes over them.
const NO_END_CODE_EXTRA = ['!DOCTYPE', '!--', '%'];

export async function generate(out) {
  const facts = await loadHtmlFacts();
  const files = new Map();
  const put = (rel, lines) => {
    if (files.has(rel)) throw new Error(`${rel} laves to gange`);
    files.set(rel, lines);
  };

  for (const c of facts.categories) put(`Html/${c.file}`, c.lines);
  const withEnd = facts.elements.filter((e) => facts.hasEndCode(e));
  put('Html/MedSlutkode.txt', sortIgnoringCase(withEnd));
  put('Html/UdenSlutkode.txt', sortIgnoringCase([...facts.voidElements, ...NO_END_CODE_EXTRA]));
  put('Html/AlleKoder.txt', sortIgnoringCase(['!DOCTYPE', ...facts.elements]));
  put('Html/Ekskluderet.txt', sortIgnoringCase(EXCLUDED));

  for (const el of facts.elements) put(`Attributes/${el}.txt`, facts.attributeList(el));
  put('Attributes/_globaleAttributter.txt', facts.globalAttributes);
  put('Attributes/_globaleEvents.txt', facts.eventAttributes.global);
  put('Attributes/_formEvents.txt', facts.eventAttributes.form);
  put('Attributes/_mediaEvents.txt', facts.eventAttributes.media);
  put('Attributes/_undtagelser.txt', facts.booleanAttributes);

  for (const [el, lines] of Object.entries(facts.betweenTags)) put(`Betweentags/${el}.txt`, lines);
  for (const [key, v] of Object.entries(facts.enumeratedValues)) put(`Values/${key}.txt`, v.values);

  for (const [rel, lines] of files) out.write(`Dir/${rel}`, lines, 'cp1252');

  // The check box restores single lists from Backup/<name> and the whole attribute folder from
  // Backup/Attributes.
  for (const rel of EDITABLE_LISTS) out.write(`Backup/${rel.slice(rel.indexOf('/') + 1)}`, files.get(rel), 'cp1252');
  for (const [rel, lines] of files) {
    if (rel.startsWith('Attributes/')) out.write(`Backup/${rel}`, lines, 'cp1252');
  }
}
