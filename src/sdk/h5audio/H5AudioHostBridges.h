#pragma once
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "sdk/h5audio/H5AudioHostBridge.h"

namespace game {

// The WeChat and Oppo hosts answer the cache size at once.
class WechatH5Audio : public H5AudioHostBridge {
 public:
  static WechatH5Audio& CreateInstance(std::shared_ptr<IH5AudioToJs> toJs) { return Create<WechatH5Audio>(std::move(toJs)); }
};

class OppoH5Audio : public H5AudioHostBridge {
 public:
  static OppoH5Audio& CreateInstance(std::shared_ptr<IH5AudioToJs> toJs) { return Create<OppoH5Audio>(std::move(toJs)); }
};

// The Vivo host is asked for the cache size and answers later, through OnGetCacheSizeCallBack.
class VivoH5Audio : public H5AudioHostBridge {
 public:
  static VivoH5Audio& CreateInstance(std::shared_ptr<IH5AudioToJs> toJs) { return Create<VivoH5Audio>(std::move(toJs)); }
  // "call_back_id" and "size".
  void OnGetCacheSizeCallBack(const std::string& json);

 protected:
  CacheSizeAnswer CacheSizeAnswerKind() const override { return CacheSizeAnswer::ByReply; }
};

}  // namespace game
