// The web build in a real browser: Debian's chromium, headless, driven over its DevTools
// protocol. It loads the page from a server on this machine only and checks that the title
// draws in its own colours, that a tap on the begin button reaches the corridor, a door its
// department, that the back key (Escape, and the browser's back button) returns, and that the
// game's self-play (?autoplay=1) plays a mini-game to its completion overlay.
//
//   node tests/web/play.mjs BUILD_DIR [--screenshot PATH]
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import fs from 'node:fs';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = process.argv[2];
const shotAt = process.argv.indexOf('--screenshot');
const screenshotPath = shotAt > 0 ? process.argv[shotAt + 1] : null;
if (!buildDir || !fs.existsSync(path.join(buildDir, 'index.html'))) {
  console.error('usage: play.mjs BUILD_DIR [--screenshot PATH] (build it: scripts/web.sh --no-serve)');
  process.exit(2);
}

// Waits are generous: software WebGL on two cores draws a frame in tens of milliseconds.
const SCREEN_WAIT_MS = 60000;
const GAME_WAIT_MS = 240000;

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}

async function startServer() {
  const server = spawn('python3', [path.join(here, '../../platform/web/serve.py'), buildDir, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (m) resolve(m[0]);
    });
    server.on('exit', () => reject(new Error('the page server did not start')));
  });
  return { server, address };
}

// The page's own view of the game.
const scene = (page) => page.evaluate(() => (window.Module && Module.rexReady)
  ? UTF8ToString(Module._rex_web_scene()) : '');

async function waitForScene(page, name, what) {
  try {
    await page.waitForFunction((n) => window.Module && Module.rexReady &&
      UTF8ToString(Module._rex_web_scene()) === n, { timeout: SCREEN_WAIT_MS, polling: 100 }, name);
    // Let its entrance settle (transitions, fading buttons) before the next look.
    await new Promise((r) => setTimeout(r, 1500));
    return check(true, what);
  } catch (e) {
    return check(false, `${what} (the screen is ${await scene(page) || 'none'})`);
  }
}

// The centre of the first visible node showing that image, in page pixels.
async function findImage(page, image) {
  return page.evaluate((wanted) => {
    const tree = JSON.parse(UTF8ToString(Module._rex_web_tree()));
    const found = [];
    (function walk(n) {
      if (!n || !n.visible) return;
      if (n.image === wanted && n.opacity > 0) found.push(n.box);
      (n.children || []).forEach(walk);
    })(tree);
    if (!found.length) return null;
    const [x, y, w, h] = found[0];
    return JSON.parse(UTF8ToString(Module._rex_web_to_page(x + w / 2, y + h / 2)));
  }, image);
}

async function tapImage(page, image) {
  const at = await findImage(page, image);
  if (!check(at !== null, `the screen shows ${image}`)) return false;
  await page.touchscreen.tap(at[0], at[1]);
  return true;
}

// Colour statistics of a screenshot, measured by the browser itself on a blank page.
async function colours(browser, png) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, c.width, c.height).data;
      const band = (y0, y1) => {
        let r = 0, gr = 0, b = 0, n = 0;
        for (let y = Math.floor(y0 * c.height); y < y1 * c.height; y++)
          for (let x = 0; x < c.width; x += 4) {
            const i = (y * c.width + x) * 4;
            r += px[i]; gr += px[i + 1]; b += px[i + 2]; n++;
          }
        return [r / n, gr / n, b / n];
      };
      const distinct = new Set();
      for (let i = 0; i < px.length; i += 4 * 37) distinct.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | (px[i + 2] >> 4));
      return { sky: band(0, 0.15), ground: band(0.9, 1), distinct: distinct.size };
    }, png.toString('base64'));
  } finally {
    await page.close();
  }
}

async function playByHand(browser, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1136, height: 640, hasTouch: true, isMobile: false });
  page.on('console', (m) => { if (/^(WEB|AUDIO|SAVE):/.test(m.text())) console.log('page: ' + m.text()); });
  page.on('pageerror', (e) => check(false, `the page runs without errors (${e.message})`));
  await page.goto(address);
  if (!await waitForScene(page, 'HelloWorld', 'the title screen shows')) return page;

  const png = await page.screenshot({ type: 'png' });
  if (screenshotPath) fs.writeFileSync(screenshotPath, png);
  const c = await colours(browser, png);
  const [sr, sg, sb] = c.sky, [gr, gg, gb] = c.ground;
  check(c.distinct > 40, `the title is drawn, not blank (${c.distinct} colours)`);
  check(sb > 200 && sb > sr + 15, `the title's sky is light blue (${c.sky.map(Math.round)})`);
  check(gg > gr && gg > gb, `the title's ground is green (${c.ground.map(Math.round)})`);

  if (!await tapImage(page, 'beginButton.png')) return page;
  if (!await waitForScene(page, 'SecondScene', 'the begin button leads to the corridor')) return page;
  if (!await tapImage(page, 'RoomChoose_room1.png')) return page;
  if (!await waitForScene(page, 'YK_MainLayer', 'the first door leads to its department')) return page;
  await page.keyboard.press('Escape');
  if (!await waitForScene(page, 'SecondScene', 'Escape returns to the corridor')) return page;
  await page.goBack();
  await waitForScene(page, 'HelloWorld', "the browser's back button returns to the title");
  return page;
}

async function selfPlay(browser, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true });
  page.on('pageerror', (e) => check(false, `the self-playing page runs without errors (${e.message})`));
  const result = new Promise((resolve) => {
    page.on('console', (m) => {
      const line = m.text();
      if (/ seed=\d+ (seconds=|FAILED)/.test(line)) resolve(line);
    });
    setTimeout(() => resolve(null), GAME_WAIT_MS);
  });
  await page.goto(address + '?autoplay=1&seed=3');
  const line = await result;
  check(line !== null && / seconds=/.test(line),
        `self-play plays a mini-game to its completion overlay (${line || 'nothing within the wait'})`);
  return page;
}

const { server, address } = await startServer();
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  protocolTimeout: 600000,  // a loaded machine may keep the page busy for a while
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=no-user-gesture-required'],
});
try {
  await (await playByHand(browser, address)).close();
  await (await selfPlay(browser, address)).close();
} finally {
  await browser.close();
  server.kill();
  await once(server, 'exit');
}
console.log(failures ? `web test: ${failures} check(s) failed` : 'web test: all checks passed');
process.exit(failures ? 1 : 0);
