// The web build's tests: the page in a browser as a phone, served as a player would get it.
// Usage: node web/tests/run.mjs [--browser chromium|firefox] BUILD_FOLDER [NATIVE_QUILLOP] [NAME...]
// Chromium (the default) is Debian's, headless; Firefox is Debian's ESR on the display in
// DISPLAY (xvfb-run), and runs the tests of `inFirefox`. NAME may also be "figures": what a
// visit downloads and how long frames take, printed for the record (Chromium only). Each test
// runs in a browser of its own. Exits non-zero when a test fails.
import path from "node:path";
import { launch } from "./lib/browser.mjs";
import { launchFirefox } from "./lib/firefox.mjs";
import { serve } from "./lib/server.mjs";
import { browserOptions, figures, inFirefox, tests } from "./tests.mjs";

const args = process.argv.slice(2);
const browserName = args[0] === "--browser" ? args.splice(0, 2)[1] : "chromium";
if (!["chromium", "firefox"].includes(browserName)) throw new Error(`--browser takes chromium or firefox, got ${browserName}`);
if (browserName === "firefox" && !process.env.DISPLAY) throw new Error("Firefox needs a display: run under xvfb-run");
const [folder = "build-web", native = "build/quillop", ...only] = args;
const known = browserName === "firefox" ? Object.fromEntries(Object.entries(tests).filter(([name]) => inFirefox.has(name)))
  : { ...tests, ...figures };
const chosen = only.length ? Object.entries(known).filter(([name]) => only.includes(name))
  : Object.entries(known).filter(([name]) => !(name in figures));
const server = await serve(path.resolve(folder));
let passed = 0, failed = 0;
try {
  for (const [name, test] of chosen) {
    const started = Date.now();
    const options = browserOptions[name];
    const browser = browserName === "firefox" ? await launchFirefox(options) : await launch(options);
    try {
      await test({ context: browser.context, url: server.url, native: path.resolve(native) });
      passed++;
      console.log(`PASS ${browserName} ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${browserName} ${name}: ${error.stack || error}`);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
console.log(`${browserName}: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
