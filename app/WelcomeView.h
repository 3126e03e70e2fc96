#pragma once

#include "app/ViewBase.h"

// The splash (view 2): shown at start-up, it gives way to the first screen of the edition after
// two seconds and leaves no trace in the history. The back key ends the app.
class WelcomeView : public ViewBase {
public:
    static constexpr const char* kLayout = "shanping/shanping.ExportJson";
    static constexpr float kShowSeconds = 2.0f;
    // The home page is opened with this value in the user edition; the celebrity edition opens
    // the login.
    static constexpr int kUserFirstValue = 10;

    explicit WelcomeView(int viewId);

    void onEnter() override;
    void onBackKey() override;

private:
    void showFirstView();
};
