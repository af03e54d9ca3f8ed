// How many frames a second the game draws in a mission in headless Chromium (WebGL2 on the CPU,
// as on these machines): counts the frames shown during SECONDS of mission N in real time.
//   node web/frame-rate.mjs [MISSION] [SECONDS]     (after tools/web; default mission 1, 20 s)
import { query, start } from './tests/harness.mjs';

const mission = Number(process.argv[2] ?? 1);
const seconds = Number(process.argv[3] ?? 20);
const site = await start();
try {
  const page = await (await site.newContext()).newPage();
  await page.goto(site.url + query({ scene: 3, mission }));
  // Every frame ends by copying the finished picture to the canvas: count those copies.
  await page.waitForFunction(() => typeof GLctx !== 'undefined' && GLctx, null, { timeout: 120_000 });
  await page.evaluate(() => {
    const bind = GLctx.bindFramebuffer.bind(GLctx), blit = GLctx.blitFramebuffer.bind(GLctx);
    let toCanvas = false;
    window.farshotFrames = 0;
    GLctx.bindFramebuffer = (target, framebuffer) => {
      if (target !== GLctx.READ_FRAMEBUFFER) toCanvas = framebuffer === null;
      return bind(target, framebuffer);
    };
    GLctx.blitFramebuffer = (...a) => {
      if (toCanvas) ++window.farshotFrames;
      return blit(...a);
    };
  });
  await page.waitForTimeout(3000);  // the scene loads and the intro starts
  const before = await page.evaluate(() => window.farshotFrames);
  await page.waitForTimeout(seconds * 1000);
  const after = await page.evaluate(() => window.farshotFrames);
  console.log(`mission ${mission}: ${((after - before) / seconds).toFixed(1)} frames a second over ${seconds} s`);
} finally {
  await site.stop();
}
