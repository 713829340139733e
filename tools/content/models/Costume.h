/// The records that tell a wearer how to put a costume on: the bones of each mesh, its spring chains and its effects.
#pragma once

#include "tools/content/framework/BundleWriter.h"
#include "tools/content/models/Model.h"

namespace Content::Models {

void AddCostumeRecords(BundleWriter& bundle, const Model& model);

}  // namespace Content::Models
