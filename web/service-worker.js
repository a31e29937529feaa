"use strict";
// Keeps a copy of the whole build, so a second visit plays with the network off. The build
// writes its version in below: a new build fills a new cache and drops the old one.
const VERSION = "@VERSION@";
const CACHE = "quillop-" + VERSION;
const FILES = ["./", "index.html", "page.css", "page.js", "quillop.js", "quillop.wasm", "quillop.data",
  "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith("quillop-") && name !== CACHE)
      .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached copy first (the address's query, ?scene=runner, names the same page), the
// network for anything else.
self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, { ignoreSearch: true }))
    .then(hit => hit || fetch(event.request)));
});
