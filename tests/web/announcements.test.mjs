// What a screen reader is told as it appears, wherever the focus is: the
// warning in an assertive live region, the prompts and verdicts in a polite
// one, as Chromium's accessibility tree has them.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { Hints, Lesson, Texts } from './support/lesson.mjs';

let lesson;
before(async () => { lesson = await Lesson.open(); });
after(async () => lesson?.close());

const oneLine = text => text.replace(/\s+/g, ' ').trim();

async function heard(live, text, before) {
  const deadline = Date.now() + 5000;
  for (;;) {
    const found = (await lesson.liveTexts()).filter(node => node.live === live);
    if (found.length === 1 && found[0].text === text && !before.some(node => node.id === found[0].id))
      return found[0];
    if (Date.now() > deadline)
      assert.fail(`no new ${live} ${JSON.stringify(text)}; the live regions hold ${JSON.stringify(found)}`);
    await new Promise(resolve => setTimeout(resolve, 20));
  }
}

test('the prompts, every warning and the praise are told in live regions as they appear', async () => {
  assert.deepEqual(await lesson.liveTexts(), [], 'the first prompt is read with the window, not told');
  let now = await lesson.read();
  const max = Lesson.maxOf(now);
  const wrong = now.targets.find(t => t.index !== max.index);
  const cases = [
    { action: 'Spustit úlohu', act: () => lesson.clickButton(Hints.Start), live: 'polite', text: Texts.FirstTaskPrompt },
    // The same warning again is a new message, read again.
    { action: 'a wrong choice', act: () => lesson.pressTargetWhenFree(wrong.index), live: 'assertive', text: Texts.Warning },
    { action: 'the wrong choice again', act: () => lesson.pressTargetWhenFree(wrong.index), live: 'assertive', text: Texts.Warning },
    { action: 'the right choice', act: () => lesson.pressTargetWhenFree(max.index), live: 'polite', text: oneLine(Texts.FirstPraise(max.number)) },
    { action: 'Nové zadání', act: () => lesson.clickButton(Hints.NewAssignment), live: 'polite', text: Texts.StartPrompt },
    { action: 'Spustit úlohu again', act: () => lesson.clickButton(Hints.Start), live: 'polite', text: Texts.FirstTaskPrompt },
    // With the mouse: the focus does not ride the run.
    { action: 'Přechod na další úlohu', act: () => lesson.clickButton(Hints.NextTask), live: 'polite', text: Texts.SecondTaskPrompt },
  ];
  for (const c of cases) {
    // The mark of the last choice goes first, so that a press is not taken for the last one.
    await lesson.until(n => n.targets.every(t => !t.pressed), 3000);
    const before = await lesson.liveTexts();
    await c.act();
    const told = await heard(c.live, c.text, before);
    assert.equal(told.atomic, true, `${c.action}: read whole`);
  }
  // The run ends with the verdict on the last choice, none here.
  now = await lesson.until(n => n.warning.shown, 30000);
  assert.equal(now.memo2, Texts.SecondTaskPrompt);
  assert.deepEqual(lesson.tab.errors, []);
});
