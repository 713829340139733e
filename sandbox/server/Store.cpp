/*
 * Holds accounts, roles and the world's sections in memory, backed by a file of the whole state
 * and a journal of the changes since. Finding or adding a record marks it; Commit turns the marked
 * ones into JSON text, compares that with the text last kept, and journals only what differs. Save
 * commits, writes the kept texts out as a new file and then empties the journal. At the start the
 * file is loaded first and the journal's newer changes are replayed over it.
 */
#include "sandbox/server/Store.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/WriteJson.h"

namespace Sandbox {
namespace {

using Engine::Json;

std::map<std::string, const Engine::Type*>& KnownSections() {
    // Built on first use, so that sections can be registered while other files' static objects are
    // still being initialised, in whatever order that happens.
    static std::map<std::string, const Engine::Type*> known;
    return known;
}

constexpr uint32_t kFirstRoleId = 10001;
constexpr const char* kAccounts = "accounts";
constexpr const char* kRoles = "roles";
/// The number of the journal's last change that the file holds.
constexpr const char* kJournaled = "journaled";

std::string ToText(const Json& json, int indent = -1) {
    // Without an indent the text has no line break, which the journal requires of a record. Bytes
    // that are not valid UTF-8 are replaced, where the default handler would throw and stop the
    // save.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Json RecordJson(const Record& record) {
    // The record's own fields and its sections share one object; LoadRecord takes them apart
    // again.
    Json json = Engine::WriteJson(Engine::RefTo(record));
    json["sections"] = record.SaveSections();
    return json;
}

/// Reading is lenient, taking a number for a text for one: what a section reads must be what it would have written.
bool HasTheShapeOf(const Json& stored, const Json& written) {
    // Numbers are compared as one kind, because the parser gives 5, -5 and 5.0 three different
    // types.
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
            // A key that the section does not write back is let through, and one that only the
            // written form has is not looked at. A stored {"n": "5"} read into a number is written
            // as {"n": 5}, and that difference in kind is refused.
            if (found != written.end() && !HasTheShapeOf(value, *found)) return false;
        }
    }
    return true;
}

template <class Record>
void LoadRecord(Record& record, Json json) {
    record.LoadSections(json.at("sections"));
    // The sections go before the fields are read, so that the reader of the fields does not meet a
    // key that is not one of them. The JSON is this function's own copy, so the caller's is
    // untouched.
    json.erase("sections");
    Engine::ReadJson(Engine::RefTo(record), json);
}

template <class Record>
void LoadAll(std::deque<Record>& records, const Json& list) {
    if (!list.is_array()) Engine::Fail("a list of records is expected");
    for (const Json& json : list) LoadRecord(records.emplace_back(), json);
}

/// The record found may be changed through the pointer, so the store looks at it again.
template <class Record, class Key, class Member>
Record* FindBy(std::deque<Record>& records, const Key& key, Member member) {
    // A search from the front, so the first of several equal keys is the one found.
    const auto found = std::ranges::find(records, key, member);
    if (found == records.end()) return nullptr;
    found->MarkChanged();
    return &*found;
}

}  // namespace

std::string Sections::KeyedName(std::string_view kind, std::string_view key) {
    return fmt::format("{}/{}", kind, key);
}

Engine::Ref Sections::Find(const std::string& name, const Engine::Type& type, bool changes) {
    Entry& entry = m_entries[name];
    // Tells TakeChangedSections which sections to write out again. A caller that passes false must
    // not change what it gets, or the change may be passed over.
    if (changes) entry.found = true;
    if (!entry.value.ref) {
        Engine::Value value = type.Create();
        // A section whose type was not known at loading has waited as text and is read here, on
        // its first use.
        if (!entry.stored.empty()) Engine::ReadJson(value.ref, Engine::ParseJson(entry.stored));
        entry.value = std::move(value);
    }
    // Types are compared by address. The check also covers a value made by an earlier call or by
    // LoadSection, which the caller would otherwise read as the wrong type.
    if (entry.value.ref.type != &type) Engine::Fail("two kinds of section are called '{}'", name);
    return entry.value.ref;
}

bool Sections::Know(const char* name, const Engine::Type& type) {
    // The first type registered under a name stays; a second is ignored here.
    KnownSections().emplace(name, &type);
    return true;
}

void Sections::LoadSection(const std::string& name, const Json& section) {
    Entry& entry = m_entries[name];
    entry.stored = ToText(section);
    // Drops the value of an earlier load, so that a replayed section replaces the old one instead
    // of mixing with it.
    entry.value = {};
    entry.found = true;
    // A keyed section is of the kind that its name begins with.
    auto known = KnownSections().find(name);
    // "mail/42" is looked up whole and then as "mail". A name without a slash is simply looked up
    // twice.
    if (known == KnownSections().end()) known = KnownSections().find(name.substr(0, name.find('/')));
    // A section of no known kind stays as text, and is written back from it.
    if (known == KnownSections().end()) return;
    try {
        // Read now and not at first use, so that a damaged section is reported while the store is
        // being opened.
        entry.value = known->second->Create();
        Engine::ReadJson(entry.value.ref, section);
        if (!HasTheShapeOf(section, Engine::WriteJson(entry.value.ref))) Engine::Fail("a value of the wrong kind");
    } catch (const std::exception& error) {
        Engine::Fail("section '{}': {}", name, error.what());
    }
}

void Sections::LoadSections(const Json& json) {
    if (!json.is_object()) Engine::Fail("sections must be an object");
    // What was there before is dropped, and references that Find gave out end with it.
    m_entries.clear();
    for (const auto& [name, section] : json.items()) LoadSection(name, section);
}

Json Sections::SaveSections() const {
    Json json = Json::object();
    for (const auto& [name, entry] : m_entries) {
        // A section still held as text is parsed and passed on as it was loaded.
        json[name] = entry.value.ref ? Engine::WriteJson(entry.value.ref) : Engine::ParseJson(entry.stored);
    }
    return json;
}

template <class Record>
void Store::Keep(Record& record, const char* list, size_t index) {
    record.m_changes = &m_changedRecords;
    // The world's sections are looked at one by one.
    if constexpr (!std::is_same_v<Record, Store>) {
        // The list of changed records holds plain Sections pointers, so each record carries the
        // function that knows its full type. The cast holds because the function is set on a
        // record of that same type.
        record.m_write = [](const Sections& kept) { return RecordJson(static_cast<const Record&>(kept)); };
    }
    // The list and the place in it identify the record in the journal. The world has no list, and
    // Commit tells it apart by that.
    record.m_list = list;
    record.m_index = index;
    record.MarkChanged();
}

Platform::Path Store::JournalFile(const Platform::Path& storeFile) {
    return storeFile.parent_path() / (storeFile.stem().string() + ".journal");
}

Store::Store(Platform::Path file) : m_file(std::move(file)), m_journal(m_file.empty() ? "" : JournalFile(m_file)) {
    Keep(*this, nullptr, 0);
    if (m_file.empty()) return;
    uint64_t journaled = 0;
    if (std::filesystem::exists(m_file)) {
        try {
            // Any failure stops the start with the file's name, so that a damaged store is not
            // taken for an empty one and written over.
            journaled = Load(Platform::ReadText(m_file).value_or(""));
        } catch (const std::exception& error) {
            Engine::Fail("{} is damaged; mend or delete it: {}", m_file.string(), error.what());
        }
    }
    std::vector<std::string> changes;
    try {
        // Without a state file `journaled` is 0, so numbered records are then expected from 1 on.
        changes = m_journal.TakeRecords(journaled);
        for (const std::string& change : changes) Replay(change);
        // Load checked only the file's roles; a replayed change may have added one or altered an
        // id.
        CheckRoleIds();
    } catch (const std::exception& error) {
        Engine::Fail("{} is damaged; mend or delete it: {}", m_journal.File().string(), error.what());
    }
    if (m_journal.WasTorn()) {
        Engine::Log::Warning("Sandbox, the last change in {} was cut short by a crash, before it was answered",
                             m_journal.File().string());
    }
    // The list is thrown away: the call is for the texts that it keeps, against which the first
    // Commit compares. Without it, that Commit would journal everything that was loaded.
    TakeChanges();
    // Written at the next save, which empties the journal of what it held, a line cut short included.
    m_unsaved = !changes.empty() || m_journal.WasTorn();
}

uint64_t Store::Load(std::string_view text) {
    const Json json = Engine::ParseJson(text);
    LoadAll(m_accounts, json.at(kAccounts));
    LoadAll(m_roles, json.at(kRoles));
    LoadSections(json.at("world"));
    CheckRoleIds();
    // Places are handed out once the lists are complete, and match the order in which Save writes
    // them.
    for (size_t i = 0; i < m_accounts.size(); ++i) Keep(m_accounts[i], kAccounts, i);
    for (size_t i = 0; i < m_roles.size(); ++i) Keep(m_roles[i], kRoles, i);
    // A file written before the journal numbered its records has none.
    const auto journaled = json.find(kJournaled);
    if (journaled == json.end()) return 0;
    if (!journaled->is_number_unsigned()) Engine::Fail("the number of the last change must be a number");
    return journaled->get<uint64_t>();
}

void Store::CheckRoleIds() const {
    std::set<uint32_t> roleIds;
    for (const Role& role : m_roles) {
        if (!roleIds.insert(role.id).second) Engine::Fail("two roles have the id {}", role.id);
    }
}

/// A change is a line of the journal: `{"accounts": [[place, record], ...], "roles": [...], "world": sections}`, with
/// each list in the order of places, so that a record added comes right after the last, and only the world's sections
/// that changed.
void Store::Replay(const std::string& change) {
    const Json json = Engine::ParseJson(change);
    if (!json.is_object()) Engine::Fail("a change must be an object");
    const auto replay = [&](auto& records, const char* list) {
        const auto changed = json.find(list);
        if (changed == json.end()) return;
        if (!changed->is_array()) Engine::Fail("the {} of a change must be a list", list);
        for (const Json& entry : *changed) {
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_unsigned()) {
                Engine::Fail("a changed record must be its place and itself");
            }
            const auto index = entry[0].get<size_t>();
            if (index > records.size()) Engine::Fail("{} {} comes before {} {}", list, index, list, records.size());
            // With 3 roles, place 2 replaces the last one, place 3 adds one, and place 4 fails
            // because the role before it is absent.
            if (index == records.size()) Keep(records.emplace_back(), list, index);
            // The entry is the whole record, not a difference, so replaying it needs nothing of
            // the record's earlier state but its place.
            LoadRecord(records[index], entry[1]);
            records[index].MarkChanged();
        }
    };
    replay(m_accounts, kAccounts);
    replay(m_roles, kRoles);
    if (const auto world = json.find("world"); world != json.end()) {
        if (!world->is_object()) Engine::Fail("the world of a change must be its sections");
        // Sections are loaded one at a time, because LoadSections would drop those that the change
        // does not mention.
        for (const auto& [name, section] : world->items()) LoadSection(name, section);
    }
    MarkChanged();
}

bool Store::TakeChangedSections() {
    // The names stay in this member after the call, for Commit to write from.
    m_changedSections.clear();
    // The world marked as changed, with none of its sections found since, may have been changed through any of them.
    const bool anyFound = std::ranges::any_of(m_entries, [](const auto& entry) { return entry.second.found; });
    for (auto& [name, entry] : m_entries) {
        // Spares writing out sections that nobody has asked for; when none was found since the
        // last time, all of them are compared.
        if (anyFound && !entry.found) continue;
        entry.found = false;
        std::string text =
            ToText(entry.value.ref ? Engine::WriteJson(entry.value.ref) : Engine::ParseJson(entry.stored));
        // Being found is no proof of a change, so only a different text counts.
        if (text == entry.savedText) continue;
        entry.savedText = std::move(text);
        m_changedSections.push_back(name);
    }
    return !m_changedSections.empty();
}

std::string Store::SectionsText(const std::vector<std::string>& names) const {
    std::string text = "{";
    for (const std::string& name : names) {
        if (text.size() > 1) text += ",";
        // The name goes through ToText to be quoted and escaped, while the section's kept text is
        // already JSON and goes in as it is.
        text += ToText(Json(name)) + ":" + m_entries.at(name).savedText;
    }
    return text + "}";
}

std::vector<const Sections*> Store::TakeChanges() {
    std::vector<const Sections*> changed;
    // The list is emptied and each mark cleared as its record is looked at, so that a later change
    // can list the record again.
    for (Sections* record : std::exchange(m_changedRecords, {})) {
        record->m_changed = false;
        if (record == this) {
            if (TakeChangedSections()) changed.push_back(this);
            continue;
        }
        std::string text = ToText(record->m_write(*record));
        // FindRole marks a role even for a caller that only reads it; its text is then the same,
        // and nothing reaches the journal.
        if (text == record->m_savedText) continue;
        record->m_savedText = std::move(text);
        changed.push_back(record);
    }
    return changed;
}

void Store::Commit() {
    if (m_file.empty()) return;
    std::vector<const Sections*> changed = TakeChanges();
    if (!changed.empty()) {
        // Replay accepts a new record only right after the last one, so places must rise within a
        // list. The world's empty list name sorts it to the front, where it is looked for below.
        std::ranges::sort(changed, {}, [](const Sections* record) {
            return std::pair(std::string_view(record->m_list ? record->m_list : ""), record->m_index);
        });
        std::string text = "{";
        const char* list = nullptr;
        for (const Sections* record : changed) {
            if (!record->m_list) continue;
            // Comparing addresses is enough, since the names come from kAccounts and kRoles alone.
            if (record->m_list != list) {
                text += fmt::format("{}\"{}\": [", list ? "], " : "", record->m_list);
            } else {
                text += ", ";
            }
            list = record->m_list;
            text += fmt::format("[{}, {}]", record->m_index, record->m_savedText);
        }
        if (list) text += "]";
        // The world is written last though sorted first. Role 2 and one section changed give
        // {"roles": [[2, {...}]], "world": {...}}.
        if (changed.front() == this) {
            text += fmt::format("{}\"world\": {}", list ? ", " : "", SectionsText(m_changedSections));
        }
        text += "}";
        m_journal.Append(text);
        m_unsaved = true;
    }
    // Called even when nothing changed, so that records left over from a failed Sync are tried
    // again.
    m_journal.Sync();
}

void Store::Save() {
    // Brings the kept texts and the journal's last number up to date, as the file is put together
    // from both. A store without a file never sets m_unsaved, so it stops at the next line.
    Commit();
    if (!m_unsaved) return;

    // One record a line, so that the file stays readable and a record that has not changed keeps its text.
    std::string text = "{";
    const auto append = [&](std::string_view name, const auto& records) {
        text += fmt::format("\"{}\": [", name);
        for (const Sections& record : records) {
            // The first record is known by its address and gets no comma before it; an empty list
            // runs no step and still closes as valid JSON.
            text += &record == &records.front() ? "\n" : ",\n";
            text += record.m_savedText;
        }
        text += "\n],\n";
    };
    append(kAccounts, m_accounts);
    append(kRoles, m_roles);
    std::vector<std::string> world;
    for (const auto& [name, entry] : m_entries) world.push_back(name);
    text += "\"world\": " + SectionsText(world) + fmt::format(",\n\"{}\": {}}}\n", kJournaled, m_journal.LastNumber());
    // The file must be in place before the journal is emptied. After a crash between the two, the
    // journal's records are numbered no higher than the file's "journaled" and are skipped at the
    // next start.
    Platform::WriteAtomically(m_file, text, Platform::FileAccess::OwnerOnly);
    m_journal.Clear();
    m_unsaved = false;
}

Account* Store::FindAccount(std::string_view name) {
    return FindBy(m_accounts, name, &Account::name);
}

Account& Store::AddAccount(std::string name) {
    Account& account = m_accounts.emplace_back();
    account.name = std::move(name);
    // The deque grows at its end without moving its elements, so the addresses that Keep and
    // earlier callers hold stay valid.
    Keep(account, kAccounts, m_accounts.size() - 1);
    return account;
}

std::deque<Role>& Store::Roles() {
    // The caller may change any role through the list, so each is marked, and the next Commit
    // writes them all out to compare.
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
    // With no roles this is 10000, so that the first one added gets 10001.
    return m_roles.empty() ? kFirstRoleId - 1 : std::ranges::max_element(m_roles, {}, &Role::id)->id;
}

bool Store::CanAddRole() const {
    // At 4294967295 the next id would wrap round to 0.
    return LargestRoleId() < std::numeric_limits<uint32_t>::max();
}

Role& Store::AddRole(std::string name) {
    if (!CanAddRole()) Engine::Fail("every role id has been handed out");
    // Taken before the new role joins the list, which would otherwise no longer be empty for the
    // first role and would give its unset id as the largest.
    const uint32_t id = LargestRoleId() + 1;
    Role& role = m_roles.emplace_back();
    role.id = id;
    role.name = std::move(name);
    Keep(role, kRoles, m_roles.size() - 1);
    return role;
}

}  // namespace Sandbox
