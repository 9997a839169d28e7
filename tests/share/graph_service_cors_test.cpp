// The stand-in graph service as the browser build's scripts meet it: CORS answers for pages
// served from this machine, none for any other origin.

#include <gtest/gtest.h>
#include <httplib.h>

#include <ostream>
#include <string>

#include "tools/graph_service/graph_service.h"

namespace lv::test {
namespace {

using tools::GraphService;

// The name becomes part of the test's name, the origin is sent as the header, and allowed says
// whether the service should accept it.
struct OriginCase {
    const char* name;
    const char* origin;
    bool allowed;
};

// GoogleTest finds this by its name and argument type, and uses it to show a case by its origin.
void PrintTo(const OriginCase& c, std::ostream* out) {
    *out << c.origin;
}

class GraphServiceCors : public ::testing::TestWithParam<OriginCase> {
  protected:
    // The client needs the port while it is being built, so port() starts the service here. That
    // works only because service and port_ are declared before client and are therefore ready
    // first.
    GraphServiceCors() : client("127.0.0.1", port()) {}
    // Starts the service on the first call and returns the remembered port afterwards.
    int port() {
        if (port_ == 0) port_ = service.start();
        return port_;
    }

    GraphService service;
    int port_ = 0;
    httplib::Client client;
};

TEST_P(GraphServiceCors, AnswersAndPreflightsCarryTheOriginOnlyForLoopbackPages) {
    const OriginCase c = GetParam();
    const httplib::Headers headers{{"Origin", c.origin}};

    // Not signed in: still an answer the page must be able to read (a JSON error record).
    auto me = client.Get("/me", headers);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->status, 401);
    // A header that is absent reads as an empty string, so for a refused origin this checks that
    // none was sent.
    EXPECT_EQ(me->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "");

    auto picture = client.Get("/42/picture", headers);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "");

    // The question a browser asks before a POST that carries an Authorization header. The status
    // is 204 for every origin; permission shows in the headers alone.
    auto preflight =
        client.Options("/me/feed", {{"Origin", c.origin},
                                    {"Access-Control-Request-Method", "POST"},
                                    {"Access-Control-Request-Headers", "authorization"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"),
              c.allowed ? c.origin : "");
    const std::string allowedHeaders = preflight->get_header_value("Access-Control-Allow-Headers");
    EXPECT_EQ(allowedHeaders.find("Authorization") != std::string::npos, c.allowed)
        << allowedHeaders;
}

INSTANTIATE_TEST_SUITE_P(
    Origins, GraphServiceCors,
    ::testing::Values(OriginCase{"LoopbackAddress", "http://127.0.0.1:8080", true},
                      OriginCase{"Localhost", "http://localhost:41234", true},
                      OriginCase{"OtherLoopbackAddress", "http://127.9.8.7", true},
                      OriginCase{"OutsideSite", "https://example.org", false},
                      OriginCase{"LocalNetwork", "http://192.168.1.20:8080", false},
                      OriginCase{"LoopbackLookalikeName", "http://127.0.0.1.example.org", false},
                      OriginCase{"NullOrigin", "null", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphServiceDialog, ComesBackToTheBrowserPageOfTheApp) {
    GraphService service;
    const int port = service.start();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    // The address is encoded below because it travels inside another address's query.
    const std::string page = "http://127.0.0.1:8080/signin.html";
    auto dialog = client.Get(
        "/dialog/oauth?client_id=1&response_type=code&state=s1&code_challenge_method=S256"
        "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM&redirect_uri=" +
        httplib::detail::encode_query_param(page));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->status, 200);
    // The page offers both ways out as links back to the app's page: one carrying a code, the
    // other an access_denied error.
    EXPECT_NE(dialog->body.find("href=\"" + page + "?code="), std::string::npos) << dialog->body;
    EXPECT_NE(dialog->body.find("href=\"" + page + "?error=access_denied"), std::string::npos);
}

}  // namespace
}  // namespace lv::test
