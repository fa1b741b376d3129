// The page's half of the browser backend: sleeping until an event or a timer, the canvas, the
// mouse arrow, the saves in IndexedDB (through the page's store), the typing field, downloads and
// the text screen shown over the page.
mergeInto(LibraryManager.library, {
  $webPage: {
    wake: null,        // ends the current sleep early (an input event came)
    idle: false,       // the game sleeps until an input event, with no timer at all
    ctx: null,
    image: null,
    presents: 0,
    blinks: 0,         // pictures of the text entry's marker the page's timer showed by itself
    blinkTimer: 0,
    blinking: null,    // while it shows them: since start, one each frameMs at x, y (w x h), for the tests
    padsListen: null,  // the page listens for game controllers (true) or not (webPadsWatch)
    padSeen: false,    // a controller has shown itself to the page
    sleeps: 0,         // the game's sleeps (each one a return to the browser), for the measurements
    firstPresent: -1,  // performance.now() of the first picture on the canvas
    frames: [],        // performance.now() of every paced animation frame, for the measurements
    arrow: null,       // the driver's arrow: mask text, width, height
    cursorOn: false,
    cursorScale: 0,
    cursorUrl: '',
    halted: false,     // the game moved to another tab: it never wakes here again
    // The page hands the game to another tab once it has finished what it began: the game runs on
    // without waiting for its timers and stops at its next wait for the player, where this is
    // called. Null while no tab asks.
    finishing: null,
    awaitingPlayer: false,  // the game's next sleep waits for the player (a click, a key)
    over: false,       // the game has ended (the farewell): nothing of it runs any more
    // Whether the game sleeps in a wait for the player right now.
    awaitsPlayerNow: function() { return !!webPage.wake && (webPage.awaitingPlayer || webPage.idle); },
    canvas: function() { return document.getElementById('screen'); },
    // The canvas's place on the page, read again only after it may have moved (the page's layout,
    // a new size of the window, a scroll): the game maps every pointer event with it.
    rect: null,
    canvasMoved: function() { webPage.rect = null; },
    canvasRect: function() {
      if (!webPage.rect) {
        if (!webPage.rectWatched) {
          webPage.rectWatched = true;
          window.addEventListener('resize', webPage.canvasMoved);
          window.addEventListener('scroll', webPage.canvasMoved, true);
          if (window.visualViewport) window.visualViewport.addEventListener('resize', webPage.canvasMoved);
        }
        webPage.rect = webPage.canvas().getBoundingClientRect();
      }
      return webPage.rect;
    },
    rectWatched: false,
    // Runs fn as soon as the browser is free again, without a timer.
    soon: function(fn) {
      if (!webPage.channel) {
        webPage.channel = new MessageChannel();
        webPage.channel.port1.onmessage = function() { webPage.soonQueue.shift()(); };
      }
      webPage.soonQueue.push(fn);
      webPage.channel.port2.postMessage(0);
    },
    channel: null,
    soonQueue: [],
    // The arrow grows with the picture, one arrow pixel per screen pixel (as far as a cursor may).
    updateCursor: function() {
      var canvas = webPage.canvas();
      if (!canvas || !webPage.arrow) return;
      if (!webPage.cursorOn) {
        canvas.style.cursor = 'none';
        return;
      }
      var a = webPage.arrow;
      var rect = webPage.canvasRect();
      var scale = Math.max(1, Math.min(Math.floor(rect.width / 320 + 0.5), Math.floor(128 / a.height)));
      if (scale !== webPage.cursorScale) {
        var c = document.createElement('canvas');
        c.width = a.width * scale;
        c.height = a.height * scale;
        var g = c.getContext('2d');
        for (var y = 0; y < a.height; y++)
          for (var x = 0; x < a.width; x++) {
            var m = a.mask.charAt(y * a.width + x);
            if (m === ' ') continue;
            g.fillStyle = m === 'X' ? '#000' : '#fff';
            g.fillRect(x * scale, y * scale, scale, scale);
          }
        webPage.cursorUrl = 'url(' + c.toDataURL('image/png') + ') 0 0, default';
        webPage.cursorScale = scale;
      }
      canvas.style.cursor = webPage.cursorUrl;
    },
  },
  $webPage__postset: 'Module["webPage"] = webPage;',

  // Resumes the game after a sleep. Its own end (the farewell's exit) unwinds through here, and
  // is no error of the page.
  $webResume: function(wakeUp) {
    try {
      wakeUp();
    } catch (e) {
      if (!(e instanceof ExitStatus)) throw e;
    }
  },

  webSleep__deps: ['$webPage', '$webResume'],
  webSleep: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (webPage.halted) return;
      if (webPage.finishing && (webPage.awaitingPlayer || ms < 0)) {
        var finished = webPage.finishing;
        webPage.finishing = null;
        webPage.halted = true;
        finished();
        return;
      }
      webPage.sleeps++;  // here, not above: the call comes again when the game resumes
      var timer = 0;
      var done = false;
      var fire = function() {
        if (done || webPage.halted) return;
        done = true;
        if (timer) clearTimeout(timer);
        webPage.wake = null;
        webPage.idle = false;
        webResume(wakeUp);
      };
      // Called from inside an event handler of the game: it resumes once that handler is done.
      webPage.wake = function() { Promise.resolve().then(fire); };
      // Timers count whole milliseconds, dropping the fraction: rounded up, one timer suffices.
      // While the game finishes for another tab, it goes on at once (a hidden tab's timers are slow).
      if (webPage.finishing) webPage.soon(fire);
      else if (ms >= 0) timer = setTimeout(fire, Math.ceil(ms));
      else webPage.idle = true;
    });
  },

  webWake__deps: ['$webPage'],
  webWake: function() {
    if (webPage.wake) webPage.wake();
  },

  // A file the game wrote (a save, the career file) goes to IndexedDB, that one file alone: the
  // game goes on when it is there. Node's scripted runs write the real folder and have no store.
  webFileWritten__deps: ['$webResume'],
  webFileWritten: function(name) {
    var file = UTF8ToString(name);
    return Asyncify.handleSleep(function(wakeUp) {
      var store = Module['pageStore'];
      if (!store) return wakeUp();
      var resume = function() { webResume(wakeUp); };
      store.fileWritten(file).then(resume, function(e) {
        console.warn('poker: ' + file + ' could not be stored in the browser:', e);
        resume();
      });
    });
  },

  // Before the game searches its folder: what IndexedDB holds and the folder lacks comes in.
  webFileListing__deps: ['$webResume'],
  webFileListing: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var store = Module['pageStore'];
      if (!store) return wakeUp();
      var resume = function() { webResume(wakeUp); };
      store.bringIn().then(resume, function(e) {
        console.warn('poker: the saves kept in the browser could not be read:', e);
        resume();
      });
    });
  },

  webFinishing__deps: ['$webPage'],
  webFinishing: function() {
    return webPage.finishing ? 1 : 0;
  },

  webAwaitingPlayer__deps: ['$webPage'],
  webAwaitingPlayer: function(on) {
    webPage.awaitingPlayer = !!on;
  },

  webCareerMoved: function(moved) {
    if (Module['onCareerMoved']) Module['onCareerMoved'](!!moved);
  },

  webTextWanted: function(wanted) {
    if (Module['onTextWanted']) Module['onTextWanted'](!!wanted);
  },

  webPresent__deps: ['$webPage'],
  // Only the rectangle x, y, w, h of the picture (RGBA, 320x200) changed: only it goes to the canvas.
  webPresent: function(rgba, frame, x, y, w, h) {
    var p = webPage;
    if (!p.ctx) {
      // Desynchronized: a change goes to the screen without the page's whole frame being made
      // anew (where the browser can), which halves what the name entry's blinking marker costs.
      p.ctx = p.canvas().getContext('2d', {alpha: false, desynchronized: true});
      p.image = p.ctx.createImageData(320, 200);
    }
    var row = 320 * 4;
    p.image.data.set(HEAPU8.subarray(rgba + y * row, rgba + (y + h) * row), y * row);
    if (w > 0 && h > 0) p.ctx.putImageData(p.image, 0, 0, x, y, w, h);
    var now = performance.now();
    if (p.firstPresent < 0) p.firstPresent = now;
    if (frame && p.frames.length < 100000) p.frames.push(now);
    p.presents++;
  },

  webBlink__deps: ['$webPage'],
  // The text entry's blinking marker while the game sleeps: count pictures (RGBA, w x h each) put
  // at x, y of the canvas in turn by the page's own timer, one each frameMs from now (the first
  // is there already), round and round until the game shows the screen again (rgba 0). Each
  // picture is the one of its time, so a late timer (a hidden tab's) shows what the game would
  // have shown then. The canvas keeps the rest; the game's next showing puts all of it there.
  webBlink: function(rgba, count, x, y, w, h, frameMs) {
    var p = webPage;
    clearTimeout(p.blinkTimer);
    p.blinkTimer = 0;
    p.blinking = null;
    // Listening again asks the browser and waits for its answer: after the picture of the key.
    if (p.padsListen && !rgba) p.soon(function() { p.padsListen(true); });
    if (p.padsListen && rgba && !p.padSeen) p.padsListen(false);
    if (!rgba || !p.ctx) return;
    var size = w * h * 4;
    var pictures = [];
    for (var k = 0; k < count; k++) {
      var picture = p.ctx.createImageData(w, h);
      picture.data.set(HEAPU8.subarray(rgba + k * size, rgba + (k + 1) * size));
      pictures.push(picture);
    }
    var start = performance.now();
    var shown = 0;
    p.blinking = {start: start, frameMs: frameMs, x: x, y: y, w: w, h: h};
    var tick = function() {
      if (p.halted) return;
      shown = Math.max(shown + 1, Math.floor((performance.now() - start) / frameMs));
      p.ctx.putImageData(pictures[shown % count], x, y);
      p.blinks++;
      p.blinkTimer = setTimeout(tick, Math.max(0, start + (shown + 1) * frameMs - performance.now()));
    };
    p.blinkTimer = setTimeout(tick, frameMs);
  },

  webCanvasRect__deps: ['$webPage'],
  webCanvasRect: function(out) {
    var r = webPage.canvasRect();
    HEAPF64[(out >> 3) + 0] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
  },

  webSetArrow__deps: ['$webPage'],
  webSetArrow: function(mask, width, height) {
    webPage.arrow = {mask: UTF8ToString(mask), width: width, height: height};
    webPage.cursorScale = 0;
    webPage.updateCursor();
  },

  webCursorShown__deps: ['$webPage'],
  webCursorShown: function(shown) {
    webPage.cursorOn = !!shown;
    webPage.updateCursor();
  },

  // A data file of the page's artwork still on its way: its length (-1 when it is there or no
  // such file comes); with wait, the game sleeps until its package has been put in place.
  webDataComing__deps: ['$webResume'],
  webDataComing: function(name, wait) {
    var coming = Module['dataComing'];
    if (!coming) return -1;
    var file = UTF8ToString(name);
    var length = coming.length(file);
    if (length < 0 || !wait) return length;
    return Asyncify.handleSleep(function(wakeUp) {
      coming.there(file).then(function() { webResume(function() { wakeUp(-1); }); });
    });
  },

  // F12's screenshot, written by the browser's own PNG encoder from the picture as the canvas
  // shows it (RGBA, 320x200), and downloaded under the name given.
  webScreenshot: function(rgba, name) {
    var file = UTF8ToString(name);
    var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + 320 * 200 * 4)), 320, 200);
    var canvas = new OffscreenCanvas(320, 200);
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    canvas.convertToBlob({type: 'image/png'}).then(function(blob) {
      var url = URL.createObjectURL(blob);
      var a = document.createElement('a');
      a.href = url;
      a.download = file;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
    }, function(e) { console.warn('poker: the screenshot could not be made:', e); });
  },

  // An indexed PNG of width x height palette indices in 256 colours (8-bit red, green, blue),
  // for the scripted runs' shots in node: the rows unfiltered, compressed by node's zlib. Its
  // bytes go to a buffer of the game's (malloc), handed back through out and length; 0 where
  // node's zlib is not there (the page has its canvas for pictures).
  webEncodePng__deps: ['malloc'],
  webEncodePng: function(pixels, width, height, colours, out, length) {
    if (!ENVIRONMENT_IS_NODE) return 0;
    var zlib = require('zlib');
    var crc = function(bytes) {
      var c = -1;
      for (var i = 0; i < bytes.length; i++) {
        c ^= bytes[i];
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      }
      return (c ^ -1) >>> 0;
    };
    var chunk = function(type, data) {
      var b = new Uint8Array(12 + data.length);
      var v = new DataView(b.buffer);
      v.setUint32(0, data.length);
      for (var i = 0; i < 4; i++) b[4 + i] = type.charCodeAt(i);
      b.set(data, 8);
      v.setUint32(8 + data.length, crc(b.subarray(4, 8 + data.length)));
      return b;
    };
    var header = new Uint8Array(13);
    var h = new DataView(header.buffer);
    h.setUint32(0, width);
    h.setUint32(4, height);
    header[8] = 8;  // bits per index
    header[9] = 3;  // indexed colour
    var rows = new Uint8Array((width + 1) * height);
    for (var y = 0; y < height; y++) rows.set(HEAPU8.subarray(pixels + y * width, pixels + (y + 1) * width), y * (width + 1) + 1);
    var parts = [new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                 chunk('PLTE', HEAPU8.slice(colours, colours + 768)), chunk('IDAT', zlib.deflateSync(rows)),
                 chunk('IEND', new Uint8Array(0))];
    var total = parts.reduce(function(n, p) { return n + p.length; }, 0);
    var at = _malloc(total);
    if (!at) return 0;
    var to = at;
    parts.forEach(function(p) { HEAPU8.set(p, to); to += p.length; });
    HEAP32[out >> 2] = at;
    HEAP32[length >> 2] = total;
    return 1;
  },

  // The game controllers of the page (the Gamepad API, in the standard layout): looked at once a
  // frame while one is plugged in, and only their changes handed to the game: A, B, Start and the
  // d-pad as buttons, the left stick when it moves (its jitter at rest is no move); Back shows the
  // page's hint (page.js, onPadBack). A browser makes a controller known at its first press.
  // While the page listens for controllers, Chromium looks at them 250 times a second (more than
  // the blinking marker costs): while the name entry's marker blinks by itself, a page that has
  // seen no controller yet does not listen (padsListen), and sees one first used there at the
  // next key.
  webPadsWatch__deps: ['$webPage'],
  webPadsWatch: function() {
    if (typeof window === 'undefined' || typeof navigator === 'undefined' || !navigator.getGamepads) return;
    var Buttons = [[0, 0], [1, 1], [9, 2], [12, 3], [13, 4], [14, 5], [15, 6]];  // standard index, the game's PadA ...
    var Back = 8;
    var last = {};
    var looking = false;
    var listening = false;
    var quantize = function(v) { return Math.abs(v) < 0.25 ? 0 : Math.round(v * 20) / 20; };
    var look = function() {
      looking = false;
      if (!listening) return;
      var pads = navigator.getGamepads() || [];
      var any = false;
      for (var i = 0; i < pads.length; i++) {
        var p = pads[i];
        if (!p || !p.connected) continue;
        any = true;
        webPage.padSeen = true;
        var was = last[p.index] || {buttons: {}, x: 0, y: 0};
        var now = {buttons: {}, x: quantize(p.axes[0] || 0), y: quantize(p.axes[1] || 0)};
        Buttons.concat([[Back, -1]]).forEach(function(b) {
          var button = p.buttons[b[0]];
          var down = !!button && (button.pressed || button.value > 0.5);
          now.buttons[b[0]] = down;
          if (down === !!was.buttons[b[0]]) return;
          if (b[1] >= 0) Module['_webPadButton'](b[1], down ? 1 : 0);
          else if (down && Module['onPadBack']) Module['onPadBack']();
        });
        if (now.x !== was.x || now.y !== was.y) Module['_webPadStick'](now.x, now.y);
        last[p.index] = now;
      }
      if (any) watch();
    };
    var watch = function() {
      if (looking) return;
      looking = true;
      requestAnimationFrame(look);
    };
    var connected = function() {
      webPage.padSeen = true;
      if (Module['onPadConnected']) Module['onPadConnected']();
      watch();
    };
    // Pulled out: its held buttons and its stick let go.
    var disconnected = function(e) {
      var was = last[e.gamepad.index];
      delete last[e.gamepad.index];
      if (!was) return;
      Buttons.forEach(function(b) { if (was.buttons[b[0]]) Module['_webPadButton'](b[1], 0); });
      if (was.x || was.y) Module['_webPadStick'](0, 0);
    };
    webPage.padsListen = function(on) {
      if (on === listening) return;
      listening = on;
      if (on) {
        window.addEventListener('gamepadconnected', connected);
        window.addEventListener('gamepaddisconnected', disconnected);
        watch();
      } else {
        window.removeEventListener('gamepadconnected', connected);
        window.removeEventListener('gamepaddisconnected', disconnected);
      }
    };
    webPage.padsListen(true);
  },

  // The text screen over the page: the start-up messages, or the farewell with a way to start again.
  webShowText__deps: ['$webPage'],
  webShowText: function(text, farewell) {
    var box = document.getElementById('console');
    if (!box) return;
    var t = UTF8ToString(text);
    box.classList.remove('message');
    box.querySelector('pre').textContent = t;
    var button = box.querySelector('button');
    button.hidden = !farewell;
    // The button's words are the page's, in the page's language (a take-over's message may have
    // lettered it otherwise).
    if (farewell) {
      webPage.over = true;
      if (webPage.finishing) {
        webPage.finishing();
        webPage.finishing = null;
      }
      button.textContent = Module['pageSay'] ? Module['pageSay']('again') : 'NOCHMAL SPIELEN';
      button.onclick = function() { location.reload(); };
    }
    box.hidden = !t && !farewell;
    if (farewell) button.focus();
  },
});
