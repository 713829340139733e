/// Client systems with a logged-in girl and a small mall of the fixture's own, and short ways to play its pushes.
#pragma once

#include "data/tables/Config_t_mall.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ShoppingCartData.h"
#include "net/NetworkManager.h"
#include "tests/commons/items/BagFixture.h"
#include "tests/data/GivenTable.h"

namespace Modules::Client {

// Tests change the mall by giving whole tables. Whatever else they sync, such as held items, has
// to follow GivenMall or Restart, because both start the client systems afresh.
class MallFixture : public BagFixture {
protected:
    // Girl's coats, a boy's coat, a crown for both, a horn.
    static constexpr uint32_t kSailor = 50101, kHeartTee = 50102, kTaroHoodie = 50103, kStarJacket = 10101,
                              kCrown = 80902, kHorn = 1001, kPoster = 1004;

    /// Rows of `f_ItemID;f_Currency;f_Price1;f_Price2;f_Price3;f_Discount;f_New;f_Hot;f_GiveAway;f_NotForSale;f_Show;
    /// f_First;f_UpTime;f_DwonTime;f_Limit_number`.
    void GivenMall(std::initializer_list<std::string_view> rows) {
        std::string text =
            "f_ItemID;f_Currency;f_Price1;f_Price2;f_Price3;f_Discount;f_New;f_Hot;f_GiveAway;f_NotForSale;f_Show;"
            "f_First;f_UpTime;f_DwonTime;f_Limit_number\n";
        for (const std::string_view row : rows) text.append(row).push_back('\n');
        // The table reader expects tabs. Header and rows are converted together, so no cell may
        // contain a semicolon.
        std::ranges::replace(text, ';', '\t');
        Engine::Service<Common::TableSet>().Read(Common::SchemaOf(typeid(Config_t_mall)), text);
        // The goods are built when the client starts, so without a restart the mall would still
        // offer those of the earlier table.
        Restart();
    }

    // Clears the systems before starting them, then logs the girl in at kNow with the fixture's
    // current balances.
    void Restart() {
        clientModule.Clear();
        clientModule.Start();
        Clients().CPlayer().SetRoleInfo({.ServerTime = kNow,
                                         .RoleSex = SexType::Girl,
                                         .GoldCount = gold,
                                         .GemCount = gems,
                                         .PtCount = points,
                                         .RoleClothData = {201, 211, 221, 231, 1}});
    }

    static ClientMall& Mall() { return Clients().CMall(); }
    static ShoppingCartData& Cart() { return ShoppingCartData::Singleton(); }
    static GoodsPtr Goods(uint32_t itemId) { return Mall().GetGoodsByID(itemId); }

    // Builds the message from its values and hands it straight to its processer, without a
    // connection. The systems must be running, since the processer is used unchecked.
    template <class Msg, class... Values>
    static void Push(Values&&... values) {
        Network::NetworkManager::Instance().FindProcesser(Msg::kId)->DispatchMsg(
            Msg::Of(std::forward<Values>(values)...));
    }

    static std::vector<uint32_t> IdsOf(const GoodsList& list) {
        std::vector<uint32_t> ids;
        for (const GoodsPtr& goods : list) ids.push_back(goods->ItemID());
        return ids;
    }

    // The balances are read at log-in. A test that changes them has to call Restart or GivenMall
    // afterwards for the client to see it.
    int32_t gold = 0;
    uint32_t gems = 0;
    uint32_t points = 0;
};

}  // namespace Modules::Client
