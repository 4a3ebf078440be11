/// Fetches one small document by URL with libcurl: http, https (certificate and host verified)
/// or file; connect and total timeouts; a size cap; cancellable. Blocking: call it on a worker.
/// libcurl is loaded by the first fetch; a fetch fails with the loader's message without it
/// (fetch_document.cpp). The WebAssembly build reads file URLs itself and fetches http(s)
/// through the browser's fetch, without blocking (fetch_document_web.cpp).
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ThirdParty {

struct FetchLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    int64_t maxBytes = 64 * 1024;
    /// PEM file of the certificate authorities to trust for https; empty: the system's.
    std::filesystem::path caFile;
};

struct FetchResult {
    bool ok = false;
    /// HTTP status (0 for file URLs and for transfers that failed before a response).
    long status = 0;
    std::string body;
    /// Why it failed, for the log.
    std::string error;
};

/// Whether `text` begins with `prefix` (written in lower case), letters compared case-blind.
bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix);

/// The URL curl is given: http(s) URLs as they are, file: URLs made absolute (a path without
/// a leading slash is relative to `assetRoot`). Nothing for an empty URL or another scheme.
std::optional<std::string> ResolveDocumentUrl(const std::string& url,
                                              const std::filesystem::path& assetRoot);

/// Blocking fetch of `url` (as returned by ResolveDocumentUrl). `cancel` (optional) aborts the
/// transfer when it turns true. Succeeds only for a complete body within the cap and, for
/// http(s), a 2xx status.
FetchResult FetchDocument(const std::string& url, const FetchLimits& limits,
                          const std::atomic<bool>* cancel);

/// Fetches `url` and hands the result to `done`. Natively that is FetchDocument, `done` called
/// before this returns (on the caller's worker). In the WebAssembly build an http(s) URL goes to
/// the browser's fetch and `done` runs later on the main thread, from the browser's event loop
/// (its total timeout and size cap kept; `cancel` is not read there: `done` must find out
/// itself whether its owner is still there); a file URL is read at once.
void FetchDocumentAsync(const std::string& url, const FetchLimits& limits,
                        const std::atomic<bool>* cancel, std::function<void(FetchResult)> done);

}  // namespace ThirdParty
