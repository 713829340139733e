/// One file list, or the local journal, which has the same lines:
///
///     v>1_0_2            the files below came with this version
///     d>ui               enters a folder
///     main.u,9f3c,512,   a file: name, hash, size and a text that is only carried along
///     <>                 leaves the folder
///     ->ld.u,77ab,96,    a dead line: a later record of the journal has superseded it
#pragma once

#include <span>

#include "engine/base/OrderedMap.h"
#include "platform/Files.h"
#include "resources/update/VersionTree.h"

class VersionFileHelper {
public:
    /// By local path, in the order in which each path first appeared.
    using Items = Engine::OrderedMap<std::string_view, std::unique_ptr<VFileEx>>;

    /// Damaged lines are logged and skipped; the result tells whether there were none.
    bool LoadFromStr(std::string_view text);
    /// Also makes this the file that is written to. False when it does not exist.
    bool LoadFromCache(const Platform::Path& file);

    const Items& GetItems() const { return DicInfos; }
    const VFileEx* GetItem(std::string_view localPath) const;

    /// Puts a copy of another list's entry under `version`, in place of any entry of its path.
    void SetItemWithoutWrite(int32_t version, const VFileEx& item);
    /// The same, and appends its record to the file and marks the line that it supersedes as dead.
    void SetItem(int32_t version, const VFileEx& item);
    /// An entry of another list, and the version to put it under.
    struct Entry {
        int32_t version;
        const VFileEx* item;
    };
    /// `SetItem` for each entry, in order, with one wait for the disk for them all.
    void SetItems(std::span<const Entry> entries);
    /// Marks the lines of that path's entry dead and forgets it, so that the file counts as never installed. False when
    /// there is none, or the file cannot be written.
    bool RemoveItem(std::string_view localPath);
    /// For whoever publishes a list.
    void AddFile(int32_t version, std::string_view localPath, std::string hash, int32_t size);

    std::string ToText() const;
    /// Rewrites the file without its dead lines. Load it again before the next `SetItem`. False, after a log line,
    /// when it fails.
    bool SaveConfig() const;

private:
    class Reader;

    VGroup& OverwriteVersionGroup(int32_t version);
    VFileEx& Put(int32_t version, VFolder::Chain chain, const VFile& file, std::string_view localPath);
    VFileEx& Add(std::unique_ptr<VFileEx> item);
    void TakeOutOfGroup(VFileEx& item);

    Platform::Path m_strFilePath;
    Items DicInfos;
    std::map<int32_t, VGroup> m_dicVersion;
    /// The end of the file, where the next record goes.
    int32_t m_nSeekIndex = 0;
    bool m_lastLineIsOpen = false;
};
