/*
 * Each Update takes the manifold points Bullet holds after a step, keeps those close enough to
 * count as touching, sorts them by pair and merges them with the previous step's pairs. A pair
 * found in only one of the two lists becomes an enter or an exit, and a trigger pair touching now
 * also gets a stay. The working lists are members that are cleared or swapped, not rebuilt, so
 * their capacity carries over. Report gives the result of the latest Update, and the next Update
 * overwrites it.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <tuple>

#include "engine/physics/bullet/WorldRecords.h"

namespace engine {
namespace {

// Pairs are keyed by both handles and the trigger flag, so a collider that turns into a trigger
// while touching ends its collision and starts a trigger contact.
auto Key(const ContactPair& pair, bool isTrigger) {
  return std::make_tuple(pair.colliderA, pair.colliderB, isTrigger);
}

template <typename T>
bool KeyLess(const T& left, const T& right) {
  return Key(left.pair, left.isTrigger) < Key(right.pair, right.isTrigger);
}

ContactPair MakePair(const ColliderRecord& a, const ColliderRecord& b) {
  return {a.handle, b.handle, a.desc.userId, b.desc.userId};
}

}  // namespace

ContactTracker::ContactTracker() {
  touches_.reserve(kRoomForTouches);
  touching_.reserve(kRoomForPairs);
  wasTouching_.reserve(kRoomForPairs);
  sparePoints_.resize(kRoomForPairs);
  for (std::vector<ContactPoint>& points : sparePoints_) points.reserve(kRoomForPoints);
  report_.collisionEnter.reserve(kRoomForPairs);
  report_.collisionExit.reserve(kRoomForPairs);
  report_.triggerEnter.reserve(kRoomForPairs);
  report_.triggerStay.reserve(kRoomForPairs);
  report_.triggerExit.reserve(kRoomForPairs);
}

void ContactTracker::Update(btDispatcher& dispatcher, float touchDistance) {
  // Must come before the report is cleared, while the enter contacts still own the point lists to
  // be saved.
  RecyclePoints();
  report_.Clear();
  CollectTouches(dispatcher, touchDistance);
  ReportChanges();
  // This step's pairs become the previous ones for the next call. The older list waits in
  // touching_ until ReportChanges clears it, so neither loses its capacity.
  std::swap(touching_, wasTouching_);
}

void ContactTracker::RecyclePoints() {
  for (CollisionContact& contact : report_.collisionEnter) {
    contact.points.clear();
    sparePoints_.push_back(std::move(contact.points));
  }
}

void ContactTracker::CollectTouches(btDispatcher& dispatcher, float touchDistance) {
  touches_.clear();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      // Bullet also keeps points of shapes that are near but still apart, with a positive
      // distance. Penetration is negative, so it passes for a touchDistance of zero or more.
      if (point.getDistance() > touchDistance) continue;
      const ColliderRecord* a = ColliderOfObject(*manifold.getBody0(), point.m_index0);
      const ColliderRecord* b = ColliderOfObject(*manifold.getBody1(), point.m_index1);
      if (a == nullptr || b == nullptr) continue;
      glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
      // The lower handle goes first, so a pair has one key whichever way round Bullet holds it.
      // The normal points from the second collider towards the first and must flip with the swap.
      if (b->handle < a->handle) {
        std::swap(a, b);
        normal = -normal;
      }
      const glm::vec3 middle = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      touches_.push_back({MakePair(*a, *b), a->desc.isTrigger || b->desc.isTrigger,
                          {middle, normal, point.getDistance()}, touches_.size()});
    }
  }
  // Manifold order follows Bullet's internal pair order; sorting makes reports independent of it.
  // Points of one pair keep their order by the arrival tie-break, as a stable sort would, without
  // the stable sort's buffer allocated every step.
  std::sort(touches_.begin(), touches_.end(), [](const Touch& left, const Touch& right) {
    if (KeyLess(left, right)) return true;
    if (KeyLess(right, left)) return false;
    return left.arrival < right.arrival;
  });
}

void ContactTracker::ReportChanges() {
  // Both lists are sorted by the same key and walked in step. If pairs 1 and 3 touched before and
  // 2 and 3 touch now, then 1 sorts before 2 and ends, 2 has no match and starts, and 3 is in both
  // and continues.
  touching_.clear();
  std::size_t previous = 0;
  for (std::size_t first = 0; first < touches_.size();) {
    std::size_t end = first + 1;
    while (end < touches_.size() && !KeyLess(touches_[first], touches_[end])) ++end;
    const Touch& touch = touches_[first];
    for (; previous < wasTouching_.size() && KeyLess(wasTouching_[previous], touch); ++previous) {
      ReportEnded(wasTouching_[previous]);
    }
    const bool continues = previous < wasTouching_.size() && !KeyLess(touch, wasTouching_[previous]);
    if (continues) ++previous;
    else ReportStarted(first, end);
    if (touch.isTrigger) report_.triggerStay.push_back(touch.pair);
    touching_.push_back(touch);
    first = end;
  }
  // Old pairs left here sort after the last current one, so they have ended; with no touches this
  // ends all of them.
  for (; previous < wasTouching_.size(); ++previous) ReportEnded(wasTouching_[previous]);
}

void ContactTracker::ReportEnded(const Touch& touch) {
  (touch.isTrigger ? report_.triggerExit : report_.collisionExit).push_back(touch.pair);
}

void ContactTracker::ReportStarted(std::size_t first, std::size_t end) {
  const Touch& touch = touches_[first];
  if (touch.isTrigger) {
    report_.triggerEnter.push_back(touch.pair);
    return;
  }
  CollisionContact& contact = report_.collisionEnter.emplace_back();
  static_cast<ContactPair&>(contact) = touch.pair;
  if (!sparePoints_.empty()) {
    contact.points = std::move(sparePoints_.back());
    sparePoints_.pop_back();
  }
  for (std::size_t i = first; i < end; ++i) contact.points.push_back(touches_[i].point);
}

}  // namespace engine
