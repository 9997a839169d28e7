// The page around the module (web/), with a stand-in module: the loading sign, the platform
// name and density it passes on, the settings file, a page that stays still under fingers,
// sound that waits for a touch and rests while hidden, the viewport-filling canvas, the
// offline cache (and a new build reaching a returning visitor) and a failed download.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serveFolder } = require('./lib/server');
const { launch, openTab, kPatience } = require('./lib/browser');
const { colourShare } = require('./lib/pixels');

const kRoot = path.resolve(__dirname, '../..');
const kBackground = [165, 191, 126];

// A dist folder like the build's: the page, the stand-in module, a wasm placeholder, a pack.
function makeDist({ module = true } = {}) {
  const dist = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-page-'));
  if (module) fs.copyFileSync(path.join(__dirname, 'fixtures/stub-module.js'), path.join(dist, 'lumavoc.js'));
  fs.writeFileSync(path.join(dist, 'lumavoc.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  fs.mkdirSync(path.join(dist, 'packs'));
  for (const d of [1, 2]) fs.writeFileSync(path.join(dist, `packs/menu@${d}x.pack`), `menu pack @${d}x`);
  fs.writeFileSync(path.join(dist, 'packs/Bedroom@1x.pack'), 'bedroom pack');
  fs.writeFileSync(path.join(dist, 'packs/list.json'), '{}');
  execFileSync(path.join(kRoot, 'tools/web/make-page'), [dist], { stdio: 'ignore' });
  return dist;
}

async function started(tab) {
  await tab.waitForFunction(() => window.lumavocPage && window.lumavocPage.firstFrameMs !== null
    && window.stub, { timeout: kPatience });
}

test('the page around the module', async (t) => {
  const dist = makeDist();
  const site = await serveFolder(dist);
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(dist, { recursive: true }); });

  await t.test('while the code loads: the menu green and a moving sign, never a blank page', async () => {
    const tab = await openTab(browser);
    await tab.goto(site.base + '?hold');
    await tab.waitForSelector('#loading .dot');
    const sign = await tab.evaluate(() => ({
      hidden: document.getElementById('loading').hidden,
      moving: document.querySelectorAll('#loading .dot')[0].getAnimations().length > 0,
    }));
    assert.deepStrictEqual(sign, { hidden: false, moving: true });
    const shot = await tab.screenshot({ encoding: 'base64' });
    const share = await colourShare(tab, shot, kBackground);
    assert.ok(share > 0.95 && share < 1, `background share ${share}`);
    await tab.close();
  });

  await t.test('platform and density; the sign goes with the first frame', async () => {
    const cases = [
      { query: '', dpr: 1, platform: 'Linux', density: 1 },
      { query: '?platform=iPhone%20OS', dpr: 2, platform: 'iPhone OS', density: 2 },
      { query: '?platform=Android', dpr: 1.5, platform: 'Android', density: 1 },
    ];
    for (const c of cases) {
      const tab = await openTab(browser, { dpr: c.dpr });
      await tab.goto(site.base + c.query);
      await started(tab);
      const seen = await tab.evaluate(() => ({ args: stub.args, density: stub.density, pack: stub.pack,
        sign: document.getElementById('loading').classList.contains('done') }));
      assert.deepStrictEqual(seen, { args: ['--platform', c.platform], density: c.density,
        pack: `menu pack @${c.density}x`, sign: true }, JSON.stringify(c));
      await tab.close();
    }
  });

  await t.test('the canvas fills the viewport; taller than wide, the sign to turn the tablet ' +
               'round shows instead, never a squeezed menu', async () => {
    const tab = await openTab(browser, { width: 1180, height: 820, touch: true });
    await tab.goto(site.base);
    await started(tab);
    const box = () => tab.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.left, r.top, r.width, r.height, innerWidth, innerHeight];
    });
    // What a child sees in the middle of the screen, and whether the canvas shows at all.
    const seen = () => tab.evaluate(() => {
      const front = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
      return {
        front: front && front.closest('[id]') ? front.closest('[id]').id : null,
        canvas: getComputedStyle(document.getElementById('canvas')).visibility,
        sign: getComputedStyle(document.getElementById('turn')).display,
      };
    });
    assert.deepStrictEqual(await box(), [0, 0, 1180, 820, 1180, 820]);
    assert.deepStrictEqual(await seen(), { front: 'canvas', canvas: 'visible', sign: 'none' });
    await tab.setViewport({ width: 820, height: 1180, hasTouch: true, isMobile: true });
    await tab.waitForFunction(() => innerWidth === 820);
    assert.deepStrictEqual(await box(), [0, 0, 820, 1180, 820, 1180]);
    // (This page has no poster: the sign is its arrow alone.)
    assert.deepStrictEqual(await seen(), { front: null, canvas: 'hidden', sign: 'block' });
    const sign = await tab.screenshot({ encoding: 'base64' });
    const share = await colourShare(tab, sign, kBackground);
    assert.ok(share > 0.5 && share < 0.995, `the sign is drawn: background share ${share}`);
    await tab.setViewport({ width: 1180, height: 820, hasTouch: true, isMobile: true });
    await tab.waitForFunction(() => innerWidth === 1180);
    assert.deepStrictEqual(await seen(), { front: 'canvas', canvas: 'visible', sign: 'none' });
    await tab.close();
  });

  await t.test('fingers do not scroll, zoom, select or open a menu', async () => {
    const tab = await openTab(browser, { width: 1024, height: 768, touch: true });
    await tab.goto(site.base);
    await started(tab);
    const cdp = await tab.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    // A drag and a two-finger spread across the canvas.
    await touch('touchStart', [{ x: 500, y: 600 }]);
    for (let y = 580; y >= 100; y -= 40) await touch('touchMove', [{ x: 500, y }]);
    await touch('touchEnd', []);
    await touch('touchStart', [{ x: 480, y: 380 }, { x: 540, y: 380 }]);
    for (let d = 10; d <= 200; d += 30) await touch('touchMove', [{ x: 480 - d, y: 380 }, { x: 540 + d, y: 380 }]);
    await touch('touchEnd', []);
    const still = await tab.evaluate(() => {
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      const select = new Event('selectstart', { bubbles: true, cancelable: true });
      document.getElementById('canvas').dispatchEvent(menu);
      document.body.dispatchEvent(select);
      return { x: scrollX, y: scrollY, scale: visualViewport.scale,
        menuBlocked: menu.defaultPrevented, selectBlocked: select.defaultPrevented,
        selection: String(getSelection()),
        userSelect: getComputedStyle(document.body).userSelect,
        touchAction: getComputedStyle(document.getElementById('canvas')).touchAction };
    });
    assert.deepStrictEqual(still, { x: 0, y: 0, scale: 1, menuBlocked: true, selectBlocked: true,
      selection: '', userSelect: 'none', touchAction: 'none' });
    await tab.close();
  });

  await t.test('sound waits for the first touch and rests while the page is hidden', async () => {
    const tab = await openTab(browser, { touch: true });
    await tab.goto(site.base);
    await started(tab);
    // Headless Chromium does not hold sound back by itself: suspend it as a tablet would.
    await tab.evaluate(() => Module.SDL2.audioContext.suspend());
    const state = () => tab.evaluate(() => Module.SDL2.audioContext.state);
    assert.strictEqual(await state(), 'suspended');
    const setHidden = (hidden) => tab.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { get: () => h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    // Shown and hidden again before any touch: still silent.
    await setHidden(false);
    assert.strictEqual(await state(), 'suspended');
    await tab.touchscreen.tap(200, 600);
    await tab.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    await setHidden(true);
    await tab.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
    await setHidden(false);
    await tab.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    await tab.close();
  });
});

test('settings.json beside the page becomes the app\'s settings file', async (t) => {
  const dist = makeDist();
  const text = '{"graphServiceAddress":"http://127.0.0.1:9","credits":"Tan Wei Jie 陈伟杰"}';
  const site = await serveFolder(dist, { extra: { '/settings.json': text } });
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(dist, { recursive: true }); });
  const tab = await openTab(browser);
  await tab.goto(site.base);
  await started(tab);
  const seen = await tab.evaluate(() => ({ args: stub.args, file: Module.FS.files['/settings.json'] }));
  assert.deepStrictEqual(seen, { args: ['--platform', 'Linux', '--settings', '/settings.json'], file: text });
});

test('a second visit starts with the network cut, with the packs it had fetched', async (t) => {
  const dist = makeDist();
  let site = await serveFolder(dist);
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(dist, { recursive: true }); });
  const tab = await openTab(browser);
  await tab.goto(site.base + '?platform=iPhone%20OS');
  await started(tab);
  // The worker is in charge and has kept the app and the pack fetched before it took over.
  await tab.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const keys = (await caches.keys()).filter((k) => k.startsWith('lumavoc-'));
    if (keys.length !== 1) return false;
    const cache = await caches.open(keys[0]);
    return !!(await cache.match('packs/menu@1x.pack')) && !!(await cache.match('lumavoc.wasm'));
  }, { timeout: kPatience, polling: 200 });
  // A pack fetched while the worker is in charge is kept at once.
  await tab.evaluate(() => fetch('packs/Bedroom@1x.pack').then((r) => r.text()));

  await site.stop();
  await tab.setOfflineMode(true);
  await tab.reload();
  await started(tab);
  const seen = await tab.evaluate(async () => ({
    args: stub.args, pack: stub.pack,
    bedroom: await fetch('packs/Bedroom@1x.pack').then((r) => r.text()),
    sign: document.getElementById('loading').classList.contains('done') }));
  assert.deepStrictEqual(seen, { args: ['--platform', 'iPhone OS'], pack: 'menu pack @1x',
    bedroom: 'bedroom pack', sign: true });
  site = { stop: async () => {} };
});

test('code that cannot be loaded leaves a way to try again, not a blank page', async (t) => {
  const dist = makeDist({ module: false });
  const site = await serveFolder(dist);
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(dist, { recursive: true }); });
  const tab = await openTab(browser);
  await tab.goto(site.base);
  await tab.waitForFunction(() => window.lumavocPage && window.lumavocPage.failed);
  const seen = await tab.evaluate(() => ({
    retry: !document.getElementById('failed').hidden && !!document.getElementById('retry').offsetWidth,
    sign: document.getElementById('loading').hidden }));
  assert.deepStrictEqual(seen, { retry: true, sign: true });
});

test('a new build reaches a returning visitor once the old build\'s tabs are closed', async (t) => {
  // A server that sends no Cache-Control: the browser keeps its answers for a good while.
  const dist = makeDist();
  const stub = fs.readFileSync(path.join(__dirname, 'fixtures/stub-module.js'), 'utf8');
  const deploy = (name) => {
    fs.writeFileSync(path.join(dist, 'lumavoc.js'), `${stub}\nwindow.stubBuild = '${name}';\n`);
    execFileSync(path.join(kRoot, 'tools/web/make-page'), [dist], { stdio: 'ignore' });
  };
  deploy('first');
  const site = await serveFolder(dist, { httpCache: 'heuristic' });
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(dist, { recursive: true }); });
  const visit = async () => {
    const tab = await openTab(browser);
    await tab.goto(site.base);
    await started(tab);
    return tab;
  };

  let tab = await visit();
  await tab.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const keys = (await caches.keys()).filter((k) => k.startsWith('lumavoc-'));
    return keys.length === 1 && !!(await (await caches.open(keys[0])).match('lumavoc.js'));
  }, { timeout: kPatience, polling: 200 });
  await tab.close();

  deploy('second');
  // The first build's worker still answers this visit; the second build's installs meanwhile
  // and waits for the first build's tabs to close.
  tab = await visit();
  assert.strictEqual(await tab.evaluate(() => window.stubBuild), 'first');
  await tab.waitForFunction(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    return !!(reg && reg.waiting);
  }, { timeout: kPatience, polling: 200 });
  await tab.close();

  // The next visit runs the second build (a visit or two may still find the first build's
  // worker finishing).
  let seen = null;
  for (let i = 0; i < 5 && seen !== 'second'; i++) {
    tab = await visit();
    seen = await tab.evaluate(() => window.stubBuild);
    await tab.close();
  }
  assert.strictEqual(seen, 'second');
});
