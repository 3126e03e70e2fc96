#include "account/MyInfoEditopr.h"

#include "platform/engine/ProcessState.h"

MyInfoEditopr myinfoeditopr;

namespace {

// The widgets it holds go with the process state, before the engine does.
[[maybe_unused]] const bool kResetRegistered =
    (tv::ProcessState::addReset("myinfoeditopr", [] { myinfoeditopr.clear(); }), true);

}  // namespace

void MyInfoEditopr::operator()() const {
    if (!target || !source || !target->isRunning()) return;
    const std::string& text = source->getString();
    if (!text.empty()) target->setString(text);
}

void MyInfoEditopr::clear() {
    target.reset();
    priceFlag = false;
    title.clear();
    source.reset();
}
