/*
 * Fills a profile page from one static record and passes that record on to the order form. On
 * entry a handed-over shadow is first copied into it; the texts and the picture are then read only
 * from the copy, so entering without data shows the previous shadow again.
 */
#include "social/YingZiInfoView.h"

#include "app/GlobalUtils.h"
#include "app/ViewManger.h"

YingziSingle YingZiInfoView::m_stShadowInfo;

YingZiInfoView::YingZiInfoView(int viewId) : ViewBase(viewId) {}

void YingZiInfoView::onEnter() {
    ViewBase::onEnter();
    if (!createRootWidget(kLayout)) return;
    setFullScreen(rootWidget());
    bindBack();
    // The pointer handed to the order form refers to the static record, so it stays valid after
    // this view is gone.
    bindClick("Button_qingtachulu", kTagHire, [] {
        ViewManger::getInstance()->showView(ViewId::ShadowProcessView,
                                            static_cast<void*>(&m_stShadowInfo));
    });
    if (const auto* handed = static_cast<const YingziSingle*>(data())) copyShadow(*handed);
    setText("Label_name", m_stShadowInfo.name);
    setText("Label_aihaolei", m_stShadowInfo.hobby);
    setText("Label_xingzuolei", m_stShadowInfo.constellation);
    setText("Label_linianlei", m_stShadowInfo.concept_);
    loadImage("Image_tu", m_stShadowInfo.imageid2);
}

// Speciality and the text the list answer leaves empty are not shown, so not copied.
void YingZiInfoView::copyShadow(const YingziSingle& shadow) {
    m_stShadowInfo.id = shadow.id;
    m_stShadowInfo.name = shadow.name;
    m_stShadowInfo.hobby = shadow.hobby;
    m_stShadowInfo.imageid = shadow.imageid;
    m_stShadowInfo.constellation = shadow.constellation;
    m_stShadowInfo.concept_ = shadow.concept_;
    m_stShadowInfo.imageid2 = shadow.imageid2;
}
