#pragma once
#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include "support/LoopbackSocket.h"

namespace testing_support {

// A loopback port that accepts every connection and closes it at once, before any answer: the
// peer that hangs up mid-request.
class ClosingPort {
 public:
  ClosingPort();
  ~ClosingPort();
  ClosingPort(const ClosingPort&) = delete;
  ClosingPort& operator=(const ClosingPort&) = delete;

  std::string Url(std::string_view path) const { return socket_.Url(path); }

 private:
  void AcceptAndClose();

  LoopbackSocket socket_;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
};

}  // namespace testing_support
