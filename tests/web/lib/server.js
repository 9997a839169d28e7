// A static file server for the built page on 127.0.0.1, started and stopped by each test.
// It can answer extra paths (a settings.json pointing at the stand-in graph service), records
// what it served, and can be stopped mid-test to cut the network for real.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.otf': 'font/otf',
  '.pack': 'application/octet-stream',
  '.data': 'application/octet-stream',
};
// Compressed as a web server would; packs are mostly PNG and MP3 already.
const kCompressed = new Set(['.html', '.js', '.css', '.json', '.wasm', '.webmanifest']);

// Compressed once per file version, as a server with precompressed files answers at once.
const gzipCache = new Map();
function gzipped(file, body) {
  const key = `${file}:${fs.statSync(file).mtimeMs}:${body.length}`;
  if (!gzipCache.has(key)) gzipCache.set(key, zlib.gzipSync(body, { level: 9 }));
  return gzipCache.get(key);
}

// `httpCache: 'heuristic'` answers as a server that sends no Cache-Control: only a
// Last-Modified long ago, which leaves the browser to keep the answer for a good while.
// `httpCache: 'validated'` answers as a real host does: no-cache with an ETag, and a 304 to a
// request that names it.
const kLongAgo = 'Mon, 01 Jan 2024 00:00:00 GMT';

async function serveFolder(root, { extra = {}, httpCache = 'no-cache' } = {}) {
  root = path.resolve(root);
  const served = [];
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    const urlPath = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (Object.prototype.hasOwnProperty.call(extra, urlPath)) {
      const body = Buffer.from(extra[urlPath]);
      served.push({ path: urlPath, bytes: body.length });
      res.writeHead(200, { 'Content-Type': kTypes[path.extname(urlPath)] || 'text/plain',
                           'Cache-Control': 'no-cache' });
      res.end(body);
      return;
    }
    let file = path.join(root, urlPath);
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      served.push({ path: urlPath, bytes: 0, status: 404 });
      res.writeHead(404);
      res.end();
      return;
    }
    let body = fs.readFileSync(file);
    const ext = path.extname(file);
    const headers = { 'Content-Type': kTypes[ext] || 'application/octet-stream' };
    if (httpCache === 'heuristic') headers['Last-Modified'] = kLongAgo;
    else headers['Cache-Control'] = 'no-cache';
    if (httpCache === 'validated') {
      const stat = fs.statSync(file);
      headers.ETag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      if (req.headers['if-none-match'] === headers.ETag) {
        served.push({ path: urlPath, bytes: 0, status: 304 });
        res.writeHead(304, headers);
        res.end();
        return;
      }
    }
    if (kCompressed.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = gzipped(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    served.push({ path: urlPath, bytes: body.length, status: 200 });
    res.writeHead(200, headers);
    res.end(body);
  });
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    base,
    served,
    async stop() {
      for (const s of sockets) s.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

module.exports = { serveFolder };
