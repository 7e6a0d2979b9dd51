#pragma once
// Private to the physics layer: a running world as PhysicsCapture records it
// and BareWorld rebuilds it, in plain numbers (Box2D's own units and enums).
#include <cstdint>
#include <vector>

class b2World;

namespace engine::detail {

// Told about every step of a world it is attached to (WorldState::observer).
class StepObserver {
 public:
  virtual ~StepObserver() = default;
  // After the game has moved, pushed and flagged its bodies, just before Box2D steps.
  virtual void BeforeStep(const b2World& world, float dt, int velocityIterations, int positionIterations) = 0;
  virtual void AfterStep(const b2World& world) = 0;
};

struct CapturedFixture {
  int shapeType = 0;  // b2Shape::Type
  float density = 0, friction = 0, restitution = 0, restitutionThreshold = 0;
  bool sensor = false;
  uint16_t category = 0, mask = 0;
  int16_t group = 0;
  // circle: radius, x, y; polygon: count, then x y pairs; edge: v0..v3 pairs, one-sided;
  // chain: count, x y pairs, previous and next vertex.
  std::vector<float> shape;
};

struct CapturedBody {
  int id = 0;
  int type = 0;  // b2BodyType
  float x = 0, y = 0, angle = 0, vx = 0, vy = 0, w = 0;
  float linearDamping = 0, angularDamping = 0, gravityScale = 1;
  bool bullet = false, fixedRotation = false, sleepingAllowed = true, awake = true, enabled = true;
  float mass = 0, centerX = 0, centerY = 0, inertia = 0;
  std::vector<CapturedFixture> fixtures;
};

// One body as the game left it before a step.
struct CapturedMotion {
  int id = 0;
  bool isStatic = false;
  float x = 0, y = 0, angle = 0, vx = 0, vy = 0, w = 0, fx = 0, fy = 0, torque = 0;
  bool awake = true, enabled = true;
};

struct CapturedStep {
  std::vector<int> gone;           // bodies destroyed (or rebuilt) since the last step
  std::vector<CapturedBody> made;  // bodies made since the last step (all of them at the first)
  std::vector<CapturedMotion> motion;
  int contacts = 0;  // the game world's contacts before the step
};

struct CapturedWorld {
  float gravityX = 0, gravityY = 0, dt = 0;
  bool allowSleeping = true, warmStarting = true, continuous = true, subStepping = false;
  int velocityIterations = 8, positionIterations = 3;
  std::vector<CapturedStep> steps;
};

}  // namespace engine::detail
