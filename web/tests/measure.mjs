// Figures of the browser build, measured by hand (not a test): what the page downloads, the time
// to the first frame (on this machine, on Chromium's emulated 4G, and offline from the service
// worker's cache), when the rest of the artwork is there, the browser's CPU while the title, the
// name entry's blinking marker and the lobby wait, and the pacing of the intro's first slide.
// Run after scripts/web-test.sh:  POKER_WEB_SITE=build-web/site POKER_NATIVE=build-web/native/poker \
//   POKER_NATIVE_DATA=build-web/native/data node web/tests/measure.mjs
// (an older site, with all artwork in one poker.data, is measured the same way for comparison).
// POKER_MEASURE=entry measures only the name entry (its CPU, the time from a key to its picture,
// the reads of the canvas's place), for repeated runs on a shared machine.
import fs from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';
import {execFileSync} from 'node:child_process';
import {spawnSync} from 'node:child_process';
import {clickAt, launch, nativeSave, serve, untilIdle} from './page.mjs';

const site = path.resolve(process.env.POKER_WEB_SITE || 'build-web/site');
const Hz = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));
// Chromium's emulated 4G of the figures: 9 Mbit/s both ways, 170 ms latency.
const FourG = {offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8};
const onePackage = fs.existsSync(path.join(site, 'poker.data'));

const bytes = (name) => fs.readFileSync(path.join(site, name));
// What goes over the wire: the packages as they are (compressed already), the rest gzip -9.
const sent = (name) => name.endsWith('.data') && !onePackage ? bytes(name).length : gzipSync(bytes(name), {level: 9}).length;
const kb = (n) => `${(n / 1000).toFixed(0)} KB`;

function sizes() {
  const rows = [];
  const names = fs.readdirSync(site).filter((n) => fs.statSync(path.join(site, n)).isFile()).sort();
  for (const name of names) rows.push(`${name.padEnd(22)} ${String(bytes(name).length).padStart(9)} bytes, sent ${sent(name)}`);
  const code = ['poker.wasm', 'poker.js'].reduce((n, f) => n + sent(f), 0);
  const page = ['index.html', 'page.js'].reduce((n, f) => n + sent(f), 0);
  if (onePackage) {
    const all = code + sent('poker.data');
    rows.push(`download of wasm + js + data (gzip -9): ${kb(all)}, all of it before the first frame (+ page ${kb(page)})`);
  } else {
    for (const language of ['de', 'en']) {
      const first = sent(`poker-${language}-start.data`), rest = sent(`poker-${language}.data`);
      rows.push(`download in ${language}: wasm + js + data ${kb(code + first + rest)} (data ${kb(first + rest)}), ` +
                `before the first frame ${kb(code + first + page)} with index.html and page.js`);
    }
  }
  return rows.join('\n');
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const ms = (list) => `${list.map((t) => (t === Infinity ? 'none within 20 s' : t.toFixed(0))).join(', ')} ms (median ${median(list).toFixed(0)})`;

// A fresh visit: navigation to the first frame on the canvas, and when the rest of the artwork
// was there (performance.now() counts from the navigation).
// The service worker is kept out: its own fetches would escape the emulated network (a first
// visit has none at work yet anyway).
async function visit(browser, url, network) {
  const context = await browser.newContext({viewport: {width: 1000, height: 776}, serviceWorkers: network ? 'block' : 'allow'});
  await context.addInitScript(watchPage);
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.webPage && Module.webPage.firstPresent >= 0, null, {timeout: 60000});
  const first = await page.evaluate(() => Module.webPage.firstPresent);
  let rest = null;
  if (!onePackage) {
    await page.waitForFunction(() => Module.dataArrived && Object.keys(Module.dataArrived).length >= 2, null, {timeout: 60000});
    rest = await page.evaluate(() => Math.max(...Object.values(Module.dataArrived)));
  }
  return {context, page, first, rest};
}

// Put into every page before its own scripts, whatever version of the site it is: the reads of
// an element's place on the page, and when the page last put pixels on a canvas and took a key.
function watchPage() {
  const watch = window.pokerWatch = {rectReads: 0, puts: [], keys: []};
  const read = Element.prototype.getBoundingClientRect;
  Element.prototype.getBoundingClientRect = function() {
    watch.rectReads++;
    return read.call(this);
  };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    // Its width: the blinking marker's pictures are narrower than a typed letter with the marker.
    if (watch.puts.length < 100000) watch.puts.push([performance.now(), args.length > 5 ? args[5] : args[0].width]);
    return put.apply(this, args);
  };
  window.addEventListener('keydown', (e) => watch.keys.push(e.timeStamp), true);
}

// CPU seconds of a process and all its descendants.
function treeCpu(pid) {
  let total = 0;
  const stat = (p) => {
    try {
      const f = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
      const fields = f.slice(f.lastIndexOf(')') + 2).split(' ');
      total += (Number(fields[11]) + Number(fields[12])) / Hz;
      for (const c of fs.readFileSync(`/proc/${p}/task/${p}/children`, 'utf8').split(' ').filter(Boolean)) stat(c);
    } catch {
      // gone meanwhile
    }
  };
  stat(pid);
  return total;
}

async function cpuOver(pid, seconds) {
  const a = treeCpu(pid);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (treeCpu(pid) - a) / seconds * 100;
}

function browserPid(browser) {
  // playwright-core does not hand out the pid of a launched browser's process; find the newest
  // chromium whose parent is this node.
  const out = execFileSync('ps', ['-o', 'pid=,ppid=,comm=', '-e'], {encoding: 'utf8'});
  const mine = out.trim().split('\n').map((l) => l.trim().split(/\s+/)).filter(([, ppid, c]) => Number(ppid) === process.pid && /chrom/.test(c));
  return Number(mine[mine.length - 1][0]);
}

async function main() {
  const server = await serve(site);
  const zipped = await serve(site, {gzip: true});
  const browser = await launch();
  const pid = browserPid(browser);
  if (process.env.POKER_MEASURE === 'entry') {
    await nameEntry(browser, server, pid);
    await browser.close();
    server.close();
    zipped.close();
    return;
  }
  console.log(sizes());

  const firsts = [], rests = [];
  for (let i = 0; i < 5; i++) {
    const v = await visit(browser, server.url);
    firsts.push(v.first);
    if (v.rest !== null) rests.push(v.rest);
    await v.context.close();
  }
  console.log(`navigation to the first frame (localhost): ${ms(firsts)}`);
  if (rests.length) console.log(`the rest of the artwork there (localhost): ${ms(rests)}`);
  const slow = [], slowRests = [];
  for (let i = 0; i < 3; i++) {
    const v = await visit(browser, zipped.url, FourG);
    slow.push(v.first);
    if (v.rest !== null) slowRests.push(v.rest);
    await v.context.close();
  }
  console.log(`navigation to the first frame on emulated 4G (9 Mbit/s, 170 ms, compressed as a web server sends it, artwork included): ${ms(slow)}`);
  if (slowRests.length) console.log(`the rest of the artwork there on emulated 4G: ${ms(slowRests)}`);
  await offlineStart(browser, zipped);

  const {context, page} = await visit(browser, server.url);
  // The intro's first slide: its 135 frames.
  await untilIdle(page, 90000);
  const frames = await page.evaluate(() => Module.webPage.frames.slice(0, 136));
  const steps = frames.slice(1).map((t, k) => t - frames[k]);
  const mean = steps.reduce((a, b) => a + b, 0) / steps.length;
  const sd = Math.sqrt(steps.reduce((a, b) => a + (b - mean) ** 2, 0) / steps.length);
  console.log(`intro's first slide: 135 frames in ${(frames[135 - 1] - frames[0] + mean).toFixed(0)} ms; frame ${mean.toFixed(2)} ms ` +
              `(sd ${sd.toFixed(2)}, min ${Math.min(...steps).toFixed(2)}, max ${Math.max(...steps).toFixed(2)})`);
  await page.waitForTimeout(2000);
  console.log(`CPU at the title waiting for its click: ${(await cpuOver(pid, 20)).toFixed(2)} % of a core`);
  await entryFigures(page, pid);
  await clickAt(page, 160, 160);
  await page.waitForTimeout(3000);
  await untilIdle(page);
  await page.waitForTimeout(1000);
  console.log(`CPU in the lobby waiting for a click: ${(await cpuOver(pid, 20)).toFixed(2)} % of a core`);
  const lobby = await page.evaluate(() => [Module.webPage.presents, Module.webPage.sleeps]);
  await page.waitForTimeout(5000);
  const later = await page.evaluate(() => [Module.webPage.presents, Module.webPage.sleeps]);
  console.log(`in 5 s of the lobby waiting: ${later[0] - lobby[0]} pictures drawn, ${later[1] - lobby[1]} sleeps ended`);
  await page.goto('about:blank');
  await page.waitForTimeout(2000);
  console.log(`CPU with a blank page instead, for comparison: ${(await cpuOver(pid, 20)).toFixed(2)} % of a core`);
  await context.close();

  if (process.env.POKER_NATIVE) await storageFigures(browser, server);
  await browser.close();
  server.close();
  zipped.close();
}

// The name entry alone, in a page of its own, once the browser has settled after its start (it
// works for a while by itself); then a blank page's CPU for comparison.
async function nameEntry(browser, server, pid) {
  await new Promise((r) => setTimeout(r, 30000));
  const {context, page} = await visit(browser, server.url);
  await untilIdle(page, 90000);
  await page.waitForTimeout(2000);
  await entryFigures(page, pid);
  await page.goto('about:blank');
  await page.waitForTimeout(2000);
  const blank = [];
  for (let i = 0; i < 3; i++) blank.push(await cpuOver(pid, 10));
  console.log(`CPU with a blank page instead, 3 x 10 s: ${blank.map((c) => c.toFixed(2)).join(', ')} % of a core (median ${median(blank).toFixed(2)})`);
  await context.close();
}

// From the title's click: the browser's CPU while the name entry's marker blinks (three windows
// of 10 s: one is 100 of the clock's ticks, a tenth of a per cent each), the game's sleeps, the
// pictures put on the canvas and the reads of the canvas's place meanwhile; then the time from
// each key of a name, typed while the marker blinks, to the page's picture of it; then Enter.
// The windows begin 15 s after the click: about 10 s after it the browser once does some 60 ms
// of work of its own (its threads' pools, not the page's script), which is no part of the blink.
async function entryFigures(page, pid) {
  await clickAt(page, 160, 100);
  await page.waitForTimeout(15000);
  const counts = () => page.evaluate(() => [Module.webPage.sleeps, pokerWatch.puts.length, pokerWatch.rectReads]);
  const before = await counts();
  const entry = [];
  for (let i = 0; i < 3; i++) entry.push(await cpuOver(pid, 10));
  const after = await counts();
  const rate = (i) => ((after[i] - before[i]) / 30).toFixed(1);
  console.log(`CPU in the name entry (the marker blinking), whole browser, 3 x 10 s: ${entry.map((c) => c.toFixed(2)).join(', ')} ` +
              `% of a core (median ${median(entry).toFixed(2)}), ${rate(0)} sleeps, ${rate(1)} pictures ` +
              `and ${rate(2)} reads of the canvas's place a second`);
  const latencies = [];
  for (const letter of 'CARLA') {
    await page.waitForTimeout(2000);
    const from = await page.evaluate(() => pokerWatch.puts.length);
    await page.keyboard.press(letter);
    await page.waitForTimeout(300);
    latencies.push(await page.evaluate((n) => {
      const key = pokerWatch.keys[pokerWatch.keys.length - 1];
      const put = pokerWatch.puts.slice(n).find(([t, w]) => t >= key && w > 8);
      return put === undefined ? Infinity : put[0] - key;
    }, from));
  }
  console.log(`a key typed while the marker blinks, to its picture on the canvas: ${latencies.map((t) => t.toFixed(1)).join(', ')} ms ` +
              `(median ${median(latencies).toFixed(1)})`);
  await page.keyboard.press('Enter');
  await untilIdle(page);
}

// A second visit on a connection that hangs (the server answers nothing), and one offline: the
// service worker answers from its cache at once.
async function offlineStart(browser, server) {
  const context = await browser.newContext({viewport: {width: 1000, height: 776}});
  const page = await context.newPage();
  await page.goto(server.url);
  await untilIdle(page, 90000);
  // Everything kept (the worker keeps the language the page plays once it is asked to).
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    for (const name of names) {
      const cache = await caches.open(name);
      if ((await cache.keys()).some((r) => /poker(-de)?\.data$/.test(r.url))) return true;
    }
    return false;
  }, null, {timeout: 30000, polling: 200});
  const start = async (cut) => {
    await cut(true);
    const committed = await page.reload({waitUntil: 'commit', timeout: 20000}).then(() => true, () => false);
    const got = !committed ? Infinity : await page.waitForFunction(() => window.Module && Module.webPage && Module.webPage.firstPresent >= 0,
                                           null, {timeout: 20000}).then(() => page.evaluate(() => Module.webPage.firstPresent),
                                                                        () => Infinity);
    await cut(false);
    return got;
  };
  const hanging = [], offline = [];
  for (let i = 0; i < 3; i++) hanging.push(await start(async (on) => server.hang(on)));
  for (let i = 0; i < 3; i++) offline.push(await start((on) => context.setOffline(on)));
  console.log(`navigation to the first frame on a connection that hangs, from the service worker's cache: ${ms(hanging)}`);
  console.log(`navigation to the first frame offline, from the service worker's cache: ${ms(offline)}`);
  await context.close();
}

main();

// The saves' store: one save put into IndexedDB, a second tab taking the game over, and an import
// of a ZIP file of 1000 saves.
async function storageFigures(browser, server) {
  const context = await browser.newContext({viewport: {width: 1000, height: 794}});
  const first = await context.newPage();
  await first.goto(server.url);
  await untilIdle(first, 90000);
  const putMs = await first.evaluate(async () => {
    const data = new Uint8Array(660);
    const start = performance.now();
    for (let i = 0; i < 20; i++) await Module.pageStore.put('MEASURE.PGA', data);
    return (performance.now() - start) / 20;
  });
  console.log(`one save put into IndexedDB: ${putMs.toFixed(1)} ms (mean of 20)`);
  const second = await context.newPage();
  await second.goto(server.url);
  await second.waitForSelector('#again:not([hidden])');
  const asked = Date.now();
  await second.click('#again');
  await second.waitForFunction(() => window.Module && Module.webPage && Module.webPage.firstPresent >= 0, null, {timeout: 90000});
  console.log(`take-over by a second tab: its first frame ${Date.now() - asked} ms after the click`);
  await untilIdle(second, 90000);
  const {save} = nativeSave('GOOD');
  const entries = Array.from({length: 1000}, (_, i) => [`S${String(i).padStart(3, '0')}.PGA`, save.toString('base64')]);
  const zipped = spawnSync('python3', ['-c', `
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.stdout.buffer, 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in json.load(sys.stdin):
        z.writestr(name, base64.b64decode(data))
`], {input: JSON.stringify(entries), maxBuffer: 64 << 20}).stdout;
  const start = Date.now();
  await second.setInputFiles('#importFile', {name: 'many.zip', mimeType: 'application/zip', buffer: zipped});
  await second.waitForFunction(() => /Übernommen/.test(document.getElementById('status').textContent), null, {timeout: 120000});
  console.log(`import of a deflated ZIP file of 1000 saves (${zipped.length} bytes): ${Date.now() - start} ms`);
  await context.close();
}
