#pragma once
#include <limits>

#include "platform/input/IPointerTarget.h"
#include "platform/render/Renderer2D.h"
#include "platform/services/OverlayPainter.h"

namespace engine {

// A full-screen layer of the platform's own (a playing ad, the review sheet),
// living among the objects kept across loads. While it is visible it is drawn
// above every other renderer, takes every pointer (nothing under it can be
// pressed) and is the first to hear the back key.
class ModalOverlay : public Renderer2D, public IPointerTarget {
 public:
  static constexpr int kCanvas = std::numeric_limits<int>::max();

  RenderSpace space() const override { return RenderSpace::Screen; }
  void Emit(DrawList& out, const RenderView& view) const final;

  bool HitTest(const PointerPoint& point) const final;
  PointerOrder pointerOrder() const final { return {kCanvas, sortingOrder}; }
  void OnPointerClick(const PointerEventData& data) final;

  virtual bool Visible() const = 0;

 protected:
  // order: which of two overlays is on top (the greater).
  explicit ModalOverlay(int order);

  virtual void Paint(OverlayPainter& painter, Vec2 screen) const = 0;
  virtual void Click(Vec2 point, Vec2 screen) = 0;
  virtual void Back() = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Vec2 ScreenSize() const;
  void AddBackHandler();
  void RemoveBackHandler();

  int backHandler_ = 0;  // 0: none
};

}  // namespace engine
