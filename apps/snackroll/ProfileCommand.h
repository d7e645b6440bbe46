#pragma once
#include <string>
#include <vector>

namespace app {

// `profile show|set NAME VALUE|reset` and `prefs dump|set KEY VALUE`: the words after the program name.
// Checked before the data folder is opened, so a refused command leaves no trace: the mistake,
// or "" for words that make a command.
std::string CheckProfileCommand(const std::vector<std::string>& words);
std::string CheckPrefsCommand(const std::vector<std::string>& words);
// Words that passed their check, with the store open. Returns the exit status: 1 when the store
// refused the write.
int RunProfileCommand(const std::vector<std::string>& words);
int RunPrefsCommand(const std::vector<std::string>& words);

}  // namespace app
