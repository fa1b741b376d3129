// Before the game starts: its current folder and its artwork. In the browser the folder is the
// save folder, loaded completely first from the page's store in IndexedDB (page.js), which then
// takes every file the game writes one by one; in node (scripted runs) the real current folder.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  if (ENVIRONMENT_IS_NODE) {
    FS.mkdir('/host');
    FS.mount(NODEFS, {root: '.'}, '/host');
    FS.chdir('/host');
    return;
  }
  // A folder in memory: a sync of the file system (fsync) then has nothing to carry anywhere,
  // and no write ever replaces the stored folder as a whole.
  FS.mkdir('/saves');
  FS.chdir('/saves');
  var store = Module['pageStore'];
  if (!store) return;
  addRunDependency('saves');
  store.files().then(function(files) {
    files.forEach(function(data, name) {
      // A save's temporary file, left by an older version of the page, is no file of the game.
      if (name.indexOf('/') < 0 && !/\.tmp\d*$/.test(name)) FS.writeFile('/saves/' + name, data);
    });
  }, function(err) {
    console.warn('poker: the saves kept in the browser could not be read:', err);
  }).then(function() { removeRunDependency('saves'); });
});

// The artwork (Module.dataPackages, web/pack.cmake) lies in /data. Node's scripted runs read every
// package from beside the script, German into /data and English into /data/en, before the game
// starts. The page fetches only its language's: the first package (the intro's and the title's
// pictures and the font) before the game starts, the rest once the game first waits (while the
// intro plays), each file put into /data as its package arrives; a file the game opens before
// that is waited for (dataComing, through the game's file reads).
Module['preRun'].push(function() {
  var packages = Module['dataPackages'];
  FS.mkdir('/data');
  var unpack = function(pack, bytes, folder) {
    var at = 0;
    pack.files.forEach(function(f) {
      FS.writeFile(folder + '/' + f[0], bytes.subarray(at, at + f[1]));
      at += f[1];
    });
  };
  var length = function(pack) { return pack.files.reduce(function(n, f) { return n + f[1]; }, 0); };
  if (ENVIRONMENT_IS_NODE) {
    FS.mkdir('/data/en');
    ['de', 'en'].forEach(function(language) {
      packages[language].forEach(function(pack) {
        var bytes = require('zlib').gunzipSync(require('fs').readFileSync(require('path').join(__dirname, pack.url)));
        unpack(pack, new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.length), language === 'de' ? '/data' : '/data/en');
      });
    });
    return;
  }

  var args = Module['arguments'] || [];
  var packs = packages[args[args.indexOf('--language') + 1] === 'en' ? 'en' : 'de'];
  var coming = {};   // the name of a file not there yet -> its length
  var waiting = [];  // resolved whenever a package has been put in place (or given up)
  Module['dataComing'] = {
    length: function(name) { return Object.prototype.hasOwnProperty.call(coming, name) ? coming[name] : -1; },
    there: function(name) {
      return new Promise(function(resolve) {
        var check = function() { if (!Object.prototype.hasOwnProperty.call(coming, name)) resolve(); else waiting.push(check); };
        check();
      });
    },
  };
  var arrived = Module['dataArrived'] = {};  // package -> performance.now() of its arrival (the measurements)
  var settle = function() {
    var now = waiting;
    waiting = [];
    now.forEach(function(f) { f(); });
  };
  packs.forEach(function(pack) { pack.files.forEach(function(f) { coming[f[0]] = f[1]; }); });

  // A package, decompressed by the browser; fetched again past every cache when it arrives
  // short or broken, and after a pause when the connection fails, three times at most.
  var fetchPack = function(pack, attempt) {
    var early = attempt === 0 && Module['dataFetches'] && Module['dataFetches'][pack.url];
    var got = early || fetch(pack.url, attempt ? {cache: 'reload'} : {});
    return got.then(function(response) {
      if (!response.ok) throw new Error(pack.url + ': ' + response.status);
      return new Response(response.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
    }).then(function(buffer) {
      if (buffer.byteLength !== length(pack)) throw new Error(pack.url + ' arrived damaged');
      return new Uint8Array(buffer);
    }).catch(function(e) {
      if (attempt >= 3) throw e;
      return new Promise(function(r) { setTimeout(r, 1000 * attempt); }).then(function() { return fetchPack(pack, attempt + 1); });
    });
  };
  // Its files in place; a package that does not come is told where the player looks, and its
  // files are then missing as any missing file is.
  var bring = function(pack) {
    return fetchPack(pack, 0).then(function(bytes) {
      unpack(pack, bytes, '/data');
      arrived[pack.url] = performance.now();
    }, function(e) {
      console.warn('poker: the artwork could not be loaded:', e);
      if (Module['onDataFailed']) Module['onDataFailed'](pack.url);
    }).then(function() {
      pack.files.forEach(function(f) { delete coming[f[0]]; });
      settle();
    });
  };

  addRunDependency('data');
  if (Module['setStatus']) Module['setStatus']('Downloading data...');
  bring(packs[0]).then(function() { removeRunDependency('data'); });
  // The rest once the game runs: the first frame comes no later for it. The page hears when all
  // of it is there (its service worker then keeps it for the next start).
  var rest = packs.slice(1);
  Module['postRun'] = [].concat(Module['postRun'] || [], [function() {
    Promise.all(rest.map(bring)).then(function() { if (Module['onDataThere']) Module['onDataThere'](); });
  }]);
});
