#include "tests/fuzz/FuzzTargets.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/base/Utf8.h"
#include "engine/render/Image.h"
#include "engine/text/Markup.h"
#include "net/MsgMap.h"
#include "net/MsgProcesser.h"
#include "net/NetMsgTypeDef.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"
#include "platform/Files.h"
#include "resources/update/VersionFileHelper.h"
#include "resources/update/VersionListHelper.h"
#include "sandbox/server/Handlers.h"
#include "tests/fuzz/Requests.h"
#include "tools/content/framework/BundleWriter.h"

namespace Fuzz {
namespace {

using namespace Modules::Network;

std::string_view AsText(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

void Require(bool holds, std::string_view what) {
    if (!holds) Engine::Fail("{}", what);
}

// ---- Frames

/// As large as the connection's buffers, which hold the largest frame.
constexpr int kBufferSize = 65536;

/// Claims one block of ids, whichever it is, so that every message any code registers can be made.
struct AnyBlock final : MsgProcesser {
    explicit AnyBlock(uint16_t block) : MsgProcesser(block) {}
};

/// What the client decodes, and the requests that the sandbox decodes.
const MsgMap& EveryMessage() {
    static const MsgMap map = [] {
        MsgMap all;
        for (uint32_t id = 0; id <= UINT16_MAX; ++id) {
            const auto block = static_cast<uint16_t>(id);
            if (BlockOf(block) == block) AnyBlock(block).RegMsgConstruct(all);
        }
        Sandbox::Handlers::OfAllFeatures().RegMsgConstruct(all);
        return all;
    }();
    return map;
}

std::string Encoded(const GameMsgBase& message) {
    WriteBuffer buffer(kBufferSize);
    if (!message.encodeMessage(buffer)) return {};
    const std::span<const uint8_t> bytes = buffer.Data();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whatever a message decodes into, it writes a frame that decodes again and then writes the same bytes.
class RoundTrip final : public MsgMap::Receiver {
public:
    void OnMessage(MessagePtr message) override {
        const std::string first = Encoded(*message);
        if (first.empty()) return;  // too large to send back, which a reply never needs to be

        Decoded again;
        ReadBuffer buffer(kBufferSize);
        EveryMessage().Feed({reinterpret_cast<const uint8_t*>(first.data()), first.size()}, buffer, again);
        Require(again.messages.size() == 1, "a message does not read back what it writes");
        Require(Encoded(*again.messages[0]) == first, "a message writes other bytes after reading its own");
    }
    void OnUnknownFrame(uint16_t, int) override {}

private:
    struct Decoded final : MsgMap::Receiver {
        std::vector<MessagePtr> messages;
        void OnMessage(MessagePtr message) override { messages.push_back(std::move(message)); }
        void OnUnknownFrame(uint16_t, int) override {}
    };
};

/// A frame of each id, in pieces of the largest size: an empty message, which reads back whole from its frame, and what
/// the sandbox sends its players in a dance round. Each id has at least one.
std::vector<std::string> FrameSeeds() {
    constexpr char kLargestPieces = 63;
    std::vector<std::string> seeds;
    const SentFrames sent = FramesSentToPlayers();
    for (uint32_t id = 0; id <= UINT16_MAX; ++id) {
        const MessagePtr message = EveryMessage().MakeMessage(static_cast<uint16_t>(id));
        if (!message) continue;
        const auto real = sent.find(static_cast<uint16_t>(id));
        if (real != sent.end()) seeds.push_back(kLargestPieces + real->second);

        // Some cannot be empty: one with a list whose count is its length less one, say.
        const std::string frame = Encoded(*message);
        if (frame.empty() && real != sent.end()) continue;
        if (frame.empty()) Engine::Fail("message {} has no frame to start from", id);
        ReadBuffer body(std::vector<uint8_t>(frame.begin() + kFrameHeaderSize, frame.end()));
        const MessagePtr again = EveryMessage().MakeMessage(static_cast<uint16_t>(id));
        if (!again->decodeMessage(body) || body.IsOverrun() || body.HasRemaining())
            Engine::Fail("message {} does not read its own empty frame", id);
        seeds.push_back(kLargestPieces + frame);
    }
    return seeds;
}

/// The first byte says how the stream is cut into the pieces that the socket hands over.
void Frames(Input input) {
    if (input.empty()) return;
    const size_t piece = 1 + input[0] % 64 * 37;
    input = input.subspan(1);

    RoundTrip receiver;
    ReadBuffer buffer(kBufferSize);
    while (!input.empty()) {
        const size_t size = std::min(piece, input.size());
        EveryMessage().Feed(input.first(size), buffer, receiver);
        input = input.subspan(size);
    }
}

// ---- The updater's lists

/// A list that was read writes itself out, and reading that gives the same entries and the same text. A carriage
/// return ends a line as a line feed does, so a text with one inside a line reads otherwise once written.
void FileList(Input input) {
    if (AsText(input).find('\r') != std::string_view::npos) return;
    VersionFileHelper list;
    list.LoadFromStr(AsText(input));
    const std::string text = list.ToText();

    VersionFileHelper again;
    Require(again.LoadFromStr(text), "a written file list has damaged lines");
    Require(again.GetItems().size() == list.GetItems().size(), "a written file list loses entries");
    Require(again.ToText() == text, "a written file list reads back as another");
}

std::string_view Before(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

std::string_view After(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
}

bool HoldSameEntries(const VersionFileHelper& one, const VersionFileHelper& other) {
    if (one.GetItems().size() != other.GetItems().size()) return false;
    for (const auto& [path, item] : one.GetItems()) {
        const VFileEx* twin = other.GetItem(path);
        if (!twin || twin->Version() != item->Version() || twin->m_strHash != item->m_strHash ||
            twin->m_nSize != item->m_nSize || twin->m_strDynamic != item->m_strDynamic)
            return false;
    }
    return true;
}

/// One for the process, gone when it ends.
const Platform::Path& JournalFile() {
    static const struct Scratch {
        Platform::Path file =
            std::filesystem::temp_directory_path() / fmt::format("glimmerly-fuzz-journal.{}", ::getpid());
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            std::filesystem::remove(file.string() + ".cache", ignored);
        }
    } scratch;
    return scratch.file;
}

/// A carriage return that does not end a line, which reads otherwise once written, as in a file list.
bool HasStrayCarriageReturn(std::string_view text) {
    for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n') return true;
    }
    return false;
}

/// Before the first NUL, a journal as it was found on the disk; after it, a file list whose entries are installed one
/// by one. After each, and after the journal is rewritten, the file reads back as the journal in memory.
void Journal(Input input) {
    constexpr size_t kMostInstalls = 16;
    const std::string_view text = AsText(input);
    if (HasStrayCarriageReturn(text)) return;
    const Platform::Path& file = JournalFile();
    Platform::WriteAtomically(file, Before(text, '\0'));

    VersionFileHelper journal;
    journal.LoadFromCache(file);
    VersionFileHelper server;
    server.LoadFromStr(After(text, '\0'));
    const auto readsBack = [&] {
        VersionFileHelper again;
        again.LoadFromCache(file);
        return HoldSameEntries(journal, again);
    };

    size_t installs = 0;
    for (const auto& [path, item] : server.GetItems()) {
        if (++installs > kMostInstalls) break;
        journal.SetItem(item->Version(), *item);
        Require(readsBack(), "a journal's file reads back as another after a record is added");
    }
    if (!journal.SaveConfig()) return;
    Require(readsBack(), "a rewritten journal reads back as another");
    VersionFileHelper rewritten;
    rewritten.LoadFromCache(file);
    Require(rewritten.ToText() == journal.ToText(), "a rewritten journal writes other lines");
}

void VersionList(Input input) {
    VersionListHelper versions;
    versions.LoadFromStr(AsText(input));
    for (const std::string& version : versions.ListVersions()) {
        Require(versions.GetPathByStr(version).has_value(), "a listed version has no path");
    }
}

// ---- Bundles

/// A damaged bundle or asset is refused with an error, never a crash.
void BundleFile(Input input) {
    std::shared_ptr<Engine::Bundle> bundle;
    if (!Engine::Guarded("Fuzz Bundle",
                         [&] { bundle = Engine::Bundle::FromBytes("fuzz.u", std::string(AsText(input))); }))
        return;
    for (const std::string& entry : bundle->Entries()) {
        Engine::Guarded("Fuzz Bundle", [&] { bundle->Read(entry); });
    }
}

/// The first byte picks the decoder that the rest goes to, as if it were a file of that kind inside a bundle.
void AssetFile(Input input) {
    static constexpr std::array kFiles = {"a.clip", "a.timeline", "a.navmesh", "a.template", "a.atlas",
                                          "a.wav",  "a.ogg",      "a.glb",     "a.json",     "a.material"};
    if (input.empty()) return;
    const char* file = kFiles[input[0] % kFiles.size()];
    const std::string bytes(AsText(input.subspan(1)));
    Engine::Guarded("Fuzz Asset", [&] {
        Engine::Bundle::FromBytes("fuzz.u", Content::BundleWriter().Add(file, bytes).Pack())->LoadAll();
    });
}

void Picture(Input input) {
    Engine::Guarded("Fuzz Picture", [&] { Engine::Image::Decode(input, "fuzz.png"); });
}

// ---- Markup

constexpr char32_t kGuard = U'\u2060';

/// What a player wrote shows exactly as written, wherever it is put.
void Markup(Input input) {
    const std::string_view text = AsText(input);
    for (const bool obeyTags : {true, false}) Engine::ReadStyledText(text, obeyTags);
    Engine::StripMarkup(text);

    // Literal text is kept apart by invisible guards, which a label drops wherever they come from.
    std::u32string characters = Engine::Utf8::Decode(text);
    std::erase(characters, kGuard);
    const std::string clean = Engine::Utf8::Encode(characters);
    const std::string literal = Engine::Literal(clean);
    Require(Engine::StripMarkup(literal) == clean, "literal text does not show as written");
    Require(Engine::StripMarkup("[ff0000][b]" + literal + "[/b][-]") == clean,
            "literal text inside markup does not show as written");
}

const std::array kTargets = {
    Target{"frames", &Frames, &FrameSeeds},
    Target{"file-list", &FileList},
    Target{"version-list", &VersionList},
    Target{"journal", &Journal},
    Target{"bundle", &BundleFile},
    Target{"asset", &AssetFile},
    Target{"picture", &Picture},
    Target{"markup", &Markup},
    Target{"requests", &Requests, &RequestSeeds},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

}  // namespace Fuzz
