/*
 * Sends real requests through a host to a server on the loopback interface. A request is posted,
 * the server answers it if the test tells it to, and the host is polled until the callback has
 * stored the response.
 */
#include "platform/Http.h"

#include "platform/Host.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

#include <thread>

namespace Platform {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    void Post(const std::string& url, double timeoutSeconds = 20) {
        Response.reset();
        Machine.value().GetHttp().PostJson(url, R"({"é":1})", timeoutSeconds, [this](const HttpResponse& response) {
            // Callbacks must run on the thread that polls, so that game code needs no locks.
            EXPECT_EQ(std::this_thread::get_id(), MainThread);
            Response = response;
        });
    }

    // Sleeps for at least 30 seconds in all before giving up, longer than the default timeout of
    // 20, so a request that times out still reports its own error. With no response at all,
    // value() throws and the test fails.
    HttpResponse AwaitResponse() {
        for (int tries = 0; !Response && tries < 30'000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Machine.value().Poll();
        }
        return Response.value();
    }

    Testing::LoopbackServer Server;
    Testing::TemporaryFolder Folder;
    ManualClock Clock;
    // Optional so that a test can destroy the host early, as a quit does.
    std::optional<Host> Machine{std::in_place, Clock, Folder.Path()};
    std::optional<HttpResponse> Response;
    std::thread::id MainThread = std::this_thread::get_id();
};

TEST_F(HttpTest, PostsTheExactBodyAndTellsSuccessFromRefusal) {
    for (const int status : {200, 503}) {
        Post(Server.Url() + "/report");
        EXPECT_THAT(Server.Serve(status, "noted"), testing::AllOf(testing::StartsWith("POST /report "),
                                                                  HasSubstr("Content-Type: application/json\r\n"),
                                                                  testing::EndsWith("\r\n\r\n{\"é\":1}")));
        const HttpResponse response = AwaitResponse();
        EXPECT_EQ(response.Body, "noted");
        EXPECT_EQ(response.IsSuccess(), status == 200);
        EXPECT_EQ(response.Error, status == 200 ? "" : "HTTP status 503");
    }
}

TEST_F(HttpTest, SilenceAndOtherProtocolsEndInAnError) {
    // The server is never told to answer, so the request runs out of time after 50 milliseconds.
    Post(Server.Url(), 0.05);
    EXPECT_THAT(AwaitResponse().Error, HasSubstr("Timeout"));
    Post("file:///etc/hostname");
    EXPECT_THAT(AwaitResponse().Error, HasSubstr("Unsupported protocol"));
}

// Were either to wait for the server, the test would run into its time limit.
TEST_F(HttpTest, AServerThatNeverAnswersHoldsUpNeitherFramesNorTheQuit) {
    Post(Server.Url(), 3600);
    Machine.value().Poll();
    Machine.reset();
    // A request dropped by the quit must not call back.
    EXPECT_FALSE(Response);
}

} // namespace
} // namespace Platform
