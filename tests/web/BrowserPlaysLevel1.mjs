// Plays Level 1's winning replay in the web build, in headless chromium with a
// phone's viewport and touch: checks the win in the page's log, that the record
// survives a reload (IndexedDB), and that a screenshot of the next level, touched,
// shows its HUD and its touch controls.
//   node BrowserPlaysLevel1.mjs BUILD_DIR REPLAY OUT_DIR
// Exits 0 on success, 1 with one line per failure. Prints the frame-cost figures.
import { spawn } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [buildDir, replayFile, outDir] = process.argv.slice(2);
const repo = new URL('../..', import.meta.url).pathname;
const replay = readFileSync(replayFile, 'utf8');
const lastFrame = Math.max(...replay.trim().split('\n').map((line) => JSON.parse(line).frame));
// A phone held sideways.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const failures = [];
const expect = (ok, what) => { if (!ok) failures.push(what); };

function serve() {
  const server = spawn('python3', [join(repo, 'scripts/web-serve.py'), buildDir, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const address = /serving (http:\S+)/.exec(text.toString());
      if (address) resolve({ server, url: address[1] });
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

// Resolves once a console line matches, rejects after timeoutMs.
function lineMatching(lines, pattern, timeoutMs, what) {
  return new Promise((resolve, reject) => {
    const found = lines.find((line) => pattern.test(line));
    if (found) return resolve(found);
    const timer = setTimeout(() => reject(new Error(`no ${what} within ${timeoutMs / 1000} s`)), timeoutMs);
    lines.waiters.push((line) => {
      if (!pattern.test(line)) return false;
      clearTimeout(timer);
      resolve(line);
      return true;
    });
  });
}

function listen(page) {
  const lines = [];
  lines.waiters = [];
  page.on('console', (message) => {
    const line = message.text();
    lines.push(line);
    lines.waiters = lines.waiters.filter((waiter) => !waiter(line));
  });
  page.on('pageerror', (error) => failures.push(`page error: ${error.message}`));
  return lines;
}

// What the picture holds, counted in the page from the PNG: distinct colours
// overall, and per corner (a fifth of the width, a quarter of the height) the
// share of white pixels (the HUD's text and slots) and of the touch buttons'
// teal rings.
async function inspect(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const colours = new Set();
    const all = context.getImageData(0, 0, image.width, image.height).data;
    for (let i = 0; i < all.length; i += 4 * 7) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    const corner = (x, y, w, h) => {
      const data = context.getImageData(x, y, w, h).data;
      let white = 0, teal = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        if (r > 225 && g > 225 && b > 225) white++;
        if (r < 90 && g > 150 && b > 150) teal++;
      }
      return { white: white / (w * h), teal: teal / (w * h) };
    };
    const w = image.width, h = image.height, cw = Math.floor(w / 5), ch = Math.floor(h / 4);
    return {
      colours: colours.size,
      topLeft: corner(0, 0, cw, ch),
      bottomLeft: corner(0, h - ch, cw, ch),
      bottomRight: corner(w - cw, h - ch, cw, ch),
    };
  }, png.toString('base64'));
}

// A finger held for a few frames, as a player's touch is.
async function touch(page, x, y) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.waitForTimeout(150);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

const { server, url } = await serve();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
let stats = null;
let firstVisit;
try {
  const context = await browser.newContext(phone);
  // The page's input-script hook: on the first visit only, the replay goes into the
  // page's files and the record is one of a player who took the menu's lesson.
  await context.addInitScript(({ replay }) => {
    if (location.search.includes('touch')) window.twinrollArguments = ['--scene', 'Level 2'];
    if (!location.search.includes('replay')) return;
    window.twinrollArguments = ['--scene', 'Level 1', '--input', '/replay.jsonl', '--trace', 'Red,Blue'];
    window.twinrollSetup = (FS) => {
      FS.writeFile('/replay.jsonl', replay);
      FS.writeFile('/data/save.json', '{"user_info": {"currentLevel": 1, "tutorialStep": 1}}\n');
    };
  }, { replay });

  const page = await context.newPage();
  let lines = listen(page);
  firstVisit = lines;
  await page.goto(`${url}?replay`);
  const started = Date.now();
  const playing = await lineMatching(lines, /"scene":"Level 1"/, 20000, 'first frame of Level 1');
  expect(playing, 'Level 1 never started');
  await lineMatching(lines, /"scene":"Level 1","state":"End"/, 20000, "end of Level 1");
  await lineMatching(lines, /"scene":"Level 2"/, 30000, 'move on to Level 2 after the win');
  // The win's record is written behind the frame; once it is in the page's files,
  // its copy to IndexedDB has started: wait for that to end.
  await page.waitForFunction(() => {
    try {
      const saved = JSON.parse(FS.readFile('/data/save.json', { encoding: 'utf8' }));
      return saved.user_info.currentLevel === 2 && !Module.twinrollSyncPending();
    } catch (error) {
      return false;
    }
  }, null, { timeout: 10000 });
  stats = await page.evaluate(() => Module.twinrollStats);
  stats.wallSeconds = (Date.now() - started) / 1000;

  // A new visit: the game starts at its title, with the record it kept.
  lines = listen(page);
  await page.goto(url);
  await page.waitForFunction(() => Module.twinrollStats && Module.twinrollStats.frames > 10, null, { timeout: 20000 });
  const record = await page.evaluate(() => JSON.parse(FS.readFile('/data/save.json', { encoding: 'utf8' })));
  const level = record.user_info && record.user_info.currentLevel;
  expect(level === 2, `after a reload the record's current level is ${level}, not 2`);
  // A third visit, to the level the record reached, played by touch (an input
  // script leaves no room for live input): a touch on the sky shows the touch
  // controls. Then the picture: a level, its HUD and its touch controls.
  await page.goto(`${url}?touch`);
  await page.waitForFunction(() => Module.twinrollStats && Module.twinrollStats.frames > 30, null, { timeout: 20000 });
  await touch(page, phone.viewport.width / 2, phone.viewport.height / 3);
  await page.waitForTimeout(800);
  const png = await page.screenshot({ path: join(outDir, 'web-level2.png') });
  const picture = await inspect(page, png);
  expect(picture.colours > 50, `the screenshot is nearly blank (${picture.colours} colours)`);
  expect(picture.topLeft.white > 0.015, `no HUD in the top left corner (${JSON.stringify(picture.topLeft)})`);
  for (const side of ['bottomLeft', 'bottomRight'])
    expect(picture[side].teal > 0.01, `no touch buttons in the ${side} corner (${JSON.stringify(picture[side])})`);
  console.log(`screenshot: ${JSON.stringify(picture)}`);
  await context.close();
} catch (error) {
  failures.push(error.message);
} finally {
  await browser.close();
  server.kill();
}

if (stats) {
  const figures = {
    frames: stats.frames,
    msPerFrame: +(stats.milliseconds / stats.frames).toFixed(3),
    firstFrameMs: Math.round(stats.firstFrameAt),
  };
  console.log(`frame cost in the page (rendering included): ${JSON.stringify(figures)}`);
  writeFileSync(join(outDir, 'web-frame-cost.json'), JSON.stringify(figures) + '\n');
}
for (const failure of failures) console.log(`FAIL: ${failure}`);
if (failures.length && typeof firstVisit !== 'undefined') writeFileSync(join(outDir, 'web-console.log'), firstVisit.join('\n') + '\n');
process.exit(failures.length ? 1 : 0);
