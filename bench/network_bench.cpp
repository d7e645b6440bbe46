/*
 * Compares the cost of a game frame with no test traffic against one with six misbehaving peers.
 * RunFrames boots the game, calls a hook that may start the peers, then times the frames.
 * BadServers keeps its requests going by sending again from each completion callback, so the load
 * lasts until its destructor cancels them.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"
#include "engine/scene/Application.h"
#include "support/BootedGame.h"
#include "support/ClosingPort.h"
#include "support/LocalHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every kind of bad server at once, each with a request always in flight: a frame of the game
// must cost about what it costs with a quiet network, and never stall on a peer.
class BadServers {
 public:
  BadServers() {
    auto& routes = server_.Routes();
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Longer than the 200 ms timeout set in Keep, so the client gives up before the answer is
      // sent.
      server_.Hang(std::chrono::milliseconds(300));
      response.set_content("late", "text/plain");
    });
    routes.Get("/error", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    routes.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
      // Twice the body limit, so the response is over it by a wide margin.
      response.set_content(std::string(2 * engine::WebRequests::kMaxBodyBytes, 'x'), "text/plain");
    });
    routes.Get("/malformed", [](const httplib::Request&, httplib::Response& response) {
      // Valid JSON up to the point where it breaks off inside a word.
      response.set_content("{\"succeed\": tr", "application/json");
    });
    routes.Get("/loop", [this](const httplib::Request&, httplib::Response& response) {
      // Redirects to itself, so following it never reaches a final answer.
      response.set_redirect(server_.Url("/loop"));
    });
    server_.Start();
    for (const char* path : {"/slow", "/error", "/huge", "/malformed", "/loop"}) Keep(server_.Url(path));
    Keep(closing_.Url("/"));
  }

  ~BadServers() {
    // The callbacks hold a pointer to this object, so no request may outlive it.
    for (const auto& [url, id] : inFlight_) engine::WebRequests::Cancel(id);
  }
  BadServers(const BadServers&) = delete;
  BadServers& operator=(const BadServers&) = delete;

  int Completed() const { return completed_; }

 private:
  // Sends again as soon as the last one ends, so the peer is always being talked to.
  void Keep(const std::string& url) {
    // Each new id replaces the ended one under the same URL, so the map holds one entry per peer
    // and the destructor cancels the current requests.
    inFlight_[url] = engine::WebRequests::Send({.url = url, .timeout = std::chrono::milliseconds(200)},
                                               [this, url](const engine::WebResponse&) {
                                                 ++completed_;
                                                 Keep(url);
                                               });
  }

  testing_support::LocalHttpServer server_;
  testing_support::ClosingPort closing_;
  std::map<std::string, engine::WebRequestId> inFlight_;
  int completed_ = 0;
};

// The hook runs after the game has booted and before the first timed frame, so its own cost stays
// out of the result.
void RunFrames(benchmark::State& state, const std::function<void()>& beforeTiming) {
  BootedGame booted;
  beforeTiming();
  double slowest = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    engine::Application::RunFrame();
    // The benchmark's mean would hide a single stalled frame among many quick ones, so the worst
    // is kept apart.
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["slowest_frame_ms"] = slowest;
}

void BM_GameFrameQuietNetwork(benchmark::State& state) {
  RunFrames(state, [] {});
}
BENCHMARK(BM_GameFrameQuietNetwork)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWithBadServers(benchmark::State& state) {
  // Owned out here rather than in the hook, so the peers last through the timed loop and the count
  // can be read afterwards.
  std::unique_ptr<BadServers> servers;
  RunFrames(state, [&] { servers = std::make_unique<BadServers>(); });
  state.counters["requests_ended"] = servers->Completed();
  servers.reset();
}
BENCHMARK(BM_GameFrameWithBadServers)->Unit(benchmark::kMicrosecond);

}  // namespace
