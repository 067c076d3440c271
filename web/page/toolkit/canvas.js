// A retained picture, as the desktop's TCanvas draws it: exact colours, no
// antialiasing. It is drawn at the screen's pixel ratio: a picture of w × h
// CSS pixels has round(w·r) × round(h·r) device pixels, coordinates map to
// round(x·r), and a pen is one device pixel wide, as the desktop's (a GDI pen). At ratio 1 the rules
// are the desktop's to the pixel:
// - a rectangle covers columns x1..x2-1 and rows y1..y2-1, its border in the pen;
// - an ellipse covers the pixels whose centre lies in the ellipse inscribed in
//   that box; those with a neighbour outside it (4 directions, up to the pen's
//   width) are its outline;
// - a rounded box and a polygon cover the pixels whose centre lies inside
//   them (a polygon's corners land on device pixel edges), outlined as an
//   ellipse is;
// - a line covers Bresenham's pixels between the device pixels of its ends,
//   both included, and an arrowhead grows from its tip row by row;
// - a text's cell (advance × font height) is filled with the brush, then the
//   glyphs are drawn in the font colour and every pixel of the cell is snapped
//   to one of the two, since browsers draw text antialiased.

export function deviceScale(ratio) {
  return ratio > 0 ? ratio : 1;
}

// A canvas of so many device pixels shows on exactly as many: its CSS size is
// theirs at the ratio, not the logical one, which at a zoom may end in a
// fraction of a device pixel and be resampled.
export function showAtDevicePixels(canvas, ratio) {
  canvas.style.width = `${canvas.width / ratio}px`;
  canvas.style.height = `${canvas.height / ratio}px`;
}

function orderedBox(x1, y1, x2, y2, scale) {
  const left = Math.round(Math.min(x1, x2) * scale);
  const right = Math.round(Math.max(x1, x2) * scale);
  const top = Math.round(Math.min(y1, y2) * scale);
  const bottom = Math.round(Math.max(y1, y2) * scale);
  return { left, top, right, bottom };
}

export function penWidth() {
  return 1;
}

// 0 outside, 1 outline, 2 inside, for the device pixel (x, y).
// A rectangle's inside: its box less the pen all round (empty where the pen fills it).
export function rectangleInside(box, pen) {
  return { left: box.left + pen, top: box.top + pen, right: box.right - pen, bottom: box.bottom - pen };
}

export function rectanglePart(box, pen, x, y) {
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom)
    return 0;
  const inside = rectangleInside(box, pen);
  return x >= inside.left && x < inside.right && y >= inside.top && y < inside.bottom ? 2 : 1;
}

export function ellipseTest(box) {
  const cx = (box.left + box.right) / 2;
  const cy = (box.top + box.bottom) / 2;
  const rx = (box.right - box.left) / 2;
  const ry = (box.bottom - box.top) / 2;
  return (px, py) => {
    const dx = (px + 0.5 - cx) / rx;
    const dy = (py + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
}

export function ellipsePart(inside, pen, x, y) {
  if (!inside(x, y))
    return 0;
  for (let k = 1; k <= pen; ++k) {
    if (!inside(x - k, y) || !inside(x + k, y) || !inside(x, y - k) || !inside(x, y + k))
      return 1;
  }
  return 2;
}

// The outline of a region: its pixels with a neighbour outside it.
export function regionPart(inside, x, y) {
  if (!inside(x, y))
    return 0;
  return !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1) ? 1 : 2;
}

// A box with its corners rounded by quarters of an rx × ry (radii) ellipse.
export function roundRectTest(box, rx, ry) {
  return (px, py) => {
    const cx = px + 0.5;
    const cy = py + 0.5;
    if (cx < box.left || cx > box.right || cy < box.top || cy > box.bottom)
      return false;
    if (rx <= 0 || ry <= 0)
      return true;
    const ex = Math.min(Math.max(cx, box.left + rx), box.right - rx);
    const ey = Math.min(Math.max(cy, box.top + ry), box.bottom - ry);
    const dx = (cx - ex) / rx;
    const dy = (cy - ey) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
}

// Even-odd crossings of a ray to the right of the pixel's centre; corners as
// [x, y] in device pixels.
export function polygonTest(corners) {
  return (px, py) => {
    const cx = px + 0.5;
    const cy = py + 0.5;
    let inside = false;
    for (let i = 0, j = corners.length - 1; i < corners.length; j = i++) {
      const [ax, ay] = corners[i];
      const [bx, by] = corners[j];
      if ((ay > cy) !== (by > cy) && cx < ax + (cy - ay) * (bx - ax) / (by - ay))
        inside = !inside;
    }
    return inside;
  };
}

// The device pixels of a line between two device pixels, both ends included.
export function linePixels(x, y, x2, y2) {
  const pixels = [];
  const dx = Math.abs(x2 - x);
  const dy = -Math.abs(y2 - y);
  const sx = x < x2 ? 1 : -1;
  const sy = y < y2 ? 1 : -1;
  let error = dx + dy;
  for (;;) {
    pixels.push([x, y]);
    if (x === x2 && y === y2)
      return pixels;
    const twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// An arrowhead's device pixels: row k behind the tip 2·w(k) + 1 wide, w
// growing evenly to the half width.
export function arrowheadPixels(tipX, tipY, dx, dy, rows, half) {
  const pixels = [];
  for (let k = 0; k < rows; ++k) {
    const w = Math.floor((2 * k * half + rows) / (2 * rows));
    for (let across = -w; across <= w; ++across)
      pixels.push(dy !== 0 ? [tipX + across, tipY - k * dy] : [tipX - k * dx, tipY + across]);
  }
  return pixels;
}

function rgb(color) {
  return [(color >>> 16) & 0xff, (color >>> 8) & 0xff, color & 0xff];
}

// A font's ascent and descent per em. Browsers round them at a small size each
// its own way (Chromium to the nearest pixel, Firefox up), where the desktop
// rounds the font's own to the nearest pixel; at this size their rounding is
// lost in the division.
const MeasuredSize = 1000;
const EmMetrics = new Map();

function emMetrics(context, family) {
  let metrics = EmMetrics.get(family);
  if (!metrics) {
    context.font = `${MeasuredSize}px ${family}`;
    const measured = context.measureText('0');
    metrics = { ascent: measured.fontBoundingBoxAscent / MeasuredSize, descent: measured.fontBoundingBoxDescent / MeasuredSize };
    EmMetrics.set(family, metrics);
  }
  return metrics;
}

export function cssColor(color) {
  return '#' + (color >>> 0).toString(16).padStart(6, '0');
}

// Each pixel becomes the brush or the font colour, whichever its ink is nearer.
export function snapToTwoColors(data, brush, font) {
  const [br, bg, bb] = rgb(brush);
  const [fr, fg, fb] = rgb(font);
  const dr = fr - br, dg = fg - bg, db = fb - bb;
  const span = dr * dr + dg * dg + db * db;
  for (let i = 0; i < data.length; i += 4) {
    const ink = span === 0 ? 0 : ((data[i] - br) * dr + (data[i + 1] - bg) * dg + (data[i + 2] - bb) * db) / span;
    const [r, g, b] = ink >= 0.5 ? [fr, fg, fb] : [br, bg, bb];
    data[i] = r;
    data[i + 1] = g;
    data[i + 2] = b;
    data[i + 3] = 255;
  }
}

// A canvas's context for bitmaps handed over to it, where the browser can
// draw a bitmap off the page (null: it cannot).
function bitmapRenderer(canvas) {
  return typeof OffscreenCanvas === 'function' ? canvas.getContext('bitmaprenderer') : null;
}

// A canvas in the page and the drawing it shows, of so many device pixels.
class DrawingShown {
  get width() {
    return this.drawing.width;
  }

  get height() {
    return this.drawing.height;
  }

  // A new size wipes the drawing.
  sizeDrawing(width, height) {
    this.drawing.width = width;
    this.drawing.height = height;
  }

  // Shown once the task that draws has ended, however much it drew.
  showSoon() {
    if (this.waiting)
      return;
    this.waiting = true;
    queueMicrotask(() => this.show());
  }
}

// A canvas that shows what is drawn on another, handed over as a bitmap once
// the drawing is done. A browser keeps such a bitmap from frame to frame; a
// canvas drawn on in place goes to the compositor anew with every frame, and
// the window holds a dozen while its numbers move. Where the browser lacks
// what this needs, the drawing is on the canvas itself.
export class ShownCanvas extends DrawingShown {
  constructor(canvas) {
    super();
    this.canvas = canvas;
    this.renderer = bitmapRenderer(canvas);
    this.drawing = this.renderer ? new OffscreenCanvas(canvas.width, canvas.height) : canvas;
    this.context = this.drawing.getContext('2d', { willReadFrequently: true });
    this.waiting = false;
  }

  // Wipes the drawing, as a canvas's new size does; it shows at the ratio.
  resize(width, height, ratio = null) {
    this.sizeDrawing(width, height);
    if (this.renderer) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    if (ratio !== null)
      showAtDevicePixels(this.canvas, ratio);
    this.changed();
  }

  // Where the drawing may hold anything, in device pixels.
  held() {
    return { left: 0, top: 0, right: this.width, bottom: this.height };
  }

  // Shown once the task that draws has ended, however much it drew; box, in
  // device pixels and within the drawing, is where it drew (null: anywhere).
  changed(box = null) {
    if (this.renderer)
      this.showSoon();
  }

  // The whole drawing made blank.
  wiped() {
    this.changed();
  }

  show() {
    this.waiting = false;
    const bitmap = this.drawing.transferToImageBitmap();
    // The hand-over leaves the drawing blank; it keeps what it holds.
    const context = this.context;
    context.save();
    context.resetTransform();
    context.globalAlpha = 1;
    context.globalCompositeOperation = 'copy';
    context.drawImage(bitmap, 0, 0);
    context.restore();
    this.renderer.transferFromImageBitmap(bitmap);
  }
}

const union = (a, b) => (!a ? b : !b ? a : {
  left: Math.min(a.left, b.left), top: Math.min(a.top, b.top),
  right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom),
});
const sameBox = (a, b) => a === b || (a && b && a.left === b.left && a.top === b.top && a.right === b.right && a.bottom === b.bottom);

// The window's own surface: a drawing as large as the client area, of which
// the page shows only the part that holds anything (the credit line, as a
// rule). A canvas in the page goes to the compositor at a cost that grows
// with its size, and the numbers move every 5 ms; the drawing itself is in
// no page. Its shown part grows with what is drawn, and a wipe leaves nothing
// shown. That part is handed over as a bitmap, as a ShownCanvas's drawing
// is, where the browser can: the credit line changes ten times a second, the
// frames come sixty.
export class BoundedCanvas extends DrawingShown {
  constructor(canvas) {
    super();
    this.canvas = canvas;
    this.renderer = bitmapRenderer(canvas);
    this.view = this.renderer ? null : canvas.getContext('2d');
    // What the renderer is handed: the shown part, drawn anew each time.
    this.frame = null;
    this.frameContext = null;
    this.drawing = canvas.ownerDocument.createElement('canvas');
    this.context = this.drawing.getContext('2d', { willReadFrequently: true });
    this.ratio = 1;
    this.bounds = null;
    this.damage = null;
    this.waiting = false;
    this.place();
  }

  resize(width, height, ratio = null) {
    this.sizeDrawing(width, height);
    if (ratio !== null)
      this.ratio = ratio;
    this.wiped();
  }

  held() {
    return this.bounds;
  }

  changed(box = null) {
    this.damage = union(this.damage, box ?? { left: 0, top: 0, right: this.width, bottom: this.height });
    this.showSoon();
  }

  wiped() {
    this.bounds = this.damage = null;
    this.place();
    if (this.renderer)
      this.renderer.transferFromImageBitmap(null);
  }

  // The shown canvas over the part of the drawing in bounds, at its device pixels.
  place() {
    const box = this.bounds ?? { left: 0, top: 0, right: 0, bottom: 0 };
    this.canvas.width = box.right - box.left;
    this.canvas.height = box.bottom - box.top;
    showAtDevicePixels(this.canvas, this.ratio);
    this.canvas.style.translate = `${box.left / this.ratio}px ${box.top / this.ratio}px`;
  }

  show() {
    this.waiting = false;
    const damage = this.damage;
    this.damage = null;
    if (!damage)
      return;
    const bounds = union(this.bounds, damage);
    const grown = !sameBox(bounds, this.bounds);
    if (grown) {
      this.bounds = bounds;
      this.place();
    }
    if (this.renderer) {
      // The hand-over leaves the frame blank, so all of the shown part goes each time.
      const width = bounds.right - bounds.left;
      const height = bounds.bottom - bounds.top;
      if (!this.frame || this.frame.width !== width || this.frame.height !== height) {
        this.frame = new OffscreenCanvas(width, height);
        this.frameContext = this.frame.getContext('2d');
      }
      this.frameContext.drawImage(this.drawing, bounds.left, bounds.top, width, height, 0, 0, width, height);
      this.renderer.transferFromImageBitmap(this.frame.transferToImageBitmap());
      return;
    }
    // A new size wiped the shown canvas: all of it is copied again.
    const copied = grown ? bounds : damage;
    const width = copied.right - copied.left;
    const height = copied.bottom - copied.top;
    const x = copied.left - bounds.left;
    const y = copied.top - bounds.top;
    this.view.clearRect(x, y, width, height);
    this.view.drawImage(this.drawing, copied.left, copied.top, width, height, x, y, width, height);
  }
}

export class Picture {
  // canvas: the element to draw on; width, height: its size in CSS pixels;
  // background: the colour it starts in (null: transparent). A retained
  // picture is drawn anew at a new pixel ratio; one that is not (the window's
  // own surface) is wiped then, as a window is by a repaint.
  constructor(canvas, width, height, ratio, background, retained) {
    this.canvas = canvas;
    this.shown = retained ? new ShownCanvas(canvas) : new BoundedCanvas(canvas);
    this.context = this.shown.context;
    this.width = width;
    this.height = height;
    this.background = background;
    this.retained = retained;
    this.operations = [];
    this.setRatio(ratio);
  }

  setRatio(ratio) {
    this.scale = deviceScale(ratio);
    this.shown.resize(Math.max(1, Math.round(this.width * this.scale)), Math.max(1, Math.round(this.height * this.scale)), this.scale);
    const operations = this.operations;
    this.operations = [];
    this.clear();
    for (const operation of operations)
      this[operation.name](...operation.args);
  }

  // Grows the picture, keeping what it holds; it never shrinks.
  growTo(width, height) {
    if (width <= this.width && height <= this.height)
      return;
    const kept = document.createElement('canvas');
    kept.width = this.shown.width;
    kept.height = this.shown.height;
    kept.getContext('2d').drawImage(this.shown.drawing, 0, 0);
    const held = this.shown.held();
    this.width = Math.max(this.width, width);
    this.height = Math.max(this.height, height);
    this.setRatio(this.scale);
    this.context.drawImage(kept, 0, 0);
    if (held)
      this.shown.changed(held);
  }

  clear() {
    if (this.background === null) {
      this.context.clearRect(0, 0, this.shown.width, this.shown.height);
      this.shown.wiped();
    } else {
      this.context.fillStyle = cssColor(this.background);
      this.context.fillRect(0, 0, this.shown.width, this.shown.height);
      this.shown.changed();
    }
  }

  remember(name, args, coversAll) {
    if (!this.retained)
      return;
    if (coversAll)
      this.operations = [];
    this.operations.push({ name, args });
  }

  clipped(box) {
    const left = Math.max(0, box.left);
    const top = Math.max(0, box.top);
    const right = Math.min(this.shown.width, box.right);
    const bottom = Math.min(this.shown.height, box.bottom);
    return right > left && bottom > top ? { left, top, right, bottom } : null;
  }

  paint(box, partAt, pen, brush) {
    const area = this.clipped(box);
    if (!area)
      return;
    const width = area.right - area.left;
    const image = this.context.getImageData(area.left, area.top, width, area.bottom - area.top);
    const colors = [null, rgb(pen), rgb(brush)];
    const data = image.data;
    for (let y = area.top; y < area.bottom; ++y) {
      for (let x = area.left; x < area.right; ++x) {
        const part = partAt(x, y);
        if (part === 0)
          continue;
        const at = ((y - area.top) * width + (x - area.left)) * 4;
        const color = colors[part];
        data[at] = color[0];
        data[at + 1] = color[1];
        data[at + 2] = color[2];
        data[at + 3] = 255;
      }
    }
    this.context.putImageData(image, area.left, area.top);
    this.shown.changed(area);
  }

  rectangle(x1, y1, x2, y2, pen, brush) {
    const coversAll = Math.min(x1, x2) <= 0 && Math.min(y1, y2) <= 0
      && Math.max(x1, x2) >= this.width && Math.max(y1, y2) >= this.height;
    this.remember('rectangle', [x1, y1, x2, y2, pen, brush], coversAll);
    // Whole device pixels, so the canvas's own fills are exact, and far
    // quicker than pixel by pixel.
    const box = orderedBox(x1, y1, x2, y2, this.scale);
    const inside = rectangleInside(box, penWidth());
    const context = this.context;
    context.fillStyle = cssColor(pen);
    context.fillRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (inside.right > inside.left && inside.bottom > inside.top) {
      context.fillStyle = cssColor(brush);
      context.fillRect(inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top);
    }
    const area = this.clipped(box);
    if (area)
      this.shown.changed(area);
  }

  ellipse(x1, y1, x2, y2, pen, brush) {
    this.remember('ellipse', [x1, y1, x2, y2, pen, brush], false);
    const box = orderedBox(x1, y1, x2, y2, this.scale);
    const width = penWidth();
    const inside = ellipseTest(box);
    this.paint(box, (x, y) => ellipsePart(inside, width, x, y), pen, brush);
  }

  roundRect(x1, y1, x2, y2, width, height, pen, brush) {
    this.remember('roundRect', [x1, y1, x2, y2, width, height, pen, brush], false);
    const box = orderedBox(x1, y1, x2, y2, this.scale);
    const rx = Math.min(Math.round(Math.abs(width) * this.scale) / 2, (box.right - box.left) / 2);
    const ry = Math.min(Math.round(Math.abs(height) * this.scale) / 2, (box.bottom - box.top) / 2);
    const inside = roundRectTest(box, rx, ry);
    this.paint(box, (x, y) => regionPart(inside, x, y), pen, brush);
  }

  // xy: the corners' x, y pairs in CSS pixels.
  polygon(xy, pen, brush) {
    this.remember('polygon', [xy, pen, brush], false);
    if (xy.length < 6)
      return;
    const corners = [];
    for (let k = 0; k < xy.length; k += 2)
      corners.push([Math.round(xy[k] * this.scale), Math.round(xy[k + 1] * this.scale)]);
    const xs = corners.map(c => c[0]);
    const ys = corners.map(c => c[1]);
    const box = { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs), bottom: Math.max(...ys) };
    const inside = polygonTest(corners);
    this.paint(box, (x, y) => regionPart(inside, x, y), pen, brush);
  }

  polyline(xy, pen) {
    this.remember('polyline', [xy, pen], false);
    const pixels = [];
    const device = k => Math.round(xy[k] * this.scale);
    for (let k = 2; k + 1 < xy.length; k += 2)
      pixels.push(...linePixels(device(k - 2), device(k - 1), device(k), device(k + 1)));
    this.put(pixels, pen);
  }

  arrowhead(x, y, dx, dy, length, halfWidth, pen) {
    this.remember('arrowhead', [x, y, dx, dy, length, halfWidth, pen], false);
    const s = this.scale;
    this.put(arrowheadPixels(Math.round(x * s), Math.round(y * s), dx, dy, Math.round(length * s), Math.round(halfWidth * s)), pen);
  }

  // Device pixels in one colour.
  put(pixels, color) {
    if (pixels.length === 0)
      return;
    const xs = pixels.map(p => p[0]);
    const ys = pixels.map(p => p[1]);
    const box = { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs) + 1, bottom: Math.max(...ys) + 1 };
    const wanted = new Set(pixels.map(([px, py]) => py * 65536 + px));
    this.paint(box, (px, py) => (wanted.has(py * 65536 + px) ? 1 : 0), color, color);
  }

  textOut(x, y, text, family, pixelSize, color, brush) {
    this.remember('textOut', [x, y, text, family, pixelSize, color, brush], false);
    this.drawText(x, y, text, family, pixelSize, color, brush, null);
  }

  // Centred in the box, clipped to it.
  textInBox(x1, y1, x2, y2, text, family, pixelSize, color, brush) {
    this.remember('textInBox', [x1, y1, x2, y2, text, family, pixelSize, color, brush], false);
    const cell = this.measure(text, family, pixelSize);
    const x = x1 + Math.trunc((x2 - x1 - cell.width) / 2);
    const y = y1 + Math.trunc((y2 - y1 - cell.height) / 2);
    this.drawText(x, y, text, family, pixelSize, color, brush, orderedBox(x1, y1, x2, y2, this.scale));
  }

  // The text's cell: its advance, and the ascent and height of the face.
  measure(text, family, pixelSize) {
    const context = this.context;
    // Measured at the font's own size (the em box), as the desktop measures it.
    const em = emMetrics(context, family);
    const ascent = Math.round(em.ascent * pixelSize);
    context.font = `${pixelSize}px ${family}`;
    return { width: Math.round(context.measureText(text).width), ascent, height: ascent + Math.round(em.descent * pixelSize) };
  }

  drawText(x, y, text, family, pixelSize, color, brush, clip) {
    const context = this.context;
    const { width: cellWidth, ascent, height: cellHeight } = this.measure(text, family, pixelSize);
    let box = orderedBox(x, y, x + cellWidth, y + cellHeight, this.scale);
    if (clip) {
      box = { left: Math.max(box.left, clip.left), top: Math.max(box.top, clip.top),
        right: Math.min(box.right, clip.right), bottom: Math.min(box.bottom, clip.bottom) };
    }
    const area = this.clipped(box);
    if (!area)
      return;
    const width = area.right - area.left;
    const height = area.bottom - area.top;
    context.save();
    context.beginPath();
    context.rect(area.left, area.top, width, height);
    context.clip();
    context.fillStyle = cssColor(brush);
    context.fillRect(area.left, area.top, width, height);
    context.font = `${pixelSize * this.scale}px ${family}`;
    context.fillStyle = cssColor(color);
    context.textBaseline = 'alphabetic';
    context.fillText(text, Math.round(x * this.scale), Math.round((y + ascent) * this.scale));
    context.restore();
    const image = context.getImageData(area.left, area.top, width, height);
    snapToTwoColors(image.data, brush, color);
    context.putImageData(image, area.left, area.top);
    this.shown.changed(area);
  }
}
