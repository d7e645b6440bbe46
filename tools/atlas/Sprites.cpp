/*
 * Describes small interface pictures as recipes: a name, a size, four further numbers and a
 * function that paints the picture with Raster shapes. AllSprites builds the list without painting
 * anything; pixels appear when a recipe's function is called with a Raster. Button, Panel and Icon
 * wrap the common layouts, and Icon also hands its size to glyph helpers, which mostly place their
 * shapes as fractions of it. Coordinates start at the top-left with y growing downwards, and a
 * later shape covers an earlier one, so the order of calls decides what stays visible.
 */
#include "Sprites.h"

#include <cmath>
#include <utility>

namespace atlas {
namespace {

using glm::vec2;
using glm::vec4;

constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kShade{0, 0, 0, 0.18f};
constexpr vec4 kGold{1.0f, 0.80f, 0.18f, 1};
constexpr vec4 kGoldDark{0.85f, 0.55f, 0.05f, 1};
constexpr vec4 kInk{0.25f, 0.22f, 0.35f, 1};
constexpr vec4 kGrey{0.62f, 0.64f, 0.70f, 1};
constexpr vec4 kPink{1.0f, 0.42f, 0.92f, 1};

// Scales the three colour channels and leaves alpha alone, so a translucent colour keeps its
// opacity: a red of 0.8 at f 0.6 becomes 0.48.
vec4 Darker(vec4 c, float f = 0.75f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A glossy rounded button with a darker lip underneath.
SpriteRecipe Button(std::string name, vec4 color) {
  // The lip ends at y 94 and the face at y 86, which leaves 8 pixels of darker colour showing
  // below. The colour is captured by value because the function runs after Button has returned.
  return {std::move(name), {96, 96}, {30, 34, 30, 30}, [color](Raster& r) {
            r.RoundRect({2, 8}, {94, 94}, 26, Darker(color, 0.6f));
            r.GradientRoundRect({2, 2}, {94, 86}, 26, glm::mix(color, kWhite, 0.35f), color);
            r.RoundRect({14, 8}, {82, 30}, 11, vec4(1, 1, 1, 0.30f));
          }};
}

// The edge colour fills the whole shape and the fill goes on top, inset by 5 pixels. The inner
// radius is also 5 smaller (28 to 23), which keeps the border equally wide round the corners.
SpriteRecipe Panel(std::string name, vec4 fill, vec4 edge) {
  return {std::move(name), {96, 96}, {32, 32, 32, 32}, [fill, edge](Raster& r) {
            r.RoundRect({1, 1}, {95, 95}, 28, edge);
            r.RoundRect({6, 6}, {90, 90}, 23, fill);
          }};
}

// Adapts a glyph that scales with its size to a recipe. The glyph receives the side length as s,
// so s * 0.5 is the middle at whatever size is asked for.
SpriteRecipe Icon(std::string name, int size, std::function<void(Raster&, float)> draw) {
  return {std::move(name), {size, size}, {0, 0, 0, 0}, [draw, size](Raster& r) { draw(r, static_cast<float>(size)); }};
}

// The shaft starts at 0.45, inside the ring's stroke (0.44 to 0.54 on that side), which joins the
// two without a gap. The two teeth hang down from the shaft.
void Key(Raster& r, float s, vec4 color) {
  r.Ring({s * 0.32f, s * 0.5f}, s * 0.17f, s * 0.1f, color);
  r.Line({s * 0.45f, s * 0.5f}, {s * 0.9f, s * 0.5f}, s * 0.1f, color);
  r.Line({s * 0.75f, s * 0.5f}, {s * 0.75f, s * 0.68f}, s * 0.09f, color);
  r.Line({s * 0.87f, s * 0.5f}, {s * 0.87f, s * 0.64f}, s * 0.09f, color);
}

// The ring goes first because the body, whose top edge lies on the ring's centre line at 0.42,
// must cover its lower half and leave only the arch.
void Lock(Raster& r, float s, vec4 body) {
  r.Ring({s * 0.5f, s * 0.42f}, s * 0.2f, s * 0.09f, kGrey);
  r.RoundRect({s * 0.2f, s * 0.42f}, {s * 0.8f, s * 0.9f}, s * 0.08f, body);
  r.Circle({s * 0.5f, s * 0.6f}, s * 0.07f, kInk);
  r.Line({s * 0.5f, s * 0.6f}, {s * 0.5f, s * 0.75f}, s * 0.06f, kInk);
}

// The dark disc has the gold one's radius but sits 0.05 lower, so a crescent of it shows as the
// rim: about 3 pixels at size 64.
void Coin(Raster& r, float s) {
  r.Circle({s * 0.5f, s * 0.53f}, s * 0.45f, kGoldDark);
  r.Circle({s * 0.5f, s * 0.48f}, s * 0.45f, kGold);
  r.Ring({s * 0.5f, s * 0.48f}, s * 0.32f, s * 0.05f, kGoldDark);
  r.Line({s * 0.5f, s * 0.32f}, {s * 0.5f, s * 0.64f}, s * 0.09f, kGoldDark);
}

void Gem(Raster& r, float s) {
  const vec4 top{0.55f, 0.95f, 1.0f, 1};
  const vec4 body{0.15f, 0.70f, 0.98f, 1};
  r.Triangle({s * 0.1f, s * 0.38f}, {s * 0.9f, s * 0.38f}, {s * 0.5f, s * 0.92f}, body);
  // This rectangle and the two triangles on its sides form a trapezoid, which meets the lower
  // triangle's full width at y 0.38.
  r.RoundRect({s * 0.22f, s * 0.12f}, {s * 0.78f, s * 0.38f}, s * 0.03f, top);
  r.Triangle({s * 0.1f, s * 0.38f}, {s * 0.22f, s * 0.12f}, {s * 0.22f, s * 0.38f}, top);
  r.Triangle({s * 0.9f, s * 0.38f}, {s * 0.78f, s * 0.12f}, {s * 0.78f, s * 0.38f}, top);
  r.Triangle({s * 0.3f, s * 0.38f}, {s * 0.7f, s * 0.38f}, {s * 0.5f, s * 0.85f}, vec4(1, 1, 1, 0.25f));
}

void Speaker(Raster& r, float s, vec4 color) {
  r.RoundRect({s * 0.14f, s * 0.38f}, {s * 0.34f, s * 0.62f}, s * 0.03f, color);
  r.Triangle({s * 0.2f, s * 0.5f}, {s * 0.55f, s * 0.15f}, {s * 0.55f, s * 0.85f}, color);
}

void Note(Raster& r, float s, vec4 color) {
  r.Circle({s * 0.3f, s * 0.74f}, s * 0.13f, color);
  r.Circle({s * 0.7f, s * 0.66f}, s * 0.13f, color);
  r.Line({s * 0.41f, s * 0.74f}, {s * 0.41f, s * 0.2f}, s * 0.07f, color);
  r.Line({s * 0.81f, s * 0.66f}, {s * 0.81f, s * 0.12f}, s * 0.07f, color);
  r.Line({s * 0.41f, s * 0.2f}, {s * 0.81f, s * 0.12f}, s * 0.12f, color);
}

// A single diagonal stroke from the top-left to the bottom-right, which the off icons draw last to
// strike out the glyph beneath.
void Cross(Raster& r, float s, vec4 color) {
  r.Line({s * 0.12f, s * 0.12f}, {s * 0.88f, s * 0.88f}, s * 0.1f, color);
}

// Both states share the box, the trim and the latch. Closed, the lid overlaps the box; open, it
// ends at 0.3 and a gold band fills the space between. The trim follows the lid because it hides
// the seam, and the latch lies over the trim.
void Chest(Raster& r, float s, bool open) {
  const vec4 wood{0.78f, 0.45f, 0.20f, 1};
  r.RoundRect({s * 0.08f, s * 0.45f}, {s * 0.92f, s * 0.92f}, s * 0.06f, wood);
  if (open) {
    r.RoundRect({s * 0.12f, s * 0.3f}, {s * 0.88f, s * 0.5f}, s * 0.04f, kGold);
    r.RoundRect({s * 0.08f, s * 0.05f}, {s * 0.92f, s * 0.3f}, s * 0.08f, Darker(wood, 0.85f));
  } else {
    r.RoundRect({s * 0.08f, s * 0.18f}, {s * 0.92f, s * 0.5f}, s * 0.1f, Darker(wood, 0.85f));
  }
  r.RoundRect({s * 0.08f, s * 0.42f}, {s * 0.92f, s * 0.5f}, 2, kGoldDark);
  r.RoundRect({s * 0.42f, s * 0.4f}, {s * 0.58f, s * 0.62f}, s * 0.03f, kGold);
}

// direction must have length 1, or the arrow changes size with it. For {-1, 0} at size 64 the tip
// lands at x 6.4, the head's base runs from y 9.6 to 54.4, and the shaft trails to the right.
void Arrow(Raster& r, float s, vec2 direction) {
  const vec2 c{s * 0.5f, s * 0.5f};
  const vec2 side{-direction.y, direction.x};
  r.Triangle(c + direction * s * 0.4f, c + side * s * 0.35f, c - side * s * 0.35f, kWhite);
  r.Line(c, c - direction * s * 0.38f, s * 0.24f, kWhite);
}

// Eight strokes 45 degrees apart run out from the centre, and the disc swallows their inner part,
// so just the ends stand out as teeth. With its round end a tooth reaches 0.42 + 0.08 = 0.5, the
// edge of the sprite.
void Gear(Raster& r, float s) {
  const vec2 c{s * 0.5f, s * 0.5f};
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785398f;
    r.Line(c, c + vec2(std::cos(a), std::sin(a)) * s * 0.42f, s * 0.16f, kWhite);
  }
  r.Circle(c, s * 0.32f, kWhite);
  r.Ring(c, s * 0.13f, s * 0.02f, kGrey);
}

void Check(Raster& r, float s, vec4 color) {
  r.Line({s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.76f}, s * 0.14f, color);
  r.Line({s * 0.42f, s * 0.76f}, {s * 0.84f, s * 0.26f}, s * 0.14f, color);
}

// A passed stage: the number stays in the middle, so the check is a small badge in the corner.
void PassedStage(Raster& r, float s) {
  const vec4 badge{0.30f, 0.80f, 0.35f, 1};
  r.Circle({s / 2, s / 2}, s * 0.46f, kPink);
  // 0.84 + 0.16 is 1.0, so the badge just touches the sprite's edges without being clipped. The
  // green disc is 0.04 smaller, which leaves a white outline against the pink.
  const vec2 corner{s * 0.84f, s * 0.84f};
  r.Circle(corner, s * 0.16f, kWhite);
  r.Circle(corner, s * 0.12f, badge);
  const vec2 bend = corner + vec2(-s * 0.02f, s * 0.05f);
  r.Line(corner + vec2(-s * 0.07f, 0), bend, s * 0.04f, kWhite);
  r.Line(bend, corner + vec2(s * 0.07f, -s * 0.06f), s * 0.04f, kWhite);
}


// An arc of a circle as short strokes, angles in radians from +x turning towards +y (down).
void Arc(Raster& r, vec2 centre, float radius, float from, float to, float thickness, vec4 color) {
  // Each stroke starts where the last one ended, and their round ends fill the joints. A half
  // circle is cut into steps of 15 degrees.
  constexpr int kSteps = 12;
  vec2 last = centre + vec2(std::cos(from), std::sin(from)) * radius;
  for (int i = 1; i <= kSteps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / kSteps;
    const vec2 next = centre + vec2(std::cos(a), std::sin(a)) * radius;
    r.Line(last, next, thickness, color);
    last = next;
  }
}

// A star of `points` tips, the inner corners at `pinch` of the radius.
void Star(Raster& r, vec2 centre, float radius, int points, float pinch, vec4 color) {
  // A fan of 2 * points triangles around the centre, each running from a tip to an inner corner or
  // back. Five points give ten triangles of 36 degrees; the first tip is at -90 degrees, which is
  // straight up because y grows downwards.
  const float step = 3.14159265f / static_cast<float>(points);
  for (int i = 0; i < 2 * points; ++i) {
    const float a = -1.5707963f + step * static_cast<float>(i);
    const float reach = (i % 2 == 0) ? radius : radius * pinch;
    const float nextReach = (i % 2 == 0) ? radius * pinch : radius;
    r.Triangle(centre, centre + vec2(std::cos(a), std::sin(a)) * reach,
               centre + vec2(std::cos(a + step), std::sin(a + step)) * nextReach, color);
  }
}

void Heart(Raster& r, float s, vec4 color) {
  r.Circle({s * 0.35f, s * 0.4f}, s * 0.19f, color);
  r.Circle({s * 0.65f, s * 0.4f}, s * 0.19f, color);
  r.Triangle({s * 0.175f, s * 0.48f}, {s * 0.825f, s * 0.48f}, {s * 0.5f, s * 0.86f}, color);
}

void Bag(Raster& r, float s, vec4 color) {
  // The angles from pi to two pi trace the upper half of the circle, since y grows downwards. The
  // ends at 0.38 lie inside the body, which starts at 0.36.
  Arc(r, {s * 0.5f, s * 0.38f}, s * 0.16f, 3.14159265f, 6.2831853f, s * 0.07f, color);
  r.RoundRect({s * 0.18f, s * 0.36f}, {s * 0.82f, s * 0.9f}, s * 0.08f, color);
  r.Circle({s * 0.38f, s * 0.5f}, s * 0.04f, kInk);
  r.Circle({s * 0.62f, s * 0.5f}, s * 0.04f, kInk);
}

void Crown(Raster& r, float s, vec4 color) {
  r.RoundRect({s * 0.14f, s * 0.6f}, {s * 0.86f, s * 0.82f}, s * 0.04f, color);
  r.Triangle({s * 0.14f, s * 0.66f}, {s * 0.14f, s * 0.22f}, {s * 0.4f, s * 0.66f}, color);
  r.Triangle({s * 0.3f, s * 0.66f}, {s * 0.5f, s * 0.14f}, {s * 0.7f, s * 0.66f}, color);
  r.Triangle({s * 0.6f, s * 0.66f}, {s * 0.86f, s * 0.22f}, {s * 0.86f, s * 0.66f}, color);
  // The middle tip is higher than the outer two. The == test is exact because x comes from the
  // same literal, 0.5, which a float stores without rounding.
  for (float x : {0.14f, 0.5f, 0.86f}) r.Circle({s * x, x == 0.5f ? s * 0.14f : s * 0.22f}, s * 0.06f, color);
}

void Question(Raster& r, float s, vec4 color) {
  // 3.3 to 7.0 radians is about 189 to 401 degrees: from the left, over the top and round to the
  // lower right.
  Arc(r, {s * 0.5f, s * 0.34f}, s * 0.17f, 3.3f, 7.0f, s * 0.1f, color);
  r.Line({s * 0.5f, s * 0.5f}, {s * 0.5f, s * 0.62f}, s * 0.1f, color);
  r.Circle({s * 0.5f, s * 0.8f}, s * 0.07f, color);
}

void Shield(Raster& r, float s, vec4 color) {
  r.RoundRect({s * 0.2f, s * 0.12f}, {s * 0.8f, s * 0.52f}, s * 0.06f, color);
  r.Triangle({s * 0.2f, s * 0.5f}, {s * 0.8f, s * 0.5f}, {s * 0.5f, s * 0.92f}, color);
}

// A shirt on a hanger's outline: the title's way into the skin shop.
void Shirt(Raster& r, float s, vec4 color) {
  r.RoundRect({s * 0.3f, s * 0.3f}, {s * 0.7f, s * 0.88f}, s * 0.05f, color);
  r.Triangle({s * 0.3f, s * 0.24f}, {s * 0.08f, s * 0.42f}, {s * 0.3f, s * 0.56f}, color);
  r.Triangle({s * 0.7f, s * 0.24f}, {s * 0.92f, s * 0.42f}, {s * 0.7f, s * 0.56f}, color);
  r.Triangle({s * 0.3f, s * 0.24f}, {s * 0.08f, s * 0.42f}, {s * 0.16f, s * 0.5f}, color);
  r.RoundRect({s * 0.26f, s * 0.2f}, {s * 0.74f, s * 0.34f}, s * 0.04f, color);
  // Blending never lowers a pixel's alpha, so a shape cannot cut a hole; the neck opening is
  // painted in ink instead.
  r.Circle({s * 0.5f, s * 0.2f}, s * 0.11f, kInk);
}

// A four-pointed twinkle; the frames of its animation differ only in size.
void Twinkle(Raster& r, float s, float size) {
  Star(r, {s / 2, s / 2}, s * 0.48f * size, 4, 0.28f, vec4(1, 0.97f, 0.7f, 1));
}
}  // namespace

std::vector<SpriteRecipe> AllSprites() {
  const vec4 green{0.30f, 0.85f, 0.35f, 1}, orange{1.0f, 0.60f, 0.15f, 1}, blue{0.25f, 0.62f, 1.0f, 1};
  const vec4 red{0.97f, 0.33f, 0.28f, 1}, purple{0.62f, 0.40f, 0.95f, 1}, grey{0.65f, 0.66f, 0.70f, 1};
  return {
      Button("btn_green", green), Button("btn_orange", orange), Button("btn_blue", blue),
      Button("btn_red", red), Button("btn_purple", purple), Button("btn_gray", grey),
      Panel("panel_bg", vec4(1, 0.98f, 0.94f, 1), vec4(0.98f, 0.75f, 0.35f, 1)),
      Panel("panel_dark", vec4(0.17f, 0.15f, 0.28f, 0.92f), vec4(0.35f, 0.30f, 0.55f, 1)),
      Panel("frame_white", kWhite, vec4(0.85f, 0.87f, 0.92f, 1)),
      {"bar_frame", {64, 32}, {15, 15, 15, 15}, [](Raster& r) {
         r.RoundRect({0, 0}, {64, 32}, 15, kInk);
         r.RoundRect({3, 3}, {61, 29}, 12, vec4(0.12f, 0.10f, 0.20f, 1));
       }},
      {"bar_fill", {64, 32}, {15, 15, 15, 15}, [](Raster& r) {
         r.GradientRoundRect({0, 0}, {64, 32}, 15, vec4(1, 0.9f, 0.4f, 1), kGoldDark);
       }},
      {"white", {8, 8}, {0, 0, 0, 0}, [](Raster& r) { r.RoundRect({-2, -2}, {10, 10}, 0, kWhite); }},
      {"btn_on", {112, 56}, {0, 0, 0, 0}, [green](Raster& r) {
         // The radius is half the height, which makes a capsule. The knob's centre at x 84 is 28
         // from the right end, so it shares that end's centre and keeps a margin of 6; btn_off
         // mirrors it at x 28.
         r.RoundRect({0, 0}, {112, 56}, 28, green);
         r.Circle({84, 28}, 22, kWhite);
       }},
      {"btn_off", {112, 56}, {0, 0, 0, 0}, [](Raster& r) {
         r.RoundRect({0, 0}, {112, 56}, 28, kGrey);
         r.Circle({28, 28}, 22, kWhite);
       }},
      // The shop's selection frame: an outline drawn over a slot.
      Icon("thum_select", 128, [](Raster& r, float s) {
        const vec4 frame{0.30f, 0.85f, 0.35f, 1};
        for (const auto& [from, to] : {std::pair{vec2(6, 6), vec2(s - 6, 6)}, std::pair{vec2(s - 6, 6), vec2(s - 6, s - 6)},
                                       std::pair{vec2(s - 6, s - 6), vec2(6, s - 6)}, std::pair{vec2(6, s - 6), vec2(6, 6)}}) {
          // A stroke 9 wide centred 6 from the edge covers 1.5 to 10.5, so nothing is clipped, and
          // the round ends close the corners. The middle stays transparent.
          r.Line(from, to, 9, frame);
        }
      }),
      Icon("thum_open", 128, [](Raster& r, float s) {
        r.RoundRect({2, 2}, {s - 2, s - 2}, 20, vec4(0.98f, 0.80f, 0.35f, 1));
        r.RoundRect({8, 8}, {s - 8, s - 8}, 15, vec4(1, 0.96f, 0.85f, 1));
      }),
      Icon("thum_lock", 128, [](Raster& r, float s) {
        r.RoundRect({2, 2}, {s - 2, s - 2}, 20, vec4(0.55f, 0.56f, 0.62f, 1));
        r.RoundRect({8, 8}, {s - 8, s - 8}, 15, vec4(0.78f, 0.79f, 0.84f, 1));
        // Moves and clips drawing to a 64-pixel square, so Lock can be reused at half the slot's
        // size. The origin is replaced, not added to, so the recipe expects its sprite to start at
        // the raster's own top-left.
        r.SetOrigin({32, 30}, {64, 64});
        Lock(r, 64, kGold);
      }),
      Icon("icon_lock", 64, [](Raster& r, float s) { Lock(r, s, kGold); }),
      Icon("icon_key", 64, [](Raster& r, float s) { Key(r, s, kGold); }),
      Icon("icon_key_none", 64, [](Raster& r, float s) { Key(r, s, vec4(0.35f, 0.33f, 0.45f, 0.7f)); }),
      Icon("icon_coin", 64, Coin),
      Icon("icon_gem", 64, Gem),
      Icon("icon_video", 64, [red](Raster& r, float s) {
        r.RoundRect({s * 0.06f, s * 0.22f}, {s * 0.66f, s * 0.78f}, s * 0.1f, kWhite);
        r.Triangle({s * 0.62f, s * 0.5f}, {s * 0.94f, s * 0.26f}, {s * 0.94f, s * 0.74f}, kWhite);
        r.Triangle({s * 0.26f, s * 0.36f}, {s * 0.26f, s * 0.64f}, {s * 0.48f, s * 0.5f}, red);
      }),
      Icon("icon_gear", 64, Gear),
      Icon("icon_sound_on", 64, [](Raster& r, float s) {
        Speaker(r, s, kWhite);
        r.Line({s * 0.68f, s * 0.3f}, {s * 0.78f, s * 0.5f}, s * 0.07f, kWhite);
        r.Line({s * 0.78f, s * 0.5f}, {s * 0.68f, s * 0.7f}, s * 0.07f, kWhite);
      }),
      Icon("icon_sound_off", 64, [red](Raster& r, float s) {
        Speaker(r, s, kWhite);
        Cross(r, s, red);
      }),
      Icon("icon_music_on", 64, [](Raster& r, float s) { Note(r, s, kWhite); }),
      Icon("icon_music_off", 64, [red](Raster& r, float s) {
        Note(r, s, kWhite);
        Cross(r, s, red);
      }),
      Icon("icon_vibration", 64, [](Raster& r, float s) {
        r.RoundRect({s * 0.32f, s * 0.1f}, {s * 0.68f, s * 0.9f}, s * 0.08f, kWhite);
        r.RoundRect({s * 0.38f, s * 0.18f}, {s * 0.62f, s * 0.74f}, s * 0.03f, kInk);
        for (float x : {0.12f, 0.88f}) r.Line({s * x, s * 0.3f}, {s * x, s * 0.7f}, s * 0.06f, kWhite);
      }),
      Icon("icon_pageon", 32, [](Raster& r, float s) { r.Circle({s / 2, s / 2}, s * 0.42f, kWhite); }),
      Icon("icon_pageoff", 32, [](Raster& r, float s) { r.Circle({s / 2, s / 2}, s * 0.42f, vec4(1, 1, 1, 0.35f)); }),
      Icon("icon_stage_on", 64, PassedStage),
      Icon("icon_stage_off", 64, [](Raster& r, float s) {
        r.Circle({s / 2, s / 2}, s * 0.46f, kWhite);
        r.Ring({s / 2, s / 2}, s * 0.4f, s * 0.06f, vec4(0.85f, 0.87f, 0.92f, 1));
      }),
      Icon("gauge_item_icon_1", 64, [](Raster& r, float s) {
        r.Circle({s * 0.5f, s * 0.62f}, s * 0.3f, vec4(1.0f, 0.64f, 0.12f, 1));
        // The base corners at y 0.58 lie just inside the disc (0.22 against its edge at about
        // 0.20), so the outline narrows to the point without corners sticking out.
        r.Triangle({s * 0.22f, s * 0.58f}, {s * 0.78f, s * 0.58f}, {s * 0.5f, s * 0.04f}, vec4(1.0f, 0.64f, 0.12f, 1));
        r.Circle({s * 0.5f, s * 0.68f}, s * 0.16f, vec4(1, 0.92f, 0.4f, 1));
      }),
      Icon("gauge_item_icon_2", 64, [red](Raster& r, float s) {
        // Level with its centre the ring's stroke spans 0.13 to 0.31 and 0.69 to 0.87, exactly the
        // widths of the two legs. The white end pieces come last to cover the red.
        r.Ring({s * 0.5f, s * 0.45f}, s * 0.28f, s * 0.18f, red);
        r.RoundRect({s * 0.13f, s * 0.45f}, {s * 0.31f, s * 0.8f}, 0, red);
        r.RoundRect({s * 0.69f, s * 0.45f}, {s * 0.87f, s * 0.8f}, 0, red);
        r.RoundRect({s * 0.13f, s * 0.72f}, {s * 0.31f, s * 0.9f}, 0, kWhite);
        r.RoundRect({s * 0.69f, s * 0.72f}, {s * 0.87f, s * 0.9f}, 0, kWhite);
      }),
      Icon("icon_check", 64, [green](Raster& r, float s) { Check(r, s, green); }),
      Icon("icon_arrow_left", 64, [](Raster& r, float s) { Arrow(r, s, {-1, 0}); }),
      Icon("icon_arrow_right", 64, [](Raster& r, float s) { Arrow(r, s, {1, 0}); }),
      Icon("icon_arrow_down", 64, [](Raster& r, float s) { Arrow(r, s, {0, 1}); }),
      Icon("icon_close", 64, [red](Raster& r, float s) {
        r.Circle({s / 2, s / 2}, s * 0.46f, red);
        r.Line({s * 0.32f, s * 0.32f}, {s * 0.68f, s * 0.68f}, s * 0.12f, kWhite);
        r.Line({s * 0.68f, s * 0.32f}, {s * 0.32f, s * 0.68f}, s * 0.12f, kWhite);
      }),
      Icon("icon_chest", 96, [](Raster& r, float s) { Chest(r, s, false); }),
      Icon("icon_chest_open", 96, [](Raster& r, float s) { Chest(r, s, true); }),
      Icon("icon_bonus", 64, [purple](Raster& r, float s) {
        r.Circle({s / 2, s / 2}, s * 0.46f, purple);
        // Two opposed triangles overlap into a six-pointed star. Their corners stay within 0.40 of
        // the centre, inside the disc's 0.46.
        r.Triangle({s * 0.5f, s * 0.14f}, {s * 0.22f, s * 0.78f}, {s * 0.78f, s * 0.78f}, kGold);
        r.Triangle({s * 0.5f, s * 0.9f}, {s * 0.22f, s * 0.34f}, {s * 0.78f, s * 0.34f}, kGold);
      }),
      Icon("icon_hand", 64, [](Raster& r, float s) {
        r.Circle({s * 0.5f, s * 0.7f}, s * 0.24f, kWhite);
        r.Line({s * 0.4f, s * 0.1f}, {s * 0.4f, s * 0.6f}, s * 0.16f, kWhite);
      }),
      Icon("icon_review", 64, [](Raster& r, float s) { Star(r, {s / 2, s * 0.54f}, s * 0.46f, 5, 0.45f, kGold); }),
      Icon("icon_store", 64, [](Raster& r, float s) { Bag(r, s, kWhite); }),
      Icon("icon_skin", 64, [](Raster& r, float s) { Shirt(r, s, kWhite); }),
      Icon("icon_follow", 64, [red](Raster& r, float s) { Heart(r, s, red); }),
      Icon("icon_ranking", 64, [](Raster& r, float s) { Crown(r, s, kGold); }),
      Icon("icon_help", 64, [](Raster& r, float s) { Question(r, s, kWhite); }),
      Icon("icon_privacy", 64, [](Raster& r, float s) {
        Shield(r, s, kWhite);
        // As in thum_lock, a smaller region lets the check be drawn at half size over the shield,
        // so it has to follow the shield.
        r.SetOrigin({16, 14}, {32, 32});
        Check(r, 32, vec4(0.25f, 0.62f, 1.0f, 1));
      }),
      Icon("twinkle_1", 32, [](Raster& r, float s) { Twinkle(r, s, 0.35f); }),
      Icon("twinkle_2", 32, [](Raster& r, float s) { Twinkle(r, s, 0.7f); }),
      Icon("twinkle_3", 32, [](Raster& r, float s) { Twinkle(r, s, 1.0f); }),
      Icon("twinkle_4", 32, [](Raster& r, float s) { Twinkle(r, s, 0.6f); }),
      Icon("circle", 64, [](Raster& r, float s) { r.Circle({s / 2, s / 2}, s * 0.48f, kWhite); }),
      Icon("shadow", 64, [](Raster& r, float s) { r.Circle({s / 2, s / 2}, s * 0.48f, kShade); }),
  };
}

}  // namespace atlas
