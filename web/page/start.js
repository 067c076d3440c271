// Starts the lesson, and where it cannot start, says so in the page: which of
// the lesson's files could not be loaded, and what to do. A classic script, so
// that it still runs where a module of the lesson is missing. The site's files
// are listed in files.json, written when the site is built.

'use strict';

(() => {
  const failure = document.getElementById('failure');
  const cause = document.getElementById('failure-cause');
  const advice = document.getElementById('failure-advice');
  // The message the page holds is for a page where this script did not run.
  failure.hidden = true;

  async function unloadable(name) {
    try {
      const response = await fetch(name, { cache: 'no-store' });
      response.body?.cancel();
      return !response.ok;
    } catch {
      return true;
    }
  }

  async function unloadableFiles() {
    let names;
    try {
      const response = await fetch('files.json', { cache: 'no-store' });
      names = response.ok ? await response.json() : null;
    } catch {
      names = null;
    }
    if (!Array.isArray(names))
      return ['files.json'];
    const unloaded = await Promise.all(names.map(unloadable));
    return names.filter((name, index) => unloaded[index]);
  }

  async function report(error) {
    const missing = await unloadableFiles();
    document.getElementById('failure-scripts').remove();
    document.getElementById('window').hidden = true;
    if (missing.length > 0) {
      cause.textContent = `Tyto soubory lekce chybějí nebo je nelze načíst: ${missing.join(', ')}.`;
    } else {
      cause.textContent = `Soubory lekce jsou na místě, ale lekce se nespustila (${error}).`;
      advice.textContent = 'Obnovte stránku. Pokud se to opakuje, nahrajte na server znovu celou složku lekce, nebo lekci otevřete v novějším prohlížeči.';
    }
    failure.classList.add('reported');
    failure.hidden = false;
  }

  // Once the lesson runs, its files are kept for use without a network, where
  // the browser allows that (a page from HTTPS or from this machine).
  function keepForOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
  }

  // Without its styles the lesson would start in pieces; lesson.css marks the
  // page when it has loaded, as it must before this script runs.
  if (getComputedStyle(document.documentElement).getPropertyValue('--lesson-styles').trim() === '')
    report('lesson.css se nepoužil jako styly');
  else
    import('./main.js').then(keepForOffline, report);
})();
