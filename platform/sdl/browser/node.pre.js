// The script driver under node reads its code from beside this file: node has a fetch of its
// own, which would otherwise be tried on a plain file path and fail.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'lumavoc.wasm'));
// The variables of node's environment the program reads (emscripten's environment is a fixed
// one of its own): the user's folders (HOME, the XDG folders, TMPDIR), as the desktop
// program's, not the stand-in home that the runtime makes up; the system's language, for the
// grown-ups' texts (node's own LC_ALL, LC_MESSAGES and LANG, dropping the LANG the runtime
// would otherwise make up); and the pixel density of `shot`, for the page's poster at 2x.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  ['HOME', 'XDG_DATA_HOME', 'XDG_CACHE_HOME', 'XDG_RUNTIME_DIR', 'TMPDIR', 'LUMAVOC_SHOT_SCALE']
    .forEach(function (name) {
      if (process.env[name] !== undefined) ENV[name] = process.env[name];
    });
  ['LC_ALL', 'LC_MESSAGES', 'LANG'].forEach(function (name) {
    ENV[name] = process.env[name];  // undefined: not set
  });
});
