#include "resources/update/VersionFileHelper.h"

#include "core/utility/Strings.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "platform/OutputFile.h"
#include "resources/update/SeekWriteHelper.h"
#include "resources/update/VersionUtil.h"

namespace Log = Engine::Log;
using namespace VersionUtil;

/// Follows the tag lines to know where each file line belongs.
class VersionFileHelper::Reader {
public:
    explicit Reader(VersionFileHelper& list) : m_list(list) {}

    /// False for a damaged line.
    bool ReadLine(std::string_view line, int32_t offset) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with(KEY_DELETE)) return true;

        if (line.starts_with(KEY_VERSION)) {
            EnterVersion(line.substr(KEY_VERSION.size()));
        } else if (line.starts_with(KEY_FOLDER_BEGIN)) {
            EnterFolder(line.substr(KEY_FOLDER_BEGIN.size()));
        } else if (line.starts_with(KEY_FOLDER_END)) {
            LeaveFolder();
        } else {
            return ReadFile(line, offset);
        }
        return true;
    }

private:
    void EnterVersion(std::string_view version) {
        m_group = &m_list.OverwriteVersionGroup(TransVersion_Str2Num(version));
        m_folder = &m_group->m_RootFolder;
        m_excessDepth = 0;
    }

    void EnterFolder(std::string_view name) {
        if (!m_folder) return;
        if (m_folder->m_nDepth == VFolder::kMaxDepth) {
            ++m_excessDepth;
        } else {
            m_folder = &m_folder->CreateChildFolder(std::string(name));
        }
    }

    void LeaveFolder() {
        if (m_excessDepth > 0) {
            --m_excessDepth;
        } else if (m_folder && !m_folder->IsRoot()) {
            m_folder = m_folder->m_ParentNode;
        }
    }

    bool ReadFile(std::string_view line, int32_t offset) {
        if (!m_folder) {
            Log::Error("VersionFileHelper LoadFromPath, pFolderNode can not be null, file start without [v] : {}",
                       line);
            return false;
        }
        if (m_excessDepth > 0) {
            Log::Error("VersionItemEx GetPath, out of stack");
            return false;
        }
        std::unique_ptr<VFileEx> item = VFileEx::CreateItem(line, offset, *m_group, *m_folder);
        if (!item) return false;
        if (const auto first = m_list.DicInfos.find(item->LocalPath()); first != m_list.DicInfos.end()) {
            Log::Error("VersionFileHelper LoadFromPath, Already Key : {}", item->LocalPath());
            first->second->m_skippedLines.push_back(offset);
        } else {
            m_folder->AddItem({}, m_list.Add(std::move(item)));
        }
        return true;
    }

    VersionFileHelper& m_list;
    VGroup* m_group = nullptr;
    VFolder* m_folder = nullptr;
    /// Folders entered beyond the deepest that is kept.
    int m_excessDepth = 0;
};

bool VersionFileHelper::LoadFromStr(std::string_view text) {
    const std::vector<std::string_view> lines = Common::Split(Platform::WithoutByteOrderMark(text), '\n');
    DicInfos.reserve(lines.size());
    Reader reader(*this);
    bool intact = true;
    for (const std::string_view line : lines)
        intact &= reader.ReadLine(line, static_cast<int32_t>(line.data() - text.data()));
    m_nSeekIndex = static_cast<int32_t>(text.size());
    m_lastLineIsOpen = !text.empty() && !text.ends_with('\n');
    return intact;
}

bool VersionFileHelper::LoadFromCache(const Platform::Path& file) {
    m_strFilePath = file;
    const auto text = Platform::ReadText(file);
    if (text) LoadFromStr(*text);
    return text.has_value();
}

const VFileEx* VersionFileHelper::GetItem(std::string_view localPath) const {
    const auto found = DicInfos.find(localPath);
    return found == DicInfos.end() ? nullptr : found->second.get();
}

void VersionFileHelper::SetItemWithoutWrite(int32_t version, const VFileEx& item) {
    Put(version, item.ListCachePath(), item, item.LocalPath());
}

void VersionFileHelper::SetItem(int32_t version, const VFileEx& item) {
    const Entry entry{version, &item};
    SetItems({&entry, 1});
}

void VersionFileHelper::SetItems(std::span<const Entry> entries) {
    SeekWriteHelper writer(m_strFilePath);
    writer.BeginWrite();
    // Where each record's file line lands, kept only once every record is on the disk.
    std::vector<std::pair<VFileEx*, int32_t>> lines;
    int32_t end = m_nSeekIndex;
    bool lastLineIsOpen = m_lastLineIsOpen;
    for (const auto& [version, item] : entries) {
        // The old line dies first. A crash before the new one is whole then costs a download, and misleads nobody.
        const VFileEx* old = GetItem(item->LocalPath());
        if (old && old->m_nSeekIndex != VFileEx::kNoLine)
            writer.AddWriteTask(old->m_nSeekIndex, std::string(KEY_DELETE));
        if (old) {
            for (const int32_t line : old->m_skippedLines) writer.AddWriteTask(line, std::string(KEY_DELETE));
        }

        VFileEx& added = Put(version, item->ListCachePath(), *item, item->LocalPath());
        std::string folderLines;
        for (const VFolder* folder = added.m_ParentFolder; !folder->IsRoot(); folder = folder->m_ParentNode) {
            folderLines.insert(0, folder->FullStringForWrite());
        }
        const std::string lead =
            (lastLineIsOpen ? "\n" : "") + added.m_VersionGroup->FullStringForWrite() + folderLines;
        const std::string record = lead + added.FullStringForWrite();
        writer.AddWriteTask(end, record);
        // A later entry of the same path kills this line as it would a line of the file.
        added.m_nSeekIndex = end + static_cast<int32_t>(lead.size());
        lines.emplace_back(&added, added.m_nSeekIndex);
        end += static_cast<int32_t>(record.size());
        lastLineIsOpen = false;
    }
    if (!writer.EndWrite()) {
        for (const auto& [added, line] : lines) added->m_nSeekIndex = VFileEx::kNoLine;
        return;
    }
    m_nSeekIndex = end;
    m_lastLineIsOpen = lastLineIsOpen;
}

bool VersionFileHelper::RemoveItem(std::string_view localPath) {
    const auto found = DicInfos.find(localPath);
    if (found == DicInfos.end()) return false;
    VFileEx& item = *found->second;
    SeekWriteHelper writer(m_strFilePath);
    writer.BeginWrite();
    if (item.m_nSeekIndex != VFileEx::kNoLine) writer.AddWriteTask(item.m_nSeekIndex, std::string(KEY_DELETE));
    for (const int32_t line : item.m_skippedLines) writer.AddWriteTask(line, std::string(KEY_DELETE));
    if (!writer.EndWrite()) return false;
    TakeOutOfGroup(item);
    DicInfos.erase(found);
    return true;
}

void VersionFileHelper::AddFile(int32_t version, std::string_view localPath, std::string hash, int32_t size) {
    const std::vector<std::string_view> names = Common::Split(localPath, '/');
    const std::vector<std::string> folders(names.begin(), names.end() - 1);
    Put(version, folders, {std::string(names.back()), std::move(hash), size}, localPath);
}

std::string VersionFileHelper::ToText() const {
    std::string text;
    for (const auto& [version, group] : m_dicVersion) {
        text += group.FullStringForWrite();
        group.m_RootFolder.WriteContents(text);
    }
    return text;
}

bool VersionFileHelper::SaveConfig() const {
    return Engine::Guarded("VersionFileHelper SaveConfig", [&] {
        const Platform::Path draft = m_strFilePath.string() + ".cache";
        Platform::OutputFile file(draft);
        file.Truncate();
        file.Write(Platform::AsBytes(ToText()));
        file.Sync();
        std::filesystem::rename(draft, m_strFilePath);
        Platform::SyncFolder(m_strFilePath.parent_path());
    });
}

VGroup& VersionFileHelper::OverwriteVersionGroup(int32_t version) {
    return m_dicVersion.try_emplace(version, version).first->second;
}

VFileEx& VersionFileHelper::Put(int32_t version, VFolder::Chain chain, const VFile& file, std::string_view localPath) {
    VFileEx* item = nullptr;
    if (const auto found = DicInfos.find(localPath); found == DicInfos.end()) {
        item = &Add(std::make_unique<VFileEx>(file, std::string(localPath)));
    } else {
        item = found->second.get();
        TakeOutOfGroup(*item);
        static_cast<VFile&>(*item) = file;
        item->m_nSeekIndex = VFileEx::kNoLine;
        item->m_skippedLines.clear();
    }
    // Only now, since taking the old entry out may have removed this very group.
    OverwriteVersionGroup(version).AddOne(chain, *item);
    return *item;
}

VFileEx& VersionFileHelper::Add(std::unique_ptr<VFileEx> item) {
    VFileEx& added = *item;
    DicInfos.emplace(added.LocalPath(), std::move(item));
    return added;
}

void VersionFileHelper::TakeOutOfGroup(VFileEx& item) {
    item.m_VersionGroup->DelOne(item);
    if (item.m_VersionGroup->IsEmpty()) m_dicVersion.erase(item.Version());
}
