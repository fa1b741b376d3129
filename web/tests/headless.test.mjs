// The browser build's wasm run in node on headless scripts: the same seed and script give the same
// screens, texts, career file and saved games as the native program.
//
// POKER_NATIVE (the native program), POKER_NATIVE_DATA (its artwork) and POKER_WEB_SITE (the built
// page) come from scripts/web-test.sh.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {decodePng} from './png.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const native = process.env.POKER_NATIVE;
const nativeData = process.env.POKER_NATIVE_DATA;
const site = process.env.POKER_WEB_SITE;

function play(program, folder, script) {
  fs.writeFileSync(path.join(folder, 'run.txt'), script);
  const args = program === 'wasm'
    ? ['node', ['--no-experimental-fetch', path.join(site, 'poker.js'), '--headless', 'run.txt']]
    : [native, ['--headless', 'run.txt', '--data', nativeData]];
  const r = spawnSync(args[0], args[1], {cwd: folder, encoding: 'latin1', timeout: 120000});
  return {status: r.status, out: r.stdout, err: r.stderr};
}

// Every file the run left in its folder: PNG pictures as pixels, the others as bytes.
function results(folder) {
  const files = {};
  for (const name of fs.readdirSync(folder).sort()) {
    const bytes = fs.readFileSync(path.join(folder, name));
    files[name] = name.endsWith('.png') ? Buffer.from(decodePng(bytes).rgb).toString('base64') : bytes.toString('base64');
  }
  return files;
}

// Runs the scripts one after the other in one folder per program, and compares after each.
// The runs must end with one of the statuses (2: a random click reached a screen that wants keys).
function sameAsNative(scripts, statuses = [0]) {
  const folders = ['native', 'wasm'].map((p) => fs.mkdtempSync(path.join(os.tmpdir(), `poker-${p}-`)));
  try {
    for (const script of scripts) {
      const a = play('native', folders[0], script);
      const b = play('wasm', folders[1], script);
      assert.ok(statuses.includes(a.status), a.err);
      assert.equal(b.status, a.status, b.err);
      assert.equal(b.out, a.out);
      assert.equal(b.err, a.err);
      const ra = results(folders[0]), rb = results(folders[1]);
      assert.deepEqual(Object.keys(rb), Object.keys(ra));
      for (const name of Object.keys(ra)) assert.ok(ra[name] === rb[name], `${name} differs from the native run's`);
    }
    return results(folders[1]);
  } finally {
    for (const f of folders) fs.rmSync(f, {recursive: true, force: true});
  }
}

const script = (name) => fs.readFileSync(path.join(here, 'scripts', name), 'latin1');

test('the name entry, the lobby, Ellie and the menu to the farewell', () => {
  const files = sameAsNative([script('lobby.txt')]);
  assert.ok('lobby.png' in files);
  assert.ok(!('POKER.BRV' in files));
});

test('a hand to the first bet', () => {
  sameAsNative([script('hand.txt')]);
});

test('a new career, the previous bar, a saved game loaded back, and the career read again at the next start', () => {
  const files = sameAsNative([script('career.txt'), script('again.txt')]);
  assert.equal(Buffer.from(files['POKER.BRV'], 'base64').length, 660);
  assert.equal(Buffer.from(files['ABEND1.PGA'], 'base64').length, 660);
});

test('long runs of clicks anywhere give the same game', () => {
  // The clicks of the native whole-game test, for three seeds.
  for (let seed = 1; seed <= 3; seed++) {
    let state = Math.imul(seed, 2654435761) >>> 0;
    const next = (n) => {
      state = (Math.imul(state, 1103515245) + 12345) >>> 0;
      return (state >>> 8) % n;
    };
    const buttons = ['left', 'right', 'middle', 'both'];
    let s = `seed ${seed}\nclick 160 100\ntext P${seed}\nkey Enter\n${seed % 2 ? 'click 160 160' : 'click 160 183'}\n`;
    for (let i = 0; i < 1500; i++) {
      const x = next(320);
      const y = next(2) ? next(200) : 90 + next(110);
      s += `click ${x} ${y} ${buttons[next(8) < 6 ? 0 : next(4)]}\n`;
      if (i % 100 === 99) s += `shot s${i}.png\n`;
    }
    sameAsNative([s], [0, 2]);
  }
});
