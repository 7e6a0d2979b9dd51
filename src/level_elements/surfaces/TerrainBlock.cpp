/*
 * Copies one size to the sprite and the box collider at Awake, skipping whichever the object
 * lacks; later changes aren't passed on here.
 */
#include "level_elements/surfaces/TerrainBlock.h"

#include "platform/data/FieldVisitor.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

void TerrainBlock::Awake() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->size = size;
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize(size);
}

void TerrainBlock::Fields(engine::data::FieldVisitor& f) { f("size", size); }
