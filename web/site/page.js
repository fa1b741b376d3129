// The page around the game: one tab plays at a time, the saves kept in IndexedDB file by file,
// the picture's size and place with the controls under it, the typing field for on-screen
// keyboards, the saves' export and import, the status line, and the service worker.
'use strict';

// The game's language: ?lang=en or ?lang=de in the address, else the one chosen last in this
// browser, else German. It is kept for the next visit; the control under the picture starts the
// game anew in the other one (the saves stay, they are the same in both languages).
const Languages = {de: 'Deutsch', en: 'English'};
const LanguageKey = 'poker-language';

function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  let kept = null;
  try { kept = localStorage.getItem(LanguageKey); } catch (e) { /* storage may be barred */ }
  const lang = Object.hasOwn(Languages, asked) ? asked : Object.hasOwn(Languages, kept) ? kept : 'de';
  try { localStorage.setItem(LanguageKey, lang); } catch (e) { /* then only for this visit */ }
  return lang;
}

const Language = chosenLanguage();

// Every text the page shows, German and English side by side; %s is filled in, in order. The
// German of the controls is also what index.html says before this script runs.
const PageTexts = {
  // The controls under the picture: label and tooltip
  export: ['Spielstände sichern', 'Export saves'],
  exportTitle: ['Alle Spielstände als ZIP-Datei herunterladen', 'Download all saves as one ZIP file'],
  import: ['Spielstände übernehmen', 'Import saves'],
  importTitle: ['.PGA- und .BRV-Dateien (oder eine gesicherte ZIP-Datei) übernehmen',
                'Take .PGA and .BRV files (or an exported ZIP file)'],
  sessions: ['Aufzeichnung herunterladen', 'Download recording'],
  sessionsTitle: ['Die Aufzeichnungen dieser und der vorigen Sitzung herunterladen (zum Nachspielen)',
                  'Download the recordings of this and the previous session (to replay them)'],
  // The recording's header: how to replay it (the button's label, the desktop game's command)
  replayHow: ['„%s“ unter dem Bild lädt sie herunter (in einer ZIP-Datei), dann im Spiel für Linux oder Windows: %s --replay DATEI',
              '"%s" under the picture downloads it (in a ZIP file), then in the desktop game (Linux or Windows): %s --replay FILE'],
  guide: ['Anleitung', 'Guide'],
  guideTitle: ['Wie man spielt (deutsch und englisch)', 'How to play (in English and German)'],
  // (the control for the other language speaks that one)
  language: ['English', 'Deutsch'],
  languageTitle: ['Play in English (the game starts anew; saves stay)',
                  'Auf Deutsch spielen (das Spiel beginnt neu; die Spielstände bleiben)'],
  typing: ['Texteingabe des Spiels', 'The game\'s text entry'],
  // Under the picture on a touch screen
  hint: ['Lang drücken = rechte Maustaste · „Fertig“ = Enter', 'Long press = right button · keyboard\'s Done = Enter'],
  // Once the page sees a controller or the keys that walk the picture: how to play without a mouse
  keyhint: ['Ohne Maus: Pfeile, Tab, Steuerkreuz zum Knopf · Enter, Leertaste, A links · Rücktaste, B rechts · Start: Menü',
            'Without a mouse: arrows, Tab, d-pad to a button · Enter, Space, A left · Backspace, B right · Start: menu'],
  again: ['NOCHMAL SPIELEN', 'PLAY AGAIN'],
  // Starting, and one tab at a time
  loading: ['Lade...', 'Loading...'],
  dataFailed: ['Die Bilder des Spiels ließen sich nicht laden (%s). Bitte die Seite neu laden.',
               "The game's pictures could not be loaded (%s). Please reload the page."],
  aborted: ['Das Spiel wurde abgebrochen: %s', 'The game was stopped: %s'],
  otherTab: ['Das Spiel läuft schon in einem anderen Tab.\n' +
             'Hier spielen beendet es dort; seine Spielstände bleiben erhalten.',
             'The game is already open in another tab.\n' +
             'Playing here ends it there; its saves are kept.'],
  playHere: ['HIER SPIELEN', 'PLAY HERE'],
  moment: ['Einen Augenblick...', 'One moment...'],
  finishing: ['Einen Augenblick: der andere Tab schreibt noch zu Ende, was er begonnen hat...',
              'One moment: the other tab first finishes what it has begun...'],
  otherGone: ['Der andere Tab ist geschlossen; das Spiel läuft jetzt hier.',
              'The other tab was closed; the game runs here now.'],
  tabLost: ['Das Spiel läuft jetzt in einem anderen Tab; hier ist es beendet.\n' +
            'Die Spielstände bleiben erhalten.',
            'The game now runs in another tab; here it has ended.\n' +
            'The saves are kept.'],
  // Storing, export and recordings
  notStored: ['Der Browser hat %s nicht gespeichert.', 'The browser did not store %s.'],
  unreadable: ['Die Spielstände lassen sich nicht lesen.', 'The saves cannot be read.'],
  noSaves: ['Keine Spielstände vorhanden.', 'There are no saves.'],
  savesFile: ['poker-spielstaende.zip', 'poker-saves.zip'],
  oneExported: ['Ein Spielstand gesichert.', 'One save exported.'],
  exported: ['%s Spielstände gesichert.', '%s saves exported.'],
  careerExported: ['Die Karriere (POKER.BRV) gesichert.', 'The career (POKER.BRV) exported.'],
  oneAndCareerExported: ['Ein Spielstand und die Karriere (POKER.BRV) gesichert.',
                         'One save and the career (POKER.BRV) exported.'],
  andCareerExported: ['%s Spielstände und die Karriere (POKER.BRV) gesichert.',
                      '%s saves and the career (POKER.BRV) exported.'],
  noRecording: ['Keine Aufzeichnung vorhanden.', 'There is no recording.'],
  sessionsFile: ['poker-sitzungen.zip', 'poker-sessions.zip'],
  oneRecording: ['Die Aufzeichnung dieser Sitzung heruntergeladen.', 'The recording of this session downloaded.'],
  twoRecordings: ['Die Aufzeichnungen dieser und der vorigen Sitzung heruntergeladen.',
                  'The recordings of this and the previous session downloaded.'],
  // The import and its reasons for refusing a file
  notPlaying: ['Spielstände lassen sich nur übernehmen, wo gespielt wird.', 'Saves can only be imported where the game is played.'],
  reading: ['Lese...', 'Reading...'],
  andMore: ['%s und %s weitere', '%s and %s more'],
  encrypted: ['verschlüsselt', 'encrypted'],
  packedOtherwise: ['in der ZIP-Datei anders gepackt', 'packed another way in the ZIP file'],
  damaged: ['in der ZIP-Datei beschädigt', 'damaged in the ZIP file'],
  outside: ['Pfad außerhalb des Ordners', 'path outside the folder'],
  notSaveFile: ['keine .PGA- oder .BRV-Datei', 'not a .PGA or .BRV file'],
  badName: ['Name nicht möglich', 'name not possible'],
  empty: ['leer', 'empty'],
  wrongSize: ['nicht 660 Bytes groß', 'not 660 bytes long'],
  notSave: ['kein Spielstand', 'not a save'],
  tooLarge: ['zu groß', 'too large'],
  notZip: ['keine ZIP-Datei', 'not a ZIP file'],
  tooManyEntries: ['mehr als %s Einträge', 'more than %s entries'],
  replaceOne: ['%s gibt es schon. Ersetzen?', '%s is there already. Replace it?'],
  replaceAll: ['%s Spielstände gibt es schon: %s. Alle ersetzen?', '%s saves are there already: %s. Replace them all?'],
  // (the career file is the point a restart of the career goes back to)
  replaceCareer: ['Die Karriere (POKER.BRV) gibt es schon: ersetzen?',
                  'The career (POKER.BRV) is there already: replace it?'],
  replaceWithCareer: ['%s und die Karriere (POKER.BRV) gibt es schon. Alle ersetzen?',
                      '%s and the career (POKER.BRV) are there already. Replace them all?'],
  taken: ['Übernommen: %s.', 'Imported: %s.'],
  nothing: ['Nichts übernommen.', 'Nothing imported.'],
  notReplaced: ['Nicht ersetzt: %s.', 'Not replaced: %s.'],
  refused: ['Nicht übernommen: %s.', 'Not imported: %s.'],
  refusedOne: ['%s (%s)', '%s (%s)'],
  nameRule: ["Ein Name hat 1 bis 8 Zeichen aus A–Z, 0–9 und ! $ & ' ( ) - @ ^ _ ` { } ~, dann .PGA.",
             "A name has 1 to 8 characters of A–Z, 0–9 and ! $ & ' ( ) - @ ^ _ ` { } ~, then .PGA."],
  someNotStored: ['Der Browser hat %s davon nicht gespeichert.', 'The browser did not store %s of them.'],
  overListed: ['Jetzt %s Spielstände; das Spiel listet nur die ersten %s (nach Namen).',
               'Now %s saves; the game lists only the first %s (by name).'],
};
const LanguageColumn = {de: 0, en: 1};

// A page text in the page's language, each %s filled in turn (names are put in as they are).
function say(key, ...fill) {
  const text = PageTexts[key][LanguageColumn[Language]];
  let i = 0;
  return text.replace(/%s/g, () => String(fill[i++]));
}

// The controls in the page's language; the one for the other language speaks that one.
function letterPage() {
  const other = Language === 'de' ? 'en' : 'de';
  document.documentElement.lang = Language;
  document.getElementById('language').lang = other;
  for (const id of ['export', 'import', 'sessions', 'guide', 'language', 'again', 'hint', 'keyhint']) {
    const e = document.getElementById(id);
    if (!e) continue;
    e.textContent = say(id);
    if (PageTexts[id + 'Title']) e.title = say(id + 'Title');
  }
  document.getElementById('typing').setAttribute('aria-label', say('typing'));
  const guide = document.getElementById('guide');
  if (guide && Language === 'en') guide.href = guide.getAttribute('href').replace(/\.de\.html$/, '.en.html');
}

// The other language: remembered, and the page opened again in it.
function switchLanguage() {
  const other = Language === 'de' ? 'en' : 'de';
  try { localStorage.setItem(LanguageKey, other); } catch (e) { /* the address carries it */ }
  const url = new URL(location.href);
  url.searchParams.set('lang', other);
  location.assign(url.href);
}

let startNote = '';  // said once the game has loaded

var Module = {
  // The game is told its language as the window's program is, on its command line.
  arguments: ['--language', Language],
  // The page's texts, for the farewell's button.
  pageSay: say,
  // The game's stdout and stderr go to the browser's console.
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
  // The loader's lines; when it is done, the page's note of why the game started here, if any.
  setStatus: function(text) {
    if (!text && startNote) showStatus(startNote);
    else showStatus(text.replace('Downloading data...', say('loading')), 0);
    if (!text) startNote = '';
  },
  onAbort: function(what) { showText(say('aborted', what)); },
  // The artwork of a package could not be fetched: its pictures stay missing.
  onDataFailed: function(url) { showStatus(say('dataFailed', url), 0); },
  // All of it is there: the service worker keeps this language's artwork for the next start (and
  // offline), fetching it again only where the browser's cache has it no longer.
  onDataThere: function() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.ready.then((registration) => {
      if (registration.active) registration.active.postMessage({keepLanguage: Language});
    }).catch(() => {});
  },
  // The game has started its session's recording and kept the last one as the previous.
  postRun: [function() { keepRecording(); }],
  // Before the game starts: the recording's header tells how to replay it in the page's words.
  onRuntimeInitialized: function() {
    const words = say('replayHow', say('sessions'), Module.UTF8ToString(Module._webDesktopCommand()));
    Module.stringToUTF8(words, Module._webReplayWordsBuffer(), 256);
    Module._webReplayWordsTaken();
  },
};

// ---------------------------------------------------------------------------------------------
// The status line: wraps within the page, clears after some seconds or at the next action.

const StatusSeconds = 10;
let statusTimer = 0;

function showStatus(text, seconds = StatusSeconds) {
  const line = document.getElementById('status');
  if (!line) return;
  clearTimeout(statusTimer);
  line.textContent = text || '';
  line.hidden = !text;
  if (text && seconds) statusTimer = setTimeout(() => showStatus(''), seconds * 1000);
  placeStatus();
}

// At most a few names, then how many more.
function someNames(names, few = 3) {
  if (names.length <= few + 1) return names.join(', ');
  return say('andMore', names.slice(0, few).join(', '), names.length - few);
}

// The text screen over the picture, with its button (label and what it does) if one is given.
function showText(text, label, action) {
  const box = document.getElementById('console');
  box.classList.add('message');
  box.querySelector('pre').textContent = text;
  const button = box.querySelector('button');
  button.hidden = !label;
  if (label) {
    button.textContent = label;
    button.onclick = action;
  }
  box.hidden = false;
}

// ---------------------------------------------------------------------------------------------
// The largest 4:3 picture that fits above the controls, in whole device pixels; the controls
// stand just under it, picture and controls together in the middle of the page.

// While an on-screen keyboard covers the lower part of the page (in landscape, or on a small phone)
// and the picture would reach under it, the picture fits the part still seen (the visual
// viewport), so that the typed name stays in view; the controls wait under the keyboard.
function layout() {
  const canvas = document.getElementById('screen');
  const controls = document.getElementById('controls');
  const bar = controls.offsetHeight;
  const dpr = window.devicePixelRatio || 1;
  const fit = (room) => {
    let w = Math.min(room.w, room.h * 4 / 3);
    w = Math.max(Math.floor(w * dpr), 1) / dpr;
    const h = Math.max(Math.floor(w * 3 / 4 * dpr), 1) / dpr;
    return {w, h, left: room.x + Math.floor((room.w - w) / 2 * dpr) / dpr,
            top: room.y + Math.floor((room.h - h) / 2 * dpr) / dpr};
  };
  let at = fit({x: 0, y: 0, w: window.innerWidth, h: Math.max(window.innerHeight - bar, 1)});
  const seen = window.visualViewport;
  if (seen && typing && seen.height < window.innerHeight - 1 && at.top + at.h > seen.offsetTop + seen.height)
    at = fit({x: seen.offsetLeft, y: seen.offsetTop, w: seen.width, h: seen.height});
  const {w, h, top} = at;
  canvas.style.width = w + 'px';
  canvas.style.height = h + 'px';
  canvas.style.left = at.left + 'px';
  canvas.style.top = top + 'px';
  controls.style.top = top + h + 'px';
  // The typing field stands in the part of the page that is seen: focusing it scrolls nothing.
  const field = document.getElementById('typing');
  field.style.left = (seen ? seen.offsetLeft : 0) + 'px';
  field.style.top = (seen ? seen.offsetTop : 0) + 'px';
  const box = document.getElementById('console');
  box.style.top = top + 'px';
  box.style.height = h + 'px';
  placeStatus();
  if (Module.webPage) {
    Module.webPage.canvasMoved();
    Module.webPage.updateCursor();
  }
}

// Under the controls where the page has room for it, else over the picture's lower edge.
function placeStatus() {
  const line = document.getElementById('status');
  const controls = document.getElementById('controls');
  if (!line || !controls) return;
  const below = controls.offsetTop + controls.offsetHeight;
  if (window.innerHeight - below >= line.offsetHeight + 8) {
    line.style.top = below + 4 + 'px';
    line.style.bottom = '';
  } else {
    line.style.top = '';
    line.style.bottom = window.innerHeight - controls.offsetTop + 4 + 'px';
  }
}

// ---------------------------------------------------------------------------------------------
// The save folder's lasting copy: IndexedDB, in the layout of Emscripten's IDBFS (as earlier
// versions of the page kept it). It is loaded into the game's folder at the start (web/pre.js);
// every write puts one named file and nothing else, so a tab never deletes or replaces a file it
// did not write itself; only the tab that plays writes.

const SaveFolder = '/saves';
const FileStore = 'FILE_DATA';
const FileMode = 0o100666;
const Sessions = ['last-session.txt', 'previous-session.txt'];

let playing = false;  // this tab holds the game

const Store = {
  db: null,
  opening: null,
  pending: new Set(),

  open() {
    if (!this.opening) {
      this.opening = new Promise((resolve, reject) => {
        const req = indexedDB.open(SaveFolder, 21);
        req.onupgradeneeded = () => {
          const tx = req.transaction;
          const files = req.result.objectStoreNames.contains(FileStore) ? tx.objectStore(FileStore)
                                                                         : req.result.createObjectStore(FileStore);
          if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
        };
        req.onsuccess = () => {
          this.db = req.result;
          resolve(this.db);
        };
        req.onerror = () => reject(req.error);
      });
    }
    return this.opening;
  },

  // Puts one file; the transaction starts at once when the database is open (a page being
  // closed has no time to wait). Resolves true when it is stored.
  put(name, data) {
    if (!playing) return Promise.resolve(false);
    const write = (db) => new Promise((resolve) => {
      const tx = db.transaction(FileStore, 'readwrite');
      tx.objectStore(FileStore).put({timestamp: new Date(), mode: FileMode, contents: data}, SaveFolder + '/' + name);
      tx.oncomplete = () => resolve(true);
      tx.onabort = tx.onerror = () => {
        console.warn('poker: ' + name + ' could not be stored in the browser:', tx.error);
        resolve(false);
      };
      if (tx.commit) tx.commit();
    });
    const done = this.db ? write(this.db) : this.open().then(write, () => false);
    this.pending.add(done);
    done.then(() => this.pending.delete(done));
    return done;
  },

  // Every file of the save folder that IndexedDB holds: name -> contents.
  async files() {
    const db = await this.open();
    return new Promise((resolve, reject) => {
      const found = new Map();
      const tx = db.transaction(FileStore, 'readonly');
      const req = tx.objectStore(FileStore).openCursor();
      req.onsuccess = () => {
        const cursor = req.result;
        if (!cursor) return resolve(found);
        const key = String(cursor.key), value = cursor.value;
        if (key.startsWith(SaveFolder + '/') && value && value.contents && (value.mode & 0o170000) === 0o100000)
          found.set(key.slice(SaveFolder.length + 1), new Uint8Array(value.contents));
        cursor.continue();
      };
      req.onerror = () => reject(req.error);
    });
  },

  // Everything written so far is stored.
  settled() { return Promise.all([...this.pending]); },

  // The game wrote a file: store it, and the session recording with it. The first save asks
  // the browser to keep the page's storage.
  async fileWritten(name) {
    const ok = await this.put(name, Module.FS.readFile(SaveFolder + '/' + name));
    if (!ok) showStatus(say('notStored', name));
    keepRecording();
    askToKeepStorage();
  },

  // Before the game's folder search: the saves and the career file that IndexedDB holds and the
  // folder lacks (or holds otherwise) come in. The recordings stay this session's own.
  async bringIn() {
    let files;
    try {
      files = await this.files();
    } catch (e) {
      console.warn('poker: the saves kept in the browser could not be read:', e);
      return;
    }
    for (const [name, data] of files) {
      if (!SaveName.test(name)) continue;
      const path = SaveFolder + '/' + name;
      if (Module.FS.analyzePath(path).exists && sameBytes(Module.FS.readFile(path), data)) continue;
      Module.FS.writeFile(path, data);
    }
  },
};
Module.pageStore = Store;

function sameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// The session's recording (the game writes it as it goes) is stored after every save, when the
// page is hidden or left, and a moment after the player's input: what was played up to then is
// kept. A recording is stored whole or not at all, never empty.
const storedRecording = {};

function keepRecording() {
  if (!playing || !Module.FS || !Module.calledRun) return;
  for (const name of Sessions) {
    const path = SaveFolder + '/' + name;
    if (!Module.FS.analyzePath(path).exists) continue;
    const data = Module.FS.readFile(path);
    if (!data.length) continue;
    const mark = data.length + ':' + crc32(data);
    if (storedRecording[name] === mark) continue;
    storedRecording[name] = mark;
    Store.put(name, data);
  }
}

let recordingTimer = 0;
function keepRecordingSoon() {
  clearTimeout(recordingTimer);
  recordingTimer = setTimeout(keepRecording, 1000);
}

// The browser may clear a page's storage when space runs short, unless it agreed to keep it.
let storageAsked = false;
function askToKeepStorage() {
  if (storageAsked || !navigator.storage || !navigator.storage.persist) return;
  storageAsked = true;
  navigator.storage.persisted()
    .then((kept) => kept || navigator.storage.persist())
    .then((kept) => {
      Module.storageKept = kept;
      console.info('poker: the browser ' + (kept ? 'keeps' : 'does not promise to keep') + ' the saves');
    })
    .catch(() => {});
}

// Closing or reloading the tab asks first while the career has moved since its last save or load.
let careerMoved = false;
Module.onCareerMoved = (moved) => { careerMoved = moved; };

// ---------------------------------------------------------------------------------------------
// One tab plays at a time (Web Locks). A second tab says so, offers to play there instead, and
// waits in the lock's queue: when the tab that plays is closed, it takes the game itself. A tab
// asked to give the game up first finishes what the game has begun (a save, a new career), up
// to its next wait for the player, stores it, and lets go.

const LockName = 'poker-game';
const channel = 'BroadcastChannel' in window ? new BroadcastChannel('poker-game') : null;
const tabId = Math.random().toString(36).slice(2);
// A waiting tab gets the lock when the playing one is closed or reloaded: it lets go at once and
// takes the game only if the lock is still free this much later, by when a reload has taken it.
const ReloadGraceMs = 2000;
// A take-over steals the game from a tab that does not answer within AnswerMs, or that said it
// finishes what it has begun and is not done within FinishMs.
const AnswerMs = 3000;
const FinishMs = 60000;
let releaseLock = null;
let waiting = null;       // while another tab plays: the AbortController of this tab's place in the queue
let takingOver = false;
let leaving = false;      // this tab gives the game up

// Holds the game's lock while this tab plays; a lock taken away without asking ends the game here.
function requestLock(options, granted) {
  navigator.locks.request(LockName, options, (lock) => {
    if (granted && !granted(!!lock)) return null;
    playing = true;
    return new Promise((release) => {
      releaseLock = release;
      startGame();
    });
  }).catch((e) => { if (e && e.name === 'AbortError') giveUp('', true); });
}

// The game, if no other tab holds it now; resolves whether this tab took it.
function claimIfFree() {
  return new Promise((resolve) => requestLock({ifAvailable: true}, (got) => {
    resolve(got);
    return got;
  }));
}

// The page's start: the game if no other tab has it (a reload's old page may hold it a moment).
// A page that has just given the game to another tab says so and waits.
async function claimGame() {
  if (!navigator.locks) {
    playing = true;
    startGame();
    return;
  }
  const ended = sessionStorage.getItem('poker-ended');
  sessionStorage.removeItem('poker-ended');
  if (!ended)
    for (let attempt = 0; attempt < 6; attempt++) {
      if (await claimIfFree()) return;
      await new Promise((r) => setTimeout(r, 200));
    }
  showText(say(ended ? 'tabLost' : 'otherTab'), say('playHere'), playHere);
  waitForGame();
}

// A place in the lock's queue: the lock comes when the tab that plays is closed.
function waitForGame() {
  if (waiting) return;
  const place = new AbortController();
  waiting = place;
  navigator.locks.request(LockName, {signal: place.signal}, () => {
    if (waiting !== place) return null;
    waiting = null;
    setTimeout(async () => {
      if (playing || takingOver) return;
      startNote = say('otherGone');
      if (!(await claimIfFree())) {
        startNote = '';
        if (!takingOver) waitForGame();
      }
    }, ReloadGraceMs);
    return null;  // let go at once
  }).catch(() => { /* the player chose to play here */ });
}

function playHere() {
  if (playing) return;
  if (waiting) waiting.abort();
  waiting = null;
  takeOver();
}

// Asks the tab that plays to stop, then takes the game; one that does not answer loses it anyway.
function takeOver() {
  if (takingOver) return;
  takingOver = true;
  showText(say('moment'));
  let done = false;
  let timer = 0;
  const answer = (e) => {
    if (!e.data || e.data.to !== tabId) return;
    if (e.data.type === 'finishing') {
      showText(say('finishing'));
      clearTimeout(timer);
      timer = setTimeout(take, FinishMs);
    } else if (e.data.type === 'released') {
      take();
    }
  };
  const take = () => {
    if (done) return;
    done = true;
    clearTimeout(timer);
    if (channel) channel.removeEventListener('message', answer);
    requestLock({steal: true});
  };
  if (channel) {
    channel.addEventListener('message', answer);
    channel.postMessage({type: 'take', from: tabId});
  }
  timer = setTimeout(take, channel ? AnswerMs : 0);
}

// The game stops where it is: it never wakes again in this tab.
function haltGame() {
  if (Module.webPage) Module.webPage.halted = true;
}

// The game goes on to its next wait for the player (at once when it waits for one now), so that
// a save, a new career or a load it has begun is done and stored, and stops there.
function finishBegun(to) {
  const p = Module.webPage;
  if (!p || !Module.calledRun || p.over || p.awaitsPlayerNow()) {
    haltGame();
    return Promise.resolve();
  }
  if (channel && to) channel.postMessage({type: 'finishing', to});
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      haltGame();
      resolve();
    }, FinishMs);
    p.finishing = () => {
      clearTimeout(timer);
      resolve();
    };
    if (p.wake) p.wake();  // a pause under way goes on without its timer
  });
}

// Another tab takes the game: this one finishes what it has begun, stores the recording and
// everything still being written, lets go, and starts anew as a waiting page. A tab whose lock
// was taken without asking writes nothing more.
async function giveUp(to, lost = false) {
  if (lost) {
    playing = false;
    haltGame();
  }
  if (leaving || (!playing && !lost)) return;
  leaving = true;
  if (!lost) await finishBegun(to);
  keepRecording();
  await Store.settled();
  playing = false;
  careerMoved = false;
  typingWanted(false);
  showText(say('tabLost'));
  document.getElementById('import').disabled = true;
  if (channel && to) channel.postMessage({type: 'released', to});
  if (releaseLock) releaseLock();
  releaseLock = null;
  // The halted game is dropped with the page; the new one waits for the game to come back.
  sessionStorage.setItem('poker-ended', '1');
  location.reload();
}

if (channel) channel.addEventListener('message', (e) => {
  if (e.data && e.data.type === 'take' && e.data.from !== tabId) giveUp(e.data.from);
});

function startGame() {
  takingOver = false;
  // The intro's and the title's pictures are fetched at once, beside the game's script.
  const first = `poker-${Language}-start.data`;
  Module.dataFetches = {[first]: fetch(first)};
  document.getElementById('console').hidden = true;
  document.getElementById('import').disabled = false;
  const script = document.createElement('script');
  script.src = 'poker.js';
  document.body.appendChild(script);
}

// ---------------------------------------------------------------------------------------------
// Typing without a keyboard: while the game waits for typed text, a text field of the page (out
// of sight) holds the focus, so that a phone or tablet shows its keyboard. What the field takes
// reaches the game as keys; a tap on the picture brings the keyboard back.

let typing = false;
let typed = '';  // the field's text as last seen

function touchScreen() {
  return navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;
}

function typingWanted(wanted) {
  const field = document.getElementById('typing');
  const changed = typing !== wanted;
  typing = wanted;
  field.value = typed = '';
  // Only where a finger may type: a focused field's caret, though unseen, blinks and has the
  // browser draw its page twice a second for nothing (the keys reach the game without it).
  if (wanted && touchScreen()) field.focus({preventScroll: true});
  else if (document.activeElement === field) field.blur();
  if (changed) layout();
}
Module.onTextWanted = typingWanted;

function fieldInput(e) {
  const field = e.currentTarget;
  if (!typing || !Module._webTypedKey) {
    field.value = typed = '';
    return;
  }
  // Letters and their marks as one character each (a keyboard may send "o" and a diaeresis).
  const now = field.value.normalize('NFC');
  let same = 0;
  while (same < now.length && same < typed.length && now[same] === typed[same]) same++;
  for (let i = same; i < typed.length; i++) Module._webTypedKey(8);
  let enter = false;
  for (const c of now.slice(same)) {
    const code = c.codePointAt(0);
    if (code === 10 || code === 13) enter = true;
    Module._webTypedKey(code);
  }
  typed = now;
  // After Enter, or once the field holds more than any entry takes, it starts empty again.
  if ((enter || typed.length > 40) && !e.isComposing) field.value = typed = '';
}

// ---------------------------------------------------------------------------------------------
// Saves: all of them as one ZIP file (stored, not compressed), and .PGA, .BRV or a ZIP back.

// A name the game's file chooser shows as it was typed, and that every file system the game runs
// on carries: one to eight of A-Z, 0-9 and the signs DOS allowed in a name (but '#', which a
// session recording cannot carry, and '%', which marks an escaped web address), then .PGA; or
// the career file POKER.BRV.
const SaveName = /^([A-Z0-9!$&'()\-@^_`{}~]{1,8}\.PGA|POKER\.BRV)$/;
const SaveSize = 660;
const CareerFile = 'POKER.BRV';
const MaxImport = 64 << 20;   // a ZIP file of saves is far smaller
const MaxEntries = 5000;
const Listed = 19;             // the game's chooser lists this many

const CrcTable = (() => {
  const t = new Uint32Array(256);
  for (let i = 0; i < 256; i++) {
    let c = i;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[i] = c >>> 0;
  }
  return t;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; i++) c = CrcTable[(c ^ bytes[i]) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The time and date fields of a ZIP entry (DOS's, in local time, two seconds exact).
function dosTime(when) {
  return {
    time: (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1),
    date: ((Math.max(when.getFullYear(), 1980) - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate(),
  };
}

// The fields a ZIP entry's local header and its central directory record share, from offset at.
function entryFields(view, at, stamp, crc, size, nameLength) {
  view.setUint16(at, stamp.time, true);
  view.setUint16(at + 2, stamp.date, true);
  view.setUint32(at + 4, crc, true);
  view.setUint32(at + 8, size, true);
  view.setUint32(at + 12, size, true);
  view.setUint16(at + 16, nameLength, true);
}

function zip(files, when = new Date()) {
  const parts = [], central = [];
  const stamp = dosTime(when);
  let offset = 0;
  for (const f of files) {
    const name = new TextEncoder().encode(f.name);
    const crc = crc32(f.data);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    local.setUint16(4, 10, true);
    entryFields(local, 10, stamp, crc, f.data.length, name.length);
    const entry = new DataView(new ArrayBuffer(46));
    entry.setUint32(0, 0x02014b50, true);
    entry.setUint16(4, 20, true);
    entry.setUint16(6, 10, true);
    entryFields(entry, 12, stamp, crc, f.data.length, name.length);
    entry.setUint32(42, offset, true);
    parts.push(local, name, f.data);
    central.push(entry, name);
    offset += 30 + name.length + f.data.length;
  }
  const size = central.reduce((n, p) => n + p.byteLength, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, size, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, end], {type: 'application/zip'});
}

// Inflates deflated bytes with the browser's own decoder; null when they are damaged or would
// grow past limit bytes.
async function inflate(data, limit) {
  const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  const reader = stream.getReader();
  const chunks = [];
  let total = 0;
  try {
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      total += value.length;
      if (total > limit) {
        reader.cancel().catch(() => {});
        return null;
      }
      chunks.push(value);
    }
  } catch (e) {
    return null;
  }
  const out = new Uint8Array(total);
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}

// The entries of a ZIP file, read by its central directory (so that data descriptors and any
// ordinary tool's files read): each {name, data} or {name, why} when it cannot be read; only
// entries of a save's size are unpacked. Null when the file is no ZIP file.
async function unzip(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = -1;
  for (let at = bytes.length - 22; at >= 0 && at >= bytes.length - 22 - 65535; at--)
    if (view.getUint32(at, true) === 0x06054b50) {
      end = at;
      break;
    }
  if (end < 0) return null;
  const count = view.getUint16(end + 10, true), start = view.getUint32(end + 16, true);
  if (count === 0xffff || start === 0xffffffff || start > end) return null;
  if (count > MaxEntries) return {tooMany: count};
  const entries = [];
  let at = start;
  for (let i = 0; i < count; i++) {
    if (at + 46 > end || view.getUint32(at, true) !== 0x02014b50) return null;
    const flags = view.getUint16(at + 8, true), method = view.getUint16(at + 10, true);
    const crc = view.getUint32(at + 16, true);
    const packed = view.getUint32(at + 20, true), size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const skip = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = new TextDecoder().decode(bytes.subarray(at + 46, Math.min(at + 46 + nameLength, end)));
    at += 46 + skip;
    if (name.endsWith('/')) continue;  // a folder
    const entry = {name, size};
    entries.push(entry);
    if (flags & 1) entry.why = say('encrypted');
    else if (method !== 0 && method !== 8) entry.why = say('packedOtherwise');
    if (entry.why || size !== SaveSize) continue;  // judged by the size alone
    if (local + 30 > bytes.length || view.getUint32(local, true) !== 0x04034b50) {
      entry.why = say('damaged');
      continue;
    }
    const from = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    if (from + packed > bytes.length) {
      entry.why = say('damaged');
      continue;
    }
    const raw = bytes.subarray(from, from + packed);
    const data = method === 0 ? raw.slice() : await inflate(raw, size);
    if (!data || data.length !== size || crc32(data) !== crc) entry.why = say('damaged');
    else entry.data = data;
  }
  return {entries};
}

// Whether 660 bytes read as a career file: the game's own loader checks them.
function readsAsSave(data) {
  if (!Module._webImportBuffer || !Module._webImportIsCareer) return false;
  Module.HEAPU8.set(data, Module._webImportBuffer());
  return Module._webImportIsCareer(data.length) === 1;
}

// Why a file cannot be taken as a save under its name, or '' when it can. The name is only ever
// used as a name inside the save folder.
function refusal(name, size, data) {
  const parts = name.split(/[/\\]/);
  if (name.startsWith('/') || /^[A-Za-z]:/.test(name) || parts.includes('..')) return say('outside');
  const base = parts[parts.length - 1];
  const upper = base.replace(/[a-z]/g, (c) => c.toUpperCase());
  if (!/\.(PGA|BRV)$/.test(upper)) return say('notSaveFile');
  if (!SaveName.test(upper)) return say('badName');
  if (size === 0) return say('empty');
  if (size !== SaveSize) return say('wrongSize');
  if (data && !readsAsSave(data)) return say('notSave');
  return '';
}

// The name a file is kept under: its own, without folders, letters in upper case.
function keptName(name) {
  return name.split(/[/\\]/).pop().replace(/[a-z]/g, (c) => c.toUpperCase());
}

// The question before an import replaces what is kept: the saves by name, the career file as what it is.
function replaceQuestion(conflicts) {
  const saves = conflicts.filter((n) => n !== CareerFile);
  if (saves.length === conflicts.length)
    return saves.length === 1 ? say('replaceOne', saves[0]) : say('replaceAll', saves.length, someNames(saves));
  return saves.length ? say('replaceWithCareer', someNames(saves)) : say('replaceCareer');
}

async function exportSaves() {
  let files;
  try {
    files = [...(await Store.files())].filter(([name]) => SaveName.test(name)).sort(([a], [b]) => a < b ? -1 : a > b)
      .map(([name, data]) => ({name, data}));
  } catch (e) {
    showStatus(say('unreadable'));
    return;
  }
  if (!files.length) {
    showStatus(say('noSaves'));
    return;
  }
  download(zip(files), say('savesFile'));
  // The saves and the career file are counted apart: the career is no save.
  const career = files.some((f) => f.name === CareerFile);
  const saves = files.length - (career ? 1 : 0);
  if (!career) showStatus(saves === 1 ? say('oneExported') : say('exported', saves));
  else if (!saves) showStatus(say('careerExported'));
  else showStatus(saves === 1 ? say('oneAndCareerExported') : say('andCareerExported', saves));
}

function download(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// The recordings of this session and the one before it, as one ZIP file: each replays the
// session exactly (poker --headless FILE, or --replay FILE).
async function exportSessions() {
  keepRecording();
  await Store.settled();
  let kept;
  try {
    kept = await Store.files();
  } catch (e) {
    kept = new Map();
  }
  const files = Sessions.filter((name) => kept.has(name) && kept.get(name).length)
    .map((name) => ({name, data: kept.get(name)}));
  if (!files.length) {
    showStatus(say('noRecording'));
    return;
  }
  download(zip(files), say('sessionsFile'));
  showStatus(files.length === 1 ? say('oneRecording') : say('twoRecordings'));
}

// The saves among the chosen files: each one checked as the game would read it, refused by name
// with the reason otherwise; one question for all that would replace a save kept already.
async function importSaves(chosen) {
  if (!playing || !Module.FS || !Module.calledRun) {
    showStatus(say('notPlaying'));
    return;
  }
  showStatus(say('reading'), 0);
  const found = new Map();  // kept name -> bytes (a later file of the same name wins)
  const refused = new Map();  // reason -> names
  const refuse = (why, name) => {
    if (!refused.has(why)) refused.set(why, []);
    refused.get(why).push(name);
  };
  for (const file of chosen) {
    if (/\.zip$/i.test(file.name)) {
      if (file.size > MaxImport) {
        refuse(say('tooLarge'), file.name);
        continue;
      }
      const inner = await unzip(new Uint8Array(await file.arrayBuffer()));
      if (!inner) {
        refuse(say('notZip'), file.name);
      } else if (inner.tooMany) {
        refuse(say('tooManyEntries', MaxEntries), file.name);
      } else {
        for (const e of inner.entries) {
          const why = e.why || refusal(e.name, e.size, e.data);
          if (why) refuse(why, e.name);
          else found.set(keptName(e.name), e.data);
        }
      }
      continue;
    }
    let why = refusal(file.name, file.size, null);
    let data = null;
    if (!why) {
      data = new Uint8Array(await file.arrayBuffer());
      why = refusal(file.name, data.length, data);
    }
    if (why) refuse(why, file.name);
    else found.set(keptName(file.name), data);
  }

  let kept;
  try {
    kept = await Store.files();
  } catch (e) {
    kept = new Map();
  }
  const conflicts = [...found.keys()].filter((n) => kept.has(n) && !sameBytes(kept.get(n), found.get(n))).sort();
  let replace = true;
  if (conflicts.length) replace = window.confirm(replaceQuestion(conflicts));
  const taken = [];
  let failed = 0;
  for (const [name, data] of [...found].sort(([a], [b]) => a < b ? -1 : a > b)) {
    if (!replace && conflicts.includes(name)) continue;
    if (!(await Store.put(name, data))) {
      failed++;
      continue;
    }
    Module.FS.writeFile(SaveFolder + '/' + name, data);
    kept.set(name, data);
    taken.push(name);
  }
  if (taken.length) askToKeepStorage();

  const lines = [taken.length ? say('taken', someNames(taken)) : say('nothing')];
  if (!replace) lines.push(say('notReplaced', someNames(conflicts)));
  if (refused.size)
    lines.push(say('refused', [...refused].map(([why, names]) => say('refusedOne', someNames(names), why)).join('; ')));
  if (refused.has(say('badName'))) lines.push(say('nameRule'));
  if (failed) lines.push(say('someNotStored', failed));
  const saves = [...kept.keys()].filter((n) => n.endsWith('.PGA')).length;
  if (saves > Listed) lines.push(say('overListed', saves, Listed));
  showStatus(lines.join(' '), StatusSeconds + 5);
}

// ---------------------------------------------------------------------------------------------

window.addEventListener('resize', layout);
// The on-screen keyboard shrinks and moves the part of the page that is seen.
if (window.visualViewport) {
  window.visualViewport.addEventListener('resize', layout);
  window.visualViewport.addEventListener('scroll', layout);
}
document.addEventListener('DOMContentLoaded', () => {
  letterPage();
  layout();
  const canvas = document.getElementById('screen');
  document.getElementById('language').addEventListener('click', (e) => {
    e.currentTarget.blur();
    switchLanguage();
  });
  // The right button belongs to the game.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  const field = document.getElementById('typing');
  field.addEventListener('input', fieldInput);
  field.addEventListener('compositionend', fieldInput);
  // Played without a mouse (a controller, or the keys that walk the picture), the page says how
  // under the picture; a controller's Back says it in the status line as well.
  const withoutMouse = () => {
    if (document.body.classList.contains('nomouse')) return;
    document.body.classList.add('nomouse');
    layout();
  };
  Module.onPadConnected = withoutMouse;
  Module.onPadBack = () => {
    withoutMouse();
    showStatus(say('keyhint'));
  };
  window.addEventListener('keydown', (e) => {
    if (/^(Arrow(Up|Down|Left|Right)|Tab)$/.test(e.key) && !(e.target.closest && e.target.closest('#controls'))) withoutMouse();
  }, true);
  // The player's next action clears the status line; a moment after it the recording is kept.
  for (const type of ['pointerdown', 'keydown'])
    window.addEventListener(type, (e) => {
      if (!e.target.closest || !e.target.closest('#controls')) showStatus('');
      keepRecordingSoon();
    }, true);
  const input = document.getElementById('importFile');
  document.getElementById('export').addEventListener('click', (e) => {
    e.currentTarget.blur();  // the game's keys must not press the button again
    exportSaves();
  });
  document.getElementById('sessions').addEventListener('click', (e) => {
    e.currentTarget.blur();
    exportSessions();
  });
  // The session's recording goes along when the page is hidden or left, so that it is there
  // after a closed tab.
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keepRecording(); });
  window.addEventListener('pagehide', keepRecording);
  window.addEventListener('beforeunload', (e) => {
    if (!playing || !careerMoved) return;
    e.preventDefault();
    e.returnValue = '';
  });
  document.getElementById('import').addEventListener('click', (e) => {
    e.currentTarget.blur();
    input.click();
  });
  input.addEventListener('change', () => {
    importSaves(Array.from(input.files));
    input.value = '';
  });
  Store.open().catch(() => {});
  claimGame();
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
});
