#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "orders/OrderPhotoPicker.h"
#include "orders/RequestGate.h"

// The photo send-back of a styling order (view 30), opened with its order id: the order's
// pictures, and one real-person photo from the camera or the album, uploaded for certification.
class MyOrderImageBackView : public ViewBase {
public:
    static constexpr const char* kLayout =
        "2_NewUi_huichuanzhenrenxiu/2_NewUi_huichuanzhenrenxiu.ExportJson";
    static constexpr const char* kSubmitOff = "renzhen_2.png";
    static constexpr const char* kSubmitOn = "renzhen_1.png";
    static constexpr const char* kNoPhotoText = "图片数据不能为空";
    static constexpr const char* kSentText = "认证数据发送成功";
    static constexpr const char* kFailText = "申请失败";
    enum Tag { kTagSubmit = 2, kTagFrame, kTagCamera, kTagAlbum, kTagClose };

    explicit MyOrderImageBackView(int viewId);

    void onEnter() override;
    void onExit() override;

    const std::string& pickedPhoto() const { return m_photo; }

private:
    void onUpdataView(const std::vector<std::string>& urls);
    void onDelayBack(const std::string& path);
    void submit();
    void onBackcode(int stored);

    std::string m_orderId;
    std::string m_photo;
    OrderPhotoPicker m_picker;
    RequestGate m_uploading;
};
