// The web build's tests: the page in Debian's headless Chromium as a phone, served as a
// player would get it. Usage: node web/tests/run.mjs BUILD_FOLDER [NATIVE_QUILLOP] [NAME...]
// Each test runs in a browser of its own; the figures of the last test are printed for the
// record. Exits non-zero when a test fails.
import path from "node:path";
import { launch } from "./lib/browser.mjs";
import { serve } from "./lib/server.mjs";
import { tests } from "./tests.mjs";

const [folder = "build-web", native = "build/quillop", ...only] = process.argv.slice(2);
const server = await serve(path.resolve(folder));
let failed = 0;
try {
  for (const [name, test] of Object.entries(tests)) {
    if (only.length && !only.includes(name)) continue;
    const started = Date.now();
    const browser = await launch();
    try {
      await test({ context: browser.context, url: server.url, native: path.resolve(native) });
      console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name}: ${error.stack || error}`);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
process.exit(failed ? 1 : 0);
