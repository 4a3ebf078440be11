// Box2D's compile-time settings for Inkfront, read by every file that includes a Box2D header
// (the library is built with B2_USER_SETTINGS). Changing a value here changes the battle: the
// committed replays are re-recorded with it.
#ifndef INKFRONT_B2_USER_SETTINGS_H
#define INKFRONT_B2_USER_SETTINGS_H

#include <math.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "engine/math/trig.h"

// Box2D's rotations and angles take their trigonometry from us, not from the C library, so a
// step gives the same bits on every target. Function-like macros: only calls are replaced.
#define sinf(x) ::engine::Sin(x)
#define cosf(x) ::engine::Cos(x)
#define atan2f(y, x) ::engine::Atan2(y, x)

// Tunable constants.
#define b2_lengthUnitsPerMeter 1.0f
#define b2_maxPolygonVertices 8

// How far the broad phase fattens a proxy's box (metres): a body may move this far before its
// proxy is moved in the tree.
#define b2_aabbExtension (0.1f * b2_lengthUnitsPerMeter)

// Bytes of each world's stack allocator (the solver's per-step scratch); more spills to b2Alloc.
#define b2_stackSize (100 * 1024)

// What a body, fixture and joint carry for us: one pointer-sized word.
struct b2BodyUserData {
    uintptr_t pointer = 0;
};
struct b2FixtureUserData {
    uintptr_t pointer = 0;
};
struct b2JointUserData {
    uintptr_t pointer = 0;
};

// Every allocation Box2D makes (its block allocator's chunks, the tree's nodes, the contact
// buffers) goes through these two.
inline void* b2Alloc(int32 size) {
    return malloc(size);
}
inline void b2Free(void* mem) {
    free(mem);
}

void b2Log_Default(const char* string, va_list args);
inline void b2Log(const char* string, ...) {
    va_list args;
    va_start(args, string);
    b2Log_Default(string, args);
    va_end(args);
}

#endif
