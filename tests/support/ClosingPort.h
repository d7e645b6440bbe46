#pragma once
#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// A loopback port that accepts every connection and closes it at once, before any answer: the
// peer that hangs up mid-request.
class ClosingPort {
 public:
  ClosingPort();
  ~ClosingPort();
  ClosingPort(const ClosingPort&) = delete;
  ClosingPort& operator=(const ClosingPort&) = delete;

  std::string Url(std::string_view path) const;

 private:
  void AcceptAndClose();

  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
};

}  // namespace testing_support
