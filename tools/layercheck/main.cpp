// Reads the #include lines of engine/, src/, apps/ and tools/ and fails on any that points up the
// layer order: `layercheck SOURCE_ROOT`. Each offence is one line: the file and line, the include
// and the rule it breaks.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "LayerOrder.h"

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

// The header an `#include "..."` line names; nothing for any other line (system headers included).
std::optional<std::string> QuotedInclude(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || line[at] != '"') return std::nullopt;
  const std::size_t end = line.find('"', at + 1);
  if (end == std::string::npos) return std::nullopt;
  return line.substr(at + 1, end - at - 1);
}

void Report(const std::string& file, int line, const std::string& include, const std::string& rule) {
  std::printf("%s:%d: #include \"%s\": %s\n", file.c_str(), line, include.c_str(), rule.c_str());
}

// The number of offending includes in one file.
int CheckFile(const fs::path& root, const fs::path& path) {
  const std::string file = fs::relative(path, root).generic_string();
  const std::optional<layercheck::Place> from = layercheck::LayerOrder::OfFile(file);
  if (!from) {
    Report(file, 1, "", "its folder has no place in the layer order");
    return 1;
  }
  std::ifstream in(path);
  std::string text;
  int offences = 0;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::optional<std::string> quoted = QuotedInclude(text);
    if (!quoted) continue;
    const std::string& include = *quoted;
    const std::optional<layercheck::Place> to = layercheck::LayerOrder::OfInclude(*from, include);
    const std::string rule = to ? layercheck::LayerOrder::Verdict(*from, *to) : "it names an engine folder with no place in the layer order";
    if (rule.empty()) continue;
    Report(file, number, include, rule);
    ++offences;
  }
  return offences;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: layercheck SOURCE_ROOT\n");
    return 2;
  }
  const fs::path root = argv[1];
  int offences = 0;
  for (const char* area : {"engine", "src", "apps", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
      if (entry.is_regular_file() && IsSource(entry.path())) offences += CheckFile(root, entry.path());
    }
  }
  if (offences == 0) return 0;
  std::printf("%d include(s) break the layer order, bottom first:\n%s", offences, layercheck::LayerOrder::Describe().c_str());
  return 1;
}
