/*
 * Offers shoot order answers to a ShadowPayHandler and checks the price, order id and creation
 * time that reach the listener. It also covers members of the wrong type, refusals, and commands
 * that the handler must leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParserFixture.h"
#include "protocol/Cmd.h"
#include "protocol/ShadowPayHandler.h"
#include "protocol/ShadowPriceRes.h"

namespace tvtest {
namespace {

class ShadowPayHandlerTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        listen({ShadowPayHandler::kShadowPriceBack});
    }

    ShadowPayHandler m_handler;
};

TEST_F(ShadowPayHandlerTest, AnOrderedShoot) {
    // One price has a fraction and the other is a whole number, because JSON may deliver either
    // form and both must end up as a float.
    const std::vector<std::pair<std::string, float>> rows = {
        {R"({"responseCode":1,"price":199.5,"orderId":"Y1","createTime":"2015-06-01 10:00"})",
         199.5f},
        {R"({"responseCode":1,"price":200,"orderId":"Y1","createTime":"2015-06-01 10:00"})",
         200.0f},
    };
    for (const auto& [body, price] : rows) {
        // A new record for each row keeps the values of the previous order from passing the
        // checks.
        ShadowPriceRes order;
        offer(m_handler, Cmd::kShadowOrder, body,
              with<ShadowPriceRes>([&order](const ShadowPriceRes& o) { order = o; }));
        EXPECT_FLOAT_EQ(order.price, price) << body;
        EXPECT_EQ(order.orderId, "Y1");
        EXPECT_EQ(order.createTime, "2015-06-01 10:00");
    }
    ShadowPriceRes odd;
    // Types are not converted: the text "199" gives a price of 0 and the number 7 an empty order
    // id. The order is still announced, so a listener can meet a price of 0.
    offer(m_handler, Cmd::kShadowOrder, R"({"responseCode":1,"price":"199","orderId":7})",
          with<ShadowPriceRes>([&odd](const ShadowPriceRes& o) { odd = o; }));
    EXPECT_FLOAT_EQ(odd.price, 0);
    EXPECT_EQ(odd.orderId, "");
}

TEST_F(ShadowPayHandlerTest, ARefusalShowsTheServerText) {
    EXPECT_EQ(offer(m_handler, Cmd::kShadowOrder, R"({"responseCode":0,"responseMsg":"下单失败"})"),
              1);
    // On a refusal no order reaches the listener; the user sees the server's text instead.
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(shownMessage(), "下单失败");
}

TEST_F(ShadowPayHandlerTest, ClaimsOnlyItsCommand) {
    for (const int mainCMD : {Cmd::kBindShadow, Cmd::kCities, Cmd::kRecordAccountPayment})
        EXPECT_EQ(offer(m_handler, mainCMD, "{}"), 0);
    expectClaimedQuietly(m_handler, {Cmd::kShadowOrder});
}

}  // namespace
}  // namespace tvtest
