/*
 * Turns a finished touch into onOpenDiary for the stored row, ignoring other phases.
 */
#include "social/ChuanRijiGogeopr.h"

#include "platform/ui/Widget.h"
#include "social/ChuanDaRijiView.h"

void ChuanRijiGogeopr::operator()(tv::Widget*, tv::TouchEventType type) const {
    if (type == tv::TouchEventType::Ended && m_view) m_view->onOpenDiary(m_row);
}
