// The built page as `scripts/web serve` serves it (tools/web/serve-nginx: Debian's nginx with the
// project's configuration), on a free port of 127.0.0.1, started and stopped by each caller.
'use strict';

const { spawn } = require('child_process');
const http = require('http');
const net = require('net');
const path = require('path');

const kServe = path.resolve(__dirname, '../../../tools/web/serve-nginx');

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

function answers(url) {
  return new Promise((resolve) => {
    const req = http.get(url, (res) => { res.resume(); resolve(true); });
    req.on('error', () => resolve(false));
    req.setTimeout(1000, () => { req.destroy(); resolve(false); });
  });
}

// Resolves once the server answers; rejects with its own words if it stops before that.
async function serveWithNginx(root) {
  const port = await freePort();
  const child = spawn(kServe, [root, String(port)], { stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  child.stderr.on('data', (d) => { said += d; });
  let exited = null;
  const stopped = new Promise((resolve) => child.on('exit', (code) => { exited = code; resolve(); }));
  const base = `http://127.0.0.1:${port}/`;
  // Only against a hang: a loaded machine may take long to start it.
  for (let i = 0; i < 2400 && exited === null; i++) {
    if (await answers(base)) {
      return {
        base,
        said: () => said,
        async stop() {
          if (exited === null) child.kill('SIGTERM');
          await stopped;
        },
      };
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  if (exited === null) child.kill('SIGTERM');
  await stopped;
  throw new Error(`tools/web/serve-nginx did not answer on ${base}: ${said.trim()}`);
}

module.exports = { serveWithNginx };
