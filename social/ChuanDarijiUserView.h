#pragma once

#include <string>

#include "app/ViewBase.h"
#include "protocol/weardiarydetaildata.h"
#include "social/DiaryDetailNethandle.h"
#include "social/DiaryRecord.h"

class SongHuaRes;

// The public detail of another user's diary (view 63): its date as the title, the real-life
// photo, the nine-grid of the outfit, the text and its flowers, and a complaint menu. The photo
// opens full screen (a user's diary, where a long press offers saving and sharing it), tells
// that the page is a celebrity's, or opens the stylist's entry (view 62).
class ChuanDarijiUserView : public ViewBase, public DiaryDetailNethandle<weardiarydetaildata> {
public:
    static constexpr const char* kLayout =
        "2_NewUi_rijiliebiaoxiangqing/2_NewUi_rijiliebiaoxiangqing.ExportJson";
    static constexpr const char* kCelebrityPageText = "名人关注页";
    static constexpr const char* kSavedText = "已保存";
    static constexpr const char* kNotSavedText = "保存失败";
    static constexpr const char* kCelebrityIcon = "icon_star.png";
    static constexpr const char* kFlowerOpen = "huaduo2.png";
    static constexpr const char* kFlowerGiven = "huaduo1.png";
    // Saved photos go here, below the writable directory.
    static constexpr const char* kSavedFolder = "saved/";
    // A press of the full-screen photo longer than this many whole seconds opens its menu.
    static constexpr int kLongPressSeconds = 1;

    explicit ChuanDarijiUserView(int viewId);

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;
    void onDiaryDetailhandle(const weardiarydetaildata& detail) override;

    const DiaryRecord& record() const { return m_record; }
    const weardiarydetaildata& detail() const { return m_detail; }
    // Where the photo of a diary is saved.
    static std::string savedPhotoPath(const std::string& orderId);

private:
    void bindMenus();
    void showGrid(const weardiarydetaildata& detail);
    void onPhotoTap();
    void onFullScreenTouch(tv::TouchEventType type);
    void showFullScreen(bool shown);
    void showPhotoMenu();
    void savePhoto();
    void onFlowerTap();
    void onSongHuaBack(const SongHuaRes& result);
    void showPanel(const char* path, bool shown);

    DiaryRecord m_record;
    weardiarydetaildata m_detail;
    bool m_flowerOnItsWay = false;

    // When the last touch on the full-screen photo began (whole seconds), shared by every
    // instance; 0 after every release.
    static int64_t s_pressStart;
};
