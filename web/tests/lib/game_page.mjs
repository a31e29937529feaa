// The game's page as a test drives it: opened at an address, its play log and layout read
// through window.quillop, its controls tapped where the game's layout puts them.
import { PHONE } from "./browser.mjs";

export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on("pageerror", error => this.errors.push(error.message));
  }

  static async open(context, url) {
    const page = await context.newPage();
    const game = new GamePage(page);
    await game.goto(url);
    return game;
  }

  // Loads the address and waits for the first frame; throws with what the page says when
  // the game failed to start.
  async goto(url) {
    await this.page.goto(url);
    await this.waitForStart();
  }

  async reload() {
    await this.page.reload();
    await this.waitForStart();
  }

  async waitForStart() {
    await this.page.waitForFunction(() => window.quillop && (window.quillop.firstFrameAt || window.quillop.failed),
      null, { timeout: 60000 });
    const failed = await this.page.evaluate(() => window.quillop.failed);
    if (failed) throw new Error("the page says: " + failed);
  }

  log() {
    return this.page.evaluate(() => window.quillop.log);
  }

  layout() {
    return this.page.evaluate(() => window.quillop.layout());
  }

  // Waits until the play log has an event for which `match(event)` holds; returns it.
  async waitForEvent(match, timeout = 30000) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const found = (await this.log()).find(match);
      if (found) return found;
      if (Date.now() > deadline) throw new Error("timed out waiting for " + match.toString());
      await this.page.waitForTimeout(50);
    }
  }

  waitForState(state, level) {
    return this.waitForEvent(e => e.event === "state" && e.state === state && (level === undefined || e.level === level));
  }

  // Waits until the layout has `control` ("window", "answer1", "answer2") pressable.
  async waitForControl(control, timeout = 30000) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const layout = await this.layout();
      if (layout[control]) return layout;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${control}; layout ${JSON.stringify(layout)}`);
      await this.page.waitForTimeout(50);
    }
  }

  // A finger's tap on the control, where the game's layout has it.
  async tap(control) {
    const layout = await this.layout();
    const at = layout[control];
    if (!at) throw new Error(`${control} is not pressable: ${JSON.stringify(layout)}`);
    await this.page.touchscreen.tap(at.x * PHONE.viewport.width, at.y * PHONE.viewport.height);
    return layout;
  }

  // Taps the start button, then the right answer to each joke and heckle, until the show is
  // won; returns the WIN event.
  async playToWin(level) {
    await this.waitForControl("window");
    await this.tap("window");
    return this.answerRightUntilWin(level);
  }

  // Taps the right answer whenever the answers are pressable, until the level is won.
  async answerRightUntilWin(level, timeout = 90000) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const won = (await this.log()).find(e => e.event === "state" && e.state === "WIN" && e.level === level);
      if (won) return won;
      if (Date.now() > deadline) throw new Error(`level ${level} was not won; layout ${JSON.stringify(await this.layout())}`);
      const layout = await this.layout();
      if (layout.answer1 && layout.answer2 && layout.right) {
        await this.tap("answer" + layout.right);
        await this.page.waitForTimeout(250);
      }
      await this.page.waitForTimeout(50);
    }
  }

  async screenshot() {
    return this.page.screenshot();
  }
}
