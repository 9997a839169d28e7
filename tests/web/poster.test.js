// The built page before its code runs: the menu's picture (the poster) is what the browser
// paints first and counts as its largest paint, the canvas takes over with the app's first
// frame, and a tap on the poster while the code loads reaches the app.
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
