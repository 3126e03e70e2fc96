#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "protocol/chuandarijiHandler.h"
#include "social/DiaryRecord.h"

class ChuandarijiInfo;
class RijiUserInfo;
class SongHuaRes;

namespace tv {
class ImageView;
}  // namespace tv

// One user's outfit diaries (view 32, opened with the owner's id; without one, the logged-in
// user's): the owner's head and name, links to the owner's follows, profile and wardrobe (or,
// on the own list, the new-diary button), and the diaries two at a time as the list is scrolled,
// each with its date, text, flowers and nine-grid. Another user's list shows only when that
// user's privacy setting allows it.
class ChuanDaRijiView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_xiaomogutou/2_NewUi_xiaomogutou.ExportJson";
    static constexpr int kPageSize = 2;
    static constexpr float kFirstRowTop = 483;
    static constexpr float kRowStep = 350;
    static constexpr float kBottomRoom = 200;
    static constexpr const char* kOwnTitle = "我的穿搭日记";
    static constexpr const char* kTitleSuffix = "穿搭日记";
    static constexpr const char* kMonthSuffix = "月";
    static constexpr const char* kFlowerOpen = "huaduo2.png";
    static constexpr const char* kFlowerGiven = "huaduo1.png";
    static constexpr const char* kCelebrityBadge = "star.png";
    static constexpr int kDiaryPrivacy = 2;

    // The flower of a row that can still be given.
    struct sendfollowerinfo {
        std::string orderId;
        int followers = 0;
    };
    using diarydetail = DiaryRecord;

    explicit ChuanDaRijiView(int viewId);
    ~ChuanDaRijiView() override;

    void onEnter() override;
    void onExit() override;

    // Opens the diary of a row: the own-diary view for the owner, the public detail otherwise.
    void onOpenDiary(int row);

    int ownerId() const { return m_ownerId; }
    bool isOwnList() const;
    int rowCount() const { return m_rowCount; }
    tv::Widget* rowAt(int row) const;
    const std::vector<std::string>& orderIds() const { return m_orderIds; }
    tv::ScrollView* list() const { return m_scrollView; }

private:
    void bindHeader();
    void showOwnHeader();
    void addEvt();
    void requestPage(int page);
    void onPraviceBack(int fit);
    void onRijiBack(const chuandarijiHandler::DiaryPage& page);
    void showOwner(const RijiUserInfo& owner);
    void addRow(const ChuandarijiInfo& diary);
    void setDate(tv::Widget* row, const std::string& date);
    void setFlower(tv::Widget* row, int n, const ChuandarijiInfo& diary);
    void setPictures(tv::Widget* row, int n, const ChuandarijiInfo& diary);
    void onFlowerTap(int row);
    void onSongHuaBack(const SongHuaRes& result);
    void userScrollEvent(tv::ScrollEventType type);

    int m_ownerId = 0;
    tv::ScrollView* m_scrollView = nullptr;
    tv::RefPtr<tv::Widget> m_rowTemplate;
    int16_t m_rowCount = 0;
    int m_nextLoadAt = 0;
    bool m_loaded = false;
    bool m_headShown = false;
    bool m_nameShown = false;
    std::string m_ownerPhoto;
    std::string m_ownerName;
    std::vector<std::string> m_orderIds;
    std::map<int, sendfollowerinfo> m_flowerRows;
    std::map<int, diarydetail> m_diaryRows;
    std::map<int, tv::Widget*> m_rows;
    // Rows whose flower was sent and not answered yet, by order id.
    std::map<std::string, int> m_flowersOnTheirWay;
};
