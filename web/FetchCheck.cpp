// The browser's web requests checked against the page's own server: an answer with its headers,
// an error status, a body over the limit, a download into a file and an address that is no web
// address. Loaded by web/fetch_check.html in the browser test; prints one line per case and
// "N passed, N failed".
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/WebRequest.h"

namespace {

struct Case {
  std::string name;
  engine::WebRequest request;
  std::function<bool(const engine::WebResponse&)> expected;
};

std::vector<Case> Cases(const std::string& origin) {
  const auto Here = [&origin](const std::string& path) { return origin + path; };
  const std::filesystem::path download = "/tmp/fetched.html";
  return {
      {"answer", {.url = Here("/index.html")},
       [](const engine::WebResponse& r) {
         return r.Succeeded() && r.statusCode == 200 && r.body.find("<canvas") != std::string::npos &&
                r.headers.contains("content-type");
       }},
      {"error status", {.url = Here("/no-such-file")},
       [](const engine::WebResponse& r) { return r.statusCode == 404 && r.error == "HTTP error 404"; }},
      {"body over the limit", {.url = Here("/snackroll.data")},
       [](const engine::WebResponse& r) { return r.error.find("larger than the limit") != std::string::npos; }},
      {"download", {.url = Here("/index.html"), .downloadTo = download},
       [download](const engine::WebResponse& r) {
         const auto bytes = engine::Files::ReadAll(download);
         return r.Succeeded() && r.body.empty() && bytes && bytes->find("<canvas") != std::string::npos;
       }},
      {"not a web address", {.url = "file:///etc/passwd"},
       [](const engine::WebResponse& r) { return !r.Succeeded() && r.statusCode == 0; }},
  };
}

int passed = 0;
int failed = 0;
std::size_t waiting = 0;

void Pump() {
  engine::WebRequests::Pump();
  if (waiting > 0) return;
  emscripten_cancel_main_loop();
  std::printf("%d passed, %d failed\n", passed, failed);
}

}  // namespace

// The page passes its origin as the one argument.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  static const std::vector<Case> cases = Cases(argv[1]);
  waiting = cases.size();
  for (const Case& c : cases) {
    engine::WebRequests::Send(c.request, [&c](const engine::WebResponse& response) {
      const bool ok = c.expected(response);
      (ok ? passed : failed) += 1;
      std::printf("%s: %s (status %ld, %s)\n", ok ? "ok" : "FAILED", c.name.c_str(), response.statusCode,
                  response.error.empty() ? "no error" : response.error.c_str());
      --waiting;
    });
  }
  emscripten_set_main_loop(Pump, 0, 0);
  return 0;
}
