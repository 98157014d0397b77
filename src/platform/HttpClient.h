#pragma once

#include <optional>
#include <string>

namespace kabbit::platform {

struct FormField {
    std::string name;
    std::string value;
};

/// HTTPS with the certificate and the host name verified. Safe on any thread.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Posts a URL-encoded form and blocks until the reply, so it is for workers. Throws `std::runtime_error` with the
    /// reason when the exchange fails, times out or gets an error status, and `Cancelled` once the game is quitting. An
    /// address that isn't https fails at once, and nothing is sent.
    virtual std::string Post(const std::string& url, const std::optional<FormField>& field) = 0;
};

}  // namespace kabbit::platform
