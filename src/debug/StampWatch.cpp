#include "debug/StampWatch.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace game {
namespace {

constexpr float kMoving = 1e-3f;
constexpr float kHeadroom = 0.6f;  // what the ball keeps clear of a stamp's face
constexpr double kSample = 0.04;

}  // namespace

void StampWatch::Watch(std::vector<Stamp> stamps) {
  stamps_ = std::move(stamps);
  seen_.clear();
  rows_.clear();
  for (const Stamp& stamp : stamps_) {
    const float y = stamp.object ? stamp.object->GetTransform().Position().y : 0.0f;
    seen_.push_back({y, y, std::nullopt});
    if (stamp.row >= static_cast<int>(rows_.size())) rows_.resize(stamp.row + 1);
  }
}

void StampWatch::Observe(double now) {
  now_ = now;
  for (std::size_t i = 0; i < stamps_.size(); ++i) {
    if (!stamps_[i].object) continue;
    Seen& seen = seen_[i];
    const float y = stamps_[i].object->GetTransform().Position().y;
    seen.upY = std::max(seen.upY, y);
    if (y < seen.lastY - kMoving && seen.lastY >= seen.upY - kMoving) {
      seen.beat = now;
      rows_[stamps_[i].row] = {now, i};
    }
    seen.lastY = y;
  }
}

// The stamp's face height at a time, were it to start down at `beat`.
float StampWatch::LowestDuring(const Seen& seen, double beat, double enter, double leave) const {
  float lowest = seen.upY;
  for (double t = enter; t <= leave + kSample; t += kSample) {
    const double e = std::min(t, leave) - beat;
    double drop = 0.0;  // 0 up, 1 on the floor
    if (e >= 0.0 && e < kFall) drop = (e / kFall) * (e / kFall);
    else if (e >= kFall && e < kRiseStart) drop = 1.0;
    else if (e >= kRiseStart && e < kRiseStart + kRise) drop = 1.0 - (e - kRiseStart) / kRise;
    lowest = std::min(lowest, seen.upY * static_cast<float>(1.0 - drop));
  }
  return lowest;
}

bool StampWatch::MayHit(std::size_t index, double enter, double leave, float ballTop) const {
  const Stamp& stamp = stamps_[index];
  if (!stamp.object) return false;
  const Seen& seen = seen_[index];
  const float limit = ballTop + kHeadroom;
  // Low now, from a beat seen or not: it is still low for a moment whatever comes next.
  if (stamp.object->GetTransform().Position().y < limit && enter < now_ + kFall) return true;
  if (seen.beat && LowestDuring(seen, *seen.beat, enter, leave) < limit) return true;
  const Row& row = rows_[stamp.row];
  if (!row.beat) return true;  // no rhythm seen yet: any stamp may come down
  // The next beat may pick any stamp but the one pounding now; the one after, any at all.
  const double next = *row.beat + kBeat;
  if (row.pounding != index && LowestDuring(seen, next, enter, leave) < limit) return true;
  return LowestDuring(seen, next + kBeat, enter, leave) < limit;
}

}  // namespace game
