#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/ScreenFixture.h"

namespace tvtest {

// The screen fixture with what the business screens' tests share: the screens of other
// subsystems they open stand in, typing into a field of the current screen, picking a picture
// from the host's album and logging in as a shop's staff login.
class BusinessFixture : public ScreenFixture {
protected:
    static constexpr int kStylist = 58;

    void SetUp() override;
    void TearDown() override;

    // Taps the field (or the box that hands its keyboard on) and types the text.
    void typeInto(const std::string& path, const std::string& text);
    void typeInto(tv::Node* from, const std::string& path, const std::string& text);
    // The text of a text field, "(none)" without one.
    std::string fieldText(const std::string& path) const;
    static std::string fieldText(tv::Node* from, const std::string& path);
    // Types the digits into the row of pay-password boxes ("<row>/Panel_mima") of the panel.
    void typePayPassword(ViewBase* panel, const std::string& row, const std::string& digits);
    // The host answers the open camera or album request with the file, and the pick delay passes.
    void pickPicture(const std::string& path);
    // A small picture in the writable directory.
    std::string samplePicture(const std::string& name);
    // Logged in as a sub-account of the stylist holding these rights.
    static void logInAsSubAccount(int subId, std::vector<int> rights);
    // Pinned wall clock for Sys_GetTime.
    void setClock(long long milliseconds);
    // A touch on the widget's centre held for the milliseconds of the pinned clock.
    void hold(tv::Widget* widget, long long milliseconds);
    // The panel of the id, when one is open.
    static ViewBase* panel(int viewId);

private:
    long long m_now = 0;
    int m_nextHoldId = 5000;
};

}  // namespace tvtest
