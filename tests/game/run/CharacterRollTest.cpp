#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "app/Define.h"
#include "app/SceneObjectExtension.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Application.h"
#include "profile/UserData.h"
#include "run/RunTween.h"
#include "support/OffscreenRender.h"

namespace game {
namespace {

using testing_support::OffscreenRender;

constexpr int kCharacterLayer = 20;
const engine::Color kBackdrop{1.0f, 0.0f, 1.0f, 1.0f};

// The character's outline in one frame: its bounding box and how much of the box it covers.
struct Silhouette {
  int width = 0;
  int height = 0;
  int pixels = 0;

  // Short side over long side: 1 for a square box.
  float Squareness() const { return static_cast<float>(std::min(width, height)) / static_cast<float>(std::max({width, height, 1})); }
};

Silhouette Outline(const engine::Image& image) {
  int left = image.width, right = -1, bottom = image.height, top = -1, pixels = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (testing_support::Near(image.At(x, y), kBackdrop, 0.1f)) continue;
      ++pixels;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  }
  if (right < 0) return {};
  return {right - left + 1, top - bottom + 1, pixels};
}

// A real run on a long floor, with an orthographic camera that sees only the character and keeps
// level with the ball, from its side (the roll's own plane) or from behind (as the run camera).
class CharacterRollTest : public RunFixture, public ::testing::WithParamInterface<int> {
 protected:
  enum class View { Side, Behind };

  void SetUp() override {
    RunFixture::SetUp();
    if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
    engine::Screen::SetSize(OffscreenRender::kSize, OffscreenRender::kSize);
    renderer_ = std::make_unique<engine::RenderSystem>(OffscreenRender::Device());
    engine::Application::AddSystem(*renderer_);
    camera_ = engine::Object::Create("Character Camera");
    auto* camera = camera_->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.5f);
    camera->SetBackgroundColor(kBackdrop);
    camera->SetCullingMask(1 << kCharacterLayer);
    // From behind, above and the side the side view looks from, so both views see lit faces.
    engine::Object* light = engine::Object::Create("Light");
    light->AddComponent<engine::Light>();
    light->GetTransform().SetEulerAngles({30.0f, -60.0f, 0.0f});
    MakeManager();
    Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 100.0f});
  }
  void TearDown() override {
    if (renderer_) engine::Application::RemoveSystem(*renderer_);
    RunFixture::TearDown();
  }

  void MakeSkin(int skin) {
    UserData::SetCharaSkinIdx(skin);
    MakePlayer();
    AdvanceFrames(1);
    SceneObjectExtension::SetLayerInChildren(player_->parts.sphereHolder.Get(), kCharacterLayer);
  }

  Silhouette Look(View view) {
    const glm::vec3 ball = player_->GetTransform().Position();
    engine::Transform& eye = camera_->GetTransform();
    if (view == View::Side) {
      eye.SetPosition(ball + glm::vec3(10.0f, 0.0f, 0.0f));
      eye.SetEulerAngles({0.0f, -90.0f, 0.0f});
    } else {
      eye.SetPosition(ball + glm::vec3(0.0f, 0.0f, -10.0f));
      eye.SetEulerAngles(glm::vec3(0.0f));
    }
    AdvanceFrames(1);
    return Outline(renderer_->Device().ReadLastFrame());
  }

  // The trigger the goal plates begin with, a little ahead of the ball.
  void PlaceGoalPlatesAhead() {
    engine::Object* plates = engine::Object::Create("MetterTrigger");
    plates->SetTag("Metter");
    auto* trigger = plates->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({30.0f, 60.0f, 1.0f});
    plates->GetTransform().SetPosition(player_->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 3.0f));
  }

  std::unique_ptr<engine::RenderSystem> renderer_;
  engine::Object* camera_ = nullptr;
};

void ExpectUpright(const Silhouette& outline, const std::string& what) {
  ASSERT_GT(outline.pixels, 0) << what;
  EXPECT_GT(outline.height, outline.width * 3 / 2) << what << ": " << outline.width << " x " << outline.height;
}

engine::Transform* FindPart(engine::Transform& root, std::string_view name) {
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::Transform& child = root.GetChild(i);
    if (child.GetObject().Name() == name) return &child;
    if (engine::Transform* found = FindPart(child, name)) return found;
  }
  return nullptr;
}

// Standing: the model's up is the world's, and its head is well above its body.
void ExpectHeadUp(engine::Object& holder, const std::string& what) {
  engine::Transform* head = FindPart(holder.GetTransform(), "Head");
  engine::Transform* body = FindPart(holder.GetTransform(), "Body");
  ASSERT_TRUE(head != nullptr && body != nullptr) << what;
  const glm::vec3 up = holder.GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  EXPECT_GT(up.y, 0.95f) << what;
  const float scale = holder.GetTransform().LossyScale().y;
  EXPECT_GT(head->Position().y - body->Position().y, 0.2f * scale) << what;
}

// Curled up, the character is a round lump well shorter than it stands, whichever way the turn
// has it; a figure tumbling upright would be as long as it is tall in every phase.
void ExpectBall(const Silhouette& outline, int standingHeight, const std::string& what) {
  ASSERT_GT(outline.pixels, 0) << what;
  const int longSide = std::max(outline.width, outline.height);
  EXPECT_LT(longSide, standingHeight * 4 / 5) << what << ": " << outline.width << " x " << outline.height;
  EXPECT_GT(outline.Squareness(), 0.55f) << what << ": " << outline.width << " x " << outline.height;
}

TEST_P(CharacterRollTest, StandsAtTheStartRollsAsABallAndStandsOnTheGoalPlates) {
  const std::string name(Define::PlayerPrefabName[GetParam()]);
  MakeSkin(GetParam());
  const Silhouette standing = Look(View::Side);
  ExpectUpright(standing, name + " before the start");
  manager_->GameStart();
  Advance(0.5);
  ExpectUpright(Look(View::Side), name + " held at the start");
  Advance(1.2);
  ASSERT_TRUE(player_->parts.tweenRotation->IsPlaying()) << name;
  // Five looks 75 degrees of the turn apart, from each side, cover every phase of the turn.
  for (int look = 0; look < 5; ++look) {
    ExpectBall(Look(View::Side), standing.height, name + " rolling, seen from the side");
    ExpectBall(Look(View::Behind), standing.height, name + " rolling, seen from behind");
    AdvanceFrames(3);
  }
  PlaceGoalPlatesAhead();
  for (int frame = 0; frame < 180 && player_->parts.tweenRotation->IsPlaying(); ++frame) AdvanceFrames(1);
  ASSERT_FALSE(player_->parts.tweenRotation->IsPlaying()) << name << " never reached the goal plates";
  AdvanceFrames(2);
  ExpectHeadUp(*player_->parts.sphereHolder, name + " on the goal plates");
}

INSTANTIATE_TEST_SUITE_P(EverySkin, CharacterRollTest, ::testing::Range(0, static_cast<int>(Define::PlayerPrefabName.size())));

}  // namespace
}  // namespace game
