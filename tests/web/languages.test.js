// The grown-ups' texts in the browser follow the browser's own list of languages: the first of
// them the app has texts for, whatever comes before it; none of them is English.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { serveFolder } = require('./lib/server');
const { launch, openTab } = require('./lib/browser');
const { builtDist } = require('./lib/dist');
const app = require('./lib/app');

const has = (id) => JSON.parse(Module.lumavocDump()).elements.some((e) => e.id === id);

const kCases = [
  { languages: ['fr-FR', 'ms-MY', 'en-GB'], forGrownUps: 'Untuk orang dewasa' },
  { languages: ['de', 'zh-CN'], forGrownUps: '家长专区' },
  { languages: ['fr-FR', 'de'], forGrownUps: 'For grown-ups' },
];

test('the grown-ups\' texts follow the first of the browser\'s languages that has them', async (t) => {
  const site = await serveFolder(builtDist());
  const { browser, close } = await launch();
  t.after(async () => { await close(); await site.stop(); });
  for (const c of kCases) {
    await t.test(c.languages.join(', '), async () => {
      const tab = await openTab(browser, { width: 1024, height: 768 });
      await tab.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, 'languages', { get: () => list });
        Object.defineProperty(navigator, 'language', { get: () => list[0] });
      }, c.languages);
      await tab.goto(site.base);
      await app.waitForApp(tab);
      await app.tapUntil(tab, 'infoButton', has, 'parentButton');
      assert.strictEqual((await app.find(tab, 'parentButton')).label, c.forGrownUps);
      await tab.close();
    });
  }
});
