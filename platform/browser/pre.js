// Before the game starts: its current folder. In the browser that is the save folder kept in
// IndexedDB, loaded completely first; in node (scripted runs) the real current folder.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  if (ENVIRONMENT_IS_NODE) {
    FS.mkdir('/host');
    FS.mount(NODEFS, {root: '.'}, '/host');
    FS.chdir('/host');
    return;
  }
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function(err) {
    if (err) console.warn('poker: the saves kept in the browser could not be read:', err);
    FS.chdir('/saves');
    removeRunDependency('saves');
  });
});
