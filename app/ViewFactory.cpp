/*
 * Builds views by id in two steps: the view table turns the id and the edition into a class name,
 * and m_creators turns that name into a creator. Registration accepts only names the table knows
 * and has to happen before create, which otherwise gives null.
 */
#include "app/ViewFactory.h"

#include "app/AppConfig.h"
#include "app/ViewBase.h"
#include "app/ViewTable.h"
#include "platform/engine/Log.h"

bool ViewFactory::registerCreator(const std::string& className, Creator creator) {
    if (!ViewTable::isKnownClass(className)) {
        tv::Log::error("ViewFactory: no view id builds class \"%s\"", className.c_str());
        return false;
    }
    if (!creator) {
        tv::Log::error("ViewFactory: empty creator for class \"%s\"", className.c_str());
        return false;
    }
    m_creators[className] = std::move(creator);
    return true;
}

bool ViewFactory::registerStandIn(int id, const Creator& creator) {
    if (!ViewTable::find(id)) {
        tv::Log::error("ViewFactory: no view id %d", id);
        return false;
    }
    bool registered = registerCreator(ViewTable::className(id, false), creator);
    // The call stands before && so that the second edition's name is registered even when the
    // first failed; the result is true only if both succeeded.
    return registerCreator(ViewTable::className(id, true), creator) && registered;
}

ViewBase* ViewFactory::create(int id) const {
    const ViewTableEntry* entry = ViewTable::find(id);
    if (!entry) return nullptr;
    const std::string className = ViewTable::className(id, isMingrenEdition());
    const auto found = m_creators.find(className);
    if (found == m_creators.end()) {
        tv::Log::warning("ViewFactory: view %d (%s) is not available", id, className.c_str());
        return nullptr;
    }
    ViewBase* view = found->second(id);
    if (view) view->autorelease();
    return view;
}
