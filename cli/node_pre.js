// Runs inside inkfront.js before its WebAssembly module is compiled (emcc --pre-js). The
// program plays whole levels in one go: V8's default, a quick baseline compile of each function
// at its first call and the optimizing one only for what turns hot, leaves most of a level's
// frames on slow code and compiles in the middle of play. Every function is compiled by the
// optimizing compiler before main instead (on V8's worker threads: about 1.5 s of one core,
// spread over the cores there are), so that a frame of play runs at the speed of native code.
require('v8').setFlagsFromString('--no-liftoff');
require('v8').setFlagsFromString('--no-wasm-lazy-compilation');
