// The page's side of the browser build, run before the game's own code.
//
// - The command line: --asset-dir /assets --data-dir /data, then what the page
//   was given (window.twinrollArguments, set by a test before the page's
//   scripts run).
// - The data directory /data lives in IndexedDB (IDBFS): loaded before main
//   runs, copied back after every save (twinrollSync, called by the game).
// - Audio starts on the first touch, click or key, as browsers require.
// - Frame costs are kept in twinrollStats for tests and measurements.
// - window.twinrollSetup(FS), if a test set it, runs once the data directory is
//   loaded and before the game starts: it may put an input script or a record there.
Module['arguments'] = ['--asset-dir', '/assets', '--data-dir', '/data'].concat(
  (typeof window !== 'undefined' && window.twinrollArguments) || []);

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('twinroll-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('twinroll: cannot read the saved game: ' + error);
    if (typeof window !== 'undefined' && window.twinrollSetup) window.twinrollSetup(FS);
    removeRunDependency('twinroll-data');
  });
}]);

Module['postRun'] = (Module['postRun'] || []).concat([function () {
  Module.twinrollMainReturnedAt = performance.now();  // headless runs end here
}]);

Module['onRuntimeInitialized'] = function () {
  var status = document.getElementById('status');
  if (status) status.className = 'notice hidden';
  Module.twinrollStartedAt = performance.now();
};

// One copy at a time; writes made meanwhile are copied by one more after it.
(function () {
  var running = false, again = false;
  Module.twinrollSyncs = 0;
  Module.twinrollSync = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function done(error) {
      if (error) console.error('twinroll: cannot save the game: ' + error);
      if (again) { again = false; FS.syncfs(false, done); return; }
      running = false;
      Module.twinrollSyncs++;
    });
  };
  // True while a copy runs or waits: a tab closed now may lose the last save.
  Module.twinrollSyncPending = function () { return running || again; };
})();

// Simulation frames and the time their passes took (rendering included).
Module.twinrollStats = { frames: 0, passes: 0, milliseconds: 0, firstFrameAt: 0 };
Module.twinrollFrameTimed = function (milliseconds, frames) {
  var stats = Module.twinrollStats;
  if (!stats.firstFrameAt) stats.firstFrameAt = performance.now();
  stats.frames += frames;
  stats.passes++;
  stats.milliseconds += milliseconds;
};
Module.twinrollRunEnded = function () { console.log('twinroll: the run ended'); };

if (typeof document !== 'undefined') {
  var resumeAudio = function () {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  };
  ['touchstart', 'touchend', 'mousedown', 'keydown', 'pointerdown'].forEach(function (kind) {
    document.addEventListener(kind, resumeAudio, { capture: true, passive: true });
  });
  // A hidden tab may never come back: what was appended (the analytics log) goes to IndexedDB too.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && Module.twinrollSync && typeof FS !== 'undefined') Module.twinrollSync();
  });
}
