// The system tools' data: the applet files (Program/Window applets/<name>.txt, one candidate
// command a line) and the WMI box's catalogue of root\CIMV2 classes with its script templates
// (Program/Programfiler/). The catalogue is kept by hand in texts/wmi: no npm package has it.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import applets from '../texts/systemtools/applets.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const wmiDir = join(here, '..', 'texts', 'wmi');

const appletHead = [
  '# Kommandoer som knappen prøver i rækkefølge: den første, hvis program findes, startes.',
  '# Én kommando pr. linje: programmet og dets argumenter. "konsol: " foran kører kommandoen i et terminalvindue.',
];

// A command in argument form: words of letters, digits and - _ . : / only (no quoting needed).
const WORD = /^[A-Za-z0-9_.:\/-]+$/;

export function checkApplets(table = applets) {
  for (const [name, cmds] of Object.entries(table)) {
    if (!cmds.length) throw new Error(`applet ${name}: ingen kommandoer`);
    for (const c of cmds) {
      const words = c.replace(/^konsol: /, '').split(' ');
      if (!words.every((w) => WORD.test(w))) throw new Error(`applet ${name}: "${c}" er ikke på argumentform`);
    }
  }
}

// wmi-klasser.txt: a class line "Klasse<TAB>kilde" (kilde: "linux" when this machine can show its
// values, else "-"), followed by its properties "<TAB>Navn<TAB>Type". Lines starting with # are
// comments.
export function readCatalogue(file = join(wmiDir, 'klasser.txt')) {
  const classes = [];
  readFileSync(file, 'utf8')
    .split(/\r?\n/)
    .forEach((line, i) => {
      if (line.trim() === '' || line.startsWith('#')) return;
      const f = line.split('\t');
      if (f[0] !== '') {
        if (f.length !== 2 || !/^[A-Za-z_][A-Za-z0-9_]*$/.test(f[0]) || !['linux', '-'].includes(f[1]))
          throw new Error(`klasser.txt linje ${i + 1}: "Klasse<TAB>linux|-"`);
        if (classes.some((c) => c.navn.toLowerCase() === f[0].toLowerCase())) throw new Error(`klasser.txt: ${f[0]} to gange`);
        classes.push({ navn: f[0], kilde: f[1], egenskaber: [] });
      } else {
        if (!classes.length || f.length !== 3 || !/^[A-Za-z_][A-Za-z0-9_]*$/.test(f[1]) || !f[2])
          throw new Error(`klasser.txt linje ${i + 1}: "<TAB>Egenskab<TAB>Type" under en klasse`);
        classes.at(-1).egenskaber.push({ navn: f[1], type: f[2] });
      }
    });
  for (const c of classes) if (!c.egenskaber.length) throw new Error(`klasser.txt: ${c.navn} har ingen egenskaber`);
  return classes;
}

export async function generate(out) {
  checkApplets();
  for (const [name, cmds] of Object.entries(applets)) out.write(`Window applets/${name}.txt`, [...appletHead, ...cmds]);

  const classes = readCatalogue();
  const lines = ['# Klasser i navnerummet root\\CIMV2: "Klasse<TAB>kilde" (linux: værdier fra denne maskine), så "<TAB>Egenskab<TAB>Type".'];
  for (const c of classes) {
    lines.push(`${c.navn}\t${c.kilde}`);
    for (const e of c.egenskaber) lines.push(`\t${e.navn}\t${e.type}`);
  }
  out.write('Programfiler/wmi-klasser.txt', lines);
  out.write('Programfiler/classes.txt', classes.map((c) => c.navn));
  for (const t of ['_udskrivKode.vbs', '_udskrivKodeHTML.vbs'])
    out.write(`Programfiler/${t}`, readFileSync(join(wmiDir, t), 'utf8').replace(/\r?\n$/, '').split(/\r?\n/));
}
