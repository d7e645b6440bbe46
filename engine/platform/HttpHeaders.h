#pragma once
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Header names compare without case: HTTP/2 servers send "date" where HTTP/1.1 ones send "Date".
struct HeaderNameLess {
  using is_transparent = void;
  bool operator()(std::string_view left, std::string_view right) const {
    return std::lexicographical_compare(
        left.begin(), left.end(), right.begin(), right.end(),
        [](unsigned char a, unsigned char b) { return std::tolower(a) < std::tolower(b); });
  }
};

using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

}  // namespace engine
