// Every caption of the real windows, at their designed sizes and with the real fonts: each text
// fits the widget that shows it, and each widget lies inside its window, so nothing is clipped.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <iostream>
#include <memory>
#include <tuple>

#include "app/about_box.h"
#include "ink_rows.h"
#include "model/main_window.h"
#include "records/score_query_window.h"
#include "records/user_window.h"
#include "running_program.h"
#include "ui/edit.h"
#include "ui/gbk.h"
#include "ui/qt/caption_label.h"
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

// Where a widget lies in the window.
QRect placed(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// Where a button's text is painted, in its own coordinates: centred on its height, after the
// indicator of a check box or radio button.
QRect buttonInk(const QAbstractButton& button) {
    const QString text = button.text().remove(QLatin1Char('&'));
    const QFontMetrics metrics = button.fontMetrics();
    const int baseline = (button.height() - metrics.height()) / 2 + metrics.ascent();
    const int left = button.inherits("QPushButton") ? 0 : button.width() - textRoom(button);
    return metrics.tightBoundingRect(text).translated(left, baseline);
}

// What of a widget can be seen, in the window: a caption's ink, a check box's or radio button's
// indicator and text, a group's title, any other widget whole.
QRect contentOf(const QWidget& widget, const QWidget& window) {
    const QRect at = placed(widget, window);
    if (auto* label = dynamic_cast<const CaptionLabel*>(&widget))
        return label->text().isEmpty() ? QRect() : label->ink().translated(at.topLeft());
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !button->inherits("QPushButton")) {
        const QRect ink = buttonInk(*button);
        return QRect(at.left(), at.top() + ink.top(), ink.right() + 1, ink.height());
    }
    if (auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        // The style centres the title in its band.
        const QRect band = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, box);
        const QFontMetrics metrics = box->fontMetrics();
        const QRect ink = metrics.tightBoundingRect(box->title());
        const int left = band.left() + (band.width() - metrics.horizontalAdvance(box->title())) / 2;
        const int baseline = band.top() + (band.height() - metrics.height()) / 2 + metrics.ascent();
        return ink.translated(at.left() + left, at.top() + baseline);
    }
    return at;
}

// Every caption of the window can be read whole: a label's ink lies inside its widget (nothing
// cut off), inside the window and clear of everything else shown; a wrapped caption keeps its
// designed width and height; a button's, check box's or group's caption has the room its
// widget leaves; every widget lies inside its window and its group.
// Prints each figure, so a failure says by how much.
void expectEveryCaptionFits(FormView& view, const ui::Form& form) {
    const QRect client = view.rect();
    const auto shown = [&view](const QWidget* w) { return w->isVisibleTo(&view); };
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        if (!shown(widget)) continue;
        QString text;
        int needed = 0;
        int room = 0;
        if (auto* label = dynamic_cast<CaptionLabel*>(widget)) {
            const auto* model =
                dynamic_cast<const ui::Label*>(form.find(label->objectName().toStdString()));
            if (!model) continue;
            text = label->text();
            const QRect ink = label->ink();
            needed = ink.bottom() + 1;
            room = label->height();
            if (label->wordWrap()) room = std::min(room, model->geometry().height);
            if (!text.isEmpty()) {
                EXPECT_TRUE(label->rect().contains(ink))
                    << label->objectName().toStdString() << " \"" << text.toStdString()
                    << "\" is cut: its ink " << ink.x() << "," << ink.y() << " " << ink.width()
                    << "x" << ink.height() << " in " << label->width() << "x" << label->height();
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text().remove(QLatin1Char('&'));
            needed = button->fontMetrics().horizontalAdvance(text);
            room = textRoom(*button);
            // The ink of the line, not its whole (taller) line box, must lie inside.
            const QRect ink = buttonInk(*button);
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
        const QRect seen = contentOf(*widget, view);
        EXPECT_TRUE(client.contains(seen)) << what << " reaches outside the window";
        if (QWidget* parent = widget->parentWidget(); parent != &view) {
            EXPECT_TRUE(parent->rect().contains(seen.translated(-placed(*parent, view).topLeft())))
                << what << " reaches outside its group";
        }
        // A label's caption runs into no other control shown.
        if (dynamic_cast<CaptionLabel*>(widget)) {
            for (QWidget* other : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == widget || !shown(other) || other->objectName().isEmpty()) continue;
                const QRect theirs = contentOf(*other, view);
                EXPECT_FALSE(seen.intersects(theirs))
                    << what << " at " << seen.x() << "," << seen.y() << " " << seen.width() << "x"
                    << seen.height() << " runs into " << other->objectName().toStdString() << " at "
                    << theirs.x() << "," << theirs.y() << " " << theirs.width() << "x"
                    << theirs.height();
            }
        }
        if (std::getenv("QUORVIN_PRINT_FIT"))
            std::cout << what << ": " << needed << " of " << room << "\n";
    }
}

// Where two pictures of the same widget differ, as dark ink on white: the frame and background
// they share fall away, whatever their colours.
QImage difference(const QImage& a, const QImage& b) {
    QImage ink(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ink.setPixel(x, y,
                         qRgb(0, 0, 0) + 0x010101 * (255 - std::abs(qGray(a.pixel(x, y)) -
                                                                    qGray(b.pixel(x, y)))));
    return ink;
}

// Every edit box shown draws a line with descenders and a Chinese character whole: as many rows
// of ink as the same text drawn with room to spare, none of them cut by the box.
void expectEveryEditShowsItsTextWhole(FormView& view, ui::Form& form) {
    const QString sample = QStringLiteral("汉gjpqy");
    for (const auto& control : form.controls()) {
        auto* edit = dynamic_cast<ui::Edit*>(control.get());
        if (!edit || !edit->visible()) continue;
        auto* shown = dynamic_cast<QLineEdit*>(view.widgetFor(*edit));
        ASSERT_NE(shown, nullptr) << edit->name();
        const std::string before = edit->text();
        const bool enabled = edit->enabled();
        edit->setEnabled(true);  // the lines still ahead are greyed: drawn in black here
        edit->setText({});
        const QImage empty = shown->grab().toImage();
        edit->setText(toGbk(sample.toStdString()));
        const QImage withText = shown->grab().toImage();
        edit->setText(before);
        edit->setEnabled(enabled);

        const auto [top, bottom] = inkRows(difference(withText, empty));
        const auto [freeTop, freeBottom] =
            freeInkRows(shown->font(), sample, withText.devicePixelRatio());
        ASSERT_GE(top, 0) << edit->name() << " shows no text";
        EXPECT_EQ(bottom - top, freeBottom - freeTop) << edit->name() << " cuts its text";
    }
}

// The main window of a real run, idle with the longest summary of each family, then in a drill
// and an article with the longest live statistics.
TEST(EveryCaptionFits, TheMainWindowIdleAndWithTheLongestStatisticsOfEachFamily) {
    QtPlatform platform;
    testing::RunningProgram run;
    model::TForm1& form = run.form();
    FormView view(form, platform);
    expectEveryCaptionFits(view, form);
    // An hour's counts, the longest accuracy and a time just short of the hour.
    const char* const summaries[] = {
        "英文(小)练习,总数:99999 正确率:99.99% 错误:99999 速度:9999字/分 用时:0:59:59",
        "拼词组跟练习,总数:99999 正确率:99.99% 错误:99999 速度:9999字/分 用时:0:59:59",
        "五笔词跟练习,总数:99999 正确率:99.99% 错误:99999 速度:9999字/分 用时:0:59:59",
        "英文游戏练习,总数:99999 正确率:99.99% 错误:99999 速度:9999字/分 用时:0:59:59",
        "五笔文章练习,总数:99999 正确率:99.99% 错误:99999 回退:99999 速度:9999字/分 "
        "用时:0:59:59",
    };
    for (const char* summary : summaries) {
        SCOPED_TRACE(summary);
        form.Label6.setCaption(toGbk(summary));
        expectEveryCaptionFits(view, form);
    }
    const std::pair<int, const char*> sessions[] = {
        {16, "总数:99999 正确率:99.99% 错误:99999 速度:9999字/分 用时:0:59:59"},
        {22, "总数:99999 正确率:99.99% 错误:99999 回退:99999 速度:9999字/分 用时:0:59:59"},
    };
    for (const auto& [type, live] : sessions) {
        SCOPED_TRACE(type);
        if (type == 22) run.chooseArticle(type, "静夜思", toGbk("床前明月光，疑是地上霜。\r\n"));
        run.start(type);
        form.Label7.setCaption(toGbk(live));
        expectEveryCaptionFits(view, form);
        expectEveryEditShowsItsTextWhole(view, form);
        run.escape();
    }
}

TEST(EveryCaptionFits, TheSecondaryWindows) {
    QtPlatform platform;
    app::TForm2 about;
    FormView aboutView(about, platform);
    expectEveryCaptionFits(aboutView, about);

    std::string usersText = toGbk("abc;张三丰;");
    std::string current = toGbk("张三丰");
    records::UserList users(usersText, current);
    users.parse();
    records::TForm5 userWindow(platform, users, [] {});
    FormView userView(userWindow, platform);
    expectEveryCaptionFits(userView, userWindow);
    userWindow.Button2.click();  // 新建: the prompt and box for a new name appear
    expectEveryCaptionFits(userView, userWindow);

    records::ScoreTable scores;
    bool ascending = false;
    records::TForm3 query(platform, scores, users.UserNames(), ascending);
    FormView queryView(query, platform);
    expectEveryCaptionFits(queryView, query);
}

}  // namespace
}  // namespace quorvin::ui::qt
