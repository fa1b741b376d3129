// The page around the game: the picture's size and place, the saves' export and import, the
// farewell's way to start again, and the service worker for playing offline.
'use strict';

var Module = {
  // The game's stdout and stderr go to the browser's console.
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
  setStatus: function(text) { showStatus(text.replace('Downloading data...', 'Lade...')); },
  onAbort: function(what) { showText('Das Spiel wurde abgebrochen: ' + what); },
};

function showStatus(text) {
  document.getElementById('status').textContent = text || '';
}

function showText(text) {
  const box = document.getElementById('console');
  box.querySelector('pre').textContent = text;
  box.hidden = false;
}

// The largest 4:3 picture that fits above the controls, in whole device pixels.
function layout() {
  const canvas = document.getElementById('screen');
  const bar = document.getElementById('controls').offsetHeight;
  const dpr = window.devicePixelRatio || 1;
  const room = {w: window.innerWidth, h: Math.max(window.innerHeight - bar, 1)};
  let w = Math.min(room.w, room.h * 4 / 3);
  w = Math.max(Math.floor(w * dpr), 1) / dpr;
  const h = Math.max(Math.floor(w * 3 / 4 * dpr), 1) / dpr;
  canvas.style.width = w + 'px';
  canvas.style.height = h + 'px';
  canvas.style.left = Math.floor((room.w - w) / 2 * dpr) / dpr + 'px';
  canvas.style.top = Math.floor((room.h - h) / 2 * dpr) / dpr + 'px';
  if (Module.webPage) Module.webPage.updateCursor();
}

// ---------------------------------------------------------------------------------------------
// Saves: all of them as one ZIP file (stored, not compressed), and .PGA, .BRV or such a ZIP back.

const SaveFolder = '/saves';
const SaveName = /^[^/\\\x00-\x1f.][^/\\\x00-\x1f]{0,7}\.(PGA|BRV)$/;
const MaxSave = 65536;  // a save is 660 bytes; anything much larger is no save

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

// The fields a ZIP entry's local header and its central directory record share, from offset at.
function entryFields(view, at, crc, size, nameLength) {
  view.setUint32(at, crc, true);
  view.setUint32(at + 4, size, true);
  view.setUint32(at + 8, size, true);
  view.setUint16(at + 12, nameLength, true);
}

function zip(files) {
  const parts = [], central = [];
  let offset = 0;
  for (const f of files) {
    const name = new TextEncoder().encode(f.name);
    const crc = crc32(f.data);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    local.setUint16(4, 10, true);
    entryFields(local, 14, crc, f.data.length, name.length);
    const entry = new DataView(new ArrayBuffer(46));
    entry.setUint32(0, 0x02014b50, true);
    entry.setUint16(4, 20, true);
    entry.setUint16(6, 10, true);
    entryFields(entry, 16, crc, f.data.length, name.length);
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

// The stored entries of a ZIP file; null when it holds anything else.
function unzip(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const files = [];
  let at = 0;
  while (at + 30 <= bytes.length && view.getUint32(at, true) === 0x04034b50) {
    const flags = view.getUint16(at + 6, true), method = view.getUint16(at + 8, true);
    const size = view.getUint32(at + 18, true);
    const nameLength = view.getUint16(at + 26, true), extra = view.getUint16(at + 28, true);
    const start = at + 30 + nameLength + extra;
    if (method !== 0 || flags & 8 || start + size > bytes.length) return null;
    const name = new TextDecoder().decode(bytes.subarray(at + 30, at + 30 + nameLength));
    files.push({name: name.split('/').pop(), data: bytes.slice(start, start + size)});
    at = start + size;
  }
  return files;
}

function storeSaves(done) {
  Module.FS.syncfs(false, (err) => done(!err));
}

function exportSaves() {
  if (!Module.FS) return;
  const files = Module.FS.readdir(SaveFolder)
    .filter((name) => SaveName.test(name))
    .sort()
    .map((name) => ({name, data: Module.FS.readFile(SaveFolder + '/' + name)}));
  if (!files.length) {
    showStatus('Keine Spielstände vorhanden.');
    return;
  }
  download(zip(files), 'poker-spielstaende.zip');
  showStatus(files.length + ' Spielstände gesichert.');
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

// The recordings of this session and the one before it (the game writes them as it goes), as one
// ZIP file: each replays the session exactly (poker --headless FILE, or --replay FILE).
const Sessions = ['last-session.txt', 'previous-session.txt'];

function exportSessions() {
  if (!Module.FS) return;
  const files = Sessions.filter((name) => Module.FS.analyzePath(SaveFolder + '/' + name).exists)
    .map((name) => ({name, data: Module.FS.readFile(SaveFolder + '/' + name)}));
  if (!files.length) {
    showStatus('Keine Aufzeichnung vorhanden.');
    return;
  }
  download(zip(files), 'poker-sitzungen.zip');
  showStatus(files.length === 1 ? 'Die Aufzeichnung dieser Sitzung heruntergeladen.'
                                : 'Die Aufzeichnungen dieser und der vorigen Sitzung heruntergeladen.');
}

async function importSaves(chosen) {
  if (!Module.FS) return;
  const taken = [], refused = [];
  for (const file of chosen) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const inner = /\.zip$/i.test(file.name) ? unzip(bytes) : [{name: file.name, data: bytes}];
    if (!inner) {
      refused.push(file.name);
      continue;
    }
    for (const f of inner) {
      const name = f.name.toUpperCase();
      if (!SaveName.test(name) || f.data.length > MaxSave) {
        refused.push(f.name);
        continue;
      }
      const path = SaveFolder + '/' + name;
      if (Module.FS.analyzePath(path).exists && !window.confirm(name + ' ersetzen?')) continue;
      Module.FS.writeFile(path, f.data);
      taken.push(name);
    }
  }
  storeSaves((ok) => {
    let text = taken.length ? 'Übernommen: ' + taken.join(', ') + '.' : 'Nichts übernommen.';
    if (refused.length) text += ' Keine Spielstände: ' + refused.join(', ') + '.';
    if (!ok) text += ' Der Browser hat sie nicht gespeichert.';
    showStatus(text);
  });
}

// ---------------------------------------------------------------------------------------------

window.addEventListener('resize', layout);
document.addEventListener('DOMContentLoaded', () => {
  layout();
  // The right button belongs to the game.
  document.getElementById('screen').addEventListener('contextmenu', (e) => e.preventDefault());
  const input = document.getElementById('importFile');
  document.getElementById('export').addEventListener('click', (e) => {
    e.currentTarget.blur();  // the game's keys must not press the button again
    exportSaves();
  });
  document.getElementById('sessions').addEventListener('click', (e) => {
    e.currentTarget.blur();
    exportSessions();
  });
  // The saves are stored at once by the game; the session's recording goes along when the page
  // is hidden or left, so that it is there after a closed tab.
  const keepRecording = () => { if (Module.FS) storeSaves(() => {}); };
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keepRecording(); });
  window.addEventListener('pagehide', keepRecording);
  document.getElementById('import').addEventListener('click', (e) => {
    e.currentTarget.blur();
    input.click();
  });
  input.addEventListener('change', () => {
    importSaves(Array.from(input.files));
    input.value = '';
  });
  document.getElementById('again').addEventListener('click', () => location.reload());
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
});
