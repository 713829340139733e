/// A window's pool of list cells, all copies of one template cell.
#pragma once

#include <deque>

#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"

namespace Common {

// Cells move between two lists of handles: GetOne puts them in m_listUsing, and Park puts them at
// the back of m_queueObjs. A handle can outlive its cell, so handles are tested before a listed
// cell is touched.
template <class T>
class MonoPool {
public:
    // A pool made this way has no template, so it must be replaced by a configured one before
    // GetOne has to make a cell.
    MonoPool() = default;
    /// Without a `freeParent`, freed cells stay where they are.
    MonoPool(Handle<T> cellTemplate, Handle<Node> newParent, Handle<Node> freeParent = {}, bool autoActive = true)
        : m_isAutoActive(autoActive),
          m_transNewParent(newParent),
          m_transFreeParent(freeParent),
          m_preObj(cellTemplate) {}

    /// The cells in use, in the order in which they were handed out.
    const std::vector<Handle<T>>& ListData() const { return m_listUsing; }

    // Handles of destroyed cells are dropped from the front first, so TakeFree finds a live cell
    // there. With A and B parked in that order, two calls give A and then B, and a third copies
    // the template.
    T& GetOne(Handle<Node> parent = {}) {
        if (!parent) parent = m_transNewParent;
        while (!m_queueObjs.empty() && !m_queueObjs.front()) m_queueObjs.pop_front();

        T& cell = m_queueObjs.empty() ? Instantiate(*m_preObj, parent) : TakeFree(parent);
        if (m_isAutoActive) cell.GetNode().SetActive(true);
        m_listUsing.emplace_back(cell);
        return cell;
    }

    void FreeOne(T& cell) {
        // Nothing is erased for a foreign cell or one already freed, so a cell cannot enter the
        // free queue twice.
        if (std::erase(m_listUsing, Handle<T>(cell)) == 0) {
            return Log::Error("MonoPool FreeOne, obj not belong this MonoPool?? {}", cell.GetNode().Name());
        }
        Park(cell);
    }

    void FreeAll(bool destroy = false) {
        // The list is emptied before the loop, which walks the old contents.
        for (const Handle<T>& cell : std::exchange(m_listUsing, {})) {
            if (cell) Park(*cell);
        }
        // By now the queue also holds the cells just parked, so with three in use and two free,
        // destroying removes all five.
        if (!destroy) return;
        for (const Handle<T>& cell : std::exchange(m_queueObjs, {})) {
            if (cell) cell->GetNode().Destroy();
        }
    }

private:
    T& TakeFree(Handle<Node> parent) {
        T& cell = *m_queueObjs.front();
        m_queueObjs.pop_front();
        // Without a free parent the cell was not moved when parked, so it keeps its parent and
        // position, whatever parent was asked for.
        if (parent && m_transFreeParent) {
            cell.GetNode().SetParent(parent);
            cell.GetNode().SetLocalPosition(Vec3(0));
        }
        return cell;
    }

    // The caller takes the cell out of m_listUsing first, since this adds it to the free queue
    // unchecked.
    void Park(T& cell) {
        if (m_isAutoActive) cell.GetNode().SetActive(false);
        if (m_transFreeParent) cell.GetNode().SetParent(m_transFreeParent);
        m_queueObjs.emplace_back(cell);
    }

    bool m_isAutoActive = true;
    Handle<Node> m_transNewParent;
    Handle<Node> m_transFreeParent;
    Handle<T> m_preObj;
    std::deque<Handle<T>> m_queueObjs;
    std::vector<Handle<T>> m_listUsing;
};

}  // namespace Common
