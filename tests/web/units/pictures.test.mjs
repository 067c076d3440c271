// The page's pixel rules for the target pictures and the button look, without
// a browser: the same rules as the desktop's canvas and speed button.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { ellipsePart, ellipseTest, penWidth, rectanglePart, snapToTwoColors } from '../../../web/page/toolkit/canvas.js';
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
