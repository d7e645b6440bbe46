#pragma once
#include <string>
#include <string_view>

#include "support/LoopbackSocket.h"

namespace testing_support {

// A loopback port that is bound but never listens, so connecting to it is refused at once; no
// other program can take the port while this lives.
class RefusedPort {
 public:
  std::string Url(std::string_view path) const { return socket_.Url(path); }

 private:
  LoopbackSocket socket_;
};

}  // namespace testing_support
