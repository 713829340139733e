/// Everything that layouts draw on: the forms, text styles and depths of `content/theme/`, and what they may name.
#pragma once

#include "tools/content/macros/Macros.h"
#include "tools/content/pictures/Palette.h"
#include "tools/content/pictures/SpriteIndex.h"
#include "tools/content/texts/Fonts.h"
#include "tools/content/texts/TextCatalog.h"

namespace Content {

struct Theme {
    static Theme Load(Reader& reader);

    /// A label's keys, completed by its `style` and then by the default style.
    Source Styled(const Source& label) const;
    /// Reads a number, or the name of a depth with an optional "+n".
    int Depth(const Source& depth) const;

    Macros forms;
    Source styles;
    Palette palette;
    TextCatalog texts;
    SpriteIndex sprites;
    IconNames icons;
};

}  // namespace Content
