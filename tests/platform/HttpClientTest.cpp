/*
 * Posts to a local HTTPS server with CurlHttpClient and checks both ends, the reply or error the
 * caller gets and the requests the server saw. Always makes a handler that gives one fixed reply,
 * and Trusting makes options that accept the server's certificate. ErrorOf turns a failed post
 * into its message, so that Mentions can look for a telling word in it. Where a connection must be
 * refused, the server's list of requests has to stay empty.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/Worker.h"
#include "platform/common/CurlHttpClient.h"
#include "support/HttpsServer.h"

namespace kabbit::platform {
namespace {

HttpsServer::Handler Always(const HttpsServer::Reply& reply) {
    // The reply is captured by value because the handler is called long after the argument is
    // gone.
    return [reply](const HttpsServer::Request&) { return reply; };
}

HttpOptions Trusting(const HttpsServer& server) {
    return {.trustedCertificates = server.CertificateFile()};
}

std::string ErrorOf(const HttpOptions& options, const std::string& url) {
    try {
        // A post that unexpectedly succeeds comes back as text too, so the comparison fails and
        // shows the reply.
        return "none, but the reply " + CurlHttpClient(options).Post(url, std::nullopt);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

testing::AssertionResult Mentions(const std::string& error, std::string_view part) {
    return testing::AssertionResult(error.find(part) != error.npos) << "the error is: " << error;
}

TEST(HttpClientTest, PostsAnEncodedFormAndReturnsTheReply) {
    const HttpsServer server(Always({"OK\n900"}));
    CurlHttpClient client(Trusting(server));
    EXPECT_EQ(client.Post(server.Url() + "rank.php?a=1&2", FormField{"data", "3,9 &森"}), "OK\n900");
    client.Post(server.Url(), std::nullopt);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/rank.php?a=1&2");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 and not a plus sign, and 森 becomes its three UTF-8 bytes. The query in
    // the URL is sent as it stands.
    EXPECT_EQ(requests[0].body, "data=3%2C9%20%26%E6%A3%AE");
    EXPECT_EQ(requests[1].body, "");
}

TEST(HttpClientTest, SendsNothingToAServerItCannotVerify) {
    const HttpsServer server(Always({}));
    EXPECT_TRUE(Mentions(ErrorOf({}, server.Url()), "certificate"));
    // Cutting off the five letters of "https" keeps the host and port, so nothing but the scheme
    // differs.
    EXPECT_TRUE(Mentions(ErrorOf(Trusting(server), "http" + server.Url().substr(5)), "no https"));
    EXPECT_TRUE(Mentions(ErrorOf({}, "ranking/rank.php"), "no https"));
    EXPECT_TRUE(server.Requests().empty());

    // This certificate is trusted but issued for another name, so the check of the name alone has
    // to stop the connection.
    const HttpsServer impostor(Always({}), "DNS:elsewhere.invalid");
    EXPECT_TRUE(Mentions(ErrorOf(Trusting(impostor), impostor.Url()), "name"));
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST(HttpClientTest, FailsOnAnErrorStatusAndOnSilence) {
    // The body says OK, but the status decides.
    const HttpsServer broken(Always({"OK", 503}));
    EXPECT_EQ(ErrorOf(Trusting(broken), broken.Url()), "HTTP status 503");

    const HttpsServer silent(Always({.stall = true}));
    EXPECT_TRUE(Mentions(ErrorOf({200, silent.CertificateFile()}, silent.Url()), "time"));
}

TEST(HttpClientTest, CancellingEndsAWaitForTheReply) {
    const HttpsServer server(Always({.stall = true}));
    CurlHttpClient client(Trusting(server));
    // Cancels from a second thread once the request has arrived, when Post is already waiting. The
    // jthread is declared last, so it is joined before the client and server it uses are
    // destroyed.
    const std::jthread canceller([&] {
        server.AwaitRequests(1);
        client.SetCancelled(true);
    });
    EXPECT_THROW(client.Post(server.Url(), std::nullopt), Cancelled);
    // Cancelling lasts: this post fails as well, and the count below shows that it didn't reach
    // the server.
    EXPECT_THROW(client.Post(server.Url(), std::nullopt), Cancelled);
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace kabbit::platform
