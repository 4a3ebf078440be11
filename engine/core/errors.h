/// The engine's exception types and the one way to describe a caught exception.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// A general exception (the game's fixed-message failures).
class GameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A not-implemented exception (configuration faults, operations an actor does not support).
class NotImplementedError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A bad asset: the message names the file and the JSON path of the bad value.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// "TypeName: message" of an exception, with the type name demangled.
std::string DescribeException(const std::exception& e);
/// Same for the exception being handled in a catch (...) block.
std::string DescribeCurrentException();
/// The full text of the exception being handled in a catch (...) block, as the frame's guards
/// log it: "TypeName: message", then the stack where it was thrown, a line a frame.
std::string ReportCurrentException();

}  // namespace engine
