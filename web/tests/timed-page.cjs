// The browser build's page backend run in node, on a page of its own: a 320x200 canvas at the
// page's top left and the window's events, given the timed events of a file of tests/timed/ as a
// player's hand gives them. Each shot is written as NAME.rgb (320x200, 3 bytes a pixel).
// Usage (in an empty folder): node timed-page.cjs SITE EVENTS-FILE
'use strict';
const fs = require('fs');
const path = require('path');

const [site, eventsFile] = process.argv.slice(2);
const ScreenW = 320, ScreenH = 200;

// "at MS move|press|release X Y [right]", "at MS key NAME", "at MS shot NAME".
const events = [];
for (const raw of fs.readFileSync(eventsFile, 'latin1').split('\n')) {
  const w = raw.replace(/#.*/, '').trim().split(/\s+/);
  if (w.length < 3 || w[0] !== 'at') continue;
  const e = {at: Number(w[1]), op: w[2]};
  if (e.op === 'key' || e.op === 'shot') e.name = w[3];
  else Object.assign(e, {x: Number(w[3]), y: Number(w[4]), right: w[5] === 'right'});
  events.push(e);
}

function eventTarget(extra) {
  const listeners = {};
  return Object.assign({
    addEventListener(type, f) { (listeners[type] = listeners[type] || []).push(f); },
    removeEventListener(type, f) { listeners[type] = (listeners[type] || []).filter((g) => g !== f); },
    dispatch(type, e) { for (const f of (listeners[type] || []).slice()) f(e); },
  }, extra);
}

// What the canvas shows, RGBA.
const shown = new Uint8ClampedArray(ScreenW * ScreenH * 4);
const context = {
  createImageData: (w, h) => ({width: w, height: h, data: new Uint8ClampedArray(w * h * 4)}),
  putImageData(image, dx, dy, x = 0, y = 0, w = image.width, h = image.height) {
    for (let r = y; r < y + h; r++)
      for (let c = x; c < x + w; c++)
        for (let k = 0; k < 4; k++) shown[4 * ((dy + r) * ScreenW + dx + c) + k] = image.data[4 * (r * image.width + c) + k];
  },
  fillRect() {},
};
const canvas = eventTarget({
  style: {}, width: ScreenW, height: ScreenH,
  getBoundingClientRect: () => ({left: 0, top: 0, x: 0, y: 0, width: ScreenW, height: ScreenH, right: ScreenW, bottom: ScreenH}),
  getContext: () => context,
});
globalThis.window = eventTarget({location: {pathname: '/'}, encodeURIComponent});
globalThis.document = eventTarget({
  getElementById: (id) => (id === 'screen' ? canvas : null),
  querySelector: (s) => (s === '#screen' ? canvas : null),
  createElement: () => ({getContext: () => context, toDataURL: () => ''}),
});

// A mouse or key event as the browser hands it to the page.
function mouse(e) {
  const x = e.x + 0.5, y = e.y + 0.5;
  return {clientX: x, clientY: y, screenX: x, screenY: y, pageX: x, pageY: y, offsetX: x, offsetY: y,
          button: e.right ? 2 : 0, buttons: 0, movementX: 0, movementY: 0, ctrlKey: false, shiftKey: false,
          altKey: false, metaKey: false, timeStamp: performance.now(), preventDefault() {}};
}
function key(name) {
  return {key: name, code: '', location: 0, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false,
          repeat: false, charCode: 0, keyCode: 0, which: 0, timeStamp: performance.now(), preventDefault() {}};
}

function writeShot(name) {
  const rgb = Buffer.alloc(ScreenW * ScreenH * 3);
  for (let i = 0; i < ScreenW * ScreenH; i++) for (let k = 0; k < 3; k++) rgb[3 * i + k] = shown[4 * i + k];
  fs.writeFileSync(`${name}.rgb`, rgb);
}

// The logo's first frame: after the 35 frames of the intro's opening dissolve.
const LogoFrame = 35;
let next = 0, shotSince = 0, game = null;
const timer = setInterval(() => {
  const page = game && game.webPage;
  if (!page || page.frames.length <= LogoFrame) return;
  const now = performance.now() - page.frames[LogoFrame];
  while (next < events.length && now >= events[next].at) {
    const e = events[next];
    if (e.op === 'shot') {
      // At the game's next wait for input (the page sleeping without a timer), or a while later.
      if (!shotSince) shotSince = now;
      if (!page.idle && now - shotSince < 3000) return;
      writeShot(e.name);
      shotSince = 0;
      if (++next >= events.length) {
        clearInterval(timer);
        process.exit(0);
      }
      continue;
    }
    if (e.op === 'move') window.dispatch('mousemove', mouse(e));
    else if (e.op === 'press') canvas.dispatch('mousedown', mouse(e));
    else if (e.op === 'release') window.dispatch('mouseup', mouse(e));
    else window.dispatch('keydown', key(e.name));
    next++;
  }
}, 5);

process.argv = [process.argv[0], path.join(site, 'poker.js')];
game = require(path.join(site, 'poker.js'));
