/*
 * Keeps a list of scenes, each a name and a function that builds it, and switches between them.
 * Load merely notes an index; LoadRequested later carries it out through LoadNow, which clears the
 * old roots, builds the new ones and wakes them together. The searches at the end walk the roots
 * by path, name or tag, or ask the world's component index.
 */
#include "engine/scene/Scenes.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Text.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/World.h"

namespace {

struct SceneList {
    struct Entry {
        std::string name;
        std::function<void()> build;
    };

    std::vector<Entry> entries;
    // Emptied by the next wake. As these are `Ref`s, a root destroyed before then is skipped.
    std::vector<Ref<SceneObject>> first;
    // An index into `entries`, as is `requested`; -1 stands for none.
    int current = -1;
    int requested = -1;
};

SceneList& List() { return Service<SceneList>(); }

/// `step` is a name, with "#n" for the n-th sibling of that name.
SceneObject* FindSibling(const std::vector<SceneObject*>& siblings, std::string_view step) {
    // The whole step is tried as a name first, so an object really called "Crate#2" wins over the
    // second "Crate".
    if (const auto named = std::ranges::find(siblings, step, &SceneObject::name); named != siblings.end())
        return *named;
    const size_t mark = step.rfind('#');
    if (mark == step.npos) return nullptr;
    // For "Crate#2" this starts at 2; the first "Crate" lowers it to 1, the second to 0 and is
    // returned. Text that is no number gives 0, which matches nothing.
    int remaining = Text::ToInt(step.substr(mark + 1)).value_or(0);
    for (SceneObject* sibling : siblings)
        if (sibling->name == step.substr(0, mark) && remaining > 0 && --remaining == 0) return sibling;
    return nullptr;
}

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string SceneObject::*label,
                        std::string_view wanted) {
    for (SceneObject* object : objects) {
        // Everything below an inactive object is inactive too, so its tree is skipped.
        if (!object->IsActive()) continue;
        if (object->*label == wanted) return object;
        if (SceneObject* found = FindActive(object->Children(), label, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Add(std::string name, std::function<void()> build) {
    List().entries.push_back({std::move(name), std::move(build)});
}

void Scenes::PutFirst(SceneObject& root) { List().first.emplace_back(&root.Root()); }

int Scenes::Count() { return static_cast<int>(List().entries.size()); }
int Scenes::CurrentIndex() { return List().current; }
std::string Scenes::NameOf(int index) { return index >= 0 && index < Count() ? List().entries[index].name : ""; }

int Scenes::IndexOf(std::string_view nameOrPath) {
    const auto& entries = List().entries;
    const auto found =
        std::ranges::find(entries, std::filesystem::path(nameOrPath).stem().string(), &SceneList::Entry::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

bool Scenes::Load(int index) {
    const bool known = index >= 0 && index < Count();
    // A later request replaces an earlier one, while an unknown index leaves it standing.
    if (known)
        List().requested = index;
    else
        Log::Error("There is no scene {}.", index);
    return known;
}

bool Scenes::Load(std::string_view nameOrPath) {
    if (const int index = IndexOf(nameOrPath); index >= 0) return Load(index);
    Log::Error("There is no scene '{}'.", nameOrPath);
    return false;
}

void Scenes::LoadRequested() {
    // Cleared before loading, so a Load called by a hook of the new scene survives until the next
    // call.
    if (const int index = std::exchange(List().requested, -1); index >= 0) LoadNow(index);
}

// This can destroy and free the very object whose hook is running, so hooks ask through Load
// instead.
void Scenes::LoadNow(int index) {
    World& world = World::Current();
    world.DestroyRoots(false);
    world.FreeReleased();
    // Set before the build, so that code in it already sees the new scene's index and start time.
    List().current = index;
    Clock::now_.sceneStart = Clock::GameTime();

    const size_t kept = Roots().size();
    world.buildingScene_ = true;
    List().entries.at(index).build();
    world.buildingScene_ = false;
    // New roots are appended, so with 2 kept and 5 now, onBuilt gets the last 3. The min covers a
    // build that removes kept roots and leaves fewer than before.
    onBuilt(std::span(Roots()).subspan(std::min(kept, Roots().size())));
    WakeBuiltScene();
    onLoaded(index);
}

void Scenes::WakeBuiltScene() {
    std::vector<Component*> first, rest;
    for (SceneObject* root : std::exchange(List().first, {}))
        if (root) root->Refresh(SceneObject::State::Live, first);
    // Roots already live, whether kept or put first, are unchanged for Refresh and add nothing, so
    // no component lands in both lists. All flags are set before the first hook runs.
    for (SceneObject* root : Roots()) root->Refresh(SceneObject::State::Live, rest);

    // The engine's components go before even those that were put first.
    const auto isEngine = [](Component* component) { return component->Type().order <= Component::kEngineOrder; };
    std::ranges::copy_if(rest, std::back_inserter(first), isEngine);
    std::erase_if(rest, isEngine);
    // With engine and game components E1, G1 in the first list and E2, G2 in the rest, the calls
    // cover E1, E2, G1 and then G2. One joint call would sort G1 and G2 by type and lose the
    // precedence.
    SceneObject::RunHooks(first);
    SceneObject::RunHooks(rest);
}

const std::vector<SceneObject*>& Scenes::Roots() { return World::Current().roots_; }

SceneObject* Scenes::FindByPath(std::string_view path) {
    SceneObject* found = nullptr;
    // Without the break, a failed step would leave `found` null and the next one would start again
    // at the roots.
    for (std::string_view step : Text::Split(path, '/'))
        if (!(found = FindSibling(found ? found->Children() : Roots(), step))) break;
    return found;
}

SceneObject* Scenes::FindByName(std::string_view name) { return FindActive(Roots(), &SceneObject::name, name); }
SceneObject* Scenes::FindByTag(std::string_view tag) { return FindActive(Roots(), &SceneObject::tag, tag); }

std::vector<Component*> Scenes::FindAllOfClass(std::string_view className, Search search) {
    return FindWhere([className](const Component& component) { return component.Type().IsA(className); }, search);
}

std::vector<Component*> Scenes::FindWhere(const std::function<bool(const Component&)>& isOfClass, Search search) {
    return World::Current().Components().Find(isOfClass, search == Search::InactiveToo);
}
