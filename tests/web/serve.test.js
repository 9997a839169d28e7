// `scripts/web serve` (tools/web/serve-nginx: Debian's nginx with web/server/): the files compressed
// at build time as the bodies, the right types, validators and cache rules, the security
// headers on every answer; the app runs under them; and a second visit fetches nothing but the
// worker's own check.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { serveWithNginx } = require('./lib/nginx');
const { serveFolder } = require('./lib/server');
const { launch, openTab, kPatience } = require('./lib/browser');
const { builtDist } = require('./lib/dist');
const app = require('./lib/app');

function get(base, file, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(new URL(file, base), { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const kSecurity = ['content-security-policy', 'x-content-type-options', 'referrer-policy',
                   'x-frame-options'];

test('the project\'s web server', async (t) => {
  const dist = builtDist();
  const site = await serveWithNginx(dist);
  t.after(() => site.stop());

  await t.test('answers with the precompressed file the browser accepts, typed and checked', async () => {
    const cases = [
      { file: 'lumavoc.wasm', type: 'application/wasm', accept: 'gzip, deflate, br', enc: 'br' },
      { file: 'lumavoc.wasm', type: 'application/wasm', accept: 'gzip', enc: 'gz' },
      { file: 'lumavoc.wasm', type: 'application/wasm', accept: '', enc: null },
      { file: 'lumavoc.js', type: 'text/javascript; charset=utf-8', accept: 'br', enc: 'br' },
      { file: 'index.html', type: 'text/html; charset=utf-8', accept: 'br', enc: 'br' },
      { file: 'poster@1x.webp', type: 'image/webp', accept: 'br', enc: null },
    ];
    for (const c of cases) {
      const r = await get(site.base, c.file, { 'Accept-Encoding': c.accept });
      const expected = fs.readFileSync(path.join(dist, c.enc ? `${c.file}.${c.enc}` : c.file));
      const label = JSON.stringify(c);
      assert.strictEqual(r.status, 200, label);
      assert.strictEqual(r.headers['content-type'], c.type, label);
      assert.strictEqual(r.headers['content-encoding'], c.enc === 'gz' ? 'gzip' : (c.enc || undefined), label);
      assert.ok(r.body.equals(expected), `${label}: the body is not the file as built`);
      assert.ok(r.headers.etag && r.headers['last-modified'], label);
      assert.match(r.headers['cache-control'], /no-cache/, label);
      for (const h of kSecurity) assert.ok(r.headers[h], `${label}: no ${h}`);
      // Asked again with its validator: nothing is sent.
      const again = await get(site.base, c.file, { 'Accept-Encoding': c.accept, 'If-None-Match': r.headers.etag });
      assert.strictEqual(again.status, 304, label);
      assert.strictEqual(again.body.length, 0, label);
    }
  });

  await t.test('security headers as the page needs them, also on what is not there', async () => {
    for (const file of ['', 'nothing-here.js', 'icon-192.png']) {
      const r = await get(site.base, file);
      const csp = r.headers['content-security-policy'] || '';
      assert.match(csp, /default-src 'self'/, file);
      assert.match(csp, /frame-ancestors 'none'/, file);
      assert.match(csp, /script-src 'self' 'wasm-unsafe-eval'/, file);
      assert.doesNotMatch(csp, /'unsafe-eval'/, file);
      assert.strictEqual(r.headers['x-content-type-options'], 'nosniff', file);
      assert.ok(r.headers['referrer-policy'], file);
    }
    assert.strictEqual((await get(site.base, 'nothing-here.js')).status, 404);
    assert.match((await get(site.base, 'icon-192.png')).headers['cache-control'], /max-age=604800/);
  });

  await t.test('an absent settings.json is "no content", which the page takes as none', async () => {
    if (fs.existsSync(path.join(dist, 'settings.json'))) return;
    const r = await get(site.base, 'settings.json');
    assert.strictEqual(r.status, 204);
  });

  await t.test('in Chromium the app starts under those headers, with nothing logged as an error',
               async () => {
    const { browser, close } = await launch();
    try {
      const tab = await openTab(browser, { width: 1024, height: 768, touch: true });
      const cdp = await tab.createCDPSession();
      await cdp.send('Network.enable');
      const encodings = {};
      cdp.on('Network.responseReceived', (e) => {
        encodings[new URL(e.response.url).pathname] = e.response.headers['content-encoding'] ||
          e.response.headers['Content-Encoding'] || null;
      });
      const logged = [];
      tab.on('console', (m) => { if (m.type() === 'error') logged.push(m.text()); });
      await tab.goto(site.base);
      await app.waitForApp(tab);
      assert.strictEqual((await app.dump(tab)).scene, 'menu');
      assert.strictEqual(encodings['/lumavoc.wasm'], 'br');
      assert.strictEqual(encodings['/lumavoc.js'], 'br');
      assert.deepStrictEqual({ errors: tab.log.errors, logged }, { errors: [], logged: [] });
    } finally {
      await close();
    }
  });
});

test('a second visit fetches nothing but the worker\'s check', async (t) => {
  const site = await serveFolder(builtDist(), { httpCache: 'validated' });
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  // What a first start fetches: the menu's packs, the music, the sharing screens and the one
  // room open on a first visit. Each comes in its own time, so the test waits for them all.
  const kStartPacks = ['menu', 'menu-later', 'music', 'share', 'Living%20Hall'];
  const startPacksFetched = (names) => performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname)
    .filter((p) => p.endsWith('.pack'))
    .filter((p, i, all) => all.indexOf(p) === i && names.some((n) => p.startsWith(`/packs/${n}@`)))
    .length === names.length;
  const first = await openTab(browser, { width: 1024, height: 768, touch: true });
  await first.goto(site.base);
  await app.waitForApp(first);
  await first.waitForFunction(startPacksFetched, { timeout: kPatience, polling: 100 }, kStartPacks);
  // The worker is in charge and keeps this build's files and every pack fetched.
  await first.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const keys = (await caches.keys()).filter((k) => k.startsWith('lumavoc-'));
    if (keys.length !== 1) return false;
    const cache = await caches.open(keys[0]);
    const kept = (await cache.keys()).map((r) => new URL(r.url).pathname);
    const fetched = performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)
      .filter((p) => p.endsWith('.pack'));
    return kept.includes('/lumavoc.wasm') && fetched.every((p) => kept.includes(p));
  }, { timeout: kPatience, polling: 200 });
  await first.close();
  // The worker checked what the page had just downloaded, and did not download it again.
  const downloads = {};
  for (const s of site.served.filter((s) => s.status === 200)) {
    downloads[s.path] = (downloads[s.path] || 0) + 1;
  }
  assert.deepStrictEqual(Object.entries(downloads).filter(([p, n]) => n > 1 && p !== '/sw.js'), [],
                         JSON.stringify(site.served));

  site.served.length = 0;
  const second = await openTab(browser, { width: 1024, height: 768, touch: true });
  await second.goto(site.base);
  await app.waitForApp(second);
  // The packs the app asks for after its first frame come from the worker too.
  await second.waitForFunction(startPacksFetched, { timeout: kPatience, polling: 100 }, kStartPacks);
  const fetched = [...new Set(site.served.map((s) => s.path))].sort();
  // The worker's check of itself; the deployment's settings are always asked first.
  assert.deepStrictEqual(fetched.filter((p) => p !== '/sw.js' && p !== '/settings.json'), [],
                         JSON.stringify(fetched));
});
