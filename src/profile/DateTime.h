#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// A calendar date-time as 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind that says
// whether the ticks are UTC, local wall-clock time or unspecified.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

  // The offset of local time from UTC, in ticks, at a UTC instant given in ticks.
  using LocalOffsetSource = std::function<std::int64_t(std::int64_t utcTicks)>;

  // Throws std::out_of_range for ticks outside 0001-01-01 .. 9999-12-31.
  DateTime(std::int64_t ticks, Kind kind);
  // Throws std::out_of_range for a date that does not exist.
  static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind);
  static DateTime FromSystemClock(std::chrono::system_clock::time_point instant, Kind kind);
  static DateTime UtcNow();
  static DateTime Now();

  // Replaces the device's time zone (tests, or a player who travels); an empty source restores it.
  static void SetLocalOffsetSource(LocalOffsetSource source);
  static std::int64_t LocalOffsetAt(std::int64_t utcTicks);

  std::int64_t Ticks() const { return ticks_; }
  Kind GetKind() const { return kind_; }
  DateTime ToUtc() const;
  DateTime ToLocal() const;
  // Only the UTC or local kinds name an instant; unspecified ticks are read as UTC.
  std::chrono::system_clock::time_point ToSystemClock() const;

  // The packed 64-bit form: bits 0-61 ticks, bit 62 UTC, bit 63 local (whose ticks are stored as
  // UTC, wrapped by 2^62 when they would go below zero).
  std::int64_t ToBinary() const;
  // Throws std::invalid_argument for both kind bits set, std::out_of_range for ticks out of range.
  static DateTime FromBinary(std::int64_t packed);

  // "yyyy-mm-ddThh:mm:ss", then ".fffffff" when there is a fraction of a second, then "Z" for UTC.
  std::string ToIsoText() const;
  // Reads what ToIsoText writes; without the "Z" the time is local. Throws std::invalid_argument.
  static DateTime ParseIsoText(const std::string& text);

  bool operator==(const DateTime&) const = default;

 private:
  std::int64_t ticks_;
  Kind kind_;
};

}  // namespace game
