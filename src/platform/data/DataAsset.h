#pragma once
#include <string>

#include "platform/data/Asset.h"
#include "platform/object/Component.h"  // TR_TYPE_NAME, which TR_DATA_ASSET reuses

namespace engine::data {

class FieldVisitor;

// Designer-edited data (a skin catalogue, a gift table): a file
// assets/data/NAME.json with "type" naming a registered class and the rest its fields.
//
//   class SkinData final : public engine::data::DataAsset {
//     TR_DATA_ASSET(SkinData)
//    public:
//     void Fields(engine::data::FieldVisitor& f) override { f("skins", skins); }
//   };
class DataAsset : public Asset {
 public:
  virtual void Fields(FieldVisitor&) {}
  // Runs once the fields are read: false, with what is wrong in `error`
  // (without the file and type, which the loader puts in front), fails the load.
  virtual bool Validate(std::string& /*error*/) const { return true; }
};

}  // namespace engine::data

// Declares the registered type name of a data asset class, as TR_COMPONENT does for components.
#define TR_DATA_ASSET(Type) TR_TYPE_NAME(Type)
