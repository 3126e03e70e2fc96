#pragma once

#include <string>

#include "wardrobe/PictureShowView.h"

class BodyShowRes;

// The body show (view 96): the real-person photo of an order full screen, titled with the
// order's date; a long press opens a menu to keep the photo, share it or cancel.
class BodyShowView : public PictureShowView {
public:
    static constexpr const char* kLayout = "2_NewUi_zhenrenxiu/2_NewUi_zhenrenxiu.ExportJson";
    enum Tag { kTagBack = 1, kTagKeep = 2, kTagCancel = 3, kTagShare = 4 };

    explicit BodyShowView(int viewId);
    ~BodyShowView() override;

    void onEnter() override;
    void onExit() override;

    const std::string& orderId() const { return m_orderId; }
    const std::string& imageUrl() const { return m_imageUrl; }

protected:
    bool isFullScreen(const tv::ImageView* image) const override;

private:
    void onBodyShowBack(const BodyShowRes& show);

    tv::ImageView* m_picture = nullptr;
    std::string m_orderId;
    std::string m_imageUrl;
};
