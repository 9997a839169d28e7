// The module's side of the page: the first asset pack and the fonts are fetched at once, while
// the code itself still downloads, and are in the file system before main() runs; the
// progress folder is kept in IndexedDB. The page defines `Module` before this runs.
(function () {
  var density = Module.lumavocDensity === 2 ? 2 : 1;
  Module.lumavocDensity = density;

  // Everything the menu's first frame needs besides the code.
  var boot = [
    {url: 'packs/menu@' + density + 'x.pack', file: '/packs/menu.pack'},
    {url: 'fonts/lumavoc-regular.otf', file: '/fonts/lumavoc-regular.otf'},
    {url: 'fonts/lumavoc-bold.otf', file: '/fonts/lumavoc-bold.otf'},
  ];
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
    }, function (e) {
      item.error = String(e && e.message || e);
    });
  });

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
  // The progress is read while the code still compiles, not after.
  Module.preRun.push(function () {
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
