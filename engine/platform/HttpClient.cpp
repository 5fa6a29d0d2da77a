/*
 * Makes blocking HTTP requests through libcurl, with a size limit, a timeout and an optional
 * cancel flag. Get and Post both go through Perform, which checks the address with Allowed, sets
 * up a handle of its own and turns the outcome into either a body or an error text. During the
 * transfer libcurl calls back into Collect and Progress, which share one Transfer on Perform's
 * stack.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Called for each piece of the answer as it arrives. With a limit of 65536 and 60000 bytes held, a
// piece of 16384 would make 76384, so it is refused whole; reaching the limit exactly is still
// accepted.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero return makes libcurl abort, so raising the flag from another thread ends the transfer
// at the next progress call.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

// Global set-up must not run twice at once, and requests may start on several threads.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Perform(const std::string& url, const std::string* postBody,
                     const std::string& contentType, size_t maxBytes,
                     std::chrono::milliseconds timeout, const std::atomic<bool>* cancel) {
    HttpResponse response;
    if (!HttpClient::Allowed(url, response.error)) return response;
    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP library could not start";
        return response;
    }
    Transfer transfer{{}, maxBytes, false, cancel};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    // Redirects are not followed, so the address that Allowed checked is the one contacted; a 3xx
    // answer ends as an HTTP status error.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Requests to this machine bypass a configured proxy, which would otherwise carry plain http
    // elsewhere.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    // Keeps libcurl from using signals for timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl does not call Progress, and the cancel flag would go unread.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // libcurl does not copy the list, so it is owned out here to outlive the request.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr,
                                                                        &curl_slist_free_all);
    if (postBody) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->c_str());
        // The body is not copied either. Giving its size lets it contain zero bytes, where libcurl
        // would otherwise stop at the first one.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    }
    CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested before the code, because Collect's refusal reaches us as a general write error that
    // would hide the real reason.
    if (transfer.tooLarge) {
        response.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "no answer within " + std::to_string(timeout.count()) + " ms";
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

bool HttpClient::Allowed(std::string_view url, std::string& reason) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    std::string text(url);
    // With no flags set, libcurl does not guess a missing scheme, so a bare host name is refused
    // here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        reason = "not a URL";
        return false;
    }
    // Start as null so that a part that cannot be read becomes an empty text and can still be
    // passed to curl_free.
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    std::string schemeText = scheme ? scheme : "";
    std::string hostText = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    if (schemeText == "https") return true;
    // libcurl returns an IPv6 host with its brackets.
    bool loopback = hostText == "127.0.0.1" || hostText == "[::1]" || hostText == "localhost";
    if (schemeText == "http" && loopback) return true;
    reason = schemeText == "http" ? "plain http is only spoken to this machine"
                                  : "only https addresses are used";
    return false;
}

HttpResponse HttpClient::Get(const std::string& url, size_t maxBytes,
                             std::chrono::milliseconds timeout, const std::atomic<bool>* cancel) {
    return Perform(url, nullptr, {}, maxBytes, timeout, cancel);
}

HttpResponse HttpClient::Post(const std::string& url, const std::string& body,
                              const std::string& contentType, std::chrono::milliseconds timeout,
                              const std::atomic<bool>* cancel) {
    // The answer to an upload is not read beyond its status.
    constexpr size_t kLargestAnswer = 64 << 10;
    // An answer above 65536 bytes makes the call fail with the size message, whatever its status.
    return Perform(url, &body, contentType, kLargestAnswer, timeout, cancel);
}

}  // namespace engine
