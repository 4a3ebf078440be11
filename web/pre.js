// Runs inside game.js before the program starts (emcc --pre-js): where the game finds its
// files, the preferences kept in IndexedDB, the page's query as the program's arguments, and
// the sound that a browser lets start only after a gesture.

// The program's arguments: read by the runtime as soon as this file ends, so the array is
// handed over now and filled in below (the replay file's argument once it is fetched).
var inkfrontArguments = [];
Module['arguments'] = inkfrontArguments;
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // engine/: assets and the docs folder are preloaded; the user's data folder is IndexedDB.
  ENV['INKFRONT_ASSETS'] = '/assets';
  ENV['INKFRONT_DATA_DIR'] = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('inkfront-data');
  FS.syncfs(true, function (error) {
    // Unreadable storage (a private window, a full disk) leaves the preferences at their
    // defaults for this visit; the game says so and goes on.
    if (error) console.warn('inkfront: the saved preferences cannot be read: ' + error);
    removeRunDependency('inkfront-data');
  });

  var args = inkfrontArguments;
  var query = new URLSearchParams(location.search);
  query.forEach(function (value, key) {
    if (key === 'replay' || key === 'record' || key === 'config') return;
    args.push(value === '' ? key : key + '=' + value);
  });
  if (query.has('record')) {
    FS.mkdir('/recordings');
    args.push('record=/recordings/level.json');
  }
  var replay = query.get('replay');
  if (replay) {
    // The replay file is fetched first; one that is missing is the page's news and the game
    // starts as if none had been asked for (a foreign file is refused by the game itself).
    addRunDependency('inkfront-replay');
    fetch(replay)
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      })
      .then(function (body) {
        FS.mkdir('/replays');
        FS.writeFile('/replays/replay.json', new Uint8Array(body));
        args.push('replay=/replays/replay.json');
      })
      .catch(function (error) {
        Module['inkfrontMessage']('The replay ' + replay + ' cannot be fetched (' + error.message +
                                  '); the game starts without it.');
      })
      .finally(function () { removeRunDependency('inkfront-replay'); });
  }
});

// ?config=URL: the remote configuration from URL instead of the one the settings name, for a
// page whose configuration is hosted beside it. Only from the page's own origin: a link must
// not hand the game someone else's parameters. The preloaded settings are rewritten once the
// files are there, before the program starts.
(function () {
  var wanted = new URLSearchParams(location.search).get('config');
  if (!wanted) return;
  var url = new URL(wanted, location.href);
  var pageInitialized = Module['onRuntimeInitialized'];
  Module['onRuntimeInitialized'] = function () {
    if (url.origin !== location.origin) {
      console.warn('inkfront: config=' + wanted + ' is not on this page\'s origin; ignored');
    } else {
      var file = '/assets/Settings/Services.json';
      var settings = JSON.parse(FS.readFile(file, { encoding: 'utf8' }));
      settings.remoteConfig = settings.remoteConfig || {};
      settings.remoteConfig.url = url.href;
      FS.writeFile(file, JSON.stringify(settings));
    }
    if (pageInitialized) pageInitialized();
  };
})();

// The preferences file is written by the game as it changes; IndexedDB follows within a
// second, and at once when the page is hidden or left. Module.inkfrontPersist() starts a
// write now and returns a promise of its end.
(function () {
  var running = null, again = false;
  function persist() {
    if (typeof FS === 'undefined' || !FS.syncfs || runDependencies > 0) return Promise.resolve();
    if (running) { again = true; return running; }
    running = new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) console.warn('inkfront: the preferences cannot be saved: ' + error);
        running = null;
        if (again) { again = false; persist().then(resolve); } else resolve();
      });
    });
    return running;
  }
  Module['inkfrontPersist'] = persist;
  setInterval(persist, 1000);
  document.addEventListener('visibilitychange', persist);
  window.addEventListener('pagehide', persist);
})();

// SDL 2.26's audio calls two functions from its inline JavaScript that this emscripten
// provides only to library code that asks for them; here they are for it.
// dynCall: a call through the function table.
var dynCall = function (signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args || []);
};
// autoResumeAudioContext: the autoplay policy keeps an audio context suspended until the
// person's first gesture on the page, which resumes it.
var autoResumeAudioContext = function (context) {
  var gestures = ['pointerdown', 'touchend', 'keydown'];
  function resume() {
    if (context.state === 'suspended') context.resume();
    gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
  }
  gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
};
