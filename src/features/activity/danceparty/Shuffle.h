/// The order in which the dancers' party's roll lights the pool's rewards: each element goes in at a random place
/// before the last one placed, so the list's first element never ends last.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

namespace Modules::UI {

/// Makes `list` a new list in the roll's order; the elements are all kept.
template <class T>
void Shuffle(std::vector<T>& list, Engine::Random& random) {
    if (list.empty()) return;
    std::vector<T> order;
    order.reserve(list.size());
    // An index from 0 to the count less one: never at the end of a list that has elements.
    const auto before = [&](size_t count) {
        return count == 0 ? size_t{0} : static_cast<size_t>(random.Range(0, static_cast<int>(count)));
    };
    for (const T& element : list) order.insert(order.begin() + static_cast<std::ptrdiff_t>(before(order.size())), element);
    // The first element, which the inserting left last, takes a place of its own.
    order.erase(std::ranges::find(order, list.front()));
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(before(order.size())), list.front());
    list = std::move(order);
}

}  // namespace Modules::UI
