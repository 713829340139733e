/// A map that templates store as a list of keys and a list of values. Its owner calls `OnAfterDeserialize` once the
/// lists have been read, and `OnBeforeSerialize` before they are copied or written.
#pragma once

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

namespace PelloroUISystem {

// Keeps its entries in an ordered map, which serves every lookup and change, while two parallel
// lists serve only for storage. The lists are a snapshot: changes to the map reach them in
// `OnBeforeSerialize`, and `OnAfterDeserialize` rebuilds the map from them. An index joins a key
// to its value, so both lists must have the same length and order.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    bool ContainsKey(const TKey& key) const { return dictionary.contains(key); }
    // The key is checked first because the lookup after it throws on a missing one.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }
    /// Null when the key is missing.
    TValue* TryGetValue(const TKey& key) { return ContainsKey(key) ? &dictionary.at(key) : nullptr; }
    /// Throws when the key is missing.
    const TValue& operator[](const TKey& key) const { return dictionary.at(key); }
    // Replaces the value of an existing key, where `Add` fails.
    void Set(const TKey& key, TValue value) { dictionary.insert_or_assign(key, std::move(value)); }

    void Add(const TKey& key, TValue value) {
        if (!dictionary.try_emplace(key, std::move(value)).second) Engine::Fail("The key has been added already");
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return dictionary.erase(key) > 0; }
    // Removes the entry only if its value matches as well as its key.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { dictionary.clear(); }

    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }

    void CopyTo(std::vector<Pair>& array, size_t index) const {
        // The array must already have room: three pairs from index 2 need a size of 5, or `at`
        // throws after the earlier pairs have been written.
        for (const Pair& pair : dictionary) array.at(index++) = pair;
    }

    void OnBeforeSerialize() {
        keys = Keys();
        values = Values();
    }

    void OnAfterDeserialize() {
        // Loading replaces the old entries. They go before the check, so lists of unequal length
        // leave the map empty.
        Clear();
        if (keys.size() != values.size()) Engine::Fail("The count of keys doesn't match that of values");
        // A key that is listed twice fails in `Add`.
        for (size_t index = 0; index < keys.size(); ++index) Add(keys[index], values[index]);
    }

private:
    template <class T>
    std::vector<T> Column(T Pair::* member) const {
        std::vector<T> column;
        // Both columns walk the map in the same order, which keeps keys and values paired.
        for (const Pair& pair : dictionary) column.push_back(pair.*member);
        return column;
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    FIELDS(keys, values)

    Engine::OrderedMap<TKey, TValue> dictionary;
};

}  // namespace PelloroUISystem
