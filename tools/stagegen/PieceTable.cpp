#include "PieceTable.h"

namespace stagegen {

const std::vector<PieceKind>& PieceTable::All() {
  using enum PieceRole;
  static const std::vector<PieceKind> pieces = {
      // What shrinks the ball.
      {ItemKind::Block, {"block", "blocks"}, "", "Block", Obstacle},
      {ItemKind::Toge, {"toge"}, "", "Toge", Obstacle},
      {ItemKind::TogeRed, {"toge"}, "red", "TogeRed", Obstacle},
      {ItemKind::TogeSilver, {"toge"}, "silver", "TogeSilver", Obstacle},
      {ItemKind::TogeBaby, {"toge"}, "baby", "TogeBaby", Obstacle},
      // What it picks up.
      {ItemKind::Food, {"food"}, "", "Food", Pickup},
      {ItemKind::Gem, {"gem", "gems"}, "", "Gem", Pickup},
      {ItemKind::Key, {"key"}, "", "ItemKey", Pickup},
      {ItemKind::Magnet, {"magnet"}, "", "ItemMagnet", Pickup},
      {ItemKind::OniMode, {"oni"}, "", "ItemOniMode", Pickup},
      // What stands alone.
      {ItemKind::Tunnel, {"tunnel"}, "", "Tunnel", Alone},
      {ItemKind::Hint, {"hint"}, "", "Hint", Drawing},
      // The course pieces. Their reach matches the prefabs: the stamps' heads are 3 deep, the rising
      // walls stand 24 past their trigger, the growing wall and the gate's door 20 past their own
      // and 6 wide, a wall is 1 deep and a fast zone as long as it is made.
      {ItemKind::Stamps, {"stamps"}, "", "StampBlock", Course, {1.5f, 0.0f, true}},
      {ItemKind::WallUp, {"wallup"}, "", "WallUp", Course, {24.5f, 0.0f, true}},
      {ItemKind::WallScale, {"wallscale"}, "", "WallScale", Course, {20.5f, 3.0f, false}},
      {ItemKind::Wall, {"wall"}, "", "Wall", Course, {0.5f, 0.0f, true}, {"type"}},
      {ItemKind::Gate, {"gate"}, "", "Gate", Course, {20.5f, 3.0f, false}},
      {ItemKind::FastZone, {"fastzone"}, "", "FastZone", Course, {0.0f, 0.0f, true, true}, {"length", "speed"}},
  };
  return pieces;
}

const PieceKind& PieceTable::Of(ItemKind kind) {
  for (const PieceKind& piece : All()) {
    if (piece.kind == kind) return piece;
  }
  return All().front();  // every kind has its entry, so this is never reached
}

const PieceKind* PieceTable::Named(std::string_view word, std::string_view next) {
  const PieceKind* plain = nullptr;
  for (const PieceKind& piece : All()) {
    bool named = false;
    for (std::string_view candidate : piece.words) named = named || candidate == word;
    if (!named) continue;
    if (!piece.variant.empty() && piece.variant == next) return &piece;
    if (piece.variant.empty() && plain == nullptr) plain = &piece;
  }
  return plain;
}

std::string PieceTable::Words() {
  std::vector<std::string_view> words;
  for (const PieceKind& piece : All()) {
    const std::string_view word = piece.words.front();
    if (words.empty() || words.back() != word) words.push_back(word);
  }
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    text += i == 0 ? "" : (i + 1 == words.size() ? " or " : ", ");
    text += words[i];
  }
  return text;
}

}  // namespace stagegen
