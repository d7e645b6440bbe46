#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// The bot's memory of pounding stamps: which stamp of each row came down last and when, seen
// from their heights frame by frame, and from that rhythm whether a stamp may be low while the
// ball passes under it. A row never pounds the same stamp twice running, so the stamp that came
// down before the current one is the safe lane until the next beat.
class StampWatch {
 public:
  struct Stamp {
    engine::Ref<engine::Object> object;
    int row = 0;
    float halfWidth = 0.0f;
  };

  void Watch(std::vector<Stamp> stamps);
  // Once a frame, with the game time.
  void Observe(double now);

  const std::vector<Stamp>& Stamps() const { return stamps_; }
  // Whether stamp `index` may reach below `ballTop` at any time from `enter` to `leave`.
  bool MayHit(std::size_t index, double enter, double leave, float ballTop) const;

  // The rhythm every row keeps: down in 0.5 s, held, back up over 1.25 s, the next one 2.25 s on.
  static constexpr double kBeat = 2.25;
  static constexpr double kFall = 0.5;
  static constexpr double kRiseStart = 1.5;
  static constexpr double kRise = 1.25;

 private:
  struct Seen {
    float upY = 0.0f;
    float lastY = 0.0f;
    std::optional<double> beat;  // when it last started down
  };
  struct Row {
    std::optional<double> beat;  // the latest beat of the row
    std::size_t pounding = 0;    // the stamp that started it
  };

  float LowestDuring(const Seen& seen, double beat, double enter, double leave) const;

  std::vector<Stamp> stamps_;
  std::vector<Seen> seen_;
  std::vector<Row> rows_;
  double now_ = 0.0;
};

}  // namespace game
