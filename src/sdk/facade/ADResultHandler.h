/*
 * Carries an advert's results from a channel implementation to whoever subscribed. Listeners add
 * handlers through IADResultHandler and hand the returned token back to unsubscribe, while the
 * channel reports through IADResultHandlerInvoker. ADResultHandler joins both sides over four
 * events, and its private Raise writes the log line before the event goes out.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"

namespace game {

// The subscriber side of an advert's results.
class IADResultHandler {
 public:
  using Handler = engine::Event<>::Handler;
  using Token = engine::Event<>::Token;

  virtual ~IADResultHandler() = default;
  // The token is what removal takes, so a subscriber has to keep it for as long as it may want to
  // unsubscribe.
  virtual Token AddOnShowSuccess(Handler handler) = 0;
  virtual void RemoveOnShowSuccess(Token token) = 0;
  virtual Token AddOnShowFail(Handler handler) = 0;
  virtual void RemoveOnShowFail(Token token) = 0;
  virtual Token AddOnAdClicked(Handler handler) = 0;
  virtual void RemoveOnAdClicked(Token token) = 0;
  virtual Token AddOnAdClosed(Handler handler) = 0;
  virtual void RemoveOnAdClosed(Token token) = 0;
};

// The channel side: each call logs the result and raises it.
class IADResultHandlerInvoker {
 public:
  virtual ~IADResultHandlerInvoker() = default;
  virtual void InvokeOnShowSuccess() = 0;
  virtual void InvokeOnShowFail() = 0;
  virtual void InvokeOnAdClicked() = 0;
  virtual void InvokeOnAdClosed() = 0;
};

// The results of one advert kind, named for the log.
class ADResultHandler : public IADResultHandler, public IADResultHandlerInvoker {
 public:
  explicit ADResultHandler(std::string handlerName) : handlerName_(std::move(handlerName)) {}

  const std::string& HandlerName() const { return handlerName_; }

  Token AddOnShowSuccess(Handler handler) override { return OnShowSuccess.Add(std::move(handler)); }
  void RemoveOnShowSuccess(Token token) override { OnShowSuccess.Remove(token); }
  Token AddOnShowFail(Handler handler) override { return OnShowFail.Add(std::move(handler)); }
  void RemoveOnShowFail(Token token) override { OnShowFail.Remove(token); }
  Token AddOnAdClicked(Handler handler) override { return OnAdClicked.Add(std::move(handler)); }
  void RemoveOnAdClicked(Token token) override { OnAdClicked.Remove(token); }
  Token AddOnAdClosed(Handler handler) override { return OnAdClosed.Add(std::move(handler)); }
  void RemoveOnAdClosed(Token token) override { OnAdClosed.Remove(token); }

  // The leading space separates the suffix from the name, so a handler named "VideoHandler" logs
  // "VideoHandler OnShowSuccess".
  void InvokeOnShowSuccess() override { Raise(OnShowSuccess, " OnShowSuccess"); }
  void InvokeOnShowFail() override { Raise(OnShowFail, " OnShowFail"); }
  void InvokeOnAdClicked() override { Raise(OnAdClicked, " OnAdClicked"); }
  void InvokeOnAdClosed() override { Raise(OnAdClosed, " OnAdClosed"); }

  // The events are public, so code holding the concrete class can also raise one directly, which
  // skips the log line written by Raise.
  engine::Event<> OnShowSuccess;
  engine::Event<> OnShowFail;
  engine::Event<> OnAdClicked;
  engine::Event<> OnAdClosed;

 private:
  void Raise(const engine::Event<>& event, const char* suffix);

  std::string handlerName_;
};

}  // namespace game
