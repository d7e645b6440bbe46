/*
 * Keeps one random UUID per data folder. LoadOrCreate returns the stored one when it has the right
 * form, and otherwise makes a new one and tries to save it. A failed save is logged and the
 * identifier is still returned, so the caller gets one either way.
 */
#include "engine/platform/DeviceId.h"

#include <array>
#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::size_t kUuidLength = 36;

bool IsHyphenPosition(std::size_t index) { return index == 8 || index == 13 || index == 18 || index == 23; }

// The saved file ends with a newline, which would make the text 37 characters long and fail the
// length check.
std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

std::string DeviceId::NewUuid() {
  // The identity of an installation must differ between machines, so it comes from the system's
  // entropy rather than the game's seeded generator.
  std::random_device entropy;
  std::array<unsigned char, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<unsigned char>(entropy());
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  // The top two bits become 10, so 0xff turns into 0xbf and the first digit of this byte is 8, 9,
  // a or b.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the ones IsUuid
    // checks; 32 digits and 4 hyphens make 36.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

// Checks the form only: upper-case digits pass, and the version and variant bits are not looked
// at.
bool DeviceId::IsUuid(std::string_view text) {
  if (text.size() != kUuidLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool valid = IsHyphenPosition(i) ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!valid) return false;
  }
  return true;
}

std::string DeviceId::LoadOrCreate(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // A missing file goes straight to a new identifier, while malformed content is logged first and
  // then replaced.
  if (auto kept = Files::ReadAll(file)) {
    std::string text = Trimmed(std::move(*kept));
    if (IsUuid(text)) return text;
    Log::Warning("the device identifier in {} is not an identifier; making a new one", file.string());
  }
  const std::string id = NewUuid();
  std::error_code ignored;
  // The error is dropped because a folder that could not be made shows up as a failed write below.
  std::filesystem::create_directories(folder, ignored);
  const std::string error = Files::WriteAtomically(file, id + "\n");
  if (!error.empty()) Log::Error("the device identifier is only for this run: {}", error);
  return id;
}

}  // namespace engine
