#include "caption_label.h"

#include <QPainter>
#include <QStyle>

#include "caption_wrap.h"
#include "fonts.h"

namespace quorvin::ui::qt {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int CaptionLabel::lift() const {
    return ascentExcess(font());
}

QSize CaptionLabel::sizeHint() const {
    return QLabel::sizeHint() - QSize(0, lift());
}

QSize CaptionLabel::minimumSizeHint() const {
    return QLabel::minimumSizeHint() - QSize(0, lift());
}

int CaptionLabel::heightForWidth(int width) const {
    if (!wordWrap()) return QLabel::heightForWidth(width) - lift();
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    const QString shown = wrapCaption(text(), fontMetrics(), room).join(QLatin1Char('\n'));
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20),
                                                    static_cast<int>(alignment()), shown);
    return needed.height() + margins.top() + margins.bottom() - lift();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = contentsRect().adjusted(0, -lift(), 0, 0);
    // Qt would break Chinese text between any two characters, "用时" and "字/分" included.
    const QString shown =
        wordWrap() ? wrapCaption(text(), fontMetrics(), box.width()).join(QLatin1Char('\n'))
                   : text();
    style()->drawItemText(&painter, box, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace quorvin::ui::qt
