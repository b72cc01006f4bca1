// The shipped dictionaries: words filed by their first letter, sorted as the program sorts them,
// no two differing only in case, every explanation belonging to a word.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program', 'Ordbog');

function lines(path) {
  const b = readFileSync(path);
  const text = b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf ? b.subarray(3).toString('utf8') : b.toString('latin1');
  return text.split('\r\n').slice(0, -1);
}

const letterOf = (w) => {
  const c = w.charAt(0).toLowerCase();
  if (c >= 'a' && c <= 'z') return c.charCodeAt(0) - 97;
  return { æ: 26, ø: 27, å: 28 }[c] ?? -1;
};

for (const name of ['Normal', 'Html', 'Asp', 'Html Attributter', 'Html Events']) {
  test(`dictionary ${name}`, () => {
    const dir = join(root, name);
    assert.ok(existsSync(dir));
    const all = new Set();
    for (let n = 0; n < 29; n++) {
      const file = join(dir, `ordliste${n}.txt`);
      if (!existsSync(file)) continue;
      const words = lines(file);
      for (const w of words) {
        assert.equal(letterOf(w), n, `${name}: ${w}`);
        assert.ok(!all.has(w.toLowerCase()), `${name}: ${w} twice`);
        all.add(w.toLowerCase());
      }
      const sorted = [...words].sort((a, b) => (a.toLowerCase() < b.toLowerCase() ? -1 : a.toLowerCase() > b.toLowerCase() ? 1 : 0));
      assert.deepEqual(words, sorted, `${name}/ordliste${n}.txt is sorted`);
    }
    const expl = join(dir, 'Forklaringer');
    if (existsSync(expl)) {
      for (const f of readdirSync(expl)) assert.ok(all.has(f.replace(/\.txt$/, '').toLowerCase()), `${name}: ${f}`);
    }
    if (name === 'Normal') assert.equal(all.size, 0);
    else assert.ok(all.size > 10);
  });
}

test('ordbogsmapper names the built-in dictionaries', () => {
  assert.deepEqual(lines(join(root, 'ordbogsmapper.txt')), ['Html Attributter', 'Html Events']);
});
