#include "client/platform/window_manager.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace inkfront::client {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool g_xFailed = false;

int NoteXError(Display*, XErrorEvent*) {
    g_xFailed = true;
    return 0;
}

/// The 32-bit items of `property` on `window` of `type`; nothing when it is not set or the
/// window is gone (a window manager that ended leaves its check window's id behind).
std::vector<unsigned long> Items(Display* display, ::Window window, const char* property,
                                 Atom type) {
    g_xFailed = false;
    auto* previous = XSetErrorHandler(NoteXError);
    Atom gotType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False,
                           type, &gotType, &format, &count, &after, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    std::vector<unsigned long> items;
    if (status == Success && !g_xFailed && data && gotType == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace
#endif

bool WindowManagerDoesFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    // The window manager names a window of its own on the root and on that window itself.
    const auto check = Items(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty() ||
        Items(display, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check)
        return false;
    const auto supported = Items(display, root, "_NET_SUPPORTED", XA_ATOM);
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return std::find(supported.begin(), supported.end(), fullscreen) != supported.end();
#else
    (void)window;
    return true;
#endif
}

}  // namespace inkfront::client
