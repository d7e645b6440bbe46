#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the snackroll program built beside the tests with the given arguments and collects its
// exit status and both output streams.
ProgramResult RunSnackroll(const std::vector<std::string>& arguments);

// The whole text of a file the program wrote (its log, a trace); empty when there is none.
std::string ReadText(const std::filesystem::path& path);

}  // namespace testing_support
