#include "radio_group_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace quorvin::ui::qt {

RadioGroupWidget::RadioGroupWidget(QWidget* parent) : QGroupBox(parent) {
    // The designed columns leave just room for four characters beside a small indicator. One
    // sheet for every button of the group, rather than one parsed for each.
    setStyleSheet(
        QStringLiteral("QRadioButton { spacing: 2px; } QRadioButton::indicator { width: 11px; "
                       "height: 11px; }"));
}

void RadioGroupWidget::setItems(const QStringList& items) {
    const auto count = static_cast<std::size_t>(items.size());
    // Surplus buttons may be the very sender of the click that led here: delete them later.
    while (buttons_.size() > count) {
        buttons_.back()->hide();
        buttons_.back()->deleteLater();
        buttons_.pop_back();
    }
    while (buttons_.size() < count) {
        auto* button = new QRadioButton(this);
        const int index = static_cast<int>(buttons_.size());
        connect(button, &QRadioButton::clicked, this, [this, index] {
            if (onChoose) onChoose(index);
        });
        button->show();
        buttons_.push_back(button);
    }
    for (std::size_t i = 0; i < count; ++i)
        buttons_[i]->setText(items[static_cast<int>(i)]);
    layOut();
}

void RadioGroupWidget::setColumns(int columns) {
    columns_ = std::max(1, columns);
    layOut();
}

void RadioGroupWidget::setChosen(int index) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QRadioButton& button = *buttons_[i];
        const bool checked = static_cast<int>(i) == index;
        if (button.isChecked() == checked) continue;
        const QSignalBlocker block(button);
        // An exclusive button refuses to be unchecked, even when no other one is to be.
        button.setAutoExclusive(false);
        button.setChecked(checked);
        button.setAutoExclusive(true);
    }
}

int RadioGroupWidget::chosen() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

QWidget& RadioGroupWidget::focusButton() {
    const int index = chosen();
    if (index >= 0) return *buttons_[static_cast<std::size_t>(index)];
    if (!buttons_.empty()) return *buttons_.front();
    return *this;
}

void RadioGroupWidget::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layOut();
}

void RadioGroupWidget::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) layOut();
}

// The designed caption is one character high; a CJK font's line is half as tall again, which
// would push the frame down into the rows.
int RadioGroupWidget::captionHeight() const {
    return font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
}

// The caption's ink fills its designed height, and the frame starts right below it. The
// styles place a group's frame below a caption of the font's full line height, so the frame is
// drawn here, in the outline colour the light style gives group frames.
void RadioGroupWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int caption = captionHeight();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Window).darker(140));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.5, caption + 1.5, width() - 1.0, height() - caption - 2.0), 2,
                            2);
    if (title().isEmpty()) return;
    const QFontMetrics metrics(font());
    const QRect ink = metrics.tightBoundingRect(title());
    const int baseline = (caption - ink.height()) / 2 - ink.top();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(0, baseline, title());
}

void RadioGroupWidget::layOut() {
    if (buttons_.empty()) return;
    const int count = static_cast<int>(buttons_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    // Below the caption's designed height and the frame's line, the rows share the rest.
    const int inside = captionHeight() + 3;
    const int room = std::max(0, height() - inside - 2);
    const int rowHeight = room / perColumn;
    const int top = inside + (room % perColumn) / 2;
    const int columnWidth = std::max(0, (width() - 6) / columns_);
    // The stand-in faces' lines are taller than the designed rows: each button reaches into
    // its neighbours' rows by as much as its line needs, so no stroke or bracket is cut. The
    // buttons paint no background, so the overlap shows nothing.
    const int reach = std::max(0, (buttons_.front()->fontMetrics().height() - rowHeight + 1) / 2);
    for (int i = 0; i < count; ++i) {
        buttons_[static_cast<std::size_t>(i)]->setGeometry(
            (i / perColumn) * columnWidth + 4, (i % perColumn) * rowHeight + top - reach,
            columnWidth, rowHeight + 2 * reach);
    }
}

}  // namespace quorvin::ui::qt
