#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/TypeName.h"

class ViewBase;

// Builds the view of an id through the class the view-id table names for the edition. The
// subsystems that own the classes register a creator per class at start-up; an id whose class
// has no creator yet builds nothing.
class ViewFactory {
public:
    // Makes a new view of the id (one reference, which the factory hands to the pool).
    using Creator = std::function<ViewBase*(int viewId)>;

    // False when no id of the table builds the class; a second creator replaces the first.
    bool registerCreator(const std::string& className, Creator creator);
    // The class T under its own name, which the view-id table must know.
    template <class T>
    bool registerView() {
        return registerCreator(std::string(typeName<T>()), creatorOf<T>());
    }
    // T in place of whatever class the id builds, in both editions (stand-ins in tests).
    template <class T>
    bool registerStandIn(int id) {
        return registerStandIn(id, creatorOf<T>());
    }
    bool registerStandIn(int id, const Creator& creator);
    bool hasCreator(const std::string& className) const { return m_creators.count(className) > 0; }
    void clear() { m_creators.clear(); }

    // The new, autoreleased view of the id in the current edition, or null.
    ViewBase* create(int id) const;

private:
    template <class T>
    static Creator creatorOf() {
        return [](int viewId) -> ViewBase* { return new T(viewId); };
    }

    std::map<std::string, Creator> m_creators;
};
