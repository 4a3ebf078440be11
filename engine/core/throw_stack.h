/// The stack of each exception where it was thrown, kept until it is reported: by the time a
/// catch block runs the stack is unwound, so every throw of the process records its return
/// addresses (a few microseconds) and the report symbolises them.
#pragma once

#include <string>

namespace engine {

/// The frames of the exception being handled, where it was thrown, one "  at function (library)"
/// line each, innermost first; empty when it was not recorded (thrown by a platform without the
/// recording, or one of many throws on this thread since). Call it inside a catch block.
std::string CurrentThrowStack();

}  // namespace engine
