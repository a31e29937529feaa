// The web build served by scripts/serve-web on a free port of 127.0.0.1, as a player's
// browser would fetch it (gzip, application/wasm).
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

export async function serve(folder) {
  const server = spawn("python3", [path.join(root, "scripts/serve-web"), "--port", "0", folder], {
    env: { ...process.env, QUILLOP_SERVE_QUIET: "1" },
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    server.once("exit", code => reject(new Error(`scripts/serve-web exited with ${code}`)));
    server.stdout.on("data", data => {
      const found = /http:\/\/\S+\//.exec(String(data));
      if (found) resolve(found[0]);
    });
  });
  return { url, close: () => server.kill() };
}
