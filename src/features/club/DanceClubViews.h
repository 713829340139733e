/// What club windows show in lists with a selection: the kept post and member records, wrapped with the window's marks.
/// A list of them is made fresh for each asking; the records inside are the live ones.
#pragma once

#include <memory>

#include "features/club/DanceClubRecords.h"

namespace Modules::Client {

struct RedefineDanceTroupePost {
    /// The list's final entry: the place of the add-post cell.
    bool isLastItem = false;
    bool isSelect = false;
    DanceTroupePostPtr postInfo = std::make_shared<DanceTroupePost>();
    FIELDS(isLastItem, isSelect, postInfo)
};

struct RedefineDanceTroupeMember {
    bool isSelect = false;
    DanceTroupeMemberPtr memberInfo = std::make_shared<DanceTroupeMember>();
    FIELDS(isSelect, memberInfo)
};

using RedefineDanceTroupePostPtr = std::shared_ptr<RedefineDanceTroupePost>;
using RedefineDanceTroupeMemberPtr = std::shared_ptr<RedefineDanceTroupeMember>;

/// What the post editing window opens for: a new post (id 0), or a change of the post of that id.
struct UpdatePost {
    ePostType postType = ePostType::Min;
    uint32_t postId = 0;
    FIELDS(postType, postId)
};

}  // namespace Modules::Client
