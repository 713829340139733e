/*
 * Reads the journal's whole lines into memory at construction, gathers appended records in a
 * buffer, and puts them on the disk with one write and one sync. m_length marks where the last
 * whole line ends, and the file is cut back to it after a torn line or a failed write. TakeRecords
 * belongs before the first Append, since it sets the number that Append counts on from.
 */
#include "sandbox/server/Journal.h"

#include <charconv>

#include "engine/base/Error.h"
#include "platform/OutputFile.h"

namespace Sandbox {
namespace {

/// A line is its record's number, a space and the record.
std::pair<uint64_t, std::string_view> NumberAndRecord(std::string_view line) {
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    // Text that does not begin with a positive number and a space is kept whole under number 0, so
    // "7 {}" gives 7 and "{}", while "{}" alone gives 0 and "{}".
    if (error != std::errc() || number == 0 || end == line.data() + line.size() || *end != ' ') return {0, line};
    return {number, line.substr(static_cast<size_t>(end - line.data()) + 1)};
}

}  // namespace

Journal::Journal(Platform::Path file) : m_file(std::move(file)) {
    if (m_file.empty()) return;
    const std::string text = Platform::ReadText(m_file).value_or("");
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        const auto [number, record] = NumberAndRecord(std::string_view(text).substr(start, end - start));
        m_lines.push_back({number, std::string(record)});
        m_lastNumber = std::max(m_lastNumber, number);
        start = end + 1;
    }
    // Two whole lines of 4 bytes and 3 bytes without a line break give a length of 8 and a torn
    // journal.
    m_length = static_cast<int64_t>(start);
    m_torn = start < text.size();
}

Journal::~Journal() = default;

std::vector<std::string> Journal::TakeRecords(uint64_t held) {
    std::vector<std::string> records;
    uint64_t last = held;
    bool numbered = false;
    for (Line& line : std::exchange(m_lines, {})) {
        if (line.number == 0) {
            if (numbered) Engine::Fail("a record without its number follows record {}", last);
            records.push_back(std::move(line.record));
            continue;
        }
        numbered = true;
        // Written to the state, which was in place before the journal was emptied.
        if (line.number <= held) continue;
        if (line.number != last + 1)
            Engine::Fail("record {} follows record {}: a record is missing", line.number, last);
        last = line.number;
        records.push_back(std::move(line.record));
    }
    // This is `held` when the file gave nothing newer, so an emptied journal goes on from the
    // state's number and not from 1.
    m_lastNumber = last;
    return records;
}

void Journal::Append(std::string_view record) {
    if (record.find('\n') != std::string_view::npos) Engine::Fail("a journal's record cannot hold a line break");
    if (m_file.empty()) return;
    m_unsynced += fmt::format("{} ", ++m_lastNumber);
    m_unsynced.append(record);
    m_unsynced += '\n';
}

void Journal::Sync() {
    if (m_unsynced.empty()) return;
    Platform::OutputFile& output = Output();
    // The flag goes up before the write and comes down only after the sync, so an exception from
    // either leaves it set, and the next call cuts off the partial write before trying the kept
    // buffer again.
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
