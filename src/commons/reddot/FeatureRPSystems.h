/// The red-dot tree of each feature. These only name their nodes; the features set the counts.
#pragma once

#include "ui/reddot/RedPointSystemBase.h"

namespace Modules::Client {

struct ActivitySevenDayRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Its keys depend on the levels in the task table.
struct TaskRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct DanceClubRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Draws on both the attainment and the title tables, so both must be loaded before Init.
struct AttainmentRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct RechargeCumulativeRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityGroupBuyRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct VipRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Holds sums of other trees instead of counts of its own; MoreButtonRedPoint fills it.
struct RoomBtnExtendRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct TrainCampRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct SocialRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Needs the head frame and primp tables, and skips primps whose type carries no dot.
struct PlayerInfoRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Made under SystemType::HUD, which is the value to pass when a count is set.
struct HUDHintSystem final : RedPointSystemBase {
    void Init() override;
};

// Repeats some activities that also have their own trees, because the hub's dots are counted
// separately.
struct ActivityHubRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityBpRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct BagRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct BingoRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Its nodes follow the activity types in the config, so a type missing there has no node.
struct CelebrationRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct DesignerRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Separates the draw from the wish, and the wish from its reward.
struct ActivityDancerPartyRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityKeepChargeRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityDailyCheckInRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct LevelRoadRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityFriendToghterRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityKeepSignInRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Mixes fixed jewelry keys with ones built from the magazine table for two listed types.
struct MagazineRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityFightSpriteRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct ActivityDisCountRPSystem final : RedPointSystemBase {
    void Init() override;
};

struct PetRpSystem final : RedPointSystemBase {
    void Init() override;
};

struct FamilyRPSystem final : RedPointSystemBase {
    void Init() override;
};

// Its root count also feeds "more" buttons outside the shop.
struct ClothShopRPSystem final : RedPointSystemBase {
    void Init() override;
};

}  // namespace Modules::Client
