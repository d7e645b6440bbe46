#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/curl/TransportEntry.h"

namespace engine::curl {

// Stands in for curl when its module cannot be loaded: every request fails on the next Pump,
// saying why, as a request that cannot start does; a cancelled one never completes.
class FailingTransport final : public Transport {
 public:
  explicit FailingTransport(std::string why) : why_(std::move(why)) {}

  WebRequestId Send(WebRequest request, WebCompletion completion) override;
  void Cancel(WebRequestId id) override;
  void Pump() override;
  std::size_t InFlight() const override { return pending_.size(); }

 private:
  struct Pending {
    WebRequestId id;
    WebCompletion completion;
    WebResponse response{};
  };
  std::string why_;
  WebRequestId lastId_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace engine::curl
