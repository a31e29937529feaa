// Debian's Firefox ESR, driven over WebDriver BiDi through puppeteer-core (no browser of its
// own), as the same phone as the Chromium tests. Firefox has no WebGL without a display, so it
// runs with a window on a virtual one (DISPLAY, from xvfb-run). The pages it gives answer the
// part of Playwright's page that the tests use, so a test runs unchanged in either browser.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { PHONE } from "./browser.mjs";

export function firefoxPath() {
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["firefox-esr", "firefox"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  return null;
}

// What Playwright's page offers and the tests call, on a puppeteer page.
class FirefoxPage {
  constructor(page) {
    this.inner = page;
    this.touchscreen = { tap: (x, y) => page.touchscreen.tap(x, y) };
  }

  async goto(url) {
    await this.inner.goto(url);
  }

  async reload() {
    await this.inner.reload();
  }

  // Playwright's order: the function, its argument, then the options.
  waitForFunction(test, argument, options = {}) {
    return this.inner.waitForFunction(test, { timeout: options.timeout ?? 30000, polling: 50 }, argument);
  }

  evaluate(test, argument) {
    return this.inner.evaluate(test, argument);
  }

  waitForTimeout(ms) {
    return new Promise(resolve => setTimeout(resolve, ms));
  }

  async screenshot() {
    return Buffer.from(await this.inner.screenshot({ type: "png" }));
  }

  on(event, listener) {
    this.inner.on(event, listener);
  }

  isVisible(selector) {
    return this.inner.$eval(selector, element => !element.hidden && element.getClientRects().length > 0);
  }

  textContent(selector) {
    return this.inner.$eval(selector, element => element.textContent);
  }
}

// A browser with a fresh profile of its own. Firefox asks the network for nothing of its own
// here (updates, studies, telemetry off), and gives touch events as a phone does. Of
// playwright's launch options `options` takes deviceScaleFactor.
export async function launchFirefox(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quillop-firefox-"));
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: firefoxPath(),
    headless: false,
    userDataDir: profile,
    defaultViewport: null,
    extraPrefsFirefox: {
      "dom.w3c_touch_events.enabled": 1,
      "media.autoplay.default": 0,
      "app.update.enabled": false,
      "datareporting.policy.dataSubmissionEnabled": false,
      "toolkit.telemetry.enabled": false,
      "app.normandy.enabled": false,
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
      "browser.safebrowsing.update.enabled": false,
    },
  });
  const initScripts = [], routes = [];
  const context = {
    async newPage() {
      const page = await browser.newPage();
      await page.setViewport({ ...PHONE.viewport, deviceScaleFactor: options.deviceScaleFactor ?? PHONE.deviceScaleFactor });
      for (const script of initScripts) await page.evaluateOnNewDocument(script);
      if (routes.length) {
        await page.setRequestInterception(true);
        // A request can be gone by the time it is answered (the page gave up on it, or went
        // on): Firefox then says it has no such request, which leaves nothing to do. What the
        // page made of it is what the tests check.
        const gone = () => {};
        page.on("request", request => {
          const route = routes.find(({ pattern }) => pattern.test(request.url()));
          if (route) route.handler({ abort: () => request.abort().catch(gone) });
          else request.continue().catch(gone);
        });
      }
      return new FirefoxPage(page);
    },
    async addInitScript(script) {
      initScripts.push(script);
    },
    // Playwright's glob: "**" any characters, "*" any but "/"; for the pages opened after.
    async route(glob, handler) {
      const pattern = new RegExp("^" + glob.split("**").map(part => part.split("*")
        .map(text => text.replace(/[.+?^${}()|[\]\\]/g, "\\$&")).join("[^/]*")).join(".*") + "$");
      routes.push({ pattern, handler });
    },
  };
  return {
    context,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
