/// The device's picture library, where it has one that must be asked and told.
#pragma once

#include <string_view>

#include "platform/Files.h"

namespace Platform {

class IGallery {
public:
    virtual ~IGallery() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    /// Makes a new file show up in the library.
    virtual void Index(const Path& file) = 0;
};

}  // namespace Platform
