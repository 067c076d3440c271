// Starts the lesson: the window and its controls in the page's language, then
// the files and fonts the creation handler needs, then the handler itself,
// then the event loop.

import createLesson from './lesson.js';
import { Page } from './toolkit/page.js';

export async function start(language, texts) {
  const page = new Page(document);
  page.useCatalogue(language, texts);
  // Canvas text is drawn with the font at hand, so the faces are loaded first;
  // the bold one too, so that the headings show in it from the first frame.
  const fonts = Promise.all([
    document.fonts.load('21px Tahoma, "Liberation Sans"', '0123456789'),
    document.fonts.load('bold 16px Tahoma, "Liberation Sans"', 'Váš úkol:'),
    document.fonts.load('11px "Courier New", "Liberation Mono"', 'Lekce hledání maxima'),
  ]);
  const lesson = await createLesson({ page });
  page.attach(lesson);
  lesson._hm_build();
  await Promise.all([fonts, page.readFilesForCreate()]);
  lesson._hm_form_create();
  await page.run();
}
