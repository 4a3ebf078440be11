// Runs inside game.js before the program starts (emcc --pre-js). The UI's renderer reads the
// scissor box and the blend state back every frame to restore them after drawing. A browser
// answers most of WebGL's state queries from its own copy, but these go to the GPU process and
// wait there until every command sent before them has run: the frame's drawing, all of it,
// with the page's thread stopped (about half of a frame's time with SwiftShader). The page
// keeps its own copy of these: read once from the context, then followed through the calls
// that set them. Only calls the context accepts change it, as in WebGL.
(function () {
  var proto = typeof WebGL2RenderingContext != 'undefined' && WebGL2RenderingContext.prototype;
  if (!proto) return;
  var GL = WebGL2RenderingContext;
  var kept = [GL.SCISSOR_BOX, GL.BLEND_SRC_RGB, GL.BLEND_DST_RGB, GL.BLEND_SRC_ALPHA,
              GL.BLEND_DST_ALPHA, GL.BLEND_EQUATION_RGB, GL.BLEND_EQUATION_ALPHA];
  var getParameter = proto.getParameter;
  // The copy of a context, read from it on first use.
  function copyOf(gl) {
    if (!gl.inkfrontState) {
      var state = {};
      kept.forEach(function (name) { state[name] = getParameter.call(gl, name); });
      gl.inkfrontState = state;
    }
    return gl.inkfrontState;
  }
  proto.getParameter = function (name) {
    if (kept.indexOf(name) < 0) return getParameter.call(this, name);
    var value = copyOf(this)[name];
    return name === GL.SCISSOR_BOX ? new Int32Array(value) : value;
  };
  proto.getParameter.fromContext = getParameter;  // the context's own answer, for the page test
  // The values WebGL takes; a call with others is refused by the context and changes nothing
  // (asking the context whether it refused would wait for the GPU process again).
  var factors = [GL.ZERO, GL.ONE, GL.SRC_COLOR, GL.ONE_MINUS_SRC_COLOR, GL.DST_COLOR,
                 GL.ONE_MINUS_DST_COLOR, GL.SRC_ALPHA, GL.ONE_MINUS_SRC_ALPHA, GL.DST_ALPHA,
                 GL.ONE_MINUS_DST_ALPHA, GL.CONSTANT_COLOR, GL.ONE_MINUS_CONSTANT_COLOR,
                 GL.CONSTANT_ALPHA, GL.ONE_MINUS_CONSTANT_ALPHA, GL.SRC_ALPHA_SATURATE];
  var equations = [GL.FUNC_ADD, GL.FUNC_SUBTRACT, GL.FUNC_REVERSE_SUBTRACT, GL.MIN, GL.MAX];
  function factor(f) { return factors.indexOf(f) >= 0; }
  function colour(f) { return f === GL.CONSTANT_COLOR || f === GL.ONE_MINUS_CONSTANT_COLOR; }
  function alpha(f) { return f === GL.CONSTANT_ALPHA || f === GL.ONE_MINUS_CONSTANT_ALPHA; }
  // WebGL refuses a constant colour and a constant alpha as the two colour factors.
  function pair(src, dst) {
    return factor(src) && factor(dst) && !(colour(src) && alpha(dst)) && !(alpha(src) && colour(dst));
  }
  function equation(e) { return equations.indexOf(e) >= 0; }
  // Each setter as the context has it, and the copy following the calls it accepts.
  function follow(method, accepted, update) {
    var call = proto[method];
    proto[method] = function () {
      var state = copyOf(this);
      call.apply(this, arguments);
      if (accepted(arguments) && !this.isContextLost()) update(state, arguments);
    };
  }
  follow('scissor', function (a) { return a[2] >= 0 && a[3] >= 0; }, function (s, a) {
    s[GL.SCISSOR_BOX] = new Int32Array([a[0], a[1], a[2], a[3]]);
  });
  follow('blendFunc', function (a) { return pair(a[0], a[1]); }, function (s, a) {
    s[GL.BLEND_SRC_RGB] = s[GL.BLEND_SRC_ALPHA] = a[0];
    s[GL.BLEND_DST_RGB] = s[GL.BLEND_DST_ALPHA] = a[1];
  });
  follow('blendFuncSeparate', function (a) { return pair(a[0], a[1]) && factor(a[2]) && factor(a[3]); },
         function (s, a) {
           s[GL.BLEND_SRC_RGB] = a[0];
           s[GL.BLEND_DST_RGB] = a[1];
           s[GL.BLEND_SRC_ALPHA] = a[2];
           s[GL.BLEND_DST_ALPHA] = a[3];
         });
  follow('blendEquation', function (a) { return equation(a[0]); }, function (s, a) {
    s[GL.BLEND_EQUATION_RGB] = s[GL.BLEND_EQUATION_ALPHA] = a[0];
  });
  follow('blendEquationSeparate', function (a) { return equation(a[0]) && equation(a[1]); },
         function (s, a) {
           s[GL.BLEND_EQUATION_RGB] = a[0];
           s[GL.BLEND_EQUATION_ALPHA] = a[1];
         });
})();
