/*
 * Changes the member list from inside a visit and checks both what the visit reaches and what the
 * list holds afterwards, in joining order.
 */
#include "engine/render/LiveComponents.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Member {
  int id = 0;
};

TEST(LiveComponentsTest, MembersLeavingOrJoiningDuringAVisitAreHandledSafely) {
  Member a{1}, b{2}, c{3}, late{4};
  for (Member* m : {&a, &b, &c}) LiveComponents<Member>::Add(*m);

  std::vector<int> visited;
  LiveComponents<Member>::ForEach([&](Member& member) {
    visited.push_back(member.id);
    if (member.id == 1) {
      LiveComponents<Member>::Remove(b);  // an earlier tween's end switches a later one off
      LiveComponents<Member>::Add(late);  // and starts another
    }
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 3})) << "the removed member is skipped, the new one waits";

  std::vector<int> members;
  for (Member* m : LiveComponents<Member>::All()) members.push_back(m->id);
  EXPECT_EQ(members, (std::vector<int>{1, 3, 4})) << "no hole is left once the visit ends";

  // The list is shared by the whole type and holds these local objects, so they must be taken out
  // before they go out of scope.
  for (Member* m : {&a, &c, &late}) LiveComponents<Member>::Remove(*m);
  EXPECT_TRUE(LiveComponents<Member>::All().empty());
}

}  // namespace
}  // namespace engine
