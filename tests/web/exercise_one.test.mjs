// Exercise one with the mouse: the targets wander, a wrong choice brings the
// warning and the wandering goes on, the right one stops it with the praise.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { Colors, Hints, Lesson, Texts } from './support/lesson.mjs';
import { discPart, locateDisc } from './support/pixels.mjs';

let lesson;
before(async () => { lesson = await Lesson.open(); });
after(async () => lesson?.close());

const positions = now => now.targets.map(t => `${t.left},${t.top}`).join(' ');

// The fill that most of target k's disc above its number shows on a screen.
// The targets wander on while the page is read and shot, so the disc is looked
// for well around the place the page reported.
async function discColor(k, screen = null, seen = null) {
  seen ??= await lesson.read();
  screen ??= await lesson.screen();
  const target = seen.targets[k - 1];
  const { dx, dy } = locateDisc(screen, target, 1, 30);
  const counts = new Map();
  for (let y = 0; y < 9; ++y) {
    for (let x = 0; x < 40; ++x) {
      if (discPart(1, x, y) !== 2)
        continue;
      const color = screen.at(...screen.device(target.left + dx + x, target.top + dy + y));
      counts.set(color, (counts.get(color) ?? 0) + 1);
    }
  }
  return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}

// A target other than the maximum that no other target covers, if there is one.
function loneTarget(now, max) {
  const others = now.targets.filter(t => t.index !== max.index);
  const apart = (a, b) => Math.abs(a.left - b.left) >= 50 || Math.abs(a.top - b.top) >= 50;
  return others.find(t => now.targets.every(o => o === t || apart(t, o))) ?? others[others.length - 1];
}

test('Exercise one is played to the praise, a wrong choice first', async () => {
  const start = await lesson.read();
  const max = Lesson.maxOf(start);

  await lesson.clickButton(Hints.Start);
  let now = await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
  assert.equal(lesson.button(now, Hints.Start).enabled, false);
  assert.equal(lesson.button(now, Hints.NextTask).enabled, true);
  now = await lesson.until(n => positions(n) !== positions(start));
  for (const target of now.targets)
    assert.ok(target.left >= 41 && target.left <= 399 && target.top >= 21 && target.top <= 229, positions(now));

  // Any mouse button counts.
  const wrong = loneTarget(now, max);
  const marked = await lesson.screenWhileMarked(wrong.index, 10, 'right');
  now = await lesson.until(n => n.warning.shown);
  assert.equal(now.warning.text, Texts.Warning);
  assert.equal(now.memo2, Texts.FirstTaskPrompt);
  assert.equal(await discColor(wrong.index, marked.screen, marked.now), Colors.MarkFill);
  const afterWrong = positions(now);
  now = await lesson.until(n => positions(n) !== afterWrong);
  assert.equal(now.warning.shown, true, 'the targets wander on under the warning');

  // One second after the choice the mark is gone.
  now = await lesson.until(n => !n.targets[wrong.index - 1].pressed, 3000);
  assert.equal(await discColor(wrong.index), Colors.DiscFill);

  await lesson.pressTargetWhenFree(max.index);
  now = await lesson.until(n => n.memo2 !== Texts.FirstTaskPrompt);
  assert.equal(now.memo2, Texts.FirstPraise(max.number));
  assert.equal(now.warning.shown, false);
  const stopped = positions(now);
  await new Promise(resolve => setTimeout(resolve, 300));
  assert.equal(positions(await lesson.read()), stopped, 'the targets stand still');
  assert.deepEqual(lesson.tab.errors, []);
});

test('a hidden page pauses the wandering, which goes on when the page shows again', async () => {
  await lesson.clickButton(Hints.NewAssignment);
  await lesson.clickButton(Hints.Start);
  let now = await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
  const setHidden = hidden => lesson.tab.evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  now = await lesson.until(n => positions(n) !== positions(now));
  await setHidden(true);
  const paused = positions(await lesson.read());
  await new Promise(resolve => setTimeout(resolve, 400));
  assert.equal(positions(await lesson.read()), paused);
  await setHidden(false);
  await lesson.until(n => positions(n) !== paused);
});
