#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"

/// The list of scenes, loading, and searches over all that is loaded.
class Scenes {
public:
    /// Appends a scene. Its builder makes and wires objects; their hooks run once it has returned.
    static void Add(std::string name, std::function<void()> build);
    /// From a builder: this root runs its creation and enable hooks before the rest of the scene.
    static void PutFirst(SceneObject& root);

    static int Count();
    /// By name, or by a path that ends in the name, with or without an extension. -1 if there is none.
    static int IndexOf(std::string_view nameOrPath);
    static std::string NameOf(int index);
    /// -1 before the first load.
    static int CurrentIndex();
    static std::string CurrentName() { return NameOf(CurrentIndex()); }

    /// Loads at the end of the frame; the last request wins. An unknown scene is logged as an error and gives false.
    static bool Load(int index);
    static bool Load(std::string_view nameOrPath);
    /// Between frames only.
    static void LoadNow(int index);
    /// With the roots that the scene's builder made, before any of their hooks.
    static inline Event<std::span<SceneObject* const>> onBuilt;
    /// With the scene's index: after its creation and enable hooks, before its first-frame hooks.
    static inline Event<int> onLoaded;

    static const std::vector<SceneObject*>& Roots();
    /// By the path that `SceneObject::Path` gives; active or not.
    static SceneObject* FindByPath(std::string_view path);
    /// The first active object of that name or tag, depth first. These walk the scene: keep the result.
    static SceneObject* FindByName(std::string_view name);
    static SceneObject* FindByTag(std::string_view tag);

    /// Components of a class or interface, oldest first. They are found before their creation hook has run.
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (Component* component : FindWhere([](const Component& c) { return c.As<T>() != nullptr; }, search))
            found.push_back(component->As<T>());
        return found;
    }
    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        const std::vector<T*> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    static std::vector<Component*> FindAllOfClass(std::string_view className, Search search);

private:
    friend class World;

    /// `isOfClass` is asked about one component of each class.
    static std::vector<Component*> FindWhere(const std::function<bool(const Component&)>& isOfClass, Search search);
    static void LoadRequested();
    static void WakeBuiltScene();
};
