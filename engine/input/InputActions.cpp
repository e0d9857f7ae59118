/*
 * Finds actions by name, switches them together, and converts the player's overrides to and from
 * JSON. The stored form is one flat object from binding id to control path. Loading parses and
 * checks the whole text before it changes a binding. Loading and resetting both end in
 * ReplaceOverrides, which rewrites all bindings and announces this once.
 */
#include "engine/input/InputActions.h"

#include "engine/storage/Json.h"

namespace {

using PathsById = std::map<std::string, std::string>;

// The first match wins. The result points into the vector, so adding or removing elements can
// invalidate it.
template <class T>
T* Named(std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

// `Maps` is a template parameter so that the const SaveOverrides and the methods that modify
// actions can share this loop.
template <class Maps, class Visit>
void ForEachAction(Maps& maps, Visit visit) {
    for (auto& map : maps)
        for (auto& action : map.actions) visit(action);
}

Result<std::map<std::string, Control>> ReadOverrides(std::string_view json) {
    PathsById paths;
    if (const Status read = Json::Read(json, paths); !read) return Failure{read.Error()};
    std::map<std::string, Control> controls;
    for (const auto& [id, path] : paths) {
        controls[id] = Controls::FromPath(path);
        // One unknown path rejects the whole text, so overrides are not applied in part. Unknown
        // ids pass here and find no binding later.
        if (controls[id] == Control::None) return Fail("unknown control '{}'", path);
    }
    return controls;
}

}  // namespace

InputAction* InputMap::Find(std::string_view action) { return Named(actions, action); }

InputMap* InputActions::FindMap(std::string_view map) { return Named(maps, map); }

InputAction* InputActions::Find(std::string_view map, std::string_view action) {
    InputMap* found = FindMap(map);
    return found ? found->Find(action) : nullptr;
}

void InputActions::Enable() {
    ForEachAction(maps, [](InputAction& action) { action.Enable(); });
}

void InputActions::Disable() {
    ForEachAction(maps, [](InputAction& action) { action.Disable(); });
}

bool InputActions::IsEnabled() const {
    return std::ranges::any_of(
        maps, [](const InputMap& map) { return std::ranges::any_of(map.actions, &InputAction::IsEnabled); });
}

std::string InputActions::SaveOverrides() const {
    PathsById paths;
    ForEachAction(maps, [&](const InputAction& action) {
        // Ids are the keys, so if two overridden bindings shared one, the later would replace the
        // earlier.
        for (const InputBinding& binding : action.bindings)
            if (binding.IsOverridden()) paths[binding.id] = Controls::Path(binding.BoundControl());
    });
    return Json::Write(paths);
}

Status InputActions::LoadOverrides(std::string_view json) {
    const auto overrides = ReadOverrides(json);
    if (!overrides) {
        // Damaged text also clears overrides that were in effect before the call.
        RemoveOverrides();
        return Fail("The stored bindings are damaged, so the defaults apply: {}", overrides.Error());
    }
    ReplaceOverrides(*overrides);
    return {};
}

void InputActions::RemoveOverrides() { ReplaceOverrides({}); }

void InputActions::ReplaceOverrides(const std::map<std::string, Control>& controlsById) {
    ForEachAction(maps, [&](InputAction& action) {
        for (InputBinding& binding : action.bindings) {
            const auto found = controlsById.find(binding.id);
            // An id that is absent resets its binding, which is why an empty map removes all
            // overrides. The field is set directly, because SetOverride would raise the event for
            // every changed binding.
            binding.override_ = found == controlsById.end() || binding.IsComposite() ? Control::None : found->second;
        }
    });
    // Raised even when all bindings kept their controls.
    onBindingsChanged();
}
