/// The lines that the chat has received, kept for the next ones. A line that no list, window or event holds any longer
/// is written again in place, so that its texts keep their storage, and spare lines are made ahead, under a loading
/// screen, so that a line received in a dance round or on a stage takes no memory.
#pragma once

#include <cstddef>
#include <vector>

#include "features/chat/ChatRecords.h"

namespace Modules::Client {

class ChatLinePool {
public:
    /// What a round or a stay in one room receives, made ahead.
    static constexpr size_t kSpareLines = 24;

    /// A line as a new one is but for its sender, which is there, empty, for the line to fill or reset; its texts
    /// keep their storage. It is made now when no line is spare.
    ChatInfoPtr Take();
    /// Makes lines until `kSpareLines` of them are spare.
    void MakeSpares();
    size_t SpareCount() const;

private:
    std::vector<ChatInfoPtr> m_lines;
    /// Where the search for a spare line goes on, so that the line that went longest ago is taken first.
    size_t m_next = 0;
};

}  // namespace Modules::Client
