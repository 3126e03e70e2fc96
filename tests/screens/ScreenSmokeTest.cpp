#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppViews.h"
#include "app/ViewTable.h"
#include "desktop/SubsystemViews.h"
#include "support/ScreenFixture.h"

namespace tvtest {
namespace {

struct SmokeCase {
    int id;
    bool mingren;
    std::string className;
};

// Every id whose class some subsystem registers, in both editions: new screens join by being
// registered.
std::vector<SmokeCase> registeredViews() {
    ViewManger& views = *ViewManger::getInstance();
    registerAppViews(views);
    for (const ViewRegistrar& registrar : subsystemViews()) registrar(views);
    std::vector<SmokeCase> cases;
    for (const ViewTableEntry& entry : ViewTable::entries()) {
        for (bool mingren : {false, true}) {
            const std::string name = ViewTable::className(entry.id, mingren);
            if (views.factory().hasCreator(name)) cases.push_back({entry.id, mingren, name});
        }
    }
    ViewManger::release();
    return cases;
}

std::string caseName(const testing::TestParamInfo<SmokeCase>& info) {
    return info.param.className + (info.param.mingren ? "_celebrity" : "_user") + "_" +
           std::to_string(info.param.id);
}

// Each view is opened, its first requests are answered from the demo server's files, a frame
// runs and the view is closed. A widget the view looks for that its layout lacks (or has of
// another kind), any other warning, or a view still alive afterwards fails the case.
class ScreenSmokeTest : public ScreenFixture, public testing::WithParamInterface<SmokeCase> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (GetParam().mingren) useMingrenEdition();
    }
};

TEST_P(ScreenSmokeTest, OpensAnswersStepsAndCloses) {
    const SmokeCase& view = GetParam();
    // The value form builds every registered class: the plain one stands in a message for
    // view 83 and the host's login for view 1 of the user edition.
    ViewBase* opened = open(view.id, tv::Value());
    ASSERT_NE(opened, nullptr) << view.className << " built nothing";
    EXPECT_EQ(opened->viewId(), view.id);
    EXPECT_TRUE(answerAllFromDemo());
    step();
    close(view.id);
    step();
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredView, ScreenSmokeTest, testing::ValuesIn(registeredViews()),
                         caseName);

}  // namespace
}  // namespace tvtest
