// The page as a classroom app: installable from the browser, playing on
// without the server after one visit, keeping the lesson's rule for its
// button pictures while the server is there, and taking a new version of the
// site at the next reload.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, copyFileSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';

import { Hints, KeptCaches, Lesson, Texts } from './support/lesson.mjs';
import { copyOfSite } from './support/server.mjs';

const StampWorker = fileURLToPath(new URL('../../web/StampWorker.cmake', import.meta.url));
const WorkerTemplate = fileURLToPath(new URL('../../web/service-worker.js.in', import.meta.url));

// The page's worker and caches as they are, to say where a wait ended.
const WorkerState = `(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const state = worker => worker && worker.state;
  return JSON.stringify({
    active: state(registration?.active), waiting: state(registration?.waiting), installing: state(registration?.installing),
    controlled: Boolean(navigator.serviceWorker.controller), caches: await caches.keys(),
  });
})()`;

async function waitForCaches(lesson, condition = names => names) {
  try {
    return await lesson.tab.waitFor(`(${KeptCaches}).then(names => (${condition})(names))`, 20000);
  } catch (error) {
    throw new Error(`${error.message.split('\n')[0]}: ${await lesson.tab.evaluate(WorkerState)}`);
  }
}

// What the page keeps in the browser besides its caches.
const OtherStorage = `(async () => ({
  cookies: document.cookie,
  localStorage: localStorage.length,
  sessionStorage: sessionStorage.length,
  indexedDB: (await indexedDB.databases()).map(database => database.name),
}))()`;

async function reload(lesson) {
  await lesson.tab.goto(lesson.server.url);
  await lesson.tab.waitFor(`!document.getElementById('window').classList.contains('unshown') || document.getElementById('error-box').open`);
}

// The device pixels of a button, as a string to compare, with the pointer
// away from it.
async function buttonPixels(lesson, name) {
  await lesson.tab.mouse('mouseMoved', 1, 1, 'none');
  const screen = await lesson.screen();
  const { rect } = lesson.button(await lesson.read(), name);
  const pixels = [];
  for (let y = 0; y < rect.height; ++y) {
    for (let x = 0; x < rect.width; ++x)
      pixels.push(screen.at(rect.left + x, rect.top + y));
  }
  return pixels.join(',');
}

async function withSite(use) {
  const site = copyOfSite();
  const lesson = await Lesson.open({ site: site.directory });
  try {
    await use(lesson, site.directory);
  } finally {
    await lesson.close();
    site.remove();
  }
}

describe('the page as an app', () => {
  test('Chromium reads the manifest without an error and can install the page', () => withSite(async lesson => {
    await waitForCaches(lesson);
    const { url, errors, data } = await lesson.tab.send('Page.getAppManifest');
    assert.equal(url, `${lesson.server.url}manifest.webmanifest`);
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.lang, 'cs');
    assert.equal(manifest.name, 'Hledání maxima');
    assert.equal(manifest.short_name, 'Hledání maxima');
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.scope, './');
    assert.ok(['standalone', 'fullscreen'].includes(manifest.display), manifest.display);
    assert.equal(manifest.theme_color, '#efefef');
    assert.equal(manifest.background_color, '#efefef');
    const { installabilityErrors } = await lesson.tab.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(lesson.tab.errors, []);
  }));

  test('after one visit it plays with the server gone: the page, Exercise one won, a new assignment without a box', () => withSite(async lesson => {
    await waitForCaches(lesson);
    await lesson.server.stop();
    await reload(lesson);
    let now = await lesson.read();
    assert.equal(now.shown, true);
    assert.equal(now.errorBox.open, false);
    assert.equal(now.memo2, Texts.StartPrompt);

    const max = Lesson.maxOf(now);
    await lesson.clickButton(Hints.Start);
    await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
    await lesson.pressTargetWhenFree(max.index);
    now = await lesson.until(n => n.memo2 !== Texts.FirstTaskPrompt);
    assert.equal(now.memo2, Texts.FirstPraise(max.number));

    await lesson.clickButton(Hints.NewAssignment);
    now = await lesson.until(n => n.memo2 === Texts.StartPrompt);
    await new Promise(resolve => setTimeout(resolve, 500));
    now = await lesson.read();
    assert.equal(now.errorBox.open, false, `no box: ${now.errorBox.text}`);
    assert.deepEqual(lesson.tab.errors, []);
    assert.deepEqual(await lesson.tab.evaluate(OtherStorage), { cookies: '', localStorage: 0, sessionStorage: 0, indexedDB: [] });
  }));

  test('with the server there, a picture replaced shows at the next new assignment, and a missing one gives the box', () => withSite(async (lesson, directory) => {
    await waitForCaches(lesson);
    await reload(lesson);
    assert.ok(await buttonPixels(lesson, Hints.NewAssignment) !== await buttonPixels(lesson, Hints.Start), 'two pictures');

    copyFileSync(join(directory, 'Spustit.bmp'), join(directory, 'Pocatek.bmp'));
    await lesson.clickButton(Hints.Start);
    await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
    await lesson.clickButton(Hints.NewAssignment);
    let now = await lesson.until(n => n.memo2 === Texts.StartPrompt);
    assert.equal(now.errorBox.open, false);
    assert.ok(await buttonPixels(lesson, Hints.NewAssignment) === await buttonPixels(lesson, Hints.Start), 'the new picture shows');

    rmSync(join(directory, 'Pocatek.bmp'));
    await lesson.clickButton(Hints.NewAssignment);
    now = await lesson.until(n => n.errorBox.open);
    assert.equal(now.errorBox.text, `Cannot open file "${lesson.server.url}Pocatek.bmp". File not found`);
  }));

  test('a file changed on the server with no new build: the reload is served from the cache as it was', () => withSite(async (lesson, directory) => {
    const [before] = await waitForCaches(lesson);
    const marker = `getComputedStyle(document.documentElement).getPropertyValue('--site-build').trim()`;
    appendFileSync(join(directory, 'lesson.css'), 'html { --site-build: unbuilt; }\n');

    await reload(lesson);
    assert.equal(await lesson.tab.evaluate(marker), '', 'the kept lesson.css, since the worker names the same version');
    assert.deepEqual(await lesson.tab.evaluate('caches.keys()'), [before]);
    assert.deepEqual(lesson.tab.errors, []);
  }));

  test('a file changed and the site built again: the next reload serves the new file, and the old cache is gone', () => withSite(async (lesson, directory) => {
    const [before] = await waitForCaches(lesson);
    const marker = `getComputedStyle(document.documentElement).getPropertyValue('--site-build').trim()`;
    assert.equal(await lesson.tab.evaluate(marker), '');

    appendFileSync(join(directory, 'lesson.css'), 'html { --site-build: second; }\n');
    execFileSync(process.env.HM_CMAKE || 'cmake', [`-DSITE_DIR=${directory}`, `-DTEMPLATE=${WorkerTemplate}`, '-P', StampWorker]);
    assert.ok(!readFileSync(join(directory, 'service-worker.js'), 'utf8').includes(before.split(' ').at(-1)), 'a new version');

    await reload(lesson);
    assert.equal(await lesson.tab.evaluate(marker), 'second');
    const after = await waitForCaches(lesson, `names => names && names.length === 1 && names[0] !== ${JSON.stringify(before)} && names`);
    assert.equal(after[0].split(' ').slice(0, -1).join(' '), before.split(' ').slice(0, -1).join(' '), 'the same scope');

    // The new cache holds the new file: without the server it is what shows.
    await lesson.server.stop();
    await reload(lesson);
    assert.equal(await lesson.tab.evaluate(marker), 'second');
    assert.equal((await lesson.read()).shown, true);
    assert.deepEqual(lesson.tab.errors, []);
  }));
});
