#pragma once
#include "engine/scene/Component.h"

namespace game {

// The publisher's start-up object (first scene): starts its log tool, the advert adapter and
// the banner, and sends the one-off start-up event of the process.
class TumblyManager : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

  bool showFps = false;
  bool isLog = false;

 private:
  static void SendPreStartOnce();
};

}  // namespace game
