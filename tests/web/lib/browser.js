// Headless Chromium (the system's own; never one that a tool downloads) driven by
// puppeteer-core, with the flags this closed network needs and a fresh profile each launch.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

// How long any wait on the browser lasts before a test gives up: only a hang should reach it.
// On a loaded two-core machine Chromium takes many seconds to start, to load the page, to
// draw a frame in software; puppeteer's own 30 s is short there.
const kPatience = 180000;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH; install Debian\'s chromium or set CHROMIUM');
}

async function launch({ width = 1024, height = 768 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumavoc-chromium-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-quic', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required', '--disable-dev-shm-usage',
    `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`,
  ];
  // Chromium's sandbox refuses to run as root (CI runs as root).
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), args, headless: true, defaultViewport: null,
    timeout: kPatience, protocolTimeout: kPatience,
  });
  // Every tab, the app's own popups too, waits as long by default.
  browser.on('targetcreated', (target) => {
    target.page().then((page) => page && patient(page)).catch(() => {});
  });
  const close = async () => {
    await browser.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, profile };
}

function patient(page) {
  page.setDefaultTimeout(kPatience);
  page.setDefaultNavigationTimeout(kPatience);
  return page;
}

// A tab of the given size, collecting its console lines and errors.
async function openTab(browser, { width = 1024, height = 768, touch = false, dpr = 1 } = {}) {
  const tab = patient(await browser.newPage());
  await tab.setViewport({ width, height, hasTouch: touch, isMobile: touch,
                          deviceScaleFactor: dpr });
  const log = { console: [], errors: [] };
  tab.on('console', (m) => log.console.push(m.text()));
  tab.on('pageerror', (e) => log.errors.push(String(e)));
  tab.log = log;
  return tab;
}

module.exports = { launch, openTab, puppeteer, kPatience, findChromium };
