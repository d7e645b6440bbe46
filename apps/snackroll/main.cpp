#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::puts("usage: snackroll [--help]");
      return 0;
    }
  }
  std::fputs("snackroll: the game loop is not built yet\n", stderr);
  return 2;
}
