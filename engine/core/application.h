/// Application facts and device services: URLs, reachability, language, product facts,
/// vibration. The desktop values come from the environment; tests set them directly.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
  public:
    Application();

    /// Opens a web page (http, https) or one of the game's own pages (a file:// URL whose
    /// canonical path lies inside docsFolder()) with the desktop's opener, started without a
    /// shell and reaped when it exits. Anything else is refused with a warning. Returns whether
    /// it was started.
    bool OpenURL(std::string_view url);
    /// The folder of the game's own HTML pages (engine::DocsRoot() unless set).
    const std::filesystem::path& docsFolder() const { return _docsFolder; }
    void docsFolder(std::filesystem::path dir) { _docsFolder = std::move(dir); }
    /// The file:// URL of `file`, percent-encoded where a URL needs it.
    static std::string FileUrl(const std::filesystem::path& file);
    /// Replaces the launcher (tests): receives the program's argument vector.
    void SetUrlLauncher(std::function<bool(const std::vector<std::string>&)> launcher) {
        _launcher = std::move(launcher);
    }
    const std::vector<std::string>& openedUrls() const { return _opened; }

    NetworkReachability internetReachability() const;
    void SetReachability(NetworkReachability r) {
        _reachabilityOverride = r;
        _hasOverride = true;
    }

    /// "English", "Japanese", … from LC_ALL, LC_MESSAGES, LANG, LANGUAGE (first set wins).
    const std::string& systemLanguage() const { return _language; }
    void systemLanguage(std::string lang) { _language = std::move(lang); }
    static std::string LanguageFromEnvironment();

    const std::string& productName() const { return _productName; }
    void productName(std::string n) { _productName = std::move(n); }
    RuntimePlatform platform() const { return _platform; }
    void platform(RuntimePlatform p) { _platform = p; }
    bool isDebugBuild() const { return _debugBuild; }
    void isDebugBuild(bool b) { _debugBuild = b; }
    const std::string& version() const { return _version; }

    /// Device vibration: counted and logged (a desktop has no vibrator).
    void Vibrate();
    int vibrationCount() const { return _vibrations; }

  private:
    std::function<bool(const std::vector<std::string>&)> _launcher;
    std::vector<std::string> _opened;
    std::filesystem::path _docsFolder;
    std::string _language;
    std::string _productName = "Inkfront";
    std::string _version;
    RuntimePlatform _platform = RuntimePlatform::LinuxPlayer;
    bool _debugBuild = false;
    bool _hasOverride = false;
    NetworkReachability _reachabilityOverride = NetworkReachability::NotReachable;
    int _vibrations = 0;
};

}  // namespace engine
