#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control.h"

namespace quorvin::ui {

// A drop-down list the user chooses from; an editable one also takes a text typed into it.
class ComboBox : public Control {
  public:
    explicit ComboBox(std::string name) : Control(ControlKind::ComboBox, std::move(name)) {}

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items) {
        items_ = std::move(items);
        itemIndex_ = -1;
        notify(Property::Items);
    }

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index) {
        if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
        if (index >= 0) editText_ = items_[static_cast<std::size_t>(index)];
        set(itemIndex_, index, Property::ItemIndex);
    }

    // The chosen item's text; with none chosen, what was typed into an editable box, or the
    // prompt of a list.
    std::string text() const {
        if (itemIndex_ >= 0) return items_[static_cast<std::size_t>(itemIndex_)];
        return editable_ ? editText_ : prompt_;
    }

    bool editable() const { return editable_; }
    void setEditable(bool editable) { set(editable_, editable, Property::Items); }
    // The user types into an editable box: its text is what was typed, and its index that of
    // the item with exactly this text, or -1.
    void enterText(std::string typed) {
        if (!editable_ || !visible() || !enabled() || typed == text()) return;
        int index = -1;
        for (std::size_t i = 0; i < items_.size() && index < 0; ++i)
            if (items_[i] == typed) index = static_cast<int>(i);
        editText_ = std::move(typed);
        itemIndex_ = index;
        notify(Property::ItemIndex);
        if (onChange) onChange();
    }
    // What the box shows while no item is chosen.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt) { set(prompt_, std::move(prompt), Property::Text); }

    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int n) { set(dropDownCount_, n, Property::Items); }

    std::function<void()> onChange;

    // The user picks an item from the list.
    void choose(int index) {
        if (!visible() || !enabled() || index == itemIndex_) return;
        setItemIndex(index);
        if (onChange) onChange();
    }

    bool focusable() const override { return true; }

  private:
    std::vector<std::string> items_;
    std::string prompt_;
    std::string editText_;
    bool editable_ = false;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
};

}  // namespace quorvin::ui
