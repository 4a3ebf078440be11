// FetchDocument in the WebAssembly build: no libcurl there. File URLs are read from the file
// system the program sees (the host's under node, the preloaded one in a page). http and https
// go to the browser's fetch (FetchDocumentAsync): the blocking FetchDocument fails them with
// the reason, as an unreachable server does, and so does a program with no fetch (node runs
// ours without its own).
#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/platform/http_fetch.h"

namespace ThirdParty {

namespace {

/// A fetch the browser runs: what to call when it ends.
struct PendingFetch {
    std::function<void(FetchResult)> done;
};

// Starts the browser's fetch of `url`, aborted after `timeoutMs` or past `maxBytes` of body;
// its end comes back to inkfront_fetch_done with `request`, the HTTP status, the body (in
// memory of the module's heap, freed there) or why it failed. fetch cannot tell connecting
// from the rest: the whole transfer has the total timeout.
// clang-format off
EM_JS(void, inkfront_start_fetch, (const char* url, double maxBytes, double timeoutMs,
                                   void* request), {
  var target = UTF8ToString(url);
  var status = 0;
  function finish(body, error) {
    var bytes = 0;
    if (body) {
      bytes = _malloc(body.length || 1);
      HEAPU8.set(body, bytes);
    }
    _inkfront_fetch_done(request, status, bytes, body ? body.length : 0,
                         error === null ? 0 : allocateUTF8(error));
  }
  if (typeof fetch != 'function' || typeof AbortController != 'function') {
    finish(null, 'this program has no fetch for ' + target);
    return;
  }
  var abort = new AbortController();
  var timedOut = false;
  var timer = setTimeout(function () { timedOut = true; abort.abort(); }, timeoutMs);
  fetch(target, { signal: abort.signal, cache: 'no-store', credentials: 'same-origin' })
    .then(function (response) {
      status = response.status;
      if (!response.ok) throw new Error('HTTP status ' + status);
      if (!response.body) return new Uint8Array(0);  // no content
      var reader = response.body.getReader();
      var parts = [];
      var size = 0;
      function more() {
        return reader.read().then(function (part) {
          if (part.done) return;
          size += part.value.length;
          if (size > maxBytes) {
            abort.abort();
            throw new Error('response larger than ' + maxBytes + ' bytes');
          }
          parts.push(part.value);
          return more();
        });
      }
      return more().then(function () {
        var body = new Uint8Array(size);
        var at = 0;
        parts.forEach(function (p) { body.set(p, at); at += p.length; });
        return body;
      });
    })
    .then(function (body) { clearTimeout(timer); finish(body, null); },
          function (error) {
            clearTimeout(timer);
            finish(null, timedOut ? 'no answer within ' + timeoutMs + ' ms'
                                  : String(error && error.message || error));
          });
});
// clang-format on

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

void FetchDocumentAsync(const std::string& url, const FetchLimits& limits,
                        const std::atomic<bool>* cancel, std::function<void(FetchResult)> done) {
    if (!StartsWithIgnoreCase(url, "http://") && !StartsWithIgnoreCase(url, "https://")) {
        done(FetchDocument(url, limits, cancel));
        return;
    }
    auto* request = new PendingFetch{std::move(done)};
    inkfront_start_fetch(url.c_str(), static_cast<double>(limits.maxBytes),
                         static_cast<double>(limits.totalTimeoutMs), request);
}

}  // namespace ThirdParty

/// The end of a fetch inkfront_start_fetch began: `body` (size bytes) on success, else `error`;
/// both were allocated on the module's heap for us to free.
extern "C" EMSCRIPTEN_KEEPALIVE void inkfront_fetch_done(void* request, int status, char* body,
                                                         int size, char* error) {
    std::unique_ptr<ThirdParty::PendingFetch> pending(
        static_cast<ThirdParty::PendingFetch*>(request));
    std::unique_ptr<char, decltype(&std::free)> ownedBody(body, &std::free);
    std::unique_ptr<char, decltype(&std::free)> ownedError(error, &std::free);
    ThirdParty::FetchResult result;
    result.status = status;
    if (error) {
        result.error = error;
    } else {
        result.body.assign(body, static_cast<size_t>(size));
        result.ok = true;
    }
    // Called from the browser's event loop: nothing above would catch.
    try {
        pending->done(std::move(result));
    } catch (...) {
        engine::Log::Error("fetch: " + engine::DescribeCurrentException());
    }
}
