#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Multicast event. Raising with no subscriber is safe; a handler added or removed while the event
// is being raised takes effect from the next raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    const Token token = ++lastToken_;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }

  void Remove(Token token) {
    std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
  }

  void Clear() { handlers_.clear(); }

  bool HasSubscribers() const { return !handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) entry.handler(args...);
  }

  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
};

}  // namespace engine
