// The next animation in a visible Chromium beside Debian's Orca, opened from
// the lesson and stepped with real key presses (xdotool) in Orca's focus mode:
// Orca says each step's comment as it shows.
// Inside tests/accessibility/with_accessibility_bus.sh.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { OpenAnimation } from './support/lesson.mjs';
import { closeBesideOrca, key, openBesideOrca, tabTo } from './support/orca.mjs';

let orca, lesson;
before(async () => { ({ orca, lesson } = await openBesideOrca()); });
after(async () => closeBesideOrca({ orca, lesson }));

const comment = () => lesson.tab.evaluate(`document.querySelector('#window > .client:not([hidden]) textarea').value`);

test('Orca says each step\'s comment as Right, Home and Space bring it', async () => {
  assert.ok(await orca.hears(0, 'Váš úkol', 20000), 'Orca follows the focus into the page');
  // The way in, from the lesson, with the keyboard.
  await tabTo(lesson, OpenAnimation);
  key('space');
  await lesson.tab.waitFor(`location.hash === '#algoritmus' && document.activeElement?.getAttribute('aria-label') === 'Spustit'`);
  assert.ok(await orca.hears(0, 'Spustit'), 'Orca follows the focus into the animation');
  // Orca reads a page with the arrows (browse mode) until its user asks for
  // focus mode (Orca+A); in the animation, an application, it then stays there.
  const toggled = orca.spoken().length;
  key('Insert+a');
  assert.ok(await orca.hears(toggled, 'Focus mode'), `Orca+A: focus mode; it said ${JSON.stringify(orca.spoken().slice(toggled))}`);
  const steps = [...Array(8).fill('Right'), 'Home', 'Right', 'Right', 'Left'];
  for (const [k, name] of steps.entries()) {
    const before = await comment();
    const since = orca.spoken().length;
    key(name);
    await lesson.tab.waitFor(`document.querySelector('#window > .client:not([hidden]) textarea').value !== ${JSON.stringify(before)}`);
    const text = (await comment()).trim();
    assert.ok(await orca.hears(since, text), `key ${k + 1}, ${name}: Orca says ${JSON.stringify(text)}; it said ${JSON.stringify(orca.spoken().slice(since))}`);
  }
  // Space runs: each step of the run is told as it comes; Space pauses.
  const since = orca.spoken().length;
  const start = await comment();
  key('space');
  await lesson.tab.waitFor(`document.querySelector('#window > .client:not([hidden]) textarea').value !== ${JSON.stringify(start)}`, 5000);
  const first = (await comment()).trim();
  assert.ok(await orca.hears(since, first), `the run's step: Orca says ${JSON.stringify(first)}`);
  key('space');
  assert.deepEqual(lesson.tab.errors, []);
});
