/// What the event windows sell or draw in counts: the parameters of one purchase (`BuyData`), and the count selector
/// (`RootCountCtr`) that keeps a whole count within a purchase's range and reports every change:
///
///     mCountRoot->Init(data, Bind(this, &UI_X::OnCountChange));
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "types/ItemInfo.h"

namespace Engine {
class Label;
class TextInput;
}  // namespace Engine

namespace Modules::UI {

/// One purchase: what is bought, the price of one unit, the limits, and what the confirm does with the count chosen.
struct BuyData {
    ItemInfo TargetItem;
    ItemInfo CostItem;
    /// Units that the limit still allows.
    uint32_t LeftCount = 0;
    /// The most the player can buy now: the selector's maximum.
    uint32_t CurCanBuy = 0;
    /// The limit itself.
    uint32_t MaxCount = 0;
    /// The selector's minimum, and where it starts.
    uint32_t MinCount = 0;
    Action<uint32_t> ConfirmAct;
    bool IsLimit = false;
    FIELDS(TargetItem, CostItem, LeftCount, CurCanBuy, MaxCount, MinCount, ConfirmAct, IsLimit)

    /// The price of one unit.
    uint32_t Price() const;
    uint32_t MaxCanBuy() const;
};

/// Add, reduce, maximum and minimum buttons and a field for the count. The maximum and minimum buttons are optional.
class RootCountCtr final : public Component {
    REFLECTED(RootCountCtr, Component)

public:
    /// Ranges from the purchase's `MinCount` to its `CurCanBuy`, starts at the minimum, and reports it to `handler`
    /// before it returns. A range whose maximum is below its minimum holds the minimum alone.
    void Init(const BuyData& data, Action<uint32_t> handler);
    /// Makes the count current and reports it.
    void OnLabChange(uint32_t count);

    uint32_t CurCount() const;
    /// A typed count within [min, max]; none for an empty or unreadable text. A number too large for
    /// a count is the maximum.
    static std::optional<uint32_t> TypedCount(std::string_view text, uint32_t min, uint32_t max);

    Action<uint32_t> CountChangeAct;
    Bound<Label> mCurCountLab;
    Bound<Node> mAddBtn, mReduceBtn;
    Handle<Node> mMaxBtn, mMinBtn;
    Bound<TextInput> mInPut;
    FIELDS(mCurCountLab, mAddBtn, mReduceBtn, mMaxBtn, mMinBtn, mInPut)

private:
    void OnCreate() override;

    void OnClickAdd();
    void OnClickReduce();
    void OnClickMax();
    void OnClickMin();
    void OnInputChange();
    /// Shows the count in the label and the field, without reading it back as typed.
    void ShowCount(uint32_t count);

    uint32_t mMaxNum = 0;
    uint32_t mMinNum = 0;
    uint32_t mCurCount = 0;
    bool m_showing = false;
};

}  // namespace Modules::UI
