// The target pictures on the screen, pixel by pixel, at pixel ratio 1 and 2,
// and in a browser that cannot hand a drawing over as a bitmap (the pictures
// are drawn in place there): plain discs in DiscFill, the chosen one in
// MarkFill, black outlines, the window's face around them, the numbers on the
// fill, and no other colour.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { Colors, Lesson } from './support/lesson.mjs';
import { lookAtTarget, referenceInks } from './support/pixels.mjs';

const WithoutOffscreenCanvas = tab => tab.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete globalThis.OffscreenCanvas;' });

// pixel ratio | what the browser lacks
const Cases = [
  { scale: 1, beforeLoad: null, lacking: '' },
  { scale: 2, beforeLoad: null, lacking: '' },
  { scale: 2, beforeLoad: WithoutOffscreenCanvas, lacking: ' without OffscreenCanvas' },
];

for (const { scale, beforeLoad, lacking } of Cases) {
  describe(`at pixel ratio ${scale}${lacking}`, () => {
    test('a plain disc and a marked one show exactly their colours', async () => {
      const lesson = await Lesson.open({ scale, beforeLoad });
      try {
        const inks = await referenceInks(lesson);
        const chosen = 4;
        // Before Exercise one a press marks the target and judges nothing.
        let { now, screen } = await lesson.screenWhileMarked(chosen);
        assert.equal(screen.width, 1024 * scale);
        for (const target of now.targets) {
          const fill = target.index === chosen ? Colors.MarkFill : Colors.DiscFill;
          const seen = lookAtTarget(screen, target, scale, inks, fill);
          assert.deepEqual(seen.problems.slice(0, 5), [], `target ${target.index}`);
          assert.equal(seen.shows, target.number, `target ${target.index}`);
          assert.ok(seen.misses <= 12, `target ${target.index}: its digits differ from the face's in ${seen.misses} pixels`);
        }
        // One second later every disc is plain again.
        now = await lesson.until(n => !n.targets[chosen - 1].pressed, 3000);
        screen = await lesson.screen();
        const seen = lookAtTarget(screen, now.targets[chosen - 1], scale, inks, Colors.DiscFill);
        assert.deepEqual(seen.problems.slice(0, 5), []);
        assert.deepEqual(lesson.tab.errors, []);
      } finally {
        await lesson.close();
      }
    });
  });
}
