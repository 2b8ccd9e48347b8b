/*
 * Pins down how a supply changes its amount and when it tells its listeners. Most cases build a
 * supply with an attached recorder, make one or more calls, then compare the amount and the list
 * of recorded events. Calls that leave the amount as it was are expected to raise no event, and
 * sums stop at the largest int. Initialize is the exception among the changes: it sets the amount
 * silently and drops the listeners.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/LogCapture.h"
#include "wolves/currencies/Supply.h"

namespace Kestrune {
namespace {

// A copy of one event's values; the defaulted equality lets whole event lists be compared in one
// expectation.
struct Raised {
    int amount;
    int previous;
    bool updateLabels;
    bool operator==(const Raised&) const = default;
};

// A supply at a given amount with a recorder of its events.
struct Recorded {
    // Initialize has to come before Subscribe, because it drops existing listeners. The callback
    // captures this, so a Recorded must stay where it was built.
    explicit Recorded(int amount) {
        supply.Initialize(amount);
        connection = supply.AmountChanged.Subscribe([this](Supply&, const SupplyEventArgs& args) {
            events.push_back({args.Amount, args.PreviousAmount, args.updateLabels});
        });
    }
    Supply supply{"Gold"};
    std::vector<Raised> events;
    engine::Connection connection;
};

TEST(SupplyTest, UseSupplyPaysOnlyWhatIsHeld) {
    struct Case {
        int held;
        int use;
        bool paid;
        int after;
        bool raises;
    };
    // Using 0 succeeds without an event, while a negative use is refused. Spending all 50 is
    // allowed, but 51 of 50 is refused whole, with no partial payment.
    const Case cases[] = {
        {50, 0, true, 50, false},   {50, -5, false, 50, false}, {50, 50, true, 0, true},
        {50, 51, false, 50, false}, {50, 20, true, 30, true},
    };
    for (const Case& c : cases) {
        Recorded r(c.held);
        EXPECT_EQ(r.supply.UseSupply(c.use), c.paid) << c.held << " use " << c.use;
        EXPECT_EQ(r.supply.Amount(), c.after) << c.held << " use " << c.use;
        if (c.raises) {
            EXPECT_EQ(r.events, (std::vector<Raised>{{c.after, c.held, true}})) << c.use;
            EXPECT_EQ(r.supply.PreviousAmount(), c.held);
        } else {
            EXPECT_TRUE(r.events.empty()) << c.use;
        }
    }
}

TEST(SupplyTest, AddingNothingOrLessRaisesNothing) {
    for (int amount : {0, -3}) {
        Recorded r(40);
        r.supply.AddSupply(amount, true);
        EXPECT_EQ(r.supply.Amount(), 40);
        EXPECT_TRUE(r.events.empty()) << amount;
    }
}

TEST(SupplyTest, AddSupplyCarriesTheLabelFlag) {
    Recorded r(40);
    r.supply.AddSupply(10, false);
    EXPECT_EQ(r.events, (std::vector<Raised>{{50, 40, false}}));
}

TEST(SupplyTest, SumsSaturateInsteadOfWrapping) {
    const int top = std::numeric_limits<int>::max();
    // Five below the limit, so adding 100 would overflow an int; the amount stops at the limit
    // instead and one event is raised.
    Recorded r(top - 5);
    r.supply.AddSupply(100, true);
    EXPECT_EQ(r.supply.Amount(), top);
    r.supply.AddSupplyWithMaxLimit(top, top);
    EXPECT_EQ(r.supply.Amount(), top);
    EXPECT_EQ(r.events.size(), 1u);  // already at the limit: the second add changes nothing
}

TEST(SupplyTest, AddWithMaxLimitOnlyEverAdds) {
    {
        // Already above the limit of 100: the amount is not pulled down to it, so 130 stays.
        Recorded r(130);
        r.supply.AddSupplyWithMaxLimit(100, 100);
        EXPECT_EQ(r.supply.Amount(), 130);
        EXPECT_TRUE(r.events.empty());
    }
    {
        // Only 30 of the 100 fit below the limit, and the event reports the move from 70 to 100.
        Recorded r(70);
        r.supply.AddSupplyWithMaxLimit(100, 100);
        EXPECT_EQ(r.events, (std::vector<Raised>{{100, 70, true}}));
    }
    {
        Recorded r(70);
        r.supply.AddSupplyWithMaxLimit(-20, 100);
        EXPECT_EQ(r.supply.Amount(), 70);
        EXPECT_TRUE(r.events.empty());
    }
}

TEST(SupplyTest, InitializeDropsEveryListener) {
    Recorded r(10);
    r.supply.Initialize(25);
    EXPECT_EQ(r.supply.Amount(), 25);
    // The previous amount is reset along with the amount, so the old 10 does not show up as a
    // change.
    EXPECT_EQ(r.supply.PreviousAmount(), 25);
    EXPECT_TRUE(r.events.empty());
    r.supply.AddSupply(5, true);
    EXPECT_TRUE(r.events.empty());
    EXPECT_FALSE(r.supply.AmountChanged.HasSubscribers());
}

TEST(SupplyTest, NegativeInitializeIsRefusedAndLogged) {
    test::LogCapture log;
    Recorded r(10);
    // The refusal has to come before anything is dropped: the amount and the listener both
    // survive, unlike with a valid Initialize.
    r.supply.Initialize(-1);
    EXPECT_EQ(r.supply.Amount(), 10);
    EXPECT_TRUE(r.supply.AmountChanged.HasSubscribers());
    EXPECT_TRUE(log.HasSubstring("amount out of range"));
}

TEST(SupplyTest, ListenersRunInSubscriptionOrderAfterTheChange) {
    Supply supply("Gems");
    supply.Initialize(5);
    std::vector<int> order;
    auto first = supply.AmountChanged.Subscribe([&](Supply& s, const SupplyEventArgs&) {
        order.push_back(1);
        // The new amount, 5 + 3, is already in place when the first listener runs, so listeners
        // can read the supply itself.
        EXPECT_EQ(s.Amount(), 8);
    });
    auto second =
        supply.AmountChanged.Subscribe([&](Supply&, const SupplyEventArgs&) { order.push_back(2); });
    supply.AddSupply(3, true);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Kestrune
