// The browser's sign-in and graph requests (web/facebook.js and web/signin.html) against the
// stand-in graph service: the pop-up with PKCE, the profile, the picture and the feed post,
// and what must never happen to the token (kept, put in an address, carried on a redirect).
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const http = require('http');
const path = require('path');
const { serveFolder } = require('./lib/server');
const { launch, openTab, kPatience } = require('./lib/browser');
const { startGraphService } = require('./lib/graph-service');

const kWeb = path.resolve(__dirname, '../../web');
const kAppId = '284519637402815';
const kProbe = '<!doctype html><meta charset="utf-8"><title>probe</title>' +
  '<script src="facebook.js"></script>';

test('browser sign-in and sharing against the stand-in graph service', async (t) => {
  const graph = await startGraphService();
  const site = await serveFolder(kWeb, { extra: { '/probe.html': kProbe } });
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); await graph.stop(); });
  const { graphServiceAddress: api, facebookDialogAddress: dialog } = graph.settings;

  const tab = await openTab(browser);
  const exchanges = [];
  tab.on('request', (r) => {
    if (r.url().endsWith('/oauth/access_token')) exchanges.push(r.url());
  });
  await tab.goto(site.base + 'probe.html');

  // Starts a sign-in in the page and answers its pop-up with the link of that id.
  async function signIn(linkId, { forge } = {}) {
    const popupOpened = new Promise((resolve) => {
      browser.once('targetcreated', (target) => resolve(target.page()));
    });
    await tab.evaluate((appId, d, g) => {
      window.outcome = lumavocFacebook.signIn(appId, ['publish_stream'], d, g);
    }, kAppId, dialog, api);
    const popup = await popupOpened;
    await popup.waitForSelector('#' + linkId, { timeout: kPatience });
    const dialogUrl = new URL(popup.url());
    if (forge) await tab.evaluate(forge);
    const closed = new Promise((resolve) => popup.once('close', resolve));
    await popup.click('#' + linkId);
    await closed;
    return { phase: await tab.evaluate(() => window.outcome), dialogUrl };
  }

  await t.test('cancelling in the pop-up is a cancelled sign-in', async () => {
    const { phase } = await signIn('cancel');
    assert.strictEqual(phase, 'loginCancelled');
    const me = await tab.evaluate((g) => lumavocFacebook.request(g, 'me', 'GET', {}), api);
    assert.strictEqual(me.ok, false);
  });

  await t.test('an answer with another state or from another origin is not taken', async () => {
    // Both forged answers arrive before the real one; only the real one counts (a forged code
    // would fail the exchange and give "loginFailed").
    const forge = () => {
      window.postMessage({ type: 'lumavoc-signin', state: 'not-this-one', code: 'forged' },
                         location.origin);
      new BroadcastChannel('lumavoc-signin').postMessage(
        { type: 'lumavoc-signin', state: 'nor-this', code: 'forged' });
    };
    const { phase, dialogUrl } = await signIn('continue', { forge });
    assert.strictEqual(phase, 'login');

    const q = dialogUrl.searchParams;
    assert.strictEqual(q.get('client_id'), kAppId);
    assert.strictEqual(q.get('response_type'), 'code');
    assert.strictEqual(q.get('code_challenge_method'), 'S256');
    assert.match(q.get('code_challenge'), /^[A-Za-z0-9_-]{43}$/);
    assert.match(q.get('state'), /^[A-Za-z0-9_-]{43}$/);
    assert.strictEqual(q.get('scope'), 'publish_stream');
    assert.strictEqual(q.get('redirect_uri'), site.base + 'signin.html');
  });

  await t.test('the answer coming by message and by channel is exchanged once', async () => {
    await tab.reload();  // signed out again: the token lived in the page's memory only
    const popupOpened = new Promise((resolve) => {
      browser.once('targetcreated', (target) => resolve(target.page()));
    });
    await tab.evaluate((appId, d, g) => {
      window.outcome = lumavocFacebook.signIn(appId, ['publish_stream'], d, g);
    }, kAppId, dialog, api);
    const popup = await popupOpened;
    await popup.waitForSelector('#continue', { timeout: kPatience });
    const answer = new URL(await popup.$eval('#continue', (a) => a.href)).searchParams;
    await popup.close();
    const before = exchanges.length;
    // Both ways at once, as signin.html sends them; the second arrives before the exchange of
    // the first can have finished, so a second exchange would show here.
    const phase = await tab.evaluate((state, code) => {
      const data = { type: 'lumavoc-signin', state, code, error: '' };
      window.postMessage(data, location.origin);
      new BroadcastChannel('lumavoc-signin').postMessage(data);
      return window.outcome;
    }, answer.get('state'), answer.get('code'));
    assert.strictEqual(phase, 'login');
    assert.strictEqual(exchanges.length - before, 1);
  });

  await t.test('signed in already: the next sign-in answers at once, without a pop-up', async () => {
    let popups = 0;
    const count = () => { popups += 1; };
    browser.on('targetcreated', count);
    const phase = await tab.evaluate((a, d, g) => lumavocFacebook.signIn(a, [], d, g),
                                     kAppId, dialog, api);
    browser.off('targetcreated', count);
    assert.strictEqual(phase, 'login');
    assert.strictEqual(popups, 0);
  });

  await t.test('profile, picture and a feed post with its five fields', async () => {
    const me = await tab.evaluate((g) => lumavocFacebook.request(g, 'me', 'GET', {}), api);
    assert.strictEqual(me.ok, true);
    assert.deepStrictEqual(JSON.parse(me.text), { first_name: 'Ana', last_name: 'Lim', id: '42' });

    const picture = await tab.evaluate(async (g) => {
      const r = await fetch(g + '/42/picture');
      return { ok: r.ok, type: r.headers.get('content-type'), size: (await r.arrayBuffer()).byteLength };
    }, api);
    assert.deepStrictEqual({ ok: picture.ok, type: picture.type }, { ok: true, type: 'image/png' });
    assert.ok(picture.size > 8);

    const fields = {
      message: 'I like this application, check this out! ',
      name: 'Download Lumavoc - Learn English/Malay/Chinese starting with the house',
      caption: 'Lumavoc - Ostrelle App by Tarvenn Sdn. Bhd.',
      link: 'https://apps.example/lumavoc',
      picture: 'https://icons.example/lumavoc.png',
    };
    const post = await tab.evaluate((g, f) => lumavocFacebook.request(g, 'me/feed', 'POST', f),
                                    api, fields);
    assert.strictEqual(post.ok, true);
    assert.deepStrictEqual(JSON.parse(post.text), { id: '42_1' });
    const feed = await tab.evaluate((g) => lumavocFacebook.request(g, 'me/feed', 'GET', {}), api);
    assert.deepStrictEqual(JSON.parse(feed.text).data, [fields]);
  });

  await t.test('a graph request that is redirected is not followed, with or without the token',
               async () => {
    // A service address that sends every request on to another server, which records what
    // reaches it.
    const reached = [];
    const open = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'Authorization',
                   'Access-Control-Allow-Methods': 'GET, POST' };
    const listen = (handler) => new Promise((resolve) => {
      const server = http.createServer(handler);
      server.listen(0, '127.0.0.1', () => resolve(server));
    });
    const catcher = await listen((req, res) => {
      reached.push({ url: req.url, authorization: req.headers.authorization || '' });
      res.writeHead(200, open);
      res.end('{}');
    });
    const redirector = await listen((req, res) => {
      if (req.method === 'OPTIONS') { res.writeHead(204, open); res.end(); return; }
      res.writeHead(307, { ...open, Location: `http://127.0.0.1:${catcher.address().port}${req.url}` });
      res.end();
    });
    try {
      const address = `http://127.0.0.1:${redirector.address().port}`;
      for (const method of ['GET', 'POST']) {
        const answer = await tab.evaluate((g, m) => lumavocFacebook.request(g, 'me/feed', m, { message: 'hi' }),
                                          address, method);
        assert.deepStrictEqual(answer, { ok: false, status: 0, text: '' }, method);
      }
      assert.deepStrictEqual(reached, []);
    } finally {
      catcher.close();
      redirector.close();
    }
  });

  await t.test('the token is kept nowhere but in memory', async () => {
    const kept = await tab.evaluate(async () => ({
      local: localStorage.length,
      session: sessionStorage.length,
      cookie: document.cookie,
      databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
      caches: (await caches.keys()).length,
      address: location.href,
    }));
    assert.deepStrictEqual(kept, { local: 0, session: 0, cookie: '', databases: 0, caches: 0,
                                   address: site.base + 'probe.html' });
    // The pop-up's answer came back to signin.html; no address ever carried a token.
    for (const { path: p } of site.served) assert.doesNotMatch(p, /token/i);
  });
});
