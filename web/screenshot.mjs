// A picture of the game's page in headless Chromium, taken when the game prints its first line
// (a script's "print" marks the moment), or after SECONDS when it prints nothing.
//   node web/screenshot.mjs "?scene=3&mission=16&script=docs/missions/browser.txt" docs/web.png [SECONDS]
import { start } from './tests/harness.mjs';

const [address = '', out = 'farshot.png', seconds = '60'] = process.argv.slice(2);
const site = await start();
try {
  const page = await (await site.newContext()).newPage();
  await page.goto(site.url + address);
  await page.waitForFunction(() => window.farshot?.output.length > 0 || window.farshot?.exitStatus !== undefined,
                             null, { timeout: Number(seconds) * 1000, polling: 50 }).catch(() => {});
  await page.screenshot({ path: out });
  console.log(`screenshot: ${out}`);
} finally {
  await site.stop();
}
