// The lesson in a second engine, as schools also have it: Debian's Firefox
// ESR, headless. Its start screen is checked by its pixels: the seven discs of
// the start row with their numbers, the five button pictures as Chromium shows
// them, and the credit line; and the page is kept for use offline there too.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { Firefox } from './support/firefox.mjs';
import { Colors, KeptCaches, Lesson, readLesson } from './support/lesson.mjs';
import { CreditCellPixels, creditLineInk, lookAtTarget, referenceInks } from './support/pixels.mjs';
import { decodePng } from './support/png.mjs';
import { Server } from './support/server.mjs';

describe('the lesson in Firefox', () => {
  let server, firefox, now, screen;
  before(async () => {
    server = await Server.start();
    firefox = await Firefox.launch();
    // The frame at its own size, as in the Chromium beside it.
    await firefox.goto(`${server.url}?zoom=1`);
    await firefox.waitFor(`!document.getElementById('window').classList.contains('unshown')`);
    // The credit line is typed out a character a tick.
    await new Promise(resolve => setTimeout(resolve, 2200));
    now = await firefox.evaluate(`(${readLesson})()`);
    screen = decodePng(await firefox.screenshot());
    screen.device = (x, y) => [Math.round(now.client.left + x), Math.round(now.client.top + y)];
  });
  after(async () => {
    await firefox?.close();
    await server?.stop();
  });

  test('seven discs stand at the start row, each in DiscFill with its own number', async () => {
    assert.equal(now.shown, true);
    assert.equal(now.errorBox.open, false);
    assert.deepEqual(now.targets.map(t => t.left), [65, 110, 155, 200, 245, 290, 335]);
    const inks = await referenceInks({ tab: firefox, scale: 1 });
    for (const target of now.targets) {
      const seen = lookAtTarget(screen, target, 1, inks, Colors.DiscFill);
      assert.deepEqual(seen.problems.slice(0, 5), [], `target ${target.index}`);
      assert.equal(seen.shows, target.number, `target ${target.index} shows ${seen.shows}, named ${target.number}`);
    }
  });

  test('the five buttons show their pictures as in Chromium', async () => {
    const chromium = await Lesson.open();
    try {
      await chromium.tab.mouse('mouseMoved', 1, 1, 'none');
      const theirs = await chromium.read();
      const theirScreen = await chromium.screen();
      assert.equal(now.buttons.length, 5);
      for (const [index, button] of now.buttons.entries()) {
        const other = theirs.buttons[index];
        assert.equal(button.name, other.name);
        assert.equal(button.enabled, other.enabled, button.name);
        let differing = 0;
        for (let y = 0; y < button.rect.height; ++y) {
          for (let x = 0; x < button.rect.width; ++x) {
            if (screen.at(button.rect.left + x, button.rect.top + y) !== theirScreen.at(other.rect.left + x, other.rect.top + y))
              ++differing;
          }
        }
        assert.equal(differing, 0, `${button.name} at ${button.left}: ${differing} pixels differ`);
      }
    } finally {
      await chromium.close();
    }
  });

  test('the credit line is typed out below the prompt box, on white cells', () => {
    const { white, ink } = creditLineInk(screen);
    assert.ok(white > CreditCellPixels * 0.6, `${white} white pixels in the line`);
    assert.ok(ink > 100, `${ink} pixels of red or black ink`);
    assert.equal(white + ink, CreditCellPixels, 'nothing but white cells and the ink of a shade of red');
  });

  test('Firefox keeps the lesson for use offline', async () => {
    const kept = await firefox.waitFor(KeptCaches);
    assert.equal(kept.length, 1);
  });
});
