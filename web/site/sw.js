// The page's service worker: the game's own files are answered from its cache first, so that the
// game starts at once, offline or on a connection that hangs; the refresh happens in the
// background. Version (filled in by the build) changes with any of the page's files: the browser
// then installs this worker anew, which fetches the new files into a cache of their own while the
// old ones still serve; the new cache takes over once no tab runs the old version, so that a
// running game never mixes files of two builds.
const Version = '@POKER_SITE_VERSION@';
const Cache = 'poker-' + Version;
const Files = ['./', 'index.html', 'page.js', 'poker.js', 'poker.wasm', 'manifest.webmanifest', 'icon.svg'];
// Each language's artwork: kept once the page has played in that language (it says so).
const Languages = {de: ['poker-de-start.data', 'poker-de.data'], en: ['poker-en-start.data', 'poker-en.data']};

// The players' guide under the picture, kept as well where the page has one.
const Shots = ['title', 'career', 'lobby', 'deal', 'chips', 'speech', 'exchange', 'showdown', 'ellie', 'duel', 'carddraw', 'menu'];
const Guide = ['de', 'en'].flatMap((l) => [`guide/guide.${l}.html`, ...Shots.map((s) => `guide/shots/${l}/${s}.png`)]);

const ownFile = (url) => new URL(url, self.location.href).href;
const gameFiles = new Set([...Files, ...Object.values(Languages).flat()].map(ownFile));

// The languages an older version kept: the new one keeps them too.
async function keptLanguages() {
  const kept = new Set();
  for (const name of await caches.keys()) {
    if (!name.startsWith('poker-') || name === Cache) continue;
    const cache = await caches.open(name);
    for (const [language, files] of Object.entries(Languages))
      if (await cache.match(files[1])) kept.add(language);
  }
  return [...kept];
}

// Fetched with the server asked whether the browser's copy is current (a file the page has just
// loaded costs a short answer), and kept whole or not at all.
function keep(cache, files) {
  return cache.addAll(files.map((f) => new Request(f, {cache: 'no-cache'})));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    await keep(cache, Files);
    for (const language of await keptLanguages()) await keep(cache, Languages[language]).catch(() => {});
    await keep(cache, Guide).catch(() => {});
    // The first version takes over at once; a later one waits until no tab runs its predecessor.
    if (!(await caches.keys()).some((name) => name.startsWith('poker-') && name !== Cache)) self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith('poker') && name !== Cache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page plays in a language: its artwork is kept for the next start.
self.addEventListener('message', (event) => {
  const files = event.data && Languages[event.data.keepLanguage];
  if (!files) return;
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    const missing = [];
    for (const f of files) if (!(await cache.match(f))) missing.push(f);
    if (missing.length) await keep(cache, missing).catch(() => {});
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const own = gameFiles.has(url.origin + url.pathname);
  // A fetch that asks past every cache (a package that arrived damaged) goes to the network.
  if (own && request.cache === 'reload') {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(Cache).then((cache) => cache.put(request, copy));
      }
      return response;
    }));
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const hit = await cache.match(request, {ignoreSearch: true});
    if (hit) return hit;
    try {
      const response = await fetch(request);
      // Whatever else of the page's (the guide) is kept as it was last fetched.
      if (response.ok) cache.put(request, response.clone());
      return response;
    } catch (e) {
      return (await caches.match(request, {ignoreSearch: true})) || Response.error();
    }
  })());
});
