#pragma once

#include "app/ViewBase.h"

// The about page (view 45): what the app is, drawn by its layout.
class AboutZelvorInfo : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_guanyuzelvor/2_NewUi_guanyuzelvor.ExportJson";

    explicit AboutZelvorInfo(int viewId);

    void onEnter() override;
};
