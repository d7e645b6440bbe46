/*
 * Looks a term up in a table that is read from the assets on first use and kept until Reload. The
 * terms already warned about are remembered beside it and forgotten with it.
 */
#include "app/Localization.h"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AssetText.h"
#include "engine/platform/Device.h"

namespace game {
namespace {

// An empty optional means not read yet, while a table without terms counts as read, so a failed
// read is not repeated before Reload.
std::optional<Localization::Table>& Cache() {
  static std::optional<Localization::Table> table;
  return table;
}

std::set<std::string>& ReportedTerms() {
  static std::set<std::string> reported;
  return reported;
}

Localization::Table ReadTable() {
  const std::optional<std::string> text = engine::AssetText::Read(Localization::kTablePath);
  if (!text) {
    engine::Log::Error("Localization: {} cannot be read", Localization::kTablePath);
    return {};
  }
  try {
    // Malformed text and JSON of another shape both throw types derived from the exception caught
    // below, so either ends as an empty table.
    return nlohmann::json::parse(*text).get<Localization::Table>();
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("Localization: {} is not a table of terms: {}", Localization::kTablePath, error.what());
    return {};
  }
}

}  // namespace

const Localization::Table& Localization::Terms() {
  if (!Cache()) Cache() = ReadTable();
  return *Cache();
}

void Localization::Reload() {
  Cache().reset();
  ReportedTerms().clear();
}

std::string Localization::Translate(const std::string& term) {
  const auto entry = Terms().find(term);
  if (entry == Terms().end()) {
    if (ReportedTerms().insert(term).second) engine::Log::Warning("Localization: no text for the term \"{}\"", term);
    return term;
  }
  const auto& texts = entry->second;
  if (auto text = texts.find(engine::Device::Language()); text != texts.end()) return text->second;
  if (auto text = texts.find(kFallbackLanguage); text != texts.end()) return text->second;
  // A listed term with neither language comes back as itself, without a warning.
  return term;
}

}  // namespace game
