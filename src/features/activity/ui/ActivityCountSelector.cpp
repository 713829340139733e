/*
 * Keeps one whole count inside a range and tells a single callback about it. Buttons and typed
 * text end in the same two steps: ShowCount writes the number to the label and the field, then
 * OnLabChange stores it and calls the handler. Init has to run first, because it supplies both the
 * range and the handler. The m_showing flag lets OnInputChange tell text written by ShowCount from
 * text that was typed.
 */
#include "features/activity/ui/ActivityCountSelector.h"

#include <algorithm>
#include <charconv>

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(RootCountCtr);

uint32_t BuyData::Price() const {
    PATCHABLE(BuyData::Price);
    return CostItem.m_nCount;
}

uint32_t BuyData::MaxCanBuy() const {
    PATCHABLE(BuyData::MaxCanBuy);
    // With LeftCount 3 and MaxCount 10 this gives 3 for a limited purchase and 10 otherwise;
    // CurCanBuy plays no part in it.
    return IsLimit ? LeftCount : MaxCount;
}

void RootCountCtr::OnCreate() {
    PATCHABLE(RootCountCtr::OnCreate);
    WhenClicked(mAddBtn, Bind(this, &RootCountCtr::OnClickAdd));
    WhenClicked(mReduceBtn, Bind(this, &RootCountCtr::OnClickReduce));
    if (mMaxBtn) WhenClicked(mMaxBtn, Bind(this, &RootCountCtr::OnClickMax));
    if (mMinBtn) WhenClicked(mMinBtn, Bind(this, &RootCountCtr::OnClickMin));
    // One handler for the life of the selector, however often it is set up again.
    mInPut->onChange.Set(Bind(this, &RootCountCtr::OnInputChange));
}

void RootCountCtr::Init(const BuyData& data, Action<uint32_t> handler) {
    PATCHABLE(RootCountCtr::Init, data, handler);
    mMaxNum = data.CurCanBuy;
    mMinNum = data.MinCount;
    mCurCount = mMinNum;
    ShowCount(mCurCount);
    CountChangeAct = std::move(handler);
    OnLabChange(mCurCount);
}

void RootCountCtr::OnLabChange(uint32_t count) {
    PATCHABLE(RootCountCtr::OnLabChange, count);
    mCurCount = count;
    // The call goes through a copy, so a handler may call Init and replace CountChangeAct while it
    // is still running.
    const Action<uint32_t> handler = CountChangeAct;
    handler(count);
}

uint32_t RootCountCtr::CurCount() const {
    SCRIPT_CALLABLE(RootCountCtr::CurCount);
    return mCurCount;
}

std::optional<uint32_t> RootCountCtr::TypedCount(std::string_view text, uint32_t min, uint32_t max) {
    PATCHABLE_STATIC(RootCountCtr::TypedCount, text, min, max);
    uint32_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // Parsing must use up the whole text: "12a" stops at the "a" and is refused. A run of digits
    // too large for 32 bits is still read to its end, so it passes here and becomes the maximum
    // below.
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        typed = max;
    else if (error != std::errc())
        return std::nullopt;
    // A range of 1 to 0 has no room: its minimum stands, where std::clamp would be undefined.
    if (typed > max) typed = max;
    // The minimum is applied last, so it wins: with a range of 1 to 0, a typed 5 drops to 0 and
    // then rises to 1.
    if (typed < min) typed = min;
    return typed;
}

void RootCountCtr::OnClickAdd() {
    PATCHABLE(RootCountCtr::OnClickAdd);
    if (mCurCount >= mMaxNum) return;
    ShowCount(mCurCount + 1);
    // ShowCount leaves mCurCount alone, so both calls get the same sum: from 4, each is given 5.
    OnLabChange(mCurCount + 1);
}

void RootCountCtr::OnClickReduce() {
    PATCHABLE(RootCountCtr::OnClickReduce);
    // The count is unsigned, so at a minimum of 0 this test also keeps 0 - 1 from wrapping round
    // to a huge number.
    if (mCurCount <= mMinNum) return;
    ShowCount(mCurCount - 1);
    OnLabChange(mCurCount - 1);
}

void RootCountCtr::OnClickMax() {
    PATCHABLE(RootCountCtr::OnClickMax);
    // A range of 1 to 0 holds its minimum alone; the maximum button never offers a count of nothing.
    const uint32_t top = std::max(mMaxNum, mMinNum);
    ShowCount(top);
    OnLabChange(top);
}

void RootCountCtr::OnClickMin() {
    PATCHABLE(RootCountCtr::OnClickMin);
    ShowCount(mMinNum);
    OnLabChange(mMinNum);
}

void RootCountCtr::OnInputChange() {
    PATCHABLE(RootCountCtr::OnInputChange);
    if (m_showing) return;
    const std::optional<uint32_t> typed = TypedCount(mInPut->Text(), mMinNum, mMaxNum);
    // Unreadable text leaves the last count in force and the field as typed, so the player can
    // empty it and type again.
    if (!typed) return;
    ShowCount(*typed);
    OnLabChange(*typed);
}

void RootCountCtr::ShowCount(uint32_t count) {
    PATCHABLE(RootCountCtr::ShowCount, count);
    const std::string text = std::to_string(count);
    m_showing = true;
    mInPut->SetText(text);
    m_showing = false;
    mCurCountLab->SetText(text);
}

}  // namespace Modules::UI
