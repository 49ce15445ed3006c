/*
 * Breaks caption text into lines no wider than a pixel width, breaking only after whitespace or
 * the listed punctuation. pieces splits a paragraph into pieces that each end at such a break.
 * wrapCaption packs the pieces greedily into lines, measuring them without surrounding spaces, and
 * cuts a piece that fits no line by itself between characters. Each newline-separated paragraph
 * starts a fresh line, and an empty paragraph gives an empty line.
 */
#include "caption_wrap.h"

namespace quorvin::ui::qt {

namespace {

bool endsPhrase(QChar c) {
    static const QString marks = QStringLiteral(",;!?，。、；！？）)");
    return c.isSpace() || marks.contains(c);
}

// The text in pieces, each ending where a line may break.
QStringList pieces(const QString& text) {
    QStringList all;
    QString piece;
    for (int i = 0; i < text.size(); ++i) {
        piece += text[i];
        const bool last = i + 1 == text.size();
        // A run of spaces stays with the piece before it.
        if (last || (endsPhrase(text[i]) && !text[i + 1].isSpace())) {
            all.push_back(piece);
            piece.clear();
        }
    }
    return all;
}

// A piece too wide for any line, cut between characters (never inside a surrogate pair).
QStringList cutToWidth(const QString& piece, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (int i = 0; i < piece.size(); ++i) {
        // A high surrogate with a following unit is taken together with it, so the pair is never
        // split.
        const int length = piece[i].isHighSurrogate() && i + 1 < piece.size() ? 2 : 1;
        const QString next = piece.mid(i, length);
        // The non-empty test lets a single character wider than the width stand on its own line
        // instead of producing an empty one.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + next) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += next;
        i += length - 1;
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

}  // namespace

QStringList wrapCaption(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& piece : pieces(paragraph)) {
            // Trimming keeps trailing spaces from counting against the width.
            if (metrics.horizontalAdvance((line + piece).trimmed()) <= width) {
                line += piece;
                continue;
            }
            if (!line.isEmpty()) lines.push_back(line.trimmed());
            line.clear();
            if (metrics.horizontalAdvance(piece.trimmed()) <= width) {
                line = piece;
                continue;
            }
            QStringList cut = cutToWidth(piece.trimmed(), metrics, width);
            // The last fragment stays open, so following pieces can join it on the same line.
            line = cut.takeLast();
            lines += cut;
        }
        // This runs even for an empty line, so an empty paragraph still yields one line.
        lines.push_back(line.trimmed());
    }
    return lines;
}

}  // namespace quorvin::ui::qt
