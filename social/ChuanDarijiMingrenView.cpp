/*
 * Listens for the diary detail event between enter and exit; the handler the interface demands is
 * empty, and the page sends no request itself.
 */
#include "social/ChuanDarijiMingrenView.h"

#include "protocol/chuandarijiHandler.h"

ChuanDarijiMingrenView::ChuanDarijiMingrenView(int viewId) : ViewBase(viewId) {}

void ChuanDarijiMingrenView::onEnter() {
    ViewBase::onEnter();
    listen(chuandarijiHandler::kDiaryDetailInfo,
           [this](const weardiarydetaildata& detail) { onDiaryDetailhandle(detail); });
}

void ChuanDarijiMingrenView::onExit() {
    stopListening();
    ViewBase::onExit();
}

void ChuanDarijiMingrenView::onDiaryDetailhandle(const weardiarydetaildata&) {}
