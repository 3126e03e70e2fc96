/*
 * Declares the state and steps of the page that picks garments for a diary. Garments arrive as
 * server pages in onclothesnewback and are held in m_garments, while the tiles showing them belong
 * to one of the per-category lists. The choice is kept as ids and picture urls, apart from the ids
 * worn on the model, and is open to readers through const accessors.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "protocol/YiGuiImg.h"

// Forward declarations are enough here because these types appear only behind pointers; code that
// calls into them, or destroys a YiGuiRes page, needs the full headers.
class MoXingView;
class Sudoku;
class YiGuiRes;

// The first step of a new outfit diary (view 80): the logged-in user's wardrobe in five category
// lists behind a tab bar. A tapped garment is chosen for the diary (at most nine) and shown in a
// preview nine-grid; the next button opens the writing panel (panel 81).
class ChuanDarijiCreateView : public ViewBase {
public:
    static constexpr const char* kLayout = "2_NewUi_xinjianrizhi/2_NewUi_xinjianrizhi.ExportJson";
    static constexpr size_t kMaxChosen = 9;
    // Sizes both the category table and m_lists, so an index from 0 to 4 is valid for both.
    static constexpr size_t kCategories = 5;
    static constexpr int kTilesPerRow = 3;
    static constexpr float kTileStepX = 213;
    static constexpr float kTileStepY = 170;
    static constexpr float kTileMargin = 20;
    static constexpr float kListGrowth = 300;
    static constexpr float kNoticeSeconds = 2.0f;
    static constexpr const char* kNoticeTimer = "updateOnce";
    static constexpr int kWearable = 1;
    // The model is drawn at half its body height here.
    static constexpr float kModelHeightScale = 0.5f;

    struct Category {
        const char* tab;
        const char* list;
        int code;
        float markerLeft;
    };
    static const std::array<Category, kCategories>& categories();

    explicit ChuanDarijiCreateView(int viewId);
    ~ChuanDarijiCreateView() override;

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    // These accessors return references to the live vectors, so a caller that needs the choice
    // after the view is gone must copy it.
    const std::vector<int>& selectedIds() const { return m_selectedIds; }
    const std::vector<std::string>& selectedUrls() const { return m_selectedUrls; }
    const std::vector<int>& wornIds() const { return m_wornIds; }
    // Takes a category code, whereas onTab takes a position in the category table.
    tv::ScrollView* listOf(int categoryCode) const;
    tv::Widget* tileOf(int apparelId) const;
    Sudoku* preview() const { return m_preview; }
    MoXingView* model() const { return m_model.get(); }

private:
    struct List {
        tv::ScrollView* view = nullptr;
        tv::RefPtr<tv::Widget> tile;
    };

    void initRemo();
    void bindLists();
    void initclothestype();
    void onTab(size_t index);
    void bindHelp();
    void onclothesnewback(std::unique_ptr<YiGuiRes> page);
    void insertClothesForYigui(List& list, const YiGuiImg& garment);
    const YiGuiImg* findMyinfo(int apparelId) const;
    void onGarmentTap(tv::Widget* tile);
    void onDeselect(tv::Widget* mask);
    void rebuildPreview();
    void showNotice();
    void onNext();

    bool hasSelected(int apparelId) const;
    void selectedTarget(int apparelId);
    void cancelSelect(int apparelId);
    void wear(const YiGuiImg& garment);
    void takeOff(const YiGuiImg& garment);

    std::array<List, kCategories> m_lists;
    tv::RefPtr<MoXingView> m_model;
    tv::RefPtr<tv::Widget> m_tabLine;
    tv::Widget* m_tabMark = nullptr;
    // Garments are stored by value, so a pointer or reference to one must not be kept while the
    // vector grows.
    std::vector<YiGuiImg> m_garments;
    std::vector<int> m_selectedIds;
    std::vector<std::string> m_selectedUrls;
    std::vector<int> m_wornIds;
    Sudoku* m_preview = nullptr;
    tv::Widget* m_next = nullptr;
};
