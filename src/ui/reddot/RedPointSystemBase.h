/// A tree of counts behind red dots. Features set its leaves, each inner node holds the sum of its children, and
/// subscribers hear of every change before the call that caused it returns.
///
/// A key is a path whose components are joined by '_', beginning with the root's: "TaskSystem_Main_Key_3". A wrong key
/// is logged and ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"

namespace Modules::Client {

struct RedPointInfo;
using OnPointNumChange = Action<const RedPointInfo&>;

/// One node of a tree, in which it stays for life.
struct RedPointInfo {
    /// Only a leaf takes a count. It announces even an unchanged one.
    void SetCurPointNum(uint32_t num);
    /// Sums the children. An unchanged sum is not announced, and nothing above it is recomputed.
    void ComputeCurPointNum();
    /// Calls the subscribers, in the order in which they subscribed.
    void PointNumChangeDelegate() const;

    /// Null when there is none.
    RedPointInfo* FindChild(std::string_view component) const;

    /// A callback that is listed twice is called twice.
    std::vector<OnPointNumChange> RedPointNumChangeFunction;
    /// Its own component of the key.
    std::string mCurRedPointKey;
    RedPointInfo* mThisParent = nullptr;
    uint32_t CachePointNum = 0;
    OrderedMap<std::string, std::shared_ptr<RedPointInfo>> ChildPointItemDic;
    FIELDS(mCurRedPointKey, CachePointNum)

private:
    void Announce(uint32_t num);
};

class RedPointSystemBase : public Object {
    REFLECTED(RedPointSystemBase, Object)

    /// Builds the tree from `CurList`, when there is a root.
    virtual void Init();

    /// A middle component that the tree lacks is skipped.
    void SetTargetNum(const std::string& key, uint32_t rpNum);
    /// Subscribes to a node, and announces it at once to all its subscribers. The subscription ends with its owner.
    void RedPointCallBack(const std::string& key, OnPointNumChange callBack);
    void RemoveCallBack(const std::string& key, const OnPointNumChange& callBack);

    /// The key of every node. Those on the way to another need none of their own.
    std::vector<std::string> CurList;
    std::shared_ptr<RedPointInfo> RootItem;
    FIELDS(CurList, RootItem)

protected:
    /// The last step of a feature's `Init`.
    void InitWithRoot(const std::string& rootKey);

private:
    void InitTree();
};

}  // namespace Modules::Client
