/*
 * Keeps a journal of JSON lines and a folder of voice files, and does nothing when it was given no
 * folder. The journal opens at the first append, stays open for later ones and is closed before a
 * rewrite replaces it. Each voice file is one encoded frame, with the message as its head and the
 * recording as its body.
 */
#include "sandbox/messaging/MessagingArchive.h"

#include <nlohmann/json.hpp>

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "platform/OutputFile.h"
#include "platform/messaging/ServiceLink.h"

namespace Sandbox {
namespace {

constexpr std::string_view kVoiceExtension = ".voice";

}  // namespace

MessagingArchive::MessagingArchive(Platform::Path folder) : m_folder(std::move(folder)) {}

MessagingArchive::~MessagingArchive() = default;

Platform::Path MessagingArchive::HistoryFile() const {
    return m_folder / "history.jsonl";
}

Platform::Path MessagingArchive::VoiceFolder() const {
    return m_folder / "voice";
}

// Request 42 is kept as "42.voice"; LoadVoice passes over files with another extension.
Platform::Path MessagingArchive::VoiceFile(uint64_t requestId) const {
    return VoiceFolder() / fmt::format("{}{}", requestId, kVoiceExtension);
}

// Leaves the line count alone: a rewrite sets it, and MessagingService::Load does one right after
// this.
std::vector<Engine::Json> MessagingArchive::LoadHistory() {
    std::vector<Engine::Json> lines;
    if (!IsKept()) return lines;
    const std::string text = Platform::ReadText(HistoryFile()).value_or("");
    for (const std::string_view line : Common::SplitNonEmpty(text, '\n')) {
        // Told not to throw, the parser returns a discarded value for bad text, which the test
        // below sees as no object.
        Engine::Json record = Engine::Json::parse(line, nullptr, false);
        // The last line of a journal that was cut off as it was written is not a record.
        if (!record.is_object()) {
            Engine::Log::Warning("Sandbox messaging, a line of the private history cannot be read");
            continue;
        }
        lines.push_back(std::move(record));
    }
    return lines;
}

void MessagingArchive::AppendHistory(const Engine::Json& line) {
    if (!IsKept()) return;
    if (!m_journal) {
        m_journal = std::make_unique<Platform::OutputFile>(HistoryFile(), Platform::FileAccess::OwnerOnly);
        m_journal->SeekToEnd();
    }
    m_journal->Write(Platform::AsBytes(line.dump() + "\n"));
    m_journal->Sync();
    // Counted after the sync, so a line whose write threw is not counted.
    ++m_journalLines;
}

void MessagingArchive::RewriteHistory(const std::vector<const Engine::Json*>& lines) {
    if (!IsKept()) return;
    std::string text;
    for (const Engine::Json* line : lines) text += line->dump() + "\n";
    // The open journal would write on into the file that the new one replaces.
    m_journal.reset();
    Platform::WriteAtomically(HistoryFile(), text, Platform::FileAccess::OwnerOnly);
    // When the write throws, the old count stands, and the next append opens the journal again.
    m_journalLines = lines.size();
}

std::vector<MessagingArchive::Voice> MessagingArchive::LoadVoice() const {
    std::vector<Voice> kept;
    std::error_code error;
    // With an error code a missing folder is simply no directory, so a first start loads nothing
    // and does not throw.
    if (!IsKept() || !std::filesystem::is_directory(VoiceFolder(), error)) return kept;
    for (const auto& entry : std::filesystem::directory_iterator(VoiceFolder(), error)) {
        if (entry.path().extension() != kVoiceExtension) continue;
        std::vector<Platform::ServiceFrame> frames;
        try {
            Platform::ServiceFraming::Reader reader;
            reader.Feed(Platform::ReadBytes(entry.path()).value_or(Platform::Bytes{}),
                        [&](Platform::ServiceFrame frame) { frames.push_back(std::move(frame)); });
        } catch (const std::exception&) {
            // Frames read before the fault are dropped too, so that the file counts as unreadable.
            frames.clear();
        }
        // KeepVoice writes one frame with an object as its head, and whatever differs is removed.
        // A file that could not be read feeds no bytes and so gives no frame.
        if (frames.size() != 1 || !frames[0].head.is_object()) {
            Engine::Log::Warning("Sandbox messaging, a kept voice message cannot be read: {}",
                                 entry.path().filename().string());
            std::filesystem::remove(entry.path(), error);
            continue;
        }
        kept.push_back({std::move(frames[0].head), std::move(frames[0].body)});
    }
    return kept;
}

void MessagingArchive::KeepVoice(uint64_t requestId, const Engine::Json& message, Platform::ByteView bytes) {
    if (!IsKept()) return;
    Platform::WriteAtomically(VoiceFile(requestId),
                              Platform::ServiceFraming::Encode({message, Platform::Bytes(bytes.begin(), bytes.end())}),
                              Platform::FileAccess::OwnerOnly);
}

void MessagingArchive::ForgetVoice(uint64_t requestId) {
    if (!IsKept()) return;
    // The error is ignored: MessagingService::Keep calls this for text lines too, which have no
    // file.
    std::error_code error;
    std::filesystem::remove(VoiceFile(requestId), error);
}

}  // namespace Sandbox
