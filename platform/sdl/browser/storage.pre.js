// The documents folder of the page, kept in IndexedDB (the layout earlier builds wrote through
// emscripten's IDBFS: database and key named by path, {timestamp, mode, contents}).
//
// Every tab of the page shares what is stored, so a tab never writes its copy of the progress
// over what another tab stored meanwhile: each save reads the stored copy and writes, in one
// IndexedDB transaction (IndexedDB runs them one after another across tabs), the local progress
// merged with it row by row (Module.lumavocMergeStored; progress/stored_merge.h says how).
//
// A save that fails (refused, aborted, the site's data cleared) is tried again: with the next
// change, the next time the page is shown or hidden, and on a timer. Only a refusal that lasts
// makes the run memory-only, which the module tells on the console and in the parent area.
(function () {
  var kVersion = 21;
  var kStore = 'FILE_DATA';
  var kDbFile = 'data.db';
  var kSyncDir = '/lumavoc-sync';  // the stored copy and the base, for the merge
  var kRetryMs = [2000, 5000, 15000, 30000, 60000];
  var kFailuresBeforeMemoryOnly = 3;
  var kFileMode = 33206;  // a regular file, rw for all, as the file system makes them
  var kScratch = /-(journal|wal|shm)$/;  // SQLite's files beside the database, never stored

  // `memoryOnly`: why the progress is not being stored, empty while it is; `saves`: the saves
  // that went through, for tests and the curious.
  var storage = {dir: null, ready: false, waiting: [], memoryOnly: '', failures: 0,
                 lastError: '', saving: false, again: false, saves: 0, base: null, timer: null,
                 stamps: {}};
  Module.lumavocStorage = storage;
  var db = null;

  function describe(e) {
    if (!e) return 'unknown error';
    return String((e.name && e.message) ? e.name + ': ' + e.message : e.message || e);
  }

  function forget(connection) {
    if (db === connection) db = null;
    try { connection.close(); } catch (e) { /* closed already */ }
  }

  function openDb(callback) {
    if (db) return callback(null, db);
    var answered = false;
    var done = function (err, connection) {
      if (answered) return;
      answered = true;
      callback(err, connection);
    };
    var request;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('IndexedDB is not available');
      request = indexedDB.open(storage.dir, kVersion);
    } catch (e) {
      return done(e);
    }
    request.onupgradeneeded = function () {
      var connection = request.result;
      var store = connection.objectStoreNames.contains(kStore)
        ? request.transaction.objectStore(kStore) : connection.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) {
        store.createIndex('timestamp', 'timestamp', {unique: false});
      }
    };
    request.onsuccess = function () {
      var connection = request.result;
      // Closed under us when the site's data is cleared: the next save opens it again.
      connection.onclose = function () { if (db === connection) db = null; };
      connection.onversionchange = function () { forget(connection); };
      db = connection;
      done(null, connection);
    };
    request.onerror = function (e) {
      e.preventDefault();
      done(request.error || new Error('IndexedDB could not be opened'));
    };
    request.onblocked = function () { done(new Error('IndexedDB is held by another tab')); };
  }

  function bytesOf(contents) {
    if (!contents) return null;
    return contents instanceof Uint8Array ? contents : new Uint8Array(contents);
  }

  function stampOf(path) {
    var st = FS.stat(path);
    return st.size + ':' + st.mtime.getTime();
  }

  // --- Loading -----------------------------------------------------------------------------
  function load(done) {
    openDb(function (err, connection) {
      if (err) return done(err);
      var tx;
      var found = [];
      try {
        tx = connection.transaction([kStore], 'readonly');
        var range = IDBKeyRange.bound(storage.dir + '/', storage.dir + '/\uffff');
        var cursor = tx.objectStore(kStore).openCursor(range);
        cursor.onsuccess = function () {
          var at = cursor.result;
          if (!at) return;
          found.push({path: String(at.primaryKey), entry: at.value});
          at.continue();
        };
      } catch (e) {
        forget(connection);
        return done(e);
      }
      tx.oncomplete = function () {
        found.sort(function (a, b) { return a.path < b.path ? -1 : 1; });
        whenMemory(function () { found.forEach(put); });
        done(null);
      };
      tx.onabort = function () { done(tx.error || new Error('reading IndexedDB was aborted')); };
    });
  }

  // Files are written into the file system once the module's memory exists: the stored copy
  // may be read before the code has compiled, and the file system's files live in that memory.
  var waitingForMemory = [];
  function memoryReady() {
    return typeof HEAP8 !== 'undefined' && !!HEAP8;
  }
  function whenMemory(f) {
    if (memoryReady()) f(); else waitingForMemory.push(f);
  }
  function put(item) {
    var entry = item.entry || {};
    // A journal of a write long over would undo what the file holds.
    if (kScratch.test(item.path)) return;
    try {
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(item.path);
      } else if (entry.contents) {
        FS.mkdirTree(item.path.substring(0, item.path.lastIndexOf('/')));
        FS.writeFile(item.path, bytesOf(entry.contents));
        storage.stamps[item.path] = stampOf(item.path);
        if (item.path === storage.dir + '/' + kDbFile) {
          storage.base = bytesOf(entry.contents).slice();
        }
      }
    } catch (e) {
      console.warn(item.path + ': not loaded from IndexedDB: ' + describe(e));
    }
  }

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
    try { FS.mkdirTree(dir); } catch (e) {}
    try { FS.mkdirTree(kSyncDir); } catch (e) {}
    load(function (err) {
      if (err) {
        // Refused at once (private mode, no IndexedDB): that refusal lasts.
        storage.memoryOnly = describe(err);
        storage.lastError = storage.memoryOnly;
        storage.failures = kFailuresBeforeMemoryOnly;
        retryLater();
      }
      storage.ready = true;
      storage.waiting.forEach(function (f) { f(); });
      storage.waiting = [];
    });
  };
  // Runs `f` once the folder being loaded is loaded (at once when there is none): the page
  // makes its drawing context only then, since that can hold this thread a long while in a
  // browser still starting, and IndexedDB answers on this thread.
  Module.lumavocAfterStorage = function (f) {
    if (!storage.dir || storage.ready) f(); else storage.waiting.push(f);
  };
  // The progress is read while the code still compiles, not after: the file system is there
  // before the code is (preInit runs then), preRun only once the code is compiled.
  var storageRead = false;
  Module.preInit = [].concat(Module.preInit || []);
  Module.preInit.push(function () {
    Module.lumavocMountStorage('/data', function () { storageRead = true; });
  });
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    waitingForMemory.splice(0).forEach(function (f) { f(); });
    if (storageRead) return;
    addRunDependency('lumavoc-storage');
    Module.lumavocMountStorage('/data', function () { removeRunDependency('lumavoc-storage'); });
  });

  // --- Saving ------------------------------------------------------------------------------
  function writeOrRemove(path, bytes) {
    try { FS.unlink(path); } catch (e) { /* not there */ }
    if (bytes) FS.writeFile(path, bytes);
  }

  // Merges the stored copy into the local one; the bytes to store, or null when the stored
  // copy holds everything already.
  function mergedBytes(stored) {
    var local = storage.dir + '/' + kDbFile;
    var here;
    try { here = FS.readFile(local); } catch (e) { return null; }  // nothing to store yet
    if (!Module.lumavocMergeStored) {
      var same = stored && stored.length === here.length && stored.every(function (b, i) { return b === here[i]; });
      return same ? null : here;
    }
    writeOrRemove(kSyncDir + '/stored.db', stored);
    writeOrRemove(kSyncDir + '/base.db', storage.base);
    var outcome = Module.lumavocMergeStored();
    if (outcome < 0) throw new Error('the progress could not be merged with the stored copy');
    return (outcome & 1) ? FS.readFile(local) : null;
  }

  // The folder's other files (a damaged store set aside) are stored as they change; a file
  // is never deleted from what is stored.
  function otherFiles() {
    var out = [];
    var names;
    try { names = FS.readdir(storage.dir); } catch (e) { return out; }
    names.forEach(function (name) {
      if (name === '.' || name === '..' || name === kDbFile || kScratch.test(name)) return;
      var path = storage.dir + '/' + name;
      try {
        if (!FS.isFile(FS.stat(path).mode)) return;
        var stamp = stampOf(path);
        if (storage.stamps[path] !== stamp) out.push({path: path, stamp: stamp});
      } catch (e) { /* gone meanwhile */ }
    });
    return out;
  }

  function retryLater() {
    if (storage.timer) return;
    var delay = kRetryMs[Math.min(Math.max(storage.failures, 1) - 1, kRetryMs.length - 1)];
    storage.timer = setTimeout(function () {
      storage.timer = null;
      Module.lumavocSave();
    }, delay);
  }

  function saveFailed(err) {
    storage.failures++;
    storage.lastError = describe(err);
    if (storage.failures >= kFailuresBeforeMemoryOnly) storage.memoryOnly = storage.lastError;
    console.warn('Progress not saved (' + storage.lastError + '): trying again');
    retryLater();
  }

  function saved() {
    storage.saves++;
    storage.failures = 0;
    storage.lastError = '';
    storage.memoryOnly = '';
  }

  // Makes what is stored and this tab's progress one. Asked for with every change, when the
  // page is shown or hidden or left, and after a failed save; one asked for while one runs
  // follows it.
  Module.lumavocSave = function () {
    if (!storage.ready) return;
    if (storage.saving) { storage.again = true; return; }
    storage.saving = true;
    if (storage.timer) { clearTimeout(storage.timer); storage.timer = null; }
    var settled = false;
    var finish = function (err) {
      if (settled) return;
      settled = true;
      storage.saving = false;
      if (err) saveFailed(err); else saved();
      if (storage.again) {
        storage.again = false;
        Module.lumavocSave();
      }
    };
    openDb(function (err, connection) {
      if (err) return finish(err);
      var key = storage.dir + '/' + kDbFile;
      var tx;
      var read;  // the stored copy, once read
      var wrote = null;
      var others = [];
      try {
        tx = connection.transaction([kStore], 'readwrite');
        var store = tx.objectStore(kStore);
        var get = store.get(key);
        get.onsuccess = function () {
          read = bytesOf(get.result && get.result.contents);
          try {
            wrote = mergedBytes(read);
          } catch (e) {
            read = undefined;  // this copy is as it was
            tx.abort();
            finish(e);
            return;
          }
          if (wrote) store.put({timestamp: new Date(), mode: kFileMode, contents: wrote}, key);
          others = otherFiles();
          others.forEach(function (file) {
            store.put({timestamp: new Date(), mode: kFileMode, contents: FS.readFile(file.path)},
                      file.path);
          });
        };
      } catch (e) {
        forget(connection);
        return finish(e);
      }
      tx.oncomplete = function () {
        storage.base = wrote || (read ? read.slice() : storage.base);
        others.forEach(function (file) { storage.stamps[file.path] = file.stamp; });
        finish(null);
      };
      // A refusal (no quota) aborts the transaction; so does a request that failed.
      tx.onabort = function () {
        // What was read is still what is stored, and this copy has taken it in.
        if (read !== undefined) storage.base = read ? read.slice() : null;
        finish(tx.error || new Error('the save was aborted'));
      };
    });
  };

  if (typeof window !== 'undefined') {
    window.addEventListener('pagehide', function () { Module.lumavocSave(); });
    document.addEventListener('visibilitychange', function () { Module.lumavocSave(); });
  }
})();
