// The name entry's blinking marker in Chromium: the page shows it by itself while the game sleeps,
// in the window's colours at the window's pace, as a screenshot sees it; a name typed after a
// long wait replays natively to the same lobby and career file; the blink goes on through a
// resize, a frozen tab and is ended by a take-over, and the game goes on right after each.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  BarName, NameField, NameScreen, Whole, canvasScreen, clickAt, differences, nativeReplay, nativeShots, openPage, untilIdle,
  untilScreen,
} from './page.mjs';
import {decodePng} from './png.mjs';

// The marker runs through colours 0..200 of the palette; a shown frame of the window is 25 of
// the entry's looks, 25 colours on.
const Colours = 201, Step = 25;

// The name screen as the native program shows it, with its palette.
function nativeNameScreen() {
  const run = nativeReplay('seed 7\nclick 160 100\nshot name.png\n');
  assert.equal(run.status, 0, run.stderr);
  return decodePng(Buffer.from(run.files['name.png']));
}

// The page's blink once it runs: where and since when.
async function blinkStarted(page) {
  await page.waitForFunction(() => !!Module.webPage.blinking, null, {timeout: 10000});
  return page.evaluate(() => Module.webPage.blinking);
}

// A screenshot of the marker's rectangle, read at each screen pixel's centre (RGB rows), and the
// page's clock just before and after it.
async function markerShot(page, blink) {
  const box = await page.locator('#screen').boundingBox();
  const sx = box.width / 320, sy = box.height / 200;  // the screen's pixels are taller than wide
  const before = await page.evaluate(() => performance.now());
  const png = decodePng(await page.screenshot({clip: {x: box.x + blink.x * sx, y: box.y + blink.y * sy,
                                                      width: blink.w * sx, height: blink.h * sy}}));
  const after = await page.evaluate(() => performance.now());
  const rgb = [];
  for (let y = 0; y < blink.h; y++)
    for (let x = 0; x < blink.w; x++) {
      const i = 3 * (Math.floor((y + 0.5) * png.height / blink.h) * png.width + Math.floor((x + 0.5) * png.width / blink.w));
      rgb.push([...png.rgb.subarray(i, i + 3)].join(','));
    }
  return {rgb, before, after};
}

async function toTheNameEntry(page, url, ref) {
  await page.goto(url);
  await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
  await clickAt(page, 160, 100);
  await untilScreen(page, ref.name, NameScreen);
}

test('the name entry\'s marker in Chromium', async (t) => {
  const ref = nativeShots(['browser-career.txt']);
  const name = nativeNameScreen();
  const colourOf = (i) => [...name.palette.subarray(3 * i, 3 * i + 3)].join(',');
  const session = await openPage({viewport: {width: 1000, height: 794}});
  const {server, browser, page, errors} = session;
  try {
    let blink;
    await t.test('blinks by itself, the game asleep, in the colours and at the pace of the window', async () => {
      await toTheNameEntry(page, server.url, ref);
      blink = await blinkStarted(page);
      const [sleeps, blinks] = await page.evaluate(() => [Module.webPage.sleeps, Module.webPage.blinks]);
      const shots = [];
      while (shots.length < 30) shots.push(await markerShot(page, blink));
      // Around the marker the screen as the native program shows it; the marker's pixels are the
      // ones that change, all in one colour of the palette's first 201.
      const background = [];
      for (let y = 0; y < blink.h; y++)
        for (let x = 0; x < blink.w; x++) {
          const i = 3 * ((blink.y + y) * 320 + blink.x + x);
          background.push([...name.rgb.subarray(i, i + 3)].join(','));
        }
      const glyph = background.map((_, i) => shots.some((s) => s.rgb[i] !== shots[0].rgb[i]));
      assert.ok(glyph.filter(Boolean).length >= 4, 'the marker changes colour');
      // The picture of a shot's moment (a timer a little late shows the one before).
      const frames = (s) => {
        const first = Math.floor((s.before - blink.start) / blink.frameMs);
        return [first - 1, first, Math.floor((s.after - blink.start) / blink.frameMs)];
      };
      const seen = new Set();
      let starts = null;  // what the marker's colour may have been when the blink began
      for (const s of shots) {
        const colours = new Set(s.rgb.filter((_, i) => glyph[i]));
        assert.equal(colours.size, 1, 'the marker in one colour');
        const [colour] = colours;
        s.rgb.forEach((c, i) => { if (!glyph[i]) assert.equal(c, background[i], 'around the marker'); });
        const indices = [...Array(Colours).keys()].filter((i) => colourOf(i) === colour);
        const candidates = new Set();
        for (const k of frames(s))
          for (const i of indices) candidates.add(((i - Step * k) % Colours + Colours) % Colours);
        assert.ok(candidates.size > 0, `${colour} is none of the marker's colours`);
        starts = starts ? new Set([...starts].filter((c) => candidates.has(c))) : candidates;
        assert.ok(starts.size > 0, `at ${(s.before - blink.start).toFixed(0)} ms the marker is ${colour}, not the colour of its frame`);
        seen.add(colour);
      }
      assert.ok(seen.size >= 4, `${seen.size} colours seen`);
      const [sleepsAfter, blinksAfter] = await page.evaluate(() => [Module.webPage.sleeps, Module.webPage.blinks]);
      assert.equal(sleepsAfter, sleeps, 'the game woke during the blink');
      assert.ok(blinksAfter - blinks >= 4);
    });

    await t.test('a name typed after a long wait, and a new career: the recording replays to the same lobby and file', async () => {
      await page.waitForTimeout(5000);
      const sleeps = await page.evaluate(() => Module.webPage.sleeps);
      await page.keyboard.type('CARLA');
      await untilScreen(page, ref.typed, NameField);
      assert.ok(await page.evaluate((n) => Module.webPage.sleeps > n, sleeps), 'the keys woke the game');
      await page.keyboard.press('Enter');
      await untilScreen(page, ref.choice, Whole, {idle: true});
      await clickAt(page, 76, 153);
      await untilIdle(page, 60000);
      await page.waitForTimeout(500);
      const lobby = await canvasScreen(page);
      const recording = await page.evaluate(() => Module.FS.readFile('/saves/last-session.txt', {encoding: 'utf8'}));
      // Each letter after as many looks without a key as the entry made (modulo its colours).
      assert.match(recording, /^key C \d+ /m);
      const career = await page.evaluate(() => Array.from(Module.FS.readFile('/saves/POKER.BRV')));
      const replayed = nativeReplay(recording + 'shot lobby.png\n');
      assert.equal(replayed.status, 0, replayed.stderr);
      assert.equal(differences(decodePng(Buffer.from(replayed.files['lobby.png'])).rgb, lobby, Whole), 0);
      assert.deepEqual(replayed.files['POKER.BRV'], career);
    });

    await t.test('through a new size, a frozen tab and a take-over', async () => {
      const context = await browser.newContext({viewport: {width: 1000, height: 794}});
      const a = await context.newPage();
      a.on('pageerror', (e) => errors.push(String(e)));
      await toTheNameEntry(a, server.url, ref);
      await blinkStarted(a);
      // A new size: the picture scales, the blink goes on where the marker is, the game sleeps on.
      const sleeps = await a.evaluate(() => Module.webPage.sleeps);
      await a.setViewportSize({width: 640, height: 500});
      await a.waitForTimeout(300);
      const shot = await markerShot(a, await a.evaluate(() => Module.webPage.blinking));
      assert.ok(shot.rgb.some((c) => c !== shot.rgb[0]), 'the marker stands out');
      assert.equal(await a.evaluate(() => Module.webPage.sleeps), sleeps);
      // Frozen a while, as a browser freezes a tab in the background: it blinks on afterwards.
      const cdp = await context.newCDPSession(a);
      await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
      await a.waitForTimeout(1500);
      await cdp.send('Page.setWebLifecycleState', {state: 'active'});
      const blinks = await a.evaluate(() => Module.webPage.blinks);
      await a.waitForFunction((n) => Module.webPage.blinks >= n + 3, blinks, {timeout: 5000});
      // The name, and a click at the new size where the picture now stands.
      await a.keyboard.type('CARLA');
      await untilScreen(a, ref.typed, NameField);
      await a.keyboard.press('Enter');
      await untilScreen(a, ref.choice, Whole, {idle: true});
      await clickAt(a, 76, 153);  // a new career
      await untilScreen(a, ref.lobby, BarName, {idle: true, timeout: 60000});
      // Back at a name entry (the save's), blinking: another tab takes the game over at once.
      await clickAt(a, 250, 185);
      await untilIdle(a);
      await clickAt(a, 80, 160);
      await untilIdle(a);
      await clickAt(a, 90, 130);
      await blinkStarted(a);
      const b = await context.newPage();
      b.on('pageerror', (e) => errors.push(String(e)));
      await b.goto(server.url);
      await b.waitForSelector('#again:not([hidden])');
      await b.click('#again');
      await a.waitForFunction(() => !(window.Module && Module.webPage) &&
        /hier ist es beendet/.test(document.querySelector('#console pre').textContent), null, {timeout: 10000});
      await untilScreen(b, ref.title, Whole, {idle: true, timeout: 90000});
      await context.close();
    });
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
