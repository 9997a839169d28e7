// The script driver under node reads its code from beside this file: node has a fetch of its
// own, which would otherwise be tried on a plain file path and fail.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'lumavoc.wasm'));
// The grown-ups' texts follow the system's language: the driver passes node's own LC_ALL,
// LC_MESSAGES and LANG on, and drops the LANG the runtime would otherwise make up.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  ['LC_ALL', 'LC_MESSAGES', 'LANG'].forEach(function (name) {
    ENV[name] = process.env[name];  // undefined: not set
  });
});
