/// Writes models and clips as binary glTF 2.0, which is right-handed: x is mirrored on the way out.
#pragma once

#include "tools/content/models/Model.h"
#include "tools/content/pictures/Painter.h"

namespace Content::Models {

std::string WriteModel(const Model& model, const Painter& painter);
/// The clip with the bones that it moves.
std::string WriteClip(const BakedClip& clip, const Skeleton& skeleton);

}  // namespace Content::Models
