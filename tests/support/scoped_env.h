// Environment variables cleared for one test and put back as they were when it ends, whether it
// passes, fails or stops at an assertion.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ScopedUnsetEnv {
  public:
    explicit ScopedUnsetEnv(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* v = std::getenv(name);
            _saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
            ::unsetenv(name);
        }
    }
    ~ScopedUnsetEnv() {
        for (const Saved& s : _saved) {
            if (s.value)
                ::setenv(s.name, s.value->c_str(), 1);
            else
                ::unsetenv(s.name);
        }
    }
    ScopedUnsetEnv(const ScopedUnsetEnv&) = delete;
    ScopedUnsetEnv& operator=(const ScopedUnsetEnv&) = delete;

  private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> _saved;
};

}  // namespace testsupport
