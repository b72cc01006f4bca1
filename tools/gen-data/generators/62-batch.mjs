// The object structure "batch" of the editor panel: the commands of the command processor with
// their switches, the programs often used in batch files, parameters, variables and special
// characters. The data fields use "|" as separator, so a vertical bar inside a syntax or example
// is written as the broken bar "¦" there (the tree keeps the real characters).
import { dataLine, writeObjectStructure } from './60-asp.mjs';
import kommandoer from '../texts/batch/kommandoer.mjs';
import programmer from '../texts/batch/programmer.mjs';
import { parametre, variabler, tegn } from '../texts/batch/tegn.mjs';

// Pictures of the object structures: 0 object/group, 1 property (switch, variable),
// 2 method (command), 3 other (characters).
const bar = (s) => (s ? String(s).replace(/\|/g, '¦') : s);
const line = (pic, fields, where) => dataLine(pic, fields.map(bar), where);

function commandNodes(list, nodes) {
  const byName = new Map(list.map((c) => [c.navn, c]));
  for (const c of list) {
    if (c.alias) {
      const t = byName.get(c.alias);
      if (!t) throw new Error(`${c.navn}: ukendt kommando ${c.alias}`);
      nodes.push({
        depth: 2,
        text: c.navn,
        data: line(2, [`Et andet navn for ${t.navn}. ${t.tekst.split('\n')[0]}`, t.syntaks.replace(t.navn, c.navn), t.eksempel && `Eksempel: ${t.eksempel.replace(t.navn, c.navn)}`], c.navn),
      });
      continue;
    }
    nodes.push({
      depth: 2,
      text: c.navn,
      data: line(2, [c.tekst.split('\n')[0], c.syntaks, c.syntaks2, c.eksempel && `Eksempel: ${c.eksempel}`], c.navn),
    });
    for (const [s, t] of c.skift || []) nodes.push({ depth: 3, text: s, data: line(1, [t, c.syntaks], `${c.navn} ${s}`) });
  }
}

export function batchNodes() {
  const nodes = [
    {
      depth: 0,
      text: 'Batch',
      data: line(0, ['Batchfiler (.bat og .cmd) er tekstfiler med kommandoer til Windows\' kommandoprocessor (cmd.exe), som køres en linje ad gangen.', '@echo off', 'rem kommandoer, en pr. linje']),
    },
    { depth: 1, text: 'Kommandoer', data: line(0, ['Kommandoerne er bygget ind i kommandoprocessoren (cmd.exe). Skift (tilvalg) skrives efter kommandoen med skråstreg foran; help kommando viser dem alle.', 'kommando /?']) },
  ];
  commandNodes(kommandoer, nodes);
  nodes.push({ depth: 1, text: 'Programmer', data: line(0, ['Programmer, der følger med Windows og ofte bruges i batchfiler. De ligger som filer i Windows-mappen.', 'program /?']) });
  commandNodes(programmer, nodes);
  const group = (text, pic, def, syntax, items) => {
    nodes.push({ depth: 1, text, data: line(0, [def, syntax]) });
    for (const [n, t, e] of items) nodes.push({ depth: 2, text: n, data: line(pic, [t, e && `Eksempel: ${e}`], n) });
  };
  group('Parametre', 1, 'De parametre, batchfilen blev kaldt med. Tilføjelserne med ~ virker også på variablerne i en for-løkke.', 'minfil.bat parameter1 parameter2', parametre);
  group('Variabler', 1, 'Miljøvariabler, som kommandoprocessoren eller Windows sætter. De læses med procenttegn om navnet.', '%navn%', variabler);
  group('Tegn', 3, 'Tegn med særlig betydning: omdirigering, rør, kæder af kommandoer, etiketter og kommentarer.', 'kommando > fil', tegn);
  return nodes;
}

export async function generate(out) {
  writeObjectStructure(out, 'batch', batchNodes());
}
