// The page around the game: the canvas kept at 9:16 in the middle of the window, messages,
// the loading status, then game.js (the program, its .wasm and its preloaded .data).
(function () {
  var canvas = document.getElementById('canvas');
  var message = document.getElementById('message');
  var status = document.getElementById('status');

  function showMessage(text) {
    message.textContent = text;
    message.style.display = 'block';
    console.warn('inkfront: ' + text);
  }

  // The largest 9:16 rectangle the window holds, in CSS pixels; the game's canvas follows
  // its CSS size (and the device's pixel ratio).
  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    if (w * 16 > h * 9) w = Math.floor(h * 9 / 16); else h = Math.floor(w * 16 / 9);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
  }
  fit();
  window.addEventListener('resize', fit);

  if (location.protocol === 'file:') {
    status.style.display = 'none';
    showMessage('Inkfront has to be served by a web server: a page opened from a file cannot ' +
                'load the game. Serve this folder, for example with ' +
                '"python3 -m http.server -d build/web", and open http://127.0.0.1:8000/.');
    return;
  }

  window.Module = {
    canvas: canvas,
    inkfrontMessage: showMessage,
    print: function (text) { console.log(text); },
    // The engine's log lines carry their level into the console's.
    printErr: function (text) {
      if (/^\[info\]/.test(text)) console.info(text);
      else if (/^\[warning\]/.test(text)) console.warn(text);
      else console.error(text);
    },
    setStatus: function (text) {
      status.textContent = text;
      status.style.display = text ? 'block' : 'none';
    },
    onRuntimeInitialized: function () { status.style.display = 'none'; },
  };
  window.addEventListener('error', function (event) {
    showMessage('The game stopped: ' + event.message);
  });
  var script = document.createElement('script');
  script.src = 'game.js';
  document.body.appendChild(script);
})();
