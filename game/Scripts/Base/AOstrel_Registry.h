#pragma once

#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"

/// A manager that lists the components of one kind on and under its object.
class AOstrel_Registry : public AOstrel_Manager, public IOstrel_CheckEditorError {
    COMPONENT(AOstrel_Registry, AOstrel_Manager)
protected:
    /// Active or not, in the order of the hierarchy, which is the same on every client.
    template <class T>
    void Collect(std::vector<Ref<T>>& list) const {
        const std::vector<T*> found = Object().GetAllInChildren<T>(Search::InactiveToo);
        list.assign(found.begin(), found.end());
    }

    template <class T>
    static Errors ReportMissing(const std::vector<Ref<T>>& list, const std::string& kind) {
        if (!HasMissingEntry(list)) return {};
        return {"Missing or null " + kind + " found in the list! The list will be refreshed automatically."};
    }
};
