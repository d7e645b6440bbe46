// models [ASSETS_DIR]: writes every model prefab under ASSETS_DIR/Prefabs/Models (default: the
// project's assets), replacing what was there so removed models do not linger.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ModelCatalog.h"

namespace {

bool Write(const std::filesystem::path& file, const models::Json& prefab) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << prefab.dump(1) << '\n';
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : SNACKROLL_ASSETS_DIR;
  std::filesystem::remove_all(root / "Prefabs/Models");
  const models::ModelList all = models::AllModels();
  for (const models::Model& model : all) {
    const std::filesystem::path file = root / (model.path + ".json");
    if (!Write(file, model.prefab)) {
      std::fprintf(stderr, "could not write %s\n", file.string().c_str());
      return 1;
    }
  }
  std::printf("wrote %zu models under %s\n", all.size(), (root / "Prefabs/Models").string().c_str());
  return 0;
}
