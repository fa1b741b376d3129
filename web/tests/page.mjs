// Driving the built page in Chromium (playwright-core): a local server for the site, the
// 320x200 screen read back from the canvas, clicks at screen pixels, native reference pictures.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import {gzipSync} from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {createRequire} from 'node:module';
import {decodePng} from './png.mjs';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');
const here = path.dirname(fileURLToPath(import.meta.url));

export const site = process.env.POKER_WEB_SITE;
export const ScreenW = 320, ScreenH = 200;

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
};

// Serves the site's files on a free port of the loopback address; resolves to the base URL. With
// gzip, every file goes compressed (as a web server would send the page, its scripts and the wasm;
// the artwork's packages are compressed already and barely change).
// hang(true) holds every request unanswered until hang(false): a connection that hangs.
export function serve(folder = site, {gzip = false} = {}) {
  let held = null;
  const server = http.createServer(async (req, res) => {
    if (held) await held.promise;
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const type = Types[path.extname(file)] || 'application/octet-stream';
    // A copy the browser holds already is answered as still current, as web servers do.
    const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(req.headers['if-modified-since'] || '');
    if (since >= modified.getTime()) {
      res.writeHead(304);
      res.end();
      return;
    }
    res.setHeader('Last-Modified', modified.toUTCString());
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, {'Content-Type': type, 'Content-Encoding': 'gzip'});
      res.end(gzipSync(fs.readFileSync(file), {level: 9}));
      return;
    }
    res.writeHead(200, {'Content-Type': type});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    const hang = (on) => {
      if (on && !held) {
        let release;
        held = {promise: new Promise((r) => { release = r; })};
        held.release = release;
      } else if (!on && held) {
        held.release();
        held = null;
      }
    };
    resolve({url: `http://127.0.0.1:${server.address().port}/`, hang, close: () => { hang(false); server.close(); }});
  }));
}

export function launch() {
  return chromium.launch({executablePath: process.env.POKER_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox']});
}

// The site served, Chromium launched, one context of it with the given options and one page, whose
// uncaught errors gather in errors; close() ends the browser and the server.
export async function openPage(contextOptions) {
  const server = await serve();
  const browser = await launch();
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  return {server, browser, context, page, errors, close: async () => { await browser.close(); server.close(); }};
}

// Where the texts of the name entry and the lobby stand (x, y, w, h): none of them depends on
// the run's random draws.
export const NameField = [[100, 150, 100, 14]];
export const NameScreen = [[0, 0, 320, 148], ...NameField, [0, 172, 320, 28]];
export const BarName = [[108, 22, 124, 12]];
export const Player = [[118, 162, 110, 16]];  // the player's name and money
export const SaveName = [[0, 0, 320, 160], [150, 162, 70, 10]];  // a save's name typed, not its blinking marker

// The screen as the canvas shows it: RGB, 320x200.
export async function canvasScreen(page) {
  const b64 = await page.evaluate(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 320, 200).data;
    let s = '';
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  });
  return new Uint8Array(Buffer.from(b64, 'base64'));
}

// The screen as the player sees it: a screenshot of the scaled canvas, read at each screen
// pixel's centre.
export async function shownScreen(page) {
  const canvas = page.locator('#screen');
  const box = await canvas.boundingBox();
  const shot = decodePng(await canvas.screenshot());
  const rgb = new Uint8Array(ScreenW * ScreenH * 3);
  for (let y = 0; y < ScreenH; y++)
    for (let x = 0; x < ScreenW; x++) {
      const sx = Math.floor((x + 0.5) * shot.width / ScreenW), sy = Math.floor((y + 0.5) * shot.height / ScreenH);
      for (let k = 0; k < 3; k++) rgb[3 * (y * ScreenW + x) + k] = shot.rgb[3 * (sy * shot.width + sx) + k];
    }
  return {rgb, box};
}

export const Whole = [[0, 0, ScreenW, ScreenH]];

// Pixels of the rectangles [x, y, w, h] that differ between two screens.
export function differences(a, b, rects) {
  let n = 0;
  for (const [x0, y0, w, h] of rects)
    for (let y = y0; y < y0 + h; y++)
      for (let x = x0; x < x0 + w; x++) {
        const i = 3 * (y * ScreenW + x);
        if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
      }
  return n;
}

// Waits until the canvas shows the reference in the rectangles (and, if asked, the game waits
// for input with no timer running).
export async function untilScreen(page, ref, rects, {idle = false, timeout = 60000} = {}) {
  const end = Date.now() + timeout;
  let diff = -1;
  for (;;) {
    const ready = !idle || (await page.evaluate(() => !!(window.Module && Module.webPage && Module.webPage.idle)));
    if (ready) {
      diff = differences(await canvasScreen(page), ref, rects);
      if (diff === 0) return;
    }
    if (Date.now() > end) {
      const file = path.join(os.tmpdir(), `poker-screen-${Date.now()}.ppm`);
      fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6 ${ScreenW} ${ScreenH} 255\n`), await canvasScreen(page)]));
      throw new Error(`the screen did not come: ${diff} pixels differ (idle ${ready}); it is in ${file}`);
    }
    await page.waitForTimeout(100);
  }
}

export async function untilIdle(page, timeout = 60000) {
  await page.waitForFunction(() => !!(window.Module && Module.webPage && Module.webPage.idle), null, {timeout});
}

// A click at the centre of screen pixel (x, y).
export async function clickAt(page, x, y, button = 'left') {
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + (x + 0.5) * box.width / ScreenW, box.y + (y + 0.5) * box.height / ScreenH, {button});
}

// A recording replayed by the native program in an empty folder: its status, its messages and the
// files it leaves there.
export function nativeReplay(recording) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'poker-replay-'));
  try {
    fs.writeFileSync(path.join(folder, 'recording.txt'), recording);
    const r = spawnSync(process.env.POKER_NATIVE, ['--headless', 'recording.txt', '--data', process.env.POKER_NATIVE_DATA],
                        {cwd: folder, encoding: 'latin1'});
    const files = {};
    for (const f of fs.readdirSync(folder))
      if (f !== 'recording.txt') files[f] = Array.from(fs.readFileSync(path.join(folder, f)));
    return {status: r.status, stderr: r.stderr, files};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The native program's pictures for the reference scripts (names in web/tests/scripts, or
// {text} for a script made by the test), run one after the other in one folder.
export function nativeShots(scripts) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'poker-ref-'));
  try {
    for (const name of scripts) {
      if (typeof name === 'string') fs.copyFileSync(path.join(here, 'scripts', name), path.join(folder, 'run.txt'));
      else fs.writeFileSync(path.join(folder, 'run.txt'), name.text);
      const r = spawnSync(process.env.POKER_NATIVE, ['--headless', 'run.txt', '--data', process.env.POKER_NATIVE_DATA],
                          {cwd: folder, encoding: 'latin1'});
      if (r.status !== 0) throw new Error(`${name}: ${r.stderr}`);
    }
    const shots = {};
    for (const f of fs.readdirSync(folder))
      if (f.endsWith('.png')) shots[f.slice(0, -4)] = decodePng(fs.readFileSync(path.join(folder, f))).rgb;
    return shots;
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The file names and contents kept in the page's IndexedDB store of the save folder.
export async function storedFiles(page) {
  const files = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const found = {};
      const req = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      req.onsuccess = () => {
        const c = req.result;
        if (!c) return resolve(found);
        if (c.value && c.value.contents) found[String(c.key).split('/').pop()] = Array.from(c.value.contents);
        c.continue();
      };
      req.onerror = () => reject(req.error);
    };
  }));
  return files;
}

// A touch of the finger at screen pixel (x, y), held for ms.
export async function touchAt(page, cdp, x, y, ms = 50) {
  const box = await page.locator('#screen').boundingBox();
  const point = {x: box.x + (x + 0.5) * box.width / ScreenW, y: box.y + (y + 0.5) * box.height / ScreenH};
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
  await page.waitForTimeout(ms);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// A career file or save made by the native program: a new career of CARLA saved as NAME.
export function nativeSave(name = 'GOOD') {
  const run = nativeReplay(`seed 7\nclick 160 100\ntext CARLA\nkey Enter\nclick 160 160\nclick 250 185\n` +
                          `click 80 160\nclick 90 130\ntext ${name}\nkey Enter\n`);
  if (run.status !== 0 || !run.files[name + '.PGA']) throw new Error('no native save: ' + run.stderr);
  return {save: Buffer.from(run.files[name + '.PGA']), career: Buffer.from(run.files['POKER.BRV'])};
}
