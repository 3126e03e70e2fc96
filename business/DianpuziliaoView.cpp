/*
 * Shows a shop profile, lets parts of it be edited on the page and sends everything back in one
 * save. onEnter binds and blanks the page before it asks the server, and onShopDataBack fills
 * members and labels from the answer. The hours and the price live only as label text, while the
 * slogan and the selected styles live in members; save gathers both. m_picking carries the tapped
 * panel's node tag over to the moment an hour is chosen.
 */
#include "business/DianpuziliaoView.h"

#include <cmath>

#include "app/DataCenter.h"
#include "app/GlobalUtils.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"
#include "business/HourPicker.h"
#include "business/IdList.h"
#include "business/InputPanel.h"
#include "business/NumberText.h"
#include "business/ShortText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "protocol/NetHttp.h"
#include "protocol/ShopHandler.h"
#include "protocol/ShopInfoRes.h"

namespace {

constexpr const char* kSloganLabel = "Panel_dianpuguanggao/Label_1";
constexpr const char* kReplyLabel = "Panel_huifushijian/Label_1";
constexpr const char* kOperationLabel = "Panel_caozuoshijian/Label_1";
constexpr const char* kPriceLabel = "Panel_jiage/Label_81";
constexpr const char* kStylesLabel = "Panel_shanchangfengge/Label_1";
constexpr const char* kPastField = "Panel_kuang/TextField_kuang";
constexpr const char* kHead = "Panel_1/Image_head";
constexpr const char* kStyleList = "Panel_fengge/ScrollView_fengge";
constexpr const char* kCellLabel = "Label_neirong";

// A style cell's tag is its on or off state. confirmStyles reads the selection back from it, so
// the tag must change together with the picture and text colour.
constexpr int kCellOffTag = 0;
constexpr int kCellOnTag = 1;
constexpr tv::Color3B kCellOffColour{166, 166, 166};
constexpr tv::Color3B kCellOnColour{255, 255, 255};

// The node tags that tell the picker which time it is for (the tagged panels keep theirs).
constexpr int kSloganNode = 0;
// These values and kSloganNode stay clear of kPickingReply (1) and kPickingOperation (2), so a tap
// on those panels never makes onTimeClick write an hour.
constexpr int kPriceNode = 3;
constexpr int kStylesNode = 4;

}  // namespace

DianpuziliaoView::DianpuziliaoView(int viewId) : ViewBase(viewId) {}

void DianpuziliaoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindTags();
    bindPickers();
    clearScreen();
    // Both listeners are in place before the query goes out, so the answer cannot arrive unheard.
    listen(ShopHandler::kShopInfoResult, [this](const ShopInfoRes& shop) { onShopDataBack(shop); });
    listen(ShopHandler::kDarenShopSetSuccess, [this] { onBackKey(); });
    NetHttp::getInstance()->queryDianpuInfo(DataCenter::getInstance()->m_userId);
}

// The tapped widget's node tag says which time the picker is for, before its tag acts.
void DianpuziliaoView::onClickHandler(tv::Widget* sender, tv::TouchEventType type) {
    if (type == tv::TouchEventType::Ended && sender) m_picking = sender->tag();
    ViewBase::onClickHandler(sender, type);
}

// Two kinds of tag meet here: the one given to bindClick selects the action, and the node tag set
// on the returned widget is what onClickHandler copies into m_picking.
void DianpuziliaoView::bindTags() {
    bindBack();
    auto nodeTag = [](tv::Widget* widget, int tag) {
        if (widget) widget->setTag(tag);
    };
    // The editor starts from m_slogan and not from the label, because the label may hold only a
    // shortened slogan.
    nodeTag(bindClick("Panel_dianpuguanggao", kTagSlogan,
                      [this] {
                          InputPanel::edit(find<tv::Text>(kSloganLabel), TxtInputView::kInputText,
                                           kSloganTitle, kMaxTextLength, m_slogan,
                                           [this](const std::string& text) { setDesc(text); });
                      }),
            kSloganNode);
    nodeTag(bindClick("Panel_huifushijian", kTagReplyTime,
                      [this] { openTimePicker(kReplyPickerBottom); }),
            kPickingReply);
    nodeTag(bindClick("Panel_caozuoshijian", kTagOperationTime,
                      [this] { openTimePicker(kOperationPickerBottom); }),
            kPickingOperation);
    nodeTag(bindClick("Panel_jiage", kTagPrice,
                      [] { TipsManager::getInstance()->showFail(kPaidComingText); }),
            kPriceNode);
    nodeTag(bindClick("Panel_shanchangfengge", kTagStyles,
                      [this] {
                          if (m_stylePicker) m_stylePicker->setVisible(true);
                      }),
            kStylesNode);
    bindClick("Button_baocun", kTagSave, [this] { save(); });
    // The edited text stays in the field itself; no member copies it, and save reads it from
    // there.
    onTap(find("Panel_kuang"), [this] {
        InputPanel::edit(find<tv::TextField>(kPastField), TxtInputView::kInputText, kPastTitle,
                         kMaxTextLength, "");
    });
}

void DianpuziliaoView::bindPickers() {
    m_timePicker = find("Panel_shijiankuang");
    m_stylePicker = find("Panel_fengge");
    if (m_timePicker) m_timePicker->setVisible(false);
    if (m_stylePicker) m_stylePicker->setVisible(false);
    auto* hours = find<tv::ScrollView>(m_timePicker, "ScrollView_time");
    tv::RefPtr<tv::Widget> row = takeTemplate(hours, "Panel_1");
    // A row without its hour label cannot serve as the template, so the list is then left
    // unfilled.
    if (row && find<tv::Text>(row.get(), HourPicker::kLabel))
        HourPicker::fill(hours, *row, std::nullopt, [this](int hour) { onTimeClick(hour); });
    // Both buttons only close the picker: a tap on an hour has already written the value and
    // closed it.
    onTap(find(m_timePicker, "Image_cuo"), [this] { hideTimePicker(); });
    onTap(find(m_timePicker, "Image_dui"), [this] { hideTimePicker(); });
    // Cells are numbered from 1, as in their widget names, and each handler captures its own cell.
    for (int k = 1; k <= kStyleCells; ++k) {
        tv::ImageView* cell = styleCell(k);
        onTap(cell, [this, cell] { onFenggeClick(cell); });
    }
    onTap(find(m_stylePicker, "ScrollView_fengge/Button_queding"), [this] { confirmStyles(); });
}

tv::ImageView* DianpuziliaoView::styleCell(int index) const {
    return find<tv::ImageView>(std::string(kStyleList) + "/Image_" + std::to_string(index));
}

// Blanks the layout's own texts so they are not taken for shop data while the answer is pending or
// after it failed. The head stays hidden until a photo is loaded.
void DianpuziliaoView::clearScreen() {
    if (tv::Widget* head = find(kHead)) head->setVisible(false);
    for (const char* label :
         {"Panel_1/Label_name", "Panel_1/Label_fensishu", "Panel_1/Label_goumaishu", kSloganLabel,
          kReplyLabel, kOperationLabel, kPriceLabel, kStylesLabel})
        setText(label, "");
    if (auto* past = find<tv::TextField>(kPastField)) {
        past->setString("");
        past->setPlaceholder(kPastPlaceholder);
        // The field is for display only; typing goes through the InputPanel opened by its
        // surrounding panel.
        past->setTouchEnabled(false);
    }
    for (const char* hint : {"Panel_kuang/Label_38", "Panel_kuang/Label_38_0"})
        if (tv::Widget* label = find(hint)) label->setVisible(false);
}

// --- hours

void DianpuziliaoView::openTimePicker(float bottomMargin) {
    HourPicker::openAt(m_timePicker, bottomMargin);
}

// The hour goes to the label chosen by m_picking and is kept nowhere else; save parses it back
// from that text.
void DianpuziliaoView::onTimeClick(int hour) {
    if (m_picking == kPickingReply) setText(kReplyLabel, std::to_string(hour));
    if (m_picking == kPickingOperation) setText(kOperationLabel, std::to_string(hour));
    hideTimePicker();
}

void DianpuziliaoView::hideTimePicker() {
    if (m_timePicker) m_timePicker->setVisible(false);
}

// --- the profile

void DianpuziliaoView::onShopDataBack(const ShopInfoRes& shop) {
    // Any code other than 1 leaves the page and m_hasProfile untouched, so save keeps refusing if
    // no profile has arrived before.
    if (shop.code != 1) {
        TipsManager::getInstance()->showFail(kLoadFailText);
        return;
    }
    m_hasProfile = true;
    if (tv::Widget* head = loadImage(kHead, shop.photo)) head->setVisible(true);
    setText("Panel_1/Label_name", shop.nick_name);
    setText("Panel_1/Label_fensishu", std::to_string(shop.fansCount));
    setText("Panel_1/Label_goumaishu", std::to_string(shop.buyCount));
    setDesc(shop.slogan);
    setText(kReplyLabel, std::to_string(shop.reply_longer));
    setText(kOperationLabel, std::to_string(shop.operation_longer));
    // The fraction is dropped, not rounded: 19.9 shows as 19.
    setText(kPriceLabel, std::to_string(static_cast<int>(std::trunc(shop.price))));
    // The catalogue and the selection must both be set before showStyleNames and createFengge,
    // which read them.
    m_styleIds = shop.styleIds;
    m_styleNames = shop.styleNames;
    // Only whole ids: an empty list selects nothing rather than a style 0.
    m_selectedStyles = IdList::parse(shop.majorStyle);
    showStyleNames();
    if (auto* past = find<tv::TextField>(kPastField)) past->setString(shop.formerly);
    createFengge();
}

// Keeps the full text for editing and saving; only the label is cut to kSloganShown.
void DianpuziliaoView::setDesc(const std::string& text) {
    m_slogan = text;
    setText(kSloganLabel, ShortText::cut(text, kSloganShown));
}

// Names follow the order of the selection, not of the catalogue. With ids {9, 5}, names {A, B} and
// selection {5, 9}, the text is "B,A". An id that the catalogue lacks adds neither name nor comma.
void DianpuziliaoView::showStyleNames() {
    std::string names;
    for (const int id : m_selectedStyles) {
        // Ids and names are parallel lists; checking both sizes keeps the index valid when one is
        // shorter.
        for (size_t i = 0; i < m_styleIds.size() && i < m_styleNames.size(); ++i) {
            if (m_styleIds[i] != id) continue;
            if (!names.empty()) names += ",";
            names += m_styleNames[i];
            break;
        }
    }
    setText(kStylesLabel, ShortText::cut(names, kStylesShown));
}

// Cell k shows catalogue entry k - 1. With five styles, cells 1 to 5 are filled and 6 to 16
// hidden; entries past the sixteenth have no cell.
void DianpuziliaoView::createFengge() {
    for (int k = 1; k <= kStyleCells; ++k) {
        tv::ImageView* cell = styleCell(k);
        if (!cell) continue;
        const auto index = static_cast<size_t>(k - 1);
        const bool inCatalogue = index < m_styleIds.size() && index < m_styleNames.size();
        cell->setVisible(inCatalogue);
        if (!inCatalogue) continue;
        cell->setTouchEnabled(true);
        // The style id goes into the action tag because the plain tag already holds the on or off
        // state.
        cell->setActionTag(m_styleIds[index]);
        tv::Text* label = setText(cell, kCellLabel, m_styleNames[index]);
        const bool selected = IdList::contains(m_selectedStyles, m_styleIds[index]);
        cell->setTag(selected ? kCellOnTag : kCellOffTag);
        cell->loadTexture(selected ? kCellOn : kCellOff);
        if (label) label->setTextColor(selected ? kCellOnColour : kCellOffColour);
    }
}

// Flips the cell only. m_selectedStyles and the label on the page stay as they were until
// confirmStyles runs.
void DianpuziliaoView::onFenggeClick(tv::ImageView* cell) {
    const bool selected = cell->tag() != kCellOnTag;
    cell->setTag(selected ? kCellOnTag : kCellOffTag);
    cell->loadTexture(selected ? kCellOn : kCellOff);
    if (auto* label = find<tv::Text>(cell, kCellLabel))
        label->setTextColor(selected ? kCellOnColour : kCellOffColour);
}

// Rebuilds the selection from the cells, so its order becomes that of the grid.
void DianpuziliaoView::confirmStyles() {
    m_selectedStyles.clear();
    for (int k = 1; k <= kStyleCells; ++k) {
        const tv::ImageView* cell = styleCell(k);
        // Hidden cells are skipped because they stand for no catalogue entry, and their tags are
        // not set by createFengge.
        if (cell && cell->isVisible() && cell->tag() == kCellOnTag)
            m_selectedStyles.push_back(cell->actionTag());
    }
    showStyleNames();
    if (m_stylePicker) m_stylePicker->setVisible(false);
}

// --- saving

void DianpuziliaoView::save() {
    if (!m_hasProfile) {
        TipsManager::getInstance()->showFloatMsg(kNotLoadedText);
        return;
    }
    // A missing label yields an empty string, which the number conversions below turn into zero.
    auto labelText = [this](const char* path) {
        const auto* label = find<tv::Text>(path);
        return label ? label->getString() : std::string();
    };
    const auto* past = find<tv::TextField>(kPastField);
    // The operation time is passed before the reply time, the reverse of their order on the page.
    // The slogan comes from the member, so the uncut text is sent. Leaving the page is not done
    // here but by the kDarenShopSetSuccess listener.
    NetHttp::getInstance()->saveDianpuInfo(
        DataCenter::getInstance()->m_userId, NumberText::toIntOrZero(labelText(kOperationLabel)),
        NumberText::toIntOrZero(labelText(kReplyLabel)), m_slogan,
        NumberText::toFloatOrZero(labelText(kPriceLabel)), IdList::join(m_selectedStyles),
        past ? past->getString() : "");
}
