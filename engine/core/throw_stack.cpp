#include "engine/core/throw_stack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

// The runtime's demangler; <cxxabi.h> is left out, as it declares the throw below with another
// type than the compiler's own declaration that this definition must match.
extern "C" char* __cxa_demangle(const char* mangled, char* out, size_t* length, int* status);

namespace engine {

namespace {

constexpr int kMostFrames = 48;
// Throws remembered per thread: an exception is reported soon after its throw, but a handler
// may throw and catch others on the way (a coroutine's error is reported a frame later).
constexpr size_t kThrowsKept = 16;

struct Thrown {
    const void* object = nullptr;
    std::array<void*, kMostFrames> frames{};
    int count = 0;
};

struct ThreadThrows {
    std::array<Thrown, kThrowsKept> kept;
    size_t next = 0;
};

thread_local ThreadThrows tThrows;

// "lib/path.so(mangled+0x1f) [0x7f..]" as "  at function (path.so)".
std::string FrameLine(std::string_view symbol) {
    const size_t open = symbol.find('('), plus = symbol.find('+', open),
                 close = symbol.find(')', open);
    std::string_view file = symbol.substr(0, open);
    if (const size_t slash = file.rfind('/'); slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    std::string function;
    if (open != std::string_view::npos && plus != std::string_view::npos && plus > open + 1) {
        const std::string mangled(symbol.substr(open + 1, plus - open - 1));
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> out(
            __cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
        function = status == 0 && out ? out.get() : mangled;
    } else if (close != std::string_view::npos) {
        function = std::string(symbol.substr(open + 1, close - open - 1));  // "+0x..." alone
    }
    return "  at " + (function.empty() ? std::string("?") : function) + " (" + std::string(file) +
           ")\n";
}

// Not inlined, so that it is always one frame of its own to skip.
[[gnu::noinline]] void RecordThrow(const void* object) {
    Thrown& t = tThrows.kept[tThrows.next++ % kThrowsKept];
    t.object = object;
    t.count = ::backtrace(t.frames.data(), kMostFrames);
}

}  // namespace

std::string CurrentThrowStack() {
    // The object a catch binds to is the one that was thrown; its address finds the record.
    const void* object = nullptr;
    try {
        throw;
    } catch (const std::exception& e) {
        object = &e;
    } catch (...) {
        return "";
    }
    for (size_t i = 0; i < kThrowsKept; ++i) {
        const Thrown& t = tThrows.kept[(tThrows.next - 1 - i) % kThrowsKept];
        if (t.object != object || t.count == 0) continue;
        // The first frames are the recording and the throw itself.
        constexpr int kOwnFrames = 2;
        std::unique_ptr<char*, void (*)(void*)> symbols(
            ::backtrace_symbols(t.frames.data(), t.count), std::free);
        if (!symbols) return "";
        std::string lines;
        for (int f = kOwnFrames; f < t.count; ++f) lines += FrameLine(symbols.get()[f]);
        return lines;
    }
    return "";
}

}  // namespace engine

// Every throw of the process passes here before the C++ runtime's own: this library comes
// before the runtime in the programs' load order, so its definition is the one the loader binds.
extern "C" [[noreturn]] void __cxa_throw(void* object, void* type, void (*destroy)(void*)) {
    engine::RecordThrow(object);
    using Throw = void (*)(void*, void*, void (*)(void*));
    static const Throw next = [] {
        if (void* f = ::dlsym(RTLD_NEXT, "__cxa_throw")) return reinterpret_cast<Throw>(f);
        // A program with a sanitizer's runtime linked in (the fuzz targets) finds no next
        // definition after this one: take the C++ runtime's own.
        void* runtime = ::dlopen("libstdc++.so.6", RTLD_NOLOAD | RTLD_LAZY);
        return reinterpret_cast<Throw>(runtime ? ::dlsym(runtime, "__cxa_throw") : nullptr);
    }();
    if (!next) std::abort();
    next(object, type, destroy);
    std::abort();  // the runtime's throw does not return
}
