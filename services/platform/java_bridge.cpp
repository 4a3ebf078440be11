/*
 * Answers Java calls on a desktop with a logged warning, and with an empty object where a result
 * is due.
 */
#include "services/platform/java_bridge.h"

#include "engine/core/log.h"

namespace ThirdParty {

JavaObject DesktopJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                         const std::vector<JavaArgument>&) {
    Refuse(className + "." + method);
    return {};
}

void DesktopJavaBridge::Call(JavaObject, const std::string& method,
                             const std::vector<JavaArgument>&) {
    Refuse(method);
}

void DesktopJavaBridge::Refuse(const std::string& method) {
    // insert reports true only for a new name. Call passes the bare method, so one name on two
    // targets warns once.
    if (_refused.insert(method).second)
        engine::Log::Warning("no Java side on this platform: " + method + " not called");
}

}  // namespace ThirdParty
