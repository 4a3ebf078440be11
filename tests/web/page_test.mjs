// The browser page as a person uses it, in Debian's Chromium (headless, WebGL 2 through
// SwiftShader) driven by playwright-core, against build/web served from 127.0.0.1.
//   INKFRONT_WEB       the built page (build/web)
//   INKFRONT_PROGRAM   the native inkfront, which verifies what the page recorded
//   INKFRONT_REPLAYS   the committed replays (tests/headless/data)
//   INKFRONT_PICTURES  where the screenshots are written (to look at)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { PNG } from '../../web/node_modules/pngjs/lib/png.js';
import { launch, openPage, playButton, serve, state, waitFor } from '../../web/driver.mjs';

const webDir = path.resolve(process.env.INKFRONT_WEB || 'build/web');
const program = process.env.INKFRONT_PROGRAM;
const replays = process.env.INKFRONT_REPLAYS;
const pictures = process.env.INKFRONT_PICTURES || fs.mkdtempSync('/tmp/inkfront-web-');
fs.mkdirSync(pictures, { recursive: true });
const committed = fs.readdirSync(replays).filter((f) => f.endsWith('.json')).sort();

let server, browser;
before(async () => {
  const routes = {
    '/not-a-replay.json': Buffer.from('{"format": "something else"}'),
    '/remote-config.json': Buffer.from('{"AdInterval": 7, "NotificationTime": "08:30"}'),
    '/garbage-config.json': Buffer.from('<html>not a configuration</html>'),
  };
  for (const name of committed) routes[`/replays/${name}`] = fs.readFileSync(path.join(replays, name));
  server = await serve(webDir, routes);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function readFile(page, file) {
  return page.evaluate((f) => {
    try { return Module.FS.readFile(f, { encoding: 'utf8' }); } catch (e) { return null; }
  }, file);
}

// One finger's (or several fingers') touch events, as a touch screen sends them.
async function touch(page, type, points) {
  page.cdp = page.cdp || await page.context().newCDPSession(page);
  await page.cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y, id]) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function pressPlayWithTheMouse(page) {
  const button = await playButton(page);
  await page.mouse.move(button.x, button.y);
  await page.mouse.down();
  await page.mouse.up();
  return waitFor(page, (s) => s.framesSinceFirstPlay > 0, 20000, 'play to begin');
}

test('a page opened from a file, with no server, says so on the page', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto('file://' + path.join(webDir, 'index.html'));
  const message = page.locator('#message');
  await message.waitFor({ state: 'visible', timeout: 10000 });
  assert.match(await message.textContent(), /served by a web server/);
  await context.close();
});

test('the canvas fills the window at 9:16, letterboxed in the middle', async () => {
  for (const [width, height, box] of [[1000, 800, [275, 0, 450, 800]], [540, 1200, [0, 120, 540, 960]]]) {
    const page = await openPage(browser, server.origin + '/', { width, height });
    await playButton(page);
    const b = await page.locator('#canvas').boundingBox();
    assert.deepEqual([b.x, b.y, b.width, b.height].map(Math.round), box, `in ${width}x${height}`);
    await page.context().close();
  }
});

test('a person presses PLAY with the mouse and draws with one finger; a second is ignored', async () => {
  const page = await openPage(browser, server.origin + '/', { touch: true });
  const play = await pressPlayWithTheMouse(page);
  // A touch screen: the UI words it for a finger.
  assert.equal(play.touch, true);
  // Sound is allowed from the first gesture on: the press resumed the audio context.
  assert.equal(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.state), 'running');

  // Two fingers: the first drags a line on the left, the second (down after it) one on the
  // right. Soldiers stand up on the left only; then one finger alone draws on the right.
  const line = async (fingers) => {
    await touch(page, 'touchStart', fingers.slice(0, 1).map(([x, y, id]) => [x(0), y, id]));
    if (fingers.length > 1) await touch(page, 'touchStart', fingers.map(([x, y, id]) => [x(0), y, id]));
    for (let t = 0.05; t <= 1 + 1e-9; t += 0.05) {
      await touch(page, 'touchMove', fingers.map(([x, y, id]) => [x(t), y, id]));
      await page.waitForTimeout(20);
    }
    await touch(page, 'touchEnd', []);
    await page.waitForTimeout(300);
    const png = PNG.sync.read(await page.locator('#canvas').screenshot());
    return { soldiers: (await state(page)).ownSoldiers, left: blueIn(png, 20, 230), right: blueIn(png, 310, 520) };
  };
  const two = await line([[(t) => 60 + 100 * t, 640, 1], [(t) => 320 + 180 * t, 640, 2]]);
  assert.ok(two.soldiers > 3 && two.left > 100, `the first finger drew nothing: ${JSON.stringify(two)}`);
  assert.ok(two.right < 20, `the second finger drew: ${JSON.stringify(two)}`);
  const one = await line([[(t) => 320 + 180 * t, 640, 3]]);
  assert.ok(one.soldiers > two.soldiers && one.right > 100, `one finger drew nothing: ${JSON.stringify(one)}`);

  // A hidden tab pauses the battle; shown again, it goes on.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.waitForTimeout(200);
  const hiddenAt = await state(page);
  await page.waitForTimeout(1000);
  assert.equal((await state(page)).playFrame, hiddenAt.playFrame, 'the battle ran while the tab was hidden');
  await setHidden(false);
  await waitFor(page, (s) => s.playFrame > hiddenAt.playFrame + 10, 5000, 'the battle to go on');
  await page.context().close();
});

test('preferences are kept across a reload; unreadable ones are defaults and a warning', async () => {
  const page = await openPage(browser, server.origin + '/');
  assert.equal((await pressPlayWithTheMouse(page)).touch, false);
  await page.evaluate(() => Module.inkfrontPersist());
  const kept = await readFile(page, '/data/prefs.json');
  assert.ok(kept && kept.length > 2, `no preferences were written: ${kept}`);
  await page.reload();
  await playButton(page);
  assert.equal(await readFile(page, '/data/prefs.json'), kept);

  await page.evaluate(() => { Module.FS.writeFile('/data/prefs.json', '{"Stage": 3, '); return Module.inkfrontPersist(); });
  page.consoleLines.length = 0;
  await page.reload();
  await playButton(page);
  assert.ok(page.consoleLines.some((l) => /^warning: .*preferences file/.test(l)),
    'no warning about the preferences:\n' + page.consoleLines.join('\n'));
  assert.ok(!page.consoleLines.some((l) => /pageerror/.test(l)), page.consoleLines.join('\n'));
  await pressPlayWithTheMouse(page);
  await page.context().close();
});

// Own soldiers' blue between the castle's top and the middle of the field, in x from..to.
function blueIn(png, from, to) {
  let blue = 0;
  for (let y = Math.round(png.height * 0.5); y < Math.round(png.height * 0.72); ++y)
    for (let x = from; x < to; ++x) {
      const i = (y * png.width + x) * 4;
      if (png.data[i + 2] > 150 && png.data[i] < 110 && png.data[i + 1] < 150) ++blue;
    }
  return blue;
}

function colourCounts(png, top, bottom) {
  let red = 0, blue = 0;
  const colours = new Set();
  for (let y = top; y < bottom; ++y) {
    for (let x = 0; x < png.width; ++x) {
      const i = (y * png.width + x) * 4;
      const [r, g, b] = [png.data[i], png.data[i + 1], png.data[i + 2]];
      colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
      if (r > 150 && g < 110 && b < 110) ++red;
      if (b > 150 && r < 110 && g < 150) ++blue;
    }
  }
  return { red, blue, colours: colours.size };
}

test('the bot plays stage 1 in the page; the native program verifies its recording hash for hash', async () => {
  const page = await openPage(browser, server.origin + '/?bot&stage=1&seed=1&record');
  const recorded = await (async () => {
    const end = Date.now() + 120000;
    for (;;) {
      const text = await readFile(page, '/recordings/level.json');
      if (text) return text;
      if (Date.now() > end) throw new Error('the level was not recorded: ' + JSON.stringify(await state(page)));
      await page.waitForTimeout(250);
    }
  })();
  const end = await state(page);
  const replay = JSON.parse(recorded);
  assert.equal(replay.stage, 1);
  assert.equal(replay.result, 'win');
  const [lastFrame, lastHash] = replay.hashes[replay.hashes.length - 1];
  assert.equal(lastFrame, replay.frames);
  // The page's battle stands where the recording ended.
  assert.equal(end.hash, lastHash);
  const file = path.join(pictures, 'web_stage1_bot.json');
  fs.writeFileSync(file, recorded);
  const verdict = execFileSync(program, ['replay', file], { encoding: 'utf8' });
  assert.match(verdict, new RegExp(`${replay.hashes.length} hashes equal`));
  await page.context().close();
});

for (const name of committed) {
  test(`the committed replay ${name} verifies in the page`, async () => {
    // At two device pixels to a CSS pixel the canvas has the replay's 1080x1920 pixels.
    const page = await openPage(browser, `${server.origin}/?replay=/replays/${name}`, { scale: 2 });
    // Both armies on the field: the picture shows them (between the castles' bars and the
    // buttons), in the colours of their sides.
    const both = await waitFor(page, (s) => s.ownSoldiers > 3 && s.enemySoldiers > 3, 120000, 'both armies');
    const shot = path.join(pictures, `web_${path.basename(name, '.json')}.png`);
    await page.locator('#canvas').screenshot({ path: shot });
    const png = PNG.sync.read(fs.readFileSync(shot));
    const counts = colourCounts(png, Math.round(png.height * 0.12), Math.round(png.height * 0.85));
    assert.ok(counts.colours > 50, `a blank picture: ${JSON.stringify(counts)}`);
    assert.ok(counts.red > 20 && counts.blue > 20,
      `not both armies in ${shot}: ${JSON.stringify(counts)} at ${JSON.stringify(both)}`);
    const end = await waitFor(page, (s) => s.replay === 'matched' || s.replay === 'differs', 240000, 'the verdict');
    assert.equal(end.replay, 'matched', page.consoleLines.slice(-10).join('\n'));
    await page.context().close();
  });
}

test('a missing or foreign replay is reported on the page and the game goes on', async () => {
  for (const [url, words] of [['/replays/none.json', /cannot be fetched/], ['/not-a-replay.json', /cannot be played/]]) {
    const page = await openPage(browser, `${server.origin}/?replay=${url}`);
    await pressPlayWithTheMouse(page);
    assert.match(await page.locator('#message').textContent(), words);
    assert.equal((await state(page)).replay, 'none');
    await page.context().close();
  }
});

test('the remote configuration comes through the browser; a missing or broken one leaves the defaults', async () => {
  const page = await openPage(browser, `${server.origin}/?config=/remote-config.json`);
  const fetched = await waitFor(page, (s) => s.configMode === 'remote', 30000, 'the fetched configuration');
  assert.equal(fetched.config.AdInterval, '7');
  assert.equal(fetched.config.NotificationTime, '08:30');
  // A parameter the server left out keeps its default.
  assert.equal(fetched.config.ShowAppReviewMission, '3');
  await page.context().close();

  for (const [url, words] of [['/no-config.json', /fetch failed: HTTP status 404/],
                              ['/garbage-config.json', /not a JSON object/],
                              ['http://localhost:9/config.json', /not on this page's origin/]]) {
    const failed = await openPage(browser, `${server.origin}/?config=${url}`);
    await pressPlayWithTheMouse(failed);
    const end = Date.now() + 10000;
    while (!failed.consoleLines.some((l) => /^warning: /.test(l) && words.test(l)) && Date.now() < end)
      await failed.waitForTimeout(100);
    assert.ok(failed.consoleLines.some((l) => /^warning: /.test(l) && words.test(l)),
      `no warning for ${url}:\n${failed.consoleLines.join('\n')}`);
    const s = await state(failed);
    assert.equal(s.config.AdInterval, '15', url);
    assert.ok(!failed.consoleLines.some((l) => /pageerror/.test(l)), failed.consoleLines.join('\n'));
    await failed.context().close();
  }
});

test("the page's copy of the GL state the UI reads back every frame is the context's own", async () => {
  const page = await openPage(browser, `${server.origin}/?bot&stage=1`);
  await waitFor(page, (s) => s.framesSinceFirstPlay > 30, 60000, 'play to begin');
  const mismatches = await page.evaluate(() => {
    const gl = Module.canvas.getContext('webgl2');
    const G = WebGL2RenderingContext;
    const names = { SCISSOR_BOX: G.SCISSOR_BOX, BLEND_SRC_RGB: G.BLEND_SRC_RGB, BLEND_DST_RGB: G.BLEND_DST_RGB,
      BLEND_SRC_ALPHA: G.BLEND_SRC_ALPHA, BLEND_DST_ALPHA: G.BLEND_DST_ALPHA,
      BLEND_EQUATION_RGB: G.BLEND_EQUATION_RGB, BLEND_EQUATION_ALPHA: G.BLEND_EQUATION_ALPHA };
    const found = [];
    const compare = (after) => {
      for (const [name, value] of Object.entries(names)) {
        const kept = String(gl.getParameter(value)), own = String(gl.getParameter.fromContext.call(gl, value));
        if (kept !== own) found.push(`${name} after ${after}: ${kept} kept, ${own} in the context`);
      }
    };
    compare('the game\'s frames');
    // Calls the context refuses change nothing; the ones it takes change both.
    const calls = [
      ['scissor', 1, 2, -3, 4], ['scissor', 5, 6, 7, 8],
      ['blendFunc', G.CONSTANT_COLOR, G.CONSTANT_ALPHA], ['blendFunc', G.SRC_ALPHA, 12345],
      ['blendFunc', G.ONE, G.ONE_MINUS_SRC_ALPHA],
      ['blendFuncSeparate', G.SRC_ALPHA, G.ONE_MINUS_SRC_ALPHA, G.ONE, G.ZERO],
      ['blendFuncSeparate', G.CONSTANT_ALPHA, G.ONE_MINUS_CONSTANT_COLOR, G.ONE, G.ONE],
      ['blendEquation', G.FUNC_SUBTRACT], ['blendEquation', 7],
      ['blendEquationSeparate', G.FUNC_ADD, G.MAX],
    ];
    for (const [method, ...args] of calls) {
      gl[method](...args);
      compare(`${method}(${args})`);
    }
    gl.getError();  // the refused calls' errors, not the game's
    return found;
  });
  assert.deepEqual(mismatches, []);
  await page.context().close();
});
