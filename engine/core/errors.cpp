/*
 * Turns exceptions into readable text: the thrown object's own type name, its message and, in the
 * full report, the stack. The functions for the current exception rethrow it to learn its type, so
 * they must run inside a handler; outside one, the bare throw ends in std::terminate.
 */
#include "engine/core/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/throw_stack.h"

namespace engine {

static std::string Demangle(const char* name) {
    int status = 0;
    // The demangled name is malloc'd, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string DescribeException(const std::exception& e) {
    return Demangle(typeid(e).name()) + ": " + e.what();
}

std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return DescribeException(e);
    } catch (...) {
        return "unknown exception";
    }
}

std::string ReportCurrentException() {
    std::string stack = CurrentThrowStack();
    return DescribeCurrentException() + (stack.empty() ? "" : "\n" + stack);
}

}  // namespace engine
