/// Calls into Java objects by method name, as a device-side plug-in is reached on Android.
/// A desktop has no Java side: its bridge refuses every call with a warning (once per method).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace ThirdParty {

/// A Java object held by the bridge; 0 is none.
struct JavaObject {
    int64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

using JavaArgument = std::variant<JavaObject, std::string, int32_t, bool, std::vector<std::string>>;

class IJavaBridge {
  public:
    virtual ~IJavaBridge() = default;
    /// The app's current activity (none when there is no Java side).
    virtual JavaObject CurrentActivity() = 0;
    virtual JavaObject CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<JavaArgument>& arguments) = 0;
    virtual void Call(JavaObject target, const std::string& method,
                      const std::vector<JavaArgument>& arguments) = 0;
};

class DesktopJavaBridge : public IJavaBridge {
  public:
    JavaObject CurrentActivity() override { return {}; }
    JavaObject CallStatic(const std::string& className, const std::string& method,
                          const std::vector<JavaArgument>& arguments) override;
    void Call(JavaObject target, const std::string& method,
              const std::vector<JavaArgument>& arguments) override;

  private:
    void Refuse(const std::string& method);
    std::set<std::string> _refused;
};

}  // namespace ThirdParty
