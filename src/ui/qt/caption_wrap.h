#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace quorvin::ui::qt {

// The lines of a caption wrapped to a width the way a reader wants it: only after a space or a
// punctuation mark that closes a phrase (。，、；, ; and the like), never inside a word, a number
// or a number with its unit, as "用时:0:0:30" or "20字/分". A piece wider than the whole width
// alone is cut between characters, so nothing is ever clipped. Spaces at a break are dropped.
QStringList wrapCaption(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace quorvin::ui::qt
