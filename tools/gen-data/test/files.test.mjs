// Rules for every shipped file under data/Program.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');

function* walk(dir) {
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) yield* walk(p);
    else yield p;
  }
}

test('shipped file names are valid on every system', () => {
  const bad = [...walk(root)].filter((p) => /[:*?"<>|\\]/.test(p.slice(root.length)));
  assert.deepEqual(bad, []);
});
