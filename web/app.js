// The page around the game: loading bar, checks, settings kept in IndexedDB, phone habits
// (full screen, sound after the first touch, the back button), pause while hidden, offline.
'use strict';
(function () {
  const cover = document.getElementById('cover');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const dataRoot = '/libsdl';  // where SDL_GetPrefPath puts the per-user folder

  function fail(text) {
    cover.style.display = 'flex';
    document.getElementById('bar').style.display = 'none';
    message.textContent = text;
  }

  function hasWebGl() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Disc Duel needs a browser with WebAssembly. Please update your browser or try another one.');
    return;
  }
  if (!hasWebGl()) {
    fail('Disc Duel needs WebGL, which this browser has switched off or lacks. Please turn on hardware ' +
         'acceleration or try another browser.');
    return;
  }

  // ?args=--seed+7+--frames+600 passes a command line, as on a desktop
  const query = new URLSearchParams(location.search);
  const args = (query.get('args') || '').split(' ').filter((a) => a.length > 0);
  if (!args.includes('--window')) {
    // the window is the page's size in CSS pixels; SDL makes the canvas as many device pixels
    // as the screen has and follows it when the phone turns or the page goes full screen
    args.push('--window', Math.max(64, window.innerWidth) + 'x' + Math.max(64, window.innerHeight));
  }

  // Settings: IndexedDB is read before the game starts, written back after each change and
  // whenever the tab may be going away.
  let syncing = false;
  let syncAgain = false;
  let lastSeen = '';
  function saveSettings() {
    if (!Module.FS || !Module.ddMounted) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.ddSaving = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      Module.ddSaving = syncAgain;
      if (err) console.warn('settings: could not write them back to the browser', err);
      else Module.ddSaves = (Module.ddSaves || 0) + 1;
      if (syncAgain) {
        syncAgain = false;
        saveSettings();
      }
    });
  }
  function settingsStamp(dir) {
    let stamp = '';
    let names = [];
    try { names = Module.FS.readdir(dir); } catch (e) { return ''; }
    for (const name of names) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name;
      const st = Module.FS.stat(path);
      stamp += Module.FS.isDir(st.mode) ? settingsStamp(path) : path + ':' + st.size + ':' + st.mtime.getTime() + ';';
    }
    return stamp;
  }

  const output = [];
  const Module = window.Module = Object.assign(window.Module || {}, {
    canvas: canvas,
    arguments: (window.Module && window.Module.arguments) || args,
    output: output,
    print: (text) => { output.push(text); console.log(text); },
    printErr: (text) => { output.push(text); console.warn(text); },
    setStatus: (text) => {
      // "Downloading data... (loaded/total)" while the packed files arrive
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) fill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))).toFixed(1) + '%';
      else if (text) message.textContent = text.replace(/\.\.\..*/, '');
    },
    ddLoops: 0,
    postMainLoop: () => {
      // how long this visit took to its first picture, and how many frames the browser gave
      if (Module.ddLoops++ === 0) Module.ddFirstFrameMs = performance.now();
      Module.ddLastFrameMs = performance.now();
      if (!Module.ddMounted) return;
      const stamp = settingsStamp(dataRoot);
      if (stamp !== lastSeen) {
        lastSeen = stamp;
        saveSettings();
      }
    },
    onGameExit: (code) => {
      Module.ddExitCode = code;
      saveSettings();
    },
    onAbort: () => fail('Disc Duel stopped with an error. Reloading the page starts it again.'),
  });
  Module.preRun = [].concat(Module.preRun || [], [() => {
    const FS = Module.FS;
    FS.mkdir(dataRoot);
    FS.mount(Module.IDBFS, {}, dataRoot);
    Module.addRunDependency('settings');
    FS.syncfs(true, (err) => {
      if (err) console.warn('settings: could not read them from the browser', err);
      Module.ddMounted = true;
      lastSeen = settingsStamp(dataRoot);
      Module.removeRunDependency('settings');
    });
  }]);
  Module.onRuntimeInitialized = () => {
    cover.style.display = 'none';
    canvas.focus();
  };

  // Sound may only start after a gesture; the first touch also asks for the whole screen.
  let gestured = false;
  function firstGesture(event) {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended' && !document.hidden) audio.resume();
    if (gestured) return;
    gestured = true;
    const page = document.documentElement;
    if (event.type === 'touchstart' && page.requestFullscreen && !document.fullscreenElement) {
      page.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
      }).catch(() => {});
    }
  }
  for (const type of ['touchstart', 'mousedown', 'keydown']) {
    window.addEventListener(type, firstGesture, { capture: true, passive: true });
  }
  // no page scrolling, zooming or long-press menus: every finger belongs to the game
  for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, (e) => { if (e.cancelable) e.preventDefault(); }, { passive: false });
  }

  // The phone's back button: an entry of our own in the history turns it into the game's
  // back key, and is put back each time.
  function pressBack() {
    for (const type of ['keydown', 'keyup']) {
      const key = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', bubbles: true, cancelable: true });
      Object.defineProperty(key, 'keyCode', { get: () => 27 });
      Object.defineProperty(key, 'which', { get: () => 27 });
      window.dispatchEvent(key);
    }
  }
  history.replaceState({ game: 'base' }, '');
  history.pushState({ game: 'play' }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ game: 'play' }, '');
    pressBack();
  });

  // Hidden: the browser stops calling the frames; the sound stops with them and the
  // settings are written back in case the tab never comes back.
  document.addEventListener('visibilitychange', () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (document.hidden) {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (audio) audio.suspend();
      saveSettings();
    } else {
      if (Module.resumeMainLoop) Module.resumeMainLoop();
      if (audio && gestured) audio.resume();
    }
  });
  window.addEventListener('pagehide', saveSettings);

  if ('serviceWorker' in navigator && !query.has('nocache')) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline copy unavailable', e));
  }

  const script = document.createElement('script');
  script.src = 'discduel.js';
  script.onerror = () => fail('The game could not be downloaded. Check the connection and reload the page.');
  document.body.appendChild(script);
})();
