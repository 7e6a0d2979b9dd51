#pragma once
#include <vector>

#include "platform/skeleton/Attachment.h"

namespace engine {

// Turns an attachment's parts into one triangle list, in part order (later
// parts on top). Curves get enough segments to look round on a phone-sized
// ball; a self-crossing polygon fills only the part that can be split.
std::vector<ColorVertex> TessellateParts(const std::vector<ShapePart>& parts);

}  // namespace engine
