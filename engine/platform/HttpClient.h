#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
    bool ok = false;  // a 2xx answer within the limits
    long status = 0;
    std::string body;
    std::string error;  // why not ok
};

// Blocking HTTP for background threads. Only https is spoken to the world; plain http
// only to this machine (tests and local tools). Redirects are not followed, so an
// https address cannot hand the request on to plain http.
class HttpClient {
public:
    // True for https://, and http:// to 127.0.0.1, [::1] or localhost; else `reason`.
    static bool Allowed(std::string_view url, std::string& reason);
    // A body over `maxBytes` is refused as soon as it grows past it; `cancel` (may be
    // null) stops the transfer early, for quitting.
    static HttpResponse Get(const std::string& url, size_t maxBytes,
                            std::chrono::milliseconds timeout,
                            const std::atomic<bool>* cancel = nullptr);
    static HttpResponse Post(const std::string& url, const std::string& body,
                             const std::string& contentType, std::chrono::milliseconds timeout,
                             const std::atomic<bool>* cancel = nullptr);
};

}  // namespace engine
