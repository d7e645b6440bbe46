/*
 * Models the foods out of primitive shapes, one builder function per food or per family of foods.
 * A builder returns a flat list of shapes stacked upwards from about y = 0, with small overlaps or
 * offsets so that the layers show. Foods that differ only in filling, sauce or topping share a
 * builder that takes the difference as an argument. The table at the end pairs names with
 * builders, runs them in order and wraps their shapes as prefabs.
 */
#include <cmath>
#include <functional>

#include "ModelCatalog.h"

namespace models {
namespace {

using Shapes = std::vector<Shape>;

const Rgb kBun = Hex("f0a640");
const Rgb kBunBase = Hex("e8973a");
const Rgb kBeef = Hex("6d3b1f");
const Rgb kCheese = Hex("ffd23f");
// Also colours the potato's chives, the pizza's peppers, the salad bed and one hotdog's topping,
// so a change here reaches well beyond the burgers.
const Rgb kLettuce = Hex("5ccf3c");
const Rgb kTomato = Hex("ef3b2d");
// Used for the sesame seeds on both burgers as well as for the sandwich slices.
const Rgb kBread = Hex("fff1cf");
const Rgb kCrust = Hex("d9893a");
const Rgb kSausage = Hex("c8452c");
const Rgb kMustard = Hex("ffcc00");
const Rgb kKetchup = Hex("e0201b");
const Rgb kWhite = Hex("ffffff");
const Rgb kFried = Hex("c9781f");

// Scatters seven seeds over a domed bun whose crown is at height y. The seeds alternate between an
// inner and an outer ring, at 0.45 and 0.8 of the radius.
void AddSeeds(Shapes& shapes, float y, float radius) {
  for (int i = 0; i < 7; ++i) {
    // 0.8976 radians is a seventh of a full turn, so the seeds go round exactly once.
    const float a = static_cast<float>(i) * 0.8976f;
    const float r = radius * (i % 2 == 0 ? 0.45f : 0.8f);
    // The height drops with the square of the distance from the centre, to follow the dome: with y
    // 0.6, inner seeds sit at about 0.584 and outer ones at 0.549. The factor 57.3 turns radians
    // into the degrees a turn expects.
    shapes.push_back(Part("Seed", "Sphere", kBread, {r * std::cos(a), y - 0.08f * (r / radius) * (r / radius), r * std::sin(a)}, {0.06f, 0.025f, 0.035f}, {0, a * 57.3f, 0}));
  }
}

// The layers run from bottom to top. The cheese is turned 45 degrees so that its corners reach
// 0.55 from the centre and stick out past the patty, whose radius is 0.47.
Shapes BurgerBeef() {
  Shapes s = {Part("BunBottom", "Cylinder", kBunBase, {0, 0.07f, 0}, {0.9f, 0.07f, 0.9f}),
              Part("Patty", "Cylinder", kBeef, {0, 0.19f, 0}, {0.94f, 0.06f, 0.94f}),
              Part("Cheese", "Box", kCheese, {0, 0.26f, 0}, {0.78f, 0.03f, 0.78f}, {0, 45, 0}),
              Part("Lettuce", "Torus", kLettuce, {0, 0.3f, 0}, {0.88f, 0.3f, 0.88f}),
              Part("Tomato", "Cylinder", kTomato, {0, 0.33f, 0}, {0.8f, 0.03f, 0.8f}),
              Part("BunTop", "Sphere", kBun, {0, 0.36f, 0}, {0.92f, 0.5f, 0.92f}, {}, 0.45f)};
  // The top bun's crown is at 0.36 plus half of 0.5, or 0.61, so a seed height of 0.6 sinks the
  // seeds slightly into it.
  AddSeeds(s, 0.6f, 0.32f);
  return s;
}

// The top bun is a capsule laid on its side by 90 degrees about z. Its size is given before the
// turn, so the first number, 0.24, ends up as the bun's height and the second runs along its
// length.
Shapes LongBurgerBeef() {
  Shapes s = {Part("BunBottom", "RoundedBox", kBunBase, {0, 0.07f, 0}, {1.0f, 0.14f, 0.46f}),
              Part("Patty", "RoundedBox", kBeef, {0, 0.18f, 0}, {1.02f, 0.1f, 0.5f}),
              Part("Cheese", "Box", kCheese, {0, 0.245f, 0}, {0.96f, 0.03f, 0.52f}),
              Part("Patty2", "RoundedBox", kBeef, {0, 0.3f, 0}, {1.0f, 0.09f, 0.48f}),
              Part("Lettuce", "RoundedBox", kLettuce, {0, 0.36f, 0}, {1.04f, 0.04f, 0.54f}),
              Part("BunTop", "Capsule", kBun, {0, 0.42f, 0}, {0.24f, 0.48f, 0.46f}, {0, 0, 90}, 0.45f)};
  for (float x : {-0.3f, -0.1f, 0.1f, 0.3f}) s.push_back(Part("Seed", "Sphere", kBread, {x, 0.53f, 0.05f}, {0.06f, 0.025f, 0.035f}));
  return s;
}

Shapes ChickenCup() {
  // The band is 0.01 wider than the cup, so it shows on the outside and doesn't share the cup's
  // surface.
  Shapes s = {Part("Cup", "Cylinder", Hex("e53935"), {0, 0.3f, 0}, {0.62f, 0.3f, 0.62f}),
              Part("Band", "Cylinder", kWhite, {0, 0.32f, 0}, {0.63f, 0.1f, 0.63f})};
  const glm::vec3 bites[] = {{0, 0.66f, 0}, {0.16f, 0.62f, 0.08f}, {-0.15f, 0.63f, -0.06f}, {0.05f, 0.64f, -0.17f}, {-0.07f, 0.62f, 0.16f}};
  // The yaw comes from the nugget's own x, which makes the pieces differ without a second table: x
  // 0.16 gives 48 degrees and -0.15 gives -45.
  for (const glm::vec3& at : bites) s.push_back(Part("Nugget", "Sphere", kFried, at, {0.26f, 0.2f, 0.22f}, {0, at.x * 300, 20}));
  return s;
}

// The icing is a flatter ring set 0.06 above the dough, so the dough shows below it. The sprinkles
// are placed by hand 0.45 to 0.48 from the centre, over the ring and clear of the hole.
Shapes DonutA() {
  return {Part("Dough", "Torus", Hex("e9a64f"), {0, 0.14f, 0}, {1.2f, 1.1f, 1.2f}),
          Part("Icing", "Torus", Hex("ff6fb5"), {0, 0.2f, 0}, {1.18f, 0.75f, 1.18f}, {}, 0.6f),
          Part("Sprinkle", "Box", Hex("42a5f5"), {0.45f, 0.3f, 0.1f}, {0.1f, 0.025f, 0.025f}, {0, 30, 0}),
          Part("Sprinkle", "Box", Hex("ffee58"), {-0.4f, 0.3f, 0.2f}, {0.1f, 0.025f, 0.025f}, {0, -50, 0}),
          Part("Sprinkle", "Box", kWhite, {0.1f, 0.3f, -0.47f}, {0.1f, 0.025f, 0.025f}, {0, 80, 0}),
          Part("Sprinkle", "Box", Hex("66bb6a"), {-0.2f, 0.3f, -0.4f}, {0.1f, 0.025f, 0.025f}, {0, 10, 0}),
          Part("Sprinkle", "Box", Hex("42a5f5"), {0.2f, 0.3f, 0.44f}, {0.1f, 0.025f, 0.025f}, {0, -20, 0})};
}

// Bun and sausage are capsules laid along x. The sausage is the longer one, 0.5 against 0.42, so
// its ends stick out of the bun.
Shapes Hotdog(const Rgb& sauce, const Rgb& topping) {
  Shapes s = {Part("Bun", "Capsule", kBun, {0, 0.16f, 0}, {0.34f, 0.42f, 0.4f}, {0, 0, 90}, 0.4f),
              Part("Sausage", "Capsule", kSausage, {0, 0.3f, 0}, {0.2f, 0.5f, 0.2f}, {0, 0, 90}, 0.6f)};
  // Six short strokes from x -0.35 to 0.35, turned 40 degrees one way and then the other, read as
  // one zigzag line of sauce.
  for (int i = 0; i < 6; ++i) {
    const float x = -0.35f + 0.14f * static_cast<float>(i);
    s.push_back(Part("Sauce", "Box", sauce, {x, 0.4f, 0}, {0.12f, 0.03f, 0.04f}, {0, i % 2 == 0 ? 40.0f : -40.0f, 0}, 0.6f));
  }
  for (float x : {-0.25f, 0.0f, 0.25f}) s.push_back(Part("Topping", "Sphere", topping, {x, 0.4f, 0.06f}, {0.08f, 0.04f, 0.06f}));
  return s;
}

Shapes Popcorn() {
  Shapes s = {Part("Bucket", "Cylinder", kWhite, {0, 0.3f, 0}, {0.6f, 0.3f, 0.6f})};
  // Eight stripes an eighth of a turn apart, at the bucket's radius of 0.3. The turn is minus the
  // angle because a positive turn about y runs from x towards -z; this way the thin side of each
  // stripe points outwards.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785f;
    s.push_back(Part("Stripe", "Box", Hex("e53935"), {0.3f * std::cos(a), 0.3f, 0.3f * std::sin(a)}, {0.02f, 0.6f, 0.1f}, {0, -a * 57.3f, 0}));
  }
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 1.7f;
    // The radius cycles through 0.08, 0.165 and 0.25 as i % 3 goes 0, 1, 2.
    const float r = 0.08f + 0.17f * static_cast<float>(i % 3) / 2.0f;
    // Kernels nearer the centre sit higher, so they form a heap, and odd ones get 0.05 more to
    // roughen it. Kernel 0 is at 0.708, kernel 1 at 0.724 and kernel 2 at 0.64.
    s.push_back(Part("Kernel", "Sphere", i % 4 == 0 ? Hex("ffe27a") : Hex("fff8e1"), {r * std::cos(a), 0.64f + 0.05f * static_cast<float>(i % 2) + (0.25f - r) * 0.4f, r * std::sin(a)}, glm::vec3(0.17f)));
  }
  return s;
}

// The filling reaches 0.52, just above the skin's top at 0.5, so it shows through as an opening
// along the potato; the butter and chives sit at that height.
Shapes Potato() {
  return {Part("Skin", "Sphere", Hex("b5793b"), {0, 0.25f, 0}, {0.95f, 0.5f, 0.7f}),
          Part("Filling", "Sphere", Hex("fff3c4"), {0, 0.44f, 0}, {0.7f, 0.16f, 0.38f}),
          Part("Butter", "RoundedBox", Hex("ffe14d"), {0, 0.53f, 0}, {0.2f, 0.1f, 0.2f}, {0, 30, 0}, 0.6f),
          Part("Chive", "Box", kLettuce, {0.2f, 0.5f, 0.05f}, {0.08f, 0.02f, 0.02f}, {0, 30, 0}),
          Part("Chive", "Box", kLettuce, {-0.22f, 0.5f, -0.04f}, {0.08f, 0.02f, 0.02f}, {0, -40, 0})};
}

// Two halves of a sandwich leaning on each other, with its filling layers showing.
Shapes Sandwich(const std::vector<Rgb>& fillings) {
  Shapes s;
  // The halves mirror each other about x = 0, and their opposite 8 degree turns raise the inner
  // edges. A turn applies to a shape about its own centre, so the layers still stack straight up.
  for (int half = 0; half < 2; ++half) {
    const float side = half == 0 ? -0.22f : 0.22f;
    const glm::vec3 turn{0, 0, half == 0 ? 8.0f : -8.0f};
    float y = 0.05f;
    s.push_back(Part("Bread", "RoundedBox", kBread, {side, y, 0}, {0.42f, 0.1f, 0.8f}, turn));
    for (const Rgb& filling : fillings) {
      // Each filling raises the stack by 0.075. Three fillings sit at 0.125, 0.2 and 0.275, and
      // the upper slice then goes to 0.36. With no fillings, y stays at 0.05 and the slices lie
      // almost together.
      y += 0.075f;
      s.push_back(Part("Filling", "RoundedBox", filling, {side, y, 0}, {0.44f, 0.06f, 0.84f}, turn, 0.4f));
    }
    s.push_back(Part("Bread", "RoundedBox", kBread, {side, y + 0.085f, 0}, {0.42f, 0.1f, 0.8f}, turn));
    // The crust's height follows the stack: for three fillings it is 0.395 tall and centred at
    // 0.1875, enough to cover the back edge from the bottom slice to near the top.
    s.push_back(Part("Crust", "RoundedBox", kCrust, {side, y / 2 + 0.05f, -0.41f}, {0.43f, y + 0.12f, 0.04f}, turn));
  }
  return s;
}

// The straw leans towards +x, and its lower end finishes inside the lid, so no gap shows where it
// enters.
Shapes ColaA() {
  return {Part("Cup", "Cylinder", Hex("e0201b"), {0, 0.36f, 0}, {0.5f, 0.36f, 0.5f}, {}, 0.5f),
          Part("Label", "Cylinder", kWhite, {0, 0.36f, 0}, {0.51f, 0.08f, 0.51f}),
          Part("Lid", "Cylinder", kWhite, {0, 0.74f, 0}, {0.54f, 0.03f, 0.54f}),
          Part("Straw", "Cylinder", Hex("ff5fa2"), {0.06f, 0.9f, 0}, {0.05f, 0.18f, 0.05f}, {0, 0, -12})};
}

// The discs get narrower and end higher going up, at about 0.1, 0.115 and 0.125, which leaves a
// rim of crust and sauce showing. Toppings at 0.13 lie on the cheese; adding a layer means raising
// them.
Shapes PizzaCombination() {
  Shapes s = {Part("Crust", "Cylinder", Hex("e7a857"), {0, 0.05f, 0}, {1.0f, 0.05f, 1.0f}),
              Part("Sauce", "Cylinder", Hex("d9361f"), {0, 0.075f, 0}, {0.88f, 0.04f, 0.88f}),
              Part("Cheese", "Cylinder", Hex("ffd54a"), {0, 0.09f, 0}, {0.82f, 0.035f, 0.82f}, {}, 0.4f)};
  // The second number of these pairs is used as z, since the pizza lies flat.
  const glm::vec2 pepperoni[] = {{0.2f, 0.1f}, {-0.2f, 0.2f}, {-0.05f, -0.25f}, {0.25f, -0.18f}, {-0.28f, -0.1f}, {0.02f, 0.3f}};
  for (const glm::vec2& p : pepperoni) s.push_back(Part("Pepperoni", "Cylinder", Hex("b71c1c"), {p.x, 0.13f, p.y}, {0.16f, 0.012f, 0.16f}));
  const glm::vec2 peppers[] = {{0.0f, 0.0f}, {0.15f, 0.3f}, {-0.3f, 0.12f}, {0.32f, 0.05f}};
  for (const glm::vec2& p : peppers) s.push_back(Part("Pepper", "Torus", kLettuce, {p.x, 0.13f, p.y}, {0.1f, 0.06f, 0.1f}));
  const glm::vec2 olives[] = {{-0.12f, 0.12f}, {0.12f, -0.05f}, {-0.15f, -0.32f}};
  for (const glm::vec2& p : olives) s.push_back(Part("Olive", "Torus", Hex("2b2b2b"), {p.x, 0.13f, p.y}, {0.08f, 0.08f, 0.08f}));
  return s;
}

// Puts the given shapes on a slice of toast. They are added as they are, so their heights must
// already allow for the slice, whose crumb ends at 0.13, a little above the crust at 0.12.
Shapes Toast(const Shapes& topping) {
  Shapes s = {Part("Crust", "RoundedBox", kCrust, {0, 0.06f, 0}, {0.86f, 0.12f, 0.9f}),
              Part("Crumb", "RoundedBox", Hex("f5c77e"), {0, 0.075f, 0}, {0.76f, 0.11f, 0.8f})};
  s.insert(s.end(), topping.begin(), topping.end());
  return s;
}

Shapes ToastB() {
  return Toast({Part("Jam", "RoundedBox", Hex("d81b60"), {0, 0.13f, 0}, {0.6f, 0.03f, 0.64f}, {}, 0.8f),
                Part("Strawberry", "Sphere", Hex("ff1744"), {0.12f, 0.18f, 0.1f}, {0.18f, 0.1f, 0.15f}, {}, 0.6f)});
}

Shapes ToastC() {
  return Toast({Part("EggWhite", "Cylinder", kWhite, {0, 0.14f, 0}, {0.6f, 0.015f, 0.55f}, {}, 0.4f),
                Part("Yolk", "Sphere", Hex("ffb300"), {0.05f, 0.16f, 0.02f}, {0.24f, 0.12f, 0.24f}, {}, 0.7f)});
}

// The meat discs are turned 90 degrees about z to face along the roll and close off its two ends.
Shapes SausageRoll() {
  Shapes s = {Part("Pastry", "Capsule", Hex("f2b04e"), {0, 0.2f, 0}, {0.4f, 0.42f, 0.4f}, {0, 0, 90}, 0.5f),
              Part("MeatEnd", "Cylinder", Hex("c77d6a"), {0.4f, 0.2f, 0}, {0.24f, 0.03f, 0.24f}, {0, 0, 90}),
              Part("MeatEnd", "Cylinder", Hex("c77d6a"), {-0.4f, 0.2f, 0}, {0.24f, 0.03f, 0.24f}, {0, 0, 90})};
  for (float x : {-0.25f, 0.0f, 0.25f}) s.push_back(Part("Cut", "Box", Hex("b86b22"), {x, 0.39f, 0}, {0.04f, 0.03f, 0.25f}, {0, 20, 0}));
  return s;
}

// The bone is tipped 70 degrees, so its outer end comes to about x 0.44, where the two knobs cover
// it side by side.
Shapes FriedChicken() {
  return {Part("Meat", "Sphere", kFried, {-0.1f, 0.25f, 0}, {0.62f, 0.48f, 0.52f}, {0, 0, -15}, 0.35f),
          Part("Crunch", "Sphere", Hex("d98a2b"), {-0.22f, 0.38f, 0.12f}, glm::vec3(0.22f)),
          Part("Crunch", "Sphere", Hex("d98a2b"), {0.02f, 0.42f, -0.1f}, glm::vec3(0.2f)),
          Part("Bone", "Cylinder", Hex("fff8e7"), {0.3f, 0.2f, 0}, {0.1f, 0.15f, 0.1f}, {0, 0, 70}),
          Part("Knob", "Sphere", Hex("fff8e7"), {0.45f, 0.17f, 0.04f}, glm::vec3(0.12f)),
          Part("Knob", "Sphere", Hex("fff8e7"), {0.45f, 0.17f, -0.05f}, glm::vec3(0.12f))};
}

Shapes PotatoChips() {
  Shapes s = {Part("Bag", "RoundedBox", Hex("1e6fd9"), {0, 0.34f, 0}, {0.66f, 0.68f, 0.3f}, {}, 0.6f),
              Part("Label", "Cylinder", Hex("ffd600"), {0, 0.36f, 0.15f}, {0.34f, 0.01f, 0.34f}, {90, 0, 0}),
              Part("Top", "Box", Hex("e53935"), {0, 0.69f, 0}, {0.66f, 0.06f, 0.2f})};
  // Three chips poke out of the top and the last lies at y 0.05 in front of the bag. Their tilt
  // comes from x, so the last one gets 32 degrees.
  const glm::vec3 chips[] = {{-0.2f, 0.78f, 0.05f}, {0.05f, 0.82f, -0.02f}, {0.24f, 0.77f, 0.06f}, {0.32f, 0.05f, 0.3f}};
  for (const glm::vec3& at : chips) s.push_back(Part("Chip", "Sphere", Hex("ffcf40"), at, {0.2f, 0.03f, 0.16f}, {at.x * 100, 0, 25}));
  return s;
}

Shapes CornSalad() {
  Shapes s = {Part("Bowl", "Sphere", kWhite, {0, 0.28f, 0}, {0.95f, 0.56f, 0.95f}, {}, 0.6f),
              Part("Rim", "Torus", Hex("4fc3f7"), {0, 0.42f, 0}, {0.72f, 0.4f, 0.72f}),
              Part("Salad", "Cylinder", kLettuce, {0, 0.45f, 0}, {0.74f, 0.03f, 0.74f})};
  for (int i = 0; i < 14; ++i) {
    // Steps of 2.4 radians, close to the golden angle, with a slowly growing radius spread the
    // pieces evenly without visible rows. The last one is at 0.336, still inside the salad's
    // radius of 0.37.
    const float a = static_cast<float>(i) * 2.4f;
    const float r = 0.05f + 0.022f * static_cast<float>(i);
    // Pieces 0, 5 and 10 are tomatoes, larger than the corn; the same test picks the name, colour
    // and size, so change the three together.
    const Rgb color = i % 5 == 0 ? kTomato : Hex("ffd600");
    s.push_back(Part(i % 5 == 0 ? "Tomato" : "Corn", "Sphere", color, {r * std::cos(a), 0.5f, r * std::sin(a)}, glm::vec3(i % 5 == 0 ? 0.14f : 0.08f), {}, 0.6f));
  }
  return s;
}

Shapes ApplePie() {
  Shapes s = {Part("Dish", "Cylinder", Hex("c65a32"), {0, 0.06f, 0}, {0.98f, 0.06f, 0.98f}),
              Part("Filling", "Cylinder", Hex("ffcf6b"), {0, 0.14f, 0}, {0.86f, 0.04f, 0.86f}),
              Part("Edge", "Torus", Hex("e8a33f"), {0, 0.16f, 0}, {0.82f, 0.6f, 0.82f})};
  for (float offset : {-0.24f, 0.0f, 0.24f}) {
    s.push_back(Part("Lattice", "Box", Hex("eaa84a"), {offset, 0.2f, 0}, {0.08f, 0.04f, 0.8f}));
    // The crossing strips lie 0.01 higher than the first set, so their top faces don't coincide
    // and flicker where they cross.
    s.push_back(Part("Lattice", "Box", Hex("eaa84a"), {0, 0.21f, offset}, {0.8f, 0.04f, 0.08f}));
  }
  return s;
}

Shapes Waffle() {
  Shapes s = {Part("Waffle", "RoundedBox", Hex("e0a044"), {0, 0.08f, 0}, {0.9f, 0.16f, 0.9f})};
  // Ridges 0.06 wide at a spacing of 0.18 leave square wells 0.12 across. The syrup and butter are
  // placed to reach above the ridges, which end at 0.185.
  for (float offset : {-0.27f, -0.09f, 0.09f, 0.27f}) {
    s.push_back(Part("Ridge", "Box", Hex("f0b85a"), {offset, 0.165f, 0}, {0.06f, 0.04f, 0.82f}));
    s.push_back(Part("Ridge", "Box", Hex("f0b85a"), {0, 0.165f, offset}, {0.82f, 0.04f, 0.06f}));
  }
  s.push_back(Part("Butter", "RoundedBox", Hex("fff176"), {0, 0.22f, 0}, {0.2f, 0.08f, 0.2f}, {0, 20, 0}, 0.6f));
  s.push_back(Part("Syrup", "Cylinder", Hex("a0521d"), {0.1f, 0.19f, 0.05f}, {0.5f, 0.01f, 0.4f}, {}, 0.9f));
  return s;
}

}  // namespace

ModelList FoodModels() {
  // Wrapping the builders in std::function lets plain functions and the lambdas that fix a shared
  // builder's arguments sit in one table. Nothing is built until the loop below calls them.
  const std::vector<std::pair<std::string_view, std::function<Shapes()>>> foods = {
      {"burgerBeef", BurgerBeef},
      {"chickenCup", ChickenCup},
      {"donutA", DonutA},
      {"hotdogA", [] { return Hotdog(kMustard, kLettuce); }},
      {"longBurgerBeef", LongBurgerBeef},
      {"popcorn", Popcorn},
      {"potato", Potato},
      {"sandwichA", [] { return Sandwich({kLettuce, Hex("f48fb1"), kCheese}); }},
      {"colaA", ColaA},
      {"pizzaCombination", PizzaCombination},
      {"toastB", ToastB},
      {"sausageRoll", SausageRoll},
      {"friedChicken", FriedChicken},
      {"toastC", ToastC},
      {"potatoChips", PotatoChips},
      {"cornSalad", CornSalad},
      {"sandwichC", [] { return Sandwich({kTomato, Hex("fff59d"), kLettuce}); }},
      {"applePie", ApplePie},
      {"waffle", Waffle},
      {"hotdogB", [] { return Hotdog(kKetchup, Hex("ffe082")); }},
  };
  ModelList list;
  // The table's name is used twice, as the end of the path and as the prefab's own name, so
  // renaming a food changes both.
  for (const auto& [name, shapes] : foods) list.push_back({"Prefabs/Models/Foods/" + std::string(name), ShapesPrefab(name, shapes())});
  return list;
}

}  // namespace models
