/// What the messaging service keeps on disk, so that a restart loses nothing that it answered as done: the private
/// lines, as a journal of one JSON record a line, and each private voice message in a file of its own, named by its id.
/// Each is on the disk before the service answers for it. With no folder nothing is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Json.h"
#include "platform/Bytes.h"
#include "platform/Files.h"

namespace Platform {
class OutputFile;
}

namespace Sandbox {

class MessagingArchive {
public:
    struct Voice {
        Engine::Json message;
        Platform::Bytes bytes;
    };

    explicit MessagingArchive(Platform::Path folder);
    ~MessagingArchive();

    bool IsKept() const { return !m_folder.empty(); }

    /// The journal's lines, oldest first; a line that cannot be read is left out, with a warning.
    std::vector<Engine::Json> LoadHistory();
    /// Returns once the line is on the disk. Throws when it cannot be written.
    void AppendHistory(const Engine::Json& line);
    /// Replaces the journal with these lines, in one step.
    void RewriteHistory(const std::vector<const Engine::Json*>& lines);
    /// The lines that the journal holds, since it was last rewritten.
    size_t JournalLines() const { return m_journalLines; }

    /// Every kept voice message; a file that cannot be read is removed, with a warning.
    std::vector<Voice> LoadVoice() const;
    /// Returns once the file is on the disk. Throws when it cannot be written.
    void KeepVoice(uint64_t requestId, const Engine::Json& message, Platform::ByteView bytes);
    void ForgetVoice(uint64_t requestId);

private:
    Platform::Path HistoryFile() const;
    Platform::Path VoiceFolder() const;
    Platform::Path VoiceFile(uint64_t requestId) const;

    Platform::Path m_folder;
    std::unique_ptr<Platform::OutputFile> m_journal;
    size_t m_journalLines = 0;
};

}  // namespace Sandbox
