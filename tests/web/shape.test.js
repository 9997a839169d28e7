// The parent area's "Keep the pictures' shape" in headless Chromium, on a screen wider than the
// canvas: off at first, the menu stretched over the whole page; switched on, the canvas fitted
// inside it with bars in the colour behind the scenes, taps on a bar touching nothing and taps
// on the canvas landing through the same fit; kept across a reload in the stored data.db.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { serveFolder } = require('./lib/server');
const { launch, openTab, kPatience } = require('./lib/browser');
const { builtDist } = require('./lib/dist');
const { colourShare } = require('./lib/pixels');
const app = require('./lib/app');

const kBackground = [165, 191, 126];
// 1280 x 720: kept in shape, the canvas is 960 wide, from 160 to 1120.
const kScreen = { width: 1280, height: 720 };
const kLeftBar = { x: 0, y: 0, width: 150, height: 720 };
const kRightBar = { x: 1130, y: 0, width: 150, height: 720 };

const has = (id) => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === id);

// The share of a part of the page in the colour behind the scenes.
async function backgroundShare(tab, clip) {
  return colourShare(tab, await tab.screenshot({ encoding: 'base64', clip }), kBackground, 3);
}

async function openParentArea(tab) {
  await app.tapUntil(tab, 'infoButton', has, 'parentButton');
  await app.tapUntil(tab, 'parentButton', has, 'gateQuestion');
  await app.solveGate(tab);
  await tab.waitForFunction(has, { timeout: kPatience, polling: 100 }, 'parentKeepShape');
}

function keepsShape() {
  return Module.lumavocKeepsShape();
}

test('keeping the pictures\' shape on a wide screen', async (t) => {
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch(kScreen);
  t.after(async () => { await close(); await site.stop(); });
  const tab = await openTab(browser, kScreen);

  await t.test('off at first: the menu is stretched over the whole page', async () => {
    await tab.goto(site.base);
    await app.waitForApp(tab);
    assert.strictEqual(await tab.evaluate(keepsShape), false);
    const canvas = await app.canvasInPage(tab);
    assert.deepStrictEqual([canvas.left, canvas.top], [0, 0]);
    // The menu's picture reaches the page's edges: little of them is plain background.
    assert.ok(await backgroundShare(tab, kLeftBar) < 0.9);
    assert.ok(await backgroundShare(tab, kRightBar) < 0.9);
  });

  await t.test('switched on in the parent area: bars beside the canvas, taps through the fit',
               async () => {
    await openParentArea(tab);
    assert.strictEqual((await app.find(tab, 'parentKeepShape')).image, 'Menu/toggle_off.png');
    await app.tapUntil(tab, 'parentKeepShape', keepsShape);
    await tab.waitForFunction(() => JSON.parse(Module.lumavocDump()).elements
      .some((e) => e.id === 'parentKeepShape' && e.image === 'Menu/toggle_on.png'),
                              { timeout: kPatience, polling: 100 });
    const canvas = await app.canvasInPage(tab);
    assert.deepStrictEqual([canvas.left, canvas.top, canvas.scaleX], [160, 0, 0.9375]);
    // Drawn by the next frame: wait for the bars rather than for a frame count.
    await tab.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => r(true))));
    for (const bar of [kLeftBar, kRightBar]) {
      const share = await backgroundShare(tab, bar);
      assert.ok(share > 0.99, `${JSON.stringify(bar)}: ${share}`);
    }
    // A tap on a bar, where the stretched canvas had the area's close button's row, does
    // nothing; the close button tapped where the fit puts it closes the area.
    const closeButton = await app.find(tab, 'parentClose');
    await tab.mouse.click(1200, closeButton.y * 0.9375);
    await new Promise((r) => setTimeout(r, 500));
    assert.ok(await tab.evaluate(has, 'parentArea'));
    await app.tapUntil(tab, 'parentClose', (id) => !JSON.parse(Module.lumavocDump()).elements
      .some((e) => e.id === id), 'parentArea');
    assert.deepStrictEqual(tab.log.errors, []);
  });

  await t.test('kept in the stored data.db: a reload keeps the shape, and off stretches again',
               async () => {
    await app.waitForSaved(tab);
    await tab.reload();
    await app.waitForApp(tab);
    assert.strictEqual(await tab.evaluate(keepsShape), true);
    await tab.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => r(true))));
    assert.ok(await backgroundShare(tab, kLeftBar) > 0.99);
    await tab.waitForFunction(has, { timeout: kPatience, polling: 100 }, 'infoButton');
    await openParentArea(tab);
    assert.strictEqual((await app.find(tab, 'parentKeepShape')).image, 'Menu/toggle_on.png');
    await app.tapUntil(tab, 'parentKeepShape', () => !Module.lumavocKeepsShape());
    await app.tapUntil(tab, 'parentClose', (id) => !JSON.parse(Module.lumavocDump()).elements
      .some((e) => e.id === id), 'parentArea');
    await tab.waitForFunction(() => new Promise((r) => requestAnimationFrame(() => r(true))));
    assert.ok(await backgroundShare(tab, kLeftBar) < 0.9);
  });
});
