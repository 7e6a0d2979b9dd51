/*
 * Fills the hint once at the start, then polls the last input kind every frame and rewrites the
 * text only when it differs from the one shown.
 */
#include "ui/widgets/ControlHint.h"

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "ui/widgets/ControlNames.h"

void ControlHint::Fields(engine::data::FieldVisitor& f) {
  f("format", format);
  f("label", label);
  f("text", text);
}

void ControlHint::Awake() {
  // A target set in the scene wins. Otherwise the world label is tried first, and the interface
  // text only if there is none.
  if (label || text) return;
  label = engine::Ref<engine::TextLabel>(GetComponent<engine::TextLabel>());
  if (!label) text = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
}

void ControlHint::Start() { Show(engine::Input(engine()).lastInputKind()); }

void ControlHint::Update() {
  const engine::InputKind kind = engine::Input(engine()).lastInputKind();
  if (kind != _shown) Show(kind);
}

void ControlHint::Show(engine::InputKind kind) {
  _shown = kind;
  const std::string filled = ControlNames::Fill(format, kind);
  if (label) label->text = filled;
  if (text) text->text = filled;
}
