/// The named colours of `content/theme/palette.yaml`, which pictures and layouts share.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "tools/content/framework/Step.h"

namespace Content {

class Palette {
public:
    static Palette Load(Reader& reader);

    /// Reads a name or "RRGGBB[AA]", followed by any of "+n" (n% lighter), "-n" (n% darker) and "/n" (n% opaque).
    Engine::Color Read(const Source& color) const;

private:
    std::optional<Engine::Color> Find(const std::string& name) const;

    std::map<std::string, Engine::Color> m_colors;
};

}  // namespace Content
