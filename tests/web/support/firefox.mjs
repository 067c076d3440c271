// Debian's Firefox ESR, headless, driven through Marionette: its own protocol
// over TCP on the loopback address, each message "length:JSON", so the tests
// need no WebDriver client from npm.

import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { pollPage } from './browser.mjs';

const FirefoxBinary = process.env.HM_FIREFOX || '/usr/bin/firefox-esr';

// A quiet browser that talks to nothing but the lesson's server; Marionette
// takes a free port and writes it into the profile.
const Preferences = {
  'marionette.port': 0,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.page': 0,
  'browser.startup.homepage_override.mstone': 'ignore',
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.disabledForTesting': true,
  'browser.aboutwelcome.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'extensions.update.enabled': false,
  'browser.safebrowsing.update.enabled': false,
  // The browser's language is the pupil's, Czech, as in Chromium's tests
  // (the page speaks the browser's language).
  'intl.accept_languages': 'cs',
};

export class Firefox {
  static async launch({ width = 1024, height = 768 } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'hm-firefox-'));
    writeFileSync(join(profile, 'user.js'),
      Object.entries(Preferences).map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
    const child = spawn(FirefoxBinary, ['--headless', '--marionette', '--no-remote', '--profile', profile, `--window-size=${width},${height}`, 'about:blank'],
      { stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: '1' } });
    let log = '';
    child.stdout.on('data', chunk => { log = (log + chunk).slice(-20000); });
    child.stderr.on('data', chunk => { log = (log + chunk).slice(-20000); });
    const portFile = join(profile, 'MarionetteActivePort');
    const deadline = Date.now() + 60000;
    while (!existsSync(portFile) || readFileSync(portFile, 'utf8').trim() === '') {
      if (child.exitCode !== null || Date.now() > deadline) {
        child.kill('SIGKILL');
        throw new Error(`firefox did not start Marionette:\n${log}`);
      }
      await new Promise(resolve => setTimeout(resolve, 100));
    }
    const port = Number(readFileSync(portFile, 'utf8').trim());
    const socket = net.connect(port, '127.0.0.1');
    const firefox = new Firefox(child, profile, socket, () => log);
    await firefox.hello;
    await firefox.send('WebDriver:NewSession', { capabilities: { alwaysMatch: { pageLoadStrategy: 'normal' } } });
    return firefox;
  }

  constructor(child, profile, socket, log) {
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.log = log;
    this.nextId = 1;
    this.pending = new Map();
    this.buffer = Buffer.alloc(0);
    this.exited = new Promise(resolve => child.on('exit', resolve));
    this.hello = new Promise((resolve, reject) => { this.pending.set(0, { resolve, reject }); });
    socket.on('data', chunk => this.receive(chunk));
    socket.on('error', error => this.failAll(error));
    child.on('exit', code => this.failAll(new Error(`firefox ended (${code})\n${this.log()}`)));
  }

  failAll(error) {
    for (const { reject } of this.pending.values())
      reject(error);
    this.pending.clear();
  }

  receive(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    for (;;) {
      const colon = this.buffer.indexOf(':');
      if (colon < 0)
        return;
      const length = Number(this.buffer.subarray(0, colon).toString());
      if (this.buffer.length < colon + 1 + length)
        return;
      const message = JSON.parse(this.buffer.subarray(colon + 1, colon + 1 + length).toString('utf8'));
      this.buffer = this.buffer.subarray(colon + 1 + length);
      // The greeting first, then answers: [1, id, error, result].
      const [kind, id, error, result] = Array.isArray(message) ? message : [1, 0, null, message];
      const waiting = this.pending.get(id);
      if (kind !== 1 || !waiting)
        continue;
      this.pending.delete(id);
      if (error)
        waiting.reject(new Error(`${waiting.command}: ${error.error}: ${error.message}`));
      else
        waiting.resolve(result);
    }
  }

  send(command, params = {}) {
    const id = this.nextId++;
    const body = Buffer.from(JSON.stringify([0, id, command, params]), 'utf8');
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, command });
      this.socket.write(`${body.length}:`);
      this.socket.write(body);
    });
  }

  async goto(url) {
    await this.send('WebDriver:Navigate', { url });
  }

  // The value of an expression in the page; a promise is awaited.
  async evaluate(expression) {
    const { value } = await this.send('WebDriver:ExecuteScript', { script: `return (${expression});`, args: [] });
    return value;
  }

  waitFor(expression, timeoutMs = 20000) {
    return pollPage(this, expression, timeoutMs, 50);
  }

  // The viewport as PNG bytes; also kept in a file when asked.
  async screenshot(path = null) {
    const { value } = await this.send('WebDriver:TakeScreenshot', { full: false });
    const bytes = Buffer.from(value, 'base64');
    if (path)
      writeFileSync(path, bytes);
    return bytes;
  }

  async close() {
    try {
      await Promise.race([this.send('Marionette:Quit', { flags: ['eForceQuit'] }), new Promise(resolve => setTimeout(resolve, 5000))]);
    } catch {
      // Already gone.
    }
    const timeout = setTimeout(() => this.child.kill('SIGKILL'), 10000);
    await this.exited;
    clearTimeout(timeout);
    this.socket.destroy();
    rmSync(this.profile, { recursive: true, force: true });
  }
}
