// The built app in headless Chromium, served on 127.0.0.1 by the test: the menu's first frame,
// a room finished by touch, progress (and a round of the listening game) that survives a reload
// and a cut network, a damaged pack in the offline cache fetched again, a browser that refuses
// IndexedDB, the sharing flow of "iPhone OS" against the graph stand-in, and the menu against
// the desktop renderer's picture of the same state.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serveFolder } = require('./lib/server');
const { launch, openTab, kPatience } = require('./lib/browser');
const { builtDist, kRoot } = require('./lib/dist');
const { startGraphService } = require('./lib/graph-service');
const { colourSpread, difference } = require('./lib/pixels');
const app = require('./lib/app');

const kObjects = [1, 2, 3, 4, 5, 6].map((k) => 'objectButton' + k);
const kWhite = [255, 255, 255, 255];

// Whether the dump's element `id` has lost its grey tint (the object is done).
function isDone(id) {
  const e = JSON.parse(Module.lumavocDump()).elements.find((x) => x.id === id);
  return !!e && e.tint.every((v) => v === 255);
}

test('a child\'s first visits, on a tablet', async (t) => {
  const dist = builtDist();
  let site = await serveFolder(dist);
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  // A tablet in landscape, wider than the canvas: both axes stretch.
  const tab = await openTab(browser, { width: 1180, height: 820, touch: true });

  await t.test('the menu\'s first frame has pixels', async () => {
    await tab.goto(site.base);
    await app.waitForApp(tab);
    const d = await app.dump(tab);
    assert.strictEqual(d.scene, 'menu');
    assert.deepStrictEqual(d.background, [165, 191, 126]);
    const spread = await colourSpread(tab, await tab.screenshot({ encoding: 'base64' }));
    assert.ok(spread.colours > 40 && spread.top < 0.6, JSON.stringify(spread));
    assert.deepStrictEqual(tab.log.errors, []);
  });

  await t.test('while the menu shows, the browser decodes the Living Hall\'s pictures and the ' +
               'app takes every one before the first tap', async () => {
    // The pictures this tab fetches (one pixel density) as the pack lists them.
    const pack = fs.readFileSync(path.join(dist, 'packs/Living Hall@1x.pack'));
    const end = pack.indexOf(10, 8);
    const files = JSON.parse(pack.subarray(8, end).toString('utf8')).files
      .map((f) => f.path).filter((p) => p.endsWith('.png'));
    assert.ok(files.length > 5, files.join(', '));
    const menuFirst = await tab.evaluate(() => Module.lumavocPictures.handedOver.slice());
    assert.ok(menuFirst.includes('Menu/Mainmenu.png'), menuFirst.join(', '));
    await tab.waitForFunction((want) => want.every((p) => Module.lumavocPictures.handedOver.includes(p)),
                              { timeout: kPatience, polling: 200 }, files);
    assert.deepStrictEqual(tab.log.console.filter((l) => /cannot be loaded/.test(l)), []);
    // Many frames on and still no touch: no sound context either, which a tab keeps silent
    // anyway and which a browser without sound hardware takes long to make.
    assert.strictEqual(await tab.evaluate(() => typeof Module.SDL2.audioContext), 'undefined');
  });

  await t.test('a touch opens the Living Hall, after the tablet was turned and back', async () => {
    await tab.setViewport({ width: 820, height: 1180, hasTouch: true, isMobile: true });
    await tab.waitForFunction(() => innerWidth === 820);
    await tab.setViewport({ width: 1366, height: 1024, hasTouch: true, isMobile: true });
    await tab.waitForFunction(() => innerWidth === 1366);
    const box = await tab.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.width, r.height];
    });
    assert.deepStrictEqual(box, [1366, 1024]);
    await app.tapUntil(tab, 'Living Room',
                       () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall', null,
                       { touch: true });
    // The touch brought the sound up.
    await tab.waitForFunction(() => Module.SDL2.audioContext &&
                              Module.SDL2.audioContext.state === 'running', { polling: 100 });
  });

  let changed = 0;
  await t.test('its six objects, then back: the Bedroom is unlocked', async () => {
    for (const id of kObjects) {
      changed = Date.now();
      await app.tapUntil(tab, id, isDone, id, { touch: true });
    }
    const d = await app.dump(tab);
    for (const id of kObjects) assert.deepStrictEqual(d.elements.find((e) => e.id === id).tint, kWhite);
    await app.tapUntil(tab, 'Menu', () => JSON.parse(Module.lumavocDump()).scene === 'menu', null,
                       { touch: true });
    // The card just unlocked shows its lock while the menu fades in, and opens as the fade ends.
    await tab.waitForFunction(() => JSON.parse(Module.lumavocDump()).elements.some(
      (e) => e.label === 'Bedroom' && e.image === 'Menu/bedroom.png'));
    const menu = await app.dump(tab);
    const bedroom = menu.elements.find((e) => e.label === 'Bedroom');
    assert.strictEqual(bedroom.image, 'Menu/bedroom.png');
    assert.strictEqual(menu.elements.find((e) => e.label === 'Bathroom').image, 'Menu/bathroom_lock.png');
  });

  await t.test('a reload keeps the unlocked Bedroom', async () => {
    // The finished room is written to IndexedDB by the time the store's file moves on.
    await app.waitForStored(tab, changed);
    await tab.reload();
    await app.waitForApp(tab);
    assert.strictEqual((await app.find(tab, 'Bedroom')).image, 'Menu/bedroom.png');
  });

  await t.test('a round of "Where is …?" is kept in the browser\'s storage across a reload',
               async () => {
    const has = (id) => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === id);
    await app.tapUntil(tab, 'Living Room',
                       () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall', null,
                       { touch: true });
    await tab.waitForFunction(has, { timeout: kPatience, polling: 100 }, 'findButton');
    await app.tapOn(tab, 'findButton', { touch: true });
    // One of the six is the one asked: tapped in turn, it is found, whichever it is.
    for (const id of kObjects) {
      await app.tapOn(tab, id, { touch: true });
      await new Promise((r) => setTimeout(r, 250));
    }
    await app.tapUntil(tab, 'Menu', () => JSON.parse(Module.lumavocDump()).scene === 'menu', null,
                       { touch: true });
    // What the parents' page says of each word, as the grown-up reads it: on a loaded machine a
    // second question may be answered by the later taps too, so the page is read before the
    // reload and compared after it.
    const wordStates = async () => {
      await app.tapUntil(tab, 'infoButton', has, 'parentButton', { touch: true });
      await app.tapUntil(tab, 'parentButton', has, 'gateQuestion', { touch: true });
      await app.solveGate(tab, { touch: true });
      await tab.waitForFunction(has, { timeout: kPatience, polling: 100 }, 'parentProgress');
      await app.tapUntil(tab, 'parentProgress', has, 'parentWordsFound', { touch: true });
      const texts = (await app.dump(tab)).elements.map((e) => e.text || '');
      await app.tapOn(tab, 'parentProgressClose', { touch: true });
      await tab.waitForFunction(has, { timeout: kPatience, polling: 100 }, 'parentClose');
      await app.tapOn(tab, 'parentClose', { touch: true });
      await tab.waitForFunction((id) => !JSON.parse(Module.lumavocDump()).elements
        .some((e) => e.id === id), { timeout: kPatience, polling: 100 }, 'parentClose');
      return texts.filter((text) => /^(found |not yet$|Words found:)/.test(text));
    };
    const before = await wordStates();
    assert.ok(before.some((text) => /^found /.test(text)), JSON.stringify(before));
    // What the round wrote may have been stored before the menu came: waiting for a later save
    // would wait for nothing.
    await app.waitForSaved(tab);
    await tab.reload();
    await app.waitForApp(tab);
    assert.deepStrictEqual(await wordStates(), before);
  });

  await t.test('with the network cut, a reload still starts the app', async () => {
    await tab.waitForFunction(async () => {
      if (!navigator.serviceWorker.controller) return false;
      const names = (await caches.keys()).filter((k) => k.startsWith('lumavoc-'));
      if (names.length !== 1) return false;
      const cache = await caches.open(names[0]);
      const kept = (await cache.keys()).map((r) => new URL(r.url).pathname);
      return kept.includes('/lumavoc.wasm') && kept.some((p) => /^\/packs\/menu@\dx\.pack$/.test(p));
    }, { timeout: kPatience, polling: 250 });
    await site.stop();
    site = { stop: async () => {} };
    await tab.setOfflineMode(true);
    await tab.reload();
    await app.waitForApp(tab);
    const d = await app.dump(tab);
    assert.strictEqual(d.scene, 'menu');
    assert.strictEqual((await app.find(tab, 'Bedroom')).image, 'Menu/bedroom.png');
    const spread = await colourSpread(tab, await tab.screenshot({ encoding: 'base64' }));
    assert.ok(spread.colours > 40, JSON.stringify(spread));
    // The room seen before opens offline too.
    await app.tapUntil(tab, 'Living Room',
                       () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall', null,
                       { touch: true });
    await tab.setOfflineMode(false);
  });
});

test('a pack that fails its check in the offline cache is dropped and fetched again', async (t) => {
  const dist = builtDist();
  const site = await serveFolder(dist);
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  const tab = await openTab(browser);
  await tab.goto(site.base);
  await app.waitForApp(tab);
  // The worker keeps the Living Hall's pack (the menu shows the room open); then one byte of
  // the kept copy goes wrong.
  const kPack = 'packs/Living%20Hall@1x.pack';
  await tab.waitForFunction(async (p) => {
    if (!navigator.serviceWorker.controller) return false;
    const names = (await caches.keys()).filter((k) => k.startsWith('lumavoc-'));
    return names.length === 1 && !!(await (await caches.open(names[0])).match(p));
  }, { timeout: kPatience, polling: 250 }, kPack);
  await tab.evaluate(async (p) => {
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('lumavoc-')));
    const bytes = new Uint8Array(await (await cache.match(p)).arrayBuffer());
    bytes[bytes.length - 10] ^= 0xff;
    await cache.put(p, new Response(bytes, { headers: { 'Content-Type': 'application/octet-stream' } }));
  }, kPack);

  await tab.reload();
  await app.waitForApp(tab);
  await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall');
  assert.deepStrictEqual(tab.log.console.filter((l) => /could not be loaded/.test(l)), []);
  // The kept copy is the server's again.
  const kept = await tab.evaluate(async (p) => {
    const cache = await caches.open((await caches.keys()).find((k) => k.startsWith('lumavoc-')));
    return Array.from(new Uint8Array(await (await cache.match(p)).arrayBuffer()).slice(-16));
  }, kPack);
  const file = fs.readFileSync(path.join(dist, 'packs/Living Hall@1x.pack'));
  assert.deepStrictEqual(kept, Array.from(file.subarray(file.length - 16)));
});

test('a browser without workers decodes the pictures on the page\'s own thread', async (t) => {
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  const tab = await openTab(browser);
  await tab.evaluateOnNewDocument(() => { window.Worker = undefined; });
  await tab.goto(site.base);
  await app.waitForApp(tab);
  const spread = await colourSpread(tab, await tab.screenshot({ encoding: 'base64' }));
  assert.ok(spread.colours > 40 && spread.top < 0.6, JSON.stringify(spread));
  assert.ok((await tab.evaluate(() => Module.lumavocPictures.handedOver)).includes('Menu/Mainmenu.png'));
  await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall');
  assert.deepStrictEqual(tab.log.console.filter((l) => /cannot be loaded/.test(l)), []);
  assert.deepStrictEqual(tab.log.errors, []);
});

test('a browser that refuses IndexedDB still runs the app, in memory', async (t) => {
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  const tab = await openTab(browser);
  await tab.evaluateOnNewDocument(() => {
    const refuse = () => { throw new DOMException('refused for this test', 'SecurityError'); };
    Object.defineProperty(window, 'indexedDB', { get: refuse, configurable: true });
  });
  await tab.goto(site.base);
  await app.waitForApp(tab);
  assert.strictEqual((await app.dump(tab)).scene, 'menu');
  assert.ok(tab.log.console.some((l) => l.startsWith('Progress kept in memory only:')),
            tab.log.console.join('\n'));
  await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall');
});

test('on "iPhone OS" the Facebook button posts through the graph stand-in', async (t) => {
  const graph = await startGraphService();
  const settings = JSON.stringify(graph.settings);
  const site = await serveFolder(builtDist(), { extra: { '/settings.json': settings } });
  const { browser, close } = await launch();
  let report = null;
  t.after(async () => { await close(); await site.stop(); if (!report) await graph.stop(); });
  const tab = await openTab(browser, { touch: true });
  await tab.goto(site.base + '?platform=iPhone%20OS');
  await app.waitForApp(tab);
  await app.find(tab, 'Menu/facebook_button.png');
  // A grown-up passes the parental gate first; then the share screen comes as before.
  await app.tapUntil(tab, 'Menu/facebook_button.png',
                     () => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === 'parentGate'),
                     null, { touch: true });
  await app.solveGate(tab, { touch: true });
  await app.waitForScene(tab, 'mainScreen');
  const shown = await app.dump(tab);
  assert.ok(shown.elements.some((e) => e.text === 'I like this application, check this out! '));

  // Post signs in first: the sign-in window opens; "Continue" in it posts, and the app goes
  // back to the menu with the answer.
  const popupOpened = new Promise((resolve) => {
    browser.once('targetcreated', (target) => resolve(target.page()));
  });
  await app.tapOn(tab, 'Post', { touch: true });
  const popup = await popupOpened;
  await popup.waitForSelector('#continue', { timeout: kPatience });
  await popup.click('#continue');
  try {
    await app.waitForScene(tab, 'menu');
  } catch (e) {
    throw new Error(`${e.message}; scene ${(await app.dump(tab)).scene}; console:\n${tab.log.console.join('\n')}`);
  }
  // The page's own script holds the token: it reads the feed back.
  const feed = await tab.evaluate((g) => lumavocFacebook.request(g, 'me/feed', 'GET', {}),
                                  graph.settings.graphServiceAddress);
  const posts = JSON.parse(feed.text).data;
  assert.strictEqual(posts.length, 1);
  assert.deepStrictEqual(Object.keys(posts[0]).sort(), ['caption', 'link', 'message', 'name', 'picture']);
  assert.strictEqual(posts[0].message, 'I like this application, check this out! ');
  assert.strictEqual(posts[0].caption, 'Lumavoc - Ostrelle App by Tarvenn Sdn. Bhd.');
  report = await graph.stop();
  assert.match(report, /1 post\(s\) received/);
  assert.deepStrictEqual(tab.log.errors, []);
});

test('the menu looks as the desktop renderer draws it', async (t) => {
  const lumavoc = path.join(kRoot, 'build/lumavoc');
  assert.ok(fs.existsSync(lumavoc), `${lumavoc} missing: build the desktop app first`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-shot-'));
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(work, { recursive: true }); });

  // A second start, so that no first-run tutorial lies over the menu, one second in.
  const shotFile = path.join(work, 'menu.png');
  const run = (script) => execFileSync(lumavoc, ['--script', '-', '--data-dir', work, '--temp-dir', work],
                                       { input: script, encoding: 'utf8' });
  run('wait 100\n');
  run(`wait 1000\nshot ${shotFile}\n`);

  const tab = await openTab(browser);
  await tab.goto(site.base);
  await app.waitForApp(tab);
  await app.waitForStored(tab);
  await tab.reload();
  await app.waitForApp(tab);
  const ready = await tab.evaluate(() => performance.now());
  await tab.waitForFunction((t0) => performance.now() - t0 > 1000, { polling: 50 }, ready);
  const browserShot = await tab.screenshot({ encoding: 'base64' });
  const desktopShot = fs.readFileSync(shotFile).toString('base64');
  const diff = await difference(tab, desktopShot, browserShot);
  t.diagnostic(`menu against the desktop shot: ${JSON.stringify(diff)}`);
  // The cloud drifts about 28 points a second, and text is drawn by two builds of the
  // same font: small differences, but no missing picture or shifted layout.
  assert.ok(diff.mean < 6 && diff.farShare < 0.05, JSON.stringify(diff));
});
