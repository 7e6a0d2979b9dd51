/*
 * Gives a test a running engine and the objects to put in it. The usual path is to place bodies
 * and boxes in the active scene, advance whole frames, then read poses from the transforms or
 * strings from a log component. That log receives its reports while the frames run, so it has to
 * be attached before the contact of interest begins.
 */
#pragma once
// Builds small physics scenes in code on a real engine, and records contact reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Appends "Kind:other" for every report its object receives.
class ContactLog : public Component, public ContactListener {
  TR_COMPONENT(ContactLog)

 public:
  std::vector<std::string> entries;
  std::vector<std::string>* mirror = nullptr;  // outlives the object, for objects that get destroyed
  // Overwritten by each collision enter; exits and triggers leave it as it was.
  Vec2 lastNormal;

  void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other.gameObject()); }
  void OnTriggerStay2D(Collider2D& other) override { Add("TriggerStay", other.gameObject()); }
  void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", other.gameObject()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    lastNormal = c.normal;
    Add("CollisionEnter", c.gameObject());
  }
  void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.gameObject()); }

  // Matches the whole entry, so the kind and the name are both needed, as in
  // "CollisionEnter:ball".
  int Count(const std::string& entry) const { return static_cast<int>(std::count(entries.begin(), entries.end(), entry)); }

 private:
  void Add(const char* kind, const GameObject& other) {
    // The name is copied into the entry, so the log stays readable after the other object is
    // destroyed.
    entries.push_back(std::string(kind) + ":" + other.name);
    if (mirror) mirror->push_back(entries.back());
  }
};

struct PhysicsScene : ::testing::Test {
  Engine engine;

  Scene& scene() { return engine.scenes().activeScene(); }
  PhysicsWorld& physics() { return Physics(engine); }

  // A body with a circle collider.
  GameObject& Ball(const std::string& name, Vec2 at, float radius = 0.5f,
                   RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject& go = scene().CreateGameObject(name);
    go.transform().SetPosition(at);
    go.AddComponent<Rigidbody2D>().SetBodyType(type);
    go.AddComponent<CircleCollider2D>().SetRadius(radius);
    return go;
  }
  // A static box (no body), solid or trigger.
  GameObject& Box(const std::string& name, Vec2 center, Vec2 size, bool trigger = false, int layer = 0) {
    GameObject& go = scene().CreateGameObject(name);
    go.layer = layer;
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return go;
  }
  // A wide ground whose top is at y = top.
  GameObject& Ground(float top = 0.0f, int layer = PhysicsLayers::kGround) {
    // The box is 1 high, so its centre lies half a unit below the top: top = -5 gives a centre at
    // -5.5, with x from -20 to 20.
    return Box("ground", {0.0f, top - 0.5f}, {40.0f, 1.0f}, false, layer);
  }
  static ContactLog& Log(GameObject& go) { return go.AddComponent<ContactLog>(); }
  // The object must have a Rigidbody2D, because the pointer is dereferenced unchecked; a plain Box
  // has none until the test adds one.
  static Rigidbody2D& Body(GameObject& go) { return *go.GetComponent<Rigidbody2D>(); }
  static Vec2 Pos(GameObject& go) { return go.transform().position().xy(); }
  void Steps(int frames) { engine.StepFrames(frames); }
};

}  // namespace physics_test
