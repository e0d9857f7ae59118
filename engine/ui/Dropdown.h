#pragma once

#include "engine/ui/Interactive.h"

class Label;
class ScrollView;
class Toggle;

/// Picks one of a list of texts. While the list is open it holds the keyboard, and Escape closes it.
class Dropdown : public Interactive {
    COMPONENT(Dropdown, Interactive)
public:
    Event<int> onChanged;
    Ref<Label> caption;
    Ref<SceneObject> popup;   ///< inactive while closed: a canvas that covers the screen and holds the list
    Ref<ScrollView> list;     ///< anchored at the bottom left of the popup
    Ref<Toggle> rowTemplate;  ///< an inactive child of the list's content, with a label

    int Value() const { return value_; }
    /// Clamps to the options, and notifies if it changes.
    void SetValue(int index);
    void SetValueSilently(int index);

    const std::vector<std::string>& Options() const { return options_; }
    /// Clamps the value, and notifies nobody.
    void SetOptions(std::vector<std::string> options);
    /// Empty without options.
    std::string SelectedText() const { return options_.empty() ? "" : options_[value_]; }

    bool IsOpen() const { return popup && popup->IsActiveSelf(); }
    void Open();
    void Close();

    void OnFieldsWritten() override { SetValueSilently(value_); }
    FIELDS(onChanged, caption, popup, list, rowTemplate, options_, value_, rows_)

private:
    void OnEnable() override { SetValueSilently(value_); }
    void OnFrame() override;
    void OnDisable() override;
    void OnUsed(const PointerEvent&) override { Open(); }
    void AddRow(int index);
    void PlaceList();
    void Pick(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Ref<SceneObject>> rows_;
};
