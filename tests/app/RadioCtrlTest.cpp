/*
 * These tests cover RadioCtrl, a group that turns plain image views into single- or multi-select
 * options and shows the state by swapping pictures. makeGroup() configures a group over the first
 * few images and counts its change callbacks in m_changes, and states() reads flags and pictures
 * together. A tap passes from the image to the group, which updates the selection and pictures and
 * then calls back, while changes made from code stay silent. The later tests cover lifetime: the
 * group keeps its options alive, and the options must work on after the group has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RadioCtrl.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "support/AppTestFixture.h"

namespace {

constexpr const char* kNormal = "radio_normal.png";
constexpr const char* kSelected = "selectedTag.png";
// What the layout shows before the group takes over.
constexpr const char* kLaidOut = "tab_normal.png";

class RadioCtrlTest : public tvtest::AppTestFixture {
protected:
    void SetUp() override {
        tvtest::AppTestFixture::SetUp();
        m_panel = addPanel(tv::Size(720, 200), tv::Vec2(0, 600));
        for (int i = 0; i < 4; ++i) {
            tv::ImageView* option = tv::ImageView::create(kLaidOut);
            option->setPosition(tv::Vec2(100 + 150 * i, 100));
            m_panel->addChild(option);
            m_options.push_back(option);
        }
    }

    void TearDown() override {
        // The group holds references to engine widgets, so it is dropped before the fixture takes
        // the engine down.
        m_group.reset();
        tvtest::AppTestFixture::TearDown();
    }

    // A group over the first `count` options, with skins and a counting callback.
    RadioCtrl& makeGroup(size_t count, bool multi = false, int defaultIndex = 0) {
        m_group = std::make_unique<RadioCtrl>();
        // The mode, default index and skins are set before the options arrive, so setRenders() can
        // apply the starting selection and its pictures at once.
        m_group->m_multiSelect = multi;
        m_group->setDefaultSelectedIndex(defaultIndex);
        m_group->setSkins(kNormal, kSelected);
        m_group->setRenders(
            std::vector<tv::ImageView*>(m_options.begin(), m_options.begin() + count));
        m_group->m_onChange = [this](RadioCtrl* group) {
            EXPECT_EQ(group, m_group.get());
            ++m_changes;
        };
        return *m_group;
    }

    // Selected flags and pictures of the options of the group, as "S" or "-" per option.
    std::string states() const {
        std::string marks;
        for (size_t i = 0; i < m_group->size(); ++i) {
            const bool selected = m_group->hasSelected(static_cast<int>(i));
            const std::string shown = m_group->item(i)->textureName();
            // The picture is checked against the flag for each option. This assumes the skins from
            // makeGroup(), so tests that swap or omit the skins compare pictures themselves.
            EXPECT_EQ(shown, selected ? kSelected : kNormal) << "option " << i;
            marks += selected ? 'S' : '-';
        }
        return marks;
    }

    tv::Layout* m_panel = nullptr;
    std::vector<tv::ImageView*> m_options;
    std::unique_ptr<RadioCtrl> m_group;
    int m_changes = 0;
};

TEST_F(RadioCtrlTest, SingleSelectTapSelectsTheTappedOptionAlone) {
    RadioCtrl& group = makeGroup(3);
    EXPECT_EQ(states(), "S--");
    EXPECT_EQ(group.getSelectedIndex(), 0);

    tap(m_options[2]);
    EXPECT_EQ(states(), "--S");
    EXPECT_EQ(group.getSelectedIndex(), 2);
    EXPECT_TRUE(group.hasSelected(m_options[2]));
    EXPECT_FALSE(group.hasSelected(m_options[0]));
    EXPECT_EQ(m_changes, 1);

    // Tapping the selected option neither clears it nor calls back, so a single-select group
    // cannot be emptied by taps.
    tap(m_options[2]);
    EXPECT_EQ(states(), "--S");
    EXPECT_EQ(m_changes, 1) << "the selected option tapped again changes nothing";
}

TEST_F(RadioCtrlTest, MultiSelectTapsToggle) {
    RadioCtrl& group = makeGroup(3, true, -1);
    EXPECT_EQ(states(), "---");
    tap(m_options[1]);
    EXPECT_EQ(states(), "-S-");
    tap(m_options[2]);
    EXPECT_EQ(states(), "-SS");
    tap(m_options[1]);
    EXPECT_EQ(states(), "--S");
    EXPECT_EQ(m_changes, 3);
    // Option 2 is selected, yet the single index stays -1: in multi-select mode the state has to
    // be read through hasSelected().
    EXPECT_EQ(group.getSelectedIndex(), -1);
}

TEST_F(RadioCtrlTest, DefaultIndexOutsideTheOptionsSelectsNone) {
    // With three options the valid defaults are 0 to 2. The value 3 checks the first index past
    // the end, and none of these is clamped to a valid option.
    for (const int index : {-1, 3, 99}) {
        RadioCtrl& group = makeGroup(3, false, index);
        EXPECT_EQ(states(), "---") << "default " << index;
        EXPECT_EQ(group.getSelectedIndex(), -1);
        EXPECT_FALSE(group.hasSelected(index));
    }
    // A group that never received options must answer without touching an empty list.
    RadioCtrl empty;
    EXPECT_EQ(empty.getSelectedIndex(), -1);
    EXPECT_FALSE(empty.hasSelected(0));
    EXPECT_FALSE(empty.hasSelected(m_options[0]));
}

TEST_F(RadioCtrlTest, SkinsResetTheSelectionOnlyWhenTheyChange) {
    RadioCtrl& group = makeGroup(3);
    tap(m_options[1]);
    group.setSkins(kNormal, kSelected);
    EXPECT_EQ(states(), "-S-");

    // New skins return the selection to the default index, here 0. Since the two names are
    // swapped, the selected option now shows kNormal and the others kSelected. No callback is
    // made, so the count stays at 1 from the tap.
    group.setSkins(kSelected, kNormal);
    EXPECT_TRUE(group.hasSelected(0));
    EXPECT_EQ(m_options[0]->textureName(), kNormal);
    EXPECT_EQ(m_options[1]->textureName(), kSelected);
    EXPECT_EQ(m_changes, 1);
}

TEST_F(RadioCtrlTest, DefaultIndexAppliesWhenItChanges) {
    RadioCtrl& group = makeGroup(3);
    tap(m_options[2]);
    // The default is compared with the stored one, not with the current selection, so passing 0
    // again leaves the tapped option 2 selected.
    group.setDefaultSelectedIndex(0);
    EXPECT_EQ(states(), "--S") << "the same default changes nothing";

    group.setDefaultSelectedIndex(1);
    EXPECT_EQ(states(), "-S-");
    group.setDefaultSelectedIndex(-1);
    EXPECT_EQ(states(), "---");

    tap(m_options[0]);
    // The stored default is already -1, so setDefaultSelectedIndex(-1) would do nothing here; the
    // reset clears the tapped option regardless.
    group.resetSelectedIndex(-1);
    EXPECT_EQ(states(), "---") << "a reset applies even the same default";
    EXPECT_EQ(m_changes, 2) << "only taps call back";
}

TEST_F(RadioCtrlTest, EmptySkinNamesLeaveThePictures) {
    RadioCtrl group;
    // No skins are set, so the selection moves while the pictures from the layout stay. A default
    // index that was never set acts as 0.
    group.setRenders(m_options[0], m_options[1]);
    EXPECT_TRUE(group.hasSelected(0));
    tap(m_options[1]);
    EXPECT_TRUE(group.hasSelected(1));
    EXPECT_EQ(m_options[0]->textureName(), kLaidOut);
    EXPECT_EQ(m_options[1]->textureName(), kLaidOut);
}

TEST_F(RadioCtrlTest, FourWidgetFormSkipsNulls) {
    RadioCtrl group;
    // Nulls take no index, so the options are numbered 0 and 1, and the tap on m_options[2] below
    // gives index 1, not 2.
    group.setRenders(m_options[0], nullptr, m_options[2], nullptr);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_TRUE(m_options[2]->isTouchEnabled());
    EXPECT_FALSE(m_options[1]->isTouchEnabled());
    tap(m_options[2]);
    EXPECT_EQ(group.getSelectedIndex(), 1);
    tap(m_options[1]);
    EXPECT_EQ(group.getSelectedIndex(), 1);
}

TEST_F(RadioCtrlTest, OnlyATouchThatEndsOnTheOptionCounts) {
    makeGroup(3);
    tv::EventDispatcher* dispatcher = tv::Director::getInstance()->eventDispatcher();
    const tv::Vec2 centre = m_options[1]->convertToWorldSpace(tv::Vec2(20, 20));
    dispatcher->dispatchTouchBegan(90, centre);
    dispatcher->dispatchTouchMoved(90, centre);
    // The touch starts on an option 600 or more above the bottom and is lifted at y = 100, off the
    // panel, so it must not count as a tap.
    dispatcher->dispatchTouchEnded(90, tv::Vec2(700, 100));
    EXPECT_EQ(states(), "S--");
    EXPECT_EQ(m_changes, 0);
}

TEST_F(RadioCtrlTest, ReplacedOptionsNoLongerReachTheGroup) {
    RadioCtrl& group = makeGroup(2);
    // The new options start from the default again, so the first is selected. The old ones must
    // lose their link to the group, or the tap below would change the state.
    group.setRenders({m_options[2], m_options[3]});
    tap(m_options[1]);
    EXPECT_EQ(states(), "S-");
    EXPECT_EQ(m_changes, 0);
}

TEST_F(RadioCtrlTest, OptionsOutliveTheGroup) {
    makeGroup(3);
    m_group.reset();
    // The group must have detached itself from its options, since this tap would otherwise call
    // into a destroyed object. The pictures stay as the group left them.
    tap(m_options[1]);
    EXPECT_EQ(m_changes, 0);
    EXPECT_EQ(m_options[0]->textureName(), kSelected);
    EXPECT_EQ(m_options[1]->textureName(), kNormal);
}

TEST_F(RadioCtrlTest, GroupOutlivesTheScreen) {
    RadioCtrl& group = makeGroup(3);
    for (tv::ImageView* option : m_options) watch(option);
    m_panel->removeFromParent();
    step();
    // The group's reference keeps its three options alive without a parent, so skins and selection
    // can still be changed afterwards. They are freed when the group is reset.
    EXPECT_TRUE(isAlive(m_options[0]));
    EXPECT_FALSE(isAlive(m_options[3])) << "an option outside the group goes with the screen";
    group.setSkins(kSelected, kNormal);
    group.setDefaultSelectedIndex(2);
    EXPECT_EQ(group.getSelectedIndex(), 2);
    m_group.reset();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(isAlive(m_options[i]));
}

TEST_F(RadioCtrlTest, CallbackMayDeleteTheGroup) {
    makeGroup(3);
    // Resetting the pointer destroys the group, and with it the callback that is running. The
    // group therefore must not use its own members once the callback has returned.
    m_group->m_onChange = [this](RadioCtrl*) { m_group.reset(); };
    tap(m_options[1]);
    EXPECT_EQ(m_group, nullptr);
    // The remaining options must also have been detached, so this tap finds no group to call.
    tap(m_options[2]);
}

}  // namespace
