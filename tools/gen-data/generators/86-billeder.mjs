// The default pictures of the icon types (Program/Billeder/<kind>/<picture>): our own drawings as
// SVG, rasterised to 48 x 48 PNG. Shapes only, no text, so the result does not depend on fonts.
import { Resvg } from '@resvg/resvg-js';

const svg = (body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">${body}</svg>`;

export const pictures = [
  ['Information', 'information.png',
    svg('<circle cx="24" cy="24" r="21" fill="#1f6fd1"/><circle cx="24" cy="13" r="3.5" fill="#fff"/>' +
      '<rect x="20.5" y="20" width="7" height="18" rx="2" fill="#fff"/>')],
  ['Spørgsmål', 'spm.png',
    svg('<circle cx="24" cy="24" r="21" fill="#2e9e4f"/>' +
      '<path d="M16 18a8 8 0 1 1 11 7.4c-2 .9-3 2.2-3 4.1V31" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>' +
      '<circle cx="24" cy="38" r="3.2" fill="#fff"/>')],
  ['Ide', 'ide.png',
    svg('<circle cx="24" cy="19" r="14" fill="#ffd43b" stroke="#c9a000" stroke-width="2"/>' +
      '<rect x="17" y="31" width="14" height="5" fill="#adb5bd"/><rect x="18" y="37" width="12" height="4" fill="#868e96"/>' +
      '<rect x="21" y="42" width="6" height="3" rx="1" fill="#495057"/>')],
  ['Advarsel', 'advarsel.png',
    svg('<path d="M24 4 46 43H2Z" fill="#fcc419" stroke="#e67700" stroke-width="2" stroke-linejoin="round"/>' +
      '<rect x="21.5" y="16" width="5" height="15" rx="2" fill="#212529"/><circle cx="24" cy="36.5" r="3" fill="#212529"/>')],
  ['Husk', 'husk.png',
    svg('<path d="M12 4h24v40l-12-9-12 9Z" fill="#e03131"/><circle cx="24" cy="16" r="5" fill="#fff"/>')],
  ['Henvis', 'henvis.png',
    svg('<rect x="3" y="3" width="42" height="42" rx="8" fill="#1971c2"/>' +
      '<path d="M10 21h17v-8l13 11-13 11v-8H10Z" fill="#fff"/>')],
  ['Lup', 'lup.png',
    svg('<circle cx="20" cy="20" r="13" fill="#e7f5ff" stroke="#343a40" stroke-width="5"/>' +
      '<path d="M30 30 43 43" stroke="#343a40" stroke-width="7" stroke-linecap="round"/>')],
  ['Notat', 'note.png',
    svg('<path d="M6 4h36v30l-10 10H6Z" fill="#fff3bf" stroke="#f08c00" stroke-width="2"/>' +
      '<path d="M32 44V34h10" fill="#ffe066" stroke="#f08c00" stroke-width="2"/>' +
      '<path d="M12 14h24M12 21h24M12 28h16" stroke="#868e96" stroke-width="2.5"/>')],
  ['Bøger', 'reolbooks.png',
    svg('<rect x="2" y="42" width="44" height="4" fill="#8d5524"/>' +
      '<rect x="5" y="12" width="7" height="30" fill="#c92a2a"/><rect x="13" y="8" width="6" height="34" fill="#1864ab"/>' +
      '<rect x="20" y="14" width="8" height="28" fill="#2b8a3e"/><rect x="29" y="10" width="5" height="32" fill="#e67700"/>' +
      '<path d="M35 16l5-1 5 27-5 1Z" fill="#5f3dc4"/>')],
  ['Mapper', 'mappe.png',
    svg('<path d="M3 10h15l4 5h23v27H3Z" fill="#f59f00"/><path d="M3 19h42v23H3Z" fill="#ffc933"/>')],
  ['Blandet', 'skrivemaskine.png',
    svg('<rect x="13" y="3" width="22" height="16" fill="#fff" stroke="#adb5bd" stroke-width="1.5"/>' +
      '<rect x="4" y="17" width="40" height="26" rx="5" fill="#495057"/>' +
      '<rect x="8" y="22" width="32" height="5" fill="#212529"/>' +
      '<g fill="#f1f3f5"><circle cx="11" cy="32" r="2"/><circle cx="17" cy="32" r="2"/><circle cx="23" cy="32" r="2"/>' +
      '<circle cx="29" cy="32" r="2"/><circle cx="35" cy="32" r="2"/><rect x="14" y="37" width="20" height="3" rx="1"/></g>')],
];

export async function generate(out) {
  for (const [folder, file, source] of pictures) {
    const png = new Resvg(source, { font: { loadSystemFonts: false } }).render().asPng();
    out.writeBytes(`Billeder/${folder}/${file}`, Buffer.from(png));
  }
}
