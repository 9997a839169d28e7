// The script driver under node reads its code from beside this file: node has a fetch of its
// own, which would otherwise be tried on a plain file path and fail.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'lumavoc.wasm'));
// The variables of node's environment the program reads (emscripten's environment is a fixed
// one of its own): the system's language, for the grown-ups' texts (node's own LC_ALL,
// LC_MESSAGES and LANG, dropping the LANG the runtime would otherwise make up), and the pixel
// density of `shot`, for the page's poster at 2x.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  ['LC_ALL', 'LC_MESSAGES', 'LANG'].forEach(function (name) {
    ENV[name] = process.env[name];  // undefined: not set
  });
  if (process.env.LUMAVOC_SHOT_SCALE !== undefined) {
    ENV.LUMAVOC_SHOT_SCALE = process.env.LUMAVOC_SHOT_SCALE;
  }
});
