// Views of the controls the user chooses with: radio group, track bar, combo box, list box.
#include <QComboBox>
#include <QCompleter>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>

#include "radio_group_widget.h"
#include "text.h"
#include "views.h"

namespace quorvin::ui::qt {

namespace {

// Converts each model string with toQt and keeps their order, reserving room for all of them up
// front.
QStringList toQtList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items)
        list.append(toQt(item));
    return list;
}

// The widget reports a choice through its onChoose callback, not a Qt signal. Dropping the context
// does not cut that callback, so release clears it separately.
class RadioGroupView final : public ControlView {
  public:
    RadioGroupView(ui::RadioGroup& group, RadioGroupWidget& widget)
        : ControlView(group, widget), group_(group), widget_(widget) {
        widget.onChoose = [this](int index) {
            if (released()) return;
            // choose runs model code that may close the form and release this view. The widget is
            // touched afterwards only while the view is still attached, and it shows the model's
            // index, whether the model took the choice or not.
            group_.choose(index);
            if (!released()) widget_.setChosen(group_.itemIndex());
        };
    }

    // The keyboard focus goes to a button inside the group widget, not to the group's frame.
    QWidget& focusTarget() const override { return widget_.focusButton(); }

    void release() override {
        widget_.onChoose = nullptr;
        ControlView::release();
    }

  protected:
    void updateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Caption:
                widget_.setTitle(toQt(group_.caption()));
                break;
            case ui::Property::Items:
                // A new item list can leave the old choice pointing elsewhere, so the columns and
                // the chosen index are set again with the items.
                widget_.setItems(toQtList(group_.items()));
                widget_.setColumns(group_.columns());
                widget_.setChosen(group_.itemIndex());
                break;
            case ui::Property::ItemIndex:
                widget_.setChosen(group_.itemIndex());
                break;
            default:
                break;
        }
    }

  private:
    ui::RadioGroup& group_;
    RadioGroupWidget& widget_;
};

class TrackBarView final : public ControlView {
  public:
    TrackBarView(ui::TrackBar& bar, QSlider& widget)
        : ControlView(bar, widget), bar_(bar), widget_(widget) {
        widget.setOrientation(Qt::Horizontal);
        // A click in the groove or Page Up and Page Down moves two positions at a time.
        widget.setPageStep(2);
        // The model may refuse or change the value, so the slider then shows the position the
        // model holds. The blocker in showPosition keeps that from firing this handler again.
        QObject::connect(&widget, &QSlider::valueChanged, context(), [this](int value) {
            bar_.setPosition(value);
            if (!released()) showPosition();
        });
    }

  protected:
    void updateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Range: {
                // setRange clamps the slider's value and can emit valueChanged. Unblocked, that
                // would write the clamped value into the model before the model's own position is
                // shown.
                const QSignalBlocker block(widget_);
                widget_.setRange(bar_.min(), bar_.max());
                widget_.setTickPosition(bar_.tickMarks() ? QSlider::TicksBelow : QSlider::NoTicks);
                // With ticks on, one mark is drawn per position.
                widget_.setTickInterval(1);
                showPosition();
                break;
            }
            case ui::Property::Position:
                showPosition();
                break;
            default:
                break;
        }
    }

  private:
    void showPosition() {
        const QSignalBlocker block(widget_);
        widget_.setValue(bar_.position());
    }

    ui::TrackBar& bar_;
    QSlider& widget_;
};

class ComboBoxView final : public ControlView {
  public:
    ComboBoxView(ui::ComboBox& box, QComboBox& widget)
        : ControlView(box, widget), box_(box), widget_(widget) {
        showEditable();
        // activated fires only for the user's choice, not for setCurrentIndex. After the model has
        // chosen, its index is shown again, since it may differ from the row picked.
        QObject::connect(&widget, &QComboBox::activated, context(), [this](int index) {
            box_.choose(index);
            if (!released()) showIndex();
        });
        // Each change of the edit line goes to the model as GBK bytes. The blockers around every
        // programmatic change keep the model's own text from coming back this way.
        QObject::connect(&widget, &QComboBox::editTextChanged, context(),
                         [this](const QString& text) { box_.enterText(toGbkBytes(text)); });
    }

  protected:
    void updateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Items: {
                // Clearing and refilling the items would emit editTextChanged, and the blocker
                // keeps that emptied or new text out of the model.
                const QSignalBlocker block(widget_);
                showEditable();
                widget_.clear();
                widget_.addItems(toQtList(box_.items()));
                widget_.setMaxVisibleItems(box_.dropDownCount());
                showIndex();
                break;
            }
            case ui::Property::ItemIndex:
                showIndex();
                break;
            case ui::Property::Text:
                // On a Text change, only the placeholder is read again, from the model's prompt.
                widget_.setPlaceholderText(toQt(box_.prompt()));
                break;
            default:
                break;
        }
    }

  private:
    // Editable as the model says. The items are the model's: Return adds none of its own, and
    // names that differ only by case (two users, "abc" and "ABC") stay apart while typed and
    // completed. Becoming editable makes a new completer, so this follows every change.
    void showEditable() {
        widget_.setEditable(box_.editable());
        widget_.setInsertPolicy(QComboBox::NoInsert);
        if (QCompleter* completer = widget_.completer())
            completer->setCaseSensitivity(Qt::CaseSensitive);
    }

    void showIndex() {
        const QSignalBlocker block(widget_);
        // Index -1 shows no item and empties an editable line. The check below then puts the
        // model's typed text back: with index -1 and text "ab", the line ends up showing "ab".
        widget_.setCurrentIndex(box_.itemIndex());
        // A typed text stays in the box as typed (the caret where it was).
        if (box_.editable() && box_.itemIndex() < 0 && widget_.currentText() != toQt(box_.text()))
            widget_.setEditText(toQt(box_.text()));
    }

    ui::ComboBox& box_;
    QComboBox& widget_;
};

class ListBoxView final : public ControlView {
  public:
    ListBoxView(ui::ListBox& box, QListWidget& widget)
        : ControlView(box, widget), box_(box), widget_(widget) {
        // With single selection, selectedItems holds no item or one item, matching the model's one
        // itemIndex.
        widget.setSelectionMode(QAbstractItemView::SingleSelection);
        // The choice is the selected row: Qt also moves its current row on its own (to the
        // first row when the list takes the focus), which chooses nothing.
        QObject::connect(&widget, &QListWidget::itemSelectionChanged, context(), [this] {
            const auto chosen = widget_.selectedItems();
            // No selected row is reported to the model as index -1.
            box_.setItemIndex(chosen.isEmpty() ? -1 : widget_.row(chosen.front()));
        });
    }

  protected:
    void updateOwn(ui::Property property) override {
        switch (property) {
            case ui::Property::Items: {
                // clear() drops the selection and would emit itemSelectionChanged, which would set
                // the model's index to -1 while the list is being rebuilt.
                const QSignalBlocker block(widget_);
                widget_.clear();
                widget_.addItems(toQtList(box_.items()));
                showIndex();
                break;
            }
            case ui::Property::ItemIndex:
                showIndex();
                break;
            default:
                break;
        }
    }

  private:
    void showIndex() {
        const QSignalBlocker block(widget_);
        // In single-selection mode, setCurrentRow also selects the row. Index -1 leaves no row
        // selected.
        widget_.clearSelection();
        if (box_.itemIndex() >= 0) widget_.setCurrentRow(box_.itemIndex());
    }

    ui::ListBox& box_;
    QListWidget& widget_;
};

}  // namespace

// Each factory creates the widget with parent as its Qt parent, so the parent owns and deletes it.
// The view keeps only references to the widget and the model.
std::unique_ptr<ControlView> makeRadioGroupView(ui::RadioGroup& group, QWidget& parent) {
    return std::make_unique<RadioGroupView>(group, *new RadioGroupWidget(&parent));
}

std::unique_ptr<ControlView> makeTrackBarView(ui::TrackBar& bar, QWidget& parent) {
    return std::make_unique<TrackBarView>(bar, *new QSlider(&parent));
}

std::unique_ptr<ControlView> makeComboBoxView(ui::ComboBox& box, QWidget& parent) {
    return std::make_unique<ComboBoxView>(box, *new QComboBox(&parent));
}

std::unique_ptr<ControlView> makeListBoxView(ui::ListBox& box, QWidget& parent) {
    return std::make_unique<ListBoxView>(box, *new QListWidget(&parent));
}

}  // namespace quorvin::ui::qt
