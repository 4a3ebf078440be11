/*
 * Asks the page's coarse-pointer media query in an Emscripten build; any other build answers
 * false.
 */
#include "client/platform/pointer_kind.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace inkfront::client {

bool TouchIsPrimary() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return window.matchMedia('(pointer: coarse)').matches ? 1 : 0; }) != 0;
#else
    return false;
#endif
}

}  // namespace inkfront::client
