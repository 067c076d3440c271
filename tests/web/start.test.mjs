// The lesson as it opens in the browser: the window's caption, layout and
// texts, and the seven discs at their start places with their numbers.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { Colors, Hints, Lesson, Texts } from './support/lesson.mjs';
import { CreditCellPixels, creditLineInk, lookAtTarget, referenceInks } from './support/pixels.mjs';

// Every title the tab shows, from the first byte of the page on.
const WatchTitles = `
  window.hmTitles = [];
  new MutationObserver(() => {
    const title = document.title;
    if (title !== '' && window.hmTitles.at(-1) !== title)
      window.hmTitles.push(title);
  }).observe(document, { subtree: true, childList: true, characterData: true });
`;

describe('the lesson as it opens', () => {
  let lesson;
  let now;
  before(async () => {
    lesson = await Lesson.open({ beforeLoad: tab => tab.send('Page.addScriptToEvaluateOnNewDocument', { source: WatchTitles }) });
    now = await lesson.read();
  });
  after(async () => lesson?.close());

  test('the window is captioned and named "Hledání maxima"', () => {
    assert.equal(now.caption, 'Hledání maxima');
    assert.equal(now.title, 'Hledání maxima');
    assert.equal(now.region, 'Hledání maxima');
  });

  test('the tab reads "Hledání maxima" from the first byte of the page, and nothing else', async () => {
    assert.deepEqual(await lesson.tab.evaluate('window.hmTitles'), ['Hledání maxima']);
  });

  test('the controls stand where the layout puts them, with the first texts', () => {
    const label = text => now.labels.find(found => found.text === text);
    assert.deepEqual([label('Váš úkol:').left, label('Váš úkol:').top], [476, 31]);
    assert.deepEqual([label('Komentář:').left, label('Komentář:').top], [11, 445]);
    assert.deepEqual(now.memos, [
      { name: 'Váš úkol', left: 476, top: 51, width: 270, height: 336 },
      { name: 'Komentář', left: 11, top: 465, width: 736, height: 50 },
    ]);
    assert.deepEqual(now.buttons.map(b => [b.name, b.left, b.top, b.enabled]), [
      [Hints.NewAssignment, 48, 520, true],
      [Hints.Unused, 81, 520, false],
      [Hints.Start, 114, 520, true],
      [Hints.Unused, 147, 520, false],
      [Hints.NextTask, 180, 520, false],
    ]);
    const lines = now.memo1.split('\n');
    assert.equal(lines.length, 14);
    assert.equal(lines[0], 'Vašim úkolem bude naučit se vytvořit program pro nalezení maximálního a minimálního čísla ze sady čísel.');
    assert.equal(lines[13], 'Celý postup můžete spustit tlačítem s označením ">" - "Spustit úlohu" .');
    assert.equal(now.memo2, Texts.StartPrompt);
    assert.equal(now.warning.shown, false);
  });

  test('seven targets start in a row, 45 pixels apart, each at a height of its own', () => {
    assert.deepEqual(now.targets.map(t => t.left), [65, 110, 155, 200, 245, 290, 335]);
    for (const target of now.targets) {
      assert.ok(target.top >= 20 && target.top <= 187, `target ${target.index} at y ${target.top}`);
      assert.ok(target.inSight && !target.pressed);
      assert.match(target.name, /^Terčík \d{1,2}$/);
    }
    assert.equal(new Set(now.targets.map(t => t.number)).size, 7, 'seven different numbers');
  });

  test('each target is a disc in DiscFill with its own number on it', async () => {
    const screen = await lesson.screen();
    const inks = await referenceInks(lesson);
    for (const target of now.targets) {
      const seen = lookAtTarget(screen, target, 1, inks, Colors.DiscFill);
      assert.deepEqual(seen.problems.slice(0, 5), [], `target ${target.index}`);
      // A 7 inks fewer pixels than a fixed count would ask: each number is held
      // to half of its own reference ink.
      const expectedInk = inks[target.number].length;
      assert.ok(seen.inkPixels >= expectedInk / 2, `target ${target.index} shows digits (${seen.inkPixels} of about ${expectedInk} pixels)`);
      assert.equal(seen.shows, target.number, `target ${target.index} shows ${seen.shows} (${seen.misses} pixels off), named ${target.number}`);
    }
  });

  test('the credit line is typed out below the prompt box, on white cells', async () => {
    await lesson.tab.waitFor(`true`);
    await new Promise(resolve => setTimeout(resolve, 2200));
    const screen = await lesson.screen();
    const { white, ink } = creditLineInk(screen);
    assert.ok(white > CreditCellPixels * 0.6, `${white} white pixels in the line`);
    assert.ok(ink > 100, `${ink} pixels of red or black ink`);
    assert.equal(white + ink, CreditCellPixels, 'nothing but white cells and the ink of a shade of red');
  });

  test('of the window\'s own surface only the credit line\'s cells are shown', async () => {
    // A canvas in the page goes to the compositor with every frame, as large
    // as it is; the surface is as large as the client area.
    const shown = await lesson.tab.evaluate(`(() => {
      const client = document.getElementById('client').getBoundingClientRect();
      const box = document.querySelector('.surface').getBoundingClientRect();
      return [box.left - client.left, box.top - client.top, box.width, box.height];
    })()`);
    assert.deepEqual(shown, [605 + 8, 552, 8 * 19 + 7, 12]);
  });

  test('nothing went wrong in the page', () => {
    assert.deepEqual(lesson.tab.errors, []);
  });
});
