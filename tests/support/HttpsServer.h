#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kabbit {

/// A real TLS server on the loopback interface that answers every POST, with a certificate it has signed itself.
class HttpsServer {
public:
    struct Request {
        std::string target;  ///< Path and query.
        std::string contentType;
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// Sends nothing until the server is destroyed.
        bool stall = false;
    };
    /// Runs on the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    /// `certifiedFor` is the certificate's subject alternative name.
    explicit HttpsServer(Handler handler, const std::string& certifiedFor = "IP:127.0.0.1");
    ~HttpsServer();

    /// The root, ending in a slash.
    std::string Url() const;
    /// For `HttpOptions::trustedCertificates`.
    std::string CertificateFile() const;
    std::vector<Request> Requests() const;
    /// Blocks until this many requests have arrived, or gives up after a while and returns false.
    bool AwaitRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kabbit
