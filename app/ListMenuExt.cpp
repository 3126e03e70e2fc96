/*
 * Makes an existing widget act as the header of a drop-down. attachToTarget hides the list's own
 * button, copies the target's size and anchor, and adds the list to the target's parent. Taps on
 * the target toggle the list through onTargetClick, and a chosen option's title goes to the label.
 * Options may be set before or after attaching, since both setData and attachToTarget end up in
 * updateCell, which gives the cells the label's colour and font size.
 */
#include "app/ListMenuExt.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/RelativeLayoutParameter.h"
#include "platform/ui/Text.h"

ListMenuExt* ListMenuExt::create() { return tv::createAutoreleased<ListMenuExt>(); }

void ListMenuExt::attachToTarget(tv::Widget* target, tv::Text* label) {
    if (!target) return;
    m_target = target;
    m_label = label;
    m_labelText = label ? label->getString() : "";
    target->setTouchEnabled(true);
    button()->setVisible(false);
    // The target can outlive the list. m_life dies with the list, so the handler finds it expired
    // and leaves the dangling `this` alone.
    const std::weak_ptr<bool> life = m_life;
    target->addTouchEventListener([this, life](tv::Widget* sender, tv::TouchEventType type) {
        if (!life.expired()) onTargetClick(sender, type);
    });

    setContentSize(target->contentSize());
    setAnchorPoint(target->anchorPoint());
    setBGSkin(kBackground);
    setCellSkin("", kCellPressed);
    if (label) setFontSize(static_cast<int>(label->fontSize()));
    setCellHeight(target->contentSize().height);
    placeAtTarget();
    updateCell();

    tv::Node* parent = target->parent();
    if (!parent || this->parent() == parent) return;
    // Above every sibling, so the open list covers the widgets below the target.
    int z = target->localZOrder();
    for (const tv::Node* sibling : parent->children()) z = std::max(z, sibling->localZOrder());
    parent->addChild(this, z);
}

// The list's origin goes to the target's centre: its box is the target's, moved by half a size
// right and up.
void ListMenuExt::placeAtTarget() {
    const tv::Size size = m_target->contentSize();
    const float right = size.width * m_target->scaleX() / 2;
    const float up = size.height * m_target->scaleY() / 2;
    setPosition(m_target->position().x + right, m_target->position().y + up);
    const auto* place =
        dynamic_cast<const tv::RelativeLayoutParameter*>(m_target->getLayoutParameter());
    if (!place) return;
    tv::RelativeLayoutParameter copy = *place;
    copy.setRelativeName(kRelativeName);
    const tv::Margin margin = place->margin();
    // The same shift as for the position, applied to a copy so the target keeps its own margins.
    // For a 200 by 40 target at scale 1, left 10 and top 30 become 110 and 10.
    copy.setMargin(
        tv::Margin(margin.left + right, margin.top - up, margin.right - right, margin.bottom + up));
    setLayoutParameter(copy);
}

void ListMenuExt::resetLabel() {
    if (m_label) m_label->setString(m_labelText);
    m_labelReset = true;
}

void ListMenuExt::updateCell() {
    if (!m_label) return;
    for (tv::Button* cell : cells()) {
        cell->setTitleColor(m_label->textColor());
        cell->setTitleFontSize(m_label->fontSize());
    }
}

void ListMenuExt::setData(const std::vector<std::string>& titles) {
    ListMenu::setData(titles);
    updateCell();
}

void ListMenuExt::onCellClick(tv::Widget* sender, tv::TouchEventType type) {
    if (type != tv::TouchEventType::Ended) return;
    // The base method holds the list only until it returns, and the label is still used after
    // that.
    const tv::RefPtr<ListMenuExt> keepAlive(this);
    ListMenu::onCellClick(sender, type);
    auto* cell = dynamic_cast<tv::Button*>(sender);
    // Checked after the selection callback, so a callback that calls resetLabel keeps the original
    // text on the label.
    if (!m_labelReset && m_label && cell) m_label->setString(cell->titleText());
}

void ListMenuExt::onTargetClick(tv::Widget*, tv::TouchEventType type) {
    if (type == tv::TouchEventType::Ended) expand(!isExpanded());
}
