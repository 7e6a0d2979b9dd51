#pragma once
#include <optional>
#include <string>

#include "platform/data/FieldVisitor.h"
#include "platform/input/InputKind.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Text.h"

// A hint that names the controls the player is using: its `format`
// ("{moveLeft} / {moveRight}: roll") is filled from ControlNames by the last
// input's kind and written to the label (in the world) or the text (on an
// interface panel), again whenever that kind changes.
class ControlHint final : public engine::Component {
  TR_COMPONENT(ControlHint)

 public:
  std::string format;
  // The label it writes; the one on the same object when not set.
  engine::Ref<engine::TextLabel> label;
  // The interface text it writes; the one on the same object when neither is set.
  engine::Ref<engine::ui::Text> text;

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Show(engine::InputKind kind);

  std::optional<engine::InputKind> _shown;
};
