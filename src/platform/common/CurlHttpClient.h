#pragma once

#include <atomic>

#include "platform/HttpClient.h"

namespace kabbit::platform {

struct HttpOptions {
    int timeoutMillis = 15'000;
    /// A PEM file of the authorities to trust, in place of the system's.
    std::string trustedCertificates;
};

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpOptions options = {}) : options_(std::move(options)) {}

    std::string Post(const std::string& url, const std::optional<FormField>& field) override;
    /// While set, running and new exchanges throw `Cancelled`.
    void SetCancelled(bool cancelled) { cancelled_ = cancelled; }

private:
    HttpOptions options_;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace kabbit::platform
