/*
 * Gives the component tests of the physics their shared tools: a listener that turns contacts into
 * lines of text, and a fixture that builds static boxes and moving balls. A test makes its
 * objects, adds the listener to those it wants to hear from, advances the frame loop and then
 * reads the lines. Nothing here clears them, so counts run from the moment the listener was added.
 */
#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace engine {

// Writes every contact it hears as "Kind:OtherName(OtherTag)".
class ContactLog : public Component, public CollisionListener {
 public:
  std::vector<std::string> heard;
  // Only collision enters with a contact point add an entry, so its indices do not match those of
  // `heard`.
  std::vector<glm::vec3> enterNormals;

  void OnCollisionEnter(const Collision& collision) override {
    Add("Enter", collision.collider);
    // Only the first point's normal is kept, and front() may not be called on an empty list.
    if (!collision.contacts.empty()) enterNormals.push_back(collision.contacts.front().normal);
  }
  void OnCollisionExit(const Collision& collision) override { Add("Exit", collision.collider); }
  void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }

  int Count(const std::string& entry) const {
    int count = 0;
    // The whole line must match, so "Enter:..." does not count "TriggerEnter:...".
    for (const std::string& line : heard) count += line == entry ? 1 : 0;
    return count;
  }

 private:
  void Add(const char* kind, Collider& other) {
    // Name and tag are copied into the text now, so a line stays readable after the other object
    // is changed.
    heard.push_back(std::string(kind) + ":" + other.GetObject().Name() + "(" + other.GetObject().Tag() + ")");
  }
};

// Objects made the way stage data makes them: components on objects, in the engine's frame loop.
class PhysicsComponentTest : public testing_support::EngineFixture {
 protected:
  // Without a Rigidbody the box is static. The tag can be chosen, unlike the ball's.
  static Object* Floor(const std::string& name, glm::vec3 position, glm::vec3 size, const std::string& tag = "Floor") {
    Object* floor = Object::Create(name);
    floor->SetTag(tag);
    floor->GetTransform().SetPosition(position);
    floor->AddComponent<BoxCollider>()->SetSize(size);
    return floor;
  }

  static Object* Ball(const std::string& name, glm::vec3 position, float radius = 0.5f) {
    Object* ball = Object::Create(name);
    ball->SetTag("Player");
    ball->GetTransform().SetPosition(position);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->SetRadius(radius);
    return ball;
  }
};

}  // namespace engine
