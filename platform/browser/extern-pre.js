// In node (scripted runs) the packed artwork lies next to the script, not in the current folder.
var Module = typeof Module != 'undefined' ? Module : {};
if (typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string') {
  Module['locateFile'] = function(name) { return require('path').join(__dirname, name); };
}
