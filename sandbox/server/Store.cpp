#include "sandbox/server/Store.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/reflect/ReadJson.h"
#include "engine/reflect/WriteJson.h"

namespace Sandbox {
namespace {

using Engine::Json;

std::map<std::string, const Engine::Type*>& KnownSections() {
    static std::map<std::string, const Engine::Type*> known;
    return known;
}

constexpr uint32_t kFirstRoleId = 10001;

std::string ToText(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Json RecordJson(const Record& record) {
    Json json = Engine::WriteJson(Engine::RefTo(record));
    json["sections"] = record.SaveSections();
    return json;
}

/// Reading is lenient, taking a number for a text for one: what a section reads must be what it would have written.
bool HasTheShapeOf(const Json& stored, const Json& written) {
    if (stored.is_number() || written.is_number()) return stored.is_number() && written.is_number();
    if (stored.type() != written.type()) return false;
    if (stored.is_array()) {
        if (stored.size() != written.size()) return false;
        for (size_t i = 0; i < stored.size(); ++i) {
            if (!HasTheShapeOf(stored[i], written[i])) return false;
        }
    }
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            const auto found = written.find(key);
            if (found != written.end() && !HasTheShapeOf(value, *found)) return false;
        }
    }
    return true;
}

template <class Record>
void LoadAll(std::deque<Record>& records, const Json& list) {
    if (!list.is_array()) Engine::Fail("a list of records is expected");
    for (Json json : list) {
        Record& record = records.emplace_back();
        record.LoadSections(json.at("sections"));
        json.erase("sections");
        Engine::ReadJson(Engine::RefTo(record), json);
    }
}

/// The record found may be changed through the pointer, so the store looks at it again.
template <class Record, class Key, class Member>
Record* FindBy(std::deque<Record>& records, const Key& key, Member member) {
    const auto found = std::ranges::find(records, key, member);
    if (found == records.end()) return nullptr;
    found->MarkChanged();
    return &*found;
}

}  // namespace

Engine::Ref Sections::Find(const std::string& name, const Engine::Type& type) {
    Entry& entry = m_entries[name];
    if (!entry.value.ref) {
        Engine::Value value = type.Create();
        if (!entry.stored.empty()) Engine::ReadJson(value.ref, Engine::ParseJson(entry.stored));
        entry.value = std::move(value);
    }
    if (entry.value.ref.type != &type) Engine::Fail("two kinds of section are called '{}'", name);
    return entry.value.ref;
}

bool Sections::Know(const char* name, const Engine::Type& type) {
    KnownSections().emplace(name, &type);
    return true;
}

void Sections::LoadSections(const Json& json) {
    if (!json.is_object()) Engine::Fail("sections must be an object");
    for (const auto& [name, section] : json.items()) {
        Entry& entry = m_entries[name];
        entry.stored = ToText(section);
        const auto known = KnownSections().find(name);
        if (known == KnownSections().end()) continue;
        try {
            entry.value = known->second->Create();
            Engine::ReadJson(entry.value.ref, section);
            if (!HasTheShapeOf(section, Engine::WriteJson(entry.value.ref))) Engine::Fail("a value of the wrong kind");
        } catch (const std::exception& error) {
            Engine::Fail("section '{}': {}", name, error.what());
        }
    }
}

Json Sections::SaveSections() const {
    Json json = Json::object();
    for (const auto& [name, entry] : m_entries) {
        json[name] = entry.value.ref ? Engine::WriteJson(entry.value.ref) : Engine::ParseJson(entry.stored);
    }
    return json;
}

template <class Record>
void Store::Keep(Record& record) {
    record.m_changes = &m_changedRecords;
    record.m_write = [](const Sections& kept) {
        if constexpr (std::is_same_v<Record, Store>) {
            return kept.SaveSections();
        } else {
            return RecordJson(static_cast<const Record&>(kept));
        }
    };
    record.MarkChanged();
}

Store::Store(Platform::Path file) : m_file(std::move(file)) {
    Keep(*this);
    if (m_file.empty() || !std::filesystem::exists(m_file)) return;
    try {
        Load(Platform::ReadText(m_file).value_or(""));
    } catch (const std::exception& error) {
        Engine::Fail("{} is damaged; mend or delete it: {}", m_file.string(), error.what());
    }
}

void Store::Load(std::string_view text) {
    const Json json = Engine::ParseJson(text);
    LoadAll(m_accounts, json.at("accounts"));
    LoadAll(m_roles, json.at("roles"));
    LoadSections(json.at("world"));
    std::set<uint32_t> roleIds;
    for (const Role& role : m_roles) {
        if (!roleIds.insert(role.id).second) Engine::Fail("two roles have the id {}", role.id);
    }
    for (Account& account : m_accounts) Keep(account);
    for (Role& role : m_roles) Keep(role);
    RefreshTexts();
}

bool Store::RefreshTexts() {
    bool changed = std::exchange(m_added, false);
    for (Sections* record : std::exchange(m_changedRecords, {})) {
        record->m_changed = false;
        std::string text = ToText(record->m_write(*record));
        if (text == record->m_savedText) continue;
        record->m_savedText = std::move(text);
        changed = true;
    }
    return changed;
}

void Store::Save() {
    if (m_file.empty() || !RefreshTexts()) return;

    // One record a line, so that the file stays readable and a record that has not changed keeps its text.
    std::string text = "{";
    const auto append = [&](std::string_view name, const auto& records) {
        text += fmt::format("\"{}\": [", name);
        for (const Sections& record : records) {
            text += &record == &records.front() ? "\n" : ",\n";
            text += record.m_savedText;
        }
        text += "\n],\n";
    };
    append("accounts", m_accounts);
    append("roles", m_roles);
    text += "\"world\": " + m_savedText + "}\n";
    Platform::WriteAtomically(m_file, text, Platform::FileAccess::OwnerOnly);
}

Account* Store::FindAccount(std::string_view name) {
    return FindBy(m_accounts, name, &Account::name);
}

Account& Store::AddAccount(std::string name) {
    Account& account = m_accounts.emplace_back();
    account.name = std::move(name);
    Keep(account);
    m_added = true;
    return account;
}

std::deque<Role>& Store::Roles() {
    for (Role& role : m_roles) role.MarkChanged();
    return m_roles;
}

Role* Store::FindRole(uint32_t id) {
    return FindBy(m_roles, id, &Role::id);
}

Role* Store::FindRoleNamed(std::string_view name) {
    return FindBy(m_roles, name, &Role::name);
}

uint32_t Store::LargestRoleId() const {
    return m_roles.empty() ? kFirstRoleId - 1 : std::ranges::max_element(m_roles, {}, &Role::id)->id;
}

bool Store::CanAddRole() const {
    return LargestRoleId() < std::numeric_limits<uint32_t>::max();
}

Role& Store::AddRole(std::string name) {
    if (!CanAddRole()) Engine::Fail("every role id has been handed out");
    const uint32_t id = LargestRoleId() + 1;
    Role& role = m_roles.emplace_back();
    role.id = id;
    role.name = std::move(name);
    Keep(role);
    m_added = true;
    return role;
}

}  // namespace Sandbox
