#include "features/chat/ChatLinePool.h"

#include "core/script/Patchable.h"

namespace Modules::Client {
namespace {

/// Storage that a new line's texts have from the start: what most lines and names need.
constexpr size_t kTextBytes = 128;
constexpr size_t kNameBytes = 32;

/// Held by the pool alone.
bool IsSpare(const ChatInfoPtr& line) {
    return line.use_count() == 1;
}

ChatInfoPtr NewLine() {
    auto line = std::make_shared<ChatInfo>();
    line->Content.reserve(kTextBytes);
    line->sender.emplace().m_strRoleName.reserve(kNameBytes);
    return line;
}

/// Every field as a new line has it, but the sender's empty record and the storage of the texts.
void Renew(ChatInfo& line) {
    std::string content = std::move(line.Content);
    std::string name = line.sender ? std::move(line.sender->m_strRoleName) : std::string();
    line = ChatInfo();
    content.clear();
    name.clear();
    line.Content = std::move(content);
    line.sender.emplace().m_strRoleName = std::move(name);
}

}  // namespace

ChatInfoPtr ChatLinePool::Take() {
    PATCHABLE(ChatLinePool::Take);
    for (size_t looked = 0; looked < m_lines.size(); ++looked) {
        const size_t at = (m_next + looked) % m_lines.size();
        if (!IsSpare(m_lines[at])) continue;
        m_next = (at + 1) % m_lines.size();
        Renew(*m_lines[at]);
        return m_lines[at];
    }
    m_lines.push_back(NewLine());
    m_next = 0;
    return m_lines.back();
}

void ChatLinePool::MakeSpares() {
    PATCHABLE(ChatLinePool::MakeSpares);
    const size_t spare = SpareCount();
    if (spare >= kSpareLines) return;
    m_lines.reserve(m_lines.size() + kSpareLines - spare);
    for (size_t i = spare; i < kSpareLines; ++i) m_lines.push_back(NewLine());
}

size_t ChatLinePool::SpareCount() const {
    PATCHABLE(ChatLinePool::SpareCount);
    size_t spare = 0;
    for (const ChatInfoPtr& line : m_lines) spare += IsSpare(line) ? 1 : 0;
    return spare;
}

}  // namespace Modules::Client
