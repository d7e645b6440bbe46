/*
 * Checks the rule that decides which folder may include which. A source path is turned into a
 * Place, the include is resolved from that Place into a second one, and Verdict compares the two,
 * returning an empty string when the include is allowed and a reason when it is not. A table of
 * pairs covers the allowed and refused directions, and a separate test covers folders the order
 * does not know.
 */
#include "LayerOrder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace layercheck {
namespace {

struct IncludeCase {
  const char* file;
  const char* include;
  bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IncludeCase.
void PrintTo(const IncludeCase& c, std::ostream* out) { *out << c.file << " -> " << c.include; }

class LayerOrderTest : public testing::TestWithParam<IncludeCase> {};

TEST_P(LayerOrderTest, AnIncludeMayOnlyPointDown) {
  const IncludeCase& c = GetParam();
  const std::optional<Place> from = LayerOrder::OfFile(c.file);
  ASSERT_TRUE(from.has_value());
  // The including file's place is needed because an include may name no folder: "ItemLayout.h"
  // from tools/stagegen has to resolve to that same tool.
  const std::optional<Place> to = LayerOrder::OfInclude(*from, c.include);
  ASSERT_TRUE(to.has_value());
  const std::string rule = LayerOrder::Verdict(*from, *to);
  EXPECT_EQ(rule.empty(), c.allowed) << rule;
}

// Files are given from the project root and includes as the code writes them, so
// src/run/Player.cpp is included as run/Player.h, without the src.
INSTANTIATE_TEST_SUITE_P(
    Includes, LayerOrderTest,
    testing::Values(
        // Across the areas: programs on the game, the game on the engine, never back.
        IncludeCase{"apps/snackroll/main.cpp", "app/GameIdentity.h", true},
        IncludeCase{"apps/snackroll/main.cpp", "engine/platform/AppIdentity.h", true},
        IncludeCase{"engine/core/Log.cpp", "app/Define.h", false},
        IncludeCase{"engine/render/Animator.cpp", "run/CharacterPoses.h", false},
        IncludeCase{"src/run/Player.cpp", "snackroll/CommandLine.h", false},
        // Inside the engine and the game, by the documented order.
        IncludeCase{"engine/render/RenderSystem.cpp", "engine/ui/UICanvas.h", true},
        IncludeCase{"engine/ui/UISystem.cpp", "engine/render/Camera.h", false},
        IncludeCase{"engine/render/gl/GlUiPass.h", "engine/ui/UIDrawList.h", true},
        IncludeCase{"engine/core/Routine.cpp", "engine/scene/World.h", false},
        IncludeCase{"src/run/GameManager.cpp", "meta/NewResultManager.h", false},
        IncludeCase{"src/meta/chest/ChestRoom.cpp", "run/Player.h", true},
        IncludeCase{"src/meta/shop/SkinShop.cpp", "meta/skins/SkinModel.h", true},
        IncludeCase{"src/meta/TitleManager.cpp", "debug/DevSwitch.h", false},
        IncludeCase{"src/profile/UserData.cpp", "app/Define.h", false},
        IncludeCase{"src/app/Define.cpp", "profile/UserData.h", true},
        // Programs and tools keep to their own folders.
        IncludeCase{"apps/renderdemo/main.cpp", "snackroll/CommandLine.h", false},
        IncludeCase{"tools/stagegen/StageWriter.cpp", "ItemLayout.h", true},
        IncludeCase{"tools/synth/main.cpp", "engine/audio/WavWriter.h", true},
        IncludeCase{"tools/stagegen/StageWriter.cpp", "run/Player.h", false}));

TEST(LayerPlaceTest, AFolderOutsideTheOrderHasNoPlace) {
  EXPECT_FALSE(LayerOrder::OfFile("src/newthing/Thing.cpp").has_value());
  EXPECT_FALSE(LayerOrder::OfFile("engine/net/Socket.cpp").has_value());
  // Dereferenced unchecked: the table above already asserts that this path has a place.
  const Place run = *LayerOrder::OfFile("src/run/Player.cpp");
  EXPECT_FALSE(LayerOrder::OfInclude(run, "engine/net/Socket.h").has_value());
}

}  // namespace
}  // namespace layercheck
