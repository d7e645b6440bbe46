/*
 * Turns an endpoint's raw answer into a ServerInfo or an error text, picking the reader by the
 * kind of address and not by the look of the body. Sea sites are read from a header, the mini-game
 * and app endpoints from JSON records, and the legacy one from plain text. Content that cannot be
 * read comes back as a Reading without info, which lets a caller go on to another address.
 */
#include "sdk/http/ServerInfoAnswer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "sdk/http/AppServerInfoResult.h"
#include "sdk/http/HttpDate.h"
#include "sdk/http/MiniServerInfoResult.h"
#include "sdk/http/XJson.h"

namespace game {
namespace {

using Reading = ServerInfoAnswer::Reading;

Reading Failure(std::string error) { return {std::nullopt, std::move(error)}; }

Reading FromDateHeader(const HttpGetSuccessResult& answer) {
  const auto date = answer.Header.find("Date");
  if (date == answer.Header.end()) return Failure("header no  key:Date");
  const auto seconds = HttpDate::ToUnixSeconds(date->second);
  if (!seconds) return Failure("header Date is not an HTTP date: " + date->second);
  // The header gives no client address, so clientIp stays empty, and the milliseconds are only as
  // fine as whole seconds.
  return {ServerInfo{"", *seconds * 1000, *seconds}, ""};
}

// Result needs an optional data member holding a ServerInfo. Its presence alone decides success
// here; the record's status fields are not consulted.
template <typename Result>
Reading FromJsonRecord(const HttpGetSuccessResult& answer, const std::string& recordName) {
  try {
    const auto result = XJson::FromJson<Result>(answer.Data);
    if (!result.data) return Failure(recordName + ".data为空");
    return {*result.data, ""};
  } catch (const XJsonError& error) {
    return Failure(recordName + " unreadable: " + error.what());
  }
}

// The largest seconds count whose milliseconds still fit a 64-bit integer.
constexpr double kMaxSeconds = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 1000);

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// A text answer may end with a line break; blanks around either part are not part of it.
Reading FromLegacyText(const std::string& url, const std::string& text) {
  // The first bar splits the text. "a|1700000000.5" gives clientIp "a", 1700000000500 milliseconds
  // and 1700000000 seconds, the fraction being dropped from the latter.
  const auto bar = text.find('|');
  if (bar == std::string::npos) return Failure(url + " answered without \"|\": " + text);
  const std::string address = TrimBlanks(std::string_view(text).substr(0, bar));
  const std::string secondsText = TrimBlanks(std::string_view(text).substr(bar + 1));
  double seconds = 0;
  const auto [end, error] = std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), seconds);
  // from_chars also accepts "inf" and "nan", and a NaN would pass both range comparisons, hence
  // the isfinite test. The upper limit keeps the multiplication by 1000 within what the integer
  // cast can hold.
  if (error != std::errc{} || end != secondsText.data() + secondsText.size() || !std::isfinite(seconds) ||
      seconds < 0 || seconds > kMaxSeconds) {
    return Failure(url + " answered an unreadable time: " + secondsText);
  }
  return {ServerInfo{address, static_cast<std::int64_t>(seconds * 1000), static_cast<std::int64_t>(seconds)}, ""};
}

}  // namespace

ServerInfoAnswer::Reading ServerInfoAnswer::Read(const ServerInfoAddress& address, const HttpGetSuccessResult& answer) {
  // Handled before the body is looked at, because a site's answer is usable with an empty body as
  // long as its header is there.
  if (address.source == ServerInfoSource::SeaSite) return FromDateHeader(answer);
  if (!answer.Data.empty()) {
    switch (address.source) {
      case ServerInfoSource::MiniGame: return FromJsonRecord<MiniServerInfoResult>(answer, "MiniServerInfoResult");
      case ServerInfoSource::App: return FromJsonRecord<AppServerInfoResult>(answer, "AppServerInfoResult");
      case ServerInfoSource::Legacy: return FromLegacyText(address.url, answer.Data);
      // Already answered above; listed so that the switch names every source. An empty body from
      // the other sources ends at the same failure below.
      case ServerInfoSource::SeaSite: break;
    }
  }
  return Failure(address.url + " 域名出错了");
}

}  // namespace game
