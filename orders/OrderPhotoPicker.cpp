/*
 * Starts the camera or the album and brings the chosen path back to the screen. Both routes hide
 * the chooser and end in onPicked, which stores the path and schedules the screen's callback.
 */
#include "orders/OrderPhotoPicker.h"

#include <utility>

#include "app/ApiDelegate.h"
#include "app/DataCenter.h"
#include "app/ViewBase.h"
#include "platform/engine/Log.h"

OrderPhotoPicker::OrderPhotoPicker(ViewBase& screen, Picked picked)
    : m_screen(screen), m_picked(std::move(picked)) {}

OrderPhotoPicker::~OrderPhotoPicker() { forget(); }

void OrderPhotoPicker::showChooser(bool shown) {
    if (m_chooser) m_chooser->setVisible(shown);
}

void OrderPhotoPicker::takePhoto() {
    showChooser(false);
    ApiDelegate::getInstance()->paiZhao([this](const std::string& path) { onPicked(path); }, this);
}

void OrderPhotoPicker::pickFromAlbum() {
    showChooser(false);
    ApiDelegate::getInstance()->liuCarema([this](const std::string& path) { onPicked(path); },
                                          this);
}

void OrderPhotoPicker::onPicked(const std::string& path) {
    tv::Log::info("================%s", path.c_str());
    DataCenter::getInstance()->m_photoPath = path;
    // The lambda keeps its own copy of the path, since the reference may be gone when the delay
    // ends.
    m_screen.scheduleOnce(
        [this, path](float) {
            if (m_picked) m_picked(path);
        },
        kDelayKey, kDelaySeconds);
}

// Host callbacks and timer both capture this, so the destructor calls it too; the screen must
// therefore outlive the picker.
void OrderPhotoPicker::forget() {
    ApiDelegate::clearCallbacksOf(this);
    m_screen.unschedule(kDelayKey);
}
