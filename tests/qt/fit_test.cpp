// Every caption of the real windows, at their designed sizes and with the real fonts: each text
// fits the widget that shows it, and each widget lies inside its window, so nothing is clipped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <iostream>
#include <memory>

#include "app/about_box.h"
#include "model/main_window.h"
#include "records/score_query_window.h"
#include "records/user_window.h"
#include "ui/gbk.h"
#include "ui/qt/form_view.h"
#include "ui/qt/qt_platform.h"

namespace quorvin::ui::qt {
namespace {

// The room a button's text has: the widget less the style's frame, indicator and spacing.
int textRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle& style = *button.style();
    const auto metric = [&](QStyle::PixelMetric m) {
        return style.pixelMetric(m, &option, &button);
    };
    if (qobject_cast<const QRadioButton*>(&button))
        return button.width() - metric(QStyle::PM_ExclusiveIndicatorWidth) -
               metric(QStyle::PM_RadioButtonLabelSpacing);
    if (button.inherits("QCheckBox"))
        return button.width() - metric(QStyle::PM_IndicatorWidth) -
               metric(QStyle::PM_CheckBoxLabelSpacing);
    return button.width() - 2 * metric(QStyle::PM_ButtonMargin);
}

// Everything of the window that shows a caption fits: its text inside the widget, the widget
// inside the window. Prints each figure, so a failure says by how much.
void expectEveryCaptionFits(FormView& view) {
    const QRect client = view.rect();
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        QString text;
        int needed = 0;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (label->wordWrap()) {
                needed = label->heightForWidth(label->width());
                room = label->height();
            } else {
                needed = label->sizeHint().width();
                room = label->width();
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text().remove(QLatin1Char('&'));
            needed = button->fontMetrics().horizontalAdvance(text);
            room = textRoom(*button);
            // The text is centred on the button; the ink of the line, not its whole (taller)
            // line box, must lie inside.
            const QFontMetrics metrics = button->fontMetrics();
            const int baseline = (button->height() - metrics.height()) / 2 + metrics.ascent();
            const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
            EXPECT_GE(ink.top(), 0) << text.toStdString();
            EXPECT_LE(ink.bottom(), button->height() - 1) << text.toStdString();
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            needed = box->fontMetrics().horizontalAdvance(text);
            room = box->width();
        } else {
            continue;
        }
        if (text.isEmpty()) continue;
        const std::string what = view.objectName().toStdString() + " " +
                                 widget->objectName().toStdString() + " \"" + text.toStdString() +
                                 "\"";
        EXPECT_LE(needed, room) << what;
        // A child of a group lies inside the group, which lies inside the window.
        const QRect placed(widget->mapTo(&view, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(placed)) << what << " reaches outside the window";
        if (std::getenv("QUORVIN_PRINT_FIT"))
            std::cout << what << ": " << needed << " of " << room << "\n";
    }
}

TEST(EveryCaptionFits, TheMainWindowIdleAndWithTheLongestStatisticsOfEachFamily) {
    QtPlatform platform;
    model::TForm1 form;
    FormView view(form, platform);
    expectEveryCaptionFits(view);
    // The longest summary after a session and the longest live line, family by family.
    const char* const summaries[] = {
        "英文(小)练习,总数:9999 正确率:100.00% 错误:9999 速度:9999字/分 用时:1:0:0",
        "拼词组跟练习,总数:9999 正确率:100.00% 错误:9999 速度:9999字/分 用时:1:0:0",
        "五笔文章练习,总数:99999 正确率:100.00% 错误:99999 回退:9999 速度:9999字/分 "
        "用时:1:0:0",
        "数字游戏练习,总数:999 正确率:99.99% 错误:999 速度:99字/分 用时:0:59:59",
    };
    for (const char* summary : summaries) {
        form.Label6.setCaption(toGbk(summary));
        expectEveryCaptionFits(view);
    }
    form.Label7.show();
    form.Label7.setCaption(
        toGbk("总数:99999 正确率:100.00% 错误:99999 回退:9999 速度:9999字/分 用时:0:59:59"));
    expectEveryCaptionFits(view);
}

TEST(EveryCaptionFits, TheSecondaryWindows) {
    QtPlatform platform;
    app::TForm2 about;
    FormView aboutView(about, platform);
    expectEveryCaptionFits(aboutView);

    std::string usersText = toGbk("abc;张三丰;");
    std::string current = toGbk("张三丰");
    records::UserList users(usersText, current);
    users.parse();
    records::TForm5 userWindow(platform, users, [] {});
    FormView userView(userWindow, platform);
    expectEveryCaptionFits(userView);
    userWindow.Button2.click();  // 新建: the prompt and box for a new name appear
    expectEveryCaptionFits(userView);

    records::ScoreTable scores;
    bool ascending = false;
    records::TForm3 query(platform, scores, users.UserNames(), ascending);
    FormView queryView(query, platform);
    expectEveryCaptionFits(queryView);
}

}  // namespace
}  // namespace quorvin::ui::qt
