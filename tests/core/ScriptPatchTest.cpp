/*
 * Checks that script text can replace the bodies of marked C++ methods at run time, and how values
 * and errors cross the border. The macro at the top of a method body hands the call to a script
 * function if one fills the method's slot; otherwise the C++ body runs. Tests pass text to the
 * host through Patch, then call Parlour as ordinary C++ and look at results, notes and the log.
 * Scripts reach objects through the reflected classes and their field lists.
 */
#include <gmock/gmock.h>

#include "core/script/Patchable.h"
#include "core/script/ScriptPatchHost.h"
#include "engine/base/OrderedMap.h"
#include "tests/support/WorldTest.h"

namespace Modules {
namespace {

using testing::ElementsAre;

// The gap before Mint shows which form a script sees: it may assign the name "Mint" but reads back
// the number 4.
NAMED_ENUM(Flavour, uint8_t, Plain, Mint = 4);

struct Order {
    uint8_t count = 0;
    Flavour flavour = Flavour::Plain;
    std::vector<std::string> toppings;
    FIELDS(count, flavour, toppings)
};

class Stall : public Object {
    REFLECTED(Stall, Object)

    virtual int Price(const Order& order) {
        PATCHABLE(Stall::Price, order);
        return order.count * 10;
    }
};

class Parlour final : public Stall {
    REFLECTED(Parlour, Stall)

    explicit Parlour(std::string sign) {
        // A filled slot replaces the rest of the constructor. If m_sign were still assigned
        // afterwards, it would overwrite what the script stored.
        PATCHABLE_CONSTRUCTOR(Parlour, sign);
        m_sign = sign;
    }

    int Price(const Order& order) override {
        PATCHABLE(Parlour::Price, order);
        // The qualified call bypasses virtual dispatch, so a count of 3 gives 3 * 10 + 1 = 31.
        return Stall::Price(order) + 1;
    }

    const std::string& Sign() const {
        PATCHABLE(Parlour::Sign);
        return m_sign;
    }

    // Overloads are told apart by the digit in the slot name: this one is __Hotfix0_Note and the
    // text version __Hotfix1_Note.
    void Note(int number) {
        PATCHABLE(Parlour::Note, number);
        notes.push_back(fmt::format("number {}", number));
    }

    void Note(std::string_view text) {
        PATCHABLE(Parlour::Note, text);
        notes.emplace_back(text);
    }

    int Tables() const {
        // Lets scripts call the method but offers no slot, so it cannot be replaced.
        SCRIPT_CALLABLE(Parlour::Tables);
        return m_tables;
    }

    // A script has no reference parameters, so its function returns half as a second result after
    // the bool.
    static bool Halve(int number, int& half) {
        PATCHABLE_STATIC(Parlour::Halve, number, half);
        half = number / 2;
        return number % 2 == 0;
    }

    // Taken by value, because the coroutine resumes a frame later, when a caller's temporary would
    // be gone.
    Routine Serve(Order order) {
        PATCHABLE_ROUTINE(Parlour::Serve, order);
        co_await NextFrame();
        Note("served");
    }

    Routine Wipe() {
        PATCHABLE_ROUTINE(Parlour::Wipe);
        co_await NextFrame();
        Note("wiped");
    }

    std::vector<std::string> notes;
    OrderedMap<int, Order> orders;
    Action<const Order&> onOrder;

private:
    std::string m_sign;
    int m_tables = 4;
    // m_sign appears to scripts as sign. m_tables is not listed, which leaves Tables as their way
    // to it.
    FIELDS(notes, orders, onOrder, m_sign)
};

REFLECT(Stall);
REFLECT(Parlour);

class ScriptPatch : public Testing::WorldTest {
protected:
    static void Patch(std::string_view text) { ScriptPatchHost::Instance()->FixByString(text); }

    Parlour parlour{"open"};
};

TEST_F(ScriptPatch, FillsEachKindOfSlot) {
    Patch(R"(
        local Parlour = Classes.Parlour
        Parlour.__Hotfix0_Price = function(self, order) return Classes.Stall.Price(self, order) + #order.toppings end
        Parlour.__Hotfix0_get_Sign = function(self) return self.sign .. "!" end
        Parlour.__Hotfix1_Note = function(self, text) self:Note(#text) end
        Parlour.__Hotfix0_Halve = function(number) return true, number + 1 end
        Parlour._c__Hotfix0_ctor = function(self, sign) self.sign = sign:upper() end
    )");
    // The script calls the base version, 3 * 10, and adds the two toppings; the extra 1 of the C++
    // body no longer counts.
    EXPECT_EQ(parlour.Price({3, Flavour::Mint, {"nuts", "sauce"}}), 32);
    EXPECT_EQ(Parlour("shut").Sign(), "SHUT!");

    // The text overload's script passes the length of "four" to Note, and that number selects the
    // other overload.
    parlour.Note("four");
    EXPECT_THAT(parlour.notes, ElementsAre("number 4"));

    int half = 0;
    // The values show that the script ran: C++ would return false and 3 for 7, the script returns
    // true and 7 + 1.
    EXPECT_TRUE(Parlour::Halve(7, half));
    EXPECT_EQ(half, 8);

    // Without the host the slots are empty again. This parlour was built before the patch, so its
    // sign is the plain one.
    ScriptPatchHost::DestroyInstance();
    EXPECT_EQ(parlour.Sign(), "open");
}

TEST_F(ScriptPatch, ReadsAndWritesRecordsListsMapsAndCallbacks) {
    parlour.orders[1] = {1};
    // The script adds order 7 and drops order 1, so one entry remains, priced 2 * 10 + 1 = 21.
    // Halve(9) hands back false and 4 as two results.
    Patch(R"(
        Classes.Parlour.__Hotfix0_Note = function(self)
            self.orders[7] = {count = 2, flavour = "Mint", toppings = {"nuts"}}
            self.orders[7].toppings[2] = "sauce"
            self.orders[1] = nil
            for table, order in pairs(self.orders) do self:Note(table .. ": " .. self:Price(order)) end
            self:Note(string.format("%s %d", Classes.Parlour.Halve(9)))
            self.onOrder = function(order) self:Note("flavour " .. order.flavour) end
        end
    )");
    parlour.Note(0);
    parlour.onOrder(parlour.orders.at(7));
    EXPECT_THAT(parlour.orders.at(7).toppings, ElementsAre("nuts", "sauce"));
    EXPECT_THAT(parlour.notes, ElementsAre("7: 21", "false 4", "flavour 4"));
}

TEST_F(ScriptPatch, AReplacedRoutineWaitsAndEndsWithItsObject) {
    Patch(R"(
        Classes.Parlour.__Hotfix0_Serve = function(self, order)
            coroutine.yield(1)
            coroutine.yield(self:Wipe())
            self:Note(order.count)
            coroutine.yield()
            error("must not be reached")
        end
    )");
    // The routine runs on an object other than parlour, so that retiring parlour alone has to end
    // it.
    const Object host;
    StartRoutine(host, parlour.Serve({5}));
    // Gets past the one-second wait. Wipe then needs another frame, so nothing is noted before the
    // next Step.
    StepSeconds(1);
    EXPECT_TRUE(parlour.notes.empty());
    Step();
    EXPECT_THAT(parlour.notes, ElementsAre("wiped", "number 5"));
    // The script now waits in its bare yield. Retiring its object must end it there, before the
    // next frames would reach the error line.
    parlour.Retire();
    Step(2);
}

TEST_F(ScriptPatch, AnErrorIsLoggedAndTheOperationsOwnBodyRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {"error('oops')", "chunk:1: oops"},
        {"return 'dear'", "this string is no int"},
        {"order.count = 300", "is no unsigned char"},
        {"return order.cost", "Order has no field cost"},
        {"self:Note({})", "Parlour.Note"},
        {"order.toppings[3] = 'x'", "no entry 3"},
        {"return io.open('x')", "nil value"},
    };
    for (const auto& [body, message] : cases) {
        // The body is inserted as an argument, so the braces in a case such as self:Note({}) are
        // left alone.
        Patch(fmt::format("Classes.Parlour.__Hotfix0_Price = function(self, order) {} end", body));
        // 2 * 10 + 1 = 21 proves that the C++ body took over after the script failed.
        EXPECT_EQ(parlour.Price({2}), 21) << body;
        EXPECT_TRUE(log.TakeError(message)) << body;
    }
}

TEST_F(ScriptPatch, SlotsFilledBeforeAnErrorStayFilled) {
    // Assignments run in order, so Price is already replaced when the unknown slot raises the
    // error; 1 instead of 21 shows it.
    Patch("Classes.Parlour.__Hotfix0_Price = function() return 1 end  Classes.Parlour.__Hotfix2_Note = print");
    EXPECT_TRUE(log.TakeError("Parlour has no slot __Hotfix2_Note"));
    EXPECT_EQ(parlour.Price({2}), 1);
}

TEST_F(ScriptPatch, AnAccessorWithoutSlotIsStillCalled) {
    Patch(R"(
        Classes.Parlour.__Hotfix0_Note = function(self) self:Note("tables " .. self:Tables() .. Classes.Parlour.Tables(self)) end
        Classes.Parlour.__Hotfix0_Tables = function() return 0 end
    )");
    EXPECT_TRUE(log.TakeError("Parlour has no slot __Hotfix0_Tables"));
    parlour.Note(0);
    // The method call and the call through the class table both reach C++ and yield 4. The refused
    // slot would have given 0.
    EXPECT_THAT(parlour.notes, ElementsAre("tables 44"));
}

TEST_F(ScriptPatch, WhatAScriptKeepsTooLongIsAnErrorAndNeverDangles) {
    Patch(R"(
        Classes.Parlour.__Hotfix0_Price = function(self, order) keptSelf, keptOrder = self, order return 0 end
        Classes.Parlour.__Hotfix0_Note = function(self, which) print(which == 1 and keptOrder.count or keptSelf.sign) end
    )");
    // Both temporaries die at the end of this statement, while the script still holds them in its
    // globals keptSelf and keptOrder.
    std::make_unique<Parlour>("gone")->Price(*std::make_unique<Order>());
    // 1 touches the kept order, 2 the kept object.
    for (const int which : {1, 2}) {
        parlour.Note(which);
        EXPECT_TRUE(log.TakeError("no longer exists"));
    }
}

}  // namespace
}  // namespace Modules
