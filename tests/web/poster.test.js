// The built page before its code runs: the menu's picture (the poster) is what the browser
// paints first and counts as its largest paint, the canvas takes over with the app's first
// frame, and a tap on the poster while the code loads reaches the app. The poster is the menu
// of the page's platform, and on a return visit the menu the child saw last, as long as the
// build is the same.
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
const { difference } = require('./lib/pixels');
const app = require('./lib/app');

// Holds every request for the code until release(): the page stays where it is before the
// code runs for as long as the test needs, with no timing involved.
async function holdTheCode(tab) {
  const held = [];
  let holding = true;
  await tab.setRequestInterception(true);
  tab.on('request', (request) => {
    if (holding && new URL(request.url()).pathname.endsWith('/lumavoc.wasm')) held.push(request);
    else request.continue();
  });
  return {
    count: () => held.length,
    release() {
      holding = false;
      for (const r of held.splice(0)) r.continue();
    },
  };
}

function posterShown(tab) {
  return tab.waitForFunction(() => {
    const p = document.getElementById('poster');
    return p && p.complete && p.naturalWidth > 0 && !p.hidden;
  }, { timeout: kPatience, polling: 50 });
}

test('the poster while the code loads', async (t) => {
  const dist = builtDist();
  const site = await serveFolder(dist);
  const { browser, close } = await launch();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-poster-'));
  t.after(async () => { await close(); await site.stop(); fs.rmSync(work, { recursive: true }); });

  await t.test('is the first and the largest paint, looks as the app\'s first frame, and ' +
               'gives way to the canvas', async () => {
    const context = await browser.createBrowserContext();
    const tab = await openTab(context, { width: 1180, height: 820, touch: true });
    await tab.evaluateOnNewDocument(() => {
      window.paints = { largest: [] };
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) {
          window.paints.largest.push({ id: e.element ? e.element.id : null, at: e.startTime });
        }
      }).observe({ type: 'largest-contentful-paint', buffered: true });
      // How many largest paints the browser had told of when the page asked for the code: its
      // download and start-up must not count as what the poster waited for.
      new MutationObserver((changes) => {
        for (const change of changes) {
          for (const node of change.addedNodes) {
            if (node.href && new URL(node.href).pathname.endsWith('/lumavoc.wasm') &&
                window.paints.whenCodeAsked === undefined) {
              window.paints.whenCodeAsked = window.paints.largest.length;
            }
          }
        }
      }).observe(document, { childList: true, subtree: true });
    });
    const code = await holdTheCode(tab);
    await tab.goto(site.base);
    await posterShown(tab);
    await tab.waitForFunction(() => window.paints.largest.length > 0 &&
      performance.getEntriesByName('first-contentful-paint').length > 0 &&
      window.paints.whenCodeAsked !== undefined, { polling: 50 });
    while (code.count() === 0) await new Promise((r) => setTimeout(r, 50));
    const before = await tab.evaluate(() => ({
      largest: window.paints.largest.map((p) => p.id),
      firstFrame: window.lumavocPage.firstFrameMs,
      canvasCovered: document.elementFromPoint(innerWidth / 2, innerHeight / 2).id,
      paintsToldWhenCodeAsked: window.paints.whenCodeAsked,
    }));
    assert.deepStrictEqual(before, { largest: ['poster'], firstFrame: null, canvasCovered: 'poster',
                                     paintsToldWhenCodeAsked: 1 });
    assert.ok(code.count() > 0, 'the code was asked for');

    // The poster is the menu as the app's renderer draws its first frame (t = 0).
    const posterShot = await tab.screenshot({ encoding: 'base64' });
    const lumavoc = path.join(kRoot, 'build/lumavoc');
    assert.ok(fs.existsSync(lumavoc), `${lumavoc} missing: build the desktop app first`);
    const shotFile = path.join(work, 'menu.png');
    execFileSync(lumavoc, ['--script', '-', '--data-dir', work, '--temp-dir', work],
                 { input: `shot ${shotFile}\n`, encoding: 'utf8' });
    const diff = await difference(tab, fs.readFileSync(shotFile).toString('base64'), posterShot);
    t.diagnostic(`poster against the renderer's first frame: ${JSON.stringify(diff)}`);
    // WebP at its quality and the stretch to this tablet: small differences, nothing shifted.
    assert.ok(diff.mean < 7 && diff.farShare < 0.05, JSON.stringify(diff));

    code.release();
    await app.waitForApp(tab);
    const after = await tab.evaluate(() => ({
      front: document.elementFromPoint(innerWidth / 2, innerHeight / 2).id,
      scene: JSON.parse(Module.lumavocDump()).scene,
      largest: window.paints.largest.map((p) => p.id),
    }));
    // The canvas lies over the poster, which stays the page's largest paint.
    assert.deepStrictEqual(after, { front: 'canvas', scene: 'menu', largest: ['poster'] });
    assert.deepStrictEqual(tab.log.errors, []);
    await context.close();
  });

  await t.test('a tap on the poster shows that it is coming and reaches the app', async () => {
    const context = await browser.createBrowserContext();
    const tab = await openTab(context, { width: 1180, height: 820, touch: true });
    const code = await holdTheCode(tab);
    await tab.goto(site.base);
    await posterShown(tab);
    // Where the Living Room's card is on the menu's first frame.
    await app.tapAt(tab, 102.4, 577, { touch: true });
    assert.strictEqual(await tab.evaluate(() =>
      document.getElementById('loading').classList.contains('coming')), true);
    code.release();
    await app.waitForApp(tab);
    await app.waitForScene(tab, 'Living Hall', 120000);
    assert.deepStrictEqual(tab.log.errors, []);
    await context.close();
  });
});

const kTablet = { width: 1180, height: 820, touch: true };
const kObjects = [1, 2, 3, 4, 5, 6].map((k) => 'objectButton' + k);
// Where a card or button lies on the menu, as shares of its width and height.
const box = (x, y, w, h) => ({ x: (x - w / 2) / 1024, y: (y - h / 2) / 768, w: w / 1024, h: h / 768 });
const kBedroomCard = box(307.2, 577, 205, 391.5);
const kFacebookButton = box(890.88, 40, 50, 50);

function isDone(id) {
  const e = JSON.parse(Module.lumavocDump()).elements.find((x) => x.id === id);
  return !!e && e.tint.every((v) => v === 255);
}

// Finishes the Living Hall and goes back to the menu, which shows the Bedroom open.
async function unlockBedroom(tab) {
  await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall');
  for (const id of kObjects) await app.tapUntil(tab, id, isDone, id);
  await app.tapUntil(tab, 'Menu', () => JSON.parse(Module.lumavocDump()).scene === 'menu');
  // Its lock opens as the menu's fade ends.
  await tab.waitForFunction(() => JSON.parse(Module.lumavocDump()).elements.some(
    (e) => e.label === 'Bedroom' && e.image === 'Menu/bedroom.png'));
}

// The menu's first frame as the app's renderer draws it on the desktop, on a platform.
function rendererShot(work, platform) {
  const lumavoc = path.join(kRoot, 'build/lumavoc');
  assert.ok(fs.existsSync(lumavoc), `${lumavoc} missing: build the desktop app first`);
  const dir = fs.mkdtempSync(path.join(work, 'shot-'));
  const file = path.join(dir, 'menu.png');
  execFileSync(lumavoc, ['--script', '-', '--data-dir', dir, '--temp-dir', dir, '--platform', platform],
               { input: `shot ${file}\n`, encoding: 'utf8' });
  return fs.readFileSync(file).toString('base64');
}

// Until the offline cache keeps a picture of a menu whose pictures include `image`. A menu is
// kept only if it comes to rest while its cloud is still left of the quiz button (else the
// page keeps nothing rather than a wrong picture), which a loaded machine can miss: the child
// then goes into the Living Hall and back, and the new menu is another chance.
async function keptMenuShows(tab, name, image) {
  const kept = (file, picture) => caches.match(file).then((response) => {
    const key = response && response.headers.get('X-Lumavoc-Menu');
    return !!key && decodeURIComponent(key).includes(JSON.stringify(picture));
  });
  for (let chance = 1; ; chance++) {
    try {
      await tab.waitForFunction(kept, { timeout: kMenuChanceMs, polling: 200 }, name, image);
      return;
    } catch (e) {
      if (chance === kMenuChances) throw e;
    }
    await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall');
    await app.tapUntil(tab, 'Menu', () => JSON.parse(Module.lumavocDump()).scene === 'menu');
  }
}
// A menu's chance is over 20 s after it was made; a minute is patience enough for that.
const kMenuChanceMs = 60000;
const kMenuChances = 3;

// Opens the page with its code held, until its poster is on screen: the poster's address and
// a screenshot of it, and the held code.
async function posterOf(browser, base, options = kTablet, agent = null) {
  const tab = await openTab(browser, options);
  if (agent) await tab.setUserAgent(agent);
  const code = await app.holdTheCompile(tab);
  await tab.goto(base);
  await posterShown(tab);
  const src = await tab.evaluate(() => document.getElementById('poster').getAttribute('src'));
  return { tab, code, src, shot: await tab.screenshot({ encoding: 'base64' }) };
}

// The canvas' own first frame once the held code runs.
async function firstFrameAfter(visit) {
  assert.strictEqual(await visit.tab.evaluate(() => window.lumavocPage.firstFrameMs), null,
                     'the code ran before it was let');
  await visit.code.release();
  await app.waitForApp(visit.tab);
  assert.strictEqual((await app.dump(visit.tab)).scene, 'menu');
  return visit.tab.screenshot({ encoding: 'base64' });
}

test('a returning child\'s poster is the menu seen last, in this build only', async (t) => {
  // A copy of the build, which the test deploys again as a new build.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-kept-'));
  const dist = path.join(work, 'dist');
  fs.cpSync(builtDist(), dist, { recursive: true });
  const site = await serveFolder(dist, { httpCache: 'validated' });
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); fs.rmSync(work, { recursive: true }); });

  // The first visit: the build's poster; the child opens the Bedroom.
  const first = await posterOf(browser, site.base);
  assert.strictEqual(first.src, 'poster@1x.webp');
  const buildPoster = first.shot;
  await firstFrameAfter(first);
  await unlockBedroom(first.tab);
  await keptMenuShows(first.tab, 'last-menu@1x.webp', 'Menu/bedroom.png');
  await app.waitForSaved(first.tab);
  assert.deepStrictEqual(first.tab.log.errors, []);
  await first.tab.close();

  await t.test('the next visit shows that menu before the code runs, from the offline cache, ' +
               'and the canvas takes over with the same picture', async () => {
    site.served.length = 0;
    const second = await posterOf(browser, site.base);
    const fetched = site.served.map((s) => s.path);
    const drawn = await firstFrameAfter(second);
    const opened = await difference(second.tab, buildPoster, second.shot, kBedroomCard);
    const same = await difference(second.tab, drawn, second.shot);
    t.diagnostic(`Bedroom card against the build's poster: ${JSON.stringify(opened)}; ` +
                 `poster against the canvas: ${JSON.stringify(same)}`);
    assert.ok(opened.mean > 20, 'the poster shows the Bedroom open: ' + JSON.stringify(opened));
    assert.ok(same.mean < 7 && same.farShare < 0.05, JSON.stringify(same));
    assert.ok(!fetched.some((p) => /poster|last-menu/.test(p)), JSON.stringify(fetched));
    assert.deepStrictEqual(second.tab.log.errors, []);
    await second.tab.close();
  });

  await t.test('a new build shows its own poster, not the picture the build before kept',
               async () => {
    const worker = path.join(dist, 'sw.js');
    const build = 'feedfacefeedface';
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8')
      .replace(/const BUILD = "[^"]*";/, `const BUILD = "${build}";`));
    // The build before answers until its tabs are closed; each visit's code is held, so that
    // the new build's first visit is the one that shows what it has kept: nothing yet.
    // (How the new worker comes to take over is page.test.js's business: here it is told to.)
    const before = await posterOf(browser, site.base);
    await before.tab.waitForFunction(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.waiting);
    }, { timeout: kPatience, polling: 200 });
    const cdp = await before.tab.createCDPSession();
    await cdp.send('ServiceWorker.enable');
    await cdp.send('ServiceWorker.skipWaiting', { scopeURL: site.base });
    await before.tab.waitForFunction(async (name) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('lumavoc-'));
      return keys.length === 1 && keys[0] === name;
    }, { timeout: kPatience, polling: 200 }, `lumavoc-${build}`);
    await before.tab.close();
    const visit = await posterOf(browser, site.base);
    const own = await difference(visit.tab, buildPoster, visit.shot);
    t.diagnostic(`the new build's poster against the build's: ${JSON.stringify(own)}`);
    assert.ok(own.mean < 2, JSON.stringify(own));
    // Its app shows the Bedroom open, and the new build keeps that menu for the next visit.
    await firstFrameAfter(visit);
    await keptMenuShows(visit.tab, 'last-menu@1x.webp', 'Menu/bedroom.png');
    await visit.tab.close();
  });
});

test('the poster of the page\'s platform', async (t) => {
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-platform-'));
  t.after(async () => { await close(); await site.stop(); fs.rmSync(work, { recursive: true }); });
  const shots = { 'iPhone OS': rendererShot(work, 'iPhone OS'), Win: rendererShot(work, 'Win') };
  const plain = await posterOf(browser, site.base);
  await plain.tab.close();
  const ipad = 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 ' +
    '(KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1';
  const windows = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 ' +
    '(KHTML, like Gecko) Chrome/120.0 Safari/537.36';
  const cases = [
    { what: '"iPhone OS" asked in the address', search: '?platform=iPhone%20OS', dpr: 1,
      platform: 'iPhone OS', poster: 'poster-iphone@1x.webp', facebook: true },
    { what: 'an iPad at 2x', agent: ipad, dpr: 2, platform: 'iPhone OS',
      poster: 'poster-iphone@2x.webp', facebook: true },
    { what: 'a Windows tablet', agent: windows, dpr: 1, platform: 'Win', poster: 'poster@1x.webp',
      facebook: false },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      // Each case in a profile of its own: no worker answers with a kept menu.
      const context = await browser.createBrowserContext();
      const visit = await posterOf(context, site.base + (c.search || ''),
                                   Object.assign({}, kTablet, { dpr: c.dpr }), c.agent);
      assert.strictEqual(visit.src, c.poster);
      const button = await difference(visit.tab, plain.shot, visit.shot, kFacebookButton);
      assert.strictEqual(button.mean > 20, c.facebook, JSON.stringify(button));
      // The platform's menu as the renderer draws its first frame, which the canvas then shows.
      const same = await difference(visit.tab, shots[c.platform], visit.shot);
      t.diagnostic(`${c.what}: poster against the renderer's first frame ${JSON.stringify(same)}`);
      assert.ok(same.mean < 7 && same.farShare < 0.05, JSON.stringify(same));
      await firstFrameAfter(visit);
      assert.strictEqual((await app.dump(visit.tab)).elements.some((e) => e.id === 'facebookButton'),
                         c.facebook);
      assert.strictEqual((await visit.tab.evaluate(() => window.lumavocPage.platform)), c.platform);
      await context.close();
    });
  }
});
