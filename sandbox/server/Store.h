/// What the sandbox remembers from run to run: accounts, roles, and each feature's section of either or of the world.
///
///     struct VipSection {
///         static constexpr const char* kSection = "vip";
///         uint8_t level = 0;
///         FIELDS(level)
///     };
///     role.Section<VipSection>().level = 3;
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/base/Json.h"
#include "engine/reflect/TypeOf.h"
#include "platform/Files.h"
#include "sandbox/server/Journal.h"

namespace Sandbox {

/// Not copied: the store keeps track of each record by its address.
class Sections {
public:
    Sections() = default;
    Sections(const Sections&) = delete;
    Sections& operator=(const Sections&) = delete;

    /// Made with its defaults on first use. Changes need no further call: the store looks at the record again.
    template <Engine::HasFields T>
    T& Section() {
        (void)kKnown<T>;
        MarkChanged();
        return Find(T::kSection, Engine::TypeOf<T>()).template As<T>();
    }

    /// One of the many sections of a kind, told apart by their keys, such as the album of each role. In the world's
    /// own sections, each is journaled on its own, and only when it changes.
    template <Engine::HasFields T>
    T& Section(std::string_view key) {
        (void)kKnown<T>;
        MarkChanged();
        return Find(KeyedName(T::kSection, key), Engine::TypeOf<T>()).template As<T>();
    }

    /// To read: null when there is none, and the store does not look at it again for it.
    template <Engine::HasFields T>
    const T* FindSection(std::string_view key) {
        return FindToRead<T>(KeyedName(T::kSection, key));
    }
    template <Engine::HasFields T>
    const T* FindSection() {
        return FindToRead<T>(T::kSection);
    }

    /// Has the store look at this record when it next commits. `Section` and the store's lookups do so themselves, and
    /// the game does it for the records of a session that it has handled.
    void MarkChanged() {
        if (!m_changed && m_changes) m_changes->push_back(this);
        m_changed = true;
    }

    /// Replaces every section. Throws when a section is not what its kind reads.
    void LoadSections(const Engine::Json& json);
    Engine::Json SaveSections() const;

private:
    /// Every kind of section that this program uses is known before the store loads, so that each is checked then.
    /// A section of a kind it does not know stays text, for the programs that do.
    static bool Know(const char* name, const Engine::Type& type);
    template <class T>
    static inline const bool kKnown = Know(T::kSection, Engine::TypeOf<T>());

    struct Entry {
        std::string stored;
        Engine::Value value;
        /// Of the world's sections, each of which the store looks at on its own: found since the last commit, and
        /// the text as last committed.
        bool found = false;
        std::string savedText;
    };

    friend class Store;

    static std::string KeyedName(std::string_view kind, std::string_view key);
    template <class T>
    const T* FindToRead(const std::string& name) {
        (void)kKnown<T>;
        if (!m_entries.contains(name)) return nullptr;
        return &Find(name, Engine::TypeOf<T>(), false).template As<T>();
    }
    Engine::Ref Find(const std::string& name, const Engine::Type& type, bool changes = true);
    /// Replaces the section of that name. Throws when it is not what its kind reads.
    void LoadSection(const std::string& name, const Engine::Json& section);

    std::map<std::string, Entry> m_entries;
    /// The store's list of the records to look at, which this one is on while `m_changed`.
    std::vector<Sections*>* m_changes = nullptr;
    /// The record with its sections, as the file has it, and its text there; the world's sections have theirs each.
    Engine::Json (*m_write)(const Sections& record) = nullptr;
    /// Where the file keeps the record: its list and its place in it. The world's own sections are in no list.
    const char* m_list = nullptr;
    size_t m_index = 0;
    bool m_changed = false;
    /// As last committed.
    std::string m_savedText;
};

struct Account : Sections {
    std::string name;
    uint32_t roleId = 0;  ///< 0 until the account has a role.
    FIELDS(name, roleId)
};

struct Role : Sections {
    uint32_t id = 0;
    std::string name;
    bool simulated = false;  ///< Played by the sandbox, as company.
    FIELDS(id, name, simulated)
};

/// Its own sections are the world's. Accounts and roles keep their addresses, and are never taken away.
///
/// What a step of the game changed is committed to a journal beside the file before anything that it answered goes
/// out, with one wait for the disk for the whole step; now and then the file is written whole and the journal emptied.
class Store : public Sections {
public:
    /// With no file, nothing is kept. The journal's changes since the file was written are read as well. Throws when
    /// either is damaged, so that neither is overwritten.
    explicit Store(Platform::Path file);

    /// Where the journal of a store's file is.
    static Platform::Path JournalFile(const Platform::Path& storeFile);

    Account* FindAccount(std::string_view name);
    Account& AddAccount(std::string name);

    /// False once the largest role id has been handed out.
    bool CanAddRole() const;
    Role* FindRole(uint32_t id);
    Role* FindRoleNamed(std::string_view name);
    std::deque<Role>& Roles();

    /// Writes each record that was looked at and has changed, or was added, to the journal, and returns once the
    /// journal is on the disk. Throws when it cannot: what was answered on the strength of it must not go out.
    void Commit();
    /// Commits, then writes the file when anything was committed since it was last written, and empties the journal.
    void Save();

private:
    friend class Game;

    Role& AddRole(std::string name);
    uint32_t LargestRoleId() const;
    /// Gives the number of the journal's last change that the file holds.
    uint64_t Load(std::string_view text);
    void Replay(const std::string& change);
    void CheckRoleIds() const;
    /// From now on the record's changes are looked at.
    template <class Record>
    void Keep(Record& record, const char* list, size_t index);
    /// Brings the saved text of each record that was looked at up to date, and gives those whose text changed; the
    /// world is among them when any of its sections did, which `m_changedSections` names.
    std::vector<const Sections*> TakeChanges();
    /// Brings the saved text of each of the world's sections that was found up to date, and names in
    /// `m_changedSections` those whose text changed.
    bool TakeChangedSections();
    /// `{name: section, ...}` of the world's sections named, each as last committed.
    std::string SectionsText(const std::vector<std::string>& names) const;

    Platform::Path m_file;
    Journal m_journal;
    /// The journal holds changes that the file lacks.
    bool m_unsaved = false;
    std::vector<Sections*> m_changedRecords;
    std::vector<std::string> m_changedSections;
    std::deque<Account> m_accounts;
    std::deque<Role> m_roles;
};

}  // namespace Sandbox
