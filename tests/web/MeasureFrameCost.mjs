// The browser build's size and speed figures, printed as one JSON line:
// - download: the wasm and the packed assets, gzip-compressed (what a server sends);
// - firstFrameMs: from the page's navigation to the first frame of Level 1 (window mode);
// - msPerFrame: a headless frame of Level 1's winning replay in the page, the
//   same run twice (60 and 600 frames, both before the win loads the next level) so that loading cancels out, against the
//   native build's headless frame measured the same way.
//   node MeasureFrameCost.mjs BUILD_DIR NATIVE_TWINROLL REPLAY
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const [buildDir, native, replayFile] = process.argv.slice(2);
const repo = new URL('../..', import.meta.url).pathname;
const replay = readFileSync(replayFile, 'utf8');
const record = '{"user_info": {"currentLevel": 1, "tutorialStep": 1}}\n';
// Both within Level 1: the win (after the replay's last input) loads the next scene.
const short = 60, long = 600, tries = 3;

const gz = (file) => gzipSync(readFileSync(join(buildDir, file)), { level: 9 }).length;
const download = { wasm: gz('twinroll.wasm'), data: gz('twinroll.data'), js: gz('twinroll.js') };

const server = spawn('python3', [join(repo, 'scripts/web-serve.py'), buildDir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => server.stdout.on('data', (t) => {
  const m = /serving (http:\S+)/.exec(t.toString());
  if (m) resolve(m[1]);
}));
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });

async function visit(args, done) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
  await context.addInitScript(({ args, replay, record }) => {
    window.twinrollArguments = args;
    window.twinrollSetup = (FS) => {
      FS.writeFile('/replay.jsonl', replay);
      FS.writeFile('/data/save.json', record);
    };
  }, { args, replay, record });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(done, null, { timeout: 60000 });
  const result = await page.evaluate(() => ({ stats: Module.twinrollStats, initialized: Module.twinrollStartedAt, returned: Module.twinrollMainReturnedAt }));
  await context.close();
  return result;
}

const playing = await visit(['--scene', 'Level 1'], () => Module.twinrollStats && Module.twinrollStats.frames > 0);
const headless = async (frames) => {
  const r = await visit(['--headless', '--scene', 'Level 1', '--input', '/replay.jsonl', '--frames', String(frames)], () => Module.twinrollMainReturnedAt > 0);
  return r.returned - r.initialized;
};
const best = async (f) => { let m = Infinity; for (let i = 0; i < tries; i++) m = Math.min(m, await f()); return m; };
const page = ((await best(() => headless(long))) - (await best(() => headless(short)))) / (long - short);

const nativeRun = (frames) => {
  const dir = mkdtempSync(join(tmpdir(), 'twinroll-measure-'));
  writeFileSync(join(dir, 'save.json'), record);
  const start = process.hrtime.bigint();
  execFileSync(native, ['--headless', '--scene', 'Level 1', '--input', replayFile, '--frames', String(frames), '--data-dir', dir], { stdio: 'ignore' });
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  rmSync(dir, { recursive: true });
  return ms;
};
const nativeBest = (frames) => { let m = Infinity; for (let i = 0; i < tries; i++) m = Math.min(m, nativeRun(frames)); return m; };
const nativeFrame = (nativeBest(long) - nativeBest(short)) / (long - short);

await browser.close();
server.kill();
console.log(JSON.stringify({
  downloadBytes: { ...download, wasmAndData: download.wasm + download.data },
  firstFrameMs: Math.round(playing.stats.firstFrameAt),
  msPerFrame: { page: +page.toFixed(4), native: +nativeFrame.toFixed(4), ratio: +(page / nativeFrame).toFixed(2) },
}));
