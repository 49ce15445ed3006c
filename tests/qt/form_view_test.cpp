/*
 * Tests that a FormView mirrors a model form in a Qt window and keeps the two in step both ways.
 * The first fixture checks caption, size, border, background, centring, window state, and that
 * closing or hiding from either side reaches the other exactly as often as expected. The second
 * fixture gives the form an edit box, a button and a three-item radio group, and records each key
 * the form's onKeyDown sees. Those tests check that keys go to the model first, that keys it
 * consumes stop there, and that the model's focus and Qt's focus follow each other.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/qt/edit_widget.h"
#include "ui/qt/radio_group_widget.h"
#include "ui/radio_group.h"
#include "view_fixture.h"

namespace quorvin::ui::qt {
namespace {

class FormWindowTest : public ViewTest {
  protected:
    // Builds a fixed, single-bordered, screen-centred 961x521 form holding one label, whose
    // onClose only counts calls.
    FormWindowTest() : label(form.add<Label>("Label1")) {
        form.setCaption(gbk("Quorvin     2024年9月1日版"));
        form.setClientSize(961, 521);
        form.setBorderStyle(BorderStyle::Single);
        form.setPosition(FormPosition::ScreenCenter);
        form.onClose = [this] { ++closes; };
    }

    Label& label;
    // Lets a test see that onClose ran once, whether the window or the form started the close.
    int closes = 0;
};

TEST_F(FormWindowTest, WindowTakesTheFormsCaptionClientSizeAndBorder) {
    open();
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8("Quorvin     2024年9月1日版"));
    EXPECT_EQ(view->size(), QSize(961, 521));
    // A single border is fixed: no resizing, no maximise box.
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    // Minimize stays available and maximise goes away, so only the size is locked, not the window.
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(view->windowFlags() & Qt::WindowMinimizeButtonHint);

    form.setCaption(gbk("Quorvin----张三"));
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8("Quorvin----张三"));
    form.setBorderStyle(BorderStyle::Sizeable);
    // A sizeable border lifts the fixed size the single border set.
    EXPECT_NE(view->minimumSize(), view->maximumSize());
    EXPECT_TRUE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(FormWindowTest, WindowCommandsAndTheDesktopsOwnChangesReachTheForm) {
    form.setMaximizeBox(true);
    // Each (from, to) pair the form reports is kept in order, so the test can compare the whole
    // sequence with the four transitions expected at the end.
    std::vector<std::pair<WindowState, WindowState>> changes;
    form.onWindowStateChange = [&](WindowState from, WindowState to) {
        changes.emplace_back(from, to);
    };
    // The desktop's changes arrive queued.
    const auto reaches = [&](WindowState state) {
        // qWaitFor keeps processing events for up to 2000 ms until the model reports the state,
        // since a check made at once would see the old one.
        return QTest::qWaitFor([&] { return form.windowState() == state; }, 2000);
    };
    open();
    view->show();
    // A single border with a maximise box lets the desktop maximise the window.
    EXPECT_TRUE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(view->minimumSize(), view->maximumSize());

    form.setBorderStyle(BorderStyle::None);
    form.setWindowState(WindowState::Maximized);
    // A borderless form that is maximised is shown full screen by the view, yet the model still
    // reads Maximized.
    EXPECT_TRUE(view->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(reaches(WindowState::Maximized));

    // The learner minimises and brings the window back from the taskbar.
    view->setWindowState(view->windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(reaches(WindowState::Minimized));
    view->setWindowState(view->windowState() & ~Qt::WindowMinimized);
    // Clearing only the minimised flag brings back the maximised state held before it.
    EXPECT_TRUE(reaches(WindowState::Maximized));

    form.setBorderStyle(BorderStyle::Single);
    form.setWindowState(WindowState::Normal);
    EXPECT_TRUE(reaches(WindowState::Normal));
    // Going back to Normal with a single border restores the designed 961x521.
    EXPECT_EQ(view->size(), QSize(961, 521));
    const std::vector<std::pair<WindowState, WindowState>> expected{
        {WindowState::Normal, WindowState::Maximized},
        {WindowState::Maximized, WindowState::Minimized},
        {WindowState::Minimized, WindowState::Maximized},
        {WindowState::Maximized, WindowState::Normal}};
    // No transition is reported twice, and none is missing, though both the program and the
    // desktop caused them.
    EXPECT_EQ(changes, expected);
}

TEST_F(FormWindowTest, BackgroundIsTheFormsColour) {
    form.setBackground(colours::Teal);
    open();
    // Teal must come out as RGB 0,128,128.
    EXPECT_EQ(view->palette().color(QPalette::Window), QColor(0, 128, 128));
    form.setBackground(colours::ButtonFace);
    // ButtonFace is not a fixed colour: it follows the application palette's button colour.
    EXPECT_EQ(view->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
}

TEST_F(FormWindowTest, OpensCentredOnTheScreen) {
    open();
    view->show();
    const QRect screen = view->screen()->availableGeometry();
    // Two pixels of slack allow for rounding when the window or screen has an odd size.
    EXPECT_NEAR(view->geometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(view->geometry().center().y(), screen.center().y(), 2);
}

TEST_F(FormWindowTest, ClosingTheWindowClosesTheFormOnce) {
    open();
    view->show();
    QSignalSpy closed(view.get(), &FormView::closed);
    view->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(form.closed());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(closed.count(), 1);
    // After the close the view holds no form and the platform maps none to it.
    EXPECT_EQ(view->form(), nullptr);
    EXPECT_EQ(platform.viewOf(form), nullptr);
    // The form is let go: its later changes reach no widget.
    label.setCaption("late");
    // The label's widget keeps its old text because the view no longer observes the model.
    EXPECT_NE(widget<QLabel>(label).text(), "late");
    EXPECT_EQ(label.observer(), nullptr);
}

TEST_F(FormWindowTest, ClosingTheFormClosesTheWindow) {
    open();
    view->show();
    QSignalSpy closed(view.get(), &FormView::closed);
    form.close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(FormWindowTest, HidingTheFormOnlyHidesTheWindow) {
    open();
    view->show();
    QSignalSpy closed(view.get(), &FormView::closed);
    form.hide();
    EXPECT_FALSE(view->isVisible());
    // Hiding emits no closed signal, and closes stays 0 after showing again.
    EXPECT_EQ(closed.count(), 0);
    form.show();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(closes, 0);
}

// Keys reaching any widget of the window go to the model's routing; what the model leaves
// alone works the focused non-edit widget as Qt would.
class WindowKeysTest : public ViewTest {
  protected:
    WindowKeysTest()
        : edit(form.add<Edit>("Edit1")),
          button(form.add<Button>("Button1")),
          group(form.add<RadioGroup>("RadioGroup1")) {
        edit.setBounds(10, 10, 200, 30);
        button.setBounds(10, 50, 80, 30);
        button.onClick = [this] { ++clicks; };
        group.setBounds(10, 90, 200, 120);
        group.setItems({"a", "b", "c"});
        group.setItemIndex(0);
        form.setClientSize(400, 300);
        // Every key is recorded, and setting the key to 0 consumes it, so the focused widget never
        // acts on it.
        form.onKeyDown = [this](int& key, ShiftState shift) {
            downs.push_back({key, shift});
            if (key == consume) key = 0;
        };
        // Key preview lets the form see keys before the focused control does.
        form.setKeyPreview(true);
    }

    struct Down {
        int key;
        ShiftState shift;
        bool operator==(const Down&) const = default;
    };

    Edit& edit;
    Button& button;
    RadioGroup& group;
    std::vector<Down> downs;
    // -1 matches no key code, so nothing is consumed unless a test sets a key.
    int consume = -1;
    int clicks = 0;
};

TEST_F(WindowKeysTest, EscapeAndShiftEscapeReachTheFormWithTheirShiftState) {
    openActive();
    form.setFocus(edit);
    auto& target = widget<EditWidget>(edit);
    QTest::keyClick(&target, Qt::Key_Escape);
    // Shift+Escape adds two entries: Shift goes down first, then Escape, both with ShiftDown.
    QTest::keyClick(&target, Qt::Key_Escape, Qt::ShiftModifier);  // Shift goes down first
    EXPECT_EQ(downs,
              (std::vector<Down>{
                  {vk::Escape, NoModifier}, {vk::Shift, ShiftDown}, {vk::Escape, ShiftDown}}));
}

TEST_F(WindowKeysTest, TabIsAKeyForTheModelAndMovesNoFocus) {
    openActive();
    form.setFocus(edit);
    auto& target = widget<EditWidget>(edit);
    ASSERT_EQ(QApplication::focusWidget(), &target);
    QTest::keyClick(&target, Qt::Key_Tab);
    // Qt sends Shift+Tab as Backtab, yet the model must record it as Tab with ShiftDown.
    QTest::keyClick(&target, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(downs, (std::vector<Down>{
                         {vk::Tab, NoModifier}, {vk::Shift, ShiftDown}, {vk::Tab, ShiftDown}}));
    // Neither Tab moved Qt's focus or the model's focus.
    EXPECT_EQ(QApplication::focusWidget(), &target);
    EXPECT_EQ(form.focusedControl(), &edit);
}

// A keyboard user sees where Tab took the focus: the radio button that took it is drawn with
// the focus mark, which a focus set by the program alone does not draw.
TEST_F(WindowKeysTest, TabMarksTheControlItMovesTheFocusTo) {
    form.setTabMovesFocus(true);
    openActive();
    QWidget& shown = *widget<RadioGroupWidget>(group).buttons()[0];
    form.setFocus(group);
    ASSERT_EQ(QApplication::focusWidget(), &shown);
    // The picture of the radio button, focused by the program alone, without a focus mark, for
    // comparison after the Tab.
    const QImage focusedUnmarked = shown.grab().toImage();
    form.setFocus(button);
    QTest::keyClick(&widget<QPushButton>(button), Qt::Key_Tab);
    ASSERT_EQ(form.focusedControl(), &group);
    EXPECT_EQ(QApplication::focusWidget(), &shown);
    // The view must hold the attribute Qt sets when focus moves by keyboard.
    EXPECT_TRUE(view->testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_NE(shown.grab().toImage(), focusedUnmarked);
}

TEST_F(WindowKeysTest, TheModelsFocusBecomesQtsFocus) {
    openActive();
    form.setFocus(button);
    EXPECT_EQ(QApplication::focusWidget(), &widget<QPushButton>(button));
    form.setFocus(edit);
    EXPECT_EQ(QApplication::focusWidget(), &widget<EditWidget>(edit));
    form.setFocus(group);
    EXPECT_EQ(QApplication::focusWidget(),
              static_cast<QWidget*>(widget<RadioGroupWidget>(group).buttons()[0]));
}

TEST_F(WindowKeysTest, ActivatingTheWindowKeepsTheModelsFocus) {
    // Qt would give the first widget that takes a focus (the edit box) the focus; the model's
    // focus is nowhere, so keys go to the window.
    openActive();
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus == view.get());
    // With no focused widget the key goes to the view, so Down reaches the form but leaves the
    // group on item 0.
    QTest::keyClick(focus ? focus : view.get(), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(downs, (std::vector<Down>{{vk::Down, NoModifier}}));
}

TEST_F(WindowKeysTest, ClickingAControlGivesTheModelItsFocus) {
    openActive();
    form.setFocus(edit);
    QTest::mouseClick(&widget<QPushButton>(button), Qt::LeftButton);
    EXPECT_EQ(form.focusedControl(), &button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowKeysTest, KeysTheModelLeavesWorkTheFocusedWidget) {
    openActive();
    form.setFocus(group);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 1);
    form.setFocus(button);
    QTest::keyClick(&widget<QPushButton>(button), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    // Both Down and Space passed through the model before the widgets acted on them.
    EXPECT_EQ(downs.size(), 2u);
}

TEST_F(WindowKeysTest, KeysTheModelConsumesNeverReachTheWidget) {
    openActive();
    form.setFocus(button);
    consume = vk::Space;
    QTest::keyClick(&widget<QPushButton>(button), Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    form.setFocus(group);
    consume = vk::Down;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // A consumed Down leaves the radio group on its first item.
    EXPECT_EQ(group.itemIndex(), 0);
}

TEST_F(WindowKeysTest, AKeyIsDeliveredOnceThoughItTravelsUpTheParents) {
    openActive();
    form.setFocus(group);
    // Escape means nothing to a radio button, so Qt passes it on to the group and the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Only one entry, though Qt offered the event to the button, the group and the window in turn.
    EXPECT_EQ(downs, (std::vector<Down>{{vk::Escape, NoModifier}}));
}

}  // namespace
}  // namespace quorvin::ui::qt
