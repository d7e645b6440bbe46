#include "support/AssetsWithout.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Links each entry of `from` into `to`, but for the missing paths (relative to `from`): a folder
// holding one of them is made anew and filled the same way.
void Link(const fs::path& from, const fs::path& to, const std::vector<fs::path>& missing) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    bool leftOut = false;
    std::vector<fs::path> inside;
    for (const fs::path& path : missing) {
      if (*path.begin() != name) continue;
      const fs::path rest = path.lexically_relative(name);
      if (rest == ".") {
        leftOut = true;
      } else {
        inside.push_back(rest);
      }
    }
    if (leftOut) continue;
    if (inside.empty()) {
      fs::create_symlink(entry.path(), to / name);
    } else {
      fs::create_directory(to / name);
      Link(entry.path(), to / name, inside);
    }
  }
}

}  // namespace

AssetsWithout::AssetsWithout(const std::vector<fs::path>& missing) { Link(SNACKROLL_ASSETS_DIR, folder_.Path(), missing); }

}  // namespace testing_support
