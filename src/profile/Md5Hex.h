#pragma once
#include <string>
#include <string_view>

namespace game {

// The lower-case hexadecimal MD5 of a text: the name stored keys and cached files go by.
std::string Md5Hex(std::string_view text);

}  // namespace game
