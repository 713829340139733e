/// The entries of the text notice board, as the notice service sends them.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Common {

struct TextNoticeContent {
    int laug = 0;  ///< The language's number.
    std::string titleup;
    std::string content;
    FIELDS(laug, titleup, content)
};

struct TextNoticData {
    std::vector<TextNoticeContent> data;
    FIELDS(data)
};

}  // namespace Common
