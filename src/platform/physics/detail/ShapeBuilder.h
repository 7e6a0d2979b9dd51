#pragma once
// Private to the physics layer.
#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "platform/math/Vec2.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Turns a collider's outline, given in its object's local units, into fixtures on
// its body. Points go through the collider's transform (scale included) and then
// into the frame of the body's transform, which is the body's pose.
//
// Degenerate pieces (a zero radius, points closer than Box2D can weld, a flat
// polygon) are left out rather than handed to Box2D.
class ShapeBuilder {
 public:
  ShapeBuilder(b2Body& body, const Transform& collider, const Transform& bodyTransform, const b2FixtureDef& def,
               std::vector<b2Fixture*>& out);

  void AddCircle(Vec2 center, float radius);
  // A closed outline, convex or not, either winding.
  void AddPolygon(std::span<const Vec2> outline);
  // An open line, solid from both sides.
  void AddEdges(std::span<const Vec2> line);

 private:
  b2Vec2 ToBody(Vec2 local) const;
  void ToBody(std::span<const Vec2> points, std::vector<b2Vec2>& out) const;
  void AddConvex(std::span<const b2Vec2> points);
  void Create(const b2Shape& shape);

  b2Body& body_;
  const Transform& collider_;
  b2Vec2 bodyPosition_;
  b2Rot bodyRotation_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace engine::detail
