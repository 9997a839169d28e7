// Where the built page is: build-web/dist, or LUMAVOC_WEB_DIST.
'use strict';

const fs = require('fs');
const path = require('path');

const kRoot = path.resolve(__dirname, '../../..');

function builtDist() {
  const dist = process.env.LUMAVOC_WEB_DIST || path.join(kRoot, 'build-web/dist');
  for (const f of ['index.html', 'lumavoc.js', 'lumavoc.wasm', 'sw.js']) {
    if (!fs.existsSync(path.join(dist, f))) {
      throw new Error(`${path.join(dist, f)} missing: build the page first (scripts/web build)`);
    }
  }
  return dist;
}

module.exports = { builtDist, kRoot };
