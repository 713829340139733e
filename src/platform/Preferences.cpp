#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <mutex>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/Environment.h"

namespace Platform {

using Engine::Json;

/// Seconds. Dragging a slider sets a value every frame, and should not write a file as often.
constexpr double kSaveDelay = 0.5;

/// Writes the latest text that it has been given, one write at a time, so that a frame never waits for the disk to
/// take the file. Each write replaces the file whole.
struct Preferences::Writer {
    explicit Writer(Path file) : file(std::move(file)) {}

    /// Starts a write of `text` unless one is under way, which then writes it next.
    void Write(std::string text) {
        {
            std::scoped_lock lock(mutex);
            next = std::move(text);
            if (std::exchange(busy, true)) return;
        }
        // The writes before have all ended, or are about to.
        if (writing.valid()) writing.wait();
        writing = std::async(std::launch::async, [this] { WriteWhatIsNext(); });
    }

    void WriteWhatIsNext() {
        while (true) {
            std::string text;
            {
                std::scoped_lock lock(mutex);
                if (!next) {
                    busy = false;
                    return;
                }
                text = std::move(*std::exchange(next, std::nullopt));
            }
            failed = !Engine::Guarded("Preferences Save", [&] { WriteAtomically(file, text, FileAccess::OwnerOnly); });
        }
    }

    /// Until the last text given has reached the disk, or failed to.
    void Wait() {
        if (writing.valid()) writing.wait();
    }

    const Path file;
    std::mutex mutex;
    std::optional<std::string> next;
    bool busy = false;
    /// Whether the last write failed, which the next save then makes up for.
    std::atomic<bool> failed = false;
    std::future<void> writing;
};

Preferences::Preferences() {
    if (CurrentEnvironment().dataFolder.empty()) return;
    m_file = DataFolder() / "preferences.json";
    m_writer = std::make_shared<Writer>(m_file);
    Load();
}

Preferences::~Preferences() {
    Save();
    if (m_writer) m_writer->Wait();
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto found = m_values.find(key);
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
    if (m_saveScheduled || !Engine::World::Exists()) return;
    m_saveScheduled = true;
    Engine::CallAfter(kSaveDelay, Engine::Bind(this, &Preferences::Save));
}

void Preferences::Save() {
    m_saveScheduled = false;
    if (!m_writer) return;
    if (m_writer->failed.exchange(false)) m_changed = true;
    if (!std::exchange(m_changed, false)) return;
    Json document = Json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    m_writer->Write(document.dump(2, ' ', false, Json::error_handler_t::replace));
}

void Preferences::Load() {
    if (!FileExists(m_file)) return;
    const Json document = Json::parse(ReadText(m_file).value_or(""), nullptr, false);
    if (!document.is_object()) {
        const Path kept = m_file.string() + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(m_file, kept, ignored);
        Engine::Log::Error("Preferences Load, unreadable file set aside as {}", kept.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) m_values[key] = value.get<int>();
        if (value.is_number_float()) m_values[key] = value.get<float>();
        if (value.is_string()) m_values[key] = value.get<std::string>();
    }
}

}  // namespace Platform
