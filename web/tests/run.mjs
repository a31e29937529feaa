// The web build's tests: the page in Debian's headless Chromium as a phone, served as a
// player would get it. Usage: node web/tests/run.mjs BUILD_FOLDER [NATIVE_QUILLOP] [NAME...]
// NAME may also be "figures": what a visit downloads and how long frames take, printed for
// the record. Each runs in a browser of its own. Exits non-zero when a test fails.
import path from "node:path";
import { launch } from "./lib/browser.mjs";
import { serve } from "./lib/server.mjs";
import { figures, tests } from "./tests.mjs";

const [folder = "build-web", native = "build/quillop", ...only] = process.argv.slice(2);
const server = await serve(path.resolve(folder));
let failed = 0;
try {
  const chosen = only.length ? Object.entries({ ...tests, ...figures }).filter(([name]) => only.includes(name))
    : Object.entries(tests);
  for (const [name, test] of chosen) {
    const started = Date.now();
    // The figures are a first visit's each time: no offline copy answers for the network.
    const browser = await launch(name === "figures" ? { serviceWorkers: "block" } : {});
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
