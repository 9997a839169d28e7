// The module's side of the page: the first asset pack and the fonts are fetched at once, while
// the code itself still downloads, and are in the file system before main() runs; the pack's
// pictures are decoded by the browser meanwhile, off the main thread; the progress folder is
// kept in IndexedDB, read while the code compiles. The page defines `Module` before this runs.
(function () {
  var density = Module.lumavocDensity === 2 ? 2 : 1;
  Module.lumavocDensity = density;

  // --- Pictures decoded by the browser ----------------------------------------------------
  // The browser decodes a picture on threads of its own, far sooner than the module can on
  // the page's one thread. Each pack's pictures are handed to it as soon as the pack is here;
  // the module takes the pixels when it first draws a picture (lumavocPicturePixels), and
  // decodes the file itself where the browser could not.
  // `handedOver`: the paths whose pixels the module has taken, for tests and the curious.
  var pictures = {decoded: {}, tickets: {}, nextTicket: 1, bootDone: false, pending: null,
                  canvas: null, handedOver: []};
  Module.lumavocPictures = pictures;
  var canDecode = typeof createImageBitmap === 'function' && typeof Blob === 'function';
  var kPictureTypes = {png: 'image/png', jpg: 'image/jpeg', jpeg: 'image/jpeg'};

  // The files of a pack (see platform/sdl/asset_pack.h), as views into `bytes`; null when it
  // is not one. The module checks every pack before it unpacks it.
  function packFiles(bytes) {
    var magic = 'LVPACK1\n';
    if (bytes.length < magic.length) return null;
    for (var i = 0; i < magic.length; i++) if (bytes[i] !== magic.charCodeAt(i)) return null;
    var end = bytes.indexOf(10, magic.length);
    if (end < 0) return null;
    var index;
    try {
      index = JSON.parse(new TextDecoder().decode(bytes.subarray(magic.length, end)));
    } catch (e) {
      return null;
    }
    var files = [];
    var at = end + 1;
    var list = (index && index.files) || [];
    for (var n = 0; n < list.length; n++) {
      var size = list[n].size;
      if (typeof list[n].path !== 'string' || !(size >= 0) || at + size > bytes.length) return null;
      files.push({path: list[n].path, bytes: bytes.subarray(at, at + size)});
      at += size;
    }
    return files;
  }

  // Starts decoding every picture of a pack; the promise settles once each has been decoded
  // or has failed. The bytes are copied: the caller's buffer may go at once.
  function decodePack(bytes) {
    var files = canDecode ? packFiles(bytes) : null;
    if (!files) return Promise.resolve();
    return Promise.all(files.map(function (file) {
      var type = kPictureTypes[file.path.substring(file.path.lastIndexOf('.') + 1).toLowerCase()];
      if (!type) return null;
      var blob = new Blob([file.bytes], {type: type});
      // As the module's own decoder reads files: no colour profile or gamma applied.
      return createImageBitmap(blob, {colorSpaceConversion: 'none'}).then(function (bitmap) {
        var old = pictures.decoded[file.path];
        if (old) old.close();
        pictures.decoded[file.path] = bitmap;
      }, function () { /* left to the module, which tells what is wrong with it */ });
    }));
  }

  // A pack the module has just unpacked: its pictures are decoded; `done(ticket)` says when.
  Module.lumavocDecodePack = function (address, length) {
    var ticket = pictures.nextTicket++;
    pictures.tickets[ticket] = false;
    decodePack(HEAPU8.subarray(address, address + length)).then(function () {
      if (ticket in pictures.tickets) pictures.tickets[ticket] = true;
    });
    return ticket;
  };
  Module.lumavocPackDecoded = function (ticket) {
    if (!pictures.tickets[ticket]) return false;
    delete pictures.tickets[ticket];
    return true;
  };
  // After a pack failed its check: what was decoded from it may not be what it should be.
  Module.lumavocForgetPictures = function () {
    for (var path in pictures.decoded) pictures.decoded[path].close();
    pictures.decoded = {};
  };

  // The module takes a decoded picture in two steps: its size, so that it can make room for
  // it, then its pixels (RGBA, not premultiplied, rows `pitch` bytes apart). (Handing the
  // browser's picture straight to a WebGL texture is slower in browsers that draw WebGL in
  // software: they read it back themselves.)
  Module.lumavocPictureSize = function (path, sizeAddress) {
    var bitmap = pictures.decoded[path];
    if (pictures.pending) Module.lumavocPictureBack();
    if (!bitmap) return false;
    delete pictures.decoded[path];
    pictures.pending = {path: path, bitmap: bitmap};
    HEAP32[sizeAddress >> 2] = bitmap.width;
    HEAP32[(sizeAddress >> 2) + 1] = bitmap.height;
    return true;
  };
  Module.lumavocPictureDrop = function () {
    if (pictures.pending) pictures.pending.bitmap.close();
    pictures.pending = null;
  };
  Module.lumavocPictureBack = function () {
    var pending = pictures.pending;
    pictures.pending = null;
    if (pending && !pictures.decoded[pending.path]) pictures.decoded[pending.path] = pending.bitmap;
  };
  function handedOver(pending) {
    pictures.pending = null;
    pending.bitmap.close();
    pictures.handedOver.push(pending.path);
    return true;
  }
  Module.lumavocPicturePixels = function (address, pitch) {
    var pending = pictures.pending;
    if (!pending) return false;
    var bitmap = pending.bitmap;
    var w = bitmap.width;
    var h = bitmap.height;
    var image;
    try {
      if (!pictures.canvas || pictures.canvas.width < w || pictures.canvas.height < h) {
        var cw = Math.max(w, pictures.canvas ? pictures.canvas.width : 0);
        var ch = Math.max(h, pictures.canvas ? pictures.canvas.height : 0);
        var canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(cw, ch)
                                                           : document.createElement('canvas');
        canvas.width = cw;
        canvas.height = ch;
        pictures.canvas = canvas;
        pictures.context = canvas.getContext('2d', {willReadFrequently: true});
      }
      var ctx = pictures.context;
      ctx.globalCompositeOperation = 'copy';
      ctx.drawImage(bitmap, 0, 0);
      image = ctx.getImageData(0, 0, w, h);
    } catch (e) {
      return false;
    }
    var row = w * 4;
    if (pitch === row) {
      HEAPU8.set(image.data, address);
    } else {
      for (var y = 0; y < h; y++) {
        HEAPU8.set(image.data.subarray(y * row, (y + 1) * row), address + y * pitch);
      }
    }
    return handedOver(pending);
  };

  // --- What the menu's first frame needs besides the code ---------------------------------
  // index.html asks for these at once (preload hints); the same requests here take those.
  var boot = [
    {url: 'packs/menu@' + density + 'x.pack', file: '/packs/menu.pack', pictures: true},
    {url: 'fonts/lumavoc-regular.otf', file: '/fonts/lumavoc-regular.otf'},
    {url: 'fonts/lumavoc-bold.otf', file: '/fonts/lumavoc-bold.otf'},
  ];
  var decodings = [];
  var fetches = boot.map(function (item) {
    var get = function () {
      return fetch(item.url).then(function (r) {
        if (!r.ok) throw new Error(item.url + ': HTTP ' + r.status);
        return r.arrayBuffer();
      });
    };
    // Tried twice; what still fails is told by the app, which goes on without it.
    return get().catch(get).then(function (bytes) {
      item.bytes = new Uint8Array(bytes);
      if (item.pictures) decodings.push(decodePack(item.bytes));
    }, function (e) {
      item.error = String(e && e.message || e);
    });
  });
  // The app starts drawing once the menu's pictures are decoded (or have failed).
  // Should the browser never answer, the app still starts, decoding the pictures itself.
  var bootDone = function () { pictures.bootDone = true; };
  Promise.all(fetches).then(function () {
    setTimeout(bootDone, 5000);
    return Promise.all(decodings);
  }).then(bootDone);

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    addRunDependency('lumavoc-boot');
    Promise.all(fetches).then(function () {
      boot.forEach(function (item) {
        if (!item.bytes) return;
        var dir = item.file.substring(0, item.file.lastIndexOf('/'));
        try { FS.mkdirTree(dir); } catch (e) {}
        FS.writeFile(item.file, item.bytes);
        item.bytes = null;
      });
      removeRunDependency('lumavoc-boot');
    });
  });

  // IndexedDB behind a folder. `ready` once what it held is loaded; `memoryOnly` says why the
  // folder lives in memory only (IndexedDB refused, or a save failed).
  var storage = {dir: null, ready: false, waiting: [], memoryOnly: '', busy: false, again: false};
  Module.lumavocStorage = storage;
  // `done` runs once the folder is loaded, either way. A second call for the same folder only
  // waits for the first.
  Module.lumavocMountStorage = function (dir, done) {
    done = done || function () {};
    if (storage.dir === dir) {
      if (storage.ready) done(); else storage.waiting.push(done);
      return;
    }
    storage.dir = dir;
    storage.waiting = [done];
    var finish = function () {
      storage.ready = true;
      storage.waiting.forEach(function (f) { f(); });
      storage.waiting = [];
    };
    var refuse = function (e) {
      storage.memoryOnly = String(e && e.message || e || 'IndexedDB is not available');
      finish();
    };
    try { FS.mkdirTree(dir); } catch (e) {}
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('IndexedDB is not available');
      FS.mount(IDBFS, {}, dir);
      FS.syncfs(true, function (err) {
        if (err) return refuse(err);
        finish();
      });
    } catch (e) {
      refuse(e);
    }
  };
  // The progress is read while the code still compiles, not after: the file system is there
  // before the code is (preInit runs then), preRun only once the code is compiled.
  var storageRead = false;
  Module.preInit = [].concat(Module.preInit || []);
  Module.preInit.push(function () {
    Module.lumavocMountStorage('/data', function () { storageRead = true; });
  });
  Module.preRun.push(function () {
    if (storageRead) return;
    addRunDependency('lumavoc-storage');
    Module.lumavocMountStorage('/data', function () { removeRunDependency('lumavoc-storage'); });
  });
  // Saves the folder; a save asked for while one runs follows it.
  Module.lumavocFlush = function () {
    if (!storage.ready || storage.memoryOnly) return;
    if (storage.busy) { storage.again = true; return; }
    storage.busy = true;
    var done = function (err) {
      if (err) {
        storage.memoryOnly = String(err && err.message || err);
        storage.busy = false;
        return;
      }
      if (storage.again) {
        storage.again = false;
        FS.syncfs(false, done);
        return;
      }
      storage.busy = false;
    };
    try { FS.syncfs(false, done); } catch (e) { done(e); }
  };
  if (typeof window !== 'undefined') {
    window.addEventListener('pagehide', function () { Module.lumavocFlush(); });
    document.addEventListener('visibilitychange', function () {
      var hidden = document.visibilityState === 'hidden';
      if (hidden) Module.lumavocFlush();
      if (Module.lumavocSetHidden) Module.lumavocSetHidden(hidden);
    });
  }
})();
