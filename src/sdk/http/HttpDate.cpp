/*
 * Reads an HTTP date by scanning it into fields, checking them and counting the days since 1970
 * with std::chrono, so the local time zone plays no part.
 */
#include "sdk/http/HttpDate.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace game {
namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The match is exact, including case; the result counts from 1 as std::chrono::month expects.
std::optional<unsigned> MonthNumber(const char* name) {
  for (unsigned index = 0; index < kMonths.size(); ++index) {
    if (std::strcmp(kMonths[index], name) == 0) return index + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> HttpDate::ToUnixSeconds(std::string_view text) {
  const std::string date(text);
  char weekday[4] = {};
  char monthName[4] = {};
  char zone[4] = {};
  int day = 0, year = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  // The width of 3 keeps each word within its four-byte buffer, terminator included. %n is not
  // counted among the 8 fields; it records how far the scan got, so trailing text is noticed.
  const int fields = std::sscanf(date.c_str(), "%3s, %d %3s %d %d:%d:%d %3s%n", weekday, &day, monthName, &year, &hour,
                                 &minute, &second, zone, &consumed);
  if (fields != 8 || static_cast<std::size_t>(consumed) != date.size() || std::strcmp(zone, "GMT") != 0) {
    return std::nullopt;
  }
  const auto month = MonthNumber(monthName);
  if (!month) return std::nullopt;
  const std::chrono::year_month_day calendarDay{std::chrono::year(year), std::chrono::month(*month),
                                                std::chrono::day(static_cast<unsigned>(day))};
  // ok() turns down days the month lacks, such as 30 February. Second 60 is let through for leap
  // seconds and counts as the first second of the next minute.
  if (!calendarDay.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60) {
    return std::nullopt;
  }
  const auto days = std::chrono::sys_days(calendarDay).time_since_epoch();
  // For "Tue, 14 Nov 2023 22:13:20 GMT" this is 19675 days, or 1699920000 seconds, plus 79200 +
  // 780 + 20, giving 1700000000.
  return std::chrono::duration_cast<std::chrono::seconds>(days).count() + hour * 3600 + minute * 60 + second;
}

}  // namespace game
