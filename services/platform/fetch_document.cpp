/*
 * Downloads one document into memory with a libcurl that is opened at run time. FetchDocument
 * takes the function table from Curl, configures a handle and blocks in easyPerform; meanwhile
 * OnData gathers the body and OnProgress polls the cancel flag, both through a Transfer on its
 * stack. The result becomes ok only after the size, transfer and HTTP status checks, and earlier
 * exits carry an error text instead. FetchDocumentAsync calls its completion on the calling thread
 * before it returns.
 */
#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>

#include "services/platform/http_fetch.h"

namespace ThirdParty {

namespace {

// What the callbacks share with FetchDocument, which fills it by position, so the order of the
// fields matters.
struct Transfer {
    std::string body;
    int64_t maxBytes;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit: with a limit of 1000 and 900
    // bytes held, a chunk of 200 is refused whole, while one of 100 still fits.
    if (static_cast<int64_t>(t->body.size() + n) > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl abort with a write error
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero return makes curl abort the transfer. A null flag means the transfer cannot be
    // cancelled.
    return t->cancel && t->cancel->load() ? 1 : 0;
}

// libcurl and the TLS, Kerberos and LDAP stacks below it are loaded on the first fetch, on the
// fetching worker, rather than by the loader before main: a headless run would otherwise spend
// a good part of its start resolving them.
struct CurlApi {
    // decltype takes only the types from curl's header, so no symbol has to be resolved at link
    // time.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    /// Why the library could not be used ("" once loaded).
    std::string error;
};

template <class F>
bool Bind(void* library, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(library, name));
    // Keeps the first missing name, which is the one reported.
    if (!out && error.empty()) error = std::string("libcurl lacks ") + name;
    return out != nullptr;
}

CurlApi LoadCurl() {
    CurlApi api;
    // RTLD_NOW resolves the symbols here, so an unusable library shows up as a load error rather
    // than in the middle of a transfer.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        api.error = std::string("could not load libcurl: ") + (why ? why : "unknown error");
        return api;
    }
    // Kept loaded for the rest of the process: curl's global state lives in it.
    bool all = Bind(library, "curl_global_init", api.globalInit, api.error) &&
               Bind(library, "curl_easy_init", api.easyInit, api.error) &&
               Bind(library, "curl_easy_cleanup", api.easyCleanup, api.error) &&
               Bind(library, "curl_easy_setopt", api.easySetopt, api.error) &&
               Bind(library, "curl_easy_perform", api.easyPerform, api.error) &&
               Bind(library, "curl_easy_getinfo", api.easyGetinfo, api.error) &&
               Bind(library, "curl_easy_strerror", api.easyStrerror, api.error);
    // Global start-up must come before the first handle; running inside the one-time
    // initialisation in Curl keeps two workers from doing it at once.
    if (all && api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        api.error = "libcurl failed to start";
    return api;
}

/// The loaded library, loaded and started once by the first caller (thread-safe).
const CurlApi& Curl() {
    // A failed load is remembered too: later fetches report the same error without trying again.
    static const CurlApi api = LoadCurl();
    return api;
}

}  // namespace

FetchResult FetchDocument(const std::string& url, const FetchLimits& limits,
                          const std::atomic<bool>* cancel) {
    FetchResult result;
    const CurlApi& api = Curl();
    if (!api.error.empty()) {
        result.error = api.error;
        return result;
    }
    // Frees the handle on every return below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api.easyInit(), api.easyCleanup);
    if (!curl) {
        result.error = "could not start a transfer";
        return result;
    }
    Transfer transfer{{}, limits.maxBytes, false, cancel};
    CURL* h = curl.get();
    api.easySetopt(h, CURLOPT_URL, url.c_str());
    api.easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above: a server's redirect cannot lead to a local file.
    api.easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    api.easySetopt(h, CURLOPT_MAXREDIRS, 3L);
    api.easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    api.easySetopt(h, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    api.easySetopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easySetopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) api.easySetopt(h, CURLOPT_CAINFO, limits.caFile.c_str());
    // Refuses a document whose announced size is too large before its body is read; OnData covers
    // sizes that are not announced.
    api.easySetopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    api.easySetopt(h, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
    api.easySetopt(h, CURLOPT_WRITEFUNCTION, OnData);
    api.easySetopt(h, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is off, so cancelling depends on it.
    api.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
    api.easySetopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api.easySetopt(h, CURLOPT_XFERINFODATA, &transfer);
    api.easySetopt(h, CURLOPT_USERAGENT, "inkfront");

    CURLcode rc = api.easyPerform(h);
    api.easyGetinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    // Checked before the general error: an abort from OnData reaches rc as a write error, which
    // would hide the real reason.
    if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        result.error = "response larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    if (rc != CURLE_OK) {
        result.error = api.easyStrerror(rc);
        return result;
    }
    // To curl a 404 with a page is a completed transfer, so the status is tested separately. File
    // URLs have no HTTP status and skip this test.
    bool isHttp = StartsWithIgnoreCase(url, "http");
    if (isHttp && (result.status < 200 || result.status > 299)) {
        result.error = "HTTP status " + std::to_string(result.status);
        return result;
    }
    result.body = std::move(transfer.body);
    result.ok = true;
    return result;
}

void FetchDocumentAsync(const std::string& url, const FetchLimits& limits,
                        const std::atomic<bool>* cancel, std::function<void(FetchResult)> done) {
    done(FetchDocument(url, limits, cancel));
}

}  // namespace ThirdParty
