// The progress in IndexedDB with the built app in headless Chromium: two tabs of one profile
// never write older progress over newer (a language change, a tab shown and hidden again, a
// tab closed), and a save the browser refuses or cannot make (no quota, the site's data
// cleared) is tried again, with the parent area saying so while the refusal lasts.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { serveFolder } = require('./lib/server');
const { launch, openTab, kPatience } = require('./lib/browser');
const { builtDist } = require('./lib/dist');
const app = require('./lib/app');

const kObjects = [1, 2, 3, 4, 5, 6].map((k) => 'objectButton' + k);

function isDone(id) {
  const e = JSON.parse(Module.lumavocDump()).elements.find((x) => x.id === id);
  return !!e && e.tint.every((v) => v === 255);
}

async function openApp(browser, site) {
  const tab = await openTab(browser);
  await tab.goto(site.base);
  await app.waitForApp(tab);
  return tab;
}

async function enterLivingHall(tab) {
  await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall');
}

// Finishes the Living Hall and waits until this tab has stored it.
async function finishLivingHall(tab) {
  await enterLivingHall(tab);
  let changed = 0;
  for (const id of kObjects) {
    changed = Date.now();
    await app.tapUntil(tab, id, isDone, id);
  }
  await app.waitForStored(tab, changed);
}

// Taps the room's language button until its first word changes; the word then.
async function changeLanguage(tab) {
  const before = (await app.find(tab, 'wordLabel1')).text;
  await app.tapUntil(tab, 'languageButton', (b) => JSON.parse(Module.lumavocDump()).elements
    .find((e) => e.id === 'wordLabel1').text !== b, before);
  return (await app.find(tab, 'wordLabel1')).text;
}

// Whether what is stored has the Living Hall finished, as a new tab of the profile sees it.
async function storedHallFinished(browser, site) {
  const tab = await openApp(browser, site);
  const bedroom = (await app.find(tab, 'Bedroom')).image;
  await tab.close();
  return bedroom === 'Menu/bedroom.png';
}

// The page's saving gone quiet: none running, none asked for.
function saveSettled(tab) {
  return tab.waitForFunction(() => {
    const s = Module.lumavocStorage;
    return s && !s.saving && !s.busy && !s.again;
  }, { timeout: kPatience, polling: 100 });
}

// The tab has stored its progress and saves nothing more, so that what is stored afterwards is
// the other tabs' doing alone: a save of its own (when the tab that checks hides it) would put
// its progress back over whatever they wrote.
function stopSaving(tab) {
  return tab.evaluate(() => {
    Module.lumavocSave = () => {};
    Module.lumavocFlush = () => {};
  });
}

// A tab opened later hides the ones before it, whose frames then stop.
async function showTab(tab) {
  await tab.bringToFront();
  await tab.waitForFunction(() => document.visibilityState === 'visible');
}

async function setVisibility(tab, state) {
  await tab.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { get: () => s, configurable: true });
    Object.defineProperty(document, 'hidden', { get: () => s === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

test('progress read before the code has compiled is the progress the app starts with',
     async (t) => {
  // The stored progress is read while the code compiles; on a slow device the reading is over
  // first, before the module's memory (where its files live) exists.
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  const first = await openApp(browser, site);
  await finishLivingHall(first);
  await first.close();

  const tab = await openTab(browser);
  const code = await app.holdTheCompile(tab);
  await tab.goto(site.base);
  await tab.waitForFunction(() => window.Module && Module.lumavocStorage && Module.lumavocStorage.ready,
                            { timeout: kPatience, polling: 50 });
  await code.release();
  await app.waitForApp(tab);
  assert.strictEqual((await app.find(tab, 'Bedroom')).image, 'Menu/bedroom.png');
  assert.deepStrictEqual(tab.log.console.filter((l) => /not loaded from IndexedDB/.test(l)), []);
});

test('two tabs of one profile never store older progress over newer', async (t) => {
  const site = await serveFolder(builtDist());
  t.after(() => site.stop());

  // The earlier tab was opened first and never saw the later tab's finish; then it...
  const cases = [
    {
      what: 'changes the language',
      before: enterLivingHall,
      async act(earlier) {
        await showTab(earlier);
        const changed = Date.now();
        await changeLanguage(earlier);
        await app.waitForStored(earlier, changed);
        await saveSettled(earlier);
      },
    },
    {
      what: 'is brought to the front and left',
      async act(earlier, later) {
        await showTab(earlier);
        await saveSettled(earlier);
        await later.bringToFront();
        await earlier.waitForFunction(() => document.visibilityState === 'hidden');
        await saveSettled(earlier);
      },
    },
    {
      what: 'is closed',
      async act(earlier) {
        // Closing may end the page before the save it starts is through; the page is told it
        // is being left first, as the browser tells it, so that the save surely runs.
        await earlier.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
        await saveSettled(earlier);
        await earlier.close();
      },
    },
  ];
  for (const c of cases) {
    await t.test(`the later tab finishes the Living Hall; the earlier tab ${c.what}`, async () => {
      const { browser, close } = await launch();
      try {
        const earlier = await openApp(browser, site);
        await app.waitForStored(earlier);
        if (c.before) await c.before(earlier);
        const later = await openApp(browser, site);
        await finishLivingHall(later);
        await stopSaving(later);
        await c.act(earlier, later);
        assert.ok(await storedHallFinished(browser, site), 'the Living Hall\'s finish was lost');
        assert.deepStrictEqual(earlier.isClosed() ? [] : earlier.log.errors, []);
      } finally {
        await close();
      }
    });
  }

  await t.test('a language changed in one tab and a room finished in the other both stay',
               async () => {
    const { browser, close } = await launch();
    try {
      const earlier = await openApp(browser, site);
      await enterLivingHall(earlier);
      const later = await openApp(browser, site);
      await finishLivingHall(later);
      await showTab(earlier);
      const malay = await changeLanguage(earlier);
      await saveSettled(earlier);
      const third = await openApp(browser, site);
      assert.strictEqual((await app.find(third, 'Bedroom')).image, 'Menu/bedroom.png');
      await enterLivingHall(third);
      assert.strictEqual((await app.find(third, 'wordLabel1')).text, malay);
    } finally {
      await close();
    }
  });
});

// Chromium does not hold IndexedDB to a quota set through DevTools (Storage.
// overrideQuotaForOrigin: writes of 8 MB still go through under a quota of 1000 bytes), so the
// refusal is made where the browser makes it: each write goes through, then its transaction
// is aborted as it would be for want of quota, with no request failing.
function refuseSaves(tab) {
  return tab.evaluateOnNewDocument(() => {
    window.lumavocRefuseSaves = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      if (window.lumavocRefuseSaves) {
        const tx = this.transaction;
        request.addEventListener('success', () => { try { tx.abort(); } catch (e) { /* over */ } });
      }
      return request;
    };
  });
}

// Opens the parent area from the menu, through the gate; its texts.
async function parentAreaTexts(tab) {
  await app.tapUntil(tab, 'infoButton',
                     () => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === 'parentButton'));
  await app.tapUntil(tab, 'parentButton',
                     () => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === 'gateQuestion'));
  await app.solveGate(tab);
  await tab.waitForFunction(() => JSON.parse(Module.lumavocDump()).elements
    .some((e) => e.id === 'parentArea'), { timeout: kPatience, polling: 100 });
  return (await app.dump(tab)).elements;
}

const kNotSaved = 'Progress is not being saved on this device: it will be lost when the app is closed.';

test('a save the browser refuses is a failed save, tried again', async (t) => {
  const site = await serveFolder(builtDist());
  t.after(() => site.stop());
  const origin = new URL(site.base).origin;

  await t.test('no quota at the first save: once it is back, the progress is stored', async () => {
    const { browser, close } = await launch();
    try {
      const tab = await openTab(browser);
      await refuseSaves(tab);
      await tab.goto(site.base);
      await app.waitForApp(tab);
      // The first-run rows' save has been tried and refused.
      await tab.waitForFunction(() => Module.lumavocStorage.failures > 0 || Module.lumavocStorage.busy,
                                { timeout: kPatience, polling: 100 });
      assert.strictEqual(await app.storedFileTime(tab, '/data/data.db'), 0);
      await tab.evaluate(() => { window.lumavocRefuseSaves = false; });
      // Tried again on a timer, without any change; then with the next change.
      await app.waitForStored(tab, 0, 60000);
      await finishLivingHall(tab);
      await tab.close();
      assert.ok(await storedHallFinished(browser, site));
    } finally {
      await close();
    }
  });

  await t.test('a refusal that lasts is told in the parent area, and saving starts again',
               async () => {
    const { browser, close } = await launch();
    try {
      const tab = await openTab(browser);
      await refuseSaves(tab);
      await tab.goto(site.base);
      await app.waitForApp(tab);
      await tab.waitForFunction(() => Module.lumavocStorage.memoryOnly !== '',
                                { timeout: kPatience, polling: 200 });
      const texts = await parentAreaTexts(tab);
      const line = texts.find((e) => e.id === 'parentNotSaved');
      assert.ok(line, JSON.stringify(texts.map((e) => e.id || e.text)));
      assert.strictEqual(line.text, kNotSaved);
      assert.ok(tab.log.console.some((l) => l.startsWith('Progress kept in memory only:')),
                tab.log.console.join('\n'));

      // The quota back, the next visibility change stores the progress, and the parent area
      // says nothing more.
      await tab.evaluate(() => { window.lumavocRefuseSaves = false; });
      await setVisibility(tab, 'hidden');
      await app.waitForStored(tab);
      await setVisibility(tab, 'visible');
      await tab.waitForFunction(() => Module.lumavocStorage.memoryOnly === '', { polling: 100 });
      await app.tapOn(tab, 'parentClose');
      const again = await parentAreaTexts(tab);
      assert.ok(!again.some((e) => e.id === 'parentNotSaved'));
      assert.ok(tab.log.console.some((l) => l === 'Progress saved in the browser\'s storage again'),
                tab.log.console.join('\n'));
    } finally {
      await close();
    }
  });

  await t.test('the site\'s data cleared mid-run: the next change is stored again', async () => {
    const { browser, close } = await launch();
    try {
      const tab = await openApp(browser, site);
      await app.waitForStored(tab);
      await saveSettled(tab);
      const cdp = await tab.createCDPSession();
      await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
      await finishLivingHall(tab);
      assert.strictEqual(await tab.evaluate(() => Module.lumavocStorage.memoryOnly), '');
      await tab.close();
      assert.ok(await storedHallFinished(browser, site));
    } finally {
      await close();
    }
  });
});
