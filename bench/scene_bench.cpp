// Costs of the scene core at game scale: reloading a scene of 1,000 objects, cloning a prefab of
// 500 objects, and a frame with 10,000 routines waiting. Each should stay within 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/RoutineWaits.h"
#include "engine/core/SteppingClock.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"

namespace {

using namespace engine;

// The component the generated scenes carry. The keys SceneOfRows writes, points and next, have to
// match the names given in Visit; speed and offset are never written there and start from their
// defaults here.
class Piece : public Component {
 public:
  int points = 0;
  float speed = 0.0f;
  glm::vec3 offset{0.0f};
  Ref<Object> next;
  void Visit(FieldVisitor& visitor) override {
    visitor.Field("points", points);
    visitor.Field("speed", speed);
    visitor.Field("offset", offset);
    visitor.Field("next", next);
  }
};
REGISTER_COMPONENT(Piece);

// Owns a fresh temporary folder of asset files for one benchmark and deletes it on destruction, so
// it has to outlive every load made from Root().
class BenchAssets {
 public:
  BenchAssets() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and
    // afterwards it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "snackroll-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
  }
  ~BenchAssets() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void Write(const std::string& relative, const nlohmann::json& document) const {
    // An ofstream does not create folders, so a path such as Prefabs/Course.json needs its parent
    // made first.
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << document.dump();
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// 100 rows of a parent with 9 children, each with a Piece pointing at its row's parent.
nlohmann::json SceneOfRows(int rows) {
  nlohmann::json objects = nlohmann::json::array();
  for (int row = 0; row < rows; ++row) {
    const std::string name = "Row" + std::to_string(row);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 9; ++i) {
      // The extra brace level makes components an array holding one object; with one level fewer
      // it would become the object itself. Child names repeat in every row, but next uses the
      // row's name, which is unique.
      children.push_back({{"name", "Piece" + std::to_string(i)},
                          {"position", {i, 0, row}},
                          {"components", {{{"type", "Piece"}, {"points", i}, {"next", name}}}}});
    }
    objects.push_back({{"name", name}, {"components", {{{"type", "Piece"}}}}, {"children", children}});
  }
  return {{"objects", objects}};
}

void Boot(const std::filesystem::path& assets) {
  Resources::SetRoot(assets);
  SceneManager::Reset();
  Application::Boot(std::make_unique<SteppingClock>(), false);
}

void BM_ReloadSceneOf1000Objects(benchmark::State& state) {
  BenchAssets assets;
  assets.Write("scenes/scenes.json", nlohmann::json::array({{{"name", "Big"}, {"index", 0}}}));
  assets.Write("scenes/Big.json", SceneOfRows(100));
  Boot(assets.Root());
  SceneManager::LoadSceneNow("Big");
  for (auto _ : state) {
    // The scene is already loaded before the loop, so the first iteration also replaces a full
    // one. The time covers the request and a whole frame.
    SceneManager::LoadScene("Big");
    Application::RunFrame();
  }
  state.counters["objects"] = 1000;
  Application::Shutdown();
}
BENCHMARK(BM_ReloadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

void BM_Instantiate500ObjectPrefab(benchmark::State& state) {
  BenchAssets assets;
  nlohmann::json prefab = SceneOfRows(50)["objects"];
  assets.Write("Prefabs/Course.json", {{"name", "Course"}, {"children", prefab}});
  Boot(assets.Root());
  const std::shared_ptr<Object> course = Resources::Load<Object>("Prefabs/Course");
  for (auto _ : state) {
    Object* clone = Instantiate(*course);
    // Destroying the clone is kept off the clock, and doing it each time stops the world from
    // growing by 501 objects an iteration.
    state.PauseTiming();
    DestroyImmediate(clone);
    state.ResumeTiming();
  }
  // 50 rows of 10 objects, plus the Course root above them.
  state.counters["objects"] = 501;
  Application::Shutdown();
}
BENCHMARK(BM_Instantiate500ObjectPrefab)->Unit(benchmark::kMillisecond);

// About 31 simulated years, so no routine finishes while frames are being timed.
Routine WaitLong() { co_await WaitForSeconds(1e9); }

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
  Application::Boot(std::make_unique<SteppingClock>(), false);
  Component* host = Object::Create("Host")->AddComponent<Piece>();
  for (int i = 0; i < 10000; ++i) host->StartRoutine(WaitLong());
  for (auto _ : state) Application::RunFrame();
  // Read before Shutdown, while the routines are still waiting.
  state.counters["routines"] = static_cast<double>(RoutineScheduler::Count());
  Application::Shutdown();
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
