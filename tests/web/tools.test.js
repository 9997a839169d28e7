// The page's build steps: the cut-down font holds every character the app can draw, and the
// offline worker is stamped with this build's files (not the packs, not the deployment's
// settings) and a build id that follows their content.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const kRoot = path.resolve(__dirname, '../..');

test('the subset font covers ASCII and every character of the word lists and quiz sets', () => {
  const dist = process.env.LUMAVOC_WEB_DIST || path.join(kRoot, 'build-web/dist');
  let fonts = path.join(dist, 'fonts');
  let work = null;
  if (!fs.existsSync(path.join(fonts, 'lumavoc-regular.otf'))) {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-font-'));
    fonts = work;
    execFileSync(path.join(kRoot, 'tools/web/subset-font'), [fonts], { stdio: 'ignore' });
  }
  try {
    const report = execFileSync('/usr/bin/python3', ['-c', `
import json, pathlib, sys
from fontTools.ttLib import TTFont
root, fonts = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
wanted = set(chr(c) for c in range(0x20, 0x7F))
for p in (root / "assets").rglob("*.xml"):
    wanted |= set(c for c in p.read_text(encoding="utf-8") if ord(c) > 0x7F)
out = {}
for name in ("lumavoc-regular.otf", "lumavoc-bold.otf"):
    path = fonts / name
    cmap = TTFont(path).getBestCmap()
    out[name] = {"missing": sorted(c for c in wanted if ord(c) not in cmap),
                 "glyphs": len(cmap), "bytes": path.stat().st_size}
print(json.dumps(out))
`, kRoot, fonts], { encoding: 'utf8' });
    for (const [name, r] of Object.entries(JSON.parse(report))) {
      assert.deepStrictEqual(r.missing, [], name);
      // Cut down indeed: the whole face is over 16 MB.
      assert.ok(r.bytes < 400 * 1024, `${name}: ${r.bytes} bytes`);
    }
  } finally {
    if (work) fs.rmSync(work, { recursive: true });
  }
});

test('the offline worker keeps this build\'s files, and a new build is a new worker', () => {
  const dist = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-stamp-'));
  try {
    fs.mkdirSync(path.join(dist, 'packs'));
    fs.mkdirSync(path.join(dist, 'fonts'));
    fs.writeFileSync(path.join(dist, 'lumavoc.js'), 'code');
    fs.writeFileSync(path.join(dist, 'lumavoc.wasm'), 'wasm');
    fs.writeFileSync(path.join(dist, 'fonts/lumavoc-regular.otf'), 'font');
    fs.writeFileSync(path.join(dist, 'packs/list.json'), '{}');
    fs.writeFileSync(path.join(dist, 'packs/Living%20Hall@1x.pack'), 'room');
    fs.writeFileSync(path.join(dist, 'settings.json'), '{}');
    const stamp = () => {
      execFileSync(path.join(kRoot, 'tools/web/make-page'), [dist], { stdio: 'ignore' });
      const worker = fs.readFileSync(path.join(dist, 'sw.js'), 'utf8');
      return {
        build: JSON.parse(worker.match(/const BUILD = ("[^"]*");/)[1]),
        files: JSON.parse(worker.match(/const PRECACHE = (\[[^\]]*\]);/)[1]),
      };
    };
    const first = stamp();
    assert.match(first.build, /^[0-9a-f]{16}$/);
    for (const f of ['./', 'index.html', 'page.js', 'facebook.js',
                     'signin.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
                     'lumavoc.js', 'lumavoc.wasm', 'fonts/lumavoc-regular.otf', 'packs/list.json']) {
      assert.ok(first.files.includes(f), f);
    }
    // The platform's script is in the page itself, which picks its poster by it.
    for (const f of ['sw.js', 'settings.json', 'packs/Living%20Hall@1x.pack', 'platform-name.js']) {
      assert.ok(!first.files.includes(f), f);
    }
    const page = fs.readFileSync(path.join(dist, 'index.html'), 'utf8');
    assert.ok(page.includes(fs.readFileSync(path.join(kRoot, 'web/platform-name.js'), 'utf8').trim()));
    assert.doesNotMatch(page, /<script src="platform-name\.js">/);
    assert.strictEqual(stamp().build, first.build, 'the same files, the same build');
    fs.writeFileSync(path.join(dist, 'lumavoc.wasm'), 'wasm, rebuilt');
    assert.notStrictEqual(stamp().build, first.build);
    const packChanged = stamp().build;
    fs.writeFileSync(path.join(dist, 'packs/Living%20Hall@1x.pack'), 'room, redrawn');
    assert.notStrictEqual(stamp().build, packChanged, 'a changed pack is a new build too');

    const manifest = JSON.parse(fs.readFileSync(path.join(dist, 'manifest.webmanifest'), 'utf8'));
    assert.strictEqual(manifest.display, 'fullscreen');
    assert.strictEqual(manifest.orientation, 'landscape');
    for (const icon of manifest.icons) {
      const png = fs.readFileSync(path.join(dist, icon.src));
      const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
      assert.strictEqual(`${w}x${h}`, icon.sizes, icon.src);
    }
  } finally {
    fs.rmSync(dist, { recursive: true });
  }
});

// The menu's first frame waits for its pack only: whatever the menu draws before a tap, on a
// first visit (with the tutorial over it) and later ones, on any platform, must be in it.
test('the menu\'s pack holds every picture the menu draws before a tap', () => {
  const lumavoc = path.join(kRoot, 'build/lumavoc');
  assert.ok(fs.existsSync(lumavoc), `${lumavoc} missing: build the desktop app first`);
  const packs = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-packs-'));
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-menu-'));
  try {
    execFileSync(path.join(kRoot, 'tools/web/make-packs'), [path.join(kRoot, 'assets'), packs]);
    const listed = (file) => {
      const pack = fs.readFileSync(path.join(packs, file));
      const index = JSON.parse(pack.subarray(8, pack.indexOf(10, 8)).toString('utf8'));
      return new Set(index.files.map((f) => f.path));
    };
    const plain = listed('menu@1x.pack');
    const high = listed('menu@2x.pack');
    const drawn = new Set();
    for (const platform of ['Linux', 'iPhone OS']) {
      const dir = fs.mkdtempSync(path.join(work, 'run-'));
      // A first visit, the tutorial shown after half a second; then a second visit.
      for (const script of ['dump\nwait 600\ndump\nwait 2000\ndump\n', 'dump\n']) {
        const out = execFileSync(lumavoc, ['--script', '-', '--data-dir', dir, '--temp-dir', dir,
                                           '--platform', platform], { input: script, encoding: 'utf8' });
        for (const line of out.split('\n').filter((l) => l.startsWith('{'))) {
          const d = JSON.parse(line);
          if (!d.elements) continue;  // an event line, not a dump
          assert.strictEqual(d.scene, 'menu');
          for (const e of d.elements) if (e.image) drawn.add(e.image);
        }
      }
    }
    // A room's card shows unlocked once the room before it is done.
    for (const image of [...drawn]) if (/_lock\.png$/.test(image)) drawn.add(image.replace('_lock', ''));
    assert.ok(drawn.has('Menu/Mainmenu.png') && drawn.has('Menu/Mainmenu_tutorial.png'),
              [...drawn].join(', '));
    for (const image of drawn) {
      assert.ok(plain.has(image), `${image} is not in the menu's pack`);
      assert.ok(high.has(image.replace(/\.png$/, '@2x.png')) || high.has(image),
                `${image} is not in the menu's "@2x" pack`);
    }
  } finally {
    fs.rmSync(packs, { recursive: true });
    fs.rmSync(work, { recursive: true });
  }
});
