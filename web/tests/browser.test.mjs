// The built page played in Chromium: intro and title, a name, a new career, a hand, the previous
// bar by a right click, a save under a typed name, a reload, and the load chooser bringing it back.
// Each screen is checked against the native program's pictures where its texts stand.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {
  BarName, NameField, NameScreen, Player, Whole, canvasScreen, clickAt, differences, nativeReplay, nativeShots,
  openPage, SaveName, shownScreen, untilIdle, untilScreen,
} from './page.mjs';
import {decodePng} from './png.mjs';

// Where more texts stand (x, y, w, h) that do not depend on the random draws of the run.
const Buttons = [[0, 178, 320, 22]];
const Lobby = [...BarName, ...Buttons];  // who sits there, the new career's random draws decide
const TableButtons = [[0, 95, 240, 18]];

// The save folder's files but the session recordings (tested on their own).
const Recording = /-session\.txt$/;

async function saves(page) {
  const names = await page.evaluate(() => Module.FS.readdir('/saves').filter((n) => n !== '.' && n !== '..').sort());
  return names.filter((n) => !Recording.test(n));
}

// The file names kept in the page's IndexedDB database of the save folder.
async function storedSaves(page, {sessions = false} = {}) {
  const names = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const all = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      all.onsuccess = () => resolve(all.result.map((k) => k.split('/').pop()).filter((n) => n !== 'saves').sort());
      all.onerror = () => reject(all.error);
    };
  }));
  return sessions ? names : names.filter((n) => !Recording.test(n));
}

test('a career in Chromium: played, saved, reloaded and loaded back', async (t) => {
  const ref = nativeShots(['browser-career.txt', 'browser-save.txt', 'browser-load.txt']);
  const session = await openPage({viewport: {width: 1000, height: 794}});
  const {server, browser, page, errors} = session;
  try {
    // The name entry, the career choice and the lobby, from the title on.
    const startCareer = async (choice) => {
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      await clickAt(page, 160, 100);
      await untilScreen(page, ref.name, NameScreen);
      await page.keyboard.type('CARLA');
      await untilScreen(page, ref.typed, NameField);
      await page.keyboard.press('Enter');
      await untilScreen(page, ref.choice, Whole, {idle: true});
      await clickAt(page, 75, 160);  // one column left of the buttons: nothing
      await clickAt(page, 76, choice === 'new' ? 153 : 175);  // the buttons' top left corners
    };

    await t.test('the intro and the title, as the native program draws them', async () => {
      await page.goto(server.url);
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      const shown = await shownScreen(page);
      assert.equal(shown.box.width, 1000);  // the largest 4:3 picture above the page's controls
      assert.equal(shown.box.height, 750);
      assert.equal(differences(shown.rgb, ref.title, Whole), 0);
    });

    await t.test('a typed name and a new career', async () => {
      await startCareer('new');
      await untilScreen(page, ref.lobby, [...Lobby, ...Player], {idle: true, timeout: 60000});
      assert.deepEqual(await saves(page), ['POKER.BRV']);
      assert.deepEqual(await storedSaves(page), ['POKER.BRV']);
    });

    await t.test('a hand, played out to the lobby', async () => {
      await clickAt(page, 60, 185);
      await untilScreen(page, ref.table, TableButtons);
      // Pass (right button) where the hand asks, keep the cards (middle) where the exchange does.
      for (let i = 0; ; i++) {
        await untilIdle(page);
        if (differences(await canvasScreen(page), ref.lobby, Lobby) === 0) break;
        assert.ok(i < 80, 'the hand did not come back to the lobby');
        await clickAt(page, i % 2 ? 120 : 200, 104);
      }
    });

    await t.test('a right click on the bar button goes to the previous bar', async () => {
      const menus = [];
      await page.exposeFunction('contextMenuShown', (shown) => menus.push(shown));
      await page.evaluate(() => document.getElementById('screen')
        .addEventListener('contextmenu', (e) => window.contextMenuShown(!e.defaultPrevented)));
      await clickAt(page, 110, 180, 'right');  // between the play and the bar buttons: nothing
      await clickAt(page, 111, 194, 'right');
      await untilScreen(page, ref.bar, Lobby, {idle: true});
      assert.deepEqual(menus, [false, false]);
    });

    await t.test('a save under a typed name reaches IndexedDB', async () => {
      await clickAt(page, 250, 185);
      await untilIdle(page);
      await clickAt(page, 80, 160);
      await untilScreen(page, ref.save, Whole, {idle: true});
      await clickAt(page, 90, 130);
      await page.waitForTimeout(300);
      await page.keyboard.type('ABEND1');
      await untilScreen(page, ref.savename, SaveName);
      await page.keyboard.press('Enter');
      await untilScreen(page, ref.bar, BarName, {idle: true});
      assert.deepEqual(await saves(page), ['ABEND1.PGA', 'POKER.BRV']);
      assert.deepEqual(await storedSaves(page), ['ABEND1.PGA', 'POKER.BRV']);
    });

    let played;
    await t.test('after a reload the load chooser lists the save and loads it', async () => {
      // One more click after the save (the main menu), and the reload at once: the recording
      // keeps it.
      await clickAt(page, 250, 185);
      await untilIdle(page);
      played = await page.evaluate(() => Module.FS.readFile('/saves/last-session.txt', {encoding: 'utf8'}));
      await page.reload();
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      assert.deepEqual(await saves(page), ['ABEND1.PGA', 'POKER.BRV']);
      await startCareer('existing');
      await untilScreen(page, ref.lobby, Lobby, {idle: true});
      await clickAt(page, 250, 185);
      await untilIdle(page);
      await clickAt(page, 40, 160);
      await untilScreen(page, ref.load, Whole, {idle: true});
      assert.equal(differences((await shownScreen(page)).rgb, ref.load, Whole), 0);
      await clickAt(page, 100, 35);
      await clickAt(page, 30, 130);
      await untilScreen(page, ref.loaded, Lobby, {idle: true});
    });
    await t.test('both sessions were recorded and replay in the native program', async () => {
      const read = (name) => page.evaluate((n) => Module.FS.readFile('/saves/' + n, {encoding: 'utf8'}), name);
      const kept = await storedSaves(page, {sessions: true});
      assert.ok(kept.includes('last-session.txt') && kept.includes('previous-session.txt'), kept.join(', '));
      // The first session, whole up to the reload: the same save comes out.
      assert.equal(await read('previous-session.txt'), played);
      const first = nativeReplay(await read('previous-session.txt'));
      assert.equal(first.status, 0, first.stderr);
      assert.match(first.stderr, /script: (\d+) of \1 events used/);
      const saved = await page.evaluate(() => Array.from(Module.FS.readFile('/saves/ABEND1.PGA')));
      assert.deepEqual(first.files['ABEND1.PGA'], saved);
      // This one, still going: it carries the career file and the save it read.
      const second = await read('last-session.txt');
      // Its header tells how to replay it in the page's words: the page's button that downloads
      // it, and the command a player has, never the build's name.
      assert.match(second, /^# poker session of .*; replay: „Aufzeichnung herunterladen“ unter dem Bild lädt sie herunter .*: barpoker --replay DATEI$/m);
      assert.match(second, /^file ABEND1\.PGA /m);
      assert.match(second, /^file POKER\.BRV /m);
      const replayed = nativeReplay(second);
      assert.equal(replayed.status, 0, replayed.stderr);
      assert.match(replayed.stderr, /script: (\d+) of \1 events used/);
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#sessions')]);
      assert.equal(download.suggestedFilename(), 'poker-sitzungen.zip');
    });

    await t.test('the saves go out as one ZIP file and come back into a fresh browser', async () => {
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
      assert.equal(download.suggestedFilename(), 'poker-spielstaende.zip');
      const zipFile = {name: download.suggestedFilename(), mimeType: 'application/zip', buffer: fs.readFileSync(await download.path())};
      const files = await page.evaluate(() => ['ABEND1.PGA', 'POKER.BRV'].map((n) => Array.from(Module.FS.readFile('/saves/' + n))));
      const fresh = await browser.newContext({viewport: {width: 640, height: 506}});
      const other = await fresh.newPage();
      await other.goto(server.url);
      await untilIdle(other, 90000);
      assert.deepEqual(await saves(other), []);
      await other.setInputFiles('#importFile', zipFile);
      await other.waitForFunction(() => /ABEND1.PGA/.test(document.getElementById('status').textContent));
      assert.deepEqual(await storedSaves(other), ['ABEND1.PGA', 'POKER.BRV']);
      const taken = await other.evaluate(() => ['ABEND1.PGA', 'POKER.BRV'].map((n) => Array.from(Module.FS.readFile('/saves/' + n))));
      assert.deepEqual(taken, files);
      // Files that are no saves are refused by name.
      await other.setInputFiles('#importFile', {name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('x')});
      await other.waitForFunction(() => /notes.txt/.test(document.getElementById('status').textContent));
      assert.deepEqual(await saves(other), ['ABEND1.PGA', 'POKER.BRV']);
      await fresh.close();
    });
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});

test('at twice the pixel density, by touch: F12, a tap, a long press, the farewell and a new start', async (t) => {
  const ref = nativeShots(['browser-career.txt', 'browser-save.txt']);
  const session = await openPage({viewport: {width: 700, height: 528}, deviceScaleFactor: 2, hasTouch: true});
  const {server, context, page, errors} = session;
  const cdp = await context.newCDPSession(page);
  // A touch of the finger at screen pixel (x, y), held for ms.
  const touch = async (x, y, ms) => {
    const box = await page.locator('#screen').boundingBox();
    const point = {x: box.x + (x + 0.5) * box.width / 320, y: box.y + (y + 0.5) * box.height / 200};
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
    await page.waitForTimeout(ms);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  try {
    await t.test('the title is as sharp, and F12 downloads it as the native program draws it', async () => {
      await page.goto(server.url);
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      const shown = await shownScreen(page);
      assert.equal(shown.box.width, 608);  // 456 rows of room above the controls and the touch hint: 608 x 456
      assert.equal(shown.box.height, 456);
      assert.equal(differences(shown.rgb, ref.title, Whole), 0);
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F12')]);
      assert.equal(download.suggestedFilename(), 'poker-0001.png');
      const png = decodePng(fs.readFileSync(await download.path()));
      assert.equal(differences(png.rgb, ref.title, Whole), 0);
    });

    await t.test('a tap is a left click, a long press a right click', async () => {
      await touch(160, 100, 50);
      await untilScreen(page, ref.name, NameScreen);
      await page.keyboard.type('CARLA');
      await page.keyboard.press('Enter');
      await untilScreen(page, ref.choice, Whole, {idle: true});
      await touch(160, 183, 50);  // the existing career: none yet, the start values
      await untilScreen(page, ref.lobby, BarName, {idle: true});
      await touch(150, 185, 700);
      await untilScreen(page, ref.bar, Lobby, {idle: true});
    });

    await t.test('the farewell stands over the page, and starts the game again', async () => {
      await touch(250, 185, 50);
      await untilIdle(page);
      await touch(250, 160, 50);  // quit
      await page.waitForSelector('#console:not([hidden])');
      const rows = (await page.textContent('#console pre')).split('\n');
      assert.equal(rows[4], 'DANKE F\u00dcR IHR INTERESSE AN DIESEM BRAVADORA-GAME');
      assert.equal(await page.textContent('#again'), 'NOCHMAL SPIELEN');
      await page.waitForTimeout(200);
      assert.deepEqual(errors, []);  // the game's end is no error of the page
      await page.click('#again');
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
    });
  } finally {
    await session.close();
  }
});

test('in English: ?lang=en plays in English, is remembered, and the control under the picture goes back to German', async (t) => {
  const ref = nativeShots(['browser-english.txt', 'browser-career.txt']);
  const session = await openPage({viewport: {width: 700, height: 500}});
  const {server, page, errors} = session;
  try {
    await t.test('the address chooses English: the pictures, the texts and the page speak it', async () => {
      await page.goto(server.url + '?lang=en');
      await untilScreen(page, ref['en-title'], Whole, {idle: true, timeout: 90000});
      assert.ok(differences(ref['en-title'], ref.title, Whole) > 0);  // the German title is another picture
      await clickAt(page, 160, 100);
      await untilScreen(page, ref['en-name'], NameScreen);
      await page.keyboard.type('CARLA');
      await page.keyboard.press('Enter');
      await untilScreen(page, ref['en-choice'], Whole, {idle: true});
      await clickAt(page, 160, 183);
      await untilScreen(page, ref['en-lobby'], Lobby, {idle: true});
      assert.equal(await page.textContent('#language'), 'Deutsch');
      assert.equal(await page.getAttribute('html', 'lang'), 'en');
      assert.equal(await page.textContent('#again'), 'PLAY AGAIN');
      assert.equal(await page.evaluate(() => localStorage.getItem('poker-language')), 'en');
    });

    await t.test('the farewell is English', async () => {
      await clickAt(page, 250, 185);
      await untilIdle(page);
      await clickAt(page, 250, 160);  // quit
      await page.waitForSelector('#console:not([hidden])');
      const rows = (await page.textContent('#console pre')).split('\n');
      assert.equal(rows[4], 'THANK YOU FOR YOUR INTEREST IN THIS BRAVADORA GAME');
      assert.equal(await page.textContent('#again'), 'PLAY AGAIN');
    });

    await t.test('the next visit without the address word is English again; the control starts it in German', async () => {
      await page.goto(server.url);
      await untilScreen(page, ref['en-title'], Whole, {idle: true, timeout: 90000});
      await Promise.all([page.waitForNavigation(), page.click('#language')]);
      assert.match(page.url(), /[?&]lang=de\b/);
      await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
      assert.equal(await page.textContent('#language'), 'English');
      assert.equal(await page.evaluate(() => localStorage.getItem('poker-language')), 'de');
      assert.equal(await page.textContent('#again'), 'NOCHMAL SPIELEN');
    });
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
