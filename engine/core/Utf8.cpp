/*
 * Decodes UTF-8 one code point at a time. The lead byte decides how many bytes follow and which
 * range the first of them may take; Next then checks each byte and gathers its low six bits.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

struct Lead {
  int continuations;
  char32_t bits;
  unsigned char low;  // bounds of the first continuation byte, which rule out over-long forms,
  unsigned char high;  // surrogates and values past U+10FFFF
};

// Returns false for bytes that cannot start a multi-byte sequence: continuation bytes 0x80 to
// 0xBF, 0xC0, 0xC1, and 0xF5 upwards.
bool ReadLead(unsigned char byte, Lead& lead) {
  if (byte >= 0xC2 && byte <= 0xDF) lead = {1, byte & 0x1Fu, 0x80, 0xBF};
  else if (byte == 0xE0) lead = {2, byte & 0x0Fu, 0xA0, 0xBF};
  else if (byte == 0xED) lead = {2, byte & 0x0Fu, 0x80, 0x9F};
  else if (byte >= 0xE1 && byte <= 0xEF) lead = {2, byte & 0x0Fu, 0x80, 0xBF};
  else if (byte == 0xF0) lead = {3, byte & 0x07u, 0x90, 0xBF};
  else if (byte >= 0xF1 && byte <= 0xF3) lead = {3, byte & 0x07u, 0x80, 0xBF};
  else if (byte == 0xF4) lead = {3, byte & 0x07u, 0x80, 0x8F};
  else return false;
  return true;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  // Steps past the lead before any check, so a failure consumes exactly one byte and the caller's
  // loop always advances.
  ++at;
  if (byte < 0x80) return byte;
  Lead lead{};
  // `at` is already past the lead, so the difference is the number of bytes left to follow it.
  if (!ReadLead(byte, lead) || text.size() - at < static_cast<std::size_t>(lead.continuations)) return kReplacement;
  char32_t code = lead.bits;
  for (int i = 0; i < lead.continuations; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    const unsigned char low = i == 0 ? lead.low : 0x80;
    const unsigned char high = i == 0 ? lead.high : 0xBF;
    // `at` has not moved over the continuation bytes, so they are read afresh: E2 28 gives
    // kReplacement, then '('.
    if (next < low || next > high) return kReplacement;
    // E2 82 AC starts with bits 0x2, becomes 0x82, then 0x20AC, the euro sign.
    code = (code << 6) | (next & 0x3Fu);
  }
  at += static_cast<std::size_t>(lead.continuations);
  return code;
}

}  // namespace engine
