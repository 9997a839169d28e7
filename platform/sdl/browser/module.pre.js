// The module's side of the page: the first asset pack and the fonts are fetched at once, while
// the code itself still downloads, and are in the file system before main() runs; the pack's
// pictures are decoded by the browser meanwhile, off the main thread (the progress folder,
// read while the code compiles: storage.pre.js). The page defines `Module` before this runs.
(function () {
  var density = Module.lumavocDensity === 2 ? 2 : 1;
  Module.lumavocDensity = density;

  // --- Pictures decoded by the browser ----------------------------------------------------
  // The browser decodes a picture on threads of its own, far sooner than the module can on
  // the page's one thread. Each pack's pictures are handed to it as soon as the pack is here;
  // the module takes the pixels when it first draws a picture (lumavocPicturePixels), and
  // decodes the file itself where the browser could not.
  //
  // Where the browser allows it, workers of the page's own decode them and read their pixels
  // out too, so that this thread only copies finished pixels into the module: asking for 60
  // pictures' decodes cost it a tenth of a second, and reading a full-screen picture's pixels
  // back about 30 ms. Elsewhere this thread asks the browser for each picture and reads
  // the pixels back when the module takes them.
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
      files.push({path: list[n].path, bytes: bytes.subarray(at, at + size), at: at, size: size});
      at += size;
    }
    return files;
  }

  function pictureType(path) {
    return kPictureTypes[path.substring(path.lastIndexOf('.') + 1).toLowerCase()];
  }

  // A decoded picture: its size, and either its pixels (from the worker) or the browser's
  // bitmap, whose pixels are read back when the module takes it.
  function keepDecoded(path, picture) {
    var old = pictures.decoded[path];
    if (old && old.bitmap) old.bitmap.close();
    pictures.decoded[path] = picture;
  }

  // The worker's code. It runs in a scope of its own: it is handed over as text.
  function pictureWorker() {
    var canvas = null;
    var context = null;
    // `picture`: a bitmap, or a frame of the browser's image decoder.
    function pixelsOf(picture, w, h) {
      if (!canvas || canvas.width < w || canvas.height < h) {
        canvas = new OffscreenCanvas(Math.max(w, canvas ? canvas.width : 0),
                                     Math.max(h, canvas ? canvas.height : 0));
        context = canvas.getContext('2d', {willReadFrequently: true});
      }
      context.globalCompositeOperation = 'copy';
      context.drawImage(picture, 0, 0);
      picture.close();
      return context.getImageData(0, 0, w, h);
    }
    // The browser's image decoder takes the bytes as they are, where a bitmap needs a blob
    // made of them first: it has all of the menu's pictures decoded in about two thirds of
    // the time. As the module's own decoder reads files: no colour profile or gamma applied.
    function decode(bytes, type) {
      if (typeof ImageDecoder === 'function') {
        var decoder = new ImageDecoder({data: bytes, type: type, colorSpaceConversion: 'none'});
        return decoder.decode().then(function (result) {
          decoder.close();
          return pixelsOf(result.image, result.image.displayWidth, result.image.displayHeight);
        }, function (e) {
          decoder.close();
          throw e;
        });
      }
      return createImageBitmap(new Blob([bytes], {type: type}), {colorSpaceConversion: 'none'})
        .then(function (bitmap) { return pixelsOf(bitmap, bitmap.width, bitmap.height); });
    }
    var works = false;
    try {
      works = typeof createImageBitmap === 'function' && typeof OffscreenCanvas === 'function' &&
              !!new OffscreenCanvas(1, 1).getContext('2d');
    } catch (e) { /* the page decodes them itself */ }
    // {job, bytes: ArrayBuffer, files: [{path, type, at, size}]}: each picture is answered
    // once decoded, {job, path, width, height, pixels}, or left out when it cannot be; then
    // {job, done: true}, or at once {job, cannot: true} where this worker cannot decode.
    onmessage = function (e) {
      var job = e.data.job;
      if (!works) return postMessage({job: job, cannot: true});
      var bytes = e.data.bytes;
      Promise.all(e.data.files.map(function (file) {
        return decode(new Uint8Array(bytes, file.at, file.size), file.type).then(function (image) {
          postMessage({job: job, path: file.path, width: image.width, height: image.height,
                       pixels: image.data.buffer}, [image.data.buffer]);
        }, function () { /* left to the module, which tells what is wrong with it */ });
      })).then(function () { postMessage({job: job, done: true}); });
    };
  }

  // The workers: two where the device has the cores for them (the menu's pictures decode in
  // about two thirds of the time), none where the browser has none or they failed.
  var workers = [];
  function workerFailed(worker) {
    // Whatever it had left is decoded here, and the module decodes what even that misses.
    var jobs = worker.jobs;
    worker.thread.terminate();
    worker.jobs = {};
    workers = workers.filter(function (w) { return w !== worker; });
    for (var id in jobs) jobs[id].fallBack();
  }
  function startWorker(url) {
    var worker = {thread: new Worker(url), jobs: {}};
    worker.thread.onmessage = function (e) {
      var m = e.data;
      if (m.cannot) return workerFailed(worker);
      var job = worker.jobs[m.job];
      if (!job) return;
      if (m.done) {
        delete worker.jobs[m.job];
        return job.done();
      }
      keepDecoded(m.path, {width: m.width, height: m.height, pixels: new Uint8Array(m.pixels)});
    };
    worker.thread.onerror = function () { workerFailed(worker); };
    workers.push(worker);
  }
  try {
    if (canDecode && typeof Worker === 'function' && typeof URL === 'function' &&
        URL.createObjectURL) {
      var source = new Blob(['(' + pictureWorker.toString() + ')();'], {type: 'text/javascript'});
      var url = URL.createObjectURL(source);
      var count = (navigator.hardwareConcurrency || 2) > 2 ? 2 : 1;
      for (var n = 0; n < count; n++) startWorker(url);
    }
  } catch (e) {
    workers.forEach(function (w) { w.thread.terminate(); });
    workers = [];
  }
  var nextJob = 1;

  // Decoded on this thread: the browser's bitmaps, read back when taken.
  function decodeHere(files) {
    return Promise.all(files.map(function (file) {
      var blob = new Blob([file.bytes], {type: file.type});
      return createImageBitmap(blob, {colorSpaceConversion: 'none'}).then(function (bitmap) {
        keepDecoded(file.path, {width: bitmap.width, height: bitmap.height, bitmap: bitmap});
      }, function () { /* left to the module, which tells what is wrong with it */ });
    }));
  }

  // Starts decoding every picture of a pack; the promise settles once each has been decoded
  // or has failed. The bytes are copied: the caller's buffer may go at once.
  function decodePack(bytes) {
    var files = canDecode ? packFiles(bytes) : null;
    if (!files) return Promise.resolve();
    files = files.filter(function (file) { return (file.type = pictureType(file.path)); });
    if (!files.length) return Promise.resolve();
    if (!workers.length) return decodeHere(files);
    // One copy of the pictures' bytes goes to the workers; the files keep views into it, in
    // case the page has to decode them after all.
    var first = files[0].at;
    var last = files[files.length - 1];
    var copy = bytes.slice(first, last.at + last.size);
    files.forEach(function (file) {
      file.at -= first;
      file.bytes = copy.subarray(file.at, file.at + file.size);
    });
    // Shared out by size, the largest first, each to the worker with the least so far.
    var shares = workers.map(function (w) { return {worker: w, files: [], bytes: 0}; });
    files.slice().sort(function (x, y) { return y.size - x.size; }).forEach(function (file) {
      var least = shares.reduce(function (a, b) { return b.bytes < a.bytes ? b : a; });
      least.files.push(file);
      least.bytes += file.size;
    });
    return Promise.all(shares.filter(function (share) { return share.files.length; })
      .map(function (share) {
        return new Promise(function (resolve) {
          var id = nextJob++;
          share.worker.jobs[id] = {
            done: resolve,
            fallBack: function () {
              decodeHere(share.files.filter(function (f) { return !pictures.decoded[f.path]; }))
                .then(resolve);
            },
          };
          // Copied on the way, so that the files' views stay good for a fallback.
          share.worker.thread.postMessage({job: id, bytes: copy.buffer, files: share.files.map(
            function (f) { return {path: f.path, type: f.type, at: f.at, size: f.size}; })});
        });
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
    for (var path in pictures.decoded) {
      if (pictures.decoded[path].bitmap) pictures.decoded[path].bitmap.close();
    }
    pictures.decoded = {};
  };

  // The module takes a decoded picture in two steps: its size, so that it can make room for
  // it, then its pixels (RGBA, not premultiplied, rows `pitch` bytes apart). (Handing the
  // browser's picture straight to a WebGL texture is slower in browsers that draw WebGL in
  // software: they read it back themselves.)
  Module.lumavocPictureSize = function (path, sizeAddress) {
    var picture = pictures.decoded[path];
    if (pictures.pending) Module.lumavocPictureBack();
    if (!picture) return false;
    delete pictures.decoded[path];
    pictures.pending = {path: path, picture: picture};
    HEAP32[sizeAddress >> 2] = picture.width;
    HEAP32[(sizeAddress >> 2) + 1] = picture.height;
    return true;
  };
  Module.lumavocPictureDrop = function () {
    if (pictures.pending && pictures.pending.picture.bitmap) pictures.pending.picture.bitmap.close();
    pictures.pending = null;
  };
  Module.lumavocPictureBack = function () {
    var pending = pictures.pending;
    pictures.pending = null;
    if (pending && !pictures.decoded[pending.path]) pictures.decoded[pending.path] = pending.picture;
  };
  // The pixels of a bitmap, read back on this thread.
  function readBack(bitmap) {
    var w = bitmap.width;
    var h = bitmap.height;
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
    return ctx.getImageData(0, 0, w, h).data;
  }
  Module.lumavocPicturePixels = function (address, pitch) {
    var pending = pictures.pending;
    if (!pending) return false;
    var picture = pending.picture;
    var pixels;
    try {
      pixels = picture.pixels || readBack(picture.bitmap);
    } catch (e) {
      return false;
    }
    var row = picture.width * 4;
    if (pitch === row) {
      HEAPU8.set(pixels, address);
    } else {
      for (var y = 0; y < picture.height; y++) {
        HEAPU8.set(pixels.subarray(y * row, (y + 1) * row), address + y * pitch);
      }
    }
    pictures.pending = null;
    if (picture.bitmap) picture.bitmap.close();
    pictures.handedOver.push(pending.path);
    return true;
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

  // The grown-ups' texts follow the browser's languages: all of navigator.languages, in the
  // browser's order, become LANG as a colon-separated list ("fr_FR:ms_MY"), the variable the
  // app reads on every system; the app takes the first its table of languages has texts for.
  // None: no LANG, which is the table's first.
  Module.lumavocSystemLanguage = function (languages) {
    var list = [].concat(languages || []).map(function (name) {
      return String(name).replace(/-/g, '_').replace(/:/g, '');
    }).filter(function (name) { return name.length > 0; });
    return list.length ? list.join(':') : undefined;
  };
  Module.preRun.push(function () {
    var languages = typeof navigator === 'object' ? navigator.languages || [navigator.language] : [];
    ENV.LC_ALL = undefined;
    ENV.LC_MESSAGES = undefined;
    ENV.LANG = Module.lumavocSystemLanguage(languages);
  });
  // Whether the page may be heard yet: once it has been touched or typed on, or from the start
  // where the browser lets a page sound untouched (an app installed from the page). Until then
  // the module makes no sound context: making one can hold this thread for most of a second
  // in a browser without sound hardware, and a tab would keep it silent anyway.
  var touched = false;
  if (typeof document !== 'undefined') {
    ['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach(function (type) {
      document.addEventListener(type, function () { touched = true; }, {capture: true, passive: true});
    });
  }
  Module.lumavocMaySound = function () {
    // Only touches and keys of its own count (also a tap the page held while the code loaded,
    // which it passes on), not the browser's user activation, which scripts a tool runs in
    // the page may grant.
    if (touched) return true;
    return typeof matchMedia === 'function' &&
           matchMedia('(display-mode: standalone), (display-mode: fullscreen), (display-mode: minimal-ui)').matches;
  };

  // The module pauses its music and frame work while the page is hidden (the progress is
  // saved then too: storage.pre.js).
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (Module.lumavocSetHidden) Module.lumavocSetHidden(document.visibilityState === 'hidden');
    });
  }
})();
