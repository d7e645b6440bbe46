/*
 * Collects callbacks in a list built on first use, so static initialisers can add to it in
 * whatever order they run, and calls them in the order added.
 */
#include "engine/core/RuntimeInitialize.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Registered() {
  static std::vector<std::function<void()>> work;
  return work;
}
}  // namespace

bool RuntimeInitialize::Add(std::function<void()> work) {
  Registered().push_back(std::move(work));
  return true;
}

void RuntimeInitialize::RunAll() {
  // A copy, so work that calls Add cannot disturb this loop; what it adds is not run in this pass.
  const std::vector<std::function<void()>> snapshot = Registered();
  for (const auto& work : snapshot) work();
}

}  // namespace engine
