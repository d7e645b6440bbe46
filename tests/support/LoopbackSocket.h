#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// A TCP socket bound to a free loopback port, closed with it; the test ports listen on it or not.
class LoopbackSocket {
 public:
  LoopbackSocket();
  ~LoopbackSocket();
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  int Descriptor() const { return socket_; }
  // "http://127.0.0.1:PORT" followed by the path.
  std::string Url(std::string_view path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
