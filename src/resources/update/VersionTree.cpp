/*
 * Builds, changes and writes out the tree behind a file list. An entry is parsed from its line by
 * CreateItem and placed by VGroup::AddOne, which walks down a chain of folder names and makes the
 * missing ones. Folders hold plain pointers to entries and do not own them, while each entry
 * points back to its group and folder and remembers its place there. Those links have to stay in
 * step: version, folder chain and removal are all worked out from them.
 */
#include "resources/update/VersionTree.h"

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "resources/update/VersionUtil.h"

namespace Log = Engine::Log;
using namespace VersionUtil;

namespace {

// Enough for name, hash and size, as in "a.txt,ab12,500"; the fourth part may be empty.
constexpr int kRequiredParts = 3;

}  // namespace

int VFile::ParseData(std::string_view line) {
    int filledParts = 0;
    const auto nextPart = [&] {
        const std::string_view part = line.substr(0, line.find(','));
        // The last part has no comma after it, so its size plus one would run past the end of the
        // line without the minimum. Further calls then yield empty parts.
        line.remove_prefix(std::min(part.size() + 1, line.size()));
        if (!part.empty()) ++filledParts;
        return part;
    };
    m_strName = nextPart();
    m_strHash = nextPart();
    // A size that is no number becomes 0, yet still counts as a filled part.
    m_nSize = Common::ParseOrZero<int32_t>(nextPart());
    m_strDynamic = nextPart();
    return filledParts;
}

std::string VFile::FullStringForWrite() const {
    return fmt::format("{},{},{},{}\n", m_strName, m_strHash, m_nSize, m_strDynamic);
}

std::unique_ptr<VFileEx> VFileEx::CreateItem(std::string_view line, int32_t offset, VGroup& group, VFolder& folder) {
    VFile file;
    if (const int parts = file.ParseData(line); parts < kRequiredParts) {
        Log::Error("VersionReadWriteHelper.Item CreateItem, Line Length Error : {}, Count : {}", line, parts);
        return nullptr;
    }
    // The root's full path is empty and adds no slash, so a file directly under it has its bare
    // name as its path.
    std::string localPath = CombineUrl({folder.m_strFullPath, file.m_strName});
    auto item = std::make_unique<VFileEx>(std::move(file), std::move(localPath));
    item->m_nSeekIndex = offset;
    item->m_VersionGroup = &group;
    item->m_ParentFolder = &folder;
    return item;
}

VFileEx::Match VFileEx::Equals(const VFileEx& local, const VFileEx& server) {
    if (local.LocalPath() != server.LocalPath()) {
        Log::Error("AssetItem Equals, this is a !!Error!! Name Error means Dictionary Error, Check it");
        return Match::OtherPath;
    }
    if (local.m_strHash != server.m_strHash) return Match::OtherHash;
    // With equal hashes a local entry of the same or a newer version is current. Local 10203
    // against server 10300 gives OlderVersion, and the file is fetched despite the equal hash.
    if (local.Version() >= server.Version()) return Match::Same;
    Log::Warning("AssetItem Equals, Hash Same ,But Version Not Same, Version Build Tool has Some Error; {} {}  {}",
                 local.LocalPath(), local.Version(), server.Version());
    return Match::OlderVersion;
}

int32_t VFileEx::Version() const {
    return m_VersionGroup->m_nVersion;
}

std::vector<std::string> VFileEx::ListCachePath() const {
    std::vector<std::string> names;
    // Needs an entry that is in a folder. The root is left out, because AddItem and DelItem start
    // from it.
    for (const VFolder* folder = m_ParentFolder; !folder->IsRoot(); folder = folder->m_ParentNode) {
        names.push_back(folder->m_strName);
    }
    std::ranges::reverse(names);
    return names;
}

// The full path is built from m_strName, since name has been moved from by then; this relies on
// m_strName being declared first.
VFolder::VFolder(std::string name, VFolder* parent)
    : m_strName(std::move(name)),
      m_ParentNode(parent),
      m_strFullPath(parent ? CombineUrl({parent->m_strFullPath, m_strName}) : m_strName),
      m_nDepth(parent ? parent->m_nDepth + 1 : 1) {}

std::string VFolder::FullStringForWrite() const {
    return fmt::format("{}{}\n", KEY_FOLDER_BEGIN, m_strName);
}

void VFolder::WriteContents(std::string& text) const {
    for (const VFileEx* item : ListItems) text += item->FullStringForWrite();
    for (const auto& [name, child] : DicFolders) {
        text += child.FullStringForWrite();
        // A child's lines stand between its opening line and the closing tag, so the nesting alone
        // tells a reader where each file belongs.
        child.WriteContents(text);
        text.append(KEY_FOLDER_END).push_back('\n');
    }
}

VFolder& VFolder::CreateChildFolder(const std::string& name) {
    // The folder is built inside its map node, which never moves, so children can keep the pointer
    // to their parent.
    return DicFolders.try_emplace(name, name, this).first->second;
}

void VFolder::AddItem(Chain chain, VFileEx& item) {
    if (!chain.empty()) return CreateChildFolder(chain.front()).AddItem(chain.subspan(1), item);
    item.m_ParentFolder = this;
    // List iterators stay valid while other entries come and go, so DelItem can erase this one
    // without a search.
    item.m_placeInFolder = ListItems.insert(ListItems.end(), &item);
}

void VFolder::DelItem(Chain chain, VFileEx& item) {
    if (chain.empty()) {
        if (ListItems.empty()) return Log::Error("FolderNode DelItem, Empty ListItems : {}", m_strFullPath);
        // Erasing through an iterator that belongs to another folder's list would be undefined
        // behaviour.
        if (item.m_ParentFolder != this)
            return Log::Error("FolderNode DelItem, Del Fail : {} : {}", m_strFullPath, item.m_strName);
        ListItems.erase(item.m_placeInFolder);
        item.m_ParentFolder = nullptr;
        return;
    }
    if (DicFolders.empty()) return Log::Error("FolderNode DelItem, Empty Folder : {}", m_strFullPath);
    const auto child = DicFolders.find(chain.front());
    if (child == DicFolders.end())
        return Log::Error("FolderNode DelItem, Not Contains Folder : {} : {}", m_strFullPath, chain.front());
    child->second.DelItem(chain.subspan(1), item);
    // Done on the way back up, so a folder that is emptied by losing its last child goes as well.
    if (child->second.IsEmpty()) DicFolders.erase(child);
}

void VGroup::AddOne(VFolder::Chain chain, VFileEx& item) {
    item.m_VersionGroup = this;
    m_RootFolder.AddItem(chain, item);
}

std::string VGroup::FullStringForWrite() const {
    return fmt::format("{}{}\n", KEY_VERSION, TransVersion_Num2Str(m_nVersion));
}
