/*
 * Checks how Prefs buffers writes in front of its backend. A change goes to the backend at once
 * unless a batch is open or the backend refuses; until it lands it stays pending, reads already
 * see it, and Unsaved is true. The fixture installs a backend that can refuse on demand and
 * records each accepted batch, so tests can count what arrived together.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/MemoryPrefsBackend.h"

namespace engine {
namespace {

// A store that refuses writes while told to, and remembers each batch it was given.
class RefusingBackend final : public PrefsBackend {
 public:
  bool refuse = false;
  // Holds accepted batches only, since a refused one returns before it is recorded.
  std::vector<PrefBatch> applied;

  std::optional<PrefValue> Get(const std::string& key) const override { return values_.Get(key); }
  PrefsFailure Apply(const PrefBatch& batch) override {
    if (refuse) return "disk is full";
    applied.push_back(batch);
    return values_.Apply(batch);
  }
  PrefsFailure Flush() override { return std::nullopt; }
  std::vector<PrefEntry> All() const override { return values_.All(); }

 private:
  MemoryPrefsBackend values_;
};

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<RefusingBackend>();
    // Prefs takes ownership on the next line, so this pointer is only borrowed. It dangles once
    // TearDown installs another backend.
    backend = owned.get();
    Prefs::Use(std::move(owned));
  }
  void TearDown() override { Prefs::Use(std::make_unique<MemoryPrefsBackend>()); }

  RefusingBackend* backend = nullptr;
};

TEST_F(PrefsTest, ARefusedWriteStaysReadableAndGoesWithTheNextWrite) {
  LogCapture log;
  backend->refuse = true;
  Prefs::SetInt("KEY_STAGE", 2);
  Prefs::SetString("KEY_NAME", "x");
  Prefs::DeleteKey("KEY_GONE");
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << "one line for as long as the store refuses";
  EXPECT_TRUE(log.Contains("disk is full"));
  EXPECT_TRUE(Prefs::Unsaved());
  EXPECT_EQ(Prefs::GetInt("KEY_STAGE"), 2);
  // Pending changes are merged into the listing: two values were set, and the deleted key adds no
  // entry.
  EXPECT_EQ(Prefs::All().size(), 2u);
  EXPECT_TRUE(backend->applied.empty());

  backend->refuse = false;
  Prefs::SetInt("KEY_COIN", 30);
  ASSERT_EQ(backend->applied.size(), 1u) << "the stage and the coins land together";
  // The three changes held back, one of them the deletion, plus the coins make four.
  EXPECT_EQ(backend->applied[0].changes.size(), 4u);
  EXPECT_FALSE(Prefs::Unsaved());
  EXPECT_EQ(backend->Get("KEY_STAGE"), PrefValue(2));
  EXPECT_TRUE(log.Contains("Preferences saved again"));
  EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, WritesOfABatchReachTheStoreTogetherWhenTheOutermostCloses) {
  Prefs::SetInt("KEY_OLD", 1);
  // Forgets the write of KEY_OLD, so that the batch below is the only one counted.
  backend->applied.clear();
  {
    Prefs::Batch outer;
    Prefs::DeleteAll();
    Prefs::SetInt("KEY_STAGE", 3);
    {
      Prefs::Batch inner;
      Prefs::SetFloat("KEY_GOAL", 0.5f);
    }
    // Closing the inner batch sends nothing, as the outer one is still open.
    EXPECT_TRUE(backend->applied.empty());
    EXPECT_TRUE(Prefs::Unsaved());
    EXPECT_FALSE(Prefs::HasKey("KEY_OLD"));
    EXPECT_EQ(Prefs::GetInt("KEY_STAGE"), 3);
  }
  ASSERT_EQ(backend->applied.size(), 1u);
  EXPECT_TRUE(backend->applied[0].deleteAll);
  // The deletion of everything travels as a flag, so only the stage and the goal count as changes.
  // It takes effect before them, or the new values would be lost too.
  EXPECT_EQ(backend->applied[0].changes.size(), 2u);
  EXPECT_FALSE(backend->Get("KEY_OLD").has_value());
  EXPECT_FALSE(Prefs::Unsaved());
}

}  // namespace
}  // namespace engine
