#include "business/PermissionSwitches.h"

#include "business/IdList.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr int kOffTag = 0;
constexpr int kOnTag = 1;

}  // namespace

void PermissionSwitches::add(tv::ImageView* image, int authority) {
    if (!image) return;
    image->setActionTag(authority);
    setOn(image, false);
    image->setTouchEnabled(true);
    image->addClickEventListener([image](tv::Widget*) { toggle(image); });
    m_switches.emplace_back(image);
}

void PermissionSwitches::showGranted(const std::string& ids) {
    const std::vector<int> granted = IdList::parse(ids);
    for (const auto& image : m_switches)
        setOn(image.get(), IdList::contains(granted, image->actionTag()));
}

std::string PermissionSwitches::grantedText() const {
    std::vector<int> granted;
    for (const auto& image : m_switches)
        if (isOn(image.get())) granted.push_back(image->actionTag());
    return IdList::join(granted);
}

tv::ImageView* PermissionSwitches::at(size_t index) const {
    return index < m_switches.size() ? m_switches[index].get() : nullptr;
}

void PermissionSwitches::toggle(tv::ImageView* image) {
    if (image) setOn(image, !isOn(image));
}

void PermissionSwitches::setOn(tv::ImageView* image, bool on) {
    if (!image) return;
    image->setTag(on ? kOnTag : kOffTag);
    image->loadTexture(on ? kOn : kOff);
}

bool PermissionSwitches::isOn(const tv::ImageView* image) {
    return image && image->tag() == kOnTag;
}
