/*
 * Checks that the Qt widget for the model's Edit only shows the model's state and sends keys,
 * input-method text, mouse actions and clipboard keys to the model, which decides what happens.
 * The fixture adds two edits: Edit1 is tested, and Edit2 stands by to show that input goes only to
 * the focused edit. Key handlers on the form and on Edit1 append "who:what" entries to `log`, so
 * tests compare the exact order of calls. The form's key-down handler sets to 0 the key named by
 * consumeInForm. Tests change the model first and then read the widget, whose text, caret and
 * selection are counted in characters, while the model counts GBK bytes.
 */
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "ink_rows.h"
#include "ui/edit.h"
#include "ui/qt/edit_widget.h"
#include "view_fixture.h"

namespace quorvin::ui::qt {
namespace {

// Records every handler call as "who:what".
class EditViewTest : public ViewTest {
  protected:
    // Both edits are added and placed here, before any test calls open(), so each gets its widget
    // when the view is built.
    EditViewTest() : edit(form.add<Edit>("Edit1")), other(form.add<Edit>("Edit2")) {
        edit.setBounds(10, 10, 300, 30);
        other.setBounds(10, 50, 300, 30);
        form.setClientSize(400, 100);
        // The form uses the test platform's clipboard, which the copy and paste test reads back.
        form.setClipboard(&platform.clipboard());
        form.onKeyDown = [this](int& key, ShiftState) {
            log.push_back("form:down:" + std::to_string(key));
            // Setting the key to 0 is how the form consumes it. Afterwards the edit's key-down and
            // both key-press handlers are skipped, but the key-up handlers still run.
            if (key == consumeInForm) key = 0;
        };
        form.onKeyPress = [this](KeyChar& ch) { log.push_back(press("form", ch)); };
        form.onKeyUp = [this](int& key, ShiftState) {
            log.push_back("form:up:" + std::to_string(key));
        };
        edit.onKeyDown = [this](int& key, ShiftState) {
            log.push_back("edit:down:" + std::to_string(key));
        };
        edit.onKeyPress = [this](KeyChar& ch) { log.push_back(press("edit", ch)); };
        edit.onKeyUp = [this](int& key, ShiftState) {
            log.push_back("edit:up:" + std::to_string(key));
        };
    }

    // Printable ASCII is logged as the character itself and anything else as its number: 'a' gives
    // "form:press:a", while code 13 would give "form:press:13".
    static std::string press(const char* who, KeyChar ch) {
        return std::string(who) + ":press:" +
               (ch >= 0x20 && ch < 0x7F ? std::string(1, static_cast<char>(ch))
                                        : std::to_string(ch));
    }

    EditWidget& box() { return widget<EditWidget>(edit); }

    // The point between characters `before` and the next one of the shown text.
    QPoint pointAfter(const QString& before) {
        // A point 2 px right of where `before` ends, at the vertical centre of the contents. The
        // mouse test expects a click here to put the caret just after `before`.
        const QRect contents = box().contentsRect();
        return {contents.x() + 2 + box().fontMetrics().horizontalAdvance(before),
                contents.center().y()};
    }

    Edit& edit;
    Edit& other;
    std::vector<std::string> log;
    // -1 matches no key, so the form consumes nothing unless a test sets it.
    int consumeInForm = -1;
};

TEST_F(EditViewTest, TypedKeyRunsTheWindowsRouteThenShowsTheModelsText) {
    // With key preview on, the form's handler runs before the edit's at each stage: down, press,
    // then up for key 65.
    form.setKeyPreview(true);
    open();
    form.setFocus(edit);
    QTest::keyClick(&box(), Qt::Key_A);
    EXPECT_EQ(log, (std::vector<std::string>{"form:down:65", "edit:down:65", "form:press:a",
                                             "edit:press:a", "form:up:65", "edit:up:65"}));
    EXPECT_EQ(edit.text(), "a");
    EXPECT_EQ(box().text(), "a");
    EXPECT_EQ(box().cursorPosition(), 1);
}

TEST_F(EditViewTest, AKeyConsumedByTheFormNeverReachesTheEdit) {
    form.setKeyPreview(true);
    // 'B' is key 66, so the form's key-down handler consumes it.
    consumeInForm = 'B';
    open();
    form.setFocus(edit);
    QTest::keyClick(&box(), Qt::Key_B);
    // Only the key-up stage still reaches both handlers, and the model gains no text.
    EXPECT_EQ(log, (std::vector<std::string>{"form:down:66", "form:up:66", "edit:up:66"}));
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(box().text(), "");
}

TEST_F(EditViewTest, EditingKeysWorkOnlyThroughTheModel) {
    open();
    form.setFocus(edit);
    edit.setText(gbk("a中b"));
    // "a中b" is 4 bytes. End puts the caret at byte 4, Left moves it over b to byte 3, and
    // Backspace removes both bytes of 中 together.
    edit.moveCaret(Edit::Motion::End, false);
    QTest::keyClick(&box(), Qt::Key_Left);
    QTest::keyClick(&box(), Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(box().text(), "ab");
    QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);  // no undo of Qt's own
    EXPECT_EQ(box().text(), "ab");
    // Ctrl+Z restores nothing, and the widget's cursor is at character 1, after "a".
    EXPECT_EQ(box().cursorPosition(), 1);
}

TEST_F(EditViewTest, CommittedInputMethodTextReachesTheFocusedEditAsGbk) {
    form.setKeyPreview(true);
    open();
    form.setFocus(edit);
    // Pre-edit text is only shown in the widget while it is composed. Nothing reaches the model
    // until it is committed.
    QInputMethodEvent composing(QString::fromUtf8("nihao"), {});
    QCoreApplication::sendEvent(&box(), &composing);
    EXPECT_EQ(box().composing(), "nihao");
    EXPECT_EQ(edit.text(), "");

    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("你好"));
    QCoreApplication::sendEvent(&box(), &commit);
    // The committed text reaches the model as GBK bytes, and the widget shows the same text
    // decoded.
    EXPECT_EQ(edit.text(), gbk("你好"));
    EXPECT_EQ(box().text(), QString::fromUtf8("你好"));
    EXPECT_TRUE(box().composing().isEmpty());
    EXPECT_EQ(log.back(), "edit:up:229");
    // The other edit has no focus and stays empty.
    EXPECT_TRUE(other.text().empty());
}

TEST_F(EditViewTest, ShowsTheModelsSelectionOverDoubleByteCharacters) {
    open();
    edit.setText(gbk("a中文b"));
    // Bytes 1 to 4 of "a中文b" are 中文. The caret goes to the selection's end, byte 5, which is
    // character 3 in the widget.
    edit.setSelection(1, 4);
    EXPECT_EQ(box().selectedText(), QString::fromUtf8("中文"));
    EXPECT_EQ(box().cursorPosition(), 3);
    // Extending leftwards leaves the caret at the selection's start.
    edit.setSelection(6, 0);
    edit.moveCaret(Edit::Motion::Left, true);
    edit.moveCaret(Edit::Motion::Left, true);
    EXPECT_EQ(box().selectedText(), QString::fromUtf8("文b"));
    EXPECT_EQ(box().cursorPosition(), 2);
}

TEST_F(EditViewTest, MouseClicksAndDragsSelectThroughTheModel) {
    open();
    // Shown, so the mouse events land on a laid-out widget.
    view->show();
    edit.setText("hello");
    QTest::mouseClick(&box(), Qt::LeftButton, {}, pointAfter("he"));
    EXPECT_EQ(edit.caret(), 2u);
    EXPECT_EQ(edit.selLength(), 0u);
    // A shift-click from the caret at 2 to the point after "hell" selects bytes 2-3, "ll".
    QTest::mouseClick(&box(), Qt::LeftButton, Qt::ShiftModifier, pointAfter("hell"));
    EXPECT_EQ(edit.selectedText(), "ll");
    EXPECT_EQ(box().selectedText(), "ll");

    QTest::mousePress(&box(), Qt::LeftButton, {}, pointAfter("h"));
    // The drag is sent as a move with the left button held, from after "h" to after "hel", so the
    // model selects "el". The text itself stays unchanged.
    QMouseEvent drag(QEvent::MouseMove, pointAfter("hel"), box().mapToGlobal(pointAfter("hel")),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box(), &drag);
    QTest::mouseRelease(&box(), Qt::LeftButton, {}, pointAfter("hel"));
    EXPECT_EQ(edit.selectedText(), "el");
    EXPECT_EQ(box().text(), "hello");
}

TEST_F(EditViewTest, ClipboardKeysGoToTheModelWhichMayRefuseThem) {
    open();
    form.setFocus(edit);
    edit.setText("copy me");
    edit.selectAll();
    QTest::keyClick(&box(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copy me");

    QGuiApplication::clipboard()->setText(QString::fromUtf8("粘贴"));
    // While the model blocks the clipboard, Ctrl+X and Ctrl+V change neither the text nor the
    // clipboard.
    edit.setClipboardBlocked(true);
    edit.selectAll();
    QTest::keyClick(&box(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "copy me");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("粘贴"));

    edit.setClipboardBlocked(false);
    // Caret at the end with nothing selected, so the paste appends its GBK bytes after "copy me".
    edit.setSelection(7, 0);
    QTest::keyClick(&box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "copy me" + gbk("粘贴"));
    EXPECT_EQ(box().text(), QString::fromUtf8("copy me粘贴"));
    // The widget offers no context menu of its own.
    EXPECT_EQ(box().contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(EditViewTest, InputMethodIsAllowedExactlyWhenTheFormSaysSo) {
    edit.setImeMode(ImeMode::Closed);
    open();
    form.setFocus(edit);
    // Checks that the input-method query and the widget attribute agree, then returns whether
    // input methods are allowed.
    const auto allowed = [this](Edit& e) {
        auto& w = widget<EditWidget>(e);
        EXPECT_EQ(w.inputMethodQuery(Qt::ImEnabled).toBool(),
                  w.testAttribute(Qt::WA_InputMethodEnabled));
        return w.testAttribute(Qt::WA_InputMethodEnabled);
    };
    EXPECT_FALSE(allowed(edit));
    EXPECT_TRUE(allowed(other));
    // When the form does not apply IME modes, a Closed mode no longer blocks input methods.
    // Turning it back on blocks them again.
    form.setApplyImeModes(false);
    EXPECT_TRUE(allowed(edit));
    form.setApplyImeModes(true);
    EXPECT_FALSE(allowed(edit));
    // Default allows input methods, just as the other edit with no mode set allows them.
    edit.setImeMode(ImeMode::Default);
    EXPECT_TRUE(allowed(edit));
}

// The drill box at its designed size and font shows the whole of letters with descenders: as
// many rows of ink as the same text drawn with room to spare.
TEST_F(EditViewTest, TheDrillBoxShowsDescendersWhole) {
    edit.setBounds(10, 10, 214, 43);
    edit.setFont({"宋体", 35, true});
    edit.setText("gjpqy");
    open();
    EditWidget& shown = box();
    // The cursor is put at position 0 before the widget is grabbed.
    shown.setCursorPosition(0);
    const QImage inBox = shown.grab().toImage();
    // Both in device pixels: twice as many each way on a screen scaled by 2.
    const double scale = inBox.devicePixelRatio();
    const QRectF logical(shown.contentsRect());
    // The logical contents rectangle is scaled to device pixels: on a screen scaled by 2, a 210 x
    // 39 rectangle becomes 420 x 78.
    const QRect contents((logical.topLeft() * scale).toPoint(), (logical.size() * scale).toSize());
    const auto [top, bottom] = inkRows(inBox.copy(contents));
    const auto [freeTop, freeBottom] = freeInkRows(shown.font(), QStringLiteral("gjpqy"), scale);
    ASSERT_GE(top, 0);
    EXPECT_GT(top, 0) << "ink touches the top of the box";
    EXPECT_LT(bottom, contents.height() - 1) << "ink touches the bottom of the box";
    // An ink height equal to the same text drawn freely means no rows of the descenders are
    // clipped.
    EXPECT_EQ(bottom - top, freeBottom - freeTop);
}

// A box shown empty and without focus takes no font until text comes (the drill box at idle):
// it must look as a line edit does, and the text that comes later as in a box made with it.
TEST_F(EditViewTest, ABoxShownEmptyLooksAsALineEditAndLaterTextAsInABoxMadeWithIt) {
    for (Edit* e : {&edit, &other})
        e->setFont({"宋体", 35, true});
    edit.setBounds(10, 10, 214, 43);
    other.setBounds(10, 60, 214, 43);
    other.setText(toGbk("汉gjpqy"));
    open();
    EditWidget& empty = box();
    EditWidget& madeWithText = widget<EditWidget>(other);
    // Focus is cleared on both, so neither draws a caret in the images compared below.
    empty.clearFocus();
    madeWithText.clearFocus();

    QLineEdit plain;
    plain.setFont(empty.font());
    plain.setPalette(empty.palette());
    // A plain line edit with the same font, palette and size is the reference look for an empty
    // box.
    plain.resize(empty.size());
    // As the screen shows them, the window's background under any transparency.
    const auto look = [](QWidget& w) {
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Converting to RGB32 removes alpha, so the images are compared as the screen would show them.
    EXPECT_EQ(look(empty), look(plain));

    edit.setText(toGbk("汉gjpqy"));
    // Once text arrives, the box must draw it as the edit made with that text does, and it no
    // longer matches the plain line edit.
    EXPECT_NE(look(empty), look(plain));
    EXPECT_EQ(look(empty), look(madeWithText));
}

}  // namespace
}  // namespace quorvin::ui::qt
