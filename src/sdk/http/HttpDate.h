#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The HTTP "Date" header (RFC 1123: "Tue, 14 Nov 2023 22:13:20 GMT").
class HttpDate {
 public:
  // Whole seconds since 1970-01-01 00:00:00 UTC, whatever the device's time zone; empty when the
  // text is not such a date.
  static std::optional<std::int64_t> ToUnixSeconds(std::string_view text);
};

}  // namespace game
