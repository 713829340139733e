/// A file list in memory: version groups hold folders, and folders hold file entries.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class VFolder;
struct VGroup;

/// One file line: "name,hash,size,dynamic".
struct VFile {
    /// The hash of a file that its version deletes.
    static constexpr std::string_view kDeleted = "[del]";

    std::string m_strName;
    std::string m_strHash;
    int32_t m_nSize = 0;
    /// Carried through unchanged.
    std::string m_strDynamic;

    /// Returns how many of the line's parts are not empty.
    int ParseData(std::string_view line);
    std::string FullStringForWrite() const;
};

/// A file line at its place in a tree.
class VFileEx : public VFile {
public:
    enum class Match : uint8_t { Same, OlderVersion, OtherPath, OtherHash };

    static constexpr int32_t kNoLine = -1;

    VFileEx(VFile file, std::string localPath) : VFile(std::move(file)), m_localPath(std::move(localPath)) {}

    /// Null, after a log line, when the line is too short. The entry is not added to the folder.
    static std::unique_ptr<VFileEx> CreateItem(std::string_view line, int32_t offset, VGroup& group, VFolder& folder);
    /// Anything but `Same` means that the server's file is to be fetched.
    static Match Equals(const VFileEx& local, const VFileEx& server);

    int32_t Version() const;
    const std::string& LocalPath() const { return m_localPath; }
    /// The names of the folders above it, outermost first.
    std::vector<std::string> ListCachePath() const;

    /// Where its line starts in the journal, in bytes.
    int32_t m_nSeekIndex = kNoLine;
    /// Later lines of the same path in a damaged journal, which reading skips. They die with the entry's own line,
    /// or else the next reading would take one of them for the entry.
    std::vector<int32_t> m_skippedLines;
    VGroup* m_VersionGroup = nullptr;
    VFolder* m_ParentFolder = nullptr;

private:
    friend class VFolder;

    std::string m_localPath;
    std::list<VFileEx*>::iterator m_placeInFolder;
};

class VFolder {
public:
    using Chain = std::span<const std::string>;

    /// The most folders in a chain, the root included.
    static constexpr int kMaxDepth = 29;

    VFolder(std::string name, VFolder* parent);
    VFolder(const VFolder&) = delete;
    VFolder& operator=(const VFolder&) = delete;

    bool IsRoot() const { return !m_ParentNode; }
    bool IsEmpty() const { return DicFolders.empty() && ListItems.empty(); }
    std::string FullStringForWrite() const;
    /// Appends the lines of everything inside it.
    void WriteContents(std::string& text) const;

    /// The child of that name, made when it is missing.
    VFolder& CreateChildFolder(const std::string& name);
    /// Adds the entry at the end of a chain of folders, making those that are missing.
    void AddItem(Chain chain, VFileEx& item);
    /// Takes the entry out again, along with the folders that this leaves empty.
    void DelItem(Chain chain, VFileEx& item);

    const std::string m_strName;
    VFolder* const m_ParentNode;
    const std::string m_strFullPath;
    const int m_nDepth;

private:
    std::map<std::string, VFolder> DicFolders;
    std::list<VFileEx*> ListItems;
};

/// The files that one version brought.
struct VGroup {
    explicit VGroup(int32_t version) : m_nVersion(version) {}

    void AddOne(VFolder::Chain chain, VFileEx& item);
    void DelOne(VFileEx& item) { m_RootFolder.DelItem(item.ListCachePath(), item); }
    bool IsEmpty() const { return m_RootFolder.IsEmpty(); }
    std::string FullStringForWrite() const;

    const int32_t m_nVersion;
    VFolder m_RootFolder{"", nullptr};
};
