/*
 * Holds typed values in a map and saves the whole map as one JSON object. A change marks the map
 * and schedules a single delayed save; the save builds the text here and hands it to the writer,
 * whose callback reports failure through a shared flag. The next save reads that flag and writes
 * again even if nothing changed since.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/Environment.h"
#include "platform/FileWriter.h"

namespace Platform {

using Engine::Json;

/// Seconds. Dragging a slider sets a value every frame, and should not write a file as often.
constexpr double kSaveDelay = 0.5;

Preferences::Preferences() {
    // With no data folder there is no writer, which `Save` takes as the sign to do nothing.
    if (CurrentEnvironment().dataFolder.empty()) return;
    m_file = DataFolder() / "preferences.json";
    m_writer = std::make_unique<FileWriter>();
    // Shared with the save callbacks: members go in reverse order, so the writer, and a last save
    // it still finishes, outlives this pointer.
    m_saveFailed = std::make_shared<std::atomic<bool>>(false);
    Load();
}

// The writer's end waits for the last save.
Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
    // An int read through `GetFloat` gives null here, and so the fallback.
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    const auto [entry, added] = m_values.try_emplace(key, value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    SaveSoon();
}

void Preferences::Remove(const std::string& key) {
    if (m_values.erase(key) > 0) SaveSoon();
}

void Preferences::SaveSoon() {
    m_changed = true;
    // The first change starts the delay and later ones join it, so 20 changes in half a second
    // make one save. With no world the mark stays for a direct `Save`.
    if (m_saveScheduled || !Engine::World::Exists()) return;
    m_saveScheduled = true;
    Engine::CallAfter(kSaveDelay, Engine::Bind(this, &Preferences::Save));
}

void Preferences::Save() {
    m_saveScheduled = false;
    if (!m_writer) return;
    if (m_saveFailed->exchange(false)) m_changed = true;
    if (!std::exchange(m_changed, false)) return;
    Json document = Json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Each save holds every value, so a later one that has not begun stands in for an earlier.
    m_writer->Write(m_file, document.dump(2, ' ', false, Json::error_handler_t::replace), FileAccess::OwnerOnly,
                    [failed = m_saveFailed](const Path&, const std::exception* error) {
                        if (error) Engine::Log::Error("Preferences Save, {}", error->what());
                        *failed = error != nullptr;
                    });
}

void Preferences::Load() {
    if (!FileExists(m_file)) return;
    // With exceptions off, bad text parses to a discarded value, which is not an object.
    const Json document = Json::parse(ReadText(m_file).value_or(""), nullptr, false);
    if (!document.is_object()) {
        const Path kept = m_file.string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(m_file, kept, ignored);
        Engine::Log::Error("Preferences Load, unreadable file set aside as {}", kept.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // Values of other kinds, such as true or null, are left out.
        if (value.is_number_integer()) m_values[key] = value.get<int>();
        if (value.is_number_float()) m_values[key] = value.get<float>();
        if (value.is_string()) m_values[key] = value.get<std::string>();
    }
}

}  // namespace Platform
