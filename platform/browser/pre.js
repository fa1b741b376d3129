// Before the game starts: its current folder. In the browser that is the save folder, loaded
// completely first from the page's store in IndexedDB (page.js), which then takes every file the
// game writes one by one; in node (scripted runs) the real current folder.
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
