// Boots the app in the page: tells it the platform and pixel density, keeps the loading sign up
// until the first frame, keeps the page itself still under a child's fingers, lets sound start
// with the first touch and rest while the page is hidden, and registers the offline cache.
(function () {
  'use strict';

  const canvas = document.getElementById('canvas');
  const poster = document.getElementById('poster');
  const loading = document.getElementById('loading');
  const failed = document.getElementById('failed');
  const started = performance.now();

  const platform = lumavocPlatform.platformName(location.search, navigator.userAgent,
                                                navigator.maxTouchPoints);
  const density = (window.devicePixelRatio || 1) >= 2 ? 2 : 1;

  // What tests and the curious can read about this page's run.
  const page = (window.lumavocPage = { platform, density, firstFrameMs: null, sinceNavigationMs: null,
                                       failed: false });

  // --- The page must not move -------------------------------------------------------------
  // CSS (touch-action, user-select) covers most browsers; these cover the rest: iOS pinch
  // gestures, double-tap zoom, the long-press menu, and ctrl+wheel zoom on desktops.
  const stop = (e) => e.preventDefault();
  document.addEventListener('contextmenu', stop);
  document.addEventListener('gesturestart', stop);
  document.addEventListener('gesturechange', stop);
  document.addEventListener('dblclick', stop);
  document.addEventListener('selectstart', stop);
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); },
                            { passive: false });

  // --- Sound ------------------------------------------------------------------------------
  // Browsers hold sound back until the user touches the page. The audio context may not even
  // exist at the first touch, so every gesture tries until it runs.
  let unlocked = false;
  const audioContext = () => (window.Module && Module.SDL2 && Module.SDL2.audioContext) || null;
  function resumeSound() {
    const ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume().catch(() => {});
  }
  function onGesture() {
    unlocked = true;
    resumeSound();
  }
  for (const type of ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown',
                      'keydown']) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  }
  // The module itself pauses its music and frame work while hidden; the page holds the audio
  // context, which is what a browser keeps playing otherwise.
  function onVisibility() {
    const ctx = audioContext();
    if (document.hidden) {
      if (ctx && ctx.state === 'running') ctx.suspend().catch(() => {});
    } else if (unlocked) {
      resumeSound();
    }
  }
  document.addEventListener('visibilitychange', onVisibility);
  window.addEventListener('pagehide', () => {
    const ctx = audioContext();
    if (ctx && ctx.state === 'running') ctx.suspend().catch(() => {});
  });

  // --- The poster -------------------------------------------------------------------------
  // Until the app draws, the page shows the menu's first frame as a picture. A tap on it is
  // not lost: the loading sign comes to the front at once, and the last tap reaches the app
  // with its first frame, where it would have landed on the canvas.
  let heldTap = null;
  if (poster) {
    poster.addEventListener('error', () => { poster.hidden = true; });
    poster.addEventListener('pointerdown', (e) => {
      // On its side, the picture is a sign, not the menu: a tap there is no tap on the menu.
      if (portrait.matches) return;
      heldTap = { x: e.clientX, y: e.clientY };
      loading.classList.add('coming');
    });
    if (poster.complete && !poster.naturalWidth) poster.hidden = true;
  }
  // As SDL reads a mouse click on the canvas: the pointer moves there (a button event takes
  // the last place the pointer moved to), goes down on the canvas, and up on the document.
  function passHeldTap() {
    if (!heldTap) return;
    const { x, y } = heldTap;
    heldTap = null;
    const at = { clientX: x, clientY: y, screenX: x, screenY: y, button: 0, bubbles: true,
                 cancelable: true, view: window };
    canvas.dispatchEvent(new MouseEvent('mousemove', Object.assign({ buttons: 0 }, at)));
    canvas.dispatchEvent(new MouseEvent('mousedown', Object.assign({ buttons: 1 }, at)));
    canvas.dispatchEvent(new MouseEvent('mouseup', Object.assign({ buttons: 0 }, at)));
  }

  // --- The menu kept for the next visit ---------------------------------------------------
  // A returning child's menu has more rooms open than the build's poster shows: the menu the
  // app shows at rest is kept as a picture in the offline cache of this build, and the worker
  // answers the poster's address with it next time (sw.js). A new build starts again from its
  // own poster, since its menu may look different. Kept only when the menu differs from the
  // picture kept, so that a visit with nothing new costs no frame.
  const posterName = poster ? poster.getAttribute('src') || '' : '';
  const lastMenuName = posterName.replace(/^poster/, 'last-menu');
  const kKeepQuality = 0.8;
  // The cloud crosses the sky from the menu's making on, 2000 points in 72 s, from 12 points in
  // view at the left border: the strip it has crossed by then is taken from the poster, which
  // shows it as a menu starts, as the next visit starts it. Nothing else is in that strip
  // while the cloud is still left of the quiz button.
  const cloudStripWidth = (ageMs) => 12 + ageMs * 2000 / 72000 + 8;
  const kCloudStripHeight = 256;
  const kLatestKeepMs = 20000;
  // The menu is at rest once it has shown the same, fully and straight, for this long: a lock
  // that opens as the menu comes in, its stars, a pop-up or the first visit's tutorial are
  // over, or their pictures stand out against the start-up's menu.
  const kRestMs = 500;
  const kLookEveryMs = 200;
  let lastMenuKey = null;
  if ('serviceWorker' in navigator && navigator.serviceWorker.controller && window.caches &&
      lastMenuName !== posterName) {
    caches.match(lastMenuName)
      .then((kept) => { if (kept && lastMenuKey === null) lastMenuKey = kept.headers.get('X-Lumavoc-Menu'); })
      .catch(() => {});
  }
  // The menu as the app lists it: what it is made of (the start-up's menu is at rest), what it
  // shows but its drifting cloud, and whether all of it stands still and opaque. What is fully
  // transparent is not on screen (the first visit's tutorial, made but not yet faded in).
  function lookOfMenu() {
    const elements = (JSON.parse(Module.lumavocDump()).elements || []).filter((e) => e.alpha > 0);
    const cloud = (e) => e.image === 'Menu/clouds_single.png';
    const partsOf = (list) => list.map((e) => e.kind + ':' + (e.id || e.image || '')).join(' ');
    return {
      parts: partsOf(elements),
      opaqueParts: partsOf(elements.filter((e) => e.alpha === 1)),
      key: encodeURIComponent(JSON.stringify(elements.map((e) => [
        e.kind, e.id, e.image, e.label, e.text, e.tint, cloud(e) ? null : [e.x, e.y, e.w, e.h]]))),
      still: elements.every((e) => e.alpha === 1 && !e.rotation),
    };
  }
  let sawFirstMenu = false;
  let restingParts = null;  // what the menu of the app's first frame was made of
  let looking = null;  // { key, since, lookedAt } of the menu being offered
  // A finger on the screen may hold a button down, which shows its pressed picture.
  const fingers = new Set();
  window.addEventListener('pointerdown', (e) => fingers.add(e.pointerId), true);
  for (const type of ['pointerup', 'pointercancel']) {
    window.addEventListener(type, (e) => fingers.delete(e.pointerId), true);
  }
  // The app offers each frame of a menu shown whole, in the task that drew it, while the
  // canvas still holds it (a WebGL canvas is cleared once shown), with the menu's age, until
  // this says it is done with that menu: kept, the same as kept, or not to be kept.
  function menuDrawn(ageMs) {
    const done = menuLooked(ageMs);
    if (done) looking = null;
    return done;
  }
  function menuLooked(ageMs) {
    if (!lastMenuName || lastMenuName === posterName || !('serviceWorker' in navigator) ||
        !window.isSecureContext || !Module.lumavocDump) return true;
    const first = !sawFirstMenu;
    sawFirstMenu = true;
    if (looking && ageMs < looking.lookedAt) looking = null;  // a menu made since
    if (ageMs > kLatestKeepMs || (!first && restingParts === null)) return true;
    if (looking && ageMs - looking.lookedAt < kLookEveryMs) return false;
    let look;
    try {
      look = lookOfMenu();
    } catch (e) {
      return true;
    }
    // The app's first frame is the menu as every visit starts it. What fades in over it then
    // (the first visit's tutorial, on a slow device) is not part of it: the menu is kept once
    // that is over.
    if (first) {
      restingParts = look.opaqueParts;
      if (!look.still || fingers.size > 0) {
        looking = { key: null, since: ageMs, lookedAt: ageMs };
        return false;
      }
    }
    if (!first) {
      if (!look.still || look.parts !== restingParts || fingers.size > 0) {
        looking = { key: null, since: ageMs, lookedAt: ageMs };
        return false;
      }
      if (!looking || looking.key !== look.key) {
        looking = { key: look.key, since: ageMs, lookedAt: ageMs };
        return false;
      }
      looking.lookedAt = ageMs;
      if (ageMs - looking.since < kRestMs) return false;
    }
    if (look.key === lastMenuKey || portrait.matches) return true;
    if (ageMs > 0 && !(poster.complete && poster.naturalWidth > 0)) return true;
    keepMenu(look.key, ageMs);
    return true;
  }
  // The frame is taken now, as a bitmap the browser copies on its own time (a copy into a
  // canvas here would wait for the frame's drawing to be done); the rest comes later.
  function keepMenu(key, ageMs) {
    let taken;
    try {
      taken = createImageBitmap(canvas);
    } catch (e) {
      return;
    }
    lastMenuKey = key;
    taken.then((frame) => {
      const copy = document.createElement('canvas');
      copy.width = 1024 * density;
      copy.height = 768 * density;
      const g = copy.getContext('2d');
      g.drawImage(frame, 0, 0, copy.width, copy.height);
      frame.close();
      if (ageMs > 0) {
        const across = poster.naturalWidth / 1024;
        const down = poster.naturalHeight / 768;
        const w = cloudStripWidth(ageMs);
        g.drawImage(poster, 0, 0, w * across, kCloudStripHeight * down,
                    0, 0, w * density, kCloudStripHeight * density);
      }
      // A later menu may have come meanwhile: only the last one is kept.
      encodeMenu(copy, (picture) => {
        if (!picture || lastMenuKey !== key) return;
        whenControlled((worker) => {
          if (lastMenuKey === key) {
            worker.postMessage({ type: 'lumavoc-last-menu', name: posterName, key, picture });
          }
        });
      });
    }, () => {});
  }
  // WebP where the browser writes it, JPEG elsewhere (the poster's <img> takes either).
  function encodeMenu(copy, done) {
    copy.toBlob((webp) => {
      if (webp && webp.type === 'image/webp') done(webp);
      else copy.toBlob(done, 'image/jpeg', kKeepQuality);
    }, 'image/webp', kKeepQuality);
  }
  // The worker that answers this page keeps it in its build's cache; on a first visit that is
  // the worker registered after the first frame, once it has taken the page over.
  function whenControlled(use) {
    const sw = navigator.serviceWorker;
    if (sw.controller) {
      use(sw.controller);
      return;
    }
    sw.addEventListener('controllerchange', () => { if (sw.controller) use(sw.controller); },
                        { once: true });
  }

  // --- Taller than wide -------------------------------------------------------------------
  // index.html shows the sign to turn the tablet round; the first touch on it also says so,
  // once a visit (a browser speaks only after a touch).
  const portrait = window.matchMedia('(orientation: portrait)');
  let saidTurn = false;
  document.addEventListener('pointerdown', () => {
    if (saidTurn || !portrait.matches || !('speechSynthesis' in window)) return;
    saidTurn = true;
    try {
      const line = new SpeechSynthesisUtterance('Turn me round!');
      line.lang = 'en';
      speechSynthesis.speak(line);
    } catch (e) { /* no voice: the picture says it */ }
  });
  page.portrait = () => portrait.matches;

  // --- Loading sign -----------------------------------------------------------------------
  function firstFrame() {
    if (page.firstFrameMs !== null) return;
    page.firstFrameMs = performance.now() - started;
    page.sinceNavigationMs = performance.now();
    // In the same task as the app's drawing: the browser shows its frame over the poster,
    // with no frame in between.
    canvas.classList.add('drawn');
    loading.classList.add('done');
    setTimeout(() => { loading.hidden = true; }, 250);
    // After the frame, so that the menu reads it as it reads any tap.
    setTimeout(passHeldTap, 0);
    registerOfflineCache();
  }

  function showFailure(why) {
    if (page.failed) return;
    page.failed = true;
    console.warn('Lumavoc could not start: ' + why);
    loading.hidden = true;
    failed.hidden = false;
  }
  document.getElementById('retry').addEventListener('click', () => location.reload());

  // --- Offline cache ----------------------------------------------------------------------
  // Registered after the first frame, so that it does not compete with the first download.
  let registered = false;
  function registerOfflineCache() {
    if (registered || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    registered = true;
    navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(keepFetchedPacks)
      .catch((e) => console.warn('offline cache not available: ' + e.message));
  }
  // Packs fetched before the worker took this page over did not pass through it: name them,
  // those fetched so far and each one that finishes later, since a fetch begun before the
  // takeover still bypasses the worker when it ends after it. The worker skips what it keeps.
  function keepFetchedPacks(registration) {
    const isPack = (entry) => new URL(entry.name).pathname.endsWith('.pack');
    const keep = (entries) => {
      const urls = entries.filter(isPack).map((e) => e.name);
      const worker = registration.active;
      if (urls.length && worker) worker.postMessage({ type: 'lumavoc-keep', urls });
    };
    keep(performance.getEntriesByType('resource'));
    if (typeof PerformanceObserver === 'function') {
      new PerformanceObserver((list) => keep(list.getEntries())).observe({ type: 'resource' });
    }
  }

  // --- The code -------------------------------------------------------------------------
  // Compiled while it downloads (this needs the server to call it application/wasm); where
  // the browser cannot, from the whole download. The drawing context is made while it
  // compiles.
  function instantiateWasm(imports, receive) {
    const url = 'lumavoc.wasm';
    const whole = () => fetch(url, { credentials: 'same-origin' })
      .then((r) => { if (!r.ok) throw new Error(url + ': HTTP ' + r.status); return r.arrayBuffer(); })
      .then((bytes) => WebAssembly.instantiate(bytes, imports));
    let compiled;
    if (typeof WebAssembly.instantiateStreaming === 'function') {
      const response = fetch(url, { credentials: 'same-origin' });
      compiled = WebAssembly.instantiateStreaming(response, imports).catch((e) => {
        console.warn('compiling while downloading failed (' + e.message + '): compiling the whole download');
        return whole();
      });
      // Reacting after the compiler has taken the response, so that it starts first.
      response.then(() => setTimeout(makeDrawingContextSoon, 0), () => {});
    } else {
      compiled = whole();
      setTimeout(makeDrawingContextSoon, 0);
    }
    compiled.then((result) => receive(result.instance, result.module),
                  (e) => showFailure('lumavoc.wasm could not be loaded: ' + e.message));
    return {};
  }

  // SDL's renderer compiles every shader it has as it starts (for picture formats the app
  // never uses too) and waits for each to report success; a browser drawing WebGL in software
  // makes the first frame wait a long while for that. Answered at once, the compiles run on in
  // the browser's own process and only the few programs that are linked wait for theirs; a
  // shader that did not compile still fails its program's link, which SDL checks and tells.
  function compileWithoutWaiting(gl) {
    const query = gl.getShaderParameter.bind(gl);
    gl.getShaderParameter = (shader, name) => (name === gl.COMPILE_STATUS ? true : query(shader, name));
  }

  // SDL asks whether a framebuffer is complete each time it draws into a picture of its own
  // (the app's fading layers), and the answer makes this thread wait until the browser has
  // done everything asked of it so far: on a tablet a stall in every such frame, in a browser
  // drawing in software a long wait in the first. For what SDL attaches, a picture with RGBA
  // bytes of some size, WebGL promises the answer; anything else is still asked.
  function checkFramebuffersWithoutWaiting(gl) {
    const drawable = new WeakSet();  // textures whose level 0 is RGBA bytes of some size
    const colour = new WeakMap();  // framebuffer -> the texture attached as its colour
    const other = new WeakSet();  // framebuffers with any other attachment: always asked
    const bound = new Map();  // texture unit -> its 2D texture
    let unit = gl.TEXTURE0;
    let framebuffer = null;
    const wrap = (name, before) => {
      const call = gl[name].bind(gl);
      gl[name] = (...args) => { before(...args); return call(...args); };
    };
    wrap('activeTexture', (u) => { unit = u; });
    wrap('bindTexture', (target, texture) => { if (target === gl.TEXTURE_2D) bound.set(unit, texture); });
    wrap('deleteTexture', (texture) => { if (texture) drawable.delete(texture); });
    wrap('texImage2D', (...args) => {
      const [target, level, internalFormat, width, height, , format, type] = args;
      const texture = bound.get(unit);
      if (target !== gl.TEXTURE_2D || level !== 0 || !texture) return;
      if (args.length === 9 && internalFormat === gl.RGBA && format === gl.RGBA &&
          type === gl.UNSIGNED_BYTE && width > 0 && height > 0) drawable.add(texture);
      else drawable.delete(texture);
    });
    wrap('bindFramebuffer', (target, fb) => { framebuffer = fb; });
    wrap('framebufferTexture2D', (target, attachment, textarget, texture, level) => {
      if (!framebuffer) return;
      if (attachment === gl.COLOR_ATTACHMENT0 && textarget === gl.TEXTURE_2D && level === 0) {
        colour.set(framebuffer, texture);
      } else {
        other.add(framebuffer);
      }
    });
    wrap('framebufferRenderbuffer', () => { if (framebuffer) other.add(framebuffer); });
    const check = gl.checkFramebufferStatus.bind(gl);
    gl.checkFramebufferStatus = (target) => {
      if (target === gl.FRAMEBUFFER && !gl.isContextLost()) {
        if (framebuffer === null) return gl.FRAMEBUFFER_COMPLETE;
        const texture = colour.get(framebuffer);
        if (!other.has(framebuffer) && texture && drawable.has(texture)) {
          return gl.FRAMEBUFFER_COMPLETE;
        }
      }
      return check(target);
    };
  }

  // The drawing context takes the browser a while to make, and the module would make it only
  // once its code is compiled. Made while it compiles (off this thread), the module's own
  // request gets this very one: a canvas has one WebGL context, made here with the
  // attributes SDL asks for (an opaque canvas with a depth buffer). The sound context is left
  // to the module, which makes it once the page may be heard (SDL keeps it on Module.SDL2).
  //
  // It is made once the stored progress has been read, where the module reads it: IndexedDB
  // answers on this thread, which making the context can hold for a second in a browser whose
  // drawing is still starting up.
  function makeDrawingContextSoon() {
    if (Module.lumavocAfterStorage) Module.lumavocAfterStorage(makeDrawingContext);
    else makeDrawingContext();
  }
  function makeDrawingContext() {
    if (Module.calledRun) return;  // too late: the module has made its own
    try {
      // SDL sizes the canvas 1 x 1 first, to see whether the page sizes it: made at that size,
      // the context's drawing buffer is made again only once, at the app's size.
      canvas.width = 1;
      canvas.height = 1;
      const gl = canvas.getContext('webgl',
                                   { alpha: false, depth: true, stencil: false, antialias: false });
      if (gl) {
        // An opaque canvas shows black until drawn: it shows the page's green instead.
        const [r, g, b] = getComputedStyle(document.body).backgroundColor.match(/\d+/g).map(Number);
        gl.clearColor(r / 255, g / 255, b / 255, 1);
        gl.clear(gl.COLOR_BUFFER_BIT);
        // The extensions the module's GL layer switches on when it takes the context over.
        for (const name of ['ANGLE_instanced_arrays', 'OES_vertex_array_object',
                            'WEBGL_draw_buffers', 'WEBGL_multi_draw', 'EXT_disjoint_timer_query']) {
          gl.getExtension(name);
        }
        compileWithoutWaiting(gl);
        checkFramebuffersWithoutWaiting(gl);
      }
    } catch (e) { /* the module finds its own way to draw */ }
  }

  // --- The module -------------------------------------------------------------------------
  const args = ['--platform', platform];
  window.Module = {
    canvas,
    arguments: args,
    lumavocDensity: density,
    lumavocPlatform: platform,
    lumavocFirstFrame: firstFrame,
    lumavocMenuDrawn: menuDrawn,
    SDL2: {},
    instantiateWasm,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [readSettings],
    onAbort: (what) => showFailure(String(what)),
    onRuntimeInitialized: () => {
      // Should a build never report its first frame, the sign still goes away.
      setTimeout(firstFrame, 2000);
    },
  };

  // A settings.json beside the page (service addresses of this deployment, the same keys as
  // the desktop's --settings file) is handed to the app as its settings file. It is fetched
  // while the code loads, so it costs no time; without one (404, or the project's server's
  // "no content") the built-in settings hold.
  const settings = fetch('settings.json', { cache: 'no-cache' })
    .then((r) => (r.ok && r.status !== 204 ? r.text() : null))
    .then((text) => (text !== null && text.trim() !== '' ? text : null))
    .catch(() => null);
  function readSettings() {
    Module.addRunDependency('lumavoc-settings');
    settings.then((text) => {
      if (text !== null) {
        try {
          // FS itself is on Module only where the build exports it; the file packager's
          // helper always is.
          const bytes = new TextEncoder().encode(text);
          if (Module.FS) Module.FS.writeFile('/settings.json', bytes);
          else Module.FS_createDataFile('/', 'settings.json', bytes, true, false, false);
          args.push('--settings', '/settings.json');
        } catch (e) {
          console.warn('settings.json not used: ' + e.message);
        }
      }
      Module.removeRunDependency('lumavoc-settings');
    });
  }

  // --- Downloads ------------------------------------------------------------------------
  // Once the poster is on screen (or there is none), everything the app's first frame needs is
  // asked for at once: the code, and the menu's pack and fonts, which module.pre.js fetches
  // with the same requests as soon as the code runs, at the page's one pixel density (the same
  // rule: "@2x" from a device pixel ratio of 2).
  function preload(href, as, type) {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.href = href;
    link.as = as;
    if (type) link.type = type;
    if (as === 'fetch') link.crossOrigin = 'anonymous';
    document.head.appendChild(link);
  }
  let codeAsked = false;
  function askForTheCode() {
    if (codeAsked) return;
    codeAsked = true;
    preload('lumavoc.wasm', 'fetch', 'application/wasm');
    preload('packs/menu@' + density + 'x.pack', 'fetch');
    preload('fonts/lumavoc-regular.otf', 'fetch');
    preload('fonts/lumavoc-bold.otf', 'fetch');
    const script = document.createElement('script');
    script.src = 'lumavoc.js';
    script.async = true;
    script.onerror = () => showFailure('lumavoc.js could not be loaded');
    document.body.appendChild(script);
  }
  // After the frame that paints the poster: no download of the code shares the link with it.
  // Where the browser tells when it has shown the page's largest paint, only once it has: the
  // frame asked for may still be on its way to the screen when its callback runs, and the
  // code's download and start-up would then count as what the menu's picture waited for.
  const afterPaint = () => {
    const told = typeof PerformanceObserver === 'function' &&
      (PerformanceObserver.supportedEntryTypes || []).includes('largest-contentful-paint');
    // A hidden page is shown nothing; a tap ends what the browser reports of paints.
    if (!told || document.visibilityState !== 'visible') {
      requestAnimationFrame(() => setTimeout(askForTheCode, 0));
      return;
    }
    const shown = new PerformanceObserver((list) => {
      if (!list.getEntries().length) return;
      shown.disconnect();
      setTimeout(askForTheCode, 0);
    });
    shown.observe({ type: 'largest-contentful-paint', buffered: true });
    addEventListener('pointerdown', askForTheCode, { once: true });
    // It tells within a frame or two of the paint, but a page hidden or left behind another
    // meanwhile is told nothing: then the code comes at once, and in any case after a while
    // that a busy device's report still comes within.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState !== 'visible') askForTheCode();
    });
    setTimeout(askForTheCode, 5000);
  };
  if (poster && !poster.hidden && poster.naturalWidth === 0) {
    poster.addEventListener('load', afterPaint);
    poster.addEventListener('error', askForTheCode);
    // A poster that takes long does not hold the app back for good.
    setTimeout(askForTheCode, 3000);
  } else if (poster && !poster.hidden) {
    afterPaint();
  } else {
    askForTheCode();
  }
})();
