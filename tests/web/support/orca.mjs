// Debian's Orca beside the browser, heard through its debug log: started and
// set up by tests/accessibility/orca_session.py (speech on through no speech
// server, so every utterance is logged and none is heard), inside the session
// of with_accessibility_bus.sh. HM_KEEP_ORCA_LOG=1 keeps Orca's home with its log.

import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const Launcher = join(dirname(fileURLToPath(import.meta.url)), '../../accessibility/orca_session.py');

export class Orca {
  static async start() {
    const home = mkdtempSync(join(tmpdir(), 'hm-orca-'));
    const env = Object.fromEntries(Object.entries(process.env).filter(([name]) => !name.startsWith('XDG_') || name === 'XDG_RUNTIME_DIR'));
    const child = spawn('/usr/bin/python3', [Launcher, join(home, 'orca.log')],
      { env: { ...env, HOME: home, LC_ALL: 'C.UTF-8' }, stdio: 'ignore' });
    const orca = new Orca(child, home);
    const deadline = Date.now() + 60000;
    while (!orca.text().includes('ORCA: Starting ATSPI registry.')) {
      if (child.exitCode !== null || Date.now() > deadline)
        throw new Error(`Orca did not start (${child.exitCode}):\n${orca.text().slice(-3000)}`);
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    return orca;
  }

  constructor(child, home) {
    this.child = child;
    this.home = home;
    this.exited = new Promise(resolve => child.on('exit', resolve));
  }

  text() {
    try {
      return readFileSync(join(this.home, 'orca.log'), 'utf8');
    } catch {
      return '';
    }
  }

  // Every utterance so far, as Orca would have spoken it.
  spoken() {
    return [...this.text().matchAll(/SPEECH OUTPUT: '(.*)' ?(?:\{.*\})?$/gm)].map(match => match[1]);
  }

  // Whether an utterance after the first `since` ones holds the text, waiting
  // for it a bounded while.
  async hears(since, text, timeoutMs = 10000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      if (this.spoken().slice(since).some(said => said.includes(text)))
        return true;
      if (Date.now() > deadline)
        return false;
      await new Promise(resolve => setTimeout(resolve, 50));
    }
  }

  // Ends Orca; what it said stays readable through spoken().
  async stop() {
    this.child.kill('SIGTERM');
    const timeout = setTimeout(() => this.child.kill('SIGKILL'), 10000);
    await this.exited;
    clearTimeout(timeout);
    const said = this.text();
    if (!process.env.HM_KEEP_ORCA_LOG) rmSync(this.home, { recursive: true, force: true });
    this.text = () => said;
  }
}
