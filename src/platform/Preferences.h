/// Stored key-value preferences: `Service<Preferences>().SetInt("VosKeySpace", 2)`.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/Object.h"
#include "platform/Files.h"

namespace Platform {

class FileWriter;

/// Kept in the data folder, or only in memory when the environment has none. Changes are saved within a second and
/// when the world ends. A key that holds another type reads as missing. The file is written on a thread of its own
/// (`FileWriter`), which the end waits for.
class Preferences : public Engine::Object {
public:
    Preferences();
    ~Preferences() override;

    bool Has(const std::string& key) const { return m_values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Remove(const std::string& key);

    /// Starts writing the changes now. The saves reach the disk in the order they were made, a later one in place of
    /// any earlier one that has not begun. A failure is logged, and the changes go with the next save.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void SaveSoon();
    void Load();

    Path m_file;
    std::unique_ptr<FileWriter> m_writer;
    /// Whether the last save that was written failed, which the next save then makes up for.
    std::shared_ptr<std::atomic<bool>> m_saveFailed;
    std::map<std::string, Value> m_values;
    bool m_changed = false;
    bool m_saveScheduled = false;
};

}  // namespace Platform
