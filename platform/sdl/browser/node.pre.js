// The script driver under node reads its code from beside this file: node has a fetch of its
// own, which would otherwise be tried on a plain file path and fail.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'lumavoc.wasm'));
// The driver's folders follow the user's environment (HOME, the XDG folders) as the desktop
// program's do, not the stand-in home that the runtime makes up.
Module.preRun = [function () {
  var names = ['HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'XDG_RUNTIME_DIR', 'TMPDIR'];
  for (var i = 0; i < names.length; i++) {
    if (process.env[names[i]] !== undefined) ENV[names[i]] = process.env[names[i]];
  }
}];
