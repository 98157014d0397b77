/*
 * Serves HTTPS from a background thread with a fresh key and certificate, and records each POST.
 * Handlers run on the server's threads and share the request list and the stop flag with the
 * test's thread, both guarded by one mutex. One condition variable announces changes to either:
 * AwaitRequests waits for the list to grow, and a stalled reply waits for the stop flag. The
 * constructor returns only once the server is running.
 */
#include "support/HttpsServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/common/Owned.h"
#include "support/TempFolder.h"

namespace kabbit {
namespace {

using platform::Owned;

Owned<X509, X509_free> SelfSigned(EVP_PKEY* key, const std::string& alternativeName) {
    Owned<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until an hour from now, so a server must not outlive that hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Naming the subject as issuer, and signing with the certificate's own key below, is what
    // makes it self-signed.
    X509_set_issuer_name(certificate, name);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeName.c_str()));
    // The certificate takes a copy, so the extension is still freed by its owner here.
    X509_add_ext(certificate, extension.get(), -1);
    X509_sign(certificate, key, EVP_sha256());
    return owner;
}

}  // namespace

struct HttpsServer::State {
    explicit State(const std::string& certifiedFor)
        : key(EVP_EC_gen("P-256")),
          certificate(SelfSigned(key.get(), certifiedFor)),
          server(certificate.get(), key.get()) {}

    // The server is built from the key and the certificate, so these two have to stay declared
    // before it.
    Owned<EVP_PKEY, EVP_PKEY_free> key;
    Owned<X509, X509_free> certificate;
    httplib::SSLServer server;
    TempFolder folder;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    bool stopping = false;
};

HttpsServer::HttpsServer(Handler handler, const std::string& certifiedFor)
    : state_(std::make_unique<State>(certifiedFor)) {
    State& state = *state_;
    // A proxy named in the environment must not get between a test and its own server.
    setenv("no_proxy", "127.0.0.1", 1);
    // Freeing the BIO at the end of the constructor flushes and closes the file, before a client
    // can be given its path.
    const Owned<BIO, BIO_free> pem(BIO_new_file(CertificateFile().c_str(), "w"));
    PEM_write_bio_X509(pem.get(), state.certificate.get());

    state.server.Post(".*", [&state, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.target, in.get_header_value("Content-Type"), in.body};
        const Reply reply = handler(request);
        // Locked only after the handler has run, so a slow handler doesn't hold up other requests
        // or the test.
        std::unique_lock lock(state.mutex);
        state.requests.push_back(request);
        state.changed.notify_all();
        // The request is already recorded, so AwaitRequests sees it although no answer goes out.
        // Waiting releases the mutex, which lets other requests through.
        if (reply.stall) state.changed.wait(lock, [&] { return state.stopping; });
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    // Stopping a server that hasn't begun to listen has no effect.
    while (!state.server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    {
        // Setting the flag under the mutex keeps a stalled handler from missing it between its
        // check and its sleep.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    // Stalled handlers have to wake before the join, since the listener ends only after its
    // workers have.
    state_->changed.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string HttpsServer::Url() const {
    return "https://127.0.0.1:" + std::to_string(state_->port) + "/";
}

std::string HttpsServer::CertificateFile() const {
    return state_->folder / "certificate.pem";
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

bool HttpsServer::AwaitRequests(std::size_t count) const {
    std::unique_lock lock(state_->mutex);
    // A count that has already been reached returns at once, so requests from before the call are
    // included.
    return state_->changed.wait_for(lock, std::chrono::seconds(30), [&] { return state_->requests.size() >= count; });
}

}  // namespace kabbit
