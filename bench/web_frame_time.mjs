// The page's frame time: headless Chromium (WebGL 2 through SwiftShader) at 540x960 CSS pixels,
// the bot playing stage 10. Measured in the page: the time each turn of the game's frame loop
// takes (events, logic frames, drawing; emscripten's pre/post main-loop hooks) and the time
// between animation frames. Prints the mean, p50, p95 and p99 of both, over the frames of play.
//   scripts/web && node bench/web_frame_time.mjs [frames of play, default 1800] [stage]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, openPage, serve, state } from '../web/driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const frames = Number(process.argv[2] || 1800);
const stage = Number(process.argv[3] || 10);
const server = await serve(path.join(root, 'build/web'));
const browser = await launch();
const page = await openPage(browser, 'about:blank');
await page.addInitScript(() => {
  window.inkfrontFrames = { work: [], interval: [], last: 0, start: 0 };
  window.Module = window.Module || {};
  Object.defineProperty(window, 'Module', {
    configurable: true,
    set(m) {
      const f = window.inkfrontFrames;
      m.preMainLoop = () => { f.start = performance.now(); };
      m.postMainLoop = () => {
        const now = performance.now();
        if (!f.first) f.first = now;  // since the navigation began
        if (f.recording) {
          f.work.push(now - f.start);
          if (f.last) f.interval.push(now - f.last);
        }
        f.last = now;
      };
      Object.defineProperty(window, 'Module', { value: m, writable: true, configurable: true });
    },
    get() { return undefined; },
  });
});
server.bytesSent = 0;
await page.goto(`${server.origin}/?bot&stage=${stage}`);
await page.waitForFunction(() => window.inkfrontFrames.first > 0);
const firstFrame = await page.evaluate(() => window.inkfrontFrames.first);
const downloaded = server.bytesSent;
for (;;) {
  const s = await state(page);
  if (s.framesSinceFirstPlay > 0) break;
  await page.waitForTimeout(100);
}
await page.evaluate(() => { window.inkfrontFrames.recording = true; });
for (;;) {
  const s = await state(page);
  if (s.framesSinceFirstPlay >= frames) break;
  await page.waitForTimeout(250);
}
const { work, interval } = await page.evaluate(() => window.inkfrontFrames);
const end = await state(page);
await browser.close();
server.close();

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = values.reduce((a, b) => a + b, 0) / values.length;
  return `mean ${mean.toFixed(2)} ms, p50 ${at(0.5).toFixed(2)}, p95 ${at(0.95).toFixed(2)}, p99 ${at(0.99).toFixed(2)} (${values.length} frames)`;
}
console.log(`first visit: ${(downloaded / 1e6).toFixed(2)} MB sent (gzip), first frame ${firstFrame.toFixed(0)} ms after the page began to load`);
console.log(`stage ${stage}, bot, ${frames} frames of play at 540x960 in headless Chromium + SwiftShader`);
console.log(`frame loop turn: ${summary(work)}`);
console.log(`animation frame interval: ${summary(interval)}`);
console.log(`the game's own means: logic frame ${end.meanLogicMs.toFixed(2)} ms, drawing ${end.meanDrawMs.toFixed(2)} ms`);
