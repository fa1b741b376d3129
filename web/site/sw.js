// The page's service worker: every file is fetched fresh when the network is there and kept, so
// the game starts and plays offline after the first visit.
const Cache = 'poker';
const Files = ['./', 'index.html', 'page.js', 'poker.js', 'poker.wasm', 'poker.data', 'manifest.webmanifest', 'icon.svg'];

// The players' guide under the picture, kept as well where the page has one.
const Shots = ['title', 'career', 'lobby', 'deal', 'chips', 'speech', 'exchange', 'showdown', 'ellie', 'duel', 'carddraw', 'menu'];
const Guide = ['de', 'en'].flatMap((l) => [`guide/guide.${l}.html`, ...Shots.map((s) => `guide/shots/${l}/${s}.png`)]);

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache)
    .then((cache) => cache.addAll(Files).then(() => cache.addAll(Guide).catch(() => {})))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(Cache).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true}).then((hit) => hit || Response.error())));
});
