// The game in headless Chromium: the same runs as on the desktop, pictures that match the
// desktop's, a player's clicks and taps on the canvas, and progress that outlives a reload.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { decodePng } from './png.mjs';
import { query, readPageFile, root, runNative, runToEnd, start, waitForSaves } from './harness.mjs';

let site;
before(async () => { site = await start(); });
after(async () => { await site?.stop(); });

/** A new page in a fresh profile (its own IndexedDB); closed with the test. */
async function freshPage(t, options) {
  const context = await site.newContext(options);
  t.after(() => context.close());
  return context.newPage();
}

test('the first loop prints what the desktop prints', { timeout: 300_000 }, async t => {
  const script = 'tests/frontend/scripts/first_loop.txt';
  const desktop = await runNative(['--headless', '--script', path.join(root, script)]);
  const page = await freshPage(t);
  const run = await runToEnd(site, page, { headless: '', script });
  assert.equal(run.exitStatus, 0, run.errors.join('\n'));
  assert.deepEqual(run.problems, []);
  assert.equal(run.output.join('\n') + '\n', desktop);
});

test('the boot screen looks as on the desktop', { timeout: 300_000 }, async t => {
  const dir = mkdtempSync(path.join(tmpdir(), 'farshot-web-boot-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const frames = '40';
  await runNative(['--offscreen', '--scene', '0', '--frames', frames, '--screenshot', path.join(dir, 'boot.png')],
                  { SDL_VIDEODRIVER: 'offscreen' });
  const desktop = decodePng(readFileSync(path.join(dir, 'boot.png')));

  const page = await freshPage(t);
  const run = await runToEnd(site, page, {
    offscreen: '', scene: 0, frames, 'data-dir': '/tmp/boot', screenshot: '/tmp/boot.png',
  });
  assert.equal(run.exitStatus, 0, run.errors.join('\n'));
  const browser = decodePng(await readPageFile(page, '/tmp/boot.png'));

  assert.deepEqual([browser.width, browser.height], [desktop.width, desktop.height]);
  // Two software rasterisers (Mesa's on the desktop, SwiftShader's under WebGL) round edges and
  // blends a little differently; the picture itself is the same.
  let total = 0, far = 0;
  for (let i = 0; i < desktop.rgba.length; i += 4) {
    const d = Math.max(...[0, 1, 2].map(c => Math.abs(desktop.rgba[i + c] - browser.rgba[i + c])));
    total += d;
    if (d > 24) ++far;
  }
  const pixels = desktop.width * desktop.height;
  const mean = total / pixels;
  t.diagnostic(`mean difference ${mean.toFixed(3)} of 255, ${far} pixels further than 24`);
  assert.ok(mean < 2, `the pictures differ by ${mean.toFixed(2)} on average`);
  assert.ok(far < pixels * 0.005, `${far} pixels differ by more than 24`);
});

/** The colour of one pixel of the page, as the player sees it. */
async function pixel(page, x, y) {
  const shot = decodePng(await page.screenshot({ clip: { x, y, width: 1, height: 1 } }));
  return [...shot.rgba.subarray(0, 3)];
}

/** Waits until the pixel at x, y passes `looks` (a button drawn where it should be). */
async function waitForPixel(page, x, y, looks, what, timeoutMs = 60_000) {
  const end = Date.now() + timeoutMs;
  let last;
  while (Date.now() < end) {
    last = await pixel(page, x, y);
    if (looks(last)) return;
    await page.waitForTimeout(250);
  }
  assert.fail(`${what} never showed at ${x}, ${y} (the pixel there is ${last})`);
}

/** Where a button was drawn: its centre (to press it) and a spot of its face beside the label. */
function buttonAt(output, name) {
  const line = output.find(l => l.startsWith(`rect ${name} = `));
  assert.ok(line, `no rect of ${name} in ${output.join(' | ')}`);
  const [x, y, w, h] = line.split(' = ')[1].split(' ').map(Number);
  return { centre: [Math.round(x + w / 2), Math.round(y + h / 2)], face: [Math.round(x + 14), Math.round(y + h / 2)] };
}

test('a click and a tap on the canvas claim the welcome gift, and a reload keeps it', { timeout: 300_000 }, async t => {
  const page = await freshPage(t, { hasTouch: true });
  // Where the buttons are, from the same page drawn at fixed time (the store there is a scratch one).
  const layout = await runToEnd(site, page, {
    offscreen: '', 'quick-boot': '', 'data-dir': '/tmp/layout', script: 'web/tests/scripts/gift_buttons.txt',
  });
  assert.equal(layout.exitStatus, 0, layout.errors.join('\n'));
  assert.ok(layout.output.includes('shown welcomePanel = true'));
  const claim = buttonAt(layout.output, 'claimButton');
  const ok = buttonAt(layout.output, 'rewardOkButton');

  // The player's own game: a window in real time on the page's store.
  await page.goto(site.url + query({ 'quick-boot': '' }));
  const green = ([r, g, b]) => g > r + 60 && g > b + 30;
  await waitForPixel(page, ...claim.face, green, 'the CLAIM button');
  const savesBefore = await page.evaluate(() => window.farshot.saves);
  await page.mouse.click(...claim.centre);
  const orange = ([r, g, b]) => r > 180 && g > 90 && b < 90;
  await waitForPixel(page, ...ok.face, orange, 'the GREAT! button');
  await page.touchscreen.tap(...ok.centre);
  await waitForPixel(page, ...ok.face, rgb => !orange(rgb), 'the menu behind the closed popup');
  await waitForSaves(page, savesBefore + 1);
  // The game's sound plays through the page's Web Audio.
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');

  // Back again later: the same profile, the store read back from IndexedDB.
  const back = await runToEnd(site, page, { headless: '', 'quick-boot': '', script: 'web/tests/scripts/balance.txt' });
  assert.equal(back.exitStatus, 0, back.errors.join('\n'));
  assert.deepEqual(back.output, ['pref cash = 500', 'pref gold = 5', 'scene = 1 MainMenu', 'shown welcomePanel = false']);
});

test('hiding the page saves the analytics logs beside the store', { timeout: 300_000 }, async t => {
  const page = await freshPage(t);
  const log = '/home/web_user/.local/share/farshot/analytics/game-analytics.log';
  await page.goto(site.url + query({ 'quick-boot': '' }));
  // The menu's first commit is saved; the analytics lines written since wait for the next save.
  await waitForSaves(page, 1);
  await page.waitForFunction(name => {
    try { return Module.FS.readFile(name, { encoding: 'utf8' }).includes('"kind"'); } catch { return false; }
  }, log, { timeout: 60_000, polling: 200 });
  const saves = await page.evaluate(() => window.farshot.saves);
  const written = (await readPageFile(page, log)).toString();
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitForSaves(page, saves + 1);

  const back = await runToEnd(site, page, { headless: '', frames: 1 });
  assert.equal(back.exitStatus, 0, back.errors.join('\n'));
  assert.ok((await readPageFile(page, log)).toString().startsWith(written), 'the first visit\'s analytics lines are gone');
});

test('adverts load only while the browser says it is online', { timeout: 300_000 }, async t => {
  const requested = async online => {
    const page = await freshPage(t);
    if (!online) await page.addInitScript(() => Object.defineProperty(navigator, 'onLine', { get: () => false }));
    const run = await runToEnd(site, page, { headless: '', frames: 200, console: '', 'data-dir': '/tmp/ads' });
    assert.equal(run.exitStatus, 0, run.errors.join('\n'));
    return run.output.includes('QX >> Admob:iad:LoadRequest');
  };
  assert.equal(await requested(true), true);
  assert.equal(await requested(false), false);
});

test('the seeded campaign ends thirty complete', { timeout: 600_000 }, async t => {
  const page = await freshPage(t);
  const run = await runToEnd(site, page, { headless: '', autoplay: '1-30', seed: 1 }, 540_000);
  assert.equal(run.exitStatus, 0, run.errors.join('\n'));
  // The same hash as the desktop's campaign: the browser must play the seeded missions frame for frame.
  assert.equal(run.output.at(-1), 'autoplay: 30 complete, 0 failed, 0 without outcome; log hash 80d77de885d23fa7');
});

test('every scene opens in the browser with real WebGL', { timeout: 300_000 }, async t => {
  const page = await freshPage(t);
  for (const scene of [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]) {
    const run = await runToEnd(site, page, { offscreen: '', scene, frames: 20, 'data-dir': `/tmp/scene${scene}` });
    if (run.exitStatus === 2 && run.errors.includes(`farshot: there is no scene ${scene}`)) {
      t.diagnostic(`scene ${scene} is not in this build`);
      continue;
    }
    assert.equal(run.exitStatus, 0, `scene ${scene}: ${run.errors.join('\n')}`);
    assert.deepEqual(run.problems, [], `scene ${scene}`);
  }
});
