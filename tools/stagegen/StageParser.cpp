/*
 * Turns the text of one stage into a StageDescription, line by line, and stops at the first line
 * it refuses. ParseStage cuts a line into words and goes by the first one: a surface word appends
 * a surface, a piece word adds an item to the surface appended last, and goal closes the course.
 * The order of lines is therefore the order of the course, and an item is checked against its
 * surface as soon as it is read. The helpers refuse a line by throwing LineError without a
 * position; ParseStage catches it and puts the file and line in front.
 */
#include "StageParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ItemLayout.h"
#include "PieceTable.h"

namespace stagegen {
namespace {

// The messages that refuse a value spell these limits out as literals (400, 40, 0 to 9), so a
// changed limit needs its message changed too.
constexpr float kMaxLength = 400.0f;
constexpr int kMaxCount = 40;
constexpr int kRailWidths = 10;
constexpr float kDefaultFastZoneLength = 20.0f;
constexpr float kDefaultFastZoneSpeed = 20.0f;
constexpr float kMaxFastZoneSpeed = 40.0f;

// A refused line: what is wrong with it; the parser adds the file and line.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Cuts at the first '#', so "floor 40 # start" gives {"floor", "40"}. A line that is blank or only
// a comment gives an empty list, which callers must test before reading words[0]. A trailing
// carriage return counts as whitespace and disappears.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

float Number(const std::string& text, const std::string& what) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it can't use, so "12abc" is caught only by
  // comparing the end pointer. It also accepts "inf" and "nan", which would slip through later
  // range checks, hence the isfinite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw LineError(what + " needs a number, not '" + text + "'");
  }
  return value;
}

// Stream formatting drops trailing zeros, so a message reads "10" where std::to_string would give
// "10.000000".
std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// True only if the whole word fits an int: "3.5" stops at the dot and "99999999999" overflows, so
// both are false. A minus sign is accepted, which leaves negative counts to the range check in
// ParseItem.
bool IsWholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The words after a piece's name: "NAME VALUE" pairs such as "at 12" or "width 6", each once.
std::map<std::string, float> Options(const std::vector<std::string>& words, std::size_t from,
                                     const std::vector<std::string>& allowed) {
  std::map<std::string, float> options;
  // Steps by pairs: for "rail 40 width 6 x 2" with from at 2, it reads width 6 and then x 2. The
  // name is checked before its value, so a stray word is reported as unexpected rather than as
  // lacking a value.
  for (std::size_t i = from; i < words.size(); i += 2) {
    const std::string& name = words[i];
    bool known = false;
    for (const std::string& candidate : allowed) known = known || candidate == name;
    if (!known) {
      std::string list;
      for (const std::string& candidate : allowed) list += (list.empty() ? "" : ", ") + candidate;
      throw LineError("unexpected '" + name + "' (" + (list.empty() ? "nothing may follow here" : "expected " + list) + ")");
    }
    if (i + 1 >= words.size()) throw LineError("'" + name + "' needs a value");
    if (options.count(name)) throw LineError("'" + name + "' is given twice");
    options[name] = Number(words[i + 1], "'" + name + "'");
  }
  return options;
}

// The fallback is returned unchecked, and callers apply their range checks to the result either
// way.
float OptionOr(const std::map<std::string, float>& options, const std::string& name, float fallback) {
  const auto found = options.find(name);
  return found == options.end() ? fallback : found->second;
}

// ParseStage looks here before it asks PieceTable, so a word in this map can't also start a piece
// line.
const std::map<std::string, SurfaceKind>& SurfaceWords() {
  static const std::map<std::string, SurfaceKind> words = {{"floor", SurfaceKind::Floor},
                                                           {"wide", SurfaceKind::Wide},
                                                           {"rail", SurfaceKind::Rail},
                                                           {"gap", SurfaceKind::Gap},
                                                           {"jump", SurfaceKind::Jump},
                                                           {"fold", SurfaceKind::Fold},
                                                           {"hole", SurfaceKind::Hole}};
  return words;
}

const std::map<std::string, Shape>& ShapeWords() {
  static const std::map<std::string, Shape> words = {{"row", Shape::Row}, {"line", Shape::Line}, {"arc", Shape::Arc}};
  return words;
}

// The jump platform and the hole are pieces of their own size.
std::optional<float> FixedLength(SurfaceKind kind) {
  if (kind == SurfaceKind::Jump) return 10.0f;
  if (kind == SurfaceKind::Hole) return 12.0f;
  return std::nullopt;
}

bool HoldsItems(SurfaceKind kind) {
  return kind == SurfaceKind::Floor || kind == SurfaceKind::Wide || kind == SurfaceKind::Rail;
}

Surface ParseSurface(SurfaceKind kind, const std::vector<std::string>& words) {
  Surface surface;
  surface.kind = kind;
  // Index of the first option word: 1 for a surface of fixed length, as in "jump x 2", and 2 when
  // a length comes first, as in "floor 40 x 2".
  std::size_t next = 1;
  if (const auto fixed = FixedLength(kind)) {
    surface.length = *fixed;
  } else {
    if (words.size() < 2) throw LineError("'" + words[0] + "' needs a length, such as '" + words[0] + " 40'");
    surface.length = Number(words[1], "the length");
    if (surface.length <= 0.0f || surface.length > kMaxLength) {
      throw LineError("the length must be above 0 and at most 400, not " + words[1]);
    }
    next = 2;
  }
  // A gap ends up with an empty list, so Options refuses whatever follows its length.
  std::vector<std::string> allowed;
  if (kind == SurfaceKind::Floor || kind == SurfaceKind::Rail) allowed.push_back("width");
  if (kind == SurfaceKind::Fold) allowed.push_back("folds");
  if (kind != SurfaceKind::Gap) allowed.push_back("x");
  const auto options = Options(words, next, allowed);
  surface.x = OptionOr(options, "x", 0.0f);
  if (std::fabs(surface.x) > 6.0f) throw LineError("a surface's x must be within -6 to 6");
  if (kind == SurfaceKind::Floor) {
    surface.width = OptionOr(options, "width", 12.0f);
    if (surface.width < 4.0f || surface.width > 12.0f) throw LineError("a floor's width must be 4 to 12");
  }
  // For a rail, width is an index from 0 to 9 and not a measure as it is for a floor. Converting
  // to int and comparing back finds fractions: 6.5 becomes 6, which differs, and is refused.
  if (kind == SurfaceKind::Rail) {
    surface.width = OptionOr(options, "width", 0.0f);
    const int index = static_cast<int>(surface.width);
    if (static_cast<float>(index) != surface.width || index < 0 || index >= kRailWidths) {
      throw LineError("a rail's width is a whole number 0 to 9");
    }
  }
  if (kind == SurfaceKind::Fold) {
    const float folds = OptionOr(options, "folds", 1.0f);
    if (folds != 1.0f && folds != 2.0f) throw LineError("a folding floor folds 1 or 2 times at once");
    surface.folds = static_cast<int>(folds);
  }
  return surface;
}

// Called while only the kind, count and shape of the item are filled in. A piece that spans the
// course gets no "x", because the writer places it at the x of its surface and would ignore its
// own.
std::vector<std::string> AllowedOptions(const Item& item) {
  std::vector<std::string> allowed = {"at"};
  if (!ItemReach(item).spansCourse) allowed.push_back("x");
  for (std::string_view option : PieceTable::Of(item.kind).options) allowed.emplace_back(option);
  return allowed;
}

// Which of the three panel layouts: 1 leaves the gap at +x, 2 just off the middle, 3 in the middle.
int WallType(float type) {
  if (type != 1.0f && type != 2.0f && type != 3.0f) throw LineError("a wall's type is 1, 2 or 3");
  return static_cast<int>(type);
}

Item ParseItem(const PieceKind& piece, const std::vector<std::string>& words) {
  Item item;
  const ItemKind kind = piece.kind;
  item.kind = kind;
  // A piece with a variant is named by two words, so its remaining words start one later.
  std::size_t next = piece.variant.empty() ? 1 : 2;
  // "blocks 3 row" and "food line 8" read alike: a count and a shape, in either order.
  bool counted = false;
  bool shaped = false;
  // Each pass takes one count or one shape, and the flags stop a second of either. In "blocks 3 4
  // row" the loop ends at the 4, which Options then refuses as an unexpected word.
  while (next < words.size() && ((!counted && IsWholeNumber(words[next])) || (!shaped && ShapeWords().count(words[next])))) {
    if (IsWholeNumber(words[next])) {
      // stoi can't throw here, since IsWholeNumber has already parsed the same word as an int.
      item.count = std::stoi(words[next++]);
      counted = true;
    } else {
      item.shape = ShapeWords().at(words[next++]);
      shaped = true;
    }
  }
  if (item.count < 1 || item.count > kMaxCount) throw LineError("a count must be 1 to 40");
  if (item.count > 1 && !shaped) throw LineError("several pieces need a shape: row, line or arc");
  if (shaped && !counted) throw LineError("a shape needs a count, such as '" + words[0] + " 3 row'");
  // Only pickups and obstacles may be repeated; the other roles go into the course one at a time.
  const bool single = piece.role != PieceRole::Pickup && piece.role != PieceRole::Obstacle;
  if (single && item.count > 1) throw LineError("'" + words[0] + "' stands alone; it takes no count");
  const auto options = Options(words, next, AllowedOptions(item));
  item.at = OptionOr(options, "at", 0.0f);
  item.x = OptionOr(options, "x", 0.0f);
  if (kind == ItemKind::Wall) item.wallType = WallType(OptionOr(options, "type", 1.0f));
  if (kind == ItemKind::FastZone) {
    item.length = OptionOr(options, "length", kDefaultFastZoneLength);
    item.speed = OptionOr(options, "speed", kDefaultFastZoneSpeed);
    if (item.length <= 0.0f) throw LineError("a fast zone's length must be above 0");
    if (item.speed <= 0.0f || item.speed > kMaxFastZoneSpeed) throw LineError("a fast zone's speed must be above 0 and at most 40");
  }
  return item;
}

// A course piece needs the room its parts take or sweep, on a floor it can stand on.
void CheckCoursePieceFits(const Item& item, const Reach& reach, const Surface& surface) {
  if (surface.kind == SurfaceKind::Rail) throw LineError("this piece needs a floor or a wide floor, not a rail");
  // Here at is the near edge, measured from the start of the surface. A piece at 12 that reaches
  // 10 along ends at 22, so it needs a surface at least 22 long.
  const float end = item.at + reach.along;
  if (item.at < 0.0f || end > surface.length) {
    throw LineError("this runs outside its surface (it reaches z " + Text(end) + ", the surface is " +
                    Text(surface.length) + " long)");
  }
  // With a surface half width of 6 and a piece half width of 2, x may go from -4 to 4. A piece
  // wider than its surface makes room negative and is refused even at x 0.
  const float room = SurfaceHalfWidth(surface) - reach.halfWidth;
  if (std::fabs(item.x) > room) {
    throw LineError("this sticks out sideways (x " + Text(item.x) + "; the room is " + Text(room) + " either side)");
  }
}

// The ball only rolls forward, so whatever stands behind its start is never met. The hint is a
// drawing over the start, not something met.
void CheckAheadOfStart(const Item& item, float surfaceZ) {
  if (PieceTable::Of(item.kind).role == PieceRole::Drawing) return;
  // Spots are relative to their surface, so its start is added first. On a surface that starts at
  // z -10, a copy at 4 lands at -6 and is refused, while one at 10 lands at 0 and passes.
  for (const Spot& spot : LayOut(item)) {
    const float z = surfaceZ + spot.z;
    if (z < 0.0f) {
      throw LineError("this stands behind the ball's start (at z " + Text(z) +
                      "; the ball starts at z 0, " + Text(-kCourseStartZ) + " into the first surface)");
    }
  }
}

// Every copy of a pickup or an obstacle stands on its surface.
void CheckCopiesFit(const Item& item, const Surface& surface) {
  // The laid-out spots are tested rather than the item's own at and x, because a shape spreads its
  // copies away from that point. Both ends of the surface are allowed.
  for (const Spot& spot : LayOut(item)) {
    if (spot.z < 0.0f || spot.z > surface.length) {
      throw LineError("this runs outside its surface (its z goes to " + Text(spot.z) +
                      ", the surface is " + Text(surface.length) + " long)");
    }
    if (std::fabs(spot.x) > SideRoom(surface)) {
      throw LineError("this sticks out sideways (x " + Text(spot.x) + "; the room is " +
                      Text(SideRoom(surface)) + " either side)");
    }
  }
}

// The surface kind is tested first, so the later checks only see a floor, a wide floor or a rail.
// A course piece is measured by its reach, anything else by the position of each copy.
void CheckFits(const Item& item, const Surface& surface, float surfaceZ) {
  if (!HoldsItems(surface.kind)) {
    throw LineError("nothing can stand on a gap, a jump platform, a folding floor or a hole");
  }
  if (IsCoursePiece(item.kind)) {
    CheckCoursePieceFits(item, ItemReach(item), surface);
  } else {
    CheckCopiesFit(item, surface);
  }
  CheckAheadOfStart(item, surfaceZ);
}

// Where the surface being described starts, in the stage's z.
float LastSurfaceStartZ(const StageDescription& stage) {
  float z = kCourseStartZ;
  for (std::size_t i = 0; i + 1 < stage.surfaces.size(); ++i) z += stage.surfaces[i].length;
  return z;
}

// Runs when the goal line is read, so its errors carry that line's number. The writer relies on
// the rail check, since it names the last rail in the stage's configuration.
void CheckCourse(const StageDescription& stage) {
  if (stage.surfaces.empty()) throw LineError("the stage has no course before its goal");
  const SurfaceKind first = stage.surfaces.front().kind;
  if (first != SurfaceKind::Floor && first != SurfaceKind::Wide) {
    throw LineError("the course must start with a floor or a wide floor, where the ball starts");
  }
  bool hasRail = false;
  for (const Surface& surface : stage.surfaces) hasRail = hasRail || surface.kind == SurfaceKind::Rail;
  if (!hasRail) throw LineError("the goal needs a rail before it (the goal is placed after the last rail)");
}

}  // namespace

ParseResult ParseStage(const std::string& text, const std::string& fileName) {
  ParseResult result;
  StageDescription stage;
  std::istringstream in(text);
  int lineNumber = 0;
  bool goalSeen = false;
  try {
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      const std::vector<std::string> words = Words(line);
      if (words.empty()) continue;
      // Stands after the test for empty words, so blank lines and comments may still follow the
      // goal.
      if (goalSeen) throw LineError("nothing may follow the goal");
      if (words[0] == "goal") {
        if (words.size() > 1) throw LineError("'goal' takes nothing after it");
        CheckCourse(stage);
        goalSeen = true;
      } else if (const auto surface = SurfaceWords().find(words[0]); surface != SurfaceWords().end()) {
        // ParseSurface throws before anything is appended, so the list never holds a refused
        // surface.
        stage.surfaces.push_back(ParseSurface(surface->second, words));
        stage.surfaces.back().line = lineNumber;
      } else if (const PieceKind* piece = PieceTable::Named(words[0], words.size() > 1 ? words[1] : "")) {
        if (stage.surfaces.empty()) throw LineError("'" + words[0] + "' comes before any surface to stand on");
        Item parsed = ParseItem(*piece, words);
        parsed.line = lineNumber;
        // The item's surface is already in the list, as LastSurfaceStartZ expects, and the item
        // joins it only after passing.
        CheckFits(parsed, stage.surfaces.back(), LastSurfaceStartZ(stage));
        stage.surfaces.back().items.push_back(parsed);
      } else {
        throw LineError("unknown word '" + words[0] + "' (a line starts with floor, wide, rail, gap, jump, fold, hole, goal, " +
                        PieceTable::Words() + ")");
      }
    }
    if (!goalSeen) {
      lineNumber = std::max(lineNumber, 1);
      throw LineError("the stage never reaches its 'goal' line");
    }
  } catch (const LineError& error) {
    result.error = fileName + ":" + std::to_string(lineNumber) + ": " + error.what();
    return result;
  }
  // The stage reaches the result only here, so a refused description leaves the optional empty and
  // sets error alone.
  result.stage = std::move(stage);
  return result;
}

}  // namespace stagegen
