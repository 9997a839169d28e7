// The security headers as `scripts/web serve` sends them (nginx, with the headers that
// tools/web/make-headers writes), and the built app under them in headless Chromium: the menu,
// a room, the sharing flow through the graph stand-in with its sign-in pop-up, all without a
// single policy violation; and no other site can frame the page.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serveFolder } = require('./lib/server');
const { serveWithNginx } = require('./lib/nginx');
const { launch, openTab, kPatience } = require('./lib/browser');
const { builtDist, kRoot } = require('./lib/dist');
const { startGraphService } = require('./lib/graph-service');
const app = require('./lib/app');

// The built page in a folder of its own with a settings.json naming `settings`' services, as
// a deployment has it; its headers made for that.
function deployment(settings) {
  const dist = builtDist();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-deployed-'));
  for (const name of fs.readdirSync(dist)) {
    if (name !== 'settings.json' && name !== 'headers.conf') {
      fs.symlinkSync(path.join(dist, name), path.join(dir, name));
    }
  }
  fs.writeFileSync(path.join(dir, 'settings.json'), JSON.stringify(settings));
  execFileSync(path.join(kRoot, 'tools/web/make-headers'), [dir]);
  return dir;
}

// The deployment as `scripts/web serve` serves it, on a free port.
function serve(dir) {
  return serveWithNginx(dir);
}

function headersOf(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (res) => { res.resume(); resolve({ status: res.statusCode, headers: res.headers }); })
      .on('error', reject);
  });
}

// Every policy violation the page meets, kept where the test can read it.
function watchViolations(tab) {
  return tab.evaluateOnNewDocument(() => {
    window.lumavocViolations = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      window.lumavocViolations.push(`${e.violatedDirective}: ${e.blockedURI}`);
    });
  });
}

test('the page under its security headers', async (t) => {
  const graph = await startGraphService();
  const dir = deployment(graph.settings);
  const site = await serve(dir);
  const { browser, close } = await launch();
  let report = null;
  t.after(async () => {
    await close();
    await site.stop();
    if (!report) await graph.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  });
  const graphOrigin = new URL(graph.settings.graphServiceAddress).origin;

  await t.test('every answer carries them, errors too', async () => {
    for (const file of ['', 'index.html', 'lumavoc.js', 'lumavoc.wasm', 'sw.js', 'signin.html',
                        'no-such-file']) {
      const { status, headers } = await headersOf(site.base + file);
      assert.strictEqual(status, file === 'no-such-file' ? 404 : 200, file);
      const policy = headers['content-security-policy'] || '';
      const directives = Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/))
        .filter((d) => d[0]).map(([name, ...values]) => [name, values]));
      assert.deepStrictEqual(directives['default-src'], ["'self'"], file);
      assert.deepStrictEqual(directives['frame-ancestors'], ["'none'"], file);
      assert.deepStrictEqual(directives['connect-src'], ["'self'", graphOrigin], file);
      assert.ok(directives['script-src'].includes("'wasm-unsafe-eval'"), policy);
      assert.ok(!/'unsafe-eval'|'unsafe-inline'|\*/.test(policy), policy);
      assert.strictEqual(headers['x-content-type-options'], 'nosniff', file);
      assert.strictEqual(headers['referrer-policy'], 'no-referrer', file);
    }
    assert.strictEqual((await headersOf(site.base + 'lumavoc.wasm')).headers['content-type'],
                       'application/wasm');
  });

  await t.test('the app runs and shares without a violation', async () => {
    const tab = await openTab(browser, { touch: true });
    await watchViolations(tab);
    await tab.goto(site.base + '?platform=iPhone%20OS');
    await app.waitForApp(tab);
    // A room, its pictures decoded by the page's workers.
    await app.tapUntil(tab, 'Living Room', () => JSON.parse(Module.lumavocDump()).scene === 'Living Hall',
                       null, { touch: true });
    await app.tapUntil(tab, 'Menu', () => JSON.parse(Module.lumavocDump()).scene === 'menu', null,
                       { touch: true });
    // The graph service, and the sign-in pop-up whose page hands the answer back.
    await app.tapUntil(tab, 'Menu/facebook_button.png',
                       () => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === 'parentGate'),
                       null, { touch: true });
    await app.solveGate(tab, { touch: true });
    await app.waitForScene(tab, 'mainScreen');
    const popupOpened = new Promise((resolve) => {
      browser.once('targetcreated', (target) => resolve(target.page()));
    });
    await app.tapOn(tab, 'Post', { touch: true });
    const popup = await popupOpened;
    await popup.waitForSelector('#continue', { timeout: kPatience });
    await popup.click('#continue');
    await app.waitForScene(tab, 'menu');
    report = await graph.stop();
    assert.match(report, /1 post\(s\) received/);
    // The offline cache's worker took the page over under the same policy.
    await tab.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: kPatience });
    assert.deepStrictEqual(await tab.evaluate(() => window.lumavocViolations), []);
    assert.deepStrictEqual(tab.log.console.filter((l) => /Content Security Policy|Refused to/.test(l)), []);
    assert.deepStrictEqual(tab.log.errors, []);
  });

  await t.test('another site cannot frame the page', async () => {
    const other = await serveFolder(fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-other-')), {
      extra: { '/frame.html': `<!doctype html><iframe src="${site.base}"></iframe>` },
    });
    try {
      const tab = await openTab(browser);
      const refused = new Promise((resolve) => {
        tab.on('console', (m) => { if (/frame-ancestors/.test(m.text())) resolve(m.text()); });
      });
      await tab.goto(other.base + 'frame.html');
      // The browser says why it refused; the frame never holds the app.
      let timer;
      const late = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error('the page was framed')), 30000);
      });
      assert.match(await Promise.race([refused, late]), /frame-ancestors 'none'.*blocked/);
      clearTimeout(timer);
      const child = tab.frames().find((f) => f !== tab.mainFrame());
      const appRan = child ? await child.evaluate(() => !!window.lumavocPage).catch(() => false) : false;
      assert.strictEqual(appRan, false);
    } finally {
      await other.stop();
    }
  });
});
