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
Json SaveAll(const std::deque<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records) {
        list.push_back(Engine::WriteJson(Engine::RefTo(record)));
        list.back()["sections"] = record.SaveSections();
    }
    return list;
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

template <class Record, class Key, class Member>
Record* FindBy(std::deque<Record>& records, const Key& key, Member member) {
    const auto found = std::ranges::find(records, key, member);
    return found == records.end() ? nullptr : &*found;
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

Store::Store(Platform::Path file) : m_file(std::move(file)) {
    if (m_file.empty() || !std::filesystem::exists(m_file)) return;
    m_savedText = Platform::ReadText(m_file).value_or("");
    try {
        Load(m_savedText);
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
}

void Store::Save() {
    if (m_file.empty()) return;
    const Json json = {{"accounts", SaveAll(m_accounts)}, {"roles", SaveAll(m_roles)}, {"world", SaveSections()}};
    std::string text = ToText(json, 1);
    if (text == m_savedText) return;
    Platform::WriteAtomically(m_file, text, Platform::FileAccess::OwnerOnly);
    m_savedText = std::move(text);
}

Account* Store::FindAccount(std::string_view name) {
    return FindBy(m_accounts, name, &Account::name);
}

Account& Store::AddAccount(std::string name) {
    Account& account = m_accounts.emplace_back();
    account.name = std::move(name);
    return account;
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
    return role;
}

}  // namespace Sandbox
