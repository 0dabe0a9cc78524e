// Keeps the game's files for playing offline. The build stamps the version below with a
// digest of the files, so a new build takes the place of the old copies.
'use strict';
const CACHE = 'discduel-@CACHE_VERSION@';
const FILES = ['./', 'index.html', 'app.js', 'discduel.js', 'discduel.wasm', 'discduel.data',
               'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('discduel-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cached copy first; what is not cached comes from the network. A page asked for with a
// query (a command line) is still the one page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
