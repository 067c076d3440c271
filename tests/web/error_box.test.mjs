// A button picture that cannot be read: the error box, with the page taking
// no input while it is open and timers ticking on, and the lesson going on
// after OK as the desktop's does.

import assert from 'node:assert/strict';
import { copyFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { Hints, Lesson, Texts } from './support/lesson.mjs';
import { SiteDir, copyOfSite } from './support/server.mjs';

const positions = now => now.targets.map(t => `${t.left},${t.top}`).join(' ');

async function pressOk(lesson) {
  const box = await lesson.tab.evaluate(`(() => { const r = document.querySelector('.error-ok').getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await lesson.tab.click(box[0], box[1]);
  return lesson.until(now => !now.errorBox.open && now.shown);
}

// How many pixels the credit ticker has drawn on the window so far.
function inkOnWindow(lesson) {
  return lesson.tab.evaluate(`(() => {
    const surface = document.querySelector('.surface');
    // The window shows only the part of its surface that holds anything.
    if (surface.width === 0 || surface.height === 0)
      return 0;
    // Read as the page shows it: its pixels, copied to a canvas of the test's own.
    const canvas = document.createElement('canvas');
    canvas.width = surface.width;
    canvas.height = surface.height;
    const context = canvas.getContext('2d');
    context.drawImage(surface, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let drawn = 0;
    for (let i = 3; i < data.length; i += 4) drawn += data[i] ? 1 : 0;
    return drawn;
  })()`);
}

test('a missing picture at start-up: the box, then a window without a lesson until a new assignment', async () => {
  const site = copyOfSite();
  rmSync(join(site.directory, 'Pocatek.bmp'));
  const lesson = await Lesson.open({ site: site.directory });
  try {
    let now = await lesson.read();
    assert.equal(now.errorBox.open, true);
    assert.equal(now.errorBox.title, 'hledani-maxima');
    assert.equal(now.errorBox.text, `Cannot open file "${lesson.server.url}Pocatek.bmp". File not found`);
    assert.equal(now.shown, false, 'the window shows only after OK');
    const ink = await inkOnWindow(lesson);
    await new Promise(resolve => setTimeout(resolve, 450));
    assert.ok(await inkOnWindow(lesson) > ink, 'the credit ticker goes on behind the box');

    now = await pressOk(lesson);
    assert.equal(now.caption, 'Hledání maxima');
    assert.equal(now.memo1, 'Memo1');
    assert.equal(now.memo2, 'Memo2');
    assert.deepEqual(now.buttons.map(b => [b.name, b.enabled]), [[null, true], [null, false], [null, false], [null, false], [null, false]],
      'no hints; only a new assignment can be started');
    assert.ok(now.targets.every(t => !t.inSight), 'no lesson set up');
    assert.deepEqual(now.memos.map(m => [m.left, m.top, m.width, m.height]), [[476, 51, 270, 336], [72, 160, 185, 89]]);

    // The start button does nothing while the lesson is not set up.
    const start = now.buttons[2].rect;
    await lesson.tab.click(start.left + 16, start.top + 16);
    await new Promise(resolve => setTimeout(resolve, 200));
    assert.equal((await lesson.read()).memo2, 'Memo2');

    copyFileSync(join(SiteDir, 'Pocatek.bmp'), join(site.directory, 'Pocatek.bmp'));
    const newAssignment = now.buttons[0].rect;
    await lesson.tab.click(newAssignment.left + 16, newAssignment.top + 16);
    now = await lesson.until(n => n.memo2 === Texts.StartPrompt);
    assert.deepEqual(now.targets.map(t => [t.left, t.inSight]), [65, 110, 155, 200, 245, 290, 335].map(x => [x, true]));
    assert.deepEqual(now.buttons.map(b => [b.name, b.enabled]), [
      [Hints.NewAssignment, true], [Hints.Unused, false], [Hints.Start, true], [Hints.Unused, false], [Hints.NextTask, false],
    ]);
    await lesson.clickButton(Hints.Start);
    await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
    assert.deepEqual(lesson.tab.errors.filter(error => !error.endsWith('/Pocatek.bmp')), [], 'only the missing picture failed');
  } finally {
    await lesson.close();
    site.remove();
  }
});

test('an invalid picture at a new assignment: the wandering goes on behind the box and after OK', async () => {
  const site = copyOfSite();
  const lesson = await Lesson.open({ site: site.directory });
  try {
    await lesson.clickButton(Hints.Start);
    let now = await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
    const numbers = now.targets.map(t => t.number);
    writeFileSync(join(site.directory, 'KrokZpet.bmp'), 'not a picture\n');

    await lesson.clickButton(Hints.NewAssignment);
    now = await lesson.until(n => n.errorBox.open);
    assert.equal(now.errorBox.title, 'hledani-maxima');
    assert.equal(now.errorBox.text, 'Bitmap image is not valid');
    const behind = positions(now);
    await lesson.until(n => positions(n) !== behind);

    // The box takes every click; the page takes none.
    const target = now.targets[6].rect;
    await lesson.tab.click(target.left + 20, target.top + 20);
    const newAssignment = lesson.button(now, Hints.NewAssignment).rect;
    await lesson.tab.click(newAssignment.left + 16, newAssignment.top + 16);
    now = await lesson.read();
    assert.equal(now.errorBox.open, true);
    assert.equal(now.targets[6].pressed, false);

    now = await pressOk(lesson);
    assert.equal(now.memo2, Texts.FirstTaskPrompt, 'the assignment goes on');
    assert.deepEqual(now.targets.map(t => t.number), numbers);
    assert.equal(lesson.button(now, Hints.Start).enabled, false, 'the start button stays as the wandering had it');
    assert.equal(lesson.button(now, Hints.NextTask).enabled, true);
    const afterOk = positions(now);
    await lesson.until(n => positions(n) !== afterOk);
    assert.deepEqual(lesson.tab.errors, []);
  } finally {
    await lesson.close();
    site.remove();
  }
});
