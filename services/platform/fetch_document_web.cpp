// FetchDocument in the WebAssembly build: no libcurl there. File URLs are read from the file
// system the program sees (the host's under node, the preloaded one in a page); http and https
// fail with the reason, as an unreachable server does.
#include <fstream>

#include "services/platform/http_fetch.h"

namespace ThirdParty {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The path of a file:// URL with its %XX escapes decoded; nothing for a malformed escape.
std::optional<std::string> FilePath(const std::string& url) {
    std::string path;
    for (size_t i = std::string_view("file://").size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path.push_back(url[i]);
            continue;
        }
        const int high = i + 2 < url.size() ? HexDigit(url[i + 1]) : -1;
        const int low = i + 2 < url.size() ? HexDigit(url[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        path.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return path;
}

}  // namespace

FetchResult FetchDocument(const std::string& url, const FetchLimits& limits,
                          const std::atomic<bool>* cancel) {
    FetchResult result;
    if (!StartsWithIgnoreCase(url, "file://")) {
        result.error = "this build fetches file URLs only: " + url;
        return result;
    }
    const std::optional<std::string> path = FilePath(url);
    if (!path) {
        result.error = "malformed file URL: " + url;
        return result;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        result.error = "could not open " + *path;
        return result;
    }
    // One byte past the cap tells a document that is too large from one that just fits.
    std::string body;
    body.resize(static_cast<size_t>(limits.maxBytes) + 1);
    in.read(body.data(), static_cast<std::streamsize>(body.size()));
    body.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        result.error = "could not read " + *path;
        return result;
    }
    if (static_cast<int64_t>(body.size()) > limits.maxBytes) {
        result.error = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    if (cancel && cancel->load()) {
        result.error = "cancelled";
        return result;
    }
    result.body = std::move(body);
    result.ok = true;
    return result;
}

}  // namespace ThirdParty
