/// The module for what belongs to no other: frame timers, the full set of texts and the shared assets.
#pragma once

#include "core/module/IOtherModule.h"

namespace Modules {

class OtherModule final : public IOtherModule {
public:
    void Start() override;
    void Update() override;
    void Clear() override;
};

}  // namespace Modules
