// The page's own texts in both languages: every one of them stands in the page's table in German
// and English, none is written elsewhere, index.html says the German of the table; in an English
// game the import's result and its question, the recording's words of how to replay it and the
// second tab's message are English.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import {fileURLToPath} from 'node:url';
import {launch, nativeReplay, nativeSave, serve, untilIdle} from './page.mjs';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageSource = fs.readFileSync(path.join(root, 'web/site/page.js'), 'utf8');
const librarySource = fs.readFileSync(path.join(root, 'platform/browser/library.js'), 'utf8');
const html = fs.readFileSync(path.join(root, 'web/site/index.html'), 'utf8');

const tableStart = pageSource.indexOf('const PageTexts = {');
const tableEnd = pageSource.indexOf('\n};\n', tableStart) + 2;
const Texts = vm.runInNewContext('(' + pageSource.slice(tableStart + 'const PageTexts = '.length, tableEnd) + ')');

// The control that switches the language speaks the other one: its German column is English.
const OtherLanguage = new Set(['language', 'languageTitle']);
const German = /[äöüÄÖÜß]|\b(und|nicht|kein|keine|Spiel|Spielstand|Spielstände|übernommen|ersetzen)\b/;
const Literal = /'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*"|`(?:[^`\\]|\\.)*`/g;
const comments = (source) => source.replace(/^\s*\/\/.*$/gm, '').replace(/\s\/\/ .*$/gm, '');

test('every page text has its German and its English', () => {
  assert.ok(Object.keys(Texts).length > 40);
  for (const [key, pair] of Object.entries(Texts)) {
    assert.ok(Array.isArray(pair) && pair.length === 2, key);
    const [de, en] = pair;
    assert.ok(typeof de === 'string' && de.length && typeof en === 'string' && en.length, key);
    assert.equal((de.match(/%s/g) || []).length, (en.match(/%s/g) || []).length, key + ': the same things filled in');
    if (!OtherLanguage.has(key)) assert.doesNotMatch(en, German, key + ' is German in English');
    if (OtherLanguage.has(key)) assert.doesNotMatch(de, German, key);
  }
});

test('no page text is written outside the table', () => {
  const outside = comments(pageSource.slice(0, tableStart) + pageSource.slice(tableEnd)) + comments(librarySource);
  const germanTexts = new Set(Object.values(Texts).map(([de]) => de));
  for (const [literal] of outside.matchAll(Literal)) {
    const text = literal.slice(1, -1);
    if (germanTexts.has(text)) continue;  // the farewell's button where the page has no table (node)
    assert.doesNotMatch(text, German, literal);
  }
});

test('index.html says the German of the table', () => {
  for (const id of ['export', 'import', 'sessions', 'guide', 'again', 'language', 'hint']) {
    const tag = html.match(new RegExp(`<(?:button|a|p) [^>]*id="${id}"[^>]*>([^<]*)<`));
    assert.ok(tag, id);
    assert.equal(tag[1], Texts[id][0], id);
    const title = tag[0].match(/title="([^"]*)"/);
    if (Texts[id + 'Title'] && title) assert.equal(title[1], Texts[id + 'Title'][0], id + ' title');
  }
  assert.match(html, new RegExp(`aria-label="${Texts.typing[0]}"`));
});

test('in English: the import, its question and the second tab speak English', async (t) => {
  const {save} = nativeSave('GOOD');
  const other = Buffer.from(save);
  other.writeInt32LE(12345, 461);  // seat 0's money: another save, as sound as the first
  const file = (name, bytes) => ({name, mimeType: 'application/octet-stream', buffer: Buffer.from(bytes)});
  const server = await serve();
  const browser = await launch();
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  const errors = [];
  const questions = [];
  const open = async (address) => {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('dialog', (d) => {
      questions.push(d.message());
      d.dismiss();
    });
    await page.goto(address);
    return page;
  };
  const imported = async (page, files) => {
    await page.evaluate(() => { document.getElementById('status').textContent = ''; });
    await page.setInputFiles('#importFile', files);
    await page.waitForFunction(() => /imported/i.test(document.getElementById('status').textContent), null,
                               {timeout: 60000});
    return page.textContent('#status');
  };
  const consoleText = (page) => page.evaluate(() => {
    const box = document.getElementById('console');
    return box.hidden ? '' : box.querySelector('pre').textContent;
  });
  try {
    let a;
    await t.test('an import with refusals of every kind', async () => {
      a = await open(server.url + '?lang=en');
      await untilIdle(a, 90000);
      const said = await imported(a, [
        file('ZERO.PGA', []), file('RANDOM.PGA', crypto.randomBytes(660)), file('SHORT.PGA', save.subarray(0, 659)),
        ...['A B.PGA', 'E%20X.PGA', 'NINECHARS.PGA', '.PGA', 'HASH#.PGA'].map((n) => file(n, save)),
        file('GOOD.PGA', save), file('notes.txt', 'x'), file('fake.zip', 'PK but no zip at all'),
      ]);
      assert.equal(said, 'Imported: GOOD.PGA. Not imported: ZERO.PGA (empty); RANDOM.PGA (not a save); ' +
                         'SHORT.PGA (not 660 bytes long); A B.PGA, E%20X.PGA, NINECHARS.PGA and 2 more (name not possible); ' +
                         'notes.txt (not a .PGA or .BRV file); fake.zip (not a ZIP file). ' +
                         "A name has 1 to 8 characters of A–Z, 0–9 and ! $ & ' ( ) - @ ^ _ ` { } ~, then .PGA.");
      assert.deepEqual(questions, []);
    });

    await t.test("the session's recording tells in English how to replay it, and replays natively", async () => {
      const recording = await a.evaluate(() => Module.FS.readFile('/saves/last-session.txt', {encoding: 'utf8'}));
      assert.match(recording, /^language en$/m);
      assert.match(recording, /^# poker session of .*; replay: "Download recording" under the picture downloads it .*: barpoker --replay FILE$/m);
      const replayed = nativeReplay(recording);
      assert.equal(replayed.status, 0, replayed.stderr);
    });

    await t.test('the one question for a save there already, and its answer', async () => {
      const said = await imported(a, [file('GOOD.PGA', other)]);
      assert.deepEqual(questions, ['GOOD.PGA is there already. Replace it?']);
      assert.equal(said, 'Nothing imported. Not replaced: GOOD.PGA.');
    });

    await t.test('a second tab says so in English, and takes the game over', async () => {
      const b = await open(server.url);  // English, as chosen last in this browser
      await b.waitForFunction(() => !document.getElementById('console').hidden);
      assert.equal(await consoleText(b),
                   'The game is already open in another tab.\nPlaying here ends it there; its saves are kept.');
      assert.equal(await b.textContent('#again'), 'PLAY HERE');
      await b.click('#again');
      await a.waitForFunction(() => /here it has ended/.test(document.querySelector('#console pre').textContent));
      assert.equal(await consoleText(a), 'The game now runs in another tab; here it has ended.\nThe saves are kept.');
      assert.equal(await a.textContent('#again'), 'PLAY HERE');
      await untilIdle(b, 90000);
      // Nothing the page itself shows is German, but the control that goes back to German.
      const shown = await b.evaluate(() => [document.body.innerText,
        ...[...document.querySelectorAll('[title], [aria-label]')].filter((e) => e.id !== 'language')
          .map((e) => (e.title || '') + ' ' + (e.getAttribute('aria-label') || ''))].join('\n'));
      assert.doesNotMatch(shown.replace('Deutsch', ''), German);
    });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
  }
});
