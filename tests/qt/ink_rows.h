#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <utility>

namespace quorvin::ui::qt {

// The first and last row of an image holding ink darker by more than a step than the
// background of its top-left pixel; -1 when there is none.
inline std::pair<int, int> inkRows(const QImage& image, int step = 96) {
    const int background = qGray(image.pixel(0, 0));
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (background - qGray(image.pixel(x, y)) > step) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The rows of ink a text takes drawn in black on white with room to spare, in device pixels of
// a screen of that scale: what a box showing it must show whole.
inline std::pair<int, int> freeInkRows(const QFont& font, const QString& text, double scale) {
    QImage free((QSizeF(600, 200) * scale).toSize(), QImage::Format_RGB32);
    free.setDevicePixelRatio(scale);
    free.fill(Qt::white);
    QPainter painter(&free);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 120, text);
    painter.end();
    return inkRows(free);
}

}  // namespace quorvin::ui::qt
