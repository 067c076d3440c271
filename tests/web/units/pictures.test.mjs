// The page's pixel rules for the target pictures and the button look, without
// a browser: the same rules as the desktop's canvas and speed button.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  arrowheadPixels, ellipsePart, ellipseTest, linePixels, penWidth, polygonTest, rectanglePart, regionPart, roundRectTest,
  snapToTwoColors,
} from '../../../web/page/toolkit/canvas.js';
import { makeGlyph, renderButton } from '../../../web/page/toolkit/speedbutton.js';

// The disc of a target: Ellipse(0, 0, 39, 39) on a 40 × 40 picture, at a pixel ratio.
function disc(scale) {
  const box = { left: 0, top: 0, right: Math.round(39 * scale), bottom: Math.round(39 * scale) };
  const inside = ellipseTest(box);
  const pen = penWidth(scale);
  return (x, y) => ellipsePart(inside, pen, x, y);
}

describe('the disc of a target', () => {
  test('at ratio 1 it covers columns and rows 0 to 38 with a one-pixel outline', () => {
    const part = disc(1);
    for (let k = 0; k < 40; ++k) {
      assert.equal(part(39, k), 0, `column 39, row ${k}`);
      assert.equal(part(k, 39), 0, `row 39, column ${k}`);
    }
    for (const [x, y] of [[0, 0], [38, 0], [0, 38], [38, 38]])
      assert.equal(part(x, y), 0, `corner ${x},${y}`);
    assert.deepEqual([part(19, 0), part(19, 1), part(0, 19), part(1, 19), part(38, 19), part(19, 38)], [1, 2, 1, 2, 1, 1]);
    assert.equal(part(19, 19), 2);
  });

  test('every outline pixel touches the outside in one of four directions, no inside pixel does', () => {
    const part = disc(1);
    for (let y = 0; y < 40; ++y) {
      for (let x = 0; x < 40; ++x) {
        if (part(x, y) === 0)
          continue;
        const touches = [[x - 1, y], [x + 1, y], [x, y - 1], [x, y + 1]].some(([nx, ny]) => part(nx, ny) === 0);
        assert.equal(part(x, y) === 1, touches, `${x},${y}`);
      }
    }
  });

  test('at ratio 2 the same disc is twice as fine, its outline still one device pixel', () => {
    const part = disc(2);
    assert.deepEqual([part(39, 0), part(39, 1), part(39, 2)], [1, 2, 2]);
    assert.equal(part(78, 39), 0);
    assert.equal(part(77, 39), 1);
    assert.equal(part(76, 39), 2);
  });
});

describe('a rectangle', () => {
  test('covers x1..x2-1 and y1..y2-1, its border one pen wide', () => {
    const box = { left: 0, top: 0, right: 40, bottom: 40 };
    assert.deepEqual([rectanglePart(box, 1, 0, 0), rectanglePart(box, 1, 39, 39), rectanglePart(box, 1, 1, 1), rectanglePart(box, 1, 40, 5)], [1, 1, 2, 0]);
    assert.deepEqual([rectanglePart(box, 2, 1, 1), rectanglePart(box, 2, 2, 2)], [1, 2]);
  });
});

// The flowchart's shapes, as the desktop's canvas draws them (its tests in
// tests/toolkit/CanvasPixelRatioTest.cpp ask the same of the same shapes).
describe('the flowchart\'s shapes at ratios 1 and 2', () => {
  const device = (logical, scale) => Math.round(logical * scale);
  const polygon = (points, scale) => {
    const inside = polygonTest(points.map(([x, y]) => [device(x, scale), device(y, scale)]));
    return (x, y) => regionPart(inside, x, y);
  };

  for (const scale of [1, 2]) {
    test(`a four-cornered polygon covers the pixels of the same rectangle (ratio ${scale})`, () => {
      const part = polygon([[4, 6], [40, 6], [40, 30], [4, 30]], scale);
      const box = { left: device(4, scale), top: device(6, scale), right: device(40, scale), bottom: device(30, scale) };
      for (let y = 0; y < device(48, scale); ++y)
        for (let x = 0; x < device(48, scale); ++x)
          assert.equal(part(x, y), rectanglePart(box, 1, x, y), `${x},${y}`);
    });

    test(`a diamond's outline is one device pixel down every column (ratio ${scale})`, () => {
      const part = polygon([[24, 2], [46, 24], [24, 46], [2, 24]], scale);
      assert.equal(part(device(24, scale), device(24, scale)), 2);
      assert.equal(part(device(4, scale), device(4, scale)), 0);
      for (const x of [device(13, scale), device(24, scale), device(35, scale)]) {
        let y = 0;
        while (part(x, y) === 0)
          ++y;
        assert.deepEqual([part(x, y), part(x, y + 1)], [1, 2], `column ${x}`);
      }
    });

    test(`a rounded box has half circle ends and straight sides (ratio ${scale})`, () => {
      const box = { left: device(2, scale), top: device(10, scale), right: device(46, scale), bottom: device(30, scale) };
      const inside = roundRectTest(box, device(20, scale) / 2, device(20, scale) / 2);
      const part = (x, y) => regionPart(inside, x, y);
      const d = logical => device(logical, scale);
      assert.equal(part(d(2), d(10)), 0, 'the corner is rounded off');
      assert.deepEqual([part(d(2) - 1, d(20)), part(d(2), d(20)), part(d(2) + 1, d(20))], [0, 1, 2]);
      assert.deepEqual([part(d(24), d(10)), part(d(24), d(10) + 1)], [1, 2]);
      assert.deepEqual([part(d(24), d(30) - 1), part(d(24), d(30))], [1, 0]);
    });

    test(`a line is one device pixel wide and has both its ends (ratio ${scale})`, () => {
      const d = logical => device(logical, scale);
      const pixels = [...linePixels(d(5), d(5), d(30), d(5)), ...linePixels(d(30), d(5), d(30), d(40))];
      const set = new Set(pixels.map(([x, y]) => `${x},${y}`));
      assert.equal(set.size, (d(30) - d(5) + 1) + (d(40) - d(5)));
      // Along the top, short of the corner, where the line turns down.
      for (let x = d(5); x < d(30); ++x)
        assert.ok(set.has(`${x},${d(5)}`) && !set.has(`${x},${d(5) + 1}`) && !set.has(`${x},${d(5) - 1}`), `column ${x}`);
      assert.ok(set.has(`${d(30)},${d(40)}`) && !set.has(`${d(30)},${d(40) + 1}`));
    });

    test(`an arrowhead widens from its tip to a base of the half widths at the device's size (ratio ${scale})`, () => {
      const d = logical => device(logical, scale);
      const rows = d(8);
      const pixels = arrowheadPixels(d(20), d(30), 0, 1, rows, d(4));
      const width = y => pixels.filter(p => p[1] === y).length;
      assert.equal(width(d(30)), 1);
      assert.equal(width(d(30) + 1), 0);
      assert.equal(width(d(30) - rows + 1), 2 * d(4) + 1);
      assert.equal(width(d(30) - rows), 0);
      for (const [x, y] of pixels)
        assert.ok(pixels.some(([mx, my]) => my === y && mx === 2 * d(20) - x), `${x},${y} has its mirror image`);
    });
  }
});

describe('text is snapped to the brush and the font colour', () => {
  test('each pixel takes the colour its ink is nearer to', () => {
    const yellow = 0xfafaaa;
    const black = 0x000000;
    const data = new Uint8ClampedArray([250, 250, 170, 255, 140, 140, 95, 255, 110, 110, 75, 255, 10, 10, 5, 128]);
    snapToTwoColors(data, yellow, black);
    assert.deepEqual(Array.from(data), [250, 250, 170, 255, 250, 250, 170, 255, 0, 0, 0, 255, 0, 0, 0, 255]);
  });

  test('a font in the brush colour leaves the brush', () => {
    const data = new Uint8ClampedArray([0, 0, 0, 255]);
    snapToTwoColors(data, 0xffffff, 0xffffff);
    assert.deepEqual(Array.from(data), [255, 255, 255, 255]);
  });
});

// A 4 × 4 picture: the bottom-left colour (white) is transparent, one dark and
// one light pixel.
function picture() {
  const white = [255, 255, 255, 255];
  const data = [];
  for (let i = 0; i < 16; ++i)
    data.push(...white);
  data.splice(5 * 4, 4, 0, 0, 128, 255); // (1, 1) dark blue
  data.splice(6 * 4, 4, 250, 240, 200, 255); // (2, 1) light
  return makeGlyph({ width: 4, height: 4, data: new Uint8ClampedArray(data) });
}

function colorAt(pixels, width, x, y) {
  const at = (y * width + x) * 4;
  return (pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2];
}

describe('the button look', () => {
  const face = 0xefefef, light = 0xffffff, dark = 0x9f9f9f;

  test('an enabled button shows its picture centred, the bottom-left colour transparent', () => {
    const pixels = renderButton(10, 10, picture(), { enabled: true, hovered: false, down: false });
    assert.equal(colorAt(pixels, 10, 4, 4), 0x000080);
    assert.equal(colorAt(pixels, 10, 5, 4), 0xfaf0c8);
    assert.equal(colorAt(pixels, 10, 3, 3), face, 'transparent');
  });

  test('a disabled button shows the dark pixels embossed and nothing else of its picture', () => {
    const pixels = renderButton(10, 10, picture(), { enabled: false, hovered: true, down: false });
    assert.equal(colorAt(pixels, 10, 4, 4), dark);
    assert.equal(colorAt(pixels, 10, 5, 5), light);
    assert.equal(colorAt(pixels, 10, 5, 4), face, 'a light pixel is not part of the embossed picture');
    assert.equal(colorAt(pixels, 10, 0, 0), face, 'no border on a disabled button');
  });

  test('the flat border shows under the pointer and turns over while pressed', () => {
    const hovered = renderButton(10, 10, null, { enabled: true, hovered: true, down: false });
    assert.deepEqual([colorAt(hovered, 10, 5, 0), colorAt(hovered, 10, 0, 5), colorAt(hovered, 10, 9, 5), colorAt(hovered, 10, 5, 9)], [light, light, dark, dark]);
    const down = renderButton(10, 10, picture(), { enabled: true, hovered: true, down: true });
    assert.deepEqual([colorAt(down, 10, 5, 0), colorAt(down, 10, 9, 5)], [dark, light]);
    assert.equal(colorAt(down, 10, 5, 5), 0x000080, 'the picture moves one pixel down and right');
  });
});
