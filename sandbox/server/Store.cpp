#include "sandbox/server/Store.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/ReadJson.h"
#include "engine/reflect/WriteJson.h"

namespace Sandbox {
namespace {

using Engine::Json;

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

template <class Record>
void LoadAll(std::deque<Record>& records, const Json& list) {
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

void Sections::LoadSections(const Json& json) {
    for (const auto& [name, section] : json.items()) m_entries[name].stored = ToText(section);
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

Role& Store::AddRole(std::string name) {
    const uint32_t id = m_roles.empty() ? kFirstRoleId : std::ranges::max_element(m_roles, {}, &Role::id)->id + 1;
    Role& role = m_roles.emplace_back();
    role.id = id;
    role.name = std::move(name);
    return role;
}

}  // namespace Sandbox
