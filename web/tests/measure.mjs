// Figures of the browser build, measured by hand (not a test): download sizes, time to the first
// frame, the browser's CPU while the lobby waits for a click, and the pacing of the intro's first
// slide. Run after scripts/web-test.sh:  POKER_WEB_SITE=build-web/site node web/tests/measure.mjs
import fs from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';
import {execFileSync} from 'node:child_process';
import {spawnSync} from 'node:child_process';
import {clickAt, launch, nativeSave, serve, untilIdle} from './page.mjs';

const site = path.resolve(process.env.POKER_WEB_SITE || 'build-web/site');
const Hz = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));

function sizes() {
  const rows = [];
  for (const name of ['poker.wasm', 'poker.js', 'poker.data', 'index.html', 'page.js', 'sw.js']) {
    const bytes = fs.readFileSync(path.join(site, name));
    rows.push(`${name.padEnd(12)} ${String(bytes.length).padStart(9)} bytes, gzipped ${gzipSync(bytes, {level: 9}).length}`);
  }
  return rows.join('\n');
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
  console.log(sizes());
  const server = await serve(site);
  const browser = await launch();
  const pid = browserPid(browser);
  const firsts = [];
  for (let i = 0; i < 5; i++) {
    const context = await browser.newContext({viewport: {width: 1000, height: 776}});
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.Module && Module.webPage && Module.webPage.firstPresent >= 0);
    firsts.push(await page.evaluate(() => Module.webPage.firstPresent));
    if (i < 4) await context.close();
    else {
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
      await clickAt(page, 160, 100);
      await page.waitForTimeout(3000);
      const sleeps = await page.evaluate(() => Module.webPage.sleeps);
      console.log(`CPU in the name entry (the marker blinking): ${(await cpuOver(pid, 10)).toFixed(2)} % of a core, ` +
                  `${((await page.evaluate(() => Module.webPage.sleeps)) - sleeps) / 10} sleeps a second`);
      await page.keyboard.type('CARLA');
      await page.keyboard.press('Enter');
      await untilIdle(page);
      await clickAt(page, 160, 160);
      await page.waitForTimeout(3000);
      await untilIdle(page);
      await page.waitForTimeout(1000);
      console.log(`CPU in the lobby waiting for a click: ${(await cpuOver(pid, 20)).toFixed(2)} % of a core`);
      const before = await page.evaluate(() => [Module.webPage.presents, Module.webPage.sleeps]);
      await page.waitForTimeout(5000);
      const after = await page.evaluate(() => [Module.webPage.presents, Module.webPage.sleeps]);
      console.log(`in 5 s of the lobby waiting: ${after[0] - before[0]} pictures drawn, ${after[1] - before[1]} sleeps ended`);
      await page.goto('about:blank');
      await page.waitForTimeout(2000);
      console.log(`CPU with a blank page instead, for comparison: ${(await cpuOver(pid, 20)).toFixed(2)} % of a core`);
    }
  }
  await storageFigures(browser, server);
  firsts.sort((a, b) => a - b);
  console.log(`navigation to the first frame: ${firsts.map((t) => t.toFixed(0)).join(', ')} ms (median ${firsts[2].toFixed(0)})`);
  await browser.close();
  server.close();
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
