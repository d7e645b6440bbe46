/*
 * Keeps a date and time as 100 ns ticks since 0001-01-01 together with a kind, and converts it to
 * and from calendar parts, the system clock, a packed 64-bit number and ISO text. Conversions
 * between local time and UTC get their offset from LocalOffsetAt, which asks a replaceable source
 * or else the system's zone. Results are built through the constructor, whose range check also
 * covers the arithmetic done before it.
 */
#include "profile/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace game {
namespace {

constexpr std::int64_t KindShift = 62;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;
constexpr std::uint64_t UtcFlag = std::uint64_t{1} << 62;
constexpr std::uint64_t LocalFlag = std::uint64_t{1} << 63;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719'162;

std::int64_t SystemLocalOffset(std::int64_t utcTicks) {
  const std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
  std::tm local{};
  // A time the system cannot convert counts as offset zero, which is UTC.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// Empty until SetLocalOffsetSource fills it, and LocalOffsetAt then uses the system's zone.
DateTime::LocalOffsetSource& OffsetSource() {
  static DateTime::LocalOffsetSource source;
  return source;
}

// The offset that applies to a local wall-clock reading: look it up at the reading taken as UTC,
// then again at the instant that first guess gives, which settles it except inside a DST jump.
std::int64_t OffsetForLocal(std::int64_t localTicks) {
  // Take a zone going from +1 h to +2 h at 01:00 UTC and a reading of 01:30 that day. The guess is
  // +2 h, which leads to 23:30 UTC the day before, where the second look-up finds the right +1 h.
  const std::int64_t guess = DateTime::LocalOffsetAt(localTicks);
  return DateTime::LocalOffsetAt(localTicks - guess);
}

std::int64_t TicksOfCivil(std::chrono::year_month_day date) {
  // Days before 1970 are negative here: 0001-01-01 is -719162 and comes out as 0.
  const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDays;
  return days * DateTime::TicksPerDay;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {
  // Conversions near the ends of the range stop here: a local 01:00 on 0001-01-01 at +2 h has no
  // UTC form, so ToUtc throws.
  if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("date-time ticks out of range: " + std::to_string(ticks));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  const bool timeValid = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
  // date.ok() knows month lengths and leap years, so 2023-02-29 is refused. Second 60 is refused
  // as well.
  if (year < 1 || year > 9999 || !date.ok() || !timeValid) {
    throw std::out_of_range(fmt::format("not a date-time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const std::int64_t seconds = hour * 3600 + minute * 60 + second;
  return DateTime(TicksOfCivil(date) + seconds * TicksPerSecond, kind);
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point instant, Kind kind) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      instant.time_since_epoch());
  const DateTime utc(UnixEpochTicks + sinceEpoch.count(), Kind::Utc);
  // An Unspecified result keeps the UTC reading and changes only the label.
  return kind == Kind::Local ? utc.ToLocal() : DateTime(utc.ticks_, kind);
}

DateTime DateTime::UtcNow() { return FromSystemClock(std::chrono::system_clock::now(), Kind::Utc); }
DateTime DateTime::Now() { return FromSystemClock(std::chrono::system_clock::now(), Kind::Local); }

void DateTime::SetLocalOffsetSource(LocalOffsetSource source) { OffsetSource() = std::move(source); }

std::int64_t DateTime::LocalOffsetAt(std::int64_t utcTicks) {
  return OffsetSource() ? OffsetSource()(utcTicks) : SystemLocalOffset(utcTicks);
}

DateTime DateTime::ToUtc() const {
  // An Unspecified time is taken to be UTC already: the ticks stay and only the kind changes.
  // ToLocal treats it the same way and adds the offset.
  if (kind_ != Kind::Local) return DateTime(ticks_, Kind::Utc);
  return DateTime(ticks_ - OffsetForLocal(ticks_), Kind::Utc);
}

DateTime DateTime::ToLocal() const {
  if (kind_ == Kind::Local) return *this;
  return DateTime(ticks_ + LocalOffsetAt(ticks_), Kind::Local);
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
  const std::int64_t sinceEpoch = ToUtc().ticks_ - UnixEpochTicks;
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(sinceEpoch)));
}

// Packs ticks and kind into one number for FromBinary. Unspecified and UTC keep their own ticks; a
// local time is stored as its UTC instant, so reading it back under another zone gives the same
// instant in that zone's wall time.
std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case Kind::Unspecified:
      return ticks_;
    case Kind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | UtcFlag);
    case Kind::Local:
      break;
  }
  std::int64_t utcTicks = ticks_ - OffsetForLocal(ticks_);
  // A local 01:00 on 0001-01-01 at +2 h is one hour below zero in UTC. Adding 2^62 keeps it inside
  // the tick bits and clear of the kind bits, and FromBinary takes it off again.
  if (utcTicks < 0) utcTicks += TicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalFlag);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  const auto ticks = static_cast<std::int64_t>(bits & TicksMask);
  if ((bits & UtcFlag) && (bits & LocalFlag)) throw std::invalid_argument("packed date-time has both kind bits set");
  if (bits & UtcFlag) return DateTime(ticks, Kind::Utc);
  if (!(bits & LocalFlag)) return DateTime(ticks, Kind::Unspecified);
  // A local time just after year 1 wrapped below zero when it was packed: undo the wrap.
  const std::int64_t utcTicks = ticks > TicksCeiling - TicksPerDay ? ticks - TicksCeiling : ticks;
  // The offset is the one in force at that instant where the value is read, not the one it was
  // packed with.
  return DateTime(utcTicks + LocalOffsetAt(utcTicks), Kind::Local);
}

std::string DateTime::ToIsoText() const {
  // Ticks are never negative, so division and remainder split them cleanly into whole days and the
  // time of day.
  const std::int64_t days = ticks_ / TicksPerDay;
  const std::int64_t ofDay = ticks_ % TicksPerDay;
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days - UnixEpochDays))};
  const std::int64_t seconds = ofDay / TicksPerSecond;
  const std::int64_t fraction = ofDay % TicksPerSecond;
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 seconds / 3600, seconds / 60 % 60, seconds % 60);
  // Padded to seven digits because a tick is 1e-7 s: 5 ticks print as .0000005, and whole seconds
  // print no fraction.
  if (fraction != 0) text += fmt::format(".{:07}", fraction);
  // Only UTC is marked. Local and Unspecified print alike, and ParseIsoText reads both back as
  // Local.
  if (kind_ == Kind::Utc) text += 'Z';
  return text;
}

DateTime DateTime::ParseIsoText(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                                 &second, &consumed);
  // consumed is set only when all six numbers matched, so it is used only then.
  std::string rest = fields == 6 ? text.substr(static_cast<std::size_t>(consumed)) : "";
  std::int64_t fraction = 0;
  // The fraction needs all seven digits, which then equal its ticks. A shorter one such as .5
  // stays in rest and is refused below, as is an eighth digit.
  const bool hasFraction = rest.size() >= 8 && rest[0] == '.' &&
                           std::all_of(rest.begin() + 1, rest.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
  if (hasFraction) {
    fraction = std::stoll(rest.substr(1, 7));
    rest.erase(0, 8);
  }
  if (fields != 6 || (rest != "" && rest != "Z")) {
    throw std::invalid_argument("not a date-time (yyyy-mm-ddThh:mm:ss[.fffffff][Z]): " + text);
  }
  try {
    const DateTime whole = FromParts(year, month, day, hour, minute, second, rest == "Z" ? Kind::Utc : Kind::Local);
    return DateTime(whole.ticks_ + fraction, whole.kind_);
  } catch (const std::out_of_range& error) {
    throw std::invalid_argument(error.what());
  }
}

}  // namespace game
