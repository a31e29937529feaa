// Debian's Chromium, headless, driven through playwright-core (no browser of its own), and
// pages in it emulating a phone: 390x844 CSS pixels at a device pixel ratio of 3, with touch.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function chromiumPath() {
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH: run scripts/install-deps web");
}

// A browser with a fresh profile of its own; the machine's closed network refuses what
// Chromium would fetch for itself, so all of that is off. `options` go to playwright
// ({serviceWorkers: "block"}).
export async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quillop-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    ...PHONE,
    ...options,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--autoplay-policy=no-user-gesture-required"],
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
