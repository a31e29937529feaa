// The browser tests, by name: each gets a fresh browser (context), the served build's
// address (url) and the native quillop (native) for comparisons.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { GamePage } from "./lib/game_page.mjs";
import { launch, PHONE } from "./lib/browser.mjs";
import { countOf, decodePng, hex } from "./lib/png.mjs";

const stored = (game, key) => game.page.evaluate(k => localStorage.getItem("quillop.prefs." + k), key);
const storedInt = async (game, key, fallback) => {
  const item = await stored(game, key);
  return item === null ? fallback : Number(item.slice(2));
};

// A box of device pixels around a point of the layout (fractions of the canvas).
function around(at, halfWidth, halfHeight) {
  const scale = PHONE.deviceScaleFactor;
  const x = Math.round(at.x * PHONE.viewport.width * scale), y = Math.round(at.y * PHONE.viewport.height * scale);
  return { x0: x - halfWidth * scale, x1: x + halfWidth * scale, y0: y - halfHeight * scale, y1: y + halfHeight * scale };
}
const whole = { x0: 0, y0: 0, x1: 1e9, y1: 1e9 };
const upperHalf = { x0: 0, y0: 0, x1: 1e9, y1: Math.round(PHONE.viewport.height * PHONE.deviceScaleFactor * 0.6) };

export const tests = {
  async theStartWindowShowsAtTheDevicesPixelRatio({ context, url }) {
    const game = await GamePage.open(context, url);
    const layout = await game.waitForControl("window");
    assert.equal(layout.state, "READY");
    const size = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(size, [390 * 3, 844 * 3], "the canvas fills the screen at the device's pixel ratio");
    const picture = decodePng(await game.screenshot());
    assert.ok(countOf(picture, around(layout.window, 40, 8), hex("#5bd1a5")) > 500, "the start button is drawn where the layout says");
    assert.deepEqual(game.errors, []);
  },

  async tapsPlayAShowToWinTheClaimPaysAndTheNextLevelStarts({ context, url }) {
    const game = await GamePage.open(context, url + "?seed=11");
    await game.playToWin(1);
    const bankBefore = await storedInt(game, "_CURRENCY_", 0);
    await game.waitForControl("window");
    await game.tap("window");
    const claim = await game.waitForEvent(e => e.event === "claim");
    assert.ok(claim.reward > 0, "the claim pays");
    assert.equal(claim.bank, bankBefore + claim.reward);
    assert.equal(await storedInt(game, "_CURRENCY_", 0), claim.bank, "the bank is in the browser's storage");
    await game.waitForState("READY", 2);
    assert.equal(await storedInt(game, "LEVEL", 1), 2);
  },

  // As the window's screenshot test checks its pictures: the colours of the controls and
  // bubbles at READY, during a joke, during a heckle and at WIN. A phone is narrower than the
  // game's 9:16 canvas, and at each of those moments no drawn part of the UI (the HUD's bank
  // and level at the top corners, the bubbles, the buttons) reaches past the screen.
  async screenshotsShowTheStartWindowAJokeAHeckleAndTheStarsWon({ context, url }) {
    const game = await GamePage.open(context, url + "?seed=11");
    let layout = await game.waitForControl("window");
    let picture = decodePng(await game.screenshot());
    assert.ok(countOf(picture, around(layout.window, 40, 8), hex("#5bd1a5")) > 500, "READY: the start button");
    assert.ok(countOf(picture, whole, hex("#ffffff"), 0) > 1000, "READY: the title in white");
    assert.deepEqual(layout.outside, [], "READY: nothing cut off");
    await game.tap("window");
    const seen = new Set();
    while (seen.size < 2) {
      layout = await game.layout();
      const items = (await game.log()).filter(e => e.event === "item");
      const item = items[items.length - 1];
      if (layout.answer1 && layout.answer2 && item && !seen.has(item.kind)) {
        seen.add(item.kind);
        picture = decodePng(await game.screenshot());
        for (const answer of [layout.answer1, layout.answer2]) {
          assert.ok(countOf(picture, around(answer, 30, 5), hex("#f7c948")) > 300, `${item.kind}: the answer buttons`);
        }
        const bubble = item.kind === "JOKE" ? "#ffffff" : "#e4d4ff";
        assert.ok(countOf(picture, upperHalf, hex(bubble), 0) > 20000, `${item.kind}: its bubble`);
        if (item.kind === "JOKE") assert.equal(countOf(picture, whole, hex("#e4d4ff"), 0), 0, "no heckler's bubble in a joke");
        assert.deepEqual(layout.outside, [], `${item.kind}: nothing cut off`);
      }
      if (layout.answer1 && layout.answer2 && layout.right) await game.tap("answer" + layout.right);
      await game.page.waitForTimeout(100);
    }
    await game.answerRightUntilWin(1);
    layout = await game.waitForControl("window");
    await game.page.waitForTimeout(1500);
    picture = decodePng(await game.screenshot());
    assert.ok(countOf(picture, whole, hex("#ffd23f"), 4) > 3000, "WIN: the stars are lit");
    assert.ok(countOf(picture, around(layout.window, 40, 8), hex("#5bd1a5")) > 500, "WIN: the claim button");
    assert.deepEqual((await game.layout()).outside, [], "WIN: nothing cut off");
  },

  async theRunnerStartsAndADragSteersIt({ context, url }) {
    const game = await GamePage.open(context, url + "?scene=runner&seed=3");
    await game.waitForControl("window");
    await game.tap("window");
    await game.waitForEvent(e => e.event === "state" && e.state === "PLAYING");
    const before = (await game.layout()).player;
    assert.equal(typeof before, "number", "the runner has a player");
    const session = await game.page.context().newCDPSession(game.page);
    const touch = (type, x) => session.send("Input.dispatchTouchEvent", {
      type, touchPoints: type === "touchEnd" ? [] : [{ x, y: 600 }],
    });
    await touch("touchStart", 195);
    for (let x = 195; x <= 345; x += 10) {
      await touch("touchMove", x);
      await game.page.waitForTimeout(16);
    }
    await game.page.waitForTimeout(300);
    const after = (await game.layout()).player;
    await touch("touchEnd", 345);
    assert.ok(after > before + 0.5, `a drag to the right moves the player right (${before} to ${after})`);
  },

  // The native kill test's rule: a reload at any moment loses no coin and skips no level;
  // the store may be one step either way of the log, and it is the truth.
  async reloadsInTheMiddleOfAShowAndAfterAClaimLoseNothing({ context, url }) {
    const game = await GamePage.open(context, url + "?seed=5&bot=right&levels=1000");
    // The player turns the sound off, as the settings would: a muted show does not wait for
    // its lines to be heard, so the claims come three times as often between the reloads.
    await game.page.evaluate(() => localStorage.setItem("quillop.prefs._MUTED_", "i:1"));
    await game.reload();
    let random = 20261225;
    const next = () => (random = (random * 1103515245 + 12345) % 2147483648) / 2147483648;
    let credited = 0, expectedLevel = 1, won = 0, afterClaim = 0;
    for (let reload = 0; reload < 20; reload++) {
      // Every fourth reload right after a claim, the others at a random moment of a show.
      // Each page's play log starts with its load, so its first claim is the one just made.
      if (reload % 4 === 3) {
        await game.waitForEvent(e => e.event === "claim", 120000);
        afterClaim++;
      } else {
        await game.page.waitForTimeout(300 + next() * 4000);
      }
      for (const line of await game.log()) {
        if (line.event === "state" && line.state === "READY") assert.equal(line.level, expectedLevel, `reload ${reload}: a level skipped`);
        if (line.event === "state" && line.state === "WIN") {
          won++;
          expectedLevel = line.level + 1;
        }
        if (line.event === "claim") credited += line.reward;
      }
      await game.reload();
      const level = await storedInt(game, "LEVEL", 1), bank = await storedInt(game, "_CURRENCY_", 0);
      if (level !== expectedLevel) {
        assert.equal(Math.abs(level - expectedLevel), 1, `reload ${reload}: stored level ${level}, log ${expectedLevel}`);
        expectedLevel = level;
      }
      if (bank !== credited) {
        assert.ok([50, 100, 150].includes(bank - credited), `reload ${reload}: bank ${bank}, logged ${credited}`);
        credited = bank;
      }
    }
    assert.ok(won >= 3, `the reloads came in the middle of real play (${won} levels won)`);
    assert.ok(afterClaim > 0);
  },

  async aSecondVisitLoadsAndPlaysWithTheNetworkOff({ context, url }) {
    const game = await GamePage.open(context, url);
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
      navigator.serviceWorker.ready.then(() => true), null, { timeout: 30000 });
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.page.evaluate(async () => {
      const names = await caches.keys();
      for (;;) {
        const cache = await caches.open(names.find(n => n.startsWith("quillop-")));
        if (await cache.match("quillop.data")) return;
        await new Promise(r => setTimeout(r, 100));
      }
    });
    await context.setOffline(true);
    await game.goto(url + "?seed=11");
    await game.playToWin(1);
    await context.setOffline(false);
  },

  async thePlayLogForASeedAndABotMatchesTheHeadlessRun({ context, url, native }) {
    const strip = lines => lines.filter(e => e.event !== "screenshot").map(({ t, ...rest }) => rest);
    const game = await GamePage.open(context, url + "?seed=11&bot=right&fixed=1");
    // At a 60th of a second a frame, the show takes as many frames as the headless run's,
    // however slowly a headless browser draws them.
    await game.waitForEvent(e => e.event === "stars", 300000);
    const data = fs.mkdtempSync(path.join(os.tmpdir(), "quillop-headless-"));
    const headless = execFileSync(native, ["play", "--headless", "--bot", "right", "--levels", "1", "--seed", "11",
      "--data-dir", data, "--log", "-"], { encoding: "utf8" });
    fs.rmSync(data, { recursive: true, force: true });
    const expected = strip(headless.trim().split("\n").map(line => JSON.parse(line)));
    const browser = strip(await game.log()).slice(0, expected.length);
    assert.deepEqual(browser, expected);
  },

  async aFailedLoadSaysWhatFailedOnThePage({ context, url }) {
    await context.route("**/quillop.data", route => route.abort());
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.quillop.failed, null, { timeout: 30000 });
    assert.ok(await page.isVisible("#failure"));
    assert.match(await page.textContent("#failure-text"), /quillop\.data/);
  },

  // Browsers give a page sound only after a gesture: the first tap opens the sound device,
  // whose audio context then runs, and the first line after it goes to the browser's speech
  // in an English voice. A stub voice list stands in for the voices a headless browser lacks.
  async theFirstTouchStartsTheSoundAndTheFirstLineIsSpoken({ context, url }) {
    await context.addInitScript(() => {
      const voices = [{ name: "Stub French", lang: "fr-FR" }, { name: "Stub English Male", lang: "en-GB" },
        { name: "Stub English Female", lang: "en-US" }];
      window.spoken = [];
      window.SpeechSynthesisUtterance = class {
        constructor(text) {
          this.text = text;
        }
      };
      Object.defineProperty(window, "speechSynthesis", {
        value: {
          getVoices: () => voices,
          cancel() {},
          speak: utterance => window.spoken.push({ text: utterance.text, voice: utterance.voice?.name, volume: utterance.volume }),
        },
      });
    });
    const audioState = game => game.page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
    const game = await GamePage.open(context, url + "?seed=11");
    await game.waitForControl("window");
    assert.notEqual(await audioState(game), "running", "no sound before the first touch");
    assert.deepEqual(await game.page.evaluate(() => window.spoken), []);
    await game.tap("window");
    const said = await game.waitForEvent(e => e.event === "speak");
    await game.page.waitForFunction(() => window.spoken.length > 0, null, { timeout: 10000 });
    const [first] = await game.page.evaluate(() => window.spoken);
    assert.equal(first.text, said.text, "the first line said is the one handed to the browser");
    assert.match(first.voice, /^Stub English/);
    assert.ok(first.volume > 0);
    assert.equal(await audioState(game), "running", "the sound runs after the first touch");
  },

  async recordsAndHapticsAreKeptInTheBrowsersStorage({ context, url }) {
    await context.addInitScript(() => {
      window.vibrations = [];
      navigator.vibrate = pattern => (window.vibrations.push(pattern), true);
    });
    const game = await GamePage.open(context, url + "?seed=11");
    await game.playToWin(1);
    const records = await game.page.evaluate(() => window.quillop.records());
    assert.ok((records["game-analytics.jsonl"] || []).length > 0, "the analytics records are kept");
    const played = (records["haptics.jsonl"] || []).filter(r => r.call === "Play" && r.felt);
    assert.ok(played.length > 0, "the haptic patterns are kept");
    assert.equal(await game.page.evaluate(() => window.vibrations.length), played.length, "each felt pattern vibrates");
  },
};

// The tests that run in Firefox too: all but those that need Chromium's own controls (the
// runner's drag, made of DevTools touch events), the sound's (a Firefox without a sound
// device never runs an audio context), and those whose ground the others cover (pictures,
// records, the offline copy), which would double the run on a small machine.
export const inFirefox = new Set([
  "theStartWindowShowsAtTheDevicesPixelRatio",
  "tapsPlayAShowToWinTheClaimPaysAndTheNextLevelStarts",
  "reloadsInTheMiddleOfAShowAndAfterAClaimLoseNothing",
  "thePlayLogForASeedAndABotMatchesTheHeadlessRun",
  "aFailedLoadSaysWhatFailedOnThePage",
]);

// A test's own browser settings, where it needs them (playwright's launch options).
export const browserOptions = {
  // The log does not depend on the pixels: at one device pixel a CSS pixel each of the show's
  // 2,200 frames costs a ninth, and a small machine gets through them in good time.
  thePlayLogForASeedAndABotMatchesTheHeadlessRun: { deviceScaleFactor: 1 },
  // The figures are a first visit's each time: no offline copy answers for the network.
  figures: { serviceWorkers: "block" },
};

// Navigation to the first frame of a first visit: a browser with a new profile each time, so
// no cache of the page, its compiled code or the GPU's compiled shaders is warm.
async function firstVisitFirstFrame(address) {
  const browser = await launch({ serviceWorkers: "block" });
  try {
    const page = await browser.context.newPage();
    await page.goto(address);
    await page.waitForFunction(() => window.quillop && window.quillop.firstFrameAt, null, { timeout: 60000 });
    return await page.evaluate(() => window.quillop.firstFrameAt);
  } finally {
    await browser.close();
  }
}

// Not a check but the figures for the record: what a first visit downloads (compressed, as
// sent), navigation to the first frame against an empty SDL2 page built the same way (first
// visits, alternated, the median of each), and the main thread's time per frame at the start
// window.
export const figures = {
  async figures({ context, url }) {
    const game = [], empty = [];
    for (let i = 0; i < 5; i++) {
      empty.push(await firstVisitFirstFrame(url + "empty/index.html"));
      game.push(await firstVisitFirstFrame(url));
    }
    const median = list => [...list].sort((a, b) => a - b)[2];
    const sent = new Map();
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Network.enable");
    const names = new Map();
    session.on("Network.responseReceived", e => names.set(e.requestId, e.response.url));
    session.on("Network.loadingFinished", e => sent.set(names.get(e.requestId), e.encodedDataLength));
    await page.goto(url);
    await page.waitForFunction(() => window.quillop && window.quillop.firstFrameAt, null, { timeout: 60000 });
    const visit = [...sent].filter(([name]) => name);
    const total = visit.reduce((sum, [, bytes]) => sum + bytes, 0);
    const frameTimes = await page.evaluate(() => new Promise(resolve => {
      const times = [];
      let start = 0;
      Module.preMainLoop = () => { start = performance.now(); };
      Module.postMainLoop = () => {
        times.push(performance.now() - start);
        if (times.length === 120) resolve(times);
      };
    }));
    frameTimes.sort((a, b) => a - b);
    console.log(JSON.stringify({
      firstVisitBytes: total,
      largestFileBytes: Math.max(...visit.map(([, bytes]) => bytes)),
      files: Object.fromEntries(visit.map(([name, bytes]) => [name.replace(url, "") || "/", bytes])),
      firstFrameMs: { game: median(game), emptySdl2: median(empty), ratio: median(game) / median(empty),
        games: game.map(Math.round), emptySdl2s: empty.map(Math.round) },
      mainThreadMsPerFrame: { median: frameTimes[60], p95: frameTimes[114] },
    }, null, 1));
  },
};
