// The import of saves met with everything a player might hand it: each file is taken only when
// it reads as a save or career file under a name the game can show and every build can carry,
// and refused by name with the reason otherwise. ZIP files of ordinary tools (deflate, data
// descriptors) read; exported ones carry a real date; the status line stays within the page.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import {spawnSync} from 'node:child_process';
import {clickAt, launch, nativeSave, openPage, serve, storedFiles, untilIdle} from './page.mjs';

const {save, career} = nativeSave('GOOD');
const other = Buffer.from(save);
other.writeInt32LE(12345, 461);  // seat 0's money: another save, as sound as the first
const otherCareer = Buffer.from(career);
otherCareer.writeInt32LE(4321, 461);

// A ZIP file made by Python's zipfile: entries [name, bytes], deflated; through a pipe (stream
// true) it writes data descriptors, as tools writing to a stream do.
function pythonZip(entries, {stream = false, method = 'ZIP_DEFLATED'} = {}) {
  const code = `
import base64, json, sys, zipfile
entries = json.load(sys.stdin)
out = sys.stdout.buffer if ${stream ? 'True' : 'False'} else open(sys.argv[1], 'wb')
with zipfile.ZipFile(out, 'w', zipfile.${method}) as z:
    for name, data in entries:
        z.writestr(zipfile.ZipInfo(name, (2024, 5, 17, 12, 0, 0)), base64.b64decode(data), zipfile.${method})
`;
  const file = `/tmp/poker-import-${process.pid}-${crypto.randomUUID()}.zip`;
  const input = JSON.stringify(entries.map(([n, d]) => [n, Buffer.from(d).toString('base64')]));
  const r = spawnSync('python3', ['-c', code, file], {input, maxBuffer: 64 << 20});
  if (r.status !== 0) throw new Error(String(r.stderr));
  if (stream) return r.stdout;
  const bytes = fs.readFileSync(file);
  fs.rmSync(file);
  return bytes;
}

const file = (name, buffer, mimeType = 'application/octet-stream') => ({name, mimeType, buffer: Buffer.from(buffer)});
const many = Array.from({length: 1000}, (_, i) => [`S${String(i).padStart(3, '0')}.PGA`, save]);

// What each import must give: what the status line says (all of these), which saves IndexedDB
// then holds besides those taken before, and how many questions were asked.
const Cases = [
  {what: '0 bytes', files: [file('ZERO.PGA', [])], says: [/Nichts übernommen/, /ZERO\.PGA \(leer\)/]},
  {what: '660 random bytes', files: [file('RANDOM.PGA', crypto.randomBytes(660))],
   says: [/RANDOM\.PGA \(kein Spielstand\)/]},
  {what: 'a save one byte short', files: [file('SHORT.PGA', save.subarray(0, 659))],
   says: [/SHORT\.PGA \(nicht 660 Bytes groß\)/]},
  {what: 'a save one byte long', files: [file('LONG.PGA', Buffer.concat([save, Buffer.from([0])]))],
   says: [/LONG\.PGA \(nicht 660 Bytes groß\)/]},
  {what: 'names the game cannot show or a DOS name could not be',
   files: ['ÄÖÜß.PGA', '😀.PGA', 'A B.PGA', 'E%20X.PGA', 'NINECHARS.PGA', '.PGA', 'HASH#.PGA', 'CAREER.BRV']
     .map((n) => file(n, save)),
   says: [/ÄÖÜß\.PGA, 😀\.PGA, A B\.PGA und 5 weitere \(Name nicht möglich\)\./, /1 bis 8 Zeichen aus A–Z, 0–9/]},
  {what: 'a plain save, a career file and a lower-case name',
   files: [file('GOOD.PGA', save), file('POKER.BRV', career), file('good2.pga', other), file('notes.txt', 'x', 'text/plain')],
   says: [/^Übernommen: GOOD\.PGA, GOOD2\.PGA, POKER\.BRV\./, /notes\.txt \(keine \.PGA- oder \.BRV-Datei\)/],
   adds: ['GOOD.PGA', 'GOOD2.PGA', 'POKER.BRV']},
  {what: 'a deflated ZIP file from Python, written through a pipe (data descriptors)',
   files: [file('deflated.zip', pythonZip([['D1.PGA', save], ['sub/D2.PGA', other], ['D3.PGA', crypto.randomBytes(660)]],
                                          {stream: true}))],
   says: [/^Übernommen: D1\.PGA, D2\.PGA\./, /D3\.PGA \(kein Spielstand\)/], adds: ['D1.PGA', 'D2.PGA']},
  {what: 'a file named .zip that is none', files: [file('fake.zip', 'PK but no zip at all')],
   says: [/fake\.zip \(keine ZIP-Datei\)/]},
  {what: 'names leading out of the folder',
   files: [file('paths.zip', pythonZip([['../EVIL.PGA', save], ['a/../../EVIL2.PGA', save], ['/abs/EVIL3.PGA', save]],
                                       {method: 'ZIP_STORED'}))],
   says: [/^Nichts übernommen/, /\.\.\/EVIL\.PGA, a\/\.\.\/\.\.\/EVIL2\.PGA, \/abs\/EVIL3\.PGA \(Pfad außerhalb des Ordners\)/]},
  {what: '1000 saves in one ZIP file', files: [file('many.zip', pythonZip(many))],
   says: [/^Übernommen: S000\.PGA, S001\.PGA, S002\.PGA und 997 weitere\./,
          /Jetzt 1004 Spielstände; das Spiel listet nur die ersten 19 \(nach Namen\)\./],
   adds: many.map(([n]) => n)},
  {what: '999 entries of one name that is there already: one question', files: [file('same.zip', pythonZip(
     Array.from({length: 999}, () => ['GOOD.PGA', other])))], answer: true, questions: 1,
   says: [/^Übernommen: GOOD\.PGA\./]},
  {what: 'several names there already, replacing refused: one question',
   files: [file('D1.PGA', other), file('D2.PGA', save), file('NEW.PGA', save)], answer: false, questions: 1,
   says: [/^Übernommen: NEW\.PGA\./, /Nicht ersetzt: D1\.PGA, D2\.PGA\./], adds: ['NEW.PGA']},
  // The question names the career file as what it is, and apart from the saves.
  {what: 'another career there already', files: [file('POKER.BRV', otherCareer)], answer: false, questions: 1,
   asks: /^Die Karriere \(POKER\.BRV\) gibt es schon: ersetzen\?$/, says: [/^Nichts übernommen\./]},
  {what: 'a save and the career there already', files: [file('POKER.BRV', otherCareer), file('GOOD.PGA', save)],
   answer: false, questions: 1, asks: /^GOOD\.PGA und die Karriere \(POKER\.BRV\) gibt es schon\. Alle ersetzen\?$/,
   says: [/^Nichts übernommen\./, /Nicht ersetzt: GOOD\.PGA, POKER\.BRV\./]},
];

test('hostile imports, each refused by name with its reason', async (t) => {
  const session = await openPage({viewport: {width: 1280, height: 800}, acceptDownloads: true});
  const {server, page, errors} = session;
  let questions = [], answer = true;
  page.on('dialog', (d) => {
    questions.push(d.message());
    answer ? d.accept() : d.dismiss();
  });
  try {
    await page.goto(server.url);
    await untilIdle(page, 90000);
    const saves = async () => Object.keys(await storedFiles(page)).filter((n) => !/-session\.txt$/.test(n)).sort();
    let held = await saves();
    for (const c of Cases) {
      await t.test(c.what, async () => {
        questions = [];
        answer = c.answer ?? true;
        await page.evaluate(() => { document.getElementById('status').textContent = ''; });
        await page.setInputFiles('#importFile', c.files);
        await page.waitForFunction(() => /übernommen/i.test(document.getElementById('status').textContent), null,
                                   {timeout: 60000});
        const said = await page.textContent('#status');
        for (const want of c.says) assert.match(said, want);
        assert.equal(questions.length, c.questions ?? 0, questions.join(' | '));
        if (c.asks) assert.match(questions[0], c.asks);
        held = [...new Set([...held, ...(c.adds || [])])].sort();
        assert.deepEqual(await saves(), held);
        // The line wraps within the page and leaves the controls where they are.
        const line = await page.locator('#status').boundingBox();
        assert.ok(line.x >= 0 && line.x + line.width <= 1280 && line.height < 200, JSON.stringify(line));
        for (const id of ['export', 'import', 'sessions']) {
          const box = await page.locator('#' + id).boundingBox();
          assert.ok(box.y + box.height <= 800, `${id} is off the page`);
        }
      });
    }

    await t.test('what was taken is what was given, and loads', async () => {
      const files = await storedFiles(page);
      assert.deepEqual(files['D1.PGA'], Array.from(save));
      assert.deepEqual(files['D2.PGA'], Array.from(other));  // from sub/D2.PGA; replacing it was refused
      assert.deepEqual(files['GOOD.PGA'], Array.from(other));  // replaced once, by the 999 entries
      assert.deepEqual(files['POKER.BRV'], Array.from(career));
      const inFolder = await page.evaluate(() => Array.from(Module.FS.readFile('/saves/GOOD2.PGA')));
      assert.deepEqual(inFolder, Array.from(other));
    });

    await t.test('the status line clears at the next action', async () => {
      assert.notEqual(await page.textContent('#status'), '');
      await clickAt(page, 5, 5);
      assert.equal(await page.isHidden('#status'), true);
    });

    await t.test('the exported ZIP file carries a real date on every entry', async () => {
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export')]);
      const zip = fs.readFileSync(await download.path());
      const now = new Date();
      let entries = 0;
      for (let at = 0; at + 46 <= zip.length; at++) {
        if (zip.readUInt32LE(at) !== 0x02014b50) continue;
        entries++;
        const time = zip.readUInt16LE(at + 12), date = zip.readUInt16LE(at + 14);
        const year = 1980 + (date >> 9), month = (date >> 5) & 15, day = date & 31;
        assert.ok(year === now.getFullYear() && month === now.getMonth() + 1 && day >= 1 && day <= 31, `${year}-${month}-${day}`);
        assert.ok((time >> 11) < 24 && ((time >> 5) & 63) < 60, String(time));
        at += 45;
      }
      assert.equal(entries, 1006);
      // The count says the saves and the career apart.
      assert.equal(await page.textContent('#status'), '1005 Spielstände und die Karriere (POKER.BRV) gesichert.');
    });
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});
