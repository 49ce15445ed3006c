/*
 * Implements a form's lookup, focus handling and key routing. The find functions search linearly
 * by name and return the first match, or null. keyDown, keyPress and keyUp each take their target
 * from keyTarget, let the form's handler see the key first when key preview is on or nothing can
 * take keys, and then pass the key on only to an Edit. typeKey and commitText are built from these
 * calls. setFocus and moveFocus keep focused_ either null or pointing at a focusable, shown and
 * enabled control of this form.
 */
#include "form.h"

#include "edit.h"

namespace quorvin::ui {

Control* Form::find(std::string_view name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Timer* Form::findTimer(std::string_view name) const {
    for (const auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

PopupMenu* Form::findMenu(std::string_view name) const {
    for (const auto& m : menus_)
        if (m->name() == name) return m.get();
    return nullptr;
}

bool Form::inputMethodAllowed(const Control& control) const {
    // With the switch off, the input method is never blocked for any control.
    if (!applyImeModes_) return true;
    // An edit box answers by its own mode; every other control kind follows the form's mode.
    if (control.kind() == ControlKind::Edit)
        return static_cast<const Edit&>(control).imeMode() != ImeMode::Closed;
    return imeMode_ != ImeMode::Closed;
}

Control* Form::keyTarget() const {
    // focused_ can stay set while its control is hidden or disabled; keys then reach only the
    // form's handlers.
    if (focused_ && focused_->visible() && focused_->enabled()) return focused_;
    return nullptr;
}

bool Form::setFocus(Control* control) {
    if (control == nullptr) {
        // Clearing a focus that is already empty sends no notification.
        if (focused_ == nullptr) return true;
        focused_ = nullptr;
        notify(Property::Focus);
        return true;
    }
    if (control->form() != this || !control->focusable() || !control->visible() ||
        !control->enabled())
        return false;
    const bool moved = focused_ != control;
    focused_ = control;
    // Select-all runs only when the focus actually moves, so focusing the same edit again keeps
    // its selection, although the notification still goes out.
    if (moved && control->kind() == ControlKind::Edit) {
        auto& edit = static_cast<Edit&>(*control);
        if (edit.autoSelect()) edit.selectAll();
    }
    notify(Property::Focus);
    return true;
}

namespace {
Edit* asEdit(Control* c) {
    return c && c->kind() == ControlKind::Edit ? static_cast<Edit*>(c) : nullptr;
}
}  // namespace

bool Form::keyDown(int key, ShiftState shift) {
    Control* target = keyTarget();
    if ((keyPreview_ || target == nullptr) && onKeyDown) onKeyDown(key, shift);
    if (key != 0) {
        if (Edit* edit = asEdit(target)) {
            if (edit->onKeyDown) edit->onKeyDown(key, shift);
            // Re-tested because the edit's own handler may have consumed the key by zeroing it.
            if (key != 0) edit->defaultKeyDown(key, shift);
        }
    }
    // Tab moves focus only if no handler zeroed it, and the key then counts as consumed.
    if (key == vk::Tab && tabMovesFocus_) {
        moveFocus((shift & ShiftDown) != 0);
        key = 0;
    }
    return key == 0;
}

void Form::moveFocus(bool backwards) {
    const auto count = static_cast<std::ptrdiff_t>(controls_.size());
    if (count == 0) return;
    std::ptrdiff_t at = -1;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (controls_[static_cast<std::size_t>(i)].get() == focused_) at = i;
    // With no focused control, forward starts at the first control and backward at the last: for 3
    // controls backward, at is 0 and the first step gives ((0-1)%3+3)%3 = 2.
    if (at < 0) at = backwards ? 0 : count - 1;
    // The last step lands on the starting control itself, so if no other control takes the focus
    // the current one is tried again; if none qualifies, the focus stays where it was.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // C++ % can give a negative result, so count is added and the remainder taken again to
        // wrap into range.
        const std::ptrdiff_t next = ((at + (backwards ? -step : step)) % count + count) % count;
        if (setFocus(controls_[static_cast<std::size_t>(next)].get())) return;
    }
}

void Form::keyPress(KeyChar ch) {
    Control* target = keyTarget();
    if ((keyPreview_ || target == nullptr) && onKeyPress) onKeyPress(ch);
    if (ch == 0) return;
    if (Edit* edit = asEdit(target)) {
        if (edit->onKeyPress) edit->onKeyPress(ch);
        // The enabled state is checked again because onKeyPress may have disabled the edit.
        if (ch != 0 && edit->enabled()) edit->typeByte(ch);
    }
}

void Form::keyUp(int key, ShiftState shift) {
    Control* target = keyTarget();
    if ((keyPreview_ || target == nullptr) && onKeyUp) onKeyUp(key, shift);
    if (key == 0) return;
    if (Edit* edit = asEdit(target)) {
        if (edit->onKeyUp) edit->onKeyUp(key, shift);
    }
}

bool Form::typeKey(int key, ShiftState shift, std::string_view text) {
    // A consumed key-down suppresses all of its characters.
    if (keyDown(key, shift)) return true;
    for (char byte : text)
        keyPress(static_cast<KeyChar>(byte));
    return false;
}

void Form::commitText(std::string_view gbk) {
    for (char byte : gbk)
        keyPress(static_cast<KeyChar>(byte));
    keyUp(vk::ProcessKey, NoModifier);
}

void Form::reportWindowState(WindowState w) {
    // What the desktop did stands as the last command: the learner may have done it.
    if (w != WindowState::Minimized) requestedWindowState_ = w;
    if (w == windowState_) return;
    const WindowState from = windowState_;
    windowState_ = w;
    if (onWindowStateChange) onWindowStateChange(from, w);
}

void Form::close() {
    if (closed_) return;
    // Set before onClose runs, so a close called from inside onClose returns at once.
    closed_ = true;
    if (onClose) onClose();
    hide();
}

}  // namespace quorvin::ui
