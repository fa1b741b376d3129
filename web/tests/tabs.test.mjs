// Several tabs of the page in one browser: one plays at a time, a second one says so and takes
// the game over; no tab deletes or replaces a save it did not write, a tab closed right after a
// save in another tab takes nothing with it, and every save made is listed and loads. The leave
// prompt asks only while the career has moved since its last save or load.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  BarName, NameScreen, Player, Whole, canvasScreen, clickAt, differences, launch, nativeShots, serve, storedFiles,
  untilIdle, untilScreen,
} from './page.mjs';

const Lobby = [...BarName, [0, 178, 320, 22]];
const SaveTitle = [[240, 18, 80, 14]];  // "SPEICHERN": the list below holds what the tabs saved
const TableButtons = [[0, 95, 240, 18]];

const Recording = /-session\.txt$/;
const saveNames = (files) => Object.keys(files).filter((n) => !Recording.test(n)).sort();

async function consoleText(page) {
  return page.evaluate(() => {
    const box = document.getElementById('console');
    return box.hidden ? '' : box.querySelector('pre').textContent;
  });
}

// Whether leaving the page now would ask first.
function leaveAsks(page) {
  return page.evaluate(() => {
    const e = new Event('beforeunload', {cancelable: true});
    window.dispatchEvent(e);
    return e.defaultPrevented;
  });
}

test('two tabs: one plays at a time, and no save is lost', async (t) => {
  const ref = nativeShots(['browser-career.txt', 'browser-save.txt']);
  const server = await serve();
  const browser = await launch();
  const context = await browser.newContext({viewport: {width: 640, height: 524}});
  const errors = [];
  const open = async () => {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    // Nothing syncs the whole folder any more: no warning of file syncs overlapping.
    page.on('console', (m) => { if (/syncfs/i.test(m.text())) errors.push(m.text()); });
    await page.goto(server.url);
    return page;
  };
  // From the title: the name, then a new career or the existing one, to the lobby.
  const start = async (page, name, choice) => {
    await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});
    await clickAt(page, 160, 100);
    await untilScreen(page, ref.name, NameScreen);
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await untilScreen(page, ref.choice, Whole, {idle: true});
    await clickAt(page, 76, choice === 'new' ? 153 : 175);
    await untilScreen(page, ref.lobby, BarName, {idle: true, timeout: 60000});
  };
  const save = async (page, name, backToLobby = true) => {
    await clickAt(page, 250, 185);
    await untilIdle(page);
    await clickAt(page, 80, 160);
    await untilScreen(page, ref.save, SaveTitle, {idle: true});
    await clickAt(page, 90, 130);
    await page.waitForTimeout(300);
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    if (backToLobby) await untilScreen(page, ref.lobby, BarName, {idle: true});
  };
  // The tab that gave the game up starts anew as a page that waits (no game in it).
  const ended = (page) => page.waitForFunction(() => !(window.Module && Module.webPage) &&
    /hier ist es beendet/.test(document.querySelector('#console pre').textContent));
  const takeOver = async (page, from) => {
    await page.click('#again');
    await ended(from);
  };
  const plays = (page) => page.evaluate(() => !!(window.Module && Module.webPage));
  // A tab notes the messages of the tabs on the game's channel.
  const answers = async (page) => page.evaluate(() => {
    window.answersSeen = [];
    new BroadcastChannel('poker-game').onmessage = (e) => window.answersSeen.push(e.data.type);
  });
  try {
    let a, b, again, third, careerOfB;
    await t.test('the first tab plays and saves', async () => {
      a = await open();
      await start(a, 'ANNA', 'new');
      assert.equal(await leaveAsks(a), false);  // the new career is all in its file
      await save(a, 'TABA');
      assert.deepEqual(saveNames(await storedFiles(a)), ['POKER.BRV', 'TABA.PGA']);
    });

    await t.test('a second tab says the game is open elsewhere, and takes it over', async () => {
      b = await open();
      await b.waitForFunction(() => !document.getElementById('console').hidden);
      assert.match(await consoleText(b), /^Das Spiel läuft schon in einem anderen Tab\./);
      assert.equal(await b.textContent('#again'), 'HIER SPIELEN');
      assert.equal(await b.evaluate(() => typeof Module.FS), 'undefined');  // no game loaded here
      assert.equal(await consoleText(a), '');  // the first tab plays on
      await takeOver(b, a);
      assert.match(await consoleText(a), /Die Spielstände bleiben erhalten\./);
      assert.equal(await a.textContent('#again'), 'HIER SPIELEN');
      assert.equal(await leaveAsks(a), false);
    });

    await t.test('the second tab plays its own career; the first, closed right after its save, takes nothing', async () => {
      await start(b, 'BERT', 'new');
      await save(b, 'TABB');
      await a.close();  // its folder in memory never held TABB.PGA nor BERT's career
      await b.waitForTimeout(1000);
      const files = await storedFiles(b);
      assert.deepEqual(saveNames(files), ['POKER.BRV', 'TABA.PGA', 'TABB.PGA']);
      careerOfB = files['POKER.BRV'];
      assert.equal(Buffer.from(careerOfB.slice(473, 477)).toString('latin1'), 'BERT');  // seat 0's name
    });

    await t.test('a tab opened again takes the game back; the leave prompt asks only with something to lose', async () => {
      again = await open();
      await again.waitForFunction(() => !document.getElementById('console').hidden);
      await takeOver(again, b);
      await start(again, 'ANNA', 'existing');  // BERT's career file, under the name typed now
      assert.equal(await leaveAsks(again), false);
      await clickAt(again, 60, 185);  // a hand
      await untilScreen(again, ref.table, TableButtons);
      assert.equal(await leaveAsks(again), true);  // from its antes on, during the hand
      for (let i = 0; ; i++) {
        await untilIdle(again);
        if (differences(await canvasScreen(again), ref.lobby, Lobby) === 0) break;
        assert.ok(i < 80, 'the hand did not come back to the lobby');
        await clickAt(again, i % 2 ? 120 : 200, 104);
      }
      assert.equal(await leaveAsks(again), true);
      await save(again, 'TABA2');
      assert.equal(await leaveAsks(again), false);
      const files = await storedFiles(again);
      assert.deepEqual(saveNames(files), ['POKER.BRV', 'TABA.PGA', 'TABA2.PGA', 'TABB.PGA']);
      assert.deepEqual(files['POKER.BRV'], careerOfB);  // written by BERT's tab, and by no other since
    });

    await t.test('a third tab lists every save made, each one loads, and the tab before takes the game back', async () => {
      const files = await storedFiles(again);
      third = await open();
      await third.waitForFunction(() => !document.getElementById('console').hidden);
      await takeOver(third, again);
      // The native program with the same files: the chooser's list, and the lobby after each load.
      const b64 = (n) => Buffer.from(files[n]).toString('base64');
      const rows = ['TABA.PGA', 'TABA2.PGA', 'TABB.PGA'];
      let script = 'seed 3\n' + ['POKER.BRV', ...rows].map((n) => `file ${n} ${b64(n)}\n`).join('') +
                   'click 160 100\ntext CARL\nkey Enter\nclick 160 183\nclick 250 185\nclick 40 160\nshot list.png\n';
      rows.forEach((n, i) => {
        script += `click 100 ${35 + 11 * i}\nclick 30 130\nshot loaded${i}.png\n`;
        if (i < rows.length - 1) script += 'click 250 185\nclick 40 160\n';
      });
      const want = nativeShots([{text: script}]);
      await start(third, 'CARL', 'existing');
      await clickAt(third, 250, 185);
      await untilIdle(third);
      await clickAt(third, 40, 160);
      await untilScreen(third, want.list, Whole, {idle: true});
      for (let i = 0; i < rows.length; i++) {
        await clickAt(third, 100, 35 + 11 * i);
        await clickAt(third, 30, 130);
        await untilScreen(third, want['loaded' + i], [...Lobby, ...Player], {idle: true});
        if (i < rows.length - 1) {
          await clickAt(third, 250, 185);
          await untilIdle(third);
          await clickAt(third, 40, 160);
          await untilScreen(third, want.list, Whole, {idle: true});
        }
      }
      // A save that reaches IndexedDB from elsewhere while this tab plays is in the chooser's list
      // the next time it opens.
      await third.evaluate((bytes) => new Promise((resolve, reject) => {
        const open = indexedDB.open('/saves');
        open.onsuccess = () => {
          const tx = open.result.transaction('FILE_DATA', 'readwrite');
          tx.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 0o100666, contents: new Uint8Array(bytes)},
                                          '/saves/TABX.PGA');
          tx.oncomplete = resolve;
          tx.onerror = () => reject(tx.error);
        };
      }), files['TABA.PGA']);
      const inFolder = () => third.evaluate(() => Module.FS.analyzePath('/saves/TABX.PGA').exists);
      assert.equal(await inFolder(), false);
      await clickAt(third, 250, 185);
      await untilIdle(third);
      await clickAt(third, 40, 160);
      await untilIdle(third);
      assert.equal(await inFolder(), true);
      // The tab it took the game from takes it back with its own button.
      await takeOver(again, third);
      await untilScreen(again, ref.title, Whole, {idle: true, timeout: 90000});
    });

    await t.test('a reloaded tab keeps the game; a closed one leaves it to a tab that waits', async () => {
      // b and third wait; again plays. Its reload takes the game back before a waiting tab does.
      await again.reload();
      await untilScreen(again, ref.title, Whole, {idle: true, timeout: 90000});
      await b.waitForTimeout(3000);
      assert.deepEqual([await plays(b), await plays(third)], [false, false]);
      await again.close();
      // One of the waiting tabs takes the game by itself and says why; the other waits on.
      await Promise.race([b, third].map((p) => p.waitForFunction(() => window.Module && Module.webPage, null,
                                                                 {timeout: 30000})));
      await b.waitForTimeout(3000);
      const [first, second] = (await plays(b)) ? [b, third] : [third, b];
      assert.deepEqual([await plays(first), await plays(second)], [true, false]);
      assert.equal(await first.textContent('#status'), 'Der andere Tab ist geschlossen; das Spiel läuft jetzt hier.');
      await untilScreen(first, ref.title, Whole, {idle: true, timeout: 90000});
      assert.match(await consoleText(second), /hier ist es beendet/);
      again = first;
      b = second;
    });

    await t.test('a take-over timed into a save or a new career lets it finish first', async () => {
      // A tab that takes the game over the moment the other one posts on the test's channel.
      const takesOnSignal = (page, signal) => page.evaluate((name) => {
        new BroadcastChannel(name).onmessage = () => document.getElementById('again').click();
      }, signal);
      const playing = again, taker = b;
      await answers(taker);
      await takesOnSignal(taker, 'poker-test-save');
      // The save's storing takes 4 s, longer than a tab that does not answer is waited for, and
      // the take-over comes the moment it begins.
      await playing.evaluate(() => {
        const store = Module.pageStore;
        const put = store.put.bind(store);
        store.put = (name, data) => {
          if (name !== 'TIMED.PGA') return put(name, data);
          new BroadcastChannel('poker-test-save').postMessage('go');
          const slow = new Promise((r) => setTimeout(r, 4000)).then(() => put(name, data));
          store.pending.add(slow);
          return slow;
        };
      });
      await start(playing, 'DORA', 'existing');
      await save(playing, 'TIMED', false);  // the tab gives the game up after the save
      await ended(playing);
      await untilScreen(taker, ref.title, Whole, {idle: true, timeout: 90000});
      assert.deepEqual(await taker.evaluate(() => window.answersSeen), ['take', 'finishing', 'released']);
      const files = await storedFiles(taker);
      assert.equal(files['TIMED.PGA'] && files['TIMED.PGA'].length, 660);
      assert.equal(Buffer.from(files['TIMED.PGA'].slice(473, 477)).toString('latin1'), 'DORA');

      // The other way round, into the 855 hands of a new career: its career file is written and kept.
      await answers(playing);
      await takesOnSignal(playing, 'poker-test-career');
      await untilScreen(taker, ref.title, Whole, {idle: true});
      await clickAt(taker, 160, 100);
      await untilScreen(taker, ref.name, NameScreen);
      await taker.keyboard.type('EMIL');
      await taker.keyboard.press('Enter');
      await untilScreen(taker, ref.choice, Whole, {idle: true});
      await taker.evaluate(() => document.getElementById('screen').addEventListener('mouseup',
        () => new BroadcastChannel('poker-test-career').postMessage('go'), {once: true}));
      await clickAt(taker, 76, 153);  // a new career
      await ended(taker);
      await untilScreen(playing, ref.title, Whole, {idle: true, timeout: 90000});
      assert.deepEqual(await playing.evaluate(() => window.answersSeen), ['take', 'finishing', 'released']);
      const career = (await storedFiles(playing))['POKER.BRV'];
      assert.equal(Buffer.from(career.slice(473, 477)).toString('latin1'), 'EMIL');
    });

    await t.test('a take-over during the intro does not wait for its 19 seconds', async () => {
      // again plays, b waits. The reload plays the intro anew.
      await again.reload();
      await again.waitForFunction(() => window.Module && Module.calledRun && Module.webPage);
      await answers(b);
      const asked = Date.now();
      await b.click('#again');
      await ended(again);
      const ms = Date.now() - asked;
      t.diagnostic(`the intro was finished and the game handed over in ${ms} ms`);
      assert.ok(ms < 10000, `${ms} ms`);
      assert.deepEqual(await b.evaluate(() => window.answersSeen), ['take', 'finishing', 'released']);
      await untilScreen(b, ref.title, Whole, {idle: true, timeout: 90000});
    });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
  }
});
