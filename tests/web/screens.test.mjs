// The page on the screens a class has: phones either way up, a tablet, a
// board, a laptop at 200 % browser zoom. On each the frame is zoomed to fit
// with nothing to scroll, its seven discs are whole at the device's pixels,
// and Exercise one is won by touch or with the mouse.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Colors, Hints, Lesson, Texts } from './support/lesson.mjs';

const Devices = [
  { name: 'phone-landscape', width: 844, height: 390, scale: 3, mobile: true, touch: true, hint: false },
  { name: 'phone-portrait', width: 390, height: 844, scale: 3, mobile: true, touch: true, hint: true },
  { name: 'tablet', width: 820, height: 1180, scale: 2, mobile: true, touch: true, hint: false },
  { name: 'board', width: 1920, height: 1080, scale: 1, hint: false },
  // Browser zoom gives the page fewer CSS pixels at a larger ratio: a
  // 1366 × 768 laptop at 200 % is a 683 × 384 view at ratio 2. The zoom comes
  // while the lesson shows, so its pictures are drawn anew.
  { name: 'laptop-200', width: 1366, height: 768, scale: 1, zoomedTo: { width: 683, height: 384, scale: 2 }, hint: false },
];

// What the page shows of its frame and the screen's controls, in CSS pixels of the view.
function readScreen() {
  const rect = element => {
    const box = element.getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height };
  };
  const root = document.documentElement;
  const hint = document.getElementById('turn-hint');
  const button = document.getElementById('full-screen');
  return {
    view: { width: root.clientWidth, height: root.clientHeight },
    scroll: { width: root.scrollWidth, height: root.scrollHeight },
    frame: rect(document.getElementById('window')),
    hint: { shown: !hint.hidden, text: hint.textContent, rect: rect(hint) },
    button: { shown: !button.hidden, name: button.getAttribute('aria-label'), rect: rect(button) },
    canvases: Array.from(document.querySelectorAll('.image canvas')).map(canvas => canvas.width),
    // Lines a text box does not show: its text broke into more than at zoom 1.
    memosOver: Array.from(document.querySelectorAll('.memo')).map(memo => memo.scrollHeight - memo.clientHeight),
  };
}

const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.top >= outer.top - 0.5
  && inner.right <= outer.right + 0.5 && inner.bottom <= outer.bottom + 0.5;
const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;

// What is wrong with a disc on the screen, its box at device pixels (x0, y0),
// drawn at `ratio`: nothing when it shows only the face, the pen and the fill
// (no smoothing of a picture blown up), no pixel of the fill touches the face
// (the outline is closed) but in the digits' cell, whose brush may cover the
// outline, and the outline is one device pixel thin across and down from the
// middle.
function discFaults(screen, x0, y0, ratio) {
  const size = Math.round(40 * ratio);
  const inCell = (x, y) => x >= 10 * ratio && y >= 10 * ratio && x < 36 * ratio && y < 33 * ratio;
  const faults = [];
  const at = (x, y) => screen.at(x0 + x, y0 + y);
  const colors = new Set([Colors.BtnFace, Colors.Black, Colors.DiscFill]);
  let others = 0, open = 0;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      if (!colors.has(at(x, y)))
        ++others;
      else if (at(x, y) === Colors.DiscFill && !inCell(x, y) && [[1, 0], [-1, 0], [0, 1], [0, -1]].some(([dx, dy]) => at(x + dx, y + dy) === Colors.BtnFace))
        ++open;
    }
  }
  if (others > 0)
    faults.push(`${others} pixels of other colours`);
  if (open > 0)
    faults.push(`the outline is open at ${open} pixels`);
  const middle = Math.floor(size / 2);
  const thickness = [[1, 0], [-1, 0], [0, 1], [0, -1]].map(([dx, dy]) => {
    let run = 0;
    for (let r = 0; r <= middle + 2; ++r) {
      const color = at(middle + r * dx, middle + r * dy);
      if (color === Colors.BtnFace)
        break;
      run = color === Colors.Black ? run + 1 : 0;
    }
    return run;
  });
  if (thickness.some(run => run !== 1))
    faults.push(`the outline is ${thickness.join(', ')} device pixels thick across and down`);
  return faults;
}

for (const device of Devices) {
  test(`the page on a ${device.name} screen`, async () => {
    const lesson = await Lesson.open({
      zoom: null, scale: device.scale,
      device: { width: device.width, height: device.height, mobile: device.mobile ?? false, touch: device.touch ?? false },
    });
    try {
      if (device.zoomedTo) {
        const { width, height, scale } = device.zoomedTo;
        await lesson.tab.emulateDevice({ width, height, scale });
        lesson.scale = scale;
        await lesson.tab.waitFor(`document.documentElement.clientWidth === ${width} && window.devicePixelRatio === ${scale}`);
        await lesson.tab.waitFor(`document.getElementById('window').getBoundingClientRect().bottom <= ${height}`);
      }
      const shown = device.zoomedTo ?? device;
      let screen = await lesson.tab.evaluate(`(${readScreen})()`);
      let now = await lesson.read();
      const view = { left: 0, top: 0, right: shown.width, bottom: shown.height };

      // The frame fits the view, as large as the band for the screen's controls leaves it.
      assert.deepEqual(screen.view, { width: shown.width, height: shown.height }, 'width=device-width');
      assert.ok(screen.scroll.width <= screen.view.width && screen.scroll.height <= screen.view.height,
        `nothing to scroll: ${JSON.stringify(screen.scroll)} in ${JSON.stringify(screen.view)}`);
      assert.ok(within(screen.frame, view), JSON.stringify(screen.frame));
      assert.ok(screen.frame.width >= shown.width - 16 - 40 - 1 || screen.frame.height >= shown.height - 16 - 40 - 1,
        `the frame fills the view: ${JSON.stringify(screen.frame)}`);
      assert.ok(Math.abs(screen.frame.width / screen.frame.height - 800 / 600) < 0.01, 'zoomed uniformly');

      assert.deepEqual(screen.memosOver, [0, 0], 'the text boxes show all their text, as at zoom 1');

      // The screen's controls, outside the frame.
      assert.equal(screen.button.shown, true);
      assert.equal(screen.button.name, 'Na celou obrazovku');
      assert.ok(within(screen.button.rect, view) && apart(screen.button.rect, screen.frame), JSON.stringify(screen.button.rect));
      assert.equal(screen.hint.shown, device.hint);
      if (device.hint) {
        assert.equal(screen.hint.text, 'Otočte zařízení na šířku');
        assert.ok(now.targets[0].rect.width < 24, 'the hint is for targets under 24 CSS px');
        assert.ok(within(screen.hint.rect, view) && apart(screen.hint.rect, screen.frame), JSON.stringify(screen.hint.rect));
      } else {
        assert.ok(now.targets[0].rect.width >= 24, `targets of ${now.targets[0].rect.width} CSS px`);
      }

      // Seven whole discs, drawn at the device's pixels times the zoom.
      const ratio = lesson.scale * now.zoom;
      const shot = await lesson.screen(`/tmp/screens-page-${device.name}.png`);
      assert.equal(now.targets.length, 7);
      for (const target of now.targets) {
        const [x0, y0] = [Math.round(target.rect.left * lesson.scale), Math.round(target.rect.top * lesson.scale)];
        assert.equal(screen.canvases[target.index - 1], Math.round(40 * ratio), `target ${target.index}'s backing store`);
        assert.deepEqual(discFaults(shot, x0, y0, ratio), [], `target ${target.index}`);
      }

      // Exercise one, won by touch or with the mouse.
      const max = Lesson.maxOf(now);
      await lesson.clickButton(Hints.Start);
      now = await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
      await lesson.pressTargetWhenFree(max.index);
      now = await lesson.until(n => n.memo2 !== Texts.FirstTaskPrompt);
      assert.equal(now.memo2, Texts.FirstPraise(max.number));
      assert.deepEqual(lesson.tab.errors, []);
    } finally {
      await lesson.close();
    }
  });
}
