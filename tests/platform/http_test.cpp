// The HTTP client against a real server on loopback.
#include "platform/services/http.h"

#include <httplib.h>

#include "platform/probe.h"

namespace tolvo {
namespace {

using namespace std::chrono_literals;

// Runs a server on its own thread. Routes are set and the port is bound before that thread starts,
// so `url` is complete before a request is made.
class HttpClient : public WithEngine {
protected:
    HttpClient() {
        server.Post("/echo",
                    [](const auto& request, auto& response) { response.body = request.get_param_value("a b"); });
        server.Get("/large", [](const auto&, auto& response) { response.body.assign(2000, 'x'); });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(600ms); });
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping the server ends the listening loop, without which join would wait forever; a thread
    // still joinable when destroyed would end the program.
    ~HttpClient() override {
        Http::CancelAll();
        server.stop();
        thread.join();
    }

    static void Record(const Http::Response& response) { journal.push_back(response.ok ? response.body : "failed"); }
    // Steps the engine until no request is pending, since answers are handed over during steps.
    // The short sleep gives the server time to reply.
    void Settle() {
        for (; Http::PendingCount() > 0; Step()) std::this_thread::sleep_for(1ms);
    }

    httplib::Server server;
    std::string url;
    std::thread thread;
};

TEST_F(HttpClient, FormsArriveIntactAndAnswersToTheDeadAreDropped) {
    const auto dead = Silent();
    Http::Post(dead, url + "/echo", {}, Record);
    dead->DestroyNow();
    // The name and value contain characters that mean something in a form body, so they survive
    // only if encoded.
    Http::Post(Silent(), url + "/echo", {{"x", "1"}, {"a b", "é&x=2 +%"}}, Record);
    EXPECT_EQ(Taken(), Lines{});
    Settle();
    EXPECT_EQ(Taken(), Lines{"é&x=2 +%"});
}

TEST_F(HttpClient, ErrorsTimeOutsOversizedRepliesAndOtherProtocolsAllFail) {
    for (const std::string& bad :
         {url + "/missing", url + "/large", url + "/slow", std::string("file:///etc/hostname")}) {
        // The limits sit below what the routes do: 2000 bytes against 1000, and 600 ms against
        // 300.
        Http::Get(Silent(), bad, Record, {.seconds = 0.3f, .bytes = 1000});
    }
    Settle();
    EXPECT_EQ(Taken(), Lines(4, "failed"));
}

}  // namespace
}  // namespace tolvo
