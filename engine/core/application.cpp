/*
 * Decides which URLs may reach the desktop's opener, and supplies the language, reachability and
 * vibration values. OpenURL tries a URL as a web address first, then as a page of the docs folder;
 * whatever passes neither check is refused before the launcher runs. A local page is handed on as
 * its resolved file, re-encoded by FileUrl, not as the text the caller gave. The language is read
 * from the environment once, at construction, while reachability is asked of the host on each call
 * unless an override is set.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The cast keeps UTF-8 bytes from 0x80 up from counting as negative and so as control characters.
bool HasSpaceOrControl(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return true;
    return false;
}

bool IsWebUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size())
            return !HasSpaceOrControl(url);
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The canonical file a file:// URL names when it is a page inside `docs`; nothing otherwise.
/// Canonical paths on both sides, so neither ".." nor a symlink leads out of the folder.
std::optional<std::filesystem::path> OwnPage(std::string_view url,
                                             const std::filesystem::path& docs) {
    constexpr std::string_view kScheme = "file://";
    if (!StartsWithNoCase(url, kScheme) || HasSpaceOrControl(url) || docs.empty()) return {};
    std::string_view rest = url.substr(kScheme.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view host = rest.substr(0, slash);
    // The length test makes this an exact match; the prefix test alone would also accept a host
    // such as "localhost.example".
    const bool local = host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
    if (!local) return {};
    std::string path;
    for (size_t i = slash; i < rest.size(); ++i) {
        const char c = rest[i];
        // A query or fragment has no meaning for a file of ours.
        if (c == '?' || c == '#') return {};
        if (c != '%') {
            path += c;
            continue;
        }
        // An escape needs two more characters: "%4" at the end is refused, while "%41" gives 4 *
        // 16 + 1 = 65, 'A'.
        if (i + 2 >= rest.size()) return {};
        const int hi = HexDigit(rest[i + 1]), lo = HexDigit(rest[i + 2]);
        // "%00" is refused because a zero byte would end the path early once it is passed on as a
        // C string.
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return {};
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    std::error_code ec;
    const auto file = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return {};
    const auto root = std::filesystem::canonical(docs, ec);
    if (ec) return {};
    // Compares whole path components, so with the root /a/docs the file /a/docs/x.html passes and
    // /a/docs2/x.html does not.
    if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end())
        return {};
    return file;
}

}  // namespace

Application::Application()
    : _launcher(host::StartReaped), _docsFolder(DocsRoot()), _language(LanguageFromEnvironment()) {
#ifdef INKFRONT_VERSION
    _version = INKFRONT_VERSION;
#endif
#ifndef NDEBUG
    _debugBuild = true;
#endif
}

bool Application::OpenURL(std::string_view url) {
    std::string target;
    if (IsWebUrl(url)) {
        target = url;
    } else if (auto page = OwnPage(url, _docsFolder)) {
        target = FileUrl(*page);
    } else {
        Log::Warning(
            "refused to open a URL that is neither an http or https address nor a page "
            "in the game's docs folder: " +
            std::string(url));
        return false;
    }
    // Recorded before the launch, so openedUrls() also holds URLs whose launch failed, but no
    // refused ones.
    _opened.emplace_back(url);
    bool ok = _launcher({"xdg-open", target});
    if (!ok) Log::Warning("could not start the web browser for " + std::string(url));
    return ok;
}

std::string Application::FileUrl(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Works byte by byte, unsigned so that the shift yields 0..15: a space becomes "%20", and a
    // UTF-8 "é" becomes "%C3%A9".
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

NetworkReachability Application::internetReachability() const {
    if (_hasOverride) return _reachabilityOverride;
    return host::NetworkUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                             : NetworkReachability::NotReachable;
}

std::string Application::LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s(v);
        // The plain C locales name no language, so the search moves on to the next variable.
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
        if (s.rfind("ja", 0) == 0) return "Japanese";
        if (s.rfind("en", 0) == 0) return "English";
        if (s.rfind("fr", 0) == 0) return "French";
        if (s.rfind("de", 0) == 0) return "German";
        if (s.rfind("es", 0) == 0) return "Spanish";
        if (s.rfind("zh", 0) == 0) return "Chinese";
        if (s.rfind("ko", 0) == 0) return "Korean";
        // A set but unlisted locale such as "it_IT" ends the search here; English is the result
        // only when no variable names a language.
        return "Unknown";
    }
    return "English";
}

void Application::Vibrate() {
    ++_vibrations;
    Log::Info("vibrate");
}

}  // namespace engine
