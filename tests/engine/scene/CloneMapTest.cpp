/*
 * Checks that CloneMap leads from the address of an original to the address of its copy, and to
 * null for anything it was not given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/CloneMap.h"

namespace {

// Enough entries to grow the table several times, so every lookup crosses a rehash.
TEST(CloneMapTest, FindsEveryCopyAndNothingElse) {
  // Both vectors get their full size up front, since the map deals in element addresses and growth
  // would move the elements.
  std::vector<engine::Lifeline> originals(5000);
  std::vector<engine::Lifeline> copies(originals.size());
  engine::CloneMap clones;
  for (std::size_t i = 0; i < originals.size(); ++i) clones.Add(originals[i], copies[i]);
  for (std::size_t i = 0; i < originals.size(); ++i) ASSERT_EQ(clones.Find(&originals[i]), &copies[i]) << i;
  const engine::Lifeline stranger;
  EXPECT_EQ(clones.Find(&stranger), nullptr);
  EXPECT_EQ(clones.Find(nullptr), nullptr);
  // A map that has never had an entry must also cope with a lookup.
  EXPECT_EQ(engine::CloneMap().Find(&originals[0]), nullptr);
}

TEST(CloneMapTest, AddingAnOriginalAgainReplacesItsCopy) {
  engine::Lifeline original, first, second;
  engine::CloneMap clones;
  clones.Add(original, first);
  clones.Add(original, second);
  EXPECT_EQ(clones.Find(&original), &second);
}

}  // namespace
