/*
 * Keeps a list of on/off images and converts between their states and a text of right ids. add()
 * gives each image its id, its off state and a click handler, and addPanels() does so for a table
 * of panels. showGranted() then sets the states from a text, and grantedText() builds one from
 * them. The state lives in the image's tag, so taps need no other bookkeeping.
 */
#include "business/PermissionSwitches.h"

#include "app/DataCenter.h"
#include "app/ViewBase.h"
#include "business/IdList.h"
#include "platform/ui/ImageView.h"

namespace {

constexpr int kOffTag = 0;
constexpr int kOnTag = 1;

constexpr PermissionSwitches::Right kAllRights[] = {
    {"Panel_bianji", DataCenter::kAuthProfile},
    {"Panel_jieshou", DataCenter::kAuthAcceptOrders},
    {"Panel_dapei", DataCenter::kAuthComposeOutfit},
    {"Panel_renzheng", DataCenter::kAuthCertification},
    {"Panel_fensixiuguanli", DataCenter::kAuthFans},
};

constexpr PermissionSwitches::Right kStylistRights[] = {
    {"Panel_bianji", DataCenter::kAuthProfile},
    {"Panel_jieshou", DataCenter::kAuthAcceptOrders},
    {"Panel_dapei", DataCenter::kAuthComposeOutfit},
    {"Panel_fensixiuguanli", DataCenter::kAuthFans},
};

}  // namespace

std::span<const PermissionSwitches::Right> PermissionSwitches::allRights() { return kAllRights; }

std::span<const PermissionSwitches::Right> PermissionSwitches::stylistRights() {
    return kStylistRights;
}

void PermissionSwitches::addPanels(const ViewBase& view, std::string_view parent,
                                   std::span<const Right> rights) {
    // If find() gives null, add() ignores it and later switches get lower indexes in at().
    for (const Right& right : rights)
        add(view.find<tv::ImageView>(std::string(parent) + "/" + right.panel + "/Image_tubiao"),
            right.authority);
}

void PermissionSwitches::add(tv::ImageView* image, int authority) {
    if (!image) return;
    image->setActionTag(authority);
    setOn(image, false);
    image->setTouchEnabled(true);
    // toggle() is static and the handler captures only the image, so a tap doesn't depend on this
    // object.
    image->addClickEventListener([image](tv::Widget*) { toggle(image); });
    m_switches.emplace_back(image);
}

void PermissionSwitches::showGranted(const std::string& ids) {
    const std::vector<int> granted = IdList::parse(ids);
    // Every switch is set, so a right missing from the text goes off. A listed id without a switch
    // is dropped and won't come back from grantedText().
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
