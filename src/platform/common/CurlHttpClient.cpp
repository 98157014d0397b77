/*
 * Sends a form by HTTPS POST, blocks the calling thread, and returns the reply's body, or throws
 * if the exchange fails or the status isn't 2xx. Post sets up the request, Perform drives it, and
 * AppendReply gathers the body meanwhile. Only cancelled_ is meant to change during a call: it is
 * tested at the start and between turns, and ends the call with Cancelled.
 */
#include "platform/common/CurlHttpClient.h"

#include <array>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/Worker.h"
#include "platform/common/Owned.h"

namespace kabbit::platform {
namespace {

constexpr int POLL_MILLIS = 10;
constexpr std::size_t MAX_REPLY_BYTES = 4 << 20;

std::size_t AppendReply(char* data, std::size_t, std::size_t count, void* target) {
    auto& reply = *static_cast<std::string*>(target);
    // Returning less than count makes curl end the transfer with an error, so a reply over
    // 4,194,304 bytes fails instead of arriving cut short.
    if (reply.size() + count > MAX_REPLY_BYTES) return 0;
    reply.append(data, count);
    return count;
}

// Keeps a value from breaking up the form: a&b becomes a%26b.
std::string Escape(CURL* request, const std::string& text) {
    const Owned<char, curl_free> escaped(curl_easy_escape(request, text.c_str(), static_cast<int>(text.size())));
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

/// Runs the request in short turns, so that quitting never waits for the network. Empty when it was cancelled.
std::optional<CURLcode> Perform(CURL* request, const std::atomic<bool>& cancelled) {
    const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    if (!driver || curl_multi_add_handle(driver.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    std::optional<CURLcode> result;
    while (!result && !cancelled) {
        int count = 0;
        if (curl_multi_perform(driver.get(), &count) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
        } else if (const CURLMsg* message = curl_multi_info_read(driver.get(), &count)) {
            // Copied at once, because the message doesn't outlive the removal of its request.
            result = message->data.result;
        } else {
            // Returns early when the network has something, so the 10 ms only limit how late a
            // cancellation is noticed here.
            curl_multi_poll(driver.get(), nullptr, 0, POLL_MILLIS, nullptr);
        }
    }
    // Otherwise removing the request waits for a name look-up that is still under way.
    if (!result) curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_remove_handle(driver.get(), request);
    return result;
}

}  // namespace

std::string CurlHttpClient::Post(const std::string& url, const std::optional<FormField>& field) {
    if (cancelled_) throw Cancelled();
    if (!url.starts_with("https://")) throw std::runtime_error("no https server address is set");

    // Runs once per process, and a failure is remembered for later calls.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::array<char, CURL_ERROR_SIZE> detail{};
    std::string reply;
    const Owned<CURL, curl_easy_cleanup> owner(started == CURLE_OK ? curl_easy_init() : nullptr);
    CURL* request = owner.get();
    if (!request) throw std::runtime_error("cannot start the HTTP client");
    const std::string form = field ? Escape(request, field->name) + "=" + Escape(request, field->value) : "";

    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    // This makes the request a POST even when the form is empty, and curl keeps its own copy of
    // the text.
    curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.trustedCertificates.empty()) {
        curl_easy_setopt(request, CURLOPT_CAINFO, options_.trustedCertificates.c_str());
        // Without this, a default folder of authorities could still be trusted beside the given
        // file.
        curl_easy_setopt(request, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutMillis));
    // Keeps curl from using signals for its timeouts, since those would affect the whole process
    // and not just this thread.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_ERRORBUFFER, detail.data());
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, AppendReply);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &reply);

    const auto result = Perform(request, cancelled_);
    if (!result) throw Cancelled();
    // detail stays empty if curl wrote no message of its own, as when Perform couldn't set up its
    // driver.
    if (*result != CURLE_OK) throw std::runtime_error(detail[0] ? detail.data() : curl_easy_strerror(*result));
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Redirects aren't followed, so a 302 ends here as well.
    if (status / 100 != 2) throw std::runtime_error("HTTP status " + std::to_string(status));
    return reply;
}

}  // namespace kabbit::platform
