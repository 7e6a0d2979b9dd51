#include "ui/widgets/ControlHint.h"

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "ui/widgets/ControlNames.h"

void ControlHint::Fields(engine::data::FieldVisitor& f) {
  f("format", format);
  f("label", label);
}

void ControlHint::Awake() {
  if (!label) label = engine::Ref<engine::TextLabel>(GetComponent<engine::TextLabel>());
}

void ControlHint::Start() { Show(engine::Input(engine()).lastInputKind()); }

void ControlHint::Update() {
  const engine::InputKind kind = engine::Input(engine()).lastInputKind();
  if (kind != _shown) Show(kind);
}

void ControlHint::Show(engine::InputKind kind) {
  _shown = kind;
  if (label) label->text = ControlNames::Fill(format, kind);
}
