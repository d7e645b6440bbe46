#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// A loopback port that is bound but never listens, so connecting to it is refused at once; no
// other program can take the port while this lives.
class RefusedPort {
 public:
  RefusedPort();
  ~RefusedPort();
  RefusedPort(const RefusedPort&) = delete;
  RefusedPort& operator=(const RefusedPort&) = delete;

  std::string Url(std::string_view path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
