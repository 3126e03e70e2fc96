/*
 * Checks the account's right, then either shows the view or puts the refusal in a message box;
 * kNoRight skips the check altogether.
 */
#include "business/AuthorityGate.h"

#include "app/DataCenter.h"
#include "app/TipsManager.h"
#include "app/ViewManger.h"

bool AuthorityGate::open(int authority, int viewId, const char* refusal) {
    if (authority != kNoRight && !DataCenter::getInstance()->hasAuthority(authority)) {
        TipsManager::getInstance()->showMessageBox(refusal, kRefusalSeconds);
        return false;
    }
    ViewManger::getInstance()->showView(viewId);
    return true;
}
