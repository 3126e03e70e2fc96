/*
 * Fills a grid of picture cells from the cache or by download, and enlarges a tapped picture in a
 * preview that hangs under another node. build() picks the panel and starts one load per cell it
 * finds; a cached picture is cropped and made tappable at once, a downloaded one when
 * onLoadComplete() runs. Showing the preview moves the back key from the current screen to the
 * grid, and hiding it moves the key back.
 */
#include "app/Sudoku.h"

#include <algorithm>

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"
#include "platform/engine/EventCustom.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"

Sudoku::Sudoku(const std::vector<std::string>& urls, tv::Node* parent, TapHandler tapHandler,
               SudukuType type)
    : ViewBase(kViewId), m_tapHandler(std::move(tapHandler)) {
    build(urls, parent, type);
    // The grid listens for the back key only from showPreview() on, until the preview is hidden.
    setKeyboardEnable(false);
}

Sudoku::~Sudoku() {
    // Expires the weak pointers in the touch handlers, so a later touch no longer calls into the
    // grid.
    m_life.reset();
    if (!m_preview) return;
    m_preview->setVisible(false);
    // The preview goes with the grid, unless its parent is itself being destroyed and is
    // releasing its children right now.
    tv::Node* parent = m_preview->parent();
    if (parent && parent->referenceCount() > 0) m_preview->removeFromParent();
}

Sudoku* Sudoku::create(const std::vector<std::string>& urls, tv::Node* parent,
                       TapHandler tapHandler, SudukuType type) {
    return tv::createAutoreleased<Sudoku>(urls, parent, std::move(tapHandler), type);
}

std::string Sudoku::panelName(size_t count, SudukuType type) {
    if (count < 1 || count > kMaxPictures) return "";
    // The diary layout shows one or two pictures in the same two cells.
    if (type == kNineGrid && count <= 2) return "Panel_2";
    return "Panel_" + std::to_string(count);
}

tv::Rect Sudoku::centredCrop(const tv::Size& picture, const tv::Size& cell) {
    if (picture.width <= 0 || picture.height <= 0 || cell.width <= 0 || cell.height <= 0) return {};
    const float cellRatio = cell.width / cell.height;
    // A picture wider than the cell's shape loses its sides equally: 200 by 100 in a square cell
    // keeps a 100 by 100 region starting at x 50.
    if (picture.width / picture.height > cellRatio) {
        const float width = picture.height * cellRatio;
        return {(picture.width - width) / 2, 0, width, picture.height};
    }
    // Otherwise the full width stays and the top and bottom are cut: 100 by 200 in a square cell
    // starts at y 50.
    const float height = picture.width / cellRatio;
    return {0, (picture.height - height) / 2, picture.width, height};
}

// --- building

void Sudoku::build(const std::vector<std::string>& urls, tv::Node* parent, SudukuType type) {
    const std::string name = panelName(urls.size(), type);
    if (name.empty()) return;
    if (!createRootWidget(type == kNineGrid ? kLayoutNineGrid : kLayoutNineGrid2)) return;
    m_panel = find(name);
    if (!m_panel) return;
    m_panel->setVisible(true);
    for (size_t i = 0; i < urls.size(); ++i) {
        // Layout cells are numbered from 1, the URLs from 0. A cell the layout lacks is skipped,
        // which moves the later ones down in m_cells.
        auto* cell = find<tv::ImageView>(m_panel, "Image_" + std::to_string(i + 1));
        if (!cell) continue;
        m_cells.push_back(cell);
        loadImage(cell, urls[i]);
        // The name carries the URL, so a tap handler can tell from its sender which picture was
        // touched.
        cell->setName(urls[i]);
    }
    createPreview(parent);
}

void Sudoku::createPreview(tv::Node* parent) {
    if (!parent) return;
    tv::ImageView* preview = tv::ImageView::create();
    setScreenCenter(preview);
    preview->setTouchEnabled(true);
    preview->setVisible(false);
    // The parent's tree may keep the preview after the grid is gone. The handler then must not use
    // `this`, and a tap merely hides the preview.
    const std::weak_ptr<bool> life = m_life;
    preview->addTouchEventListener([this, life](tv::Widget* sender, tv::TouchEventType type) {
        if (!life.expired()) {
            removeImage(sender, type);
        } else if (type == tv::TouchEventType::Ended) {
            sender->setVisible(false);
        }
    });
    parent->addChild(preview, kPreviewZOrder);
    m_preview = preview;
}

// --- pictures

void Sudoku::loadImage(tv::ImageView* widget, const std::string& url) {
    if (!widget || url.empty()) return;
    const std::string path = imageCachePath(url);
    if (tv::FileUtils::getInstance()->isFileExist(path)) {
        showCached(widget, path);
        return;
    }
    ViewBase::loadImage(widget, url);
    // With a caller's handler the cell takes taps while its picture is still loading; without one
    // there is nothing to enlarge until showCached() has a file.
    if (!m_tapHandler) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(m_tapHandler);
}

void Sudoku::onLoadComplete(tv::EventCustom* event) {
    const char* url = event ? static_cast<const char*>(event->userData()) : nullptr;
    // Collected before the base class handles the event, since that may change who is waiting; the
    // references keep the widgets alive meanwhile.
    const std::vector<tv::RefPtr<tv::ImageView>> waiting =
        url ? waitingWidgets(url) : std::vector<tv::RefPtr<tv::ImageView>>{};
    ViewBase::onLoadComplete(event);
    if (waiting.empty()) return;
    const std::string path = imageCachePath(url);
    for (const auto& widget : waiting) {
        // Other widgets waiting for the same URL keep just what the base class did with them.
        const bool isCell =
            std::find(m_cells.begin(), m_cells.end(), widget.get()) != m_cells.end();
        if (isCell) showCached(widget.get(), path);
    }
}

void Sudoku::showCached(tv::ImageView* widget, const std::string& path) {
    if (!widget->loadTexture(path)) return;
    widget->setTextureRect(centredCrop(widget->textureSize(), widget->contentSize()));
    widget->setTouchEnabled(true);
    if (m_tapHandler) {
        widget->addTouchEventListener(m_tapHandler);
        return;
    }
    const std::weak_ptr<bool> life = m_life;
    widget->addTouchEventListener([this, life, path](tv::Widget*, tv::TouchEventType type) {
        if (type == tv::TouchEventType::Ended && !life.expired()) showPreview(path);
    });
}

// --- preview

void Sudoku::showPreview(const std::string& path) {
    if (!m_preview) return;
    m_preview->loadTexture(path);
    setFullScreen(m_preview.get());
    m_preview->setVisible(true);
    setKeyboardEnable(true);
    muteScreen();
}

void Sudoku::hidePreview() {
    if (m_preview) m_preview->setVisible(false);
    setKeyboardEnable(false);
    unmuteScreen();
}

void Sudoku::removeImage(tv::Widget*, tv::TouchEventType type) {
    // A tap on the preview and the back key close it by the same path.
    if (type == tv::TouchEventType::Ended) onBackKey();
}

void Sudoku::onBackKey() {
    if (m_preview) hidePreview();
}

// Leaving with the preview shown must not leave the screen without its back key, nor the
// preview over it.
void Sudoku::onExit() {
    if (m_preview && m_preview->isVisible()) m_preview->setVisible(false);
    unmuteScreen();
    ViewBase::onExit();
}

void Sudoku::muteScreen() {
    // The screen held now has its key off already, so looking again would find nothing to restore.
    if (m_mutedScreen) return;
    ViewBase* screen = ViewManger::getInstance()->getCurrView();
    // A screen whose key was off before is not remembered, so unmuteScreen() does not switch it
    // on.
    if (!screen || screen == this || !screen->isKeyboardEnabled()) return;
    screen->setKeyboardEnable(false);
    m_mutedScreen = screen;
}

void Sudoku::unmuteScreen() {
    tv::RefPtr<ViewBase> screen = std::move(m_mutedScreen);
    if (screen && screen->isRunning()) screen->setKeyboardEnable(true);
}
