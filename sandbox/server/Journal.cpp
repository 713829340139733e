#include "sandbox/server/Journal.h"

#include "engine/base/Error.h"
#include "platform/OutputFile.h"

namespace Sandbox {

Journal::Journal(Platform::Path file) : m_file(std::move(file)) {
    if (m_file.empty()) return;
    const std::string text = Platform::ReadText(m_file).value_or("");
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        m_records.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    m_length = static_cast<int64_t>(start);
    m_torn = start < text.size();
}

Journal::~Journal() = default;

void Journal::Append(std::string_view record) {
    if (record.find('\n') != std::string_view::npos) Engine::Fail("a journal's record cannot hold a line break");
    if (m_file.empty()) return;
    m_unsynced.append(record);
    m_unsynced += '\n';
}

void Journal::Sync() {
    if (m_unsynced.empty()) return;
    Platform::OutputFile& output = Output();
    if (std::exchange(m_failed, true)) output.Truncate(m_length);
    output.Write(Platform::AsBytes(m_unsynced));
    output.Sync();
    m_failed = false;
    m_length += static_cast<int64_t>(m_unsynced.size());
    m_unsynced.clear();
}

void Journal::Clear() {
    if (m_file.empty() || (m_length == 0 && !m_torn && !m_failed)) return;
    Platform::OutputFile& output = Output();
    output.Truncate();
    // Old records that came back after a power loss would be taken for changes made after the state was written.
    output.Sync();
    m_length = 0;
    m_failed = false;
}

Platform::OutputFile& Journal::Output() {
    if (!m_output) {
        m_output = std::make_unique<Platform::OutputFile>(m_file, Platform::FileAccess::OwnerOnly);
        // A record cut short by a crash would run into the next one.
        m_output->Truncate(m_length);
        m_torn = false;
    }
    return *m_output;
}

}  // namespace Sandbox
