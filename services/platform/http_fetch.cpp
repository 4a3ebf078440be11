/*
 * Turns a configured document URL into the one to fetch: web URLs pass through unchanged, while
 * relative or single-slash file URLs become absolute, normalised and percent-encoded.
 */
#include "services/platform/http_fetch.h"

#include <cctype>
#include <filesystem>

namespace ThirdParty {

bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

namespace {

std::string PercentEncodePath(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep both hex-digit indexes within 0..15 even for bytes above 127; a space
    // (0x20) becomes %20.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> ResolveDocumentUrl(const std::string& url,
                                              const std::filesystem::path& assetRoot) {
    if (StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://")) return url;
    if (!StartsWithIgnoreCase(url, "file:")) return std::nullopt;
    std::string rest = url.substr(5);
    if (rest.rfind("//", 0) == 0) return url;  // already absolute: file:///path
    // A bare "file:" would otherwise resolve to the asset root itself.
    if (rest.empty()) return std::nullopt;
    std::filesystem::path file =
        rest.front() == '/' ? std::filesystem::path(rest) : assetRoot / rest;
    return "file://" +
           PercentEncodePath(std::filesystem::absolute(file).lexically_normal().string());
}

}  // namespace ThirdParty
