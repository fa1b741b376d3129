// The timed events of tests/timed/ given to the browser build's page backend (its wasm in node,
// timed-page.cjs): the screens it shows then are the native program's, as the window's are
// (tests/window_timed_test.cpp gives the window the same files).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {decodePng} from './png.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.POKER_WEB_SITE;
const timed = path.join(here, '..', '..', 'tests', 'timed');

function inFolder(f) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'poker-timed-'));
  try {
    return f(folder);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The native program's screen at the first wait for input of a headless script.
function nativeScreen(script, shot) {
  return inFolder((folder) => {
    fs.writeFileSync(path.join(folder, 'run.txt'), script);
    const r = spawnSync(process.env.POKER_NATIVE, ['--headless', 'run.txt', '--data', process.env.POKER_NATIVE_DATA],
                        {cwd: folder, encoding: 'latin1'});
    assert.equal(r.status, 0, r.stderr);
    return Buffer.from(decodePng(fs.readFileSync(path.join(folder, shot))).rgb);
  });
}

function pageScreens(file, shots) {
  return inFolder((folder) => {
    const r = spawnSync('node', ['--no-experimental-fetch', path.join(here, 'timed-page.cjs'), site, path.join(timed, file)],
                        {cwd: folder, encoding: 'latin1', timeout: 60000});
    assert.equal(r.status, 0, r.stderr);
    return shots.map((s) => fs.readFileSync(path.join(folder, `${s}.rgb`)));
  });
}

function differing(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) n += a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2];
  return n;
}

test('a click or Escape during the intro stops at the risen title, which waits for its own click', () => {
  const title = nativeScreen('seed 1\nshot title.png\n', 'title.png');
  for (const file of ['intro_click.txt', 'intro_escape.txt']) {
    const [shown] = pageScreens(file, ['title']);
    assert.equal(differing(shown, title), 0, `${file}: the screen is not the risen title`);
  }
});
