// What the page weighs: every file of the built site, the WebAssembly and the
// fonts included, since the page loads them all and its worker keeps them.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { test } from 'node:test';

import { decodePng } from './support/png.mjs';
import { SiteDir } from './support/server.mjs';

const LimitKB = 250;

function filesOf(directory) {
  return readdirSync(directory).flatMap(name => {
    const path = join(directory, name);
    return statSync(path).isDirectory() ? filesOf(path) : [relative(SiteDir, path)];
  });
}

const files = filesOf(SiteDir).map(name => ({ name, bytes: statSync(join(SiteDir, name)).size }));
const kb = bytes => (bytes / 1024).toFixed(1);

test(`the whole site weighs at most ${LimitKB} KB`, () => {
  const total = files.reduce((sum, file) => sum + file.bytes, 0);
  const heaviest = [...files].sort((a, b) => b.bytes - a.bytes).map(file => `  ${file.name} ${kb(file.bytes)} KB`).join('\n');
  assert.ok(total <= LimitKB * 1024,
    `the site weighs ${kb(total)} KB, ${kb(total - LimitKB * 1024)} KB over ${LimitKB} KB; its files, heaviest first:\n${heaviest}`);
});

test('the worker keeps every file of the site', () => {
  const listed = JSON.parse(readFileSync(join(SiteDir, 'files.json'), 'utf8'));
  const unlisted = files.map(file => file.name).filter(name => name !== 'service-worker.js' && name !== 'files.json' && !listed.includes(name));
  assert.deepEqual(unlisted, [], 'files.json lists them');
  const worker = readFileSync(join(SiteDir, 'service-worker.js'), 'utf8');
  // The worker ships minified, so its strings may come in either quote.
  for (const name of ['./', 'files.json', ...listed])
    assert.ok([`'${name}'`, `"${name}"`].some(quoted => worker.includes(quoted)), `the worker keeps ${name}`);
});

// The site's icons are packed anew at build time; a pupil's device must get
// the very pixels that the committed ones hold.
test('the icons packed for the site hold the committed icons\' pixels', () => {
  const icons = files.map(file => file.name).filter(name => /^app-icon-.*\.png$/.test(name));
  assert.notDeepEqual(icons, []);
  const pageDir = new URL('../../web/page/', import.meta.url);
  for (const name of icons) {
    const committed = readFileSync(new URL(name, pageDir));
    const served = readFileSync(join(SiteDir, name));
    assert.ok(served.length < committed.length, `${name} is smaller packed (${served.length} of ${committed.length} bytes)`);
    const [a, b] = [decodePng(committed), decodePng(served)];
    assert.deepEqual([b.width, b.height], [a.width, a.height], name);
    let differing = 0;
    for (let y = 0; y < a.height; ++y) {
      for (let x = 0; x < a.width; ++x)
        differing += a.at(x, y) !== b.at(x, y) || a.alpha(x, y) !== b.alpha(x, y) ? 1 : 0;
    }
    assert.equal(differing, 0, `${name}: pixels that differ`);
  }
});
