/*
 * Decides how an item is used, what to tell the player once it has been used, and how a single
 * stack is decomposed. UseWayOf picks the window or link before use; NoticeOfUse turns the item's
 * gene data into a tip or a reward to show afterwards. SendStackDecompose sends its request
 * through SendItemDecompose and stores the expected yield, which ItemDecomposeRes passes on with
 * the reply.
 */
#include "commons/items/ClientItem.h"

#include "commons/player/ClubView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_chat.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_title.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "types/ChatPropShowType.h"

namespace Modules::Client {
namespace {

ItemUseWay GiftWindowOf(ItemGift_Type type) {
    switch (type) {
        case ItemGift_Type::Gift_Common: return ItemUseWay::CommonGift;
        case ItemGift_Type::Gift_Random: return ItemUseWay::RandomGift;
        case ItemGift_Type::Gift_Selectable: return ItemUseWay::SelectableGift;
        default: return ItemUseWay::None;
    }
}

/// The name of a kind of chat decoration, or empty for a kind that has none.
std::string ChatPropKindText(ChatPropShowType type) {
    switch (type) {
        case ChatPropShowType::Text: return Localize("文本颜色");
        case ChatPropShowType::Bubble: return Localize("聊天气泡");
        case ChatPropShowType::Emoji: return Localize("表情包");
        default: return {};
    }
}

}  // namespace

ItemUseWay ClientItem::UseWayOf(const ClientItemData& item) const {
    PATCHABLE(ClientItem::UseWayOf, item);
    // The order of the tests matters: a gift is settled here even if it also has a gene or a link,
    // and a gene goes before a link.
    if (item.IsGiftOfBagGift()) {
        const auto gift = Config_t_gift::Instance()->GetConfig(item.ItemID());
        if (!gift) {
            Log::Error("ClientItem, there is no gift pack {}", item.ItemID());
            return ItemUseWay::None;
        }
        return GiftWindowOf(gift->f_Type);
    }
    if (item.GetGeneId() != EGeneID::None) {
        // Club experience needs a club, and a player in none has no club's name.
        if (item.GetGeneId() == EGeneID::AddDanceClubExp && !ClubView::OwnClubName()) return ItemUseWay::NeedsDanceClub;
        return ItemUseWay::UseWindow;
    }
    const auto row = item.ConfigData();
    return row && !row->f_Link.empty() ? ItemUseWay::Link : ItemUseWay::None;
}

UsedItemNotice ClientItem::NoticeOfUse(uint32_t itemId, uint8_t count) const {
    PATCHABLE(ClientItem::NoticeOfUse, itemId, count);
    // Built from the id and not looked up in the bag, where a used-up stack could no longer be
    // found.
    const ItemDataPtr item = itemId == 0 ? nullptr : ClientItemData::CreateItem(itemId, count);
    const std::optional<GeneData> gene = item ? item->GetGeneData() : std::nullopt;
    if (!gene) return {};
    // Widened before multiplying: 20,000,000 for each of 200 pieces makes 4,000,000,000, more than
    // a signed 32-bit number holds.
    const int64_t amount = int64_t(gene->perAddExp) * count;
    // The gene's two fields change meaning with geneId: perAddExp is an amount for club
    // experience, a row id for chat items and the reward's id for AddBeautify, while a title's id
    // is in gene2rdType.
    switch (gene->geneId) {
        case EGeneID::AddDanceClubExp:
            if (gene->gene2rdType == GeneData::kPetExp)
                return {.tip = Utility::Text::FormatLocalized("使用成功! 舞团团宠经验+{0}", amount)};
            if (gene->gene2rdType == GeneData::kVillaFame)
                return {.tip = Utility::Text::FormatLocalized("使用成功! 舞团别墅知名度+{0}", amount)};
            return {};
        case EGeneID::ChatItem: {
            const auto type = static_cast<ChatPropShowType>(gene->gene2rdType);
            const auto row = Config_t_chat::Instance()->GetConfig(static_cast<uint32_t>(gene->perAddExp), type);
            if (!row) return {};
            return {.tip =
                        Utility::Text::FormatLocalized("使用成功! 获得{0}:{1}", ChatPropKindText(type), row->f_Name())};
        }
        case EGeneID::AddBeautify:
            if (gene->gene2rdType != GeneData::kGrantsBeautify) return {};
            return {.rewardKind = EGoodItemType::Primp, .reward = {uint32_t(gene->perAddExp), count, 0}};
        case EGeneID::TitleItem: {
            const auto titleId = static_cast<uint32_t>(gene->gene2rdType);
            const auto title = Config_t_title::Instance()->GetConfig(titleId);
            // A title without a row is still announced, with time 0.
            const int32_t time = title ? static_cast<int32_t>(title->f_TitleTime) : 0;
            return {.rewardKind = EGoodItemType::Title, .reward = {titleId, count, time}};
        }
        default: return {};
    }
}

// ResolveReward speaks of one piece, so 2 of a product from each of 3 pieces make 6. What cannot
// be decomposed yields an empty list.
std::vector<ItemInfo> ClientItem::SalvageYield(const ClientItemData& item, uint32_t count) const {
    PATCHABLE(ClientItem::SalvageYield, item, count);
    std::vector<ItemInfo> yield = item.ResolveReward();
    for (ItemInfo& product : yield) product.m_nCount *= count;
    return yield;
}

void ClientItem::SendStackDecompose(int64_t singleId, uint32_t count) {
    PATCHABLE(ClientItem::SendStackDecompose, singleId, count);
    const ItemDataPtr stack = GetItemBySingleID(singleId);
    // Refused before the awaited request's yield is replaced.
    if (!stack || count == 0 || RefusesDecompose()) return;
    // The request counts in uint8_t: unclamped, 300 would wrap to 44. Clamped, 255 pieces are sent
    // and the yield is worked out for 255 too.
    const auto pieces = static_cast<uint8_t>(std::min<uint32_t>(count, std::numeric_limits<uint8_t>::max()));
    SendItemDecompose({{singleId, pieces}});
    // Must follow SendItemDecompose, which clears m_stackYield.
    m_stackYield = SalvageYield(*stack, pieces);
}

}  // namespace Modules::Client
