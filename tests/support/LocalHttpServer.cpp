#include "support/LocalHttpServer.h"

#include <stdexcept>

namespace testing_support {

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  server_.stop();
  if (listener_.joinable()) listener_.join();
}

void LocalHttpServer::Start() {
  server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
    ++requests_;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // One request per connection: a kept-alive connection would hold stop() for seconds.
  server_.set_keep_alive_max_count(1);
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test server cannot bind a port");
  listener_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() is a no-op until the loop runs, so a server stopped too early would never end.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::Hang(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  stopping_.wait_for(lock, limit, [this] { return stopped_; });
}

}  // namespace testing_support
