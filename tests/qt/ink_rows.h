#pragma once

#include <QImage>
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

}  // namespace quorvin::ui::qt
