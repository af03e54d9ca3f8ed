import { start } from './harness.mjs';
const site = await start();
const ctx = await site.newContext({ hasTouch: process.argv[4] === 'touch' });
const page = await ctx.newPage();
await page.goto(site.url + process.argv[2]);
await page.waitForTimeout(Number(process.argv[3] ?? 9000));
await page.screenshot({ path: '/tmp/shot.png' });
await site.stop();
