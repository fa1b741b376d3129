// A phone in portrait, played by touch alone: the controls just under the picture and high enough
// for a finger, the title to a typed name and a typed save with taps and the typing field's input
// events only (no keyboard events at all), then the tab closed and opened again: the previous
// session's recording holds everything up to the close and replays to the same save.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  BarName, NameField, NameScreen, SaveName, Whole, nativeReplay, nativeShots, openPage, storedFiles, touchAt,
  untilIdle, untilScreen,
} from './page.mjs';

// What the field takes, as an on-screen keyboard gives it: text put in, or the last one taken out.
async function fieldTypes(page, text) {
  await page.keyboard.insertText(text);  // an input event only
}
async function fieldDeletes(page) {
  await page.evaluate(() => {
    const field = document.activeElement;
    field.value = field.value.slice(0, -1);
    field.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward', bubbles: true}));
  });
}
// Every control under the picture a touch target of 44 x 44 CSS pixels at least, its words 16
// pixels at least, on the page under the picture, 8 pixels or more from every other one.
async function controlsFitFingers(page, width, height) {
  const {picture, boxes} = await page.evaluate(() => ({
    picture: document.getElementById('screen').getBoundingClientRect().toJSON(),
    boxes: [...document.querySelectorAll('#controls button, #controls a')].filter((e) => !e.hidden)
      .map((e) => ({id: e.id, font: parseFloat(getComputedStyle(e).fontSize), ...e.getBoundingClientRect().toJSON()})),
  }));
  assert.equal(boxes.length, 5);
  for (const b of boxes) {
    const at = `${b.id} at ${width}x${height}: ${b.width} x ${b.height} at ${b.x}, ${b.y}`;
    assert.ok(b.width >= 44 && b.height >= 44, at);
    assert.ok(b.font >= 16, `${at}, ${b.font} pixel words`);
    assert.ok(b.x >= 0 && b.right <= width && b.y >= picture.bottom && b.bottom <= height, `${at} is off the page`);
  }
  for (const [i, a] of boxes.entries())
    for (const b of boxes.slice(i + 1)) {
      const apart = Math.max(b.x - a.right, a.x - b.right, b.y - a.bottom, a.y - b.bottom);
      assert.ok(apart >= 8 - 1e-6, `${a.id} and ${b.id} at ${width}x${height}: ${apart} pixels apart`);
    }
}

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

// The touch screen's hint: shown in one line, whole, under the picture and on the page.
async function hintInOneLine(page, width, height, text) {
  const hint = await page.evaluate(() => {
    const e = document.getElementById('hint');
    const picture = document.getElementById('screen').getBoundingClientRect();
    return {text: e.textContent, shown: getComputedStyle(e).display !== 'none', whole: e.scrollWidth <= e.clientWidth,
            lineHeight: parseFloat(getComputedStyle(e).lineHeight) || 20, picture: picture.bottom,
            ...e.getBoundingClientRect().toJSON()};
  });
  const at = `the hint at ${width}x${height}: ${JSON.stringify(hint)}`;
  assert.equal(hint.text, text);
  assert.ok(hint.shown && hint.whole && hint.height < 1.5 * hint.lineHeight, at);
  assert.ok(hint.y >= hint.picture && hint.bottom <= height && hint.x >= 0 && hint.right <= width, at);
}

test('a phone by touch alone: from the title to a typed save, closed and opened again', async (t) => {
  const ref = nativeShots(['browser-career.txt', 'browser-save.txt']);
  const session = await openPage({viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  const {server, context, errors} = session;
  let {page} = session;
  const keys = [];
  await page.exposeFunction('keySeen', (k) => keys.push(k));
  await page.addInitScript(() => window.addEventListener('keydown', (e) => window.keySeen(e.key), true));
  let cdp = await context.newCDPSession(page);
  try {
    await t.test('in portrait the controls stand just under the picture, each one 44 x 44 CSS pixels at least', async () => {
      await page.goto(server.url);
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      const canvas = await page.locator('#screen').boundingBox();
      assert.equal(canvas.width, 390);
      assert.equal(canvas.height, 292.5);
      const controls = await page.locator('#controls').boundingBox();
      assert.equal(controls.y, canvas.y + canvas.height);
      await controlsFitFingers(page, 390, 844);
      const hint = 'Lang drücken = rechte Maustaste · „Fertig“ = Enter';
      await hintInOneLine(page, 390, 844, hint);
      // A smaller phone: the controls wrap onto more lines, still under the picture and on the page.
      await page.setViewportSize({width: 360, height: 640});
      await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width === 360);
      await controlsFitFingers(page, 360, 640);
      await hintInOneLine(page, 360, 640, hint);
      await page.setViewportSize({width: 390, height: 844});
      await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width === 390);
    });

    await t.test('the name typed on the on-screen keyboard', async () => {
      await touchAt(page, cdp, 160, 100);
      await untilScreen(page, ref.name, NameScreen);
      await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
      // The keyboard put away, and a tap on the picture brings it back (the tap is no click).
      await page.evaluate(() => document.activeElement.blur());
      await touchAt(page, cdp, 160, 100);
      assert.equal(await focused(page), 'typing');
      // A long press cancels what was typed, as Escape does: the entry starts again, empty.
      await fieldTypes(page, 'ZZ');
      await touchAt(page, cdp, 160, 100, 700);
      await untilScreen(page, ref.name, NameScreen);
      assert.equal(await focused(page), 'typing');
      await fieldTypes(page, 'CARX');
      await fieldDeletes(page);
      await fieldTypes(page, 'LA');
      await untilScreen(page, ref.typed, NameField);
      await fieldTypes(page, '\n');  // Enter
      await untilScreen(page, ref.choice, Whole, {idle: true});
      assert.notEqual(await focused(page), 'typing');  // the keyboard goes away
    });

    let saved;
    await t.test('a new career, and a save under a typed name', async () => {
      await touchAt(page, cdp, 76, 153);
      await untilScreen(page, ref.lobby, BarName, {idle: true, timeout: 60000});
      await touchAt(page, cdp, 150, 185, 700);  // a long press: the previous bar
      await untilScreen(page, ref.bar, BarName, {idle: true});
      await touchAt(page, cdp, 250, 185);
      await untilIdle(page);
      await touchAt(page, cdp, 80, 160);
      await untilScreen(page, ref.save, Whole, {idle: true});
      await touchAt(page, cdp, 90, 130);
      await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
      await fieldTypes(page, 'ABEND1');
      await untilScreen(page, ref.savename, SaveName);
      await fieldTypes(page, '\n');
      await untilScreen(page, ref.bar, BarName, {idle: true});
      saved = (await storedFiles(page))['ABEND1.PGA'];
      assert.equal(saved && saved.length, 660);
      assert.deepEqual(keys, []);  // not one keyboard event
      // The first save asked the browser to keep the page's storage; what it answered:
      await page.waitForFunction(() => window.Module && Module.storageKept !== undefined);
      t.diagnostic('navigator.storage.persist() answered ' + (await page.evaluate(() => Module.storageKept)));
    });

    await t.test('closed right after a tap, opened again: the recording holds it all and replays', async () => {
      await touchAt(page, cdp, 250, 185);  // the main menu, after the save
      await untilIdle(page);
      const played = await page.evaluate(() => Module.FS.readFile('/saves/last-session.txt', {encoding: 'utf8'}));
      await page.close();
      page = await context.newPage();
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(server.url);
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      const kept = Buffer.from((await storedFiles(page))['previous-session.txt']).toString('utf8');
      assert.equal(kept, played);
      const replayed = nativeReplay(kept);
      assert.equal(replayed.status, 0, replayed.stderr);
      assert.match(replayed.stderr, /script: (\d+) of \1 events used/);
      assert.deepEqual(replayed.files['ABEND1.PGA'], saved);
    });
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});

// A phone in landscape: when the on-screen keyboard covers the lower part of the page, the picture
// fits the part still seen, so that the typed name stays in view, and the typing field stands in
// that part; with the keyboard gone, the picture is as large as before. (Headless Chromium has no
// on-screen keyboard: the visual viewport is played by the test.)
test('in landscape the typed name stays in view above the on-screen keyboard', async () => {
  const ref = nativeShots(['browser-career.txt', {text: 'seed 7\nclick 160 100\ntext JOERGUE\nshot umlauts.png\n'}]);
  const session = await openPage({viewport: {width: 844, height: 390}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  const {server, context, page, errors} = session;
  await page.addInitScript(() => {
    const seen = new EventTarget();
    Object.assign(seen, {offsetLeft: 0, offsetTop: 0, pageLeft: 0, pageTop: 0, width: 844, height: 390, scale: 1});
    Object.defineProperty(window, 'visualViewport', {value: seen, configurable: true});
    window.keyboard = (height, offsetTop = 0) => {
      Object.assign(seen, {height, offsetTop, pageTop: offsetTop});
      seen.dispatchEvent(new Event('resize'));
      seen.dispatchEvent(new Event('scroll'));
    };
  });
  const cdp = await context.newCDPSession(page);
  const boxes = () => page.evaluate(() => ({
    picture: document.getElementById('screen').getBoundingClientRect().toJSON(),
    field: document.getElementById('typing').getBoundingClientRect().toJSON(),
  }));
  try {
    await page.goto(server.url);
    await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
    const before = (await boxes()).picture;
    await touchAt(page, cdp, 160, 100);
    await untilScreen(page, ref.name, NameScreen);
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'typing');
    for (const [height, offsetTop] of [[170, 0], [170, 60]]) {
      await page.evaluate(([h, o]) => window.keyboard(h, o), [height, offsetTop]);
      const {picture, field} = await boxes();
      const at = `seen ${offsetTop}..${offsetTop + height}: picture ${JSON.stringify(picture)}, field ${JSON.stringify(field)}`;
      assert.ok(picture.top >= offsetTop - 0.5 && picture.bottom <= offsetTop + height + 0.5, at);
      assert.ok(Math.abs(picture.width / picture.height - 4 / 3) < 0.02, at);
      assert.ok(field.top >= offsetTop && field.bottom <= offsetTop + height, at);
      // The name's row (screen rows 156..163) is on the picture as it is seen.
      assert.ok(picture.top + 164 / 200 * picture.height <= offsetTop + height, at);
    }
    // Umlauts from a keyboard's keys and from the field, there also as a letter and its separate
    // mark, are spelled out as the native program spells them; a long press cancels them.
    await page.keyboard.type('Jö');
    await fieldTypes(page, 'rgu\u0308');
    await untilScreen(page, ref.umlauts, NameField);
    await touchAt(page, cdp, 160, 60, 700);
    await untilScreen(page, ref.name, NameScreen);
    await fieldTypes(page, 'CARLA');
    await untilScreen(page, ref.typed, NameField);
    await fieldTypes(page, '\n');
    await untilScreen(page, ref.choice, Whole, {idle: true});
    await page.evaluate(() => window.keyboard(390, 0));
    assert.deepEqual((await boxes()).picture, before);
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
