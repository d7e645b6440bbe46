#pragma once
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <cstddef>
#include <vector>

#include "engine/physics/ContactReport.h"

namespace engine {

// Turns Bullet's manifolds after a step into enter, stay and exit changes by comparing the set
// of touching collider pairs with the previous step's.
class ContactTracker {
 public:
  ContactTracker();
  void Update(btDispatcher& dispatcher, float touchDistance);
  const ContactReport& Report() const { return report_; }

 private:
  struct Touch {
    ContactPair pair;
    bool isTrigger = false;
    ContactPoint point;
    std::size_t arrival = 0;
  };

  void CollectTouches(btDispatcher& dispatcher, float touchDistance);
  void RecyclePoints();
  void ReportChanges();
  void ReportStarted(std::size_t first, std::size_t end);
  void ReportEnded(const Touch& touch);

  std::vector<Touch> touches_;        // this step, sorted, one per manifold point
  std::vector<Touch> touching_;       // this step, one per pair
  std::vector<Touch> wasTouching_;    // the step before, one per pair
  // Point lists of earlier enters, emptied, so a new enter takes one with its capacity.
  std::vector<std::vector<ContactPoint>> sparePoints_;
  // Room for a crowded moment of a run from the start, so reaching it does not allocate mid-run.
  static constexpr std::size_t kRoomForTouches = 256;
  static constexpr std::size_t kRoomForPairs = 64;
  static constexpr std::size_t kRoomForPoints = 8;
  ContactReport report_;
};

}  // namespace engine
