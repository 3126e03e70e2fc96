#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefPtr.h"
#include "platform/ui/Widget.h"

namespace tv {
class ImageView;
}  // namespace tv

// One to nine pictures by URL in a grid drawn by a layout with one panel per count. A tap on a
// picture calls the caller's tap handler or, without one, shows the picture enlarged over the
// parent node until it is tapped again or the back key is pressed. The caller adds the panel to
// its own widget tree; the view factory never builds it.
class Sudoku : public ViewBase {
public:
    enum SudukuType { kNineGrid2 = 0, kNineGrid = 1 };
    // Called with the tapped picture; each picture holds its own copy.
    using TapHandler = std::function<void(tv::Widget* sender, tv::TouchEventType type)>;

    static constexpr int kViewId = 999;
    static constexpr int kMaxPictures = 9;
    static constexpr int kPreviewZOrder = 660;
    static constexpr const char* kLayoutNineGrid2 =
        "2_NewUi_jiugongge2/2_NewUi_jiugongge2.ExportJson";
    static constexpr const char* kLayoutNineGrid = "2_NewUi_jiugongge/2_NewUi_jiugongge.ExportJson";

    // An empty handler gives the enlarged preview. Builds nothing unless there are 1 to 9 URLs.
    Sudoku(const std::vector<std::string>& urls, tv::Node* parent, TapHandler tapHandler,
           SudukuType type);
    // Takes a heap handler object (any callable with the touch signature), copies it into the
    // pictures and deletes it.
    template <class Handler>
    Sudoku(const std::vector<std::string>& urls, tv::Node* parent, Handler* tapHandler,
           SudukuType type)
        : Sudoku(urls, parent, adopt(tapHandler), type) {}
    ~Sudoku() override;

    static Sudoku* create(const std::vector<std::string>& urls, tv::Node* parent,
                          TapHandler tapHandler, SudukuType type);
    template <class Handler>
    static Sudoku* create(const std::vector<std::string>& urls, tv::Node* parent,
                          Handler* tapHandler, SudukuType type) {
        return create(urls, parent, adopt(tapHandler), type);
    }

    // The chosen panel's name for a count and type ("" when nothing is built).
    static std::string panelName(size_t count, SudukuType type);
    // The largest centred region of a picture with the cell's shape, in texture pixels from the
    // top left; empty when either size is empty.
    static tv::Rect centredCrop(const tv::Size& picture, const tv::Size& cell);

    void loadImage(tv::ImageView* widget, const std::string& url) override;
    // Downloaded pictures get the same crop and tap behaviour as cached ones.
    void onLoadComplete(tv::EventCustom* event) override;
    void onBackKey() override;
    // The preview's touch handler: a touch that ends on it closes it.
    void removeImage(tv::Widget* sender, tv::TouchEventType type);
    using ViewBase::removeImage;

    tv::Widget* chosenPanel() const { return m_panel; }
    // The picture cells in URL order.
    const std::vector<tv::ImageView*>& cells() const { return m_cells; }
    tv::ImageView* preview() const { return m_preview.get(); }

    void onExit() override;

private:
    template <class Handler>
    static TapHandler adopt(Handler* handler) {
        if (!handler) return {};
        std::unique_ptr<Handler> owned(handler);
        return TapHandler(*owned);
    }

    void build(const std::vector<std::string>& urls, tv::Node* parent, SudukuType type);
    void createPreview(tv::Node* parent);
    // The cached picture shown in a cell: cropped to the cell's shape and made tappable.
    void showCached(tv::ImageView* widget, const std::string& path);
    void showPreview(const std::string& path);
    void hidePreview();
    // Back key of the current screen, switched off while the preview is shown.
    void muteScreen();
    void unmuteScreen();

    tv::RefPtr<tv::ImageView> m_preview;
    TapHandler m_tapHandler;
    tv::Widget* m_panel = nullptr;
    std::vector<tv::ImageView*> m_cells;
    tv::RefPtr<ViewBase> m_mutedScreen;
    // Callbacks left on widgets that may outlive the panel check it before calling in.
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};
