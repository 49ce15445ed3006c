/*
 * Holds the part of every control view that all kinds share, and the factory that picks a view by
 * the control's kind. update applies the properties every control has, and passes any other
 * property to updateOwn of the kind's view. updateAll runs update once for each property, which a
 * new view needs before it first shows. Once release has dropped the signal context, update
 * returns at once, so a released view never reads the model again.
 */
#include "control_view.h"

#include <QWidget>

#include "fonts.h"
#include "palette.h"
#include "views.h"

namespace quorvin::ui::qt {

ControlView::ControlView(ui::Control& control, QWidget& widget)
    : control_(control), widget_(widget) {
    // The control's name becomes the widget's Qt object name, so the widget carries the model's
    // name.
    widget.setObjectName(QString::fromStdString(control.name()));
}

void ControlView::update(ui::Property property) {
    // After release the model may be gone, so no property is read at all.
    if (released()) return;
    switch (property) {
        case ui::Property::Visible:
            applyVisible();
            break;
        case ui::Property::Enabled:
            widget_.setEnabled(control_.enabled());
            break;
        case ui::Property::Geometry:
            applyGeometry();
            break;
        case ui::Property::Font:
            applyFont();
            break;
        case ui::Property::Colour:
            applyColour();
            break;
        // Caption, items, index and the like differ by kind and are left to the kind's own view.
        default:
            updateOwn(property);
            break;
    }
}

void ControlView::updateAll() {
    // Walks the property values by number from 0 up to ClipboardBlocked, so it reaches only the
    // enumerators in that range; a property numbered after it is never read here.
    for (int p = 0; p <= static_cast<int>(ui::Property::ClipboardBlocked); ++p)
        update(static_cast<ui::Property>(p));
}

void ControlView::release() {
    // Destroying the context object cuts every connection made with it as receiver, and released()
    // is true from here on.
    context_.reset();
}

void ControlView::applyVisible() {
    widget_.setVisible(control_.visible());
}

void ControlView::applyGeometry() {
    const ui::Rect& r = control_.geometry();
    widget_.setGeometry(r.left, r.top, r.width, r.height);
}

void ControlView::applyFont() {
    widget_.setFont(toQFont(control_.font()));
}

void ControlView::applyColour() {
    setTextColour(widget_, control_.colour());
}

std::unique_ptr<ControlView> makeControlView(ui::Control& control, QWidget& parent) {
    switch (control.kind()) {
        case ui::ControlKind::Form:
            // The form has no view of its own, and callers skip a null view.
            return nullptr;
        case ui::ControlKind::Label:
            return makeLabelView(static_cast<ui::Label&>(control), parent);
        case ui::ControlKind::Button:
            return makeButtonView(static_cast<ui::Button&>(control), parent);
        case ui::ControlKind::Edit:
            return makeEditView(static_cast<ui::Edit&>(control), parent);
        case ui::ControlKind::RichLine:
            return makeRichLineView(static_cast<ui::RichLine&>(control), parent);
        case ui::ControlKind::RadioGroup:
            return makeRadioGroupView(static_cast<ui::RadioGroup&>(control), parent);
        case ui::ControlKind::CheckBox:
            return makeCheckBoxView(static_cast<ui::CheckBox&>(control), parent);
        case ui::ControlKind::TrackBar:
            return makeTrackBarView(static_cast<ui::TrackBar&>(control), parent);
        case ui::ControlKind::ComboBox:
            return makeComboBoxView(static_cast<ui::ComboBox&>(control), parent);
        case ui::ControlKind::ListView:
            return makeListViewView(static_cast<ui::ListView&>(control), parent);
        case ui::ControlKind::ListBox:
            return makeListBoxView(static_cast<ui::ListBox&>(control), parent);
        case ui::ControlKind::Image:
            return makeImageView(static_cast<ui::Image&>(control), parent);
        case ui::ControlKind::GroupBox:
            return makeGroupBoxView(static_cast<ui::GroupBox&>(control), parent);
    }
    // A kind that matches none of the cases also gets no view.
    return nullptr;
}

}  // namespace quorvin::ui::qt
