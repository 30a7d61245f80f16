// Music and effects for the game, through Web Audio. Voice 0 is the music, every other voice
// an effect. The browser decodes each MP3 once, from the preloaded resources. Only the page
// plays sound: the game's worker threads load this script too, and skip it.
if (typeof window !== 'undefined') Module['rexAudio'] = (function () {
  var context = null;
  var decoded = {};  // path -> promise of its AudioBuffer (null when the browser cannot decode it)
  var voices = {};   // voice -> {loop, buffer, source, startedAt, offset, paused}

  function audio() {
    if (!context) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      context = new Context();
    }
    return context;
  }

  // Browsers let sound start only from a touch or a key.
  function unlock() {
    var c = audio();
    if (c && c.state === 'suspended') c.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, true);
  });

  function decode(path) {
    if (!(path in decoded)) {
      var bytes = FS.readFile(path);
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      decoded[path] = new Promise(function (done) {
        audio().decodeAudioData(copy, done, function () {
          console.log('AUDIO: the browser cannot decode ' + path);
          done(null);
        });
      });
    }
    return decoded[path];
  }

  function halt(v) {
    if (!v.source) return;
    v.source.onended = null;
    try { v.source.stop(); } catch (e) { /* never started */ }
    v.source = null;
  }

  function start(id, v) {
    var c = audio();
    // An effect asked for while the browser still holds sound back would play late: skip it.
    if (id != 0 && c.state !== 'running') { delete voices[id]; return; }
    var s = c.createBufferSource();
    s.buffer = v.buffer;
    s.loop = v.loop;
    s.connect(c.destination);
    s.onended = function () { if (voices[id] === v) delete voices[id]; };
    v.startedAt = c.currentTime - v.offset;
    s.start(0, v.offset % v.buffer.duration);
    v.source = s;
  }

  var api = {
    play: function (id, path, loop) {
      if (!audio()) return;
      api.stop(id);
      var v = {loop: loop, buffer: null, source: null, startedAt: 0, offset: 0, paused: false};
      voices[id] = v;
      decode(path).then(function (buffer) {
        if (voices[id] !== v) return;  // stopped or replaced while decoding
        if (!buffer) { delete voices[id]; return; }
        v.buffer = buffer;
        if (!v.paused) start(id, v);
      });
    },
    stop: function (id) {
      var v = voices[id];
      if (!v) return;
      halt(v);
      delete voices[id];
    },
    pause: function (id) {
      var v = voices[id];
      if (!v || v.paused) return;
      v.paused = true;
      if (v.source) {
        v.offset = audio().currentTime - v.startedAt;
        halt(v);
      }
    },
    resume: function (id) {
      var v = voices[id];
      if (!v || !v.paused) return;
      v.paused = false;
      if (v.buffer) start(id, v);
    },
    // 0: pause every effect, 1: resume them, 2: stop them.
    effects: function (op) {
      Object.keys(voices).forEach(function (id) {
        if (id == 0) return;
        [api.pause, api.resume, api.stop][op](id);
      });
    },
  };
  return api;
})();
