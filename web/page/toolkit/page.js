// The page's side of the lesson's toolkit: the DOM and canvas work for the
// controls the C++ side builds (web/toolkit/), which it knows by their ids, and
// the page's events, which it passes back to them.

import { BitmapFiles } from './bitmaps.js';
import { Picture, cssColor } from './canvas.js';
import { ErrorBox } from './errorbox.js';
import { InputQueue } from './events.js';
import { SpeedButton, Tooltip } from './speedbutton.js';
import { Scheduler } from './timers.js';

// Live regions out of sight, so that a screen reader says what appears
// wherever the focus is: a text box is followed only while it has the focus,
// and a region that merely shows is not read. Each message is a new node, and
// every other one ends in a no-break space, which is not heard: Orca takes a
// text that is inserted twice running for one message, so the same warning
// given twice would be read once.
class Announcements {
  constructor(parent) {
    const region = politeness => {
      const element = parent.ownerDocument.createElement('div');
      element.className = 'announcements';
      element.setAttribute('aria-live', politeness);
      element.setAttribute('aria-atomic', 'true');
      parent.append(element);
      return element;
    };
    this.regions = { assertive: region('assertive'), polite: region('polite') };
  }

  assertive(text) {
    this.say(this.regions.assertive, text);
  }

  polite(text) {
    this.say(this.regions.polite, text);
  }

  say(region, text) {
    const message = region.ownerDocument.createElement('p');
    region.dataset.odd = region.dataset.odd === 'true' ? 'false' : 'true';
    message.textContent = region.dataset.odd === 'true' ? text : `${text}\u00a0`;
    region.replaceChildren(message);
  }
}

// As the C++ side numbers them (web/toolkit/Page.h).
const Kind = { Label: 1, Memo: 2, Button: 3, Image: 4, WindowCanvas: 5 };

// The text boxes are windows of their own on the desktop and lie above all else.
const MemoLayer = 1000;

const BrowserClock = {
  now: () => performance.now(),
  setTimeout: (callback, ms) => setTimeout(callback, ms),
  clearTimeout: handle => clearTimeout(handle),
};

const KeyboardKeys = new Set(['Tab', ' ', 'Enter', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);

export class Page {
  constructor(document) {
    this.document = document;
    this.window = document.getElementById('window');
    this.caption = document.getElementById('caption');
    this.client = document.getElementById('client');
    this.errorBox = new ErrorBox(document.getElementById('error-box'));
    this.tooltip = new Tooltip(document.getElementById('hint'));
    this.files = new BitmapFiles(document.baseURI);
    this.queue = new InputQueue(this.errorBox);
    this.timers = new Scheduler(BrowserClock, id => this.module._hm_timer(id));
    this.controls = new Map();
    this.filesBeforeCreate = [];
    this.chain = [];
    this.stacked = 0;
    this.ratio = window.devicePixelRatio || 1;
    this.lastPicture = { url: '', reason: '' };
    this.module = null;
    this.announcements = new Announcements(this.window);
    this.listen();
  }

  attach(module) {
    this.module = module;
  }

  // --- Start-up ------------------------------------------------------------

  async readFilesForCreate() {
    await this.files.readAll(this.filesBeforeCreate);
  }

  // The window shows once its creation handler has ended, and after OK if that
  // ended in the error box; from then on the timers tick.
  async run() {
    this.timers.begin();
    await this.errorBox.closed;
    this.window.classList.remove('unshown');
    if (!this.window.contains(this.document.activeElement) && this.chain.length > 0)
      this.focus(this.chain[0]);
  }

  // --- Controls ------------------------------------------------------------

  create(id, kind) {
    const control = { id, kind, element: null };
    const doc = this.document;
    switch (kind) {
    case Kind.Label:
      control.element = doc.createElement('span');
      control.element.className = 'label';
      break;
    case Kind.Memo:
      control.element = doc.createElement('textarea');
      control.element.className = 'memo';
      control.element.spellcheck = false;
      control.element.setAttribute('autocomplete', 'off');
      break;
    case Kind.Button:
      control.element = doc.createElement('div');
      control.element.className = 'button';
      control.element.setAttribute('role', 'button');
      control.button = new SpeedButton(control.element, this.tooltip);
      control.button.setRatio(this.ratio);
      control.button.onClick = fromKeyboard => this.click(control, fromKeyboard);
      break;
    case Kind.Image:
      control.element = doc.createElement('div');
      control.element.className = 'image';
      control.element.setAttribute('role', 'button');
      control.element.setAttribute('aria-hidden', 'true');
      control.element.tabIndex = -1;
      this.listenForMouseDown(control);
      break;
    case Kind.WindowCanvas:
      control.element = doc.createElement('canvas');
      control.element.className = 'surface';
      control.element.setAttribute('aria-hidden', 'true');
      break;
    }
    control.element.id = `control-${id}`;
    control.element.dataset.control = String(id);
    if (kind === Kind.Memo)
      control.element.style.zIndex = String(MemoLayer + ++this.stacked);
    else if (kind !== Kind.WindowCanvas)
      control.element.style.zIndex = String(++this.stacked);
    this.controls.set(id, control);
    this.client.append(control.element);
  }

  control(id) {
    return this.controls.get(id);
  }

  setBounds(id, left, top, width, height) {
    const control = this.control(id);
    const style = control.element.style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    // A label takes the size of its caption.
    if (control.kind === Kind.Label || control.kind === Kind.WindowCanvas)
      return;
    style.width = `${width}px`;
    style.height = `${height}px`;
    if (control.button)
      control.button.setSize(width, height);
  }

  setVisible(id, visible) {
    const control = this.control(id);
    control.element.hidden = !visible;
    if (visible)
      this.announceSoon(control);
  }

  setText(id, text) {
    const control = this.control(id);
    if (control.kind === Kind.Memo)
      control.element.value = text;
    else
      control.element.textContent = text;
    this.announceSoon(control);
  }

  addLine(id, line) {
    const control = this.control(id);
    const memo = control.element;
    memo.value = memo.value === '' ? line : `${memo.value}\n${line}`;
    this.announceSoon(control);
  }

  setFont(id, pixelSize, bold, color) {
    const style = this.control(id).element.style;
    style.fontSize = `${pixelSize}px`;
    style.fontWeight = bold ? 'bold' : 'normal';
    style.color = cssColor(color);
  }

  setAccessibleName(id, name) {
    this.control(id).element.setAttribute('aria-label', name);
  }

  // A label that names a control becomes its <label>.
  setFocusControl(labelId, controlId) {
    const control = this.control(labelId);
    const label = this.document.createElement('label');
    label.className = control.element.className;
    label.id = control.element.id;
    label.dataset.control = control.element.dataset.control;
    label.style.cssText = control.element.style.cssText;
    label.hidden = control.element.hidden;
    label.textContent = control.element.textContent;
    label.htmlFor = this.control(controlId).element.id;
    control.element.replaceWith(label);
    control.element = label;
  }

  // An announced label (the warning) is read out at once each time it shows or
  // its caption changes while it shows; an announced memo, politely, each time
  // it is written. Both once the handler is over, with what it left.
  setAnnounced(id) {
    const control = this.control(id);
    control.announced = true;
    control.element.dataset.announced = '';
  }

  forgoAnnouncement(id) {
    this.control(id).announcementDue = false;
  }

  announceSoon(control) {
    if (!control.announced || control.announcementDue)
      return;
    control.announcementDue = true;
    queueMicrotask(() => {
      if (!control.announcementDue)
        return;
      control.announcementDue = false;
      // What is written before the window shows is read with the window.
      if (control.element.hidden || this.window.classList.contains('unshown'))
        return;
      if (control.kind === Kind.Memo)
        this.announcements.polite(control.element.value);
      else
        this.announcements.assertive(control.element.textContent);
    });
  }

  // The tab keeps the page's own title; the caption is the lesson window's.
  setCaption(caption) {
    this.caption.textContent = caption;
  }

  setWindowSize(width, height, captionBarHeight) {
    this.window.style.width = `${width}px`;
    this.window.style.height = `${height}px`;
    this.caption.style.height = `${captionBarHeight}px`;
    this.caption.style.lineHeight = `${captionBarHeight}px`;
    this.client.style.top = `${captionBarHeight}px`;
    this.client.style.height = `${height - captionBarHeight}px`;
    this.clientSize = { width, height: height - captionBarHeight };
    for (const control of this.controls.values()) {
      if (control.picture && control.kind === Kind.WindowCanvas)
        control.picture.growTo(this.clientSize.width, this.clientSize.height);
    }
  }

  // The tab chain; the page's order of controls follows it, the stacking does not.
  setTabChain(ids) {
    this.chain = ids;
    for (const id of ids)
      this.client.append(this.control(id).element);
  }

  // --- Buttons -------------------------------------------------------------

  setEnabled(id, enabled) {
    this.control(id).button.setEnabled(enabled);
  }

  setHint(id, hint, showHint) {
    this.control(id).button.setHint(hint, showHint);
  }

  readFilesBeforeClick(id, bareNames) {
    this.control(id).filesBeforeClick = bareNames;
  }

  readFilesBeforeCreate(bareNames) {
    this.filesBeforeCreate = bareNames;
  }

  loadPicture(id, bareName) {
    const result = this.files.take(bareName);
    if (result.unreadable) {
      this.lastPicture = { url: result.url, reason: result.reason };
      return 1;
    }
    if (result.invalid)
      return 2;
    this.control(id).button.setPicture(result.image);
    return 0;
  }

  lastPictureUrl() {
    return this.lastPicture.url;
  }

  lastPictureReason() {
    return this.lastPicture.reason;
  }

  // --- Pictures ------------------------------------------------------------

  createPicture(id, width, height) {
    const control = this.control(id);
    // The window's surface covers the client area and grows with it.
    if (control.kind === Kind.WindowCanvas) {
      control.picture = new Picture(control.element, width, height, this.ratio, null, false);
      return;
    }
    const canvas = this.document.createElement('canvas');
    canvas.setAttribute('aria-hidden', 'true');
    control.element.append(canvas);
    control.picture = new Picture(canvas, width, height, this.ratio, 0xffffff, true);
  }

  rectangle(id, x1, y1, x2, y2, pen, brush) {
    this.control(id).picture.rectangle(x1, y1, x2, y2, pen, brush);
  }

  ellipse(id, x1, y1, x2, y2, pen, brush) {
    this.control(id).picture.ellipse(x1, y1, x2, y2, pen, brush);
  }

  textOut(id, x, y, text, family, pixelSize, color, brush) {
    this.control(id).picture.textOut(x, y, text, family, pixelSize, color, brush);
  }

  // A target out of sight leaves the tab chain and the accessibility tree.
  // The mark is not told: a screen reader would say it, and its going a second
  // after the choice, over the warning or the verdict.
  setTargetState(id, inSight, marked) {
    const element = this.control(id).element;
    element.tabIndex = inSight ? 0 : -1;
    element.setAttribute('aria-hidden', String(!inSight));
    element.dataset.marked = String(marked);
  }

  // --- Focus ---------------------------------------------------------------

  focused() {
    const active = this.document.activeElement;
    return active && active.dataset && active.dataset.control ? Number(active.dataset.control) : 0;
  }

  focus(id) {
    this.control(id).element.focus({ preventScroll: true });
  }

  // --- Error box -----------------------------------------------------------

  showError(title, text) {
    this.errorBox.show(title, text);
  }

  // --- Events --------------------------------------------------------------

  click(control, fromKeyboard) {
    const files = control.filesBeforeClick;
    this.queue.post(() => this.module._hm_click(control.id, fromKeyboard ? 1 : 0),
      files ? () => this.files.readAll(files) : null);
  }

  mouseDown(control, fromKeyboard) {
    this.queue.post(() => this.module._hm_mouse_down(control.id, fromKeyboard ? 1 : 0));
  }

  // Any mouse button anywhere on the picture; a touch or a pen as soon as it lands.
  listenForMouseDown(control) {
    const element = control.element;
    element.addEventListener('mousedown', event => {
      event.preventDefault();
      this.mouseDown(control, false);
    });
    element.addEventListener('pointerdown', event => {
      if (event.pointerType === 'mouse')
        return;
      event.preventDefault();
      this.mouseDown(control, false);
    });
    element.addEventListener('contextmenu', event => event.preventDefault());
  }

  controlOf(element) {
    const id = element && element.dataset ? Number(element.dataset.control) : 0;
    return id ? this.control(id) : null;
  }

  listen() {
    const doc = this.document;
    // Space or Enter presses a focused button or target, once per press.
    this.client.addEventListener('keydown', event => {
      if ((event.key !== ' ' && event.key !== 'Enter') || event.ctrlKey || event.altKey || event.metaKey)
        return;
      const control = this.controlOf(event.target);
      if (!control || (control.kind !== Kind.Button && control.kind !== Kind.Image))
        return;
      event.preventDefault();
      if (event.repeat)
        return;
      if (control.kind === Kind.Image)
        this.mouseDown(control, true);
      else
        this.click(control, true);
    });
    // A press on the bare window leaves the focus where it is, as in a desktop
    // window; only the text boxes take it from the mouse.
    this.window.addEventListener('mousedown', event => {
      if (!(event.target instanceof HTMLTextAreaElement))
        event.preventDefault();
    });
    // The focus shows once the keyboard is used, until the pointer is.
    doc.addEventListener('keydown', event => {
      if (KeyboardKeys.has(event.key))
        this.window.classList.add('keyboard');
    }, true);
    doc.addEventListener('pointerdown', () => this.window.classList.remove('keyboard'), true);
    doc.addEventListener('visibilitychange', () => {
      if (doc.hidden)
        this.timers.pause();
      else
        this.timers.resume();
    });
    this.watchRatio();
  }

  // Browser zoom or another screen: every picture is drawn anew at the new ratio.
  watchRatio() {
    const check = () => {
      const ratio = window.devicePixelRatio || 1;
      if (ratio === this.ratio)
        return;
      this.ratio = ratio;
      for (const control of this.controls.values()) {
        if (control.picture)
          control.picture.setRatio(ratio);
        if (control.button)
          control.button.setRatio(ratio);
      }
    };
    const listen = () => matchMedia(`(resolution: ${this.ratio}dppx)`).addEventListener('change', () => {
      check();
      listen();
    }, { once: true });
    listen();
    // Zooming also resizes the viewport, whether or not the query reports it.
    window.addEventListener('resize', check);
  }
}
