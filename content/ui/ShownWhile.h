#pragma once

#include <functional>

#include "content/ui/Kit.h"

/// Keeps a child of its object active exactly while a condition holds. For scenes only: a clone has no condition.
class ShownWhile : public Component {
    COMPONENT(ShownWhile, Component)
public:
    static void Set(Ui::Parent widget, std::function<bool()> condition) {
        widget.object.SetActive(false);
        widget.object.Parent()->Add<ShownWhile>([&](ShownWhile& watcher) {
            watcher.target_ = &widget.object;
            watcher.condition_ = std::move(condition);
        });
    }

private:
    void OnLateFrame() override {
        if (target_) target_->SetActive(condition_());
    }

    Ref<SceneObject> target_;
    std::function<bool()> condition_;
};
