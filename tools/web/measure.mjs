// Measures the built page against its goals: the compressed size of what it
// transfers (fonts apart), the time to its first frame on the loopback
// address, the length of a passing run against 2465 × 5 ms, and the CPU its
// renderer uses during the run. Not a test: it reports.
//
//   HM_SITE_DIR=build-web/site node tools/web/measure.mjs

import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

import { Hints, Lesson, Texts } from '../../tests/web/support/lesson.mjs';
import { Browser } from '../../tests/web/support/browser.mjs';
import { SiteDir } from '../../tests/web/support/server.mjs';

function files(directory) {
  return readdirSync(directory).flatMap(name => {
    const path = join(directory, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

let plain = 0, compressed = 0, fonts = 0;
for (const path of files(SiteDir)) {
  const bytes = readFileSync(path);
  if (relative(SiteDir, path).startsWith('fonts/')) {
    fonts += bytes.length;
    continue;
  }
  plain += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
}
console.log(`size: ${(compressed / 1024).toFixed(1)} KB gzip (${(plain / 1024).toFixed(1)} KB plain) without fonts; fonts ${(fonts / 1024).toFixed(0)} KB`);

// The first frame that shows the lesson: the window shows once its creation
// handler has ended; the frame after that is the first one with the lesson in it.
const watchFirstFrame = `new MutationObserver((records, observer) => {
  const window = document.getElementById('window');
  if (window && !window.classList.contains('unshown')) {
    observer.disconnect();
    requestAnimationFrame(() => { globalThis.firstFrameAt = performance.now(); });
  }
}).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });`;
const firstFrames = [];
for (let i = 0; i < 5; ++i) {
  const lesson = await Lesson.open({ beforeLoad: tab => tab.send('Page.addScriptToEvaluateOnNewDocument', { source: watchFirstFrame }) });
  firstFrames.push(await lesson.tab.waitFor('globalThis.firstFrameAt'));
  await lesson.close();
}
console.log(`first frame with the lesson: ${firstFrames.map(ms => `${ms.toFixed(0)} ms`).join(', ')} after navigation`);

const lesson = await Lesson.open();
const cpu = async () => (await lesson.browser.processCpu()).filter(p => p.type === 'renderer').reduce((s, p) => s + p.cpuTime, 0);
await lesson.clickButton(Hints.Start);
await lesson.until(n => n.memo2 === Texts.FirstTaskPrompt);
await lesson.tab.evaluate(`(() => {
  window.runLog = [];
  const images = Array.from(document.querySelectorAll('.image'));
  const observer = new MutationObserver(records => {
    for (const r of records)
      window.runLog.push({ index: images.indexOf(r.target) + 1, inSight: r.target.getAttribute('aria-hidden') === 'false', at: performance.now() });
  });
  for (const image of images)
    observer.observe(image, { attributes: true, attributeFilter: ['aria-hidden'] });
})()`);
const idleBefore = await cpu();
await new Promise(resolve => setTimeout(resolve, 3000));
const wandering = (await cpu()) - idleBefore;
console.log(`Exercise one (wandering): renderer CPU ${(100 * wandering / 3).toFixed(1)} % of a core`);
const before = await cpu();
const started = Date.now();
await lesson.clickButton(Hints.NextTask);
// No polling during the run: the page is left alone, as a pupil's would be.
await new Promise(resolve => setTimeout(resolve, 12600));
const spent = (await cpu()) - before;
const wall = (Date.now() - started) / 1000;
const log = await lesson.tab.evaluate('window.runLog');
const parked = index => log.filter(e => e.index === index && !e.inSight).at(-1).at;
const run = (parked(7) - parked(1)) / 1000 * 2465 / 2112;
console.log(`passing run: ${run.toFixed(3)} s, ${(run / 12.325).toFixed(4)} of 12.325 s`);
console.log(`passing run: renderer CPU ${spent.toFixed(2)} s over ${wall.toFixed(1)} s, ${(100 * spent / wall).toFixed(1)} % of a core`);
const all = await lesson.browser.processCpu();
console.log(`processes: ${all.map(p => `${p.type} ${p.cpuTime.toFixed(2)} s`).join(', ')}`);
await lesson.close();

// The floor under the run's CPU: a blank page that only moves a 40 × 40 square
// a pixel every 5 ms, which is the least a passing target asks of the renderer.
{
  const browser = await Browser.launch();
  const tab = await browser.newTab();
  await tab.setViewport(1024, 768, 1);
  await tab.evaluate(`(() => {
    const square = document.createElement('div');
    square.style.cssText = 'position:absolute;left:20px;top:100px;width:40px;height:40px;background:#ffa';
    document.body.appendChild(square);
    let x = 20;
    setInterval(() => { x = x >= 371 ? 20 : x + 1; square.style.left = x + 'px'; }, 5);
  })()`);
  const renderer = async () => (await browser.processCpu()).filter(p => p.type === 'renderer').reduce((s, p) => s + p.cpuTime, 0);
  const before = await renderer();
  const started = Date.now();
  await new Promise(resolve => setTimeout(resolve, 12325));
  const spent = (await renderer()) - before;
  const wall = (Date.now() - started) / 1000;
  console.log(`blank page moving a square every 5 ms: renderer CPU ${(100 * spent / wall).toFixed(1)} % of a core`);
  await browser.close();
}
