// The tests' and the benchmark's driver of the browser build: a static server for build/web on
// 127.0.0.1, Debian's Chromium (headless, WebGL 2 through SwiftShader) driven by
// playwright-core, and the game's state read through the functions the program exports.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.css': 'text/css', '.png': 'image/png',
};

/// Serves `root` on 127.0.0.1 (a free port) as a static host with gzip would; counts the
/// bytes it sends (compressed). Extra routes (path -> Buffer) answer before the files.
export async function serve(root, routes = {}) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let body = routes[url.pathname];
    let type = 'application/json';
    if (body === undefined) {
      const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
      const target = fs.existsSync(file) && fs.statSync(file).isDirectory() ? path.join(file, 'index.html') : file;
      if (!target.startsWith(root) || !fs.existsSync(target)) {
        res.writeHead(404, { 'content-type': 'text/plain' });
        res.end('not found');
        return;
      }
      body = fs.readFileSync(target);
      type = kTypes[path.extname(target)] || 'application/octet-stream';
    }
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const sent = gzip ? zlib.gzipSync(body, { level: 6 }) : body;
    server.bytesSent += sent.length;
    res.writeHead(200, {
      'content-type': type, 'cache-control': 'no-store',
      ...(gzip ? { 'content-encoding': 'gzip' } : {}),
    });
    res.end(sent);
  });
  server.bytesSent = 0;
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.origin = `http://127.0.0.1:${server.address().port}`;
  return server;
}

/// Chromium as a person's headless browser with WebGL 2 on the CPU.
export async function launch() {
  const executablePath = process.env.INKFRONT_CHROMIUM || '/usr/bin/chromium';
  return chromium.launch({
    executablePath,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
           '--autoplay-policy=user-gesture-required'],
  });
}

/// A new page of width x height CSS pixels (`scale` device pixels each) with the console kept in `page.consoleLines`.
export async function openPage(browser, url, { width = 540, height = 960, touch = false, scale = 1 } = {}) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: touch, isMobile: false,
  });
  const page = await context.newPage();
  page.consoleLines = [];
  page.on('console', (m) => page.consoleLines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => page.consoleLines.push(`pageerror: ${e.message}`));
  await page.goto(url);
  return page;
}

/// The game's state (client/platform/browser/browser_main.cpp, inkfront_state).
export async function state(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module.calledRun) return { running: false, loaded: false };
    return JSON.parse(Module.UTF8ToString(Module._inkfront_state()));
  });
}

/// Waits until `test(state)` holds; throws with the last state and console after `ms`.
export async function waitFor(page, test, ms, what) {
  const end = Date.now() + ms;
  let last;
  for (;;) {
    last = await state(page);
    if (test(last)) return last;
    if (Date.now() > end)
      throw new Error(`timed out waiting for ${what}: ${JSON.stringify(last)}\n${page.consoleLines.slice(-20).join('\n')}`);
    await page.waitForTimeout(100);
  }
}

/// The begin screen's play button in page coordinates, once shown.
export async function playButton(page, ms = 30000) {
  const end = Date.now() + ms;
  for (;;) {
    const rect = await page.evaluate(() =>
      window.Module && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._inkfront_play_button())) : null);
    if (rect) {
      const box = await page.locator('#canvas').boundingBox();
      return { x: box.x + rect.x + rect.width / 2, y: box.y + rect.y + rect.height / 2 };
    }
    if (Date.now() > end) throw new Error('no play button shown:\n' + page.consoleLines.join('\n'));
    await page.waitForTimeout(100);
  }
}
