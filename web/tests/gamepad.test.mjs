// The page played with a game controller alone (the Gamepad API stubbed in the page, in its
// standard layout): the title, a name typed on the letter row, a new career and one whole hand
// with a bet and an exchange; the page says how to play without a mouse; the recording holds
// clicks and keys only and replays natively.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {
  BarName, NameField, NameScreen, Player, Whole, canvasScreen, differences, nativeReplay, nativeShots, openPage,
  untilScreen,
} from './page.mjs';

// The standard layout's buttons.
const A = 0, Start = 9, Back = 8, Up = 12, Down = 13, Left = 14, Right = 15;
const times = (n, b) => Array(n).fill(b);

// The session of seed 7 as clicks (the native reference) and as the controller's presses for each
// of its clicks and letters: the pointer's moves between the screen's buttons, then A. The first
// move on a screen whose buttons do not hold the pointer goes to its first button.
const clicks = [
  'click 160 100', 'text CARLA', 'key Enter', 'click 160 160', 'click 60 185', 'click 40 104', 'click 52 104',
  'click 310 104', 'click 160 60', 'click 160 60', 'click 120 104', 'click 160 60', 'click 160 60',
  'click 120 104', 'click 160 60', 'click 160 60', 'click 120 104', 'click 160 60', 'click 160 60',
  'click 120 104', 'click 160 60', 'click 160 60', 'click 120 104', 'click 160 60', 'click 160 60',
  'click 120 104', 'click 160 60', 'click 40 104', 'click 60 46', 'click 110 46', 'click 57 179',
  'click 160 60', 'click 160 60', 'click 160 60', 'click 120 104', 'click 160 60', 'click 160 60', 'click 160 60',
];
const groups = [
  [A],                                      // the title
  [A],                                      // the letter row comes up
  [Right, Right, A], [Left, Left, A], [Down, ...times(4, Right), A], [Up, ...times(7, Right), A],
  [...times(11, Left), A],                  // C A R L A
  [Down, ...times(13, Right), A],           // the row's done
  [Up, A],                                  // a new career: the first button
  [Up, A],                                  // play
  [Up, A],                                  // bid: the left button
  [Right, A],                               // the third chip
  [...times(12, Right), A],                 // confirm
  [A], [A],                                 // two statements
  [Up, Right, A],                           // call: the middle button
  ...Array(16).fill([A]),                   // statements, and the middle button where the pointer is
  [Left, A],                                // exchange: the left button
  [Up, A], [Right, A], [Down, A],           // the first card, the second, done
  [A], [A], [A],
  [Up, Right, A],                           // see
  [A], [A], [A],                            // the showdown: back to the lobby
];

test('one hand by a game controller alone, in Chromium', async (t) => {
  const ref = nativeShots([{text: 'seed 7\nshot title.png\nclick 160 100\nshot name.png\ntext CARLA\nkey Enter\n' +
                                  clicks.slice(3).join('\n') + '\nshot lobby.png\n'}]);
  const session = await openPage({viewport: {width: 1000, height: 794}});
  const {server, page, errors} = session;
  // The run's seed is the time of day: 7 ms after midnight, as the native reference's.
  await page.clock.setFixedTime(new Date(2026, 0, 1, 0, 0, 0, 7));
  await page.addInitScript(() => {
    const pad = {index: 0, id: 'Scripted controller', connected: true, mapping: 'standard', timestamp: 0,
                 buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
                 axes: [0, 0, 0, 0]};
    Navigator.prototype.getGamepads = () => [pad];
    const frames = (n) => new Promise((done) => {
      const next = () => (n-- > 0 ? requestAnimationFrame(next) : done());
      next();
    });
    // A press as the page sees it: down for a few frames, then up for a few.
    window.padPress = async (b) => {
      pad.buttons[b].pressed = true;
      pad.buttons[b].value = 1;
      await frames(3);
      pad.buttons[b].pressed = false;
      pad.buttons[b].value = 0;
      await frames(3);
    };
  });
  try {
    await page.goto(server.url);
    await untilScreen(page, ref.title, Whole, {idle: true, timeout: 90000});

    await t.test('the page says how to play without a mouse once it sees a controller', async () => {
      assert.equal(await page.locator('#keyhint').isVisible(), false);
      await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
      assert.equal(await page.locator('#keyhint').isVisible(), true);
      assert.match(await page.locator('#keyhint').textContent(), /^Ohne Maus: Pfeile, Tab, Steuerkreuz/);
      // Back says it in the status line too, and is no input of the game's.
      await page.evaluate((b) => window.padPress(b), Back);
      assert.match(await page.locator('#status').textContent(), /Enter, Leertaste, A links/);
      assert.deepEqual(await canvasScreen(page), ref.title);
    });

    await t.test('the title, a name on the letter row, a new career and a hand with a bet and an exchange', async () => {
      for (const [i, group] of groups.entries()) {
        const before = await canvasScreen(page);
        for (const b of group) await page.evaluate((button) => window.padPress(button), b);
        // Each press shows: the arrow moves, the letter row changes, the next screen comes.
        await page.waitForFunction((old) => {
          const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 320, 200).data;
          for (let k = 0, j = 0; k < d.length; k += 4, j += 3)
            if (d[k] !== old[j] || d[k + 1] !== old[j + 1] || d[k + 2] !== old[j + 2]) return true;
          return false;
        }, Array.from(before), {timeout: 30000}).catch(() => assert.fail(`press group ${i} changed nothing`));
        if (i === 1) await untilScreen(page, ref.name, NameScreen.slice(1));  // the row stands over the top
        await page.waitForFunction(() => Module.webPage.awaitsPlayerNow(), null, {timeout: 60000});
      }
      // Back in the lobby, with the money the hand left, as the native game after the same clicks.
      await untilScreen(page, ref.lobby, [...BarName, ...Player], {idle: true, timeout: 60000});
    });

    await t.test('each move shows the arrow at its button, and only there', async () => {
      // The lobby's play, change-bar and menu buttons: the pointer is on none, so Down goes to the
      // first. The arrow's tip at the button's centre; around it the lobby as the native game shows it.
      const arrow = (x) => [x, 187, 11, 13];
      const centres = [61, 156, 251];
      for (const [i, b] of [Down, Right, Right].entries()) {
        await page.evaluate((button) => window.padPress(button), b);
        const others = centres.filter((_, j) => j !== i).map(arrow);
        await page.waitForFunction(() => Module.webPage.idle, null, {timeout: 30000});
        await untilScreen(page, ref.lobby, others, {timeout: 5000});
        assert.ok(differences(await canvasScreen(page), ref.lobby, [arrow(centres[i])]) > 0, `no arrow at button ${i}`);
      }
    });

    await t.test('the recording holds the clicks and the typed letters only, and replays natively', async () => {
      const recording = await page.evaluate(() => new TextDecoder('latin1').decode(Module.FS.readFile('/saves/last-session.txt')));
      const inputs = recording.split('\n').filter((l) => /^(click|key|text) /.test(l));
      assert.equal(inputs.filter((l) => l.startsWith('click ')).length, clicks.filter((c) => c.startsWith('click ')).length);
      assert.deepEqual(inputs.filter((l) => l.startsWith('key ')).map((l) => l.split(/\s+/)[1]), [...'CARLA', 'Enter']);
      const replay = nativeReplay(recording);
      assert.equal(replay.status, 0, replay.stderr);
      assert.ok(replay.files['POKER.BRV']);
    });
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
