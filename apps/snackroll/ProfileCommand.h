#pragma once
#include <string>
#include <vector>

namespace app {

// `profile show|set NAME VALUE|reset` and `prefs dump`: the words after the program name, with
// the store already open. Returns the exit status: 2 for bad words (stderr, nothing written), 1
// when the store refused the write.
int RunProfileCommand(const std::vector<std::string>& words);
int RunPrefsCommand(const std::vector<std::string>& words);

}  // namespace app
