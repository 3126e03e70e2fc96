#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace tv {
class Layout;
class Text;
}  // namespace tv

class MainPageItem;
class SongHuaRes;
class PageBar;
class PageViewEx;

// The home page (view 3): a banner of server pictures that turns by itself, the entries to the
// celebrity list, the stylist list and the fan shows, and a two-column grid of fan-show tiles
// that grows by a page whenever the user scrolls to its bottom. The bottom bar shows tab 1.
class FirstPageView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_Yonghu_shouye/2_NewUi_Yonghu_shouye.ExportJson";
    static constexpr const char* kBannerPicture = "broadcast.png";
    static constexpr const char* kFlowerOpen = "huaduo2.png";   // a flower can still be given
    static constexpr const char* kFlowerGiven = "huaduo1.png";  // given
    static constexpr const char* kBackAgainText = "连续按2次返回键将退出应用";
    static constexpr const char* kBannerTimer = "onPlayBroadcast";
    static constexpr float kBannerSeconds = 10;
    static constexpr uint32_t kQuitWithinMs = 8000;
    static constexpr int kPageSize = 4;
    static constexpr float kScrollTopSeconds = 0.5f;

    // Tags of the buttons the click handler serves; the back-to-top button's tag has no action
    // there (it scrolls through its own callback).
    enum Tag { kTagStarList = 2, kTagDarenList = 3, kTagFansList = 4, kTagSearch = 5, kTagTop = 6 };
    static constexpr int kHomeTab = 1;

    explicit FirstPageView(int viewId);
    ~FirstPageView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // What the page shows, for its owner's checks.
    PageViewEx* bannerView() const { return m_bannerView.get(); }
    PageBar* pageBar() const { return m_pageBar.get(); }
    tv::ScrollView* scrollView() const { return m_scrollView; }
    tv::Layout* grid() const { return m_grid; }
    tv::Widget* topButton() const { return m_topButton; }
    const std::vector<std::string>& shownOrderIds() const { return m_shownOrderIds; }
    tv::Widget* tileOf(const std::string& orderId) const;
    int tileCount() const { return m_tileCount; }
    int requestMark() const { return m_requestMark; }

private:
    void initBroadcast();
    void placeBanner(tv::Widget* placeholder);
    void removeDesignPictures(tv::ScrollView* page);
    void centrePageBar();
    void onPlayBroadcast();
    void onBroadcastBack(const std::vector<std::string>& urls);
    void addBannerPage(const std::string& url);

    void bindButtons();
    void takeTemplates();
    void onImagesBack(const std::vector<MainPageItem*>& items);
    void addTile(const MainPageItem& item);
    void placeTile(tv::Widget* tile, int index);
    void bindTile(tv::Widget* tile, const MainPageItem& item, int index);
    void setImageData(tv::Widget* tile, const MainPageItem& item);
    bool hasShow(const std::string& orderId) const;

    void onClickPhoto(int index);
    void onClickFlower(tv::Widget* flower);
    void onSongHuaBack(const SongHuaRes& result);
    void userScrollEvent(tv::ScrollView* sender, tv::ScrollEventType type);
    void showBackAgainMessage(uint32_t now);

    void addEvt();
    void delEvt();

    tv::RefPtr<PageViewEx> m_bannerView;
    tv::RefPtr<PageBar> m_pageBar;
    tv::RefPtr<tv::Widget> m_tileTemplate;
    tv::Layout* m_grid = nullptr;
    tv::ScrollView* m_scrollView = nullptr;
    // Unset until the first back press of this visit.
    std::optional<uint32_t> m_lastBackTime;
    std::vector<std::string> m_shownOrderIds;
    std::map<std::string, tv::Widget*> m_tiles;
    tv::RefPtr<tv::Widget> m_starBadge;
    tv::Text* m_timeLabel = nullptr;
    tv::Widget* m_topButton = nullptr;
    int m_requestMark = 0;
    int m_tileCount = 0;
    bool m_bannerForward = true;
};
