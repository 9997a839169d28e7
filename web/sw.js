// The offline cache. The app itself (page, code, font, menu) is fetched into a cache of its
// build when this worker installs; every room pack the app fetches later is kept there as well.
// A second visit then starts and opens every room seen before with the network cut.
//
// tools/web/make-page fills in the build and the file list; a new build brings a new worker,
// which takes over once no page of the old build is open (the code and its packs must match).
// What it keeps is checked with the server, never taken from the browser's HTTP cache unasked,
// which may still hold the build before (a server that sends no Cache-Control leaves that to
// the browser); what the page has just downloaded is answered "not modified" and not
// downloaded twice.
'use strict';

const BUILD = '@BUILD@';
const PRECACHE = [/* @PRECACHE@ */];
const CACHE = 'lumavoc-' + BUILD;
const PREFIX = 'lumavoc-';

const scopeUrl = new URL(self.registration.scope);
const isPack = (url) => url.pathname.endsWith('.pack');
// The build's posters (tools/web/make-poster), one per platform look and pixel density, and the
// picture of the last menu shown in its place (page.js), kept in this build's cache only: the
// menu of another build may look different.
const kPosterName = /^poster(-iphone)?@[12]x\.webp$/;
const kMaxMenuPictureBytes = 4 * 1024 * 1024;
const posterName = (url) => {
  const name = url.pathname.slice(scopeUrl.pathname.length);
  return url.origin === scopeUrl.origin && url.pathname.startsWith(scopeUrl.pathname) &&
    kPosterName.test(name) ? name : null;
};
const lastMenuUrl = (name) => new URL(name.replace(/^poster/, 'last-menu'), scopeUrl);
const isSettings = (url) => url.pathname === new URL('settings.json', scopeUrl).pathname;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(PRECACHE.map((url) => new Request(url, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    // The first visit's page did not start under this worker: take it over, so that the room
    // packs it fetches from now on are kept.
    await self.clients.claim();
  })());
});

// The page names the packs it fetched before this worker took over; they are kept too (most
// come straight from the browser's HTTP cache).
self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.type !== 'lumavoc-keep' || !Array.isArray(data.urls)) return;
  event.waitUntil(keepPacks(data.urls));
});

// The menu the page showed last, as its picture (a WebP or JPEG), for the next visit's poster.
self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.type !== 'lumavoc-last-menu') return;
  const name = typeof data.name === 'string' && kPosterName.test(data.name) ? data.name : null;
  const picture = data.picture;
  if (!name || !(picture instanceof Blob) || !/^image\/(webp|jpeg)$/.test(picture.type) ||
      picture.size === 0 || picture.size > kMaxMenuPictureBytes || typeof data.key !== 'string' ||
      !/^[\x21-\x7e]{1,8192}$/.test(data.key)) return;
  event.waitUntil(caches.open(CACHE).then((cache) => cache.put(lastMenuUrl(name), new Response(
    picture, { headers: { 'Content-Type': picture.type, 'Cache-Control': 'no-cache',
                          'X-Lumavoc-Menu': data.key } }))));
});

function keepPacks(urls) {
  return (async () => {
    const cache = await caches.open(CACHE);
    for (const href of urls) {
      const url = new URL(href, scopeUrl);
      if (url.origin !== scopeUrl.origin || !isPack(url) || await cache.match(url)) continue;
      try {
        const response = await fetch(url, { cache: 'no-cache' });
        if (response.ok) await cache.put(url, response);
      } catch (e) {
        // Offline already: it is fetched and kept on its next use.
      }
    }
  })();
}

// Checked with the server (a pack of the build before may still be in the HTTP cache).
async function fromNetworkKeeping(request, url) {
  const response = await fetch(new Request(request, { cache: 'no-cache' }));
  if (response.ok && response.type === 'basic') {
    const cache = await caches.open(CACHE);
    await cache.put(url, response.clone());
  }
  return response;
}

async function answer(request, url) {
  const cache = await caches.open(CACHE);
  // Deployment settings may change between builds: the network first, the kept copy offline.
  if (isSettings(url)) {
    try {
      return await fromNetworkKeeping(request, url);
    } catch (e) {
      return (await cache.match(url)) || Response.error();
    }
  }
  // A page address carries its own query (?platform=..., the sign-in's answer): the page's
  // kept copy answers for every query, and no address with a query is kept.
  if (request.mode === 'navigate') {
    const kept = await cache.match(url, { ignoreSearch: true });
    if (kept) return kept;
    return fetch(request);
  }
  // A pack that failed its check is asked for again past every cache: the server's copy
  // replaces the kept one.
  if (isPack(url) && /no-cache/.test(request.headers.get('Cache-Control') || '')) {
    return fromNetworkKeeping(request, url);
  }
  const poster = posterName(url);
  if (poster) {
    const lastMenu = await cache.match(lastMenuUrl(poster));
    if (lastMenu) return lastMenu;
  }
  const kept = await cache.match(url);
  if (kept) return kept;
  if (isPack(url)) return fromNetworkKeeping(request, url);
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  // Only this app's own files; the graph service and anything else go their own way.
  if (url.origin !== scopeUrl.origin || !url.pathname.startsWith(scopeUrl.pathname)) return;
  event.respondWith(answer(request, url));
});
