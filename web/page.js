"use strict";
// The page around the game: the loading bar, a failure said on the page, the first touch
// (browsers start sound only after one), the records' download link, the offline cache, and
// what the browser tests read (window.quillop).
(function () {
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const status = document.getElementById("status");
  const failure = document.getElementById("failure");
  const failureText = document.getElementById("failure-text");

  const quillop = {
    // The play log so far: one object per event, as the console lines show them.
    log: [],
    firstFrameAt: null,
    failed: null,
    // Where the controls are now, as fractions of the canvas (see PageLayout in the game).
    layout() {
      if (!Module.calledRun) return { state: "LOADING" };
      const text = Module._quillop_layout();
      try {
        return JSON.parse(Module.UTF8ToString(text));
      } finally {
        Module._free(text);
      }
    },
    // Every record kept in the browser's storage, by log ("haptics.jsonl": [objects]).
    records() {
      const all = {};
      for (let i = 0; i < localStorage.length; i++) {
        const key = localStorage.key(i);
        if (!key.startsWith("quillop.records.")) continue;
        all[key.slice("quillop.records.".length)] =
          localStorage.getItem(key).split("\n").filter(line => line).map(line => JSON.parse(line));
      }
      return all;
    },
  };
  window.quillop = quillop;

  function fail(message) {
    if (quillop.failed) return;
    quillop.failed = String(message);
    loading.hidden = true;
    failureText.textContent = quillop.failed;
    failure.hidden = false;
  }

  function showProgress(done, total) {
    progress.style.width = (total > 0 ? Math.min(100, (100 * done) / total) : 0) + "%";
  }

  // The game's code compiles as it downloads, from the moment the page runs rather than from
  // when quillop.js has loaded and run; quillop.js instantiates it (Module.instantiateWasm).
  // A server that does not send application/wasm gets the code compiled once it has all come.
  const wasm = () => fetch("quillop.wasm", { credentials: "same-origin" });
  const compiled = WebAssembly.compileStreaming(wasm())
    .catch(() => wasm().then(response => response.arrayBuffer()).then(bytes => WebAssembly.compile(bytes)));

  let dependencies = 0;
  window.Module = {
    canvas: document.getElementById("canvas"),
    print(line) {
      console.log(line);
      if (line.startsWith("{")) {
        try {
          quillop.log.push(JSON.parse(line));
        } catch (e) {
          // Not a play log line.
        }
      }
    },
    printErr(line) {
      console.error(line);
    },
    setStatus(text) {
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        showProgress(Number(parts[1]), Number(parts[2]));
        status.textContent = "Loading the show...";
      }
    },
    monitorRunDependencies(left) {
      dependencies = Math.max(dependencies, left);
      if (dependencies > 0 && left === 0) showProgress(1, 1);
      // Once the files are in (the packager's preRun has run), nothing more is downloaded:
      // without a status to show, the runtime starts main at once instead of a timer later.
      if (left === 0 && Module.preloadResults) delete Module.setStatus;
    },
    onFirstFrame() {
      quillop.firstFrameAt = performance.now();
      loading.hidden = true;
    },
    onFailure: fail,
    instantiateWasm(imports, receive) {
      compiled.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
        .catch(error => fail("quillop.wasm did not load: " + error));
      return {};
    },
    onAbort(what) {
      fail("The game stopped: " + what);
    },
  };

  window.addEventListener("error", event => {
    if (!quillop.firstFrameAt) fail(event.message || "a file of the game did not load");
  });
  const game = document.createElement("script");
  game.src = "quillop.js";
  game.async = true;
  game.addEventListener("error", () => fail("quillop.js did not load: check the connection and try again."));
  document.body.appendChild(game);

  // The first touch, click or key lets the page make sound: the game opens its sound device
  // in the next frame. Web Audio's context is made (or resumed) here, inside the gesture, for
  // the browsers that let only a gesture start one (Firefox); SDL's device takes it.
  function touched() {
    Module.touched = true;
    const sdl = Module.SDL2 || (Module.SDL2 = {});
    if (!sdl.audioContext && typeof AudioContext !== "undefined") sdl.audioContext = new AudioContext();
    if (sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  for (const kind of ["pointerdown", "touchstart", "keydown"]) {
    window.addEventListener(kind, touched, { capture: true, passive: true });
  }

  document.getElementById("download-records").addEventListener("click", event => {
    const link = event.currentTarget;
    const blob = new Blob([JSON.stringify(quillop.records(), null, 1)], { type: "application/json" });
    link.href = URL.createObjectURL(blob);
  });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("service-worker.js").catch(error => console.warn("no offline copy:", error));
  }
})();
