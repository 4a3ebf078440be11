#include "services/platform/http_fetch.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace ThirdParty {

namespace {

bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string PercentEncodePath(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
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

struct Transfer {
    std::string body;
    int64_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (static_cast<int64_t>(t->body.size() + n) > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl abort with a write error
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::optional<std::string> ResolveDocumentUrl(const std::string& url,
                                              const std::filesystem::path& assetRoot) {
    if (StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://")) return url;
    if (!StartsWithIgnoreCase(url, "file:")) return std::nullopt;
    std::string rest = url.substr(5);
    if (rest.rfind("//", 0) == 0) return url;  // already absolute: file:///path
    if (rest.empty()) return std::nullopt;
    std::filesystem::path file =
        rest.front() == '/' ? std::filesystem::path(rest) : assetRoot / rest;
    return "file://" +
           PercentEncodePath(std::filesystem::absolute(file).lexically_normal().string());
}

FetchResult FetchDocument(const std::string& url, const FetchLimits& limits,
                          const std::atomic<bool>* cancel) {
    GlobalInit();
    FetchResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = "could not start a transfer";
        return result;
    }
    Transfer transfer{{}, limits.maxBytes, false, cancel};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, limits.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "inkfront");

    CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        result.error = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    if (rc != CURLE_OK) {
        result.error = curl_easy_strerror(rc);
        return result;
    }
    bool isHttp = StartsWithIgnoreCase(url, "http");
    if (isHttp && (result.status < 200 || result.status > 299)) {
        result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
    result.body = std::move(transfer.body);
    result.ok = true;
    return result;
}

}  // namespace ThirdParty
