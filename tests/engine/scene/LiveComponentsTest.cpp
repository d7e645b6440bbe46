#include "engine/scene/LiveComponents.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

struct Member {
  int id = 0;
  std::size_t index = LiveComponents<Member>::kAbsent;
  std::size_t& LiveIndex() { return index; }
};

std::vector<int> Members() {
  std::vector<int> ids;
  for (Member* m : LiveComponents<Member>::All()) ids.push_back(m->id);
  return ids;
}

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

  EXPECT_EQ(Members(), (std::vector<int>{1, 3, 4})) << "no hole is left once the visit ends";

  for (Member* m : {&a, &c, &late}) LiveComponents<Member>::Remove(*m);
  EXPECT_TRUE(LiveComponents<Member>::All().empty());
}

TEST(LiveComponentsTest, MembersKeepTheOrderTheyCameAliveInThroughManyLeavesAndJoins) {
  std::vector<Member> members(9);
  for (int i = 0; i < 9; ++i) members[i].id = i;
  for (Member& m : members) LiveComponents<Member>::Add(m);
  LiveComponents<Member>::Add(members[4]);  // joining twice changes nothing
  for (int i : {1, 2, 3, 5, 7}) LiveComponents<Member>::Remove(members[i]);
  LiveComponents<Member>::Remove(members[7]);  // nor does leaving twice
  LiveComponents<Member>::Add(members[2]);     // a member back from a disable joins at the end
  EXPECT_EQ(Members(), (std::vector<int>{0, 4, 6, 8, 2}));
  for (int i : {0, 4, 6}) LiveComponents<Member>::Remove(members[i]);
  LiveComponents<Member>::Add(members[1]);  // most of the list is holes now: they close here
  LiveComponents<Member>::Remove(members[8]);
  EXPECT_EQ(Members(), (std::vector<int>{2, 1}));
  for (Member* m : {&members[2], &members[1]}) LiveComponents<Member>::Remove(*m);
  EXPECT_TRUE(LiveComponents<Member>::All().empty());
}

}  // namespace
}  // namespace engine
