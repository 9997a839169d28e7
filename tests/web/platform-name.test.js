// The platform name the page gives the app, from user agents of real devices.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const { platformFromAgent, platformName } = require('../../web/platform-name.js');

const kAgents = [
  ['iPad, iPadOS 12', 'Mozilla/5.0 (iPad; CPU OS 12_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/12.1 Mobile/15E148 Safari/604.1', 5, 'iPhone OS'],
  ['iPad, iPadOS 17 (asks for the desktop site)', 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15', 5, 'iPhone OS'],
  ['iPhone', 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Mobile/15E148 Safari/604.1', 5, 'iPhone OS'],
  ['Chrome on iPhone', 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1', 5, 'iPhone OS'],
  ['Android tablet', 'Mozilla/5.0 (Linux; Android 13; SM-X200) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36', 10, 'Android'],
  ['Android phone, Firefox', 'Mozilla/5.0 (Android 14; Mobile; rv:121.0) Gecko/121.0 Firefox/121.0', 5, 'Android'],
  ['Windows', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36', 0, 'Win'],
  ['Windows with a touch screen', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.0.0', 10, 'Win'],
  ['Mac', 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36', 0, 'Mac OS X'],
  ['Linux desktop', 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36', 0, 'Linux'],
  ['ChromeOS', 'Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36', 10, 'Linux'],
  ['no agent at all', '', 0, 'Linux'],
];

test('user agents map to the names the app knows', () => {
  for (const [what, agent, touchPoints, expected] of kAgents) {
    assert.strictEqual(platformFromAgent(agent, touchPoints), expected, what);
  }
});

test('?platform= in the address overrides the agent; an empty one does not', () => {
  const linux = kAgents.find(([what]) => what === 'Linux desktop')[1];
  const cases = [
    ['?platform=iPhone%20OS', 'iPhone OS'],
    ['?platform=iPhone+OS', 'iPhone OS'],
    ['?x=1&platform=Android', 'Android'],
    ['?platform=Something%20Else', 'Something Else'],
    ['?platform=', 'Linux'],
    ['', 'Linux'],
  ];
  for (const [search, expected] of cases) {
    assert.strictEqual(platformName(search, linux, 0), expected, search);
  }
});
