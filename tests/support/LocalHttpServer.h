#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// A cpp-httplib server on 127.0.0.1 and a free port, for tests that need a real peer. Add routes
// through Routes() before Start(); it stops when destroyed.
class LocalHttpServer {
 public:
  LocalHttpServer() = default;
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  httplib::Server& Routes() { return server_; }
  void Start();
  std::string Url(std::string_view path) const;
  int RequestCount() const { return requests_; }

  // For a handler that must never answer in time: blocks until the server stops or limit passes.
  void Hang(std::chrono::milliseconds limit = std::chrono::seconds(5));

 private:
  httplib::Server server_;
  std::thread listener_;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
};

}  // namespace testing_support
