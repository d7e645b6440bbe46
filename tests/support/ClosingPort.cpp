#include "support/ClosingPort.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

ClosingPort::ClosingPort() {
  if (::listen(socket_.Descriptor(), 16) != 0) throw std::runtime_error("cannot listen on a loopback port");
  acceptor_ = std::thread([this] { AcceptAndClose(); });
}

ClosingPort::~ClosingPort() {
  stopping_ = true;
  acceptor_.join();
}

void ClosingPort::AcceptAndClose() {
  // Polls in short steps so the destructor never waits long for the thread.
  while (!stopping_) {
    pollfd waiting{.fd = socket_.Descriptor(), .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int connection = ::accept(socket_.Descriptor(), nullptr, nullptr);
    if (connection >= 0) ::close(connection);
  }
}

}  // namespace testing_support
