#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "orders/OrderPhotoPicker.h"
#include "orders/RequestGate.h"
#include "protocol/MyOrderSingle.h"

class InputCtrl;

// The comment on a finished styling order (view 31), opened with a pointer to the order's row:
// one to five stars, at most 150 characters and a required real-person photo, sent in one
// upload.
class MyOrderCommentView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_dingdanpinglun/2_NewUi_dingdanpinglun.ExportJson";
    static constexpr const char* kNoPhotoText = "真人秀图片数据为空";
    static constexpr const char* kDoneText = "评论成功";
    static constexpr const char* kFailText = "评论失败";
    static constexpr int kMaxLength = 150;
    enum Tag { kTagSubmit = 2, kTagFrame, kTagCamera, kTagAlbum, kTagClose, kTagFirstStar };

    explicit MyOrderCommentView(int viewId);
    ~MyOrderCommentView() override;

    void onEnter() override;
    void onExit() override;

    void setStar(int n);
    float score() const { return m_score; }
    // The order last copied in; a screen rebuilt without a pointer comments on it.
    static MyOrderSingle m_stOrderinfo;

private:
    void bindInput();
    void onDelayBack(const std::string& path);
    void submit();
    void onBackcode(int stored);

    tv::Widget* m_stars[5] = {};
    std::unique_ptr<InputCtrl> m_input;
    float m_score = 5;
    std::string m_photo;
    OrderPhotoPicker m_picker;
    RequestGate m_uploading;
};
