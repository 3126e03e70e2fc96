#pragma once

#include "wardrobe/PictureShowView.h"

class HeadShowRes;

// The head show (view 95): a user's head picture full screen; a long press opens a menu to keep
// the picture or cancel.
class HeadShowView : public PictureShowView {
public:
    static constexpr const char* kLayout =
        "2_NewUi_tuxiangzhanshi/2_NewUi_tuxiangzhanshi.ExportJson";
    enum Tag { kTagKeep = 1, kTagCancel = 2 };

    explicit HeadShowView(int viewId);
    ~HeadShowView() override;

    void onEnter() override;
    void onExit() override;

    int userId() const { return m_userId; }

protected:
    bool isFullScreen(const tv::ImageView* image) const override;

private:
    void onHeadShowBack(const HeadShowRes& show);

    tv::ImageView* m_picture = nullptr;
    tv::ImageView* m_preview = nullptr;
    int m_userId = 0;
    std::string m_shownUrl;
};
