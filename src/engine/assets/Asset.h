/// Assets: what bundles hold, shared by `std::shared_ptr` among all who use them.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Engine {

class Asset : public Object {
    REFLECTED(Asset, Object)

    /// The file name without folder and extension.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

/// The bytes of a file whose extension no format claims.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    const std::string text;
};

}  // namespace Engine
