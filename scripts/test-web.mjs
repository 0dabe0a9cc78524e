// Drives the browser build in headless Chromium over the DevTools protocol (scripts/test-web.sh
// runs it). Node's own WebSocket, no packages. Usage:
//   node --experimental-websocket scripts/test-web.mjs SITE_DIR WORK_DIR NATIVE_PROGRAM FIXTURES
// Every check prints one line; the first failure ends the run with exit code 1.
import { spawn, execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

const [site, work, native, fixtures] = process.argv.slice(2);
const children = [];
const started = Date.now();
let failed = false;

function stopAll() {
  for (const c of children) {
    try { process.kill(-c.pid, 'SIGKILL'); } catch (e) { /* gone already */ }
  }
}
process.on('exit', stopAll);
for (const sig of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(sig, () => { stopAll(); process.exit(1); });

function say(text) { console.log(`test-web: ${text}`); }
function fail(text) {
  say(`FAIL ${text}`);
  failed = true;
  stopAll();
  process.exit(1);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Polls `probe` until it gives something truthy; the generous limits keep a loaded machine green.
async function until(what, probe, seconds = 120) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const got = await probe();
    if (got) return got;
    if (Date.now() > deadline) fail(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(100);
  }
}

function launch(cmd, args, options = {}) {
  const child = spawn(cmd, args, { detached: true, stdio: ['ignore', 'pipe', 'pipe'], ...options });
  children.push(child);
  return child;
}

// --- the server, on a port the system picks ---------------------------------------------------
async function serve() {
  const server = launch('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, '0']);
  let text = '';
  server.stdout.on('data', (d) => { text += d; });
  server.stderr.on('data', () => {});
  const port = await until('the web server', () => (/port (\d+)/.exec(text) || [])[1], 30);
  return `http://127.0.0.1:${port}`;
}

// --- the browser --------------------------------------------------------------------------------
async function browser(profile) {
  fs.mkdirSync(profile, { recursive: true });
  const args = ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=540,960',
    '--no-first-run', '--no-default-browser-check', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows', 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  fs.rmSync(path.join(profile, 'DevToolsActivePort'), { force: true });  // a port an earlier run left
  const chrome = launch('chromium', args);
  let errors = '';
  chrome.stderr.on('data', (d) => { errors += d; });
  chrome.stdout.on('data', () => {});
  const portFile = path.join(profile, 'DevToolsActivePort');
  const port = await until('Chromium to listen', () => {
    if (chrome.exitCode !== null) fail(`Chromium ended at once: ${errors.slice(-400)}`);
    return fs.existsSync(portFile) && fs.readFileSync(portFile, 'utf8').split('\n')[0];
  }, 60);
  const pages = await until('a page target', async () => {
    try {
      const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
      return list.find((t) => t.type === 'page');
    } catch (e) { return null; }
  }, 30);
  return { chrome, socketUrl: pages.webSocketDebuggerUrl };
}

// A node without a WebSocket of its own (before 20.10) gets this much of one: text messages
// to and from the browser, which is all the DevTools protocol needs.
class SmallSocket {
  constructor(url) {
    const u = new URL(url);
    this.socket = net.connect(Number(u.port), u.hostname);
    let buffer = Buffer.alloc(0);
    let upgraded = false;
    let parts = [];
    this.socket.on('connect', () => {
      const key = crypto.randomBytes(16).toString('base64');
      this.socket.write(`GET ${u.pathname} HTTP/1.1\r\nHost: ${u.host}\r\nUpgrade: websocket\r\n` +
        `Connection: Upgrade\r\nSec-WebSocket-Key: ${key}\r\nSec-WebSocket-Version: 13\r\n\r\n`);
    });
    this.socket.on('error', (e) => this.onerror && this.onerror(e));
    this.socket.on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      if (!upgraded) {
        const end = buffer.indexOf('\r\n\r\n');
        if (end < 0) return;
        upgraded = true;
        buffer = buffer.subarray(end + 4);
        if (this.onopen) this.onopen();
      }
      for (;;) {
        if (buffer.length < 2) return;
        let length = buffer[1] & 0x7f;
        let at = 2;
        if (length === 126) { if (buffer.length < 4) return; length = buffer.readUInt16BE(2); at = 4; }
        if (length === 127) { if (buffer.length < 10) return; length = Number(buffer.readBigUInt64BE(2)); at = 10; }
        if (buffer.length < at + length) return;
        const fin = (buffer[0] & 0x80) !== 0;
        const opcode = buffer[0] & 0x0f;
        parts.push(buffer.subarray(at, at + length));
        buffer = buffer.subarray(at + length);
        if (!fin) continue;
        const payload = Buffer.concat(parts).toString('utf8');
        parts = [];
        if ((opcode === 1 || opcode === 0) && this.onmessage) this.onmessage({ data: payload });
      }
    });
  }
  send(text) {
    const payload = Buffer.from(text, 'utf8');
    const mask = crypto.randomBytes(4);
    let head;
    if (payload.length < 126) head = Buffer.from([0x81, 0x80 | payload.length]);
    else if (payload.length < 65536) { head = Buffer.alloc(4); head[0] = 0x81; head[1] = 0x80 | 126; head.writeUInt16BE(payload.length, 2); }
    else { head = Buffer.alloc(10); head[0] = 0x81; head[1] = 0x80 | 127; head.writeBigUInt64BE(BigInt(payload.length), 2); }
    for (let i = 0; i < payload.length; ++i) payload[i] ^= mask[i & 3];
    this.socket.write(Buffer.concat([head, mask, payload]));
  }
}

class Session {
  constructor(url) {
    this.ws = typeof WebSocket === 'function' && !process.env.DD_SMALL_SOCKET ? new WebSocket(url) : new SmallSocket(url);
    this.next = 1;
    this.waiting = new Map();
    this.console = [];
    this.ws.onmessage = (m) => {
      const msg = JSON.parse(m.data);
      if (msg.id && this.waiting.has(msg.id)) {
        const { resolve, reject } = this.waiting.get(msg.id);
        this.waiting.delete(msg.id);
        if (msg.error) reject(new Error(JSON.stringify(msg.error)));
        else resolve(msg.result);
      } else if (msg.method === 'Runtime.exceptionThrown') {
        this.console.push('exception: ' + JSON.stringify(msg.params.exceptionDetails).slice(0, 400));
      }
    };
  }
  open() { return new Promise((resolve, reject) => { this.ws.onopen = resolve; this.ws.onerror = reject; }); }
  send(method, params = {}) {
    const id = this.next++;
    this.ws.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      setTimeout(() => {
        if (this.waiting.delete(id)) reject(new Error(`${method}: no answer in 60 s`));
      }, 60000);
    });
  }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) return undefined;
    return r.result.value;
  }
}

// A page load with a command line; `setup` is JS run before the page's own script.
async function load(page, base, args, setup = '', browserSetup = '') {
  if (page.setupId) await page.send('Page.removeScriptToEvaluateOnNewDocument', { identifier: page.setupId });
  const pre = `${browserSetup}; window.Module = { arguments: ${JSON.stringify(args)}, preRun: [() => { ${setup} }] };`;
  page.setupId = (await page.send('Page.addScriptToEvaluateOnNewDocument', { source: pre })).identifier;
  await page.send('Page.navigate', { url: `${base}/index.html` });
  await until('the page to load', () => page.eval('document.readyState === "complete" && !!window.Module'), 60);
}
const output = (page) => page.eval('(window.Module && Module.output || []).join("\\n")');
async function statsLine(page, what, seconds = 240) {
  const text = await until(what, async () => {
    const out = await output(page);
    return out && /^scene=.*$/m.test(out) && out;
  }, seconds);
  return /^scene=.*$/m.exec(text)[0];
}
// the parts of the run report that are the game's, not the machine's speed
function gamePart(line) {
  return line.split(' ').filter((kv) => !/(_ms_|_ms=|^intervals_over|^vsync=|^peak_rss)/.test(kv)).join(' ');
}
function nativeStats(args) {
  const out = execFileSync(native, ['--headless', ...args], {
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'ignore'], timeout: 120000 });
  return /^scene=.*$/m.exec(out)[0];
}
async function screenshot(page, file) {
  const shot = await page.send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(file, Buffer.from(shot.data, 'base64'));
  return shot.data.length;
}
async function touch(page, x, y) {
  const point = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await sleep(120);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
async function key(page, name, code, keyCode) {
  const k = { key: name, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  await page.send('Input.dispatchKeyEvent', { type: 'keyDown', ...k });
  await sleep(120);
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...k });
}
// The resident memory of the largest page process below `root`: the game's tab (the others are
// pages navigated away from, or the offline copy's worker).
function rendererRss(root) {
  const parent = new Map();
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      parent.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch (e) { /* gone */ }
  }
  const below = (pid) => { for (let p = pid; p; p = parent.get(p)) if (p === root) return true; return false; };
  let total = 0;
  for (const pid of parent.keys()) {
    try {
      if (!below(pid) || !fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
      total = Math.max(total, 1024 * Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]));
    } catch (e) { /* gone */ }
  }
  return total;
}
// Frames the browser has drawn; at least as many game frames have run (one to four each).
const browserFrames = (page) => page.eval('Module.ddLoops || 0');

// A page run from `scene` that records what it receives while `act` plays with it; it must
// end in `expected`, and the recording played by the native program must end in the same game.
// The native runs share a settings folder, as the page's runs share the browser's store.
async function recordedRun(page, base, scene, extra, act, expected, kind, how = kind) {
  const args = ['--window', '540x960', '--seed', '7', '--scene', scene, ...extra, '--frames', '1200', '--stats'];
  await load(page, base, [...args, '--record', '/record.txt']);
  await until('the first frame', async () => (await browserFrames(page)) > 0, 120);
  await act();
  const webLine = await statsLine(page, `the end of the run from ${scene}`);
  const record = await page.eval('Module.FS.readFile("/record.txt", { encoding: "utf8" })');
  if (!record || !record.includes(kind)) fail(`the recording from ${scene} lacks the ${kind}:\n${record}`);
  const file = path.join(work, `record-${scene}.txt`);
  fs.writeFileSync(file, record);
  if (!webLine.startsWith(`scene=${expected} `)) fail(`from ${scene} the ${kind} should lead to ${expected}: ${webLine}`);
  const replayed = nativeStats([...args, '--data-dir', path.join(work, 'native-menus'), '--input', file]);
  if (gamePart(replayed) !== gamePart(webLine)) {
    fail(`the native replay from ${scene} differs:\n web:    ${gamePart(webLine)}\n native: ${gamePart(replayed)}`);
  }
  say(`the ${how} took the game from ${scene} to ${expected}, as the native replay does`);
  return webLine;
}

async function main() {
  const base = await serve();
  const { chrome, socketUrl } = await browser(path.join(work, 'profile'));
  const page = new Session(socketUrl);
  await page.open();
  await page.send('Page.enable');
  await page.send('Runtime.enable');
  await page.send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const window = ['--window', '540x960', '--seed', '7'];
  const perf = {};

  // 1. the first visit: the page loads, the first frame is drawn and is not blank; then a
  //    touch on DUEL opens its menu, and the recording of what the page received, played
  //    natively, ends the same way
  const t0 = Date.now();
  await recordedRun(page, base, 'TitleScene', ['--set', 'webCheck=41'], async () => {
    perf.firstVisitMs = await page.eval('Module.ddFirstFrameMs');
    say(`page loaded, first frame after ${Math.round(perf.firstVisitMs)} ms (first visit; ${Date.now() - t0} ms here)`);
    await until('the title to settle', async () => (await browserFrames(page)) > 150, 120);
    // a blank or one-colour page packs into a few kilobytes; the title's pictures do not
    const bytes = await screenshot(page, path.join(work, 'first-frame.png'));
    if (!(bytes > 20000)) fail(`the first frames look blank (a ${bytes}-byte screenshot)`);
    say(`first frames drawn: a ${bytes}-byte screenshot in ${path.join(work, 'first-frame.png')}`);
    await touch(page, 270, 325);  // DUEL
  }, 'DuelMenu', 'touch');

  // 2. the back key in that menu goes back to the title
  await recordedRun(page, base, 'DuelMenu', [], async () => {
    await until('the menu to settle', async () => (await browserFrames(page)) > 150, 120);
    await key(page, 'Escape', 'Escape', 27);
  }, 'TitleScene', 'back', 'Escape key');
  // and so does the browser's own back button (a phone's), which the page turns into that key
  await recordedRun(page, base, 'DuelMenu', [], async () => {
    await until('the menu to settle', async () => (await browserFrames(page)) > 150, 120);
    await page.eval('history.back()');
  }, 'TitleScene', 'back', "browser's back button");

  // 3. the setting written in that load is read in the next (a later visit, from the offline copy)
  await until('the settings to reach IndexedDB', () => page.eval('(Module.ddSaves || 0) > 0 && !Module.ddSaving'), 60);
  await until('the offline copy', () => page.eval('navigator.serviceWorker.controller !== null'), 60);
  await load(page, base, ['--get', 'webCheck']);
  const got = await until('the stored value', async () => {
    const out = await output(page);
    return out && /^(41|.*not stored.*)$/m.exec(out);
  }, 120);
  if (got[0] !== '41') fail(`the setting was not kept across page loads: ${got[0]}`);
  say('a setting written in one page load is read in the next');
  await load(page, base, [...window, '--frames', '60']);
  await until('the first frame of a later visit', async () => (await browserFrames(page)) > 0, 120);
  perf.laterVisitMs = await page.eval('Module.ddFirstFrameMs');
  // the files of a later visit come from the offline copy, not the server
  const fromCopy = await page.eval(`(() => {
    const files = performance.getEntriesByType('resource').filter((e) => /discduel\\.(wasm|data)$/.test(e.name));
    return files.length >= 2 && files.every((e) => e.workerStart > 0); })()`);
  if (!fromCopy) fail('a later visit did not take the game from the offline copy');
  say(`later visit: first frame after ${Math.round(perf.laterVisitMs)} ms`);

  // 4. the same seed and input give the same match as natively: the computer plays one side,
  //    the script the other's finger and keys
  const script = fs.readFileSync(path.join(fixtures, 'input', 'serve.script'), 'utf8')
    .split('\n').filter((line) => !/\bback\b/.test(line)).join('\n');
  fs.writeFileSync(path.join(work, 'match.script'), script);
  const match = [...window, '--scene', 'Map01', '--ai-p1=hard', '--set', 'Opponent=1', '--set', 'Difficulty=2',
    '--frames', '2400', '--stats', '--input'];
  // both start from empty settings: the page's own store holds what the runs before left
  await load(page, base, ['--data-dir', '/match-data', ...match, '/match.script'], `Module.FS.writeFile('/match.script', ${JSON.stringify(script)});`);
  await until('the match to start', async () => (await browserFrames(page)) > 0, 120);
  const matchStart = await page.eval('Module.ddFirstFrameMs');
  const web = await statsLine(page, 'the scripted match', 300);
  const matchEnd = await page.eval('Module.ddLastFrameMs');
  const nat = nativeStats([...match, path.join(work, 'match.script'), '--data-dir', path.join(work, 'native-match')]);
  if (gamePart(web) !== gamePart(nat)) fail(`same seed and input, another match:\n web:    ${gamePart(web)}\n native: ${gamePart(nat)}`);
  if (/score_p1=0 score_p2=0 sets_p1=0 sets_p2=0 /.test(web)) fail(`the scripted match scored nothing: ${web}`);
  say(`same seed and input, same match as natively (${gamePart(web).split(' ').slice(0, 5).join(' ')})`);
  perf.scripted = web;
  perf.matchGameFramesPerSecond = 2400 / ((matchEnd - matchStart) / 1000);
  perf.memory = await page.eval('({ wasmHeap: Module.HEAP8.length, jsHeap: performance.memory ? performance.memory.usedJSHeapSize : 0 })');
  perf.memory.rendererRssBytes = rendererRss(chrome.pid);

  // 5. a browser without what the game needs says so instead of showing a blank page
  const lacking = [
    ['WebAssembly', 'Object.defineProperty(window, "WebAssembly", { value: undefined })'],
    ['WebGL', 'HTMLCanvasElement.prototype.getContext = function () { return null; }'],
  ];
  for (const [what, setup] of lacking) {
    await load(page, base, window, '', setup);
    const text = await page.eval('document.getElementById("message").textContent');
    const shown = await page.eval('getComputedStyle(document.getElementById("cover")).display');
    if (!text.includes(`needs ${what === 'WebGL' ? 'WebGL' : 'a browser with WebAssembly'}`) || shown === 'none') {
      fail(`without ${what} the page should say so: '${text}' (${shown})`);
    }
    await sleep(500);
    if (await page.eval('!!(window.Module && Module.ddLoops)')) fail(`without ${what} the game should not start`);
  }
  say('without WebAssembly or WebGL the page says what is missing');

  fs.writeFileSync(path.join(work, 'measured.json'), JSON.stringify(perf, null, 2));
  if (page.console.length) say(`page errors (not failing): ${page.console[0].slice(0, 160)}`);
  say(`all checks passed in ${Math.round((Date.now() - started) / 1000)} s; numbers in ${path.join(work, 'measured.json')}`);
}

main().then(() => { stopAll(); process.exit(failed ? 1 : 0); }, (e) => fail(e.stack || String(e)));
