/*
 * Checks how SkinModel::Show stands a skin's model in a holder object, and that it returns nothing
 * and warns once when there is no model to show. The first test walks through the whole prefab
 * list, the second through bad numbers and an empty asset folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "app/Define.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/UILayers.h"
#include "meta/skins/SkinModel.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace game {
namespace {

class SkinModelTest : public testing_support::EngineFixture {
 protected:
  engine::Object& Holder() { return *engine::Object::Create("Holder"); }
};

// Layers belong to single objects, so one part left on another layer makes the whole tree fail.
bool WholeTreeOnLayer(engine::Object& root, int layer) {
  if (root.Layer() != layer) return false;
  for (const auto& child : root.GetTransform().Children()) {
    if (!WholeTreeOnLayer(*child, layer)) return false;
  }
  return true;
}

TEST_F(SkinModelTest, EverySkinStandsInItsHolderFacingTheViewerOnTheUiModelLayer) {
  for (int skin = 0; skin < static_cast<int>(Define::PlayerPrefabName.size()); ++skin) {
    SCOPED_TRACE(Define::PlayerPrefabName[skin]);
    engine::Object& holder = Holder();
    const engine::Ref<engine::Object> model = SkinModel::Show(holder, skin, {{0.0f, -60.0f, 0.0f}, 110.0f});
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(WholeTreeOnLayer(*model, engine::UI_3_D));
    EXPECT_EQ(model->GetTransform().LocalPosition(), glm::vec3(0.0f, -60.0f, 0.0f));
    EXPECT_EQ(model->GetTransform().LocalScale(), glm::vec3(110.0f));
    // Turning the forward axis by half a turn gives z = -1. For a unit vector that leaves nothing
    // for x and y, so z alone is enough.
    const glm::vec3 forward = model->GetTransform().LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f) << "half a turn about the vertical axis";
  }
}

TEST_F(SkinModelTest, AMissingModelLeavesTheHolderEmptyWithOneWarning) {
  // 27 and -1 lie just outside the skin numbers 0 to 26.
  const std::function<void()> missing[] = {
      [this] { EXPECT_FALSE(SkinModel::Show(Holder(), 27, {})); },
      [this] { EXPECT_FALSE(SkinModel::Show(Holder(), -1, {})); },
      [this] {
        // This case stays last, because the assets remain pointed at a folder object that ends
        // with this lambda.
        const testing_support::TempDir emptyAssets;
        UseAssets(emptyAssets.Path());
        engine::Object& holder = Holder();
        EXPECT_FALSE(SkinModel::Show(holder, 3, {}));
        EXPECT_TRUE(holder.GetTransform().Children().empty());
      },
  };
  for (const auto& attempt : missing) {
    engine::LogCapture log;
    attempt();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
  }
}

}  // namespace
}  // namespace game
