// What a target picture must look like on the screen, worked out here on its
// own: the disc by the pixel-centre rule at the screen's ratio, the digits
// recognised by comparing them with every number from 0 to 99 drawn in the
// same face by the browser itself.

import { Colors } from './lesson.mjs';

// 0 outside, 1 outline, 2 inside the disc Ellipse(0, 0, 39, 39), at device pixel (x, y).
export function discPart(scale, x, y) {
  const size = Math.round(39 * scale);
  const pen = 1;
  const inside = (px, py) => {
    const dx = (px + 0.5 - size / 2) / (size / 2);
    const dy = (py + 0.5 - size / 2) / (size / 2);
    return dx * dx + dy * dy <= 1;
  };
  if (!inside(x, y))
    return 0;
  for (let k = 1; k <= pen; ++k) {
    if (!inside(x - k, y) || !inside(x + k, y) || !inside(x, y - k) || !inside(x, y + k))
      return 1;
  }
  return 2;
}

// For each number 0..99, the device pixels its digits ink when written at (10, 10)
// in 21 px, at the ratio.
function numberInk(scale) {
  const canvas = document.createElement('canvas');
  const size = Math.round(40 * scale);
  canvas.width = size;
  canvas.height = size;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const family = 'Tahoma, "Liberation Sans"';
  const inks = [];
  for (let n = 0; n < 100; ++n) {
    context.fillStyle = '#fff';
    context.fillRect(0, 0, size, size);
    // The font's own ascent, rounded to the nearest pixel as the desktop does
    // (measured large, past the browser's own rounding).
    context.font = `1000px ${family}`;
    const ascent = Math.round(context.measureText(String(n)).fontBoundingBoxAscent * 21 / 1000);
    context.font = `${21 * scale}px ${family}`;
    context.fillStyle = '#000';
    context.fillText(String(n), Math.round(10 * scale), Math.round((10 + ascent) * scale));
    const data = context.getImageData(0, 0, size, size).data;
    const ink = [];
    for (let i = 0; i < size * size; ++i) {
      if (data[i * 4] < 128)
        ink.push(i);
    }
    inks.push(ink);
  }
  return inks;
}

export async function referenceInks(lesson) {
  return lesson.tab.evaluate(`(${numberInk})(${lesson.scale})`);
}

// Looks at target picture k on the screen: which colours it shows where, and which number it shows.
export function lookAtTarget(screen, target, scale, inks, fill) {
  const size = Math.round(40 * scale);
  const [x0, y0] = screen.device(target.left, target.top);
  const problems = [];
  const ink = new Set();
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const color = screen.at(x0 + x, y0 + y);
      const part = discPart(scale, x, y);
      // Outside the number's cell the disc alone decides the colour.
      const inCell = x >= 10 * scale && y >= 10 * scale && y < 33 * scale && x < 36 * scale;
      if (color === Colors.Black && part === 2)
        ink.add(y * size + x);
      if (inCell && part !== 0) {
        if (color !== fill && color !== Colors.Black)
          problems.push(`${x},${y} is #${color.toString(16)} in the number's cell`);
        continue;
      }
      const expected = [Colors.BtnFace, Colors.Black, fill][part];
      if (color !== expected && !(inCell && color === fill))
        problems.push(`${x},${y} is #${color.toString(16)}, not #${expected.toString(16)}`);
    }
  }
  // The number whose digits differ from the picture's in the fewest pixels inside the disc.
  let best = { number: -1, misses: Infinity };
  inks.forEach((reference, number) => {
    const inside = reference.filter(i => discPart(scale, i % size, Math.floor(i / size)) === 2);
    let misses = inside.filter(i => !ink.has(i)).length;
    const referenceSet = new Set(inside);
    for (const i of ink) {
      if (!referenceSet.has(i))
        ++misses;
    }
    if (misses < best.misses)
      best = { number, misses };
  });
  return { problems, shows: best.number, misses: best.misses, inkPixels: ink.size };
}

// Where target picture k really is on a screenshot taken while the targets
// move: the offset from its last known place (in CSS pixels) at which the
// screen shows its outline best.
export function locateDisc(screen, target, scale, reach = 10) {
  const outline = [];
  const size = Math.round(40 * scale);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      if (discPart(scale, x, y) === 1)
        outline.push([x, y]);
    }
  }
  let best = { dx: 0, dy: 0, hits: -1 };
  for (let dy = -reach; dy <= reach; ++dy) {
    for (let dx = -reach; dx <= reach; ++dx) {
      const [x0, y0] = screen.device(target.left + dx, target.top + dy);
      const hits = outline.filter(([x, y]) => screen.at(x0 + x, y0 + y) === Colors.Black).length;
      if (hits > best.hits)
        best = { dx, dy, hits };
    }
  }
  return best;
}

// The credit line's twenty cells on a screen: how many of their pixels are
// white, and how many the ink of a shade of red (black among them).
export const CreditCellPixels = 20 * 7 * 12;
export function creditLineInk(screen) {
  let white = 0, ink = 0;
  for (let k = 1; k <= 20; ++k) {
    const [x, y] = screen.device(605 + 8 * k, 552);
    for (let dy = 0; dy < 12; ++dy) {
      for (let dx = 0; dx < 7; ++dx) {
        const color = screen.at(x + dx, y + dy);
        if (color === 0xffffff)
          ++white;
        else if ((color & 0x00ffff) === 0)
          ++ink;
      }
    }
  }
  return { white, ink };
}
