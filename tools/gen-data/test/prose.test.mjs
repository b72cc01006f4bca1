// How much prose the reference pages hold: words in paragraphs, list items and definitions,
// without code, tables and the navigation notes. Prints the share of Html5, CSS and JavaScript
// pages under 30 words, which the texts are meant to bring down.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program', 'Struktur');

export function proseWords(html) {
  const h = html.replace(/<pre[\s\S]*?<\/pre>/g, ' ').replace(/<table[\s\S]*?<\/table>/g, ' ');
  let words = 0;
  for (const m of h.matchAll(/<(p|li|dd)(\s[^>]*)?>([\s\S]*?)<\/\1>/g)) {
    if (m[1] === 'p' && /class="note"/.test(m[2] ?? '')) continue;
    const text = m[3].replace(/<[^>]+>/g, ' ').replace(/&[a-z#0-9]+;/g, ' ');
    words += text.split(/\s+/).filter((w) => /[\p{L}\p{N}]/u.test(w)).length;
  }
  return words;
}

const pages = (structure) => {
  const dir = join(root, structure, 'tekstfiler');
  return readdirSync(dir)
    .filter((f) => f.endsWith('.html'))
    .map((f) => ({ page: f.slice(0, -5), words: proseWords(readFileSync(join(dir, f), 'utf8')) }));
};

test('the share of thin pages, for the record, and no thin pages among the language and ADO pages', () => {
  let all = 0;
  let thin = 0;
  for (const s of ['Html5', 'CSS', 'JavaScript']) {
    const list = pages(s);
    const low = list.filter((p) => p.words < 30).length;
    all += list.length;
    thin += low;
    console.log(`${s}: ${low} af ${list.length} sider under 30 ord (${((100 * low) / list.length).toFixed(1)} %)`);
  }
  console.log(`I alt: ${thin} af ${all} sider under 30 ord (${((100 * thin) / all).toFixed(1)} %)`);
  assert.ok(all > 2000);
  // The pages written with their own paragraphs stay above the line.
  const js = new Map(pages('JavaScript').map((p) => [p.page, p.words]));
  for (const p of ['Saetninger_if', 'Saetninger_for', 'Saetninger_try', 'Saetninger_async', 'Operatorer_Sammenligning', 'Operatorer_Nullish_', 'Promise', 'JSON', 'Map', 'Intl_DateTimeFormat', 'HTMLInputElement', 'Response', 'Storage'])
    assert.ok(js.get(p) >= 30, `${p}: ${js.get(p)} ord`);
  const asp = new Map(pages('ASP').map((p) => [p.page, p.words]));
  for (const p of ['ADO', 'Connection', 'Recordset', 'Command', 'Forbindelsesstrenge']) assert.ok(asp.get(p) >= 30, `${p}: ${asp.get(p)} ord`);
});
