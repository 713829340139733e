/*
 * Keeps a tree of counts and carries each change from a leaf up to the root. `InitTree` builds the
 * nodes from `CurList`; `SetTargetNum` then finds a leaf by its key, and `Announce` stores the
 * count, calls the subscribers and has the parent add up its children again. That climb ends at
 * the first node whose sum stays the same. Subscriptions are kept on the nodes, so the tree must
 * be built before anyone subscribes.
 */
#include "ui/reddot/RedPointSystemBase.h"

#include <algorithm>
#include <span>

#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Modules::Client {
namespace {

constexpr char kSeparator = '_';

using Path = std::vector<std::string_view>;

/// A longer key may begin with anything: only one of a single component is compared with the root.
bool NamesAnotherRoot(const Path& path, const RedPointInfo& root) {
    return path.size() == 1 && path.front() != root.mCurRedPointKey;
}

std::span<const std::string_view> BelowRoot(const Path& path) {
    // Needs a path of at least one component. The span points into `path`, which must outlive it.
    return std::span(path).subspan(1);
}

/// Calls `visit` with each component after the root's, as `BelowRoot(Split(key))` lists them, without a list: a count
/// set in a frame that must not allocate walks its key this way.
template <class Visit>
void VisitBelowRoot(std::string_view key, Visit visit) {
    // For "A_B_C", `start` is 1 and `end` is 3, which gives "B"; then `start` is 3 and `end` is
    // `npos`, which gives "C". A key without a separator visits nothing.
    for (size_t start = key.find(kSeparator); start != std::string_view::npos;) {
        const size_t end = key.find(kSeparator, start + 1);
        visit(key.substr(start + 1, end == std::string_view::npos ? end : end - start - 1));
        start = end;
    }
}

RedPointInfo& FindOrAddChild(RedPointInfo& parent, std::string_view component) {
    // The lookup inserts an empty pointer for a new component, which is filled below. Keys with a
    // common beginning thus share its nodes.
    std::shared_ptr<RedPointInfo>& child = parent.ChildPointItemDic[std::string(component)];
    if (!child) {
        child = std::make_shared<RedPointInfo>();
        child->mCurRedPointKey = component;
        child->mThisParent = &parent;
    }
    return *child;
}

}  // namespace

void RedPointInfo::SetCurPointNum(uint32_t num) {
    PATCHABLE(RedPointInfo::SetCurPointNum, num);
    if (ChildPointItemDic.empty()) Announce(num);
}

void RedPointInfo::ComputeCurPointNum() {
    PATCHABLE(RedPointInfo::ComputeCurPointNum);
    uint32_t sum = 0;
    for (const auto& [key, child] : ChildPointItemDic) sum += child->CachePointNum;
    // With children at 2 and 3 the sum is 5; when the second goes to 4, it becomes 6 and is
    // announced, which in turn recomputes the node above.
    if (sum != CachePointNum) Announce(sum);
}

void RedPointInfo::Announce(uint32_t num) {
    PATCHABLE(RedPointInfo::Announce, num);
    // Stored before the calls, since subscribers read the count from the node. The parent comes
    // last, so a leaf's subscribers hear before those higher up.
    CachePointNum = num;
    PointNumChangeDelegate();
    if (mThisParent) mThisParent->ComputeCurPointNum();
}

void RedPointInfo::PointNumChangeDelegate() const {
    PATCHABLE(RedPointInfo::PointNumChangeDelegate);
    // A subscriber may add others, which wait for the next time, or remove some, which are not called any more.
    for (const OnPointNumChange& subscriber : std::vector(RedPointNumChangeFunction)) {
        if (std::ranges::count(RedPointNumChangeFunction, subscriber) == 0) continue;
        Guarded("RedPointInfo PointNumChangeDelegate", [&] { subscriber(*this); });
    }
}

RedPointInfo* RedPointInfo::FindChild(std::string_view component) const {
    PATCHABLE(RedPointInfo::FindChild, component);
    const auto entry = ChildPointItemDic.find(std::string(component));
    return entry == ChildPointItemDic.end() ? nullptr : entry->second.get();
}

REFLECT(RedPointSystemBase);

void RedPointSystemBase::Init() {
    PATCHABLE(RedPointSystemBase::Init);
    if (RootItem) InitTree();
}

void RedPointSystemBase::InitWithRoot(const std::string& rootKey) {
    PATCHABLE(RedPointSystemBase::InitWithRoot, rootKey);
    // A fresh root drops the earlier tree with its counts and subscriptions.
    RootItem = std::make_shared<RedPointInfo>();
    RootItem->mCurRedPointKey = rootKey;
    // Named with its class to bypass the virtual call: a feature's own `Init` ends here, and would
    // otherwise be entered again without end.
    RedPointSystemBase::Init();
}

void RedPointSystemBase::InitTree() {
    PATCHABLE(RedPointSystemBase::InitTree);
    for (const std::string& key : CurList) {
        const Path path = Split(key, kSeparator);
        if (path.front() != RootItem->mCurRedPointKey) {
            Log::Info("Key错了");
            continue;
        }
        RedPointInfo* node = RootItem.get();
        for (const std::string_view component : BelowRoot(path)) node = &FindOrAddChild(*node, component);
    }
}

void RedPointSystemBase::SetTargetNum(const std::string& key, uint32_t rpNum) {
    PATCHABLE(RedPointSystemBase::SetTargetNum, key, rpNum);
    if (!RootItem) return;
    if (key.find(kSeparator) == std::string::npos && key != RootItem->mCurRedPointKey) {
        return Log::Info("root错误{}", key);
    }

    RedPointInfo* node = RootItem.get();
    RedPointInfo* target = nullptr;
    VisitBelowRoot(key, [&](std::string_view component) {
        // `node` stays put when a component is missing, so the next one is looked up under the
        // same parent. `target` reflects only the last component: if that one is missing, or the
        // key is the root alone, no count is set.
        target = node->FindChild(component);
        if (target) {
            node = target;
        } else {
            Log::Info("不包含:{}", component);
        }
    });
    if (target) target->SetCurPointNum(rpNum);
}

void RedPointSystemBase::RedPointCallBack(const std::string& key, OnPointNumChange callBack) {
    PATCHABLE(RedPointSystemBase::RedPointCallBack, key, callBack);
    if (!RootItem) return;
    const Path path = Split(key, kSeparator);
    if (NamesAnotherRoot(path, *RootItem)) return Log::Info(">>>>>>>>>>> 节点不对{}", key);

    RedPointInfo* node = RootItem.get();
    for (const std::string_view component : BelowRoot(path)) {
        node = node->FindChild(component);
        // Unlike in `SetTargetNum`, a single missing component ends the search, and nothing is
        // subscribed.
        if (!node) return Log::Info("没这个东西--->{}", component);
    }
    // Callbacks whose owner is gone have become empty; clearing them here keeps the list from
    // growing with each new subscriber.
    std::erase_if(node->RedPointNumChangeFunction, [](const OnPointNumChange& subscriber) { return !subscriber; });
    if (callBack) node->RedPointNumChangeFunction.push_back(std::move(callBack));
    // Gives the newcomer the current count, even zero, without waiting for a change.
    node->PointNumChangeDelegate();
}

void RedPointSystemBase::RemoveCallBack(const std::string& key, const OnPointNumChange& callBack) {
    PATCHABLE(RedPointSystemBase::RemoveCallBack, key, callBack);
    const Path path = Split(key, kSeparator);
    RedPointInfo* node = RootItem.get();
    for (const std::string_view component : BelowRoot(path)) {
        // Once a component is missing, `node` stays null for the rest, and nothing is removed. The
        // same holds without a root.
        if (node) node = node->FindChild(component);
    }
    if (node) std::erase(node->RedPointNumChangeFunction, callBack);
}

}  // namespace Modules::Client
