#include <gtest/gtest.h>

#include "ui/qt/caption_wrap.h"
#include "ui/qt/fonts.h"

namespace quorvin::ui::qt {
namespace {

// The end-of-session summaries of each family at their longest, in the summary label's font
// and width: every line fits, and every break falls after a space or a closing mark, so no
// word, number or number with its unit is split.
TEST(CaptionWrap, SummariesBreakOnlyBetweenWordsAndFitTheLabel) {
    const QFont font = toQFont({"宋体", 15, false});
    const QFontMetrics metrics(font);
    constexpr int kWidth = 400;
    const char* const summaries[] = {
        "英文(小)练习,总数:9999 正确率:100.00% 错误:9999 速度:9999字/分 用时:1:0:0",
        "数字练习总数:9999 正确率:99.99% 错误:999 速度:999字/分 用时:0:59:59",
        "拼词组跟练习,总数:9999 正确率:100.00% 错误:9999 速度:9999字/分 用时:1:0:0",
        "五笔文章练习,总数:99999 正确率:100.00% 错误:99999 回退:9999 速度:9999字/分 "
        "用时:1:0:0",
        "数字游戏练习,总数:999 正确率:0.00% 错误:999 速度:99字/分 用时:0:0:30",
    };
    for (const char* summary : summaries) {
        const QString text = QString::fromUtf8(summary);
        const QStringList lines = wrapCaption(text, metrics, kWidth);
        SCOPED_TRACE(summary);
        EXPECT_GE(lines.size(), 1);
        EXPECT_LE(lines.size(), 3);  // the label is three lines high
        // Each line is the next run of the text; between two, a space (dropped) or a mark.
        int at = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            EXPECT_LE(metrics.horizontalAdvance(line), kWidth) << line.toStdString();
            ASSERT_EQ(text.mid(at, line.size()), line);
            at += static_cast<int>(line.size());
            if (i + 1 == lines.size()) break;
            const bool atSpace = text[at] == u' ';
            EXPECT_TRUE(atSpace || text[at - 1] == u',' || text[at - 1] == u'，')
                << "broken inside \"" << text.mid(at - 3, 6).toStdString() << "\"";
            while (at < text.size() && text[at] == u' ')
                ++at;
        }
        EXPECT_EQ(at, text.size());
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
            return l.contains(QStringLiteral("用时:"));
        }));
    }
}

TEST(CaptionWrap, BreaksAtSpacesAndMarksOnlyAndCutsWhatCannotFit) {
    const QFontMetrics metrics(toQFont({"宋体", 15, false}));
    const int word = metrics.horizontalAdvance(QStringLiteral("速度:20字/分"));
    struct Case {
        const char* text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {"速度:20字/分 用时:0:0:30", word + 4, {"速度:20字/分", "用时:0:0:30"}},
        {"速度:20字/分 用时:0:0:30", 10'000, {"速度:20字/分 用时:0:0:30"}},
        {"春眠不觉晓，处处闻啼鸟。",
         metrics.horizontalAdvance(QStringLiteral("春眠不觉晓，")),
         {"春眠不觉晓，", "处处闻啼鸟。"}},
        {"a  b", metrics.horizontalAdvance(QStringLiteral("a")) + 1, {"a", "b"}},
        {"第一行\n第二行", 10'000, {"第一行", "第二行"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapCaption(QString::fromUtf8(c.text), metrics, c.width), c.lines) << c.text;
    // A piece wider than the label is cut, and nothing is lost.
    const QStringList cut = wrapCaption(QStringLiteral("速度:20字/分"), metrics, word / 2);
    EXPECT_GE(cut.size(), 2);
    EXPECT_EQ(cut.join(QString()), QStringLiteral("速度:20字/分"));
    for (const QString& line : cut)
        EXPECT_LE(metrics.horizontalAdvance(line), word / 2);
}

}  // namespace
}  // namespace quorvin::ui::qt
