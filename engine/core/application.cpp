#include "engine/core/application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

namespace {

bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp runs the program directly: no shell ever sees the URL.
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return false;
    // Reap it in the background so no zombie stays.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

bool IsWebUrl(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;  // no spaces or controls
    return true;
}

}  // namespace

Application::Application() : _launcher(SpawnDetached), _language(LanguageFromEnvironment()) {
#ifdef INKFRONT_VERSION
    _version = INKFRONT_VERSION;
#endif
#ifndef NDEBUG
    _debugBuild = true;
#endif
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning("refused to open a URL that is not http or https: " + std::string(url));
        return false;
    }
    _opened.emplace_back(url);
    bool ok = _launcher({"xdg-open", std::string(url)});
    if (!ok) Log::Warning("could not start the web browser for " + std::string(url));
    return ok;
}

NetworkReachability Application::internetReachability() const {
    if (_hasOverride) return _reachabilityOverride;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::string Application::LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
        if (s.rfind("ja", 0) == 0) return "Japanese";
        if (s.rfind("en", 0) == 0) return "English";
        if (s.rfind("fr", 0) == 0) return "French";
        if (s.rfind("de", 0) == 0) return "German";
        if (s.rfind("es", 0) == 0) return "Spanish";
        if (s.rfind("zh", 0) == 0) return "Chinese";
        if (s.rfind("ko", 0) == 0) return "Korean";
        return "Unknown";
    }
    return "English";
}

void Application::Vibrate() {
    ++_vibrations;
    Log::Info("vibrate");
}

}  // namespace engine
