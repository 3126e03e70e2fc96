/*
 * Runs a dressing screen in which the garments of a tab fill a grid and taps on them change the
 * model. onTabChange clears the grid and either shows stored templates or requests them;
 * onYiGuiDataBack stores the answer in m_templates, and showTabContent passes the current page to
 * addYifu. Scrolling to the bottom adds the next page through the same method, while m_isReady
 * blocks paging during changes to the grid. Sharing runs apart from this: captureScreen writes a
 * file, onFrame uploads it, and the returned address goes to shareButtonClick.
 */
#include "wardrobe/WanZhuangShiyiJiangView.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/ShareGlue.h"
#include "app/TabBarCtrl.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/RenderTexture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureCache.h"
#include "protocol/CommonHandler.h"
#include "protocol/NetHttp.h"
#include "protocol/YiGuiImg.h"
#include "protocol/YiGuiRes.h"
#include "protocol/YifuTemplete.h"
#include "wardrobe/GarmentSlots.h"
#include "wardrobe/MoXingView.h"

namespace {

// A position here is the tab index, and kTabNames must list its widgets in the same order.
constexpr std::array<int, WanZhuangShiyiJiangView::kTabs> kTabCodes = {
    GarmentSlots::kTops, GarmentSlots::kTrousers, GarmentSlots::kSkirts, GarmentSlots::kShoes,
    GarmentSlots::kSingleItems};
constexpr std::array<const char*, WanZhuangShiyiJiangView::kTabs> kTabNames = {
    "Image_shangyi", "Image_kuzi", "Image_qunlei", "Image_xiexue", "Image_danpin"};

constexpr const char* kModelPanel = "Panel_caidan/Panel_renmo";
constexpr const char* kCellPicture = "Image_2";

// The template grid: four columns of 160 x 204 cells.
constexpr int kColumns = 4;
constexpr float kCellWidth = 160;
constexpr float kCellHeight = 204;
// The steps leave gaps of 10 across and 20 down; the fourth column ends at 10 + 3 * 170 + 160 =
// 680.
constexpr float kColumnStep = 170;
constexpr float kRowStep = 224;
constexpr float kLeftMargin = 10;
constexpr float kTopMargin = 20;

constexpr float kShareFailedSeconds = 1;
// Opaque white, so the parts of the picture that the model's panel leaves empty do not come out
// transparent.
const tv::Color4B kCaptureBackground{255, 255, 255, 255};

ViewManger* views() { return ViewManger::getInstance(); }

std::string capturePath() {
    return tv::FileUtils::getInstance()->writablePath() + WanZhuangShiyiJiangView::kCaptureFile;
}

}  // namespace

WanZhuangShiyiJiangView::WanZhuangShiyiJiangView(int viewId) : ViewBase(viewId) {}

// Defined here because the header only declares TabBarCtrl and YiGuiRes, and unique_ptr needs the
// full types to delete them.
WanZhuangShiyiJiangView::~WanZhuangShiyiJiangView() = default;

int WanZhuangShiyiJiangView::getType(int index) {
    if (index < 0 || index >= kTabs) return -1;
    return kTabCodes[static_cast<size_t>(index)];
}

int WanZhuangShiyiJiangView::getIndex(int categoryCode) {
    const auto found = std::find(kTabCodes.begin(), kTabCodes.end(), categoryCode);
    return found == kTabCodes.end() ? -1 : static_cast<int>(found - kTabCodes.begin());
}

bool WanZhuangShiyiJiangView::isTabLoaded(int index) const {
    return index >= 0 && index < kTabs && m_tabLoaded[static_cast<size_t>(index)];
}

// --- entering and leaving

void WanZhuangShiyiJiangView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    onTap(find("Image_daohang/Button_5"), [this] { onBackKey(); });
    bindMenu();
    m_tabBar = std::make_unique<TabBarCtrl>();
    std::vector<tv::Widget*> tabs;
    for (const char* name : kTabNames) tabs.push_back(find(std::string("Panel_caidan/") + name));
    m_tabBar->setItems(tabs);
    // The first tab is selected before m_onChange is set, so the first load comes from the
    // explicit onTabChange call below, when the listeners are in place to receive its answer.
    m_tabBar->setSelectedIndex(0);
    m_tabBar->setSkins("tab_normal.png", "tab_over.png");
    m_tabBar->m_onChange = [this](TabBarCtrl*) { onTabChange(); };
    initRenmo();
    initGrid();
    listen(MyRenMoHandler::kGetTempleteYifuRes,
           [this](const MyRenMoHandler::Templates& templates) { onYiGuiDataBack(templates); });
    listen(CommonHandler::kUploadShareImgSuccess,
           [this](const std::string& url) { onUploadShareBack(url); });
    onTabChange();
    scheduleUpdate([this](float) { onFrame(); });
}

void WanZhuangShiyiJiangView::onExit() {
    unscheduleUpdate();
    // The RefPtr keeps the model alive through delEvt and the removal from its parent; clearing it
    // last gives up this screen's hold.
    if (m_moxing) {
        m_moxing->delEvt();
        m_moxing->removeFromParent();
        m_moxing = nullptr;
    }
    stopListening();
    ViewBase::onExit();
}

void WanZhuangShiyiJiangView::bindMenu() {
    m_menu = find("Panel_diandian");
    if (m_menu) m_menu->setVisible(false);
    onTap(find("Image_daohang/Image_diandian"), [this] { toggleMenu(); });
    onTap(find("Panel_diandian/Panel_yigui"), [this] {
        for (const int id : {ViewId::ShiyijiangView, ViewId::MyEVersion, ViewId::YiGuiView})
            views()->removeFromHistory(id);
        // The id is copied first, so nothing of this object is used once the next screen has been
        // shown.
        const int self = viewId();
        views()->showView(ViewId::YiGuiView);
        views()->removeFromHistory(self);
    });
    onTap(find("Panel_diandian/Panel_bianji"), [this] {
        for (const int id : {ViewId::ShiyijiangView, ViewId::MyEVersion})
            views()->removeFromHistory(id);
        const int self = viewId();
        views()->showView(ViewId::ShiyijiangView);
        views()->removeFromHistory(self);
    });
    onTap(find("Panel_diandian/Panel_fenxiang"), [this] {
        toggleMenu();
        captureScreen();
    });
}

void WanZhuangShiyiJiangView::toggleMenu() {
    if (m_menu) m_menu->setVisible(!m_menu->isVisible());
}

// The model takes the touches: neither its panel nor the screen's root does.
void WanZhuangShiyiJiangView::initRenmo() {
    tv::Widget* panel = find(kModelPanel);
    if (tv::Widget* menu = find("Panel_caidan")) menu->setTouchEnabled(false);
    rootWidget()->setTouchEnabled(false);
    // Without the panel m_moxing stays null, and onImageClick ignores taps.
    if (!panel) return;
    panel->setTouchEnabled(false);
    auto* model = new MoXingView(0);
    // The autorelease pool takes over the reference from new; m_moxing holds its own.
    model->autorelease();
    m_moxing = model;
    m_moxing->m_dragMarginLeft = kDragMargin;
    m_moxing->m_dragMarginRight = kDragMargin;
    m_moxing->queryInit(DataCenter::getInstance()->m_userId);
    m_moxing->setScale(MoXingView::fitScale(panel->contentSize(), m_moxing->contentSize()));
    panel->addChild(m_moxing.get());
    m_moxing->setEdit(true);
}

void WanZhuangShiyiJiangView::initGrid() {
    m_grid = find<tv::ScrollView>("ScrollView_shangyi");
    if (!m_grid) return;
    m_grid->setDirection(tv::ScrollDirection::Vertical);
    m_grid->setVisible(true);
    // The template has to be taken before the grid is emptied, or there would be nothing left to
    // clone.
    m_cellTemplate = takeTemplate(m_grid, "Panel_1");
    m_grid->removeAllChildren();
    m_grid->addEventListener([this](tv::ScrollView*, tv::ScrollEventType type) {
        if (type == tv::ScrollEventType::ScrollToBottom) onNextPage();
    });
}

// --- tabs and templates

void WanZhuangShiyiJiangView::onTabChange() {
    if (!m_tabBar) return;
    const int index = m_tabBar->getSelectedIndex();
    const int code = getType(index);
    if (code < 0) return;
    // m_cells holds references to the pictures, so it is cleared along with the grid before
    // removeUnused; otherwise the old textures would still count as in use.
    removeAllLoadingImages();
    if (m_grid) {
        m_grid->removeAllChildren();
        // Resizing may raise a scroll-to-bottom event, which must not add a page to the emptied
        // grid.
        m_isReady = false;
        m_grid->setInnerContainerSize(m_grid->contentSize());
        m_isReady = true;
    }
    tv::TextureCache::getInstance()->removeUnused();
    // A tab that has loaded is refilled from m_templates without a new request.
    if (isTabLoaded(index)) {
        showTabContent();
        return;
    }
    NetHttp::getInstance()->GetUserShiyijiancloth(code, 0, kTemplatePageSize);
}

void WanZhuangShiyiJiangView::onYiGuiDataBack(const MyRenMoHandler::Templates& templates) {
    if (!m_templates) m_templates = std::make_unique<YiGuiRes>();
    for (const auto& garment : templates) {
        auto item = std::make_unique<YiGuiImg>();
        item->apparelId = garment->syId;
        item->type = garment->type;
        item->imageUrl = garment->imageUrl;
        m_templates->items.push_back(std::move(item));
    }
    // The first garment's type decides which tab counts as loaded. An empty answer marks none, so
    // selecting that tab again sends another request.
    if (!templates.empty()) {
        const int index = getIndex(templates.front()->type);
        if (index >= 0) m_tabLoaded[static_cast<size_t>(index)] = true;
    }
    showTabContent();
}

void WanZhuangShiyiJiangView::showTabContent() {
    // The selected tab decides what is shown, even if the answer was for another one.
    const int code = m_tabBar ? getType(m_tabBar->getSelectedIndex()) : -1;
    if (code < 0 || !m_templates) return;
    m_templates->setCurrType(code);
    addYifu(m_templates->getCurrPage());
}

void WanZhuangShiyiJiangView::onNextPage() {
    if (!m_isReady || !m_templates) return;
    addYifu(m_templates->getNextPage());
}

void WanZhuangShiyiJiangView::addYifu(const std::vector<YiGuiImg*>& items) {
    if (items.empty() || !m_grid || !m_cellTemplate) return;
    m_isReady = false;
    // New cells continue after those already in the grid: with 40 present, the first new one takes
    // place 40.
    const size_t start = m_grid->getInnerContainer()->childrenCount();
    for (size_t i = 0; i < items.size(); ++i) {
        const YiGuiImg& item = *items[i];
        const size_t place = start + i;
        tv::Widget* cell = m_cellTemplate->clone();
        auto* picture = find<tv::ImageView>(cell, kCellPicture);
        if (picture) {
            picture->setAdaptSizeToContent(false);
            picture->setContentSize(tv::Size(kCellWidth, kCellHeight));
        }
        cell->setTag(item.apparelId);
        // fitCellPictures derives the cache path from this name, so it must stay the image
        // address.
        cell->setName(item.imageUrl);
        cell->setActionTag(item.type);
        onTap(cell, [this, id = item.apparelId, code = item.type, url = item.imageUrl] {
            onImageClick(id, code, url);
        });
        if (picture) {
            ViewBase::loadImage(picture, item.imageUrl);
            m_cells.emplace_back(picture);
        }
        // Place 5 is column 1 of row 1: left 1 * 170 + 10 = 180, top 1 * 224 + 20 = 244.
        tv::RelativeLayoutParameter placeAt(tv::RelativeAlign::ParentTopLeft);
        placeAt.setMargin(
            tv::Margin(static_cast<float>(place % kColumns) * kColumnStep + kLeftMargin,
                       static_cast<float>(place / kColumns) * kRowStep + kTopMargin, 0, 0));
        cell->setLayoutParameter(placeAt);
        m_grid->addChild(cell);
    }
    // The division drops the remainder: 10 cells give rows = 2 and a height of 3 * 204 + 40 + 2 *
    // 20 = 692, which is the end of the third row at 672 plus the margin. A result no taller than
    // the grid falls back to the grid's own size.
    const auto rows = static_cast<float>(m_grid->getInnerContainer()->childrenCount() / kColumns);
    const float height = (rows + 1) * kCellHeight + 2 * kTopMargin + rows * kTopMargin;
    const tv::Size gridSize = m_grid->contentSize();
    m_grid->setInnerContainerSize(height > gridSize.height ? tv::Size(gridSize.width, height)
                                                           : gridSize);
    // Pictures that already show their file are fitted now; the others wait for onLoadComplete.
    fitCellPictures();
    m_isReady = true;
}

void WanZhuangShiyiJiangView::onImageClick(int id, int categoryCode, const std::string& url) {
    if (!m_moxing) return;
    // Selection goes by garment id and is kept across tab changes. A second tap on the same
    // garment finds its id and takes it off, and the model is told the category code, not the id.
    const auto chosen = std::find(m_selectedIds.begin(), m_selectedIds.end(), id);
    if (chosen != m_selectedIds.end()) {
        m_selectedIds.erase(chosen);
        m_moxing->removeClothes(categoryCode);
        return;
    }
    m_selectedIds.push_back(id);
    m_moxing->addClothes(categoryCode, url);
}

void WanZhuangShiyiJiangView::removeAllLoadingImages() {
    for (const auto& picture : m_cells) removeLoadImage(picture.get());
    m_cells.clear();
}

// Garment pictures keep their proportions inside their cells; the template's own picture is
// stretched over the cell until the garment's arrives.
void WanZhuangShiyiJiangView::fitCellPictures() {
    for (const auto& picture : m_cells) {
        const tv::Node* cell = picture->parent();
        // Each finished load runs over all the cells again, so the scale is reset to keep repeated
        // fits from building up. The picture must be a direct child of the cell, whose name holds
        // the address.
        picture->setScale(1);
        if (cell && picture->textureName() == imageCachePath(cell->name()))
            fitImageView(picture.get());
    }
}

void WanZhuangShiyiJiangView::onLoadComplete(tv::EventCustom* event) {
    ViewBase::onLoadComplete(event);
    fitCellPictures();
}

// --- sharing

void WanZhuangShiyiJiangView::captureScreen() {
    // A capture that fails must not leave an earlier picture to be shared.
    tv::FileUtils::getInstance()->removeFile(capturePath());
    m_captured = false;
    tv::Widget* panel = find(kModelPanel);
    tv::RenderTexture* target = tv::RenderTexture::create(kCaptureWidth, kCaptureHeight);
    if (panel && target) {
        target->setAnchorPoint(tv::Vec2(0, 0));
        target->setPosition(tv::Vec2(0, 0));
        target->beginWithClear(kCaptureBackground);
        target->render(*panel);
        target->end();
        // saveToFile gets the bare name, while the upload reads capturePath under the writable
        // directory; both have to mean the same file.
        m_captured = target->saveToFile(kCaptureFile, tv::PngCompression::Compact);
    }
    tv::Log::info(m_captured ? "screenshot success" : "screenshot failed");
    if (!m_captured) TipsManager::getInstance()->showMessageBox(kShareFailed, kShareFailedSeconds);
    // Restarts the count in onFrame, after a failed capture too; m_captured then holds back the
    // upload.
    m_captureFrames = 0;
}

void WanZhuangShiyiJiangView::onFrame() {
    // After a capture the count goes from 0 to 1 on the first frame and to 2 on the second, which
    // uploads. The third makes it 3, and from then on this line returns at once, as it does before
    // the first capture.
    if (m_captureFrames > kUploadFrame) return;
    if (++m_captureFrames != kUploadFrame || !m_captured) return;
    m_captured = false;
    NetHttp::getInstance()->uploadShareImg(DataCenter::getInstance()->m_userId, capturePath());
}

void WanZhuangShiyiJiangView::onUploadShareBack(const std::string& url) { shareButtonClick(url); }
