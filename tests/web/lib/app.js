// Driving the built app in a tab: waiting for its first frame, reading its dump (the same JSON
// as the script driver's `dump`), and touching canvas points through the canvas as the app lays
// it on the page.
'use strict';

const { kPatience } = require('./browser');

const kCanvas = { width: 1024, height: 768 };

// Until the app shows a scene: its first frame may come while the stored progress is still
// being read, before any scene exists.
async function waitForApp(tab, timeout = kPatience) {
  await tab.waitForFunction(() => window.lumavocPage && lumavocPage.firstFrameMs !== null &&
    window.Module && typeof Module.lumavocDump === 'function' &&
    JSON.parse(Module.lumavocDump()).scene !== '', { timeout, polling: 100 });
}

// Holds the compiling of the page's code until release() (before the page is opened): as on a
// slow device, everything else the page does before its code runs goes on meanwhile. Unlike
// holding the code's download, it holds the code the offline worker answers with too.
async function holdTheCompile(tab) {
  await tab.evaluateOnNewDocument(() => {
    const gate = new Promise((resolve) => { window.releaseTheCode = resolve; });
    for (const name of ['instantiateStreaming', 'instantiate', 'compileStreaming', 'compile']) {
      const real = WebAssembly[name];
      if (real) WebAssembly[name] = (...args) => gate.then(() => real.apply(WebAssembly, args));
    }
  });
  return { release: () => tab.evaluate(() => window.releaseTheCode()) };
}

async function dump(tab) {
  return JSON.parse(await tab.evaluate(() => Module.lumavocDump()));
}

function waitForScene(tab, name, timeout = kPatience) {
  return tab.waitForFunction((n) => JSON.parse(Module.lumavocDump()).scene === n,
                             { timeout, polling: 100 }, name);
}

// The front-most element whose id, image, text or label is `selector`, as `tap-on` finds it.
async function find(tab, selector) {
  const d = await dump(tab);
  const hit = d.elements.filter((e) => [e.id, e.image, e.text, e.label].includes(selector)).pop();
  if (!hit) throw new Error(`no "${selector}" in scene ${d.scene}`);
  return hit;
}

// Where the app lays its canvas in the page: stretched over all of it, each axis on its own, or
// (the parent area's "Keep the pictures' shape") fitted inside it and centred, as the app
// rounds it.
async function canvasInPage(tab) {
  const [w, h, kept] = await tab.evaluate(() => [innerWidth, innerHeight,
    typeof Module.lumavocKeepsShape === 'function' && Module.lumavocKeepsShape()]);
  if (!kept) return { left: 0, top: 0, scaleX: w / kCanvas.width, scaleY: h / kCanvas.height };
  const scale = Math.min(w / kCanvas.width, h / kCanvas.height);
  return { left: Math.floor((w - kCanvas.width * scale) / 2),
           top: Math.floor((h - kCanvas.height * scale) / 2), scaleX: scale, scaleY: scale };
}

// A canvas point in page pixels.
async function toPage(tab, x, y) {
  const c = await canvasInPage(tab);
  return [c.left + x * c.scaleX, c.top + y * c.scaleY];
}

async function tapAt(tab, x, y, { touch = false } = {}) {
  const [px, py] = await toPage(tab, x, y);
  if (touch) await tab.touchscreen.tap(px, py);
  else await tab.mouse.click(px, py);
}

async function tapOn(tab, selector, options) {
  const e = await find(tab, selector);
  await tapAt(tab, e.x, e.y, options);
}

// Taps until `done` holds in the page: a tap that lands during a fade or under an overlay
// that swallows it is tried again. Each try waits long enough for a tap that was taken to show
// on a loaded machine: tapping again too soon may land on what the first tap brought up.
async function tapUntil(tab, selector, done, arg, { touch = false, tries = 8, each = 20000 } = {}) {
  for (let i = 0; i < tries; i++) {
    await tapOn(tab, selector, { touch });
    try {
      await tab.waitForFunction(done, { timeout: each, polling: 100 }, arg);
      return;
    } catch (e) { /* not yet: again */ }
  }
  throw new Error(`tapping "${selector}" did not take effect`);
}

// The time IDBFS last wrote a file (ms since the epoch), or 0: progress is on disk once this
// moves past the moment of the change.
function storedFileTime(tab, file) {
  return tab.evaluate((f) => new Promise((resolve) => {
    let open;
    try { open = indexedDB.open('/data'); } catch (e) { resolve(0); return; }
    open.onerror = () => resolve(0);
    open.onsuccess = () => {
      const db = open.result;
      try {
        const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(f);
        get.onsuccess = () => { resolve(get.result ? Number(get.result.timestamp) : 0); db.close(); };
        get.onerror = () => { resolve(0); db.close(); };
      } catch (e) { resolve(0); db.close(); }
    };
  }), file);
}

// Waits until the progress store's file in IndexedDB was written at or after `since` (ms since
// the epoch; 0: written at all).
async function waitForStored(tab, since = 0, timeout = kPatience) {
  const end = Date.now() + timeout;
  for (;;) {
    const at = await storedFileTime(tab, '/data/data.db');
    if (at > 0 && at >= since) return at;
    if (Date.now() > end) throw new Error('the progress store was not written to IndexedDB');
    await tab.waitForFunction(() => new Promise((r) => setTimeout(() => r(true), 200)));
  }
}

// Waits until the page has stored everything it holds: a save has gone through and none is
// running, asked for or waiting to be tried again, twice in a row a little apart (the app asks
// for a save in the frame after any change of its files).
async function waitForSaved(tab, timeout = kPatience) {
  const idle = () => tab.evaluate(() => {
    const s = Module.lumavocStorage;
    return !!s && s.ready && s.saves > 0 && !s.saving && !s.again && !s.timer && !s.memoryOnly;
  });
  const end = Date.now() + timeout;
  for (;;) {
    if (await idle()) {
      await new Promise((r) => setTimeout(r, 500));
      if (await idle()) return;
    }
    if (Date.now() > end) throw new Error('the page did not finish storing its progress');
    await new Promise((r) => setTimeout(r, 200));
  }
}

// The parental gate, answered as a grown-up who reads English would: the number its question
// spells out, typed digit by digit on its keypad.
const kOnes = ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
const kTeens = ['ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen',
  'seventeen', 'eighteen', 'nineteen'];
const kTens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];

// "Please type three hundred and forty-seven": 347.
function numberFromWords(question) {
  const words = question.replace(/^Please type\s+/, '').split(/[\s-]+/).filter((w) => w && w !== 'and');
  let number = 0;
  for (const word of words) {
    if (word === 'hundred') number *= 100;
    else if (kOnes.indexOf(word) > 0) number += kOnes.indexOf(word);
    else if (kTeens.indexOf(word) >= 0) number += 10 + kTeens.indexOf(word);
    else if (kTens.indexOf(word) >= 2) number += 10 * kTens.indexOf(word);
    else throw new Error(`no number in words in "${question}"`);
  }
  if (number <= 0) throw new Error(`no number in words in "${question}"`);
  return number;
}

async function solveGate(tab, options) {
  await tab.waitForFunction(() => JSON.parse(Module.lumavocDump()).elements
    .some((e) => e.id === 'gateQuestion'), { timeout: kPatience, polling: 100 });
  const question = await find(tab, 'gateQuestion');
  for (const digit of String(numberFromWords(question.text))) {
    await tapOn(tab, `gateDigit${digit}`, options);
  }
}

module.exports = { waitForApp, holdTheCompile, dump, waitForScene, find, canvasInPage, tapAt, tapOn,
                   tapUntil, storedFileTime,
                   waitForStored, waitForSaved, solveGate, numberFromWords, kCanvas, kPatience };
