/*
 * Draws plain-text captions shifted up by lift() and reports size hints and height-for-width
 * reduced by the same amount. When word wrap is on, lines() breaks the text between phrases
 * through wrapCaption, and it stays one line otherwise. heightForWidth, ink and paintEvent all use
 * the contents rectangle raised by lift() and the same lines, so the measured, reported and
 * painted layouts agree.
 */
#include "caption_label.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "caption_wrap.h"
#include "fonts.h"

namespace quorvin::ui::qt {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int CaptionLabel::lift() const {
    // Never so far that the tallest glyph of the caption loses its top to the widget's edge.
    const QFontMetrics metrics = fontMetrics();
    // inkAbove is how far the caption's highest glyph rises above the baseline; ascent minus that
    // is the empty space above the ink.
    const int inkAbove = text().isEmpty() ? 0 : -metrics.tightBoundingRect(text()).top();
    // With ascent 14, ink 11 above the baseline and an excess of 2, the lift is min(3, 2) = 2; ink
    // taller than the ascent clamps it to 0.
    return std::clamp(metrics.ascent() - inkAbove, 0, ascentExcess(font()));
}

QSize CaptionLabel::sizeHint() const {
    return QLabel::sizeHint() - QSize(0, lift());
}

QSize CaptionLabel::minimumSizeHint() const {
    return QLabel::minimumSizeHint() - QSize(0, lift());
}

QStringList CaptionLabel::lines(int width) const {
    // Qt would break Chinese text between any two characters, "用时" and "字/分" included.
    return wordWrap() ? wrapCaption(text(), fontMetrics(), width) : QStringList{text()};
}

int CaptionLabel::heightForWidth(int width) const {
    if (!wordWrap()) return QLabel::heightForWidth(width) - lift();
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    const QString shown = lines(room).join(QLatin1Char('\n'));
    // A height of 1 << 20 leaves only the width to bound the rectangle; the lines are already
    // broken by the join.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20),
                                                    static_cast<int>(alignment()), shown);
    // The painted box starts lift() above the contents, so the height needed shrinks by the same
    // amount.
    return needed.height() + margins.top() + margins.bottom() - lift();
}

QRect CaptionLabel::ink() const {
    const QFontMetrics metrics = fontMetrics();
    const QRect box = contentsRect().adjusted(0, -lift(), 0, 0);
    const QStringList shown = lines(box.width());
    QRect ink;
    for (qsizetype i = 0; i < shown.size(); ++i)
        ink |= metrics.tightBoundingRect(shown[i]).translated(
            box.left(), box.top() + metrics.ascent() + static_cast<int>(i) * metrics.lineSpacing());
    return ink;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = contentsRect().adjusted(0, -lift(), 0, 0);
    // The lines are drawn already joined by newlines, so the style does no wrapping of its own and
    // painting matches ink().
    style()->drawItemText(&painter, box, static_cast<int>(alignment()), palette(), isEnabled(),
                          lines(box.width()).join(QLatin1Char('\n')), foregroundRole());
}

}  // namespace quorvin::ui::qt
