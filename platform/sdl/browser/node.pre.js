// The script driver under node reads its code from beside this file: node has a fetch of its
// own, which would otherwise be tried on a plain file path and fail.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.wasmBinary = require('fs').readFileSync(require('path').join(__dirname, 'lumavoc.wasm'));
