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

    /// Has the store look at this record when it next saves. `Section` and the store's lookups do so themselves, and
    /// the game does it for the records of a session that it has handled.
    void MarkChanged() {
        if (!m_changed && m_changes) m_changes->push_back(this);
        m_changed = true;
    }

    /// Throws when a section is not what its kind reads.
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
    };

    friend class Store;

    Engine::Ref Find(const std::string& name, const Engine::Type& type);

    std::map<std::string, Entry> m_entries;
    /// The store's list of the records to look at, which this one is on while `m_changed`.
    std::vector<Sections*>* m_changes = nullptr;
    /// The record with its sections, as the file has it, and its text there.
    Engine::Json (*m_write)(const Sections& record) = nullptr;
    bool m_changed = false;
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

/// Its own sections are the world's. Accounts and roles keep their addresses.
class Store : public Sections {
public:
    /// With no file, nothing is kept. Throws when the file is damaged, so that it is not overwritten.
    explicit Store(Platform::Path file);

    Account* FindAccount(std::string_view name);
    Account& AddAccount(std::string name);

    /// False once the largest role id has been handed out.
    bool CanAddRole() const;
    Role* FindRole(uint32_t id);
    Role* FindRoleNamed(std::string_view name);
    std::deque<Role>& Roles();

    /// Writes the file when a record that was looked at has changed, or one was added.
    void Save();

private:
    friend class Game;

    Role& AddRole(std::string name);
    uint32_t LargestRoleId() const;
    void Load(std::string_view text);
    /// From now on the record's changes are looked at.
    template <class Record>
    void Keep(Record& record);
    /// Brings the saved text of each record that was looked at up to date. Tells whether any changed.
    bool RefreshTexts();

    Platform::Path m_file;
    bool m_added = false;
    std::vector<Sections*> m_changedRecords;
    std::deque<Account> m_accounts;
    std::deque<Role> m_roles;
};

}  // namespace Sandbox
