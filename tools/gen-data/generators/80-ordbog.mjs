// The dictionaries that ship with the program (Program/Ordbog): "Html" with the element names and
// a one-line Danish explanation each, "Asp" with the ASP objects, members, directives and events,
// "Html Attributter" and "Html Events" (names only) and an empty "Normal". Words are filed by
// their first letter, 29 files per dictionary, sorted ignoring case as the program reads them.
import { compareIgnoringCase, loadHtmlFacts } from '../lib/html-facts.mjs';
import { encodeCp1252 } from '../lib/output.mjs';
import { readTexts } from './20-html5.mjs';
import { firstParagraph, plain } from './60-asp.mjs';
import asp from '../texts/asp/asp.mjs';
import request from '../texts/asp/request.mjs';
import response from '../texts/asp/response.mjs';
import server from '../texts/asp/server.mjs';
import session from '../texts/asp/session.mjs';
import application from '../texts/asp/application.mjs';
import objectcontext from '../texts/asp/objectcontext.mjs';
import asperror from '../texts/asp/asperror.mjs';
import direktiver from '../texts/asp/direktiver.mjs';
import include from '../texts/asp/include.mjs';
import globalasa from '../texts/asp/globalasa.mjs';

const LETTERS = 29;

// The program's letter numbers: a-z 0..25, æ 26, ø 27, å 28; -1 for any other first character.
export function letterOf(word) {
  const c = word.charAt(0).toLowerCase();
  if (c >= 'a' && c <= 'z') return c.charCodeAt(0) - 97;
  return { æ: 26, ø: 27, å: 28 }[c] ?? -1;
}

// Words and explanation texts of one dictionary, written in Windows-1252 where it holds them.
function writeText(out, rel, lines) {
  try {
    encodeCp1252(lines.join(''), rel);
    out.write(rel, lines, 'cp1252');
  } catch {
    out.write(rel, lines, 'utf8bom');
  }
}

function writeDictionary(out, name, words, explanations = new Map()) {
  const byLetter = Array.from({ length: LETTERS }, () => []);
  const seen = new Set();
  for (const w of words) {
    const n = letterOf(w);
    if (n < 0) throw new Error(`Ordbog/${name}: ${w} begynder ikke med et bogstav`);
    if (seen.has(w.toLowerCase())) continue;
    seen.add(w.toLowerCase());
    byLetter[n].push(w);
  }
  byLetter.forEach((list, n) => {
    if (list.length) writeText(out, `Ordbog/${name}/ordliste${n}.txt`, list.sort(compareIgnoringCase));
  });
  for (const [word, lines] of [...explanations].sort((a, b) => compareIgnoringCase(a[0], b[0]))) {
    writeText(out, `Ordbog/${name}/Forklaringer/${word}.txt`, lines);
  }
}

function aspWords() {
  const words = [];
  const explanations = new Map();
  const add = (name, owner, text) => {
    const word = name.replace(/^[#@]/, '');
    if (letterOf(word) < 0 || !/^[A-Za-z][A-Za-z0-9_.-]*$/.test(word)) return;
    words.push(word);
    const line = plain(firstParagraph(text ?? ''), word).replace(/\|/g, '/');
    if (!line) return;
    const key = [...explanations.keys()].find((k) => k.toLowerCase() === word.toLowerCase()) ?? word;
    const lines = explanations.get(key) ?? [];
    lines.push(owner ? `${owner}: ${line}` : line);
    explanations.set(key, lines);
  };
  const walk = (node, owner) => {
    add(node.navn, owner, node.tekst);
    for (const m of node.medlemmer ?? []) walk(m, node.navn);
  };
  for (const top of [asp, request, response, server, session, application, objectcontext, asperror, direktiver,
    include, globalasa]) {
    walk(top, '');
  }
  return { words, explanations };
}

export async function generate(out) {
  const facts = await loadHtmlFacts();

  // Html: the elements, each with the first paragraph of its own text.
  const texts = readTexts('elementer.txt');
  const htmlExplanations = new Map();
  for (const el of facts.elements) {
    const t = texts.get(el);
    if (t && t.paragraphs.length) htmlExplanations.set(el, [t.paragraphs[0].replace(/`/g, '')]);
  }
  writeDictionary(out, 'Html', facts.elements, htmlExplanations);

  const { words, explanations } = aspWords();
  writeDictionary(out, 'Asp', words, explanations);

  const attributes = new Set(facts.globalAttributes);
  for (const list of Object.values(facts.attributes)) for (const a of list) attributes.add(a);
  writeDictionary(out, 'Html Attributter', [...attributes].filter((a) => letterOf(a) >= 0));

  const events = new Set();
  for (const list of Object.values(facts.eventAttributes)) for (const e of list) events.add(e);
  writeDictionary(out, 'Html Events', [...events]);

  // Normal ships empty: its 29 letter files hold no words.
  for (let n = 0; n < LETTERS; n++) out.write(`Ordbog/Normal/ordliste${n}.txt`, [], 'cp1252');
  out.write('Ordbog/ordbogsmapper.txt', ['Html Attributter', 'Html Events'], 'cp1252');
}
