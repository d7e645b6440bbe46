/*
 * Replaces a channel SDK with one whose results a test can script and inspect. ScopedFakeChannel
 * clears the shared record and swaps the factory in SdkClassRegistry, FakeChannelSdk objects made
 * by that factory write to the record, and the destructor puts the earlier registration back.
 */
#pragma once
#include <optional>
#include <string>

#include "sdk/base/BaseSdk.h"
#include "sdk/facade/SdkClassRegistry.h"

namespace testing_support {

// A channel implementation that records what reaches it; bound as "Zelto.OstSdk" while a
// ScopedFakeChannel lives.
struct FakeChannelRecord {
  int initCalls = 0;
  int loginCalls = 0;
  // Number of coming logins that fail: with 2, the first two calls fail, the third succeeds, and
  // loginCalls ends at 3.
  int loginFailuresLeft = 0;
  game::BaseSdk::TextAction remoteConfigAnswer;
  // An empty optional means Track was not called, which differs from a call with no items. A later
  // call overwrites the earlier one.
  std::optional<game::KVItems> tracked;
  std::optional<game::KVItems> userProperty;
};

class FakeChannelSdk : public game::BaseSdk {
 public:
  // Static because the factory creates the object, so a test has no instance to ask.
  static inline FakeChannelRecord record;

  void OnCreate() override {}
  void InitSdk(game::SdkAction success, game::SdkAction) override {
    ++record.initCalls;
    success();
  }
  void Login(game::SdkAction success, game::SdkAction fail) override {
    ++record.loginCalls;
    if (record.loginFailuresLeft > 0) {
      --record.loginFailuresLeft;
      return fail();
    }
    success();
  }
  // The callback is kept, not run, so the test decides when the answer arrives and what it holds.
  void RequestRemoteConfig(TextAction complete) override { record.remoteConfigAnswer = std::move(complete); }
  void Track(const std::string&, const game::KVItems& items, game::EventLevel) override { record.tracked = items; }
  void TrackUserProperty(const game::KVItems& items) override { record.userProperty = items; }
};

class ScopedFakeChannel {
 public:
  static constexpr const char* kClass = "Zelto.OstSdk";
  // previous_ is filled before the body changes the registry. Passing false removes the class, for
  // tests that need a channel that cannot be found.
  explicit ScopedFakeChannel(bool bound = true) : previous_(game::SdkClassRegistry::Find(kClass)) {
    FakeChannelSdk::record = FakeChannelRecord{};
    if (bound) {
      game::SdkClassRegistry::Register(kClass, [] { return std::make_unique<FakeChannelSdk>(); });
    } else {
      game::SdkClassRegistry::Unregister(kClass);
    }
  }
  ~ScopedFakeChannel() {
    if (previous_) {
      game::SdkClassRegistry::Register(kClass, previous_);
    } else {
      game::SdkClassRegistry::Unregister(kClass);
    }
  }
  ScopedFakeChannel(const ScopedFakeChannel&) = delete;
  ScopedFakeChannel& operator=(const ScopedFakeChannel&) = delete;

 private:
  game::SdkClassRegistry::Factory previous_;
};

}  // namespace testing_support
