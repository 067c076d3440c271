// A site copied incompletely: the page that cannot start says so in words, on
// the screen and to a screen reader, naming what it could not load; a page
// that can start, or whose only fault is a button picture, shows no such word.

import assert from 'node:assert/strict';
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { Browser } from './support/browser.mjs';
import { decodePng } from './support/png.mjs';
import { Server, copyOfSite } from './support/server.mjs';

const Heading = 'Lekci Hledání maxima se nepodařilo spustit.';
const Advice = 'Nahrajte na server znovu celou složku lekce a stránku obnovte.';

// The failure's words as the screen shows them, or null while it shows none.
function shownFailure() {
  const failure = document.getElementById('failure');
  if (!failure || failure.hidden || getComputedStyle(failure).visibility !== 'visible')
    return null;
  const box = failure.getBoundingClientRect();
  if (box.width === 0 || box.height === 0)
    return null;
  return { text: failure.innerText, box: { left: box.left, top: box.top, width: box.width, height: box.height } };
}

// The text under the alert of that name, as a screen reader gets it, or null.
async function alertText(tab, name) {
  const { nodes } = await tab.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map(node => [node.nodeId, node]));
  const alert = nodes.find(node => !node.ignored && node.role?.value === 'alert' && node.name?.value === name);
  if (!alert)
    return null;
  const texts = [];
  const walk = node => {
    if (!node.ignored && node.role?.value === 'StaticText')
      texts.push(node.name?.value ?? '');
    for (const id of node.childIds ?? [])
      walk(byId.get(id));
  };
  walk(alert);
  return texts.join(' ');
}

// White paper and dark letters inside the box: the message is drawn, not blank.
function paintedInside(png, box) {
  let white = 0, dark = 0, all = 0;
  for (let y = Math.ceil(box.top) + 3; y < box.top + box.height - 3; ++y) {
    for (let x = Math.ceil(box.left) + 3; x < box.left + box.width - 3; ++x) {
      const color = png.at(x, y);
      const light = ((color >> 16) + ((color >> 8) & 0xff) + (color & 0xff)) / 3;
      white += color === 0xffffff ? 1 : 0;
      dark += light < 100 ? 1 : 0;
      ++all;
    }
  }
  return { white: white / all, dark };
}

describe('a page that cannot start', () => {
  let browser;
  before(async () => { browser = await Browser.launch(); });
  after(async () => browser?.close());

  // A fresh copy of the site without the parts named, served and opened;
  // spoil(directory) may break it further.
  async function openWithout(parts, use, spoil = () => {}) {
    const site = copyOfSite();
    for (const part of parts)
      rmSync(join(site.directory, part), { recursive: true });
    spoil(site.directory);
    const server = await Server.start(site.directory);
    try {
      const tab = await browser.newTab();
      await tab.setViewport(1024, 768, 1);
      await tab.goto(server.url);
      await use(tab, server);
      await tab.send('Page.close').catch(() => {});
    } finally {
      await server.stop();
      site.remove();
    }
  }

  // parts removed from the site | the files the message must name
  const cases = [
    { without: ['lesson.wasm'], names: ['lesson.wasm'] },
    { without: ['fonts'], names: ['fonts/LiberationSans-Regular.woff2', 'fonts/LiberationSans-Bold.woff2', 'fonts/LiberationMono-Regular.woff2'] },
    { without: ['main.js'], names: ['main.js'] },
    { without: ['lesson.css'], names: ['lesson.css'] },
    // Nothing of the page's script runs: the page's own words, after a moment.
    { without: ['start.js'], names: ['start.js'] },
    // Its list of files gone too, the page names the list.
    { without: ['files.json', 'main.js'], names: ['files.json'] },
  ];
  for (const { without, names } of cases) {
    test(`without ${without.join(' and ')}: the page names ${names.join(', ')}`, () => openWithout(without, async tab => {
      const shown = await tab.waitFor(`(${shownFailure})()`, 15000);
      assert.ok(shown.text.startsWith(Heading), shown.text);
      for (const name of names)
        assert.ok(shown.text.includes(name), `"${shown.text}" names ${name}`);
      assert.ok(shown.text.includes(Advice), shown.text);
      assert.equal(await tab.evaluate('document.title'), 'Hledání maxima');

      const spoken = await alertText(tab, Heading);
      assert.ok(spoken !== null, 'an alert for a screen reader');
      for (const name of names)
        assert.ok(spoken.includes(name), `the screen reader gets "${spoken}", naming ${name}`);

      const painted = paintedInside(decodePng(await tab.screenshot()), shown.box);
      assert.ok(painted.white > 0.6 && painted.dark > 300, `the message is drawn: ${JSON.stringify(painted)}`);
    }));
  }

  test('with every file there but a spoilt lesson.wasm: the page says what failed, not that a file is missing', () => openWithout([], async tab => {
    const shown = await tab.waitFor(`(${shownFailure})()`, 15000);
    assert.ok(shown.text.startsWith(Heading), shown.text);
    assert.match(shown.text, /Soubory lekce jsou na místě, ale lekce se nespustila \(.*WebAssembly/);
    assert.ok(shown.text.includes('nahrajte na server znovu celou složku lekce'), shown.text);
    assert.ok(!shown.text.includes('chybějí'), shown.text);
  }, directory => writeFileSync(join(directory, 'lesson.wasm'), 'not WebAssembly\n')));

  test('a missing button picture keeps the error box of the lesson and shows no such message', () => openWithout(['Pocatek.bmp'], async (tab, server) => {
    await tab.waitFor(`document.getElementById('error-box').open`);
    assert.equal(await tab.evaluate(`document.getElementById('error-text').textContent`),
      `Cannot open file "${server.url}Pocatek.bmp". File not found`);
    await tab.evaluate(`document.querySelector('.error-ok').click()`);
    await tab.waitFor(`!document.getElementById('window').classList.contains('unshown')`);
    await new Promise(resolve => setTimeout(resolve, 500));
    assert.equal(await tab.evaluate(`(${shownFailure})()`), null);
    assert.equal(await alertText(tab, Heading), null);
  }));

  test('without its list of files a whole site starts as ever', () => openWithout(['files.json'], async tab => {
    await tab.waitFor(`!document.getElementById('window').classList.contains('unshown')`);
    // Past the moment after which the page's own words would show.
    await new Promise(resolve => setTimeout(resolve, 4500));
    assert.equal(await tab.evaluate(`(${shownFailure})()`), null);
    assert.equal(await alertText(tab, Heading), null);
  }));
});
