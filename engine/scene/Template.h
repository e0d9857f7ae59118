#pragma once

#include "engine/scene/SceneObject.h"

/// An inert tree to clone from: it can be read and measured, but runs no hooks and is found by no scene search.
/// It is built when first needed. The builder creates and instantiates objects only under the root it is given.
class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    /// Registers a template as a resource. Its root is named after the last part of `resourceName`.
    static void Register(const std::string& resourceName, Builder build);

    const std::string& Name() const { return name_; }
    SceneObject& Root() const;
    SceneObject& Instantiate(const Placement& placement = {}) const { return Root().Clone(placement); }

private:
    std::string name_;
    Builder build_;
    mutable Ref<SceneObject> root_;
};
