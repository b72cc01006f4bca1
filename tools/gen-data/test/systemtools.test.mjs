// The system tools' shipped data agrees with its sources.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readCatalogue, checkApplets } from '../generators/80-systemtools.mjs';
import applets from '../texts/systemtools/applets.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'data', 'Program');
const lines = (rel) => readFileSync(join(root, rel), 'latin1').split('\r\n').slice(0, -1);

test('every applet has a file of candidate commands', () => {
  checkApplets();
  assert.equal(Object.keys(applets).length, 20);
  for (const [name, cmds] of Object.entries(applets)) {
    const body = readFileSync(join(root, 'Window applets', `${name}.txt`), 'latin1');
    for (const c of cmds) assert.ok(body.includes(`\r\n${c}\r\n`), `${name}: ${c}`);
  }
});

test('classes.txt lists the catalogue, with real sources for the main classes', () => {
  const classes = readCatalogue();
  assert.deepEqual(lines('Programfiler/classes.txt'), classes.map((c) => c.navn));
  const linux = classes.filter((c) => c.kilde === 'linux').map((c) => c.navn);
  for (const n of ['Win32_OperatingSystem', 'Win32_Processor', 'Win32_Process', 'Win32_LogicalDisk', 'Win32_BIOS'])
    assert.ok(linux.includes(n), n);
});

test('the script templates name the class and one property a line', () => {
  for (const t of ['_udskrivKode.vbs', '_udskrivKodeHTML.vbs']) {
    const body = lines(`Programfiler/${t}`);
    assert.ok(body.some((l) => l.includes('{{KLASSE}}')));
    assert.ok(body.some((l) => l.includes('{{EGENSKAB}}')));
  }
});
