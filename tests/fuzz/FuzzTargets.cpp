#include "tests/fuzz/FuzzTargets.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/utility/Strings.h"
#include "data/TableSet.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/base/Utf8.h"
#include "engine/render/Image.h"
#include "engine/text/Markup.h"
#include "features/activity/ActivityMessages.h"
#include "net/MsgMap.h"
#include "net/MsgProcesser.h"
#include "net/NetMsgTypeDef.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"
#include "platform/Files.h"
#include "resources/update/VersionFileHelper.h"
#include "resources/update/VersionListHelper.h"
#include "resources/update/VersionUtil.h"
#include "sandbox/server/Handlers.h"
#include "tests/fuzz/Messaging.h"
#include "tests/fuzz/Readers.h"
#include "tests/fuzz/Requests.h"
#include "tests/support/Folders.h"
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
/// The first byte of a stream that cuts it into pieces of 2,332 bytes, the most it can.
constexpr char kLargestPieces = 63;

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
    UseTables();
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
    // Some records are read by the type that a table gives their id.
    UseTables();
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

/// The body of the list of open activities, whose records are laid out by the types of their activities.
void Activities(Input input) {
    UseTables();
    using Msg = GameMsg_S2C_SyncAllActivityData;
    const size_t size = std::min(input.size(), static_cast<size_t>(kMaxFrameSize - kFrameHeaderSize));
    const size_t total = size + kFrameHeaderSize;
    std::vector<uint8_t> frame = {static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8),
                                  static_cast<uint8_t>(Msg::kId), static_cast<uint8_t>(Msg::kId >> 8)};
    frame.insert(frame.end(), input.begin(), input.begin() + static_cast<std::ptrdiff_t>(size));

    RoundTrip receiver;
    ReadBuffer buffer(kBufferSize);
    EveryMessage().Feed(frame, buffer, receiver);
}

/// What the sandbox lists for the two players: every activity of the sample tables, each with its record.
std::vector<std::string> ActivitySeeds() {
    const SentFrames sent = FramesSentToPlayers();
    const auto list = sent.find(GameMsg_S2C_SyncAllActivityData::kId);
    if (list == sent.end()) Engine::Fail("the sandbox lists no activities");
    return {list->second.substr(kFrameHeaderSize)};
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

const Platform::Path& JournalFile() {
    return ScratchFile("journal");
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

constexpr std::array kAssetFiles = {"a.clip", "a.timeline", "a.navmesh", "a.template", "a.atlas",
                                    "a.wav",  "a.ogg",      "a.glb",     "a.json",     "a.material"};

/// The first byte picks the decoder that the rest goes to, as if it were a file of that kind inside a bundle.
void AssetFile(Input input) {
    if (input.empty()) return;
    const char* file = kAssetFiles[input[0] % kAssetFiles.size()];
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

// ---- Seeds, from what the content build wrote

/// Of each kind, so that the seeds stay quick to replay.
constexpr size_t kSeedsOfAKind = 4;

/// The package's bundles, in a stable order.
const std::vector<Platform::Path>& PackagedBundles() {
    static const std::vector<Platform::Path> bundles = [] {
        std::vector<Platform::Path> found;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Built("package"))) {
            if (file.is_regular_file() && file.path().extension() == ".u") found.push_back(file.path());
        }
        std::ranges::sort(found);
        return found;
    }();
    return bundles;
}

/// A few small bundles of each folder.
std::vector<std::string> BundleSeeds() {
    std::map<Platform::Path, size_t> taken;
    std::vector<std::string> seeds;
    for (const Platform::Path& bundle : PackagedBundles()) {
        if (Platform::FileSize(bundle) > static_cast<int64_t>(kLongestSeed)) continue;
        if (taken[bundle.parent_path()]++ < kSeedsOfAKind) seeds.push_back(*Platform::ReadText(bundle));
    }
    return seeds;
}

/// By extension, with its dot: a few of the small files that the packaged bundles hold.
const std::map<std::string, std::vector<std::string>>& FilesInBundles() {
    static const std::map<std::string, std::vector<std::string>> files = [] {
        std::map<std::string, std::vector<std::string>> found;
        for (const Platform::Path& path : PackagedBundles()) {
            const auto bundle = Engine::Bundle::FromBytes(path.string(), *Platform::ReadText(path));
            for (const std::string& entry : bundle->Entries()) {
                std::vector<std::string>& ofKind = found[Platform::Path(entry).extension().string()];
                if (ofKind.size() == kSeedsOfAKind) continue;
                std::string bytes = bundle->Read(entry);
                if (bytes.size() < kLongestSeed) ofKind.push_back(std::move(bytes));
            }
        }
        return found;
    }();
    return files;
}

std::vector<std::string> FilesOfKind(const std::string& extension) {
    const auto found = FilesInBundles().find(extension);
    return found == FilesInBundles().end() ? std::vector<std::string>() : found->second;
}

/// Each file of a kind that the asset target takes, behind the byte that picks its decoder.
std::vector<std::string> AssetSeeds() {
    std::vector<std::string> seeds;
    for (size_t kind = 0; kind < kAssetFiles.size(); ++kind) {
        for (const std::string& bytes : FilesOfKind(Platform::Path(kAssetFiles[kind]).extension().string()))
            seeds.push_back(static_cast<char>(kind) + bytes);
    }
    return seeds;
}

/// The small QOI and PNG pictures of the bundles, and a corner of a JPEG one, since those are large.
std::vector<std::string> PictureSeeds() {
    constexpr int kCorner = 48;
    std::vector<std::string> seeds = FilesOfKind(".qoi");
    std::ranges::copy(FilesOfKind(".png"), std::back_inserter(seeds));
    for (const Platform::Path& path : PackagedBundles()) {
        const auto bundle = Engine::Bundle::FromBytes(path.string(), *Platform::ReadText(path));
        for (const std::string& entry : bundle->Entries()) {
            if (!entry.ends_with(".jpg")) continue;
            const std::string bytes = bundle->Read(entry);
            const Engine::Image whole =
                Engine::Image::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, entry);
            Engine::Image corner(kCorner, kCorner);
            corner.Paste(0, kCorner - whole.Height(), whole);
            const std::vector<uint8_t> jpeg = corner.EncodeJpeg();
            seeds.emplace_back(jpeg.begin(), jpeg.end());
            return seeds;
        }
    }
    return seeds;
}

std::string PackagedFileList() {
    return Platform::ReadText(Built("package") / VersionUtil::CONFIG_VERSION_SINGLE).value_or("");
}

std::vector<std::string> FileListSeeds() {
    return {Head(PackagedFileList(), kLongestSeed)};
}

std::vector<std::string> VersionListSeeds() {
    const Platform::Path list = Built("server/content/android") / VersionUtil::CONFIG_VERSION_MAIN;
    return {Platform::ReadText(list).value_or("")};
}

/// The packaged list as the first run leaves it in the journal, and a journal into which an update has since
/// written, each followed by a list of what is installed next.
std::vector<std::string> JournalSeeds() {
    constexpr size_t kHalf = kLongestSeed / 2;
    const std::string packaged = Head(PackagedFileList(), kHalf);
    VersionFileHelper list;
    list.LoadFromStr(packaged);
    VersionFileHelper newer;
    for (int count = 0; const auto& [path, item] : list.GetItems()) {
        if (count++ % 3 == 0)
            newer.AddFile(VersionUtil::TransVersion_Str2Num("1_0_1"), path, "0f" + item->m_strHash, 1);
    }
    const std::string update = Head(newer.ToText(), kHalf / 2);

    const Platform::Path& file = JournalFile();
    Platform::WriteAtomically(file, packaged);
    VersionFileHelper journal;
    journal.LoadFromCache(file);
    VersionFileHelper installed;
    installed.LoadFromStr(update);
    for (const auto& [path, item] : installed.GetItems()) journal.SetItem(item->Version(), *item);
    const std::string written = Platform::ReadText(file).value_or("");
    return {packaged + '\0' + update, Head(written, kHalf) + '\0' + Head(update, kHalf / 4)};
}

/// The texts of the game that hold markup.
std::vector<std::string> MarkupSeeds() {
    constexpr size_t kMost = 32;
    std::vector<std::string> seeds;
    for (const Platform::Path& path : PackagedBundles()) {
        if (path.string().find("/localize/") == std::string::npos) continue;
        const auto bundle = Engine::Bundle::FromBytes(path.string(), *Platform::ReadText(path));
        for (const std::string& entry : bundle->Entries()) {
            const std::string text = bundle->Read(entry);
            for (const std::string_view line : Common::Split(text, '\n')) {
                if (line.find('[') != std::string_view::npos && seeds.size() < kMost) seeds.emplace_back(line);
            }
        }
    }
    return seeds;
}

const std::array kTargets = {
    Target{"frames", &Frames, &FrameSeeds},
    Target{"file-list", &FileList, &FileListSeeds},
    Target{"version-list", &VersionList, &VersionListSeeds},
    Target{"journal", &Journal, &JournalSeeds},
    Target{"bundle", &BundleFile, &BundleSeeds},
    Target{"asset", &AssetFile, &AssetSeeds},
    Target{"picture", &Picture, &PictureSeeds},
    Target{"markup", &Markup, &MarkupSeeds},
    Target{"requests", &Requests, &RequestSeeds},
    Target{"activities", &Activities, &ActivitySeeds},
    Target{"tables", &Table, &TableSeeds},
    Target{"package-info", &PackageInformation, &PackageInformationSeeds},
    Target{"sandbox-state", &SandboxState, &SandboxStateSeeds},
    Target{"sandbox-journal", &SandboxJournal, &SandboxJournalSeeds},
    Target{"messaging", &Messaging, &MessagingSeeds},
    Target{"chat", &ChatAttachment, &ChatAttachmentSeeds},
    Target{"voice", &VoiceMessage, &VoiceMessageSeeds},
};

}  // namespace

namespace {

struct TablesInUse {
    const Common::TableSet tables = Common::TableSet::Load(Testing::ContentFolder() / "package");
    const Common::TableSet::Scope scope{tables};
};

/// Not ended with the process, like the client systems.
TablesInUse* tablesInUse = nullptr;

}  // namespace

void UseTables() {
    if (!tablesInUse) tablesInUse = new TablesInUse;
}

void EndKeptState() {
    EndClientSystems();
    delete std::exchange(tablesInUse, nullptr);
}

Platform::Path Built(std::string_view path) {
    return Testing::ContentFolder() / path;
}

std::string Head(std::string_view text, size_t size) {
    if (text.size() <= size) return std::string(text);
    const size_t end = text.rfind('\n', size - 1);
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

const Platform::Path& ScratchFile(std::string_view name) {
    struct Scratch {
        Platform::Path file;
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            std::filesystem::remove(file.string() + ".cache", ignored);
        }
    };
    static std::map<std::string, Scratch, std::less<>> files;
    auto found = files.find(name);
    if (found == files.end()) {
        const Platform::Path file =
            std::filesystem::temp_directory_path() / fmt::format("glimmerly-fuzz-{}.{}", name, ::getpid());
        found = files.emplace(std::string(name), Scratch{file}).first;
    }
    return found->second.file;
}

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
