/*
 * Exercises the Qt platform layer against a live QApplication: message boxes built from GBK model
 * text, popup menus built from a PopupMenu model, modal and modeless forms shown through FormView,
 * calls posted from other threads, random draws, local time and the clipboard. Calls that block in
 * their own loop (messageBox, popupMenu, showModal) are preceded by a zero-delay QTimer, so its
 * lambda runs inside that loop and drives the open widget from there. The fixtures build the model
 * objects in their constructors, and the windows fixture registers the main form with the platform
 * before any view exists. The test that swaps the application style restores it by name at the
 * end.
 */
#include <gtest/gtest.h>
#include <QProxyStyle>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <set>
#include <thread>

#include "ui/form.h"
#include "ui/gbk.h"
#include "ui/popup_menu.h"
#include "ui/qt/form_view.h"
#include "ui/qt/menu.h"
#include "ui/qt/message_box.h"
#include "ui/qt/qt_platform.h"

namespace quorvin::ui::qt {
namespace {

// One row of the message box table: the model's icon and buttons, and the Qt icon, button set and
// default button that makeMessageBox must give for them.
struct BoxCase {
    MessageIcon icon;
    MessageButtons buttons;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::StandardButton defaultButton;
};

// A style that puts its stock icons on dialog buttons, as some desktops' do.
class IconButtonsStyle : public QProxyStyle {
  public:
    // Answers that dialog buttons have icons and passes every other hint to the wrapped style, so
    // the box test can check that its buttons stay iconless under such a style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(MessageBoxTest, ShowsTheModelsCaptionTextIconAndButtons) {
    // The name is kept rather than the style object, because setStyle takes ownership of the new
    // style and deletes the old one; the name recreates the old style at the end.
    const QString beforeName = QApplication::style()->name();
    QApplication::setStyle(new IconButtonsStyle);
    // Yes/No boxes must default to No, while every other set defaults to Ok.
    const BoxCase cases[] = {
        {MessageIcon::None, MessageButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
         QMessageBox::Ok},
        {MessageIcon::Information, MessageButtons::Ok, QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::Ok},
        {MessageIcon::Warning, MessageButtons::OkCancel, QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {MessageIcon::Error, MessageButtons::Ok, QMessageBox::Critical, QMessageBox::Ok,
         QMessageBox::Ok},
        {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        // Caption and text go in as GBK bytes and must read back as the same characters in Qt
        // strings, on a box with no parent widget.
        const auto box = makeMessageBox(toGbk("文件打开失败！"), toGbk("错误"), c.icon, c.buttons);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("错误"));
        EXPECT_EQ(box->text(), QString::fromUtf8("文件打开失败！"));
        // Plain text format keeps the message from being read as rich text markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), c.qtIcon);
        EXPECT_EQ(box->standardButtons(), c.qtButtons);
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
        EXPECT_EQ(box->parentWidget(), nullptr);
        // The style asks for stock icons on dialog buttons, yet every button of the box must have
        // none.
        for (const QAbstractButton* button : box->buttons())
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
    }
    QApplication::setStyle(beforeName);
}

// NoButton stands for the box being left without a button press; each button set then maps to its
// escape answer: Ok for Ok alone, Cancel for OkCancel, No for YesNo.
TEST(MessageBoxTest, AnswersFollowTheButtonPressedOrTheEscapeButton) {
    EXPECT_EQ(toAnswer(QMessageBox::Ok, MessageButtons::OkCancel), MessageAnswer::Ok);
    EXPECT_EQ(toAnswer(QMessageBox::Cancel, MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_EQ(toAnswer(QMessageBox::Yes, MessageButtons::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(toAnswer(QMessageBox::No, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(toAnswer(QMessageBox::NoButton, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(toAnswer(QMessageBox::NoButton, MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_EQ(toAnswer(QMessageBox::NoButton, MessageButtons::YesNo), MessageAnswer::No);
}

// messageBox blocks in the box's modal loop, so the timer fires inside it, finds the box as the
// active modal widget and clicks No, and the call must return No.
TEST(MessageBoxTest, RunsModallyAndReturnsTheAnswer) {
    QtPlatform platform;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(platform.messageBox(toGbk("删除吗？"), toGbk("提示"), MessageIcon::Question,
                                  MessageButtons::YesNo),
              MessageAnswer::No);
}

// A three-item model menu whose middle item's caption is a lone dash; each handler records its
// item's name in chosen.
class MenuTest : public ::testing::Test {
  protected:
    MenuTest() {
        menu.add("N1", toGbk("使用帮助")).onClick = [this] { chosen.push_back("N1"); };
        menu.add("N2", "-");
        menu.add("N3", toGbk("关于")).onClick = [this] { chosen.push_back("N3"); };
    }

    PopupMenu menu{"PopupMenu2"};
    std::vector<std::string> chosen;
};

// Each action's data is its item's index in the model, separator included, so the third item
// carries 2.
TEST_F(MenuTest, ItemsBecomeActionsAndDashesSeparators) {
    const auto shown = makeMenu(menu);
    const QList<QAction*> actions = shown->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QString::fromUtf8("使用帮助"));
    EXPECT_EQ(actions[0]->data().toInt(), 0);
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QString::fromUtf8("关于"));
    EXPECT_EQ(actions[2]->data().toInt(), 2);
}

// The timer runs inside popupMenu's loop: chosen still being empty there shows no handler ran
// while the menu was open. Activating the third action with Return closes the menu, and chosen
// must hold N3 once popupMenu has returned.
TEST_F(MenuTest, ChoosingAnItemRunsItsHandlerAfterTheMenuCloses) {
    QtPlatform platform;
    bool menuWasOpen = false;
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr);
        menuWasOpen = chosen.empty();
        open->setActiveAction(open->actions()[2]);
        QTest::keyClick(open, Qt::Key_Return);
    });
    // Opens the menu at this point and blocks until it closes.
    platform.popupMenu(menu, {100, 120});
    EXPECT_TRUE(menuWasOpen);
    EXPECT_EQ(chosen, std::vector<std::string>{"N3"});
}

// A 600 x 400 main form and a 200 x 100 dialog placed at the main form's centre, with the dialog's
// onClose calls counted.
class WindowsTest : public ::testing::Test {
  protected:
    WindowsTest() {
        main.setClientSize(600, 400);
        dialog.setClientSize(200, 100);
        dialog.setPosition(FormPosition::MainFormCenter);
        dialog.onClose = [this] { ++dialogCloses; };
        platform.setMainForm(main);
    }

    QtPlatform platform;
    Form main{"TForm1"};
    Form dialog{"TForm3"};
    int dialogCloses = 0;
};

// The timer lambda runs inside showModal's loop: it checks the dialog's view is modal and visible,
// measures its centre against the main view's, then sets result 7 and closes the model form, which
// must end the loop and make showModal return 7.
TEST_F(WindowsTest, ModalFormRunsUntilItClosesAndGivesItsResult) {
    FormView mainView(main, platform);
    mainView.move(50, 60);
    mainView.show();
    bool wasModal = false;
    QPoint offCentre;
    QTimer::singleShot(0, [&] {
        FormView* shown = platform.viewOf(dialog);
        ASSERT_NE(shown, nullptr);
        wasModal = shown->isModal() && shown->isVisible();
        offCentre = shown->geometry().center() - mainView.geometry().center();
        dialog.setModalResult(7);
        dialog.close();
    });
    EXPECT_EQ(platform.showModal(dialog), 7);
    EXPECT_TRUE(wasModal);
    // A Manhattan distance of at most 2 pixels between the centres counts as centred.
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(dialogCloses, 1);
    // Once closed, the dialog has no view registered with the platform.
    EXPECT_EQ(platform.viewOf(dialog), nullptr);
}

// Closing the view's window instead of the form also ends the wait; with no result set showModal
// gives 0, onClose runs once and the form reports closed.
TEST_F(WindowsTest, ModalFormClosedByItsWindowEndsTheWait) {
    QTimer::singleShot(0, [&] { platform.viewOf(dialog)->close(); });
    EXPECT_EQ(platform.showModal(dialog), 0);
    EXPECT_EQ(dialogCloses, 1);
    EXPECT_TRUE(dialog.closed());
}

// showModeless returns at once with the view shown. After the form closes, the view goes away
// later in the event loop, so the QPointer is polled for up to a second until it turns null.
TEST_F(WindowsTest, ModelessFormShowsAndGoesAwayWhenItCloses) {
    platform.showModeless(dialog);
    QPointer<FormView> shown = platform.viewOf(dialog);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isModal());
    dialog.close();
    EXPECT_EQ(dialogCloses, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 1000));
}

// Closing the main view closes only the main form: the other view stays alive but hidden and
// detached from its form, and the dialog's onClose never runs.
TEST_F(WindowsTest, ClosingTheMainWindowLetsTheOthersGoUnclosed) {
    auto mainView = std::make_unique<FormView>(main, platform);
    platform.showModeless(dialog);
    QPointer<FormView> other = platform.viewOf(dialog);
    mainView->close();
    EXPECT_TRUE(main.closed());
    EXPECT_FALSE(dialog.closed());
    EXPECT_EQ(dialogCloses, 0);
    ASSERT_FALSE(other.isNull());
    EXPECT_EQ(other->form(), nullptr);
    EXPECT_FALSE(other->isVisible());
}

// The worker only posts the call. join does not run the event loop, so ranOn is still null after
// it; qWaitFor processes events until the call has run, and it must have run on the UI thread.
TEST(PlatformTest, CallsPostedFromAnotherThreadRunLaterOnTheUserInterfaceThread) {
    QtPlatform platform;
    const QThread* uiThread = QThread::currentThread();
    std::atomic<const QThread*> ranOn = nullptr;
    std::atomic<bool> posted = false;
    std::thread worker = platform.startThread([&] {
        platform.postToUiThread([&] { ranOn = QThread::currentThread(); });
        posted = true;  // the post returns without waiting for the call
    });
    worker.join();
    EXPECT_TRUE(posted);
    EXPECT_EQ(ranOn.load(), nullptr);  // not before the event loop runs
    EXPECT_TRUE(QTest::qWaitFor([&] { return ranOn.load() != nullptr; }, 2000));
    EXPECT_EQ(ranOn.load(), uiThread);
}

// Two thousand draws from random(6) must hit each of 0 to 5 and nothing outside; random(1) and
// random(0) both give 0.
TEST(PlatformTest, RandomDrawsCoverTheRangeAndNothingElse) {
    QtPlatform platform;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(platform.random(6));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(platform.random(1), 0);
    EXPECT_EQ(platform.random(0), 0);
}

// Qt numbers weekdays Monday 1 to Sunday 7, so taking % 7 turns Sunday into 0, the platform's
// count from Sunday.
TEST(PlatformTest, LocalTimeCountsWeekdaysFromSunday) {
    QtPlatform platform;
    const LocalTime now = platform.localTime();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(now.year, today.year());
    EXPECT_EQ(now.month, today.month());
    EXPECT_EQ(now.dayOfWeek, today.dayOfWeek() % 7);
    EXPECT_EQ(QDate(2024, 9, 1).dayOfWeek() % 7, 0);  // a Sunday
}

// The clipboard converts both ways: GBK set through the platform reads back as Unicode from Qt's
// clipboard, and Unicode set through Qt reads back as GBK.
TEST(PlatformTest, ClipboardSpeaksGbk) {
    QtPlatform platform;
    platform.clipboard().setText(toGbk("中文"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("中文"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("拼音"));
    EXPECT_EQ(platform.clipboard().text(), toGbk("拼音"));
}

// terminate is only recorded here; terminated reports it afterwards.
TEST(PlatformTest, TerminateIsRememberedForMain) {
    QtPlatform platform;
    EXPECT_FALSE(platform.terminated());
    platform.terminate();
    EXPECT_TRUE(platform.terminated());
}

}  // namespace
}  // namespace quorvin::ui::qt
