/*
 * Ties a uniquely named folder's lifetime to that of the object.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "snackroll-test-XXXXXX").string();
  // mkdtemp overwrites the X's in pattern with the name it chose.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Receives a removal failure, which would terminate the process if thrown from here.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
