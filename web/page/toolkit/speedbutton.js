// A flat picture button, as the desktop's TSpeedButton: no border until the
// pointer is over it, the picture's bottom-left colour transparent, a disabled
// button shows its picture greyed and embossed, and its hint shows after the
// pointer has rested on it for 500 ms, for 2500 ms, enabled or not.

import { ShownCanvas, showAtDevicePixels } from './canvas.js';

// The desktop's palette.
const Face = 0xefefef;
const Light = 0xffffff;
const Dark = 0x9f9f9f;

// Pixels darker than this (of 255) make up the embossed picture of a disabled button.
const EmbossGrayLimit = 192;

export const HintPauseMs = 500;
export const HintHidePauseMs = 2500;

function gray(r, g, b) {
  return Math.floor((r * 11 + g * 16 + b * 5) / 32);
}

// The picture as the button draws it: its pixels with the transparent colour
// taken out, and the dark ones for the disabled look.
export function makeGlyph(image) {
  const { width, height, data } = image;
  const bottomLeft = ((height - 1) * width) * 4;
  const transparent = [data[bottomLeft], data[bottomLeft + 1], data[bottomLeft + 2]];
  const opaque = new Uint8Array(width * height);
  const dark = new Uint8Array(width * height);
  for (let i = 0; i < width * height; ++i) {
    const [r, g, b] = [data[i * 4], data[i * 4 + 1], data[i * 4 + 2]];
    if (r === transparent[0] && g === transparent[1] && b === transparent[2])
      continue;
    opaque[i] = 1;
    dark[i] = gray(r, g, b) < EmbossGrayLimit ? 1 : 0;
  }
  return { width, height, data, opaque, dark };
}

// The button's look at one CSS pixel per pixel: face, flat border, picture;
// RGBA rows as ImageData holds them.
export function renderButton(width, height, glyph, { enabled, hovered, down }) {
  const pixels = new Uint8ClampedArray(width * height * 4);
  const put = (x, y, color) => {
    if (x < 0 || y < 0 || x >= width || y >= height)
      return;
    const at = (y * width + x) * 4;
    pixels[at] = (color >>> 16) & 0xff;
    pixels[at + 1] = (color >>> 8) & 0xff;
    pixels[at + 2] = color & 0xff;
    pixels[at + 3] = 255;
  };
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x)
      put(x, y, Face);
  }
  if (enabled && (hovered || down) && width > 1 && height > 1) {
    const right = width - 1;
    const bottom = height - 1;
    const topLeft = down ? Dark : Light;
    const bottomRight = down ? Light : Dark;
    for (let x = 0; x < right; ++x)
      put(x, 0, topLeft);
    for (let y = 0; y < bottom; ++y)
      put(0, y, topLeft);
    for (let y = 0; y <= bottom; ++y)
      put(right, y, bottomRight);
    for (let x = 0; x <= right; ++x)
      put(x, bottom, bottomRight);
  }
  if (glyph) {
    let left = Math.trunc((width - glyph.width) / 2);
    let top = Math.trunc((height - glyph.height) / 2);
    if (down) {
      left += 1;
      top += 1;
    }
    const layer = (mask, dx, dy, colorAt) => {
      for (let y = 0; y < glyph.height; ++y) {
        for (let x = 0; x < glyph.width; ++x) {
          const i = y * glyph.width + x;
          if (mask[i])
            put(left + x + dx, top + y + dy, colorAt(i));
        }
      }
    };
    if (enabled) {
      const d = glyph.data;
      layer(glyph.opaque, 0, 0, i => (d[i * 4] << 16) | (d[i * 4 + 1] << 8) | d[i * 4 + 2]);
    } else {
      layer(glyph.dark, 1, 1, () => Light);
      layer(glyph.dark, 0, 0, () => Dark);
    }
  }
  return pixels;
}

export class SpeedButton {
  constructor(element, tooltip) {
    this.element = element;
    this.tooltip = tooltip;
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('aria-hidden', 'true');
    element.append(this.canvas);
    this.shown = new ShownCanvas(this.canvas);
    this.width = 0;
    this.height = 0;
    this.ratio = 1;
    this.glyph = null;
    this.enabled = true;
    this.hovered = false;
    this.pressed = false;
    this.pressInside = false;
    this.hint = '';
    this.showHint = false;
    this.hintTimer = null;
    this.hintShown = false;
    this.lastPointer = { x: 0, y: 0 };
    this.onClick = () => {};
    this.listen();
  }

  setSize(width, height) {
    this.width = width;
    this.height = height;
    this.render();
  }

  setRatio(ratio) {
    this.ratio = ratio;
    this.render();
  }

  setEnabled(enabled) {
    this.enabled = enabled;
    this.element.setAttribute('aria-disabled', String(!enabled));
    this.element.tabIndex = enabled ? 0 : -1;
    this.render();
  }

  setPicture(image) {
    this.glyph = makeGlyph(image);
    this.render();
  }

  setHint(hint, showHint) {
    this.hint = hint;
    this.showHint = showHint;
    if (hint)
      this.element.setAttribute('aria-label', hint);
    if (!this.hintWanted())
      this.cancelHint();
  }

  hintWanted() {
    return this.showHint && this.hint !== '';
  }

  render() {
    const { width, height } = this;
    const deviceWidth = Math.max(1, Math.round(width * this.ratio));
    const deviceHeight = Math.max(1, Math.round(height * this.ratio));
    this.shown.resize(deviceWidth, deviceHeight);
    showAtDevicePixels(this.canvas, this.ratio);
    if (width <= 0 || height <= 0)
      return;
    const look = new ImageData(renderButton(width, height, this.glyph, {
      enabled: this.enabled,
      hovered: this.hovered,
      down: this.enabled && this.pressed && this.pressInside,
    }), width, height);
    const context = this.shown.context;
    if (deviceWidth === width && deviceHeight === height) {
      context.putImageData(look, 0, 0);
      return;
    }
    // Pixel art: every picture pixel becomes a block of device pixels.
    const logical = document.createElement('canvas');
    logical.width = width;
    logical.height = height;
    logical.getContext('2d').putImageData(look, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(logical, 0, 0, deviceWidth, deviceHeight);
  }

  restartHintTimer() {
    if (!this.hintWanted() || this.hintShown)
      return;
    clearTimeout(this.hintTimer);
    this.hintTimer = setTimeout(() => this.showHintNow(), HintPauseMs);
  }

  cancelHint() {
    clearTimeout(this.hintTimer);
    this.hintTimer = null;
    if (this.hintShown)
      this.tooltip.hide(this);
    this.hintShown = false;
  }

  showHintNow() {
    if (!this.hintWanted() || !this.hovered)
      return;
    this.hintShown = true;
    this.tooltip.show(this, this.hint, this.lastPointer, HintHidePauseMs);
  }

  inside(event) {
    const box = this.element.getBoundingClientRect();
    return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
  }

  listen() {
    const element = this.element;
    element.addEventListener('pointerenter', event => {
      if (event.pointerType === 'touch')
        return;
      this.hovered = true;
      this.lastPointer = { x: event.pageX, y: event.pageY };
      this.restartHintTimer();
      this.render();
    });
    element.addEventListener('pointerleave', event => {
      if (event.pointerType === 'touch' && !this.hovered)
        return;
      this.hovered = false;
      this.cancelHint();
      this.render();
    });
    element.addEventListener('pointermove', event => {
      this.lastPointer = { x: event.pageX, y: event.pageY };
      if (this.pressed) {
        const inside = this.inside(event);
        if (inside !== this.pressInside) {
          this.pressInside = inside;
          this.render();
        }
      } else if (this.hovered) {
        this.restartHintTimer();
      }
    });
    // The click goes to the page's input queue even when the button looks
    // disabled: an event still in the queue may enable it, and the button
    // decides when the click's turn comes.
    element.addEventListener('pointerdown', event => {
      this.cancelHint();
      if (event.button !== 0)
        return;
      element.setPointerCapture(event.pointerId);
      this.pressed = true;
      this.pressInside = true;
      this.render();
    });
    const release = (event, click) => {
      if (!this.pressed)
        return;
      this.pressed = false;
      if (event.pointerType === 'touch')
        this.hovered = false;
      this.render();
      if (click && this.inside(event))
        this.onClick(false);
    };
    element.addEventListener('pointerup', event => release(event, event.button === 0));
    element.addEventListener('pointercancel', event => release(event, false));
    // A button never takes the focus from the mouse, as a speed button does not,
    // and has no menu.
    element.addEventListener('mousedown', event => event.preventDefault());
    element.addEventListener('contextmenu', event => event.preventDefault());
  }
}

// The one hint window of the page.
export class Tooltip {
  constructor(element) {
    this.element = element;
    this.owner = null;
    this.hideTimer = null;
  }

  show(owner, text, at, hideAfterMs) {
    this.owner = owner;
    this.element.textContent = text;
    this.element.style.left = `${at.x + 2}px`;
    this.element.style.top = `${at.y + 16}px`;
    this.element.hidden = false;
    clearTimeout(this.hideTimer);
    this.hideTimer = setTimeout(() => this.hide(owner), hideAfterMs);
  }

  hide(owner) {
    if (this.owner !== owner)
      return;
    clearTimeout(this.hideTimer);
    this.element.hidden = true;
    this.owner = null;
  }
}
