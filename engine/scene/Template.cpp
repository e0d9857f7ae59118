/*
 * Builds a template's tree on the first call of Root and reuses it.
 */
#include "engine/scene/Template.h"

#include "engine/storage/Resources.h"

void Template::Register(const std::string& resourceName, Builder build) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole name is kept.
    Resources::Add(resourceName, [name = resourceName.substr(resourceName.rfind('/') + 1), build = std::move(build)] {
        return std::make_shared<Template>(name, build);
    });
}

SceneObject& Template::Root() const {
    if (!root_) {
        root_ = &SceneObject::Make(name_, nullptr, SceneObject::State::Template);
        build_(*root_);
    }
    return *root_;
}
