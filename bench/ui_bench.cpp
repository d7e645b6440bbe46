// Building the draw list of a result-screen-like layout: panels, buttons, icons and labels.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>

#include "engine/core/SteppingClock.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

// The parent is attached before the position is set, so `position` is an offset from the parent's
// origin. The returned pointer lets callers chain more setup, or reach the object through
// GetObject() to hang the next level below it.
template <typename W>
W* AddWidget(Object& parent, glm::vec2 position, glm::vec2 size, int depth) {
  Object* object = Object::Create("Widget");
  object->GetTransform().SetParent(&parent.GetTransform(), false);
  object->GetTransform().SetLocalPosition({position, 0.0f});
  W* widget = object->AddComponent<W>();
  widget->SetSize(size);
  widget->SetDepth(depth);
  return widget;
}

// 1 backdrop + 30 rows of (frame, icon, two labels) + 29 extra icons = 150 widgets.
void BuildScreen() {
  Object* canvas = Object::Create("Canvas");
  canvas->AddComponent<UICanvas>();
  UISprite* backdrop = AddWidget<UISprite>(*canvas, {0, 0}, {600, 1000}, 0);
  backdrop->SetSpriteName("panel_bg");
  backdrop->SetType(UISpriteType::Sliced);
  for (int row = 0; row < 30; ++row) {
    // Rows step down by 32 with frames 30 high, which leaves 2 units between neighbours: row 0
    // sits at y 480 and row 29 at 480 - 928 = -448.
    const glm::vec2 at{0.0f, 480.0f - row * 32.0f};
    UISprite* frame = AddWidget<UISprite>(backdrop->GetObject(), at, {560, 30}, 1);
    frame->SetSpriteName("btn_green");
    frame->SetType(UISpriteType::Sliced);
    AddWidget<UISprite>(frame->GetObject(), {-250, 0}, {28, 28}, 2)->SetSpriteName("icon_coin");
    // Skipping the gem in the last row gives 29 of them, so the total is 1 + 30 * 4 + 29 = 150.
    if (row < 29) AddWidget<UISprite>(frame->GetObject(), {250, 0}, {28, 28}, 2)->SetSpriteName("icon_gem");
    UILabel* name = AddWidget<UILabel>(frame->GetObject(), {-100, 0}, {0, 0}, 3);
    name->SetText(fmt::format("[ffd52d]Stage[-] {}", row + 1));
    name->SetFontSize(24);
    AddWidget<UILabel>(frame->GetObject(), {120, 0}, {0, 0}, 3)->SetText(fmt::format("+{}", row * 37));
  }
}

void BM_BuildResultScreenDrawList(benchmark::State& state) {
  Application::Boot(std::make_unique<SteppingClock>(1.0 / 60.0), false);
  Screen::SetSize(1080, 1920);
  BuildScreen();
  UISystem::Get().BuildDrawList();  // the first build lays the labels out and sizes the list
  std::size_t batches = 0;
  std::size_t quads = 0;
  // Taken after the warm-up build, so the allocations of booting, building the screen and the
  // first layout stay out of the result.
  const long long before = bench_support::Allocations();
  for (auto _ : state) {
    const UIDrawList& list = UISystem::Get().BuildDrawList();
    // Overwritten on every pass, so the counters reported below describe the last list built.
    batches = list.BatchCount();
    quads = list.Quads().size();
    benchmark::DoNotOptimize(batches);
  }
  // Averaged over the iterations: 2000 allocations in 1000 builds would show as 2, and 0 means
  // that no build touched the heap.
  state.counters["allocations_per_frame"] = static_cast<double>(bench_support::Allocations() - before) /
                                            static_cast<double>(state.iterations());
  state.counters["batches"] = static_cast<double>(batches);
  state.counters["quads"] = static_cast<double>(quads);
  Application::Shutdown();
}
BENCHMARK(BM_BuildResultScreenDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
