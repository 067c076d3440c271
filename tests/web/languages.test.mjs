// The page in the pupils' languages: ?lang= and the browser's language choose
// it, Czech where the page lacks the language; the menu outside the lesson's
// frame switches it and keeps the choice in the address alone. The texts
// shown are the catalogue's translations of the lesson's Czech (written out
// on its own in tests/texts/expected.json).

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { Hints, Lesson, Texts } from './support/lesson.mjs';
import { SiteDir } from './support/server.mjs';

const Expected = JSON.parse(readFileSync(new URL('../texts/expected.json', import.meta.url), 'utf8'));
const catalogue = language =>
  language === 'cs' ? {} : JSON.parse(readFileSync(join(SiteDir, 'locale', `${language}.json`), 'utf8'));
// A Czech text as the language says it; the {max} of a praise filled.
const say = (language, czech, values = {}) =>
  (catalogue(language)[czech] ?? czech).replace(/\{(\w+)\}/g, (whole, name) => String(values[name] ?? whole));
const praise = (language, lines, max) => lines.map(line => (line.trim() ? say(language, line, { max }) : line)).join('\n');

function readLanguage() {
  const current = document.querySelector('#languages [aria-current="true"]');
  const memos = Array.from(document.querySelectorAll('#client textarea'));
  return {
    lang: document.documentElement.lang,
    current: current?.hreflang ?? null,
    caption: document.getElementById('caption').textContent,
    memo1: memos[0].value,
    memoNames: memos.map(memo => memo.getAttribute('aria-label')),
    // The instructions must fit their box: no line of them out of sight.
    memo1Overflows: memos[0].scrollHeight > memos[0].clientHeight,
    hints: Array.from(document.querySelectorAll('#client .button')).map(button => button.getAttribute('aria-label')),
    targetNames: Array.from(document.querySelectorAll('#client .image')).map(image => image.getAttribute('aria-label')),
    menu: Array.from(document.querySelectorAll('#languages a')).map(link => ({ code: link.hreflang, href: link.getAttribute('href'), lang: link.lang })),
    stored: localStorage.length + sessionStorage.length + document.cookie.length,
  };
}

async function shows(lesson, language) {
  const seen = await lesson.tab.evaluate(`(${readLanguage})()`);
  assert.equal(seen.lang, language, '<html lang>');
  assert.equal(seen.current, language, 'the menu marks the language in use');
  assert.equal(seen.caption, say(language, Expected.caption));
  assert.equal(seen.memo1, Expected.introduction.map(line => (line.trim() ? say(language, line) : line)).join('\n'));
  assert.equal(seen.memo1Overflows, false, 'the instructions fit their box');
  assert.deepEqual(seen.memoNames, Expected.accessibleNames.slice(0, 2).map(name => say(language, name)));
  assert.deepEqual(new Set(seen.hints), new Set(Object.values(Expected.hints).map(hint => say(language, hint))));
  const now = await lesson.read();
  for (const target of now.targets)
    assert.equal(target.name, say(language, Expected.accessibleNames[2], { number: target.number }));
  assert.equal(now.memo2, say(language, Expected.startPrompt));
  assert.equal(seen.stored, 0, 'the choice is kept in nothing but the address');
  return seen;
}

test('?lang=uk shows the lesson in Ukrainian, played to the praise', async () => {
  const lesson = await Lesson.open({ address: '?lang=uk' });
  try {
    await shows(lesson, 'uk');
    const max = Lesson.maxOf(await lesson.read());
    await lesson.clickButton(say('uk', Hints.Start));
    let now = await lesson.until(n => n.memo2 === say('uk', Texts.FirstTaskPrompt));
    const wrong = now.targets.find(t => t.index !== max.index);
    await lesson.pressTargetWhenFree(wrong.index);
    now = await lesson.until(n => n.warning.shown);
    assert.equal(now.warning.text, say('uk', Expected.warning));
    await lesson.pressTargetWhenFree(max.index);
    now = await lesson.until(n => !n.warning.shown);
    assert.equal(now.memo2, praise('uk', Expected.firstPraise, max.number));
    await lesson.clickButton(say('uk', Hints.NextTask));
    await lesson.until(n => n.memo2 === say('uk', Texts.SecondTaskPrompt));
  } finally {
    await lesson.close();
  }
});

test('a browser whose language is Slovak shows the lesson in Slovak; ?lang= overrides it', async () => {
  let lesson = await Lesson.open({ language: 'sk' });
  try {
    await shows(lesson, 'sk');
  } finally {
    await lesson.close();
  }
  lesson = await Lesson.open({ language: 'sk', address: '?lang=en' });
  try {
    await shows(lesson, 'en');
  } finally {
    await lesson.close();
  }
});

test('a language the page lacks falls back to Czech, in the browser and in the address', async () => {
  for (const options of [{ language: 'de' }, { language: 'de', address: '?lang=xx' }]) {
    const lesson = await Lesson.open(options);
    try {
      await shows(lesson, 'cs');
    } finally {
      await lesson.close();
    }
  }
});

test('the menu outside the lesson switches the language through the address', async () => {
  const lesson = await Lesson.open({ address: '?lang=cs#algoritmus' });
  try {
    const seen = await shows(lesson, 'cs');
    // Each language named in itself, its link keeping the rest of the address.
    assert.deepEqual(seen.menu.map(link => [link.code, link.lang, link.href]),
      ['cs', 'en', 'sk', 'uk'].map(code => [code, code, `?lang=${code}#algoritmus`]));
    const outside = await lesson.tab.evaluate(`(() => {
      const menu = document.getElementById('languages').getBoundingClientRect();
      const frame = document.getElementById('window').getBoundingClientRect();
      return menu.bottom <= frame.top || menu.top >= frame.bottom;
    })()`);
    assert.equal(outside, true, 'the menu lies outside the lesson window');
    await lesson.tab.evaluate(`document.querySelector('#languages a[hreflang="uk"]').click()`);
    await lesson.tab.waitFor(`location.search === '?lang=uk' && document.documentElement.lang === 'uk'
      && !document.getElementById('window').classList.contains('unshown')`);
    await shows(lesson, 'uk');
  } finally {
    await lesson.close();
  }
});
