/*
 * Guards against text that the default glyph atlas cannot draw. It gathers strings from the
 * localisation table and from the prefab JSON files, splits them into characters and looks each
 * one up. The missing characters are collected first, so a single failure reports them together.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Localization.h"
#include "engine/core/Utf8.h"
#include "engine/platform/AssetText.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/GlyphSet.h"

namespace {

// A label's own text and the two a localised label chooses from.
const std::set<std::string> kTextKeys = {"text", "JapanText", "EnglishText"};

// Every string under a text key, at any depth.
void CollectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
  // A matching string is taken here; the recursive call then does nothing for it, since it is
  // neither object nor array. Other values are searched further, so nested labels are found too.
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (kTextKeys.contains(key) && value.is_string()) texts.push_back(value.get<std::string>());
      CollectTexts(value, texts);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectTexts(value, texts);
  }
}

// Table texts are taken for every language, while prefab texts are filtered by key because prefabs
// also hold strings that are not labels.
std::vector<std::string> GameTexts() {
  std::vector<std::string> texts;
  const auto terms = nlohmann::json::parse(engine::AssetText::Read(game::Localization::kTablePath).value());
  for (const auto& [term, languages] : terms.items()) {
    for (const auto& [language, text] : languages.items()) texts.push_back(text.get<std::string>());
  }
  const std::filesystem::path root = engine::AssetText::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    std::stringstream content;
    content << file.rdbuf();
    CollectTexts(nlohmann::json::parse(content.str()), texts);
  }
  return texts;
}

TEST(GameTextGlyphsTest, EveryCharacterTheGameShowsHasItsGlyph) {
  const auto atlas = engine::GlyphAtlas::Default();
  ASSERT_NE(atlas, nullptr);
  std::set<std::string> missing;
  for (const std::string& text : GameTexts()) {
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t start = at;
      // Next moves the index past one character, so start to at spans its bytes, however many
      // there are. A line break needs no glyph.
      const char32_t character = engine::Utf8::Next(text, at);
      if (character != '\n' && !atlas->Has(character)) missing.insert(text.substr(start, at - start));
    }
  }
  // The set has already removed repeats, so each missing character is listed once.
  std::string listed;
  for (const std::string& character : missing) listed += character;
  EXPECT_TRUE(missing.empty()) << "no glyph for \"" << listed << "\": add them to assets/" << engine::GlyphSet::kListPath;
}

}  // namespace
