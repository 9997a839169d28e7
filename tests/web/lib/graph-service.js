// The stand-in graph service (built with the desktop build) on a free port of 127.0.0.1.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');

const kRoot = path.resolve(__dirname, '../../..');

function graphServiceBinary() {
  const file = process.env.LUMAVOC_GRAPH_SERVICE ||
    path.join(kRoot, 'build/tools/graph_service/graph_service');
  if (!fs.existsSync(file)) {
    throw new Error(`${file} missing: build the desktop tools first (cmake --build build)`);
  }
  return file;
}

// Resolves once the service has printed its settings; stop() ends it and gives its report.
function startGraphService() {
  const child = spawn(graphServiceBinary(), ['0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  child.stderr.on('data', (d) => { err += d; });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  return new Promise((resolve, reject) => {
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`graph_service ended (${code}): ${err}`)));
    child.stdout.on('data', (d) => {
      out += d;
      let settings;
      try { settings = JSON.parse(out); } catch (e) { return; }  // not all of it yet
      resolve({
        settings,
        async stop() {
          child.kill('SIGTERM');
          await exited;
          return err;
        },
      });
    });
  });
}

module.exports = { startGraphService };
