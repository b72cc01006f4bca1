// The information structure "Eksempler": worked examples, each a page that shows the example
// running in a frame and its source below. The running part is a file of its own in
// tekstfiler/eksempelfiler/, so what the frame shows is exactly the source that is printed.
// VBScript examples cannot run in a browser; their pages show the script and its result.
import { page, esc } from '../lib/page.mjs';
import { inline, paragraphs, firstSentence, pre, writeInfoStructure } from './60-asp.mjs';
import kategorier, { forside } from '../texts/eksempler/index.mjs';
import billeder from '../texts/eksempler/billeder.mjs';

export const EXAMPLE_FOLDER = 'eksempelfiler';

// The whole page of a browser example, put together from its parts.
export function standalone(e) {
  const l = ['<!DOCTYPE html>', '<html lang="da">', '<head>', '<meta charset="utf-8">'];
  l.push('<meta name="viewport" content="width=device-width, initial-scale=1">');
  l.push(`<title>${esc(e.titel)}</title>`);
  if (e.css) l.push('<style>', e.css, '</style>');
  l.push('</head>', '<body>', e.html);
  if (e.js) l.push('<script>', e.js, '</script>');
  l.push('</body>', '</html>', '');
  return l.join('\n');
}

// A short tone (A, 440 Hz, with a soft start and end) as an 8-bit mono WAV file, for the sound example.
export function toneWav(seconds = 1.5, rate = 8000, freq = 440) {
  const n = Math.round(seconds * rate);
  const buf = Buffer.alloc(44 + n);
  buf.write('RIFF', 0, 'ascii');
  buf.writeUInt32LE(36 + n, 4);
  buf.write('WAVEfmt ', 8, 'ascii');
  buf.writeUInt32LE(16, 16);
  buf.writeUInt16LE(1, 20); // PCM
  buf.writeUInt16LE(1, 22); // mono
  buf.writeUInt32LE(rate, 24);
  buf.writeUInt32LE(rate, 28);
  buf.writeUInt16LE(1, 32);
  buf.writeUInt16LE(8, 34);
  buf.write('data', 36, 'ascii');
  buf.writeUInt32LE(n, 40);
  const fade = rate * 0.05;
  for (let i = 0; i < n; i++) {
    const env = Math.min(1, i / fade, (n - 1 - i) / fade);
    buf[44 + i] = Math.round(128 + 90 * env * Math.sin((2 * Math.PI * freq * i) / rate));
  }
  return buf;
}

const pointList = (ps) => `<ul>\n${ps.map((p) => `<li>${inline(p)}</li>`).join('\n')}\n</ul>`;

function examplePage(e, kat) {
  const b = [`<h1>${esc(e.titel)}</h1>`, `<p class="note">Eksempel i <a href="${kat.slug}.html">${esc(kat.navn)}</a></p>`, paragraphs(e.tekst)];
  if (e.vbs) {
    b.push('<h2>Script</h2>', pre(e.vbs));
    b.push('<h2>Resultat</h2>', `<p>${inline(e.resultatTekst || 'Når scriptet køres, viser det:')}</p>`, `<div class="eksempel">${pre(e.resultat)}</div>`);
    b.push('<h2>Sådan virker det</h2>', pointList(e.punkter));
    b.push('<p class="note">Gem scriptet i en fil med endelsen .vbs og kør det med et dobbeltklik (wscript) eller fra kommandolinjen med cscript.</p>');
  } else {
    b.push('<h2>Resultat</h2>');
    b.push(
      `<iframe src="${EXAMPLE_FOLDER}/${e.slug}.html" title="${esc(e.titel)}" style="width: 100%; height: ${e.højde}px; border: 1px solid #c9d3e0; background: #fff;"></iframe>`,
    );
    b.push('<h2>Sådan virker det</h2>', pointList(e.punkter));
    b.push('<h2>Kildekode</h2>', pre(standalone(e)));
  }
  b.push('<h2>Se også</h2>', `<p><a href="${kat.slug}.html">${esc(kat.navn)}</a> · <a href="Eksempler.html">Alle eksempler</a></p>`);
  return page({ title: `Eksempel: ${e.titel}`, body: b.join('\n') });
}

function exampleList(k) {
  return `<ul>\n${k.eksempler.map((e) => `<li><a href="${e.slug}.html">${esc(e.titel)}</a>: ${inline(firstSentence(e.tekst))}</li>`).join('\n')}\n</ul>`;
}

function categoryPage(k) {
  const body = [`<h1>${esc(k.navn)}</h1>`, '<p class="note">Kategori i <a href="Eksempler.html">Eksempler</a></p>', paragraphs(k.tekst), exampleList(k)];
  return page({ title: `Eksempler: ${k.navn}`, body: body.join('\n') });
}

function frontPage() {
  const body = [`<h1>${esc(forside.titel)}</h1>`, paragraphs(forside.tekst)];
  for (const k of kategorier) body.push(`<h2><a href="${k.slug}.html">${esc(k.navn)}</a></h2>`, `<p>${inline(k.tekst)}</p>`, exampleList(k));
  return page({ title: 'Eksempler', body: body.join('\n') });
}

export function exampleNodes() {
  const nodes = [{ depth: 0, text: 'Eksempler', data: '3Eksempler' }];
  const seen = new Set(['eksempler']);
  for (const k of kategorier) {
    for (const s of [k.slug, ...k.eksempler.map((e) => e.slug)]) {
      if (!/^[a-z0-9-]+$/.test(s) || seen.has(s)) throw new Error(`filnavnet ${s} er ugyldigt eller brugt to gange`);
      seen.add(s);
    }
    nodes.push({ depth: 1, text: k.navn, data: `6${k.slug}` });
    for (const e of k.eksempler) nodes.push({ depth: 2, text: e.titel, data: `2${e.slug}` });
  }
  return nodes;
}

export async function generate(out) {
  const dir = 'Struktur/Eksempler/tekstfiler';
  writeInfoStructure(out, 'Eksempler', exampleNodes());
  out.write(`${dir}/Eksempler.html`, frontPage(), 'utf8');
  for (const k of kategorier) {
    out.write(`${dir}/${k.slug}.html`, categoryPage(k), 'utf8');
    for (const e of k.eksempler) {
      out.write(`${dir}/${e.slug}.html`, examplePage(e, k), 'utf8');
      if (e.vbs) out.write(`${dir}/${EXAMPLE_FOLDER}/${e.slug}.vbs`, e.vbs, 'cp1252');
      else out.write(`${dir}/${EXAMPLE_FOLDER}/${e.slug}.html`, standalone(e), 'utf8');
    }
  }
  for (const [name, svg] of Object.entries(billeder)) out.write(`${dir}/${EXAMPLE_FOLDER}/${name}`, svg, 'utf8');
  out.writeBytes(`${dir}/${EXAMPLE_FOLDER}/tone.wav`, toneWav());
}
