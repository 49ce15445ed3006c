#include "edit_widget.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace quorvin::ui::qt {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

void EditWidget::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    redoLayout();
}

void EditWidget::changeEvent(QEvent* event) {
    if (event->type() != QEvent::FontChange) {
        QLineEdit::changeEvent(event);
        return;
    }
    // The line edit lays its text out again in the new font, loading it even when the text is
    // empty: prepareText passes the change on.
    fontPending_ = true;
    QWidget::changeEvent(event);
    redoLayout();
}

void EditWidget::redoLayout() {
    inkCentred_ = false;
    if (showsText()) prepareText();
}

bool EditWidget::showsText() const {
    return !text().isEmpty() || !composing_.isEmpty() || hasFocus() || !placeholderText().isEmpty();
}

void EditWidget::prepareText() {
    if (fontPending_) {
        fontPending_ = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    if (inkCentred_) return;
    inkCentred_ = true;
    centreInk();
}

// A CJK font's line is far taller than its ink, and the designed boxes are only a little
// taller than the font: centred by its line, the text loses its descenders at the bottom while
// empty room stays at the top. Centre what the glyphs actually cover instead.
void EditWidget::centreInk() {
    setTextMargins(0, 0, 0, 0);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit keeps a pixel above and below its contents.
    const int room =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).height() - 2;
    const QFontMetrics metrics(font());
    if (metrics.height() <= room) return;
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("汉gjpqy|"));
    const int wantedBaseline = (room - ink.height()) / 2 - ink.top();
    // Twice how far the line must move up.
    const int shift = room - metrics.height() + 2 * metrics.ascent() - 2 * wantedBaseline;
    // The line edit clips to its margins: widening the side away from the move shifts the
    // text without cutting it.
    if (shift > 0)
        setTextMargins(0, -shift, 0, 0);
    else
        setTextMargins(0, 0, 0, shift);
}

void EditWidget::showState(std::string_view gbk, std::size_t anchor, std::size_t caret) {
    if (!gbk.empty()) prepareText();
    text_ = DisplayText(gbk);
    anchor_ = anchor;
    caret_ = caret;
    display();
}

void EditWidget::display() {
    const QSignalBlocker block(this);
    if (text() != text_.text()) setText(text_.text());
    const int anchor = text_.unitAt(anchor_);
    const int caret = text_.unitAt(caret_);
    if (anchor == caret)
        setCursorPosition(caret);
    else
        setSelection(anchor, caret - anchor);
}

QVariant EditWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The window decides whether an input method may compose here, not the line edit.
    if (query == Qt::ImEnabled) return isEnabled() && testAttribute(Qt::WA_InputMethodEnabled);
    return QLineEdit::inputMethodQuery(query);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void EditWidget::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (composing_ != event->preeditString()) {
        composing_ = event->preeditString();
        update();
    }
    event->accept();
}

std::size_t EditWidget::bytePositionAt(const QPoint& point) {
    prepareText();
    return text_.byteAt(cursorPositionAt(point));
}

void EditWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;  // no pasting of the selection on X11
    if (!composing_.isEmpty()) QGuiApplication::inputMethod()->commit();
    const std::size_t at = bytePositionAt(event->position().toPoint());
    dragging_ = true;
    dragAnchor_ = event->modifiers() & Qt::ShiftModifier ? anchor_ : at;
    if (onSelect) onSelect(dragAnchor_, at);
}

void EditWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const std::size_t at = bytePositionAt(event->position().toPoint());
    const bool same = std::min(dragAnchor_, at) == std::min(anchor_, caret_) &&
                      std::max(dragAnchor_, at) == std::max(anchor_, caret_);
    if (!same && onSelect) onSelect(dragAnchor_, at);
}

void EditWidget::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// The line edit's own focus handling starts and stops the caret, but may also select or
// deselect; the model's selection is shown again afterwards.
void EditWidget::focusInEvent(QFocusEvent* event) {
    prepareText();
    QLineEdit::focusInEvent(event);
    display();
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    composing_.clear();
    display();
}

void EditWidget::paintEvent(QPaintEvent* event) {
    if (!showsText()) {
        // What the line edit paints when empty, without focus: its frame alone.
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        return;
    }
    prepareText();
    QLineEdit::paintEvent(event);
    if (composing_.isEmpty()) return;
    QPainter painter(this);
    const QRect caret = cursorRect();
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(composing_);
    const int baseline = caret.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    const QRect box(caret.center().x(), baseline - metrics.ascent(), width, metrics.height());
    painter.fillRect(box, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(box.left(), baseline, composing_);
    painter.drawLine(box.left(), baseline + 2, box.right(), baseline + 2);
}

}  // namespace quorvin::ui::qt
