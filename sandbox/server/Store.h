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

class Sections {
public:
    /// Made with its defaults on first use. Changes need no further call: the store saves whatever differs.
    template <Engine::HasFields T>
    T& Section() {
        (void)kKnown<T>;
        return Find(T::kSection, Engine::TypeOf<T>()).template As<T>();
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

    Engine::Ref Find(const std::string& name, const Engine::Type& type);

    std::map<std::string, Entry> m_entries;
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
    std::deque<Role>& Roles() { return m_roles; }

    void Save();

private:
    friend class Game;

    Role& AddRole(std::string name);
    uint32_t LargestRoleId() const;
    void Load(std::string_view text);

    Platform::Path m_file;
    std::string m_savedText;
    std::deque<Account> m_accounts;
    std::deque<Role> m_roles;
};

}  // namespace Sandbox
