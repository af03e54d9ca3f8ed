// What the browser tests share: the site served on this machine, headless Chromium driven by
// playwright-core, the game's page run to its end, and the desktop build for comparison.
import { execFile } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.FARSHOT_WEB_SITE ?? path.join(root, 'build', 'web', 'site');
export const native = process.env.FARSHOT_NATIVE ?? path.join(root, 'build', 'release', 'farshot');

/** The Chromium to drive: the CHROMIUM setting, else the first one on PATH. Never downloaded. */
export function findChromium() {
  const candidates = process.env.CHROMIUM ? [process.env.CHROMIUM] : [];
  for (const dir of (process.env.PATH ?? '').split(path.delimiter).filter(Boolean))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      candidates.push(path.join(dir, name));
  for (const c of candidates) {
    try {
      accessSync(c, constants.X_OK);
      return c;
    } catch {}
  }
  throw new Error('no Chromium found: install it (tools/install-deps --web) or name it in CHROMIUM');
}

/** Starts the site on a free port of this machine and one headless Chromium for a test file. */
export async function start() {
  const server = await serve(site, { port: 0 });
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      // WebGL2 on the CPU: these machines have no GPU.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // Nothing but this machine: no background connections, updates or sign-in.
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic',
      // Timers keep their pace in a page nobody looks at.
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    ],
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    /** A fresh browser profile: its own IndexedDB, so its own store. */
    async newContext(options = {}) {
      return browser.newContext({ viewport: { width: 1280, height: 720 }, ...options });
    },
    async stop() {
      await browser.close();
      await new Promise(done => server.close(done));
    },
  };
}

/** Turns { headless: '', seed: 1 } into "?headless&seed=1", the page's command line. */
export function query(options) {
  return '?' + Object.entries(options)
    .map(([k, v]) => (v === '' ? encodeURIComponent(k) : `${encodeURIComponent(k)}=${encodeURIComponent(v)}`))
    .join('&');
}

/** Opens the game with `options` and waits for it to end; what it printed and how it ended. */
export async function runToEnd(site, page, options, timeoutMs = 120_000) {
  const problems = [];
  page.on('pageerror', e => problems.push(String(e)));
  await page.goto(site.url + query(options));
  await page.waitForFunction(() => window.farshot && window.farshot.exitStatus !== undefined, null,
                             { timeout: timeoutMs, polling: 200 });
  const result = await page.evaluate(() => ({ ...window.farshot }));
  return { ...result, problems };
}

/** Waits until the page's copy of the store has been saved at least `count` times in all. */
export async function waitForSaves(page, count, timeoutMs = 30_000) {
  await page.waitForFunction(n => window.farshot.saves >= n, count, { timeout: timeoutMs, polling: 100 });
}

/** Runs the desktop build with `args` on a store of its own; its standard output. */
export async function runNative(args, env = {}) {
  const data = mkdtempSync(path.join(tmpdir(), 'farshot-web-test-'));
  try {
    const { stdout } = await promisify(execFile)(native, ['--data-dir', data, ...args], {
      env: { ...process.env, ...env },
      maxBuffer: 16 << 20,
    });
    return stdout;
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

/** A file of the page's own file system, after the game has ended. */
export async function readPageFile(page, file) {
  const base64 = await page.evaluate(name => {
    const bytes = Module.FS.readFile(name);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, file);
  return Buffer.from(base64, 'base64');
}

/** Reads a file of the repository. */
export function repoFile(name) {
  return readFileSync(path.join(root, name));
}
