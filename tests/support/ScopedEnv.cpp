/*
 * Remembers whether the variable was set as well as its text, so an empty value and an unset
 * variable are each restored as they were.
 */
#include "support/ScopedEnv.h"

#include <cstdlib>

namespace testing_support {
namespace {

void Assign(const std::string& name, const char* value) {
  if (value) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  Assign(name_, value);
}

ScopedEnv::~ScopedEnv() { Assign(name_, old_ ? old_->c_str() : nullptr); }

}  // namespace testing_support
