/*
 * Checks that each kind of model control gets a Qt widget in the view that mirrors what the model
 * sets and hands the user's actions back to the model. Every test adds and configures controls on
 * the fixture's `form`, opens the view with open() or openActive(), fetches the widget with
 * widget<T>() or view->widgetFor(), then changes one side and reads the other. Model strings are
 * GBK bytes built with gbk(), while widgets hold the decoded Unicode text. Some settings are made
 * after open() to show that the widget follows later changes. The drawing tests grab the widget as
 * an image and find its ink with inkOf(), scaling designed sizes by the image's device pixel
 * ratio.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/gbk.h"
#include "ui/group_box.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/list_view.h"
#include "ui/qt/picture_label.h"
#include "ui/qt/radio_group_widget.h"
#include "ui/qt/rich_line_widget.h"
#include "ui/radio_group.h"
#include "ui/rich_line.h"
#include "ui/track_bar.h"
#include "view_fixture.h"

namespace quorvin::ui::qt {
namespace {

using ControlsViewTest = ViewTest;

// The smallest rectangle holding the pixels that pass a test.
template <typename Test>
QRect inkOf(const QImage& image, Test test) {
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel,
    // so the result stays empty when no pixel passes; callers assert !isEmpty() before using it.
    QRect ink;
    // Every pixel is tested once. Pixels passing at (2,3) and (5,1) give a rectangle from (2,1) to
    // (5,3), 4 wide and 3 high.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y))) ink |= QRect(x, y, 1, 1);
    return ink;
}

// One of each kind with default settings, so the loop below shows that placement, visibility,
// enabled state, font and colour behave the same way for every kind.
TEST_F(ControlsViewTest, EveryKindMirrorsPlaceVisibilityEnabledStateAndColour) {
    form.add<Label>("Label1").setCaption("x");
    form.add<Button>("Button1");
    form.add<Edit>("Edit1");
    form.add<RichLine>("RichEdit1");
    form.add<RadioGroup>("RadioGroup1").setItems({"a", "b"});
    form.add<CheckBox>("CheckBox1");
    form.add<TrackBar>("TrackBar1");
    form.add<ComboBox>("ComboBox1");
    form.add<ListView>("ListView1");
    form.add<ListBox>("ListBox1");
    form.add<Image>("Image1");
    form.add<GroupBox>("GroupBox1");
    open();
    for (const auto& control : form.controls()) {
        SCOPED_TRACE(control->name());
        // The widget carries the control's name as its object name and is a direct child of the
        // view, so positions set on the model are in the view's coordinates.
        QWidget* w = view->widgetFor(*control);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName().toStdString(), control->name());
        EXPECT_EQ(w->parentWidget(), view.get());

        // Set after open(), so the widget must follow the model at once rather than only when it
        // is built.
        control->setBounds(12, 34, 150, 40);
        EXPECT_EQ(w->pos(), QPoint(12, 34));
        // A label can be wider or taller than the bounds it is given, so for labels only a lower
        // limit on size is checked.
        if (control->kind() == ControlKind::Label) {
            EXPECT_GE(w->width(), 150);  // labels only grow past their box
            EXPECT_GE(w->height(), 40);
        } else {
            EXPECT_EQ(w->size(), QSize(150, 40));
        }

        control->hide();
        EXPECT_TRUE(w->isHidden());
        control->show();
        EXPECT_FALSE(w->isHidden());
        control->setEnabled(false);
        EXPECT_FALSE(w->isEnabled());
        control->setEnabled(true);
        EXPECT_TRUE(w->isEnabled());

        // The size in a model font is a pixel size: 17 must come out as QFont::pixelSize() 17, not
        // as a point size.
        control->setFont({"宋体", 17, true});
        EXPECT_EQ(w->font().pixelSize(), 17);
        EXPECT_TRUE(w->font().bold());

        if (control->kind() != ControlKind::RichLine) {
            // Purple must reach all three palette roles, because Qt widgets draw their text with
            // different roles: labels use WindowText, buttons ButtonText and text boxes Text.
            // RichLine is left out of this check.
            control->setColour(colours::Purple);
            EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(128, 0, 128));
            EXPECT_EQ(w->palette().color(QPalette::ButtonText), QColor(128, 0, 128));
            EXPECT_EQ(w->palette().color(QPalette::Text), QColor(128, 0, 128));
        }
    }
}

TEST_F(ControlsViewTest, LabelShowsItsGbkCaptionAndFollowsChanges) {
    Label& label = form.add<Label>("Label1");
    // The caption is GBK bytes, and the widget shows the decoded character.
    label.setCaption(gbk("打"));
    open();
    auto& shown = widget<QLabel>(label);
    EXPECT_EQ(shown.text(), QString::fromUtf8("打"));
    label.setCaption(gbk("完"));
    EXPECT_EQ(shown.text(), QString::fromUtf8("完"));
    // Plain text, so a caption that looks like markup is shown as it is and never read as rich
    // text.
    EXPECT_EQ(shown.textFormat(), Qt::PlainText);
}

TEST_F(ControlsViewTest, AutoSizedLabelGrowsToItsCaption) {
    Label& label = form.add<Label>("Label5");
    // Zero width and height: the label's size comes from its caption, while its position stays as
    // designed.
    label.setBounds(7, 467, 0, 0);
    label.setFont({"宋体", 24, false});
    open();
    auto& shown = widget<QLabel>(label);
    label.setCaption(gbk("拼音提示：zhong guo"));
    EXPECT_EQ(shown.pos(), QPoint(7, 467));
    EXPECT_GE(shown.width(), shown.fontMetrics().horizontalAdvance(shown.text()));
    const int wide = shown.width();
    label.setCaption("a");
    // The label also shrinks again when its caption gets shorter, not only grows.
    EXPECT_LT(shown.width(), wide);
}

// A 200 px character drawn in its 200 x 200 box: the ink stays inside the designed box.
TEST_F(ControlsViewTest, BigTargetCharacterSitsInsideItsDesignedBox) {
    // The client area is larger than the 200 x 200 label placed at x 23, so the whole label fits
    // and the grab is not clipped by the form.
    form.setClientSize(300, 300);
    Label& label = form.add<Label>("Label1");
    // Auto-size off keeps the label at its designed 200 x 200 box, so the check below measures the
    // ink against that box.
    label.setAutoSize(false);
    label.setBounds(23, 0, 200, 200);
    label.setFont({"新宋体", 200, false});
    label.setColour(colours::Black);
    label.setCaption(gbk("打"));
    open();
    const QImage image = widget<QLabel>(label).grab().toImage();
    const QRect ink =
        inkOf(image, [](const QColor& c) { return c.alpha() > 0 && c.value() < 100; });
    ASSERT_FALSE(ink.isEmpty());
    // The image has device pixels: twice as many each way on a screen scaled by 2.
    const double scale = image.devicePixelRatio();
    EXPECT_GE(ink.top(), 0);
    // On a screen scaled by 2 the box is 400 device pixels tall, so the ink's bottom row must be
    // below 400.
    EXPECT_LT(ink.bottom(), 200 * scale);
    EXPECT_LT(ink.right(), 200 * scale);
    // Ink taller than three quarters of the box shows the glyph was drawn at 200 px and not scaled
    // down to fit.
    EXPECT_GT(ink.height(), 150 * scale);  // drawn at the designed size, not shrunk
}

// Items fill the columns top to bottom like a window's radio group: the designed typing-type
// group has 23 items in 4 columns of 6 rows, 17 px apart below a 17 px caption and the frame's
// line at 18, clear of it.
TEST_F(ControlsViewTest, RadioGroupLaysOutItemsColumnByColumn) {
    RadioGroup& group = form.add<RadioGroup>("RadioGroup1");
    // 353 px wide with 4 columns gives columns 86 px wide starting at x 4. 23 items in 4 columns
    // need 6 rows.
    group.setBounds(5, 4, 353, 126);
    group.setFont({"宋体", 17, false});
    group.setCaption(gbk("打字类型:"));
    group.setColumns(4);
    std::vector<std::string> items;
    for (int i = 0; i < 23; ++i)
        items.push_back("item" + std::to_string(i));
    group.setItems(items);
    open();
    auto& shown = widget<RadioGroupWidget>(group);
    EXPECT_EQ(shown.title(), QString::fromUtf8("打字类型:"));
    // All 23 items get their own button, in the same order as the model's items.
    ASSERT_EQ(shown.buttons().size(), 23u);
    for (int i = 0; i < 23; ++i) {
        SCOPED_TRACE(i);
        const QRadioButton* button = shown.buttons()[static_cast<std::size_t>(i)];
        EXPECT_EQ(button->text().toStdString(), items[static_cast<std::size_t>(i)]);
        // Each row's button is centred on its designed row and tall enough for its line.
        const QRect row((i / 6) * 86 + 4, (i % 6) * 17 + 21, 86, 17);
        EXPECT_EQ(button->x(), row.x());
        EXPECT_EQ(button->width(), row.width());
        EXPECT_EQ(button->geometry().center().y(), row.center().y());
        EXPECT_GE(button->height(), button->fontMetrics().height());
    }
}

TEST_F(ControlsViewTest, RadioGroupChoiceRoundTrips) {
    RadioGroup& group = form.add<RadioGroup>("RadioGroup2");
    group.setBounds(361, 4, 87, 126);
    group.setItems({gbk("1分钟"), gbk("3分钟"), gbk("5分钟"), gbk("10分钟")});
    int clicks = 0;
    group.onClick = [&] { ++clicks; };
    open();
    auto& shown = widget<RadioGroupWidget>(group);
    const auto checked = [&] { return shown.chosen(); };
    EXPECT_EQ(shown.buttons()[1]->text(), QString::fromUtf8("3分钟"));
    // -1 means no button is checked, which is the state before any item index is set.
    EXPECT_EQ(checked(), -1);
    group.setItemIndex(3);
    EXPECT_EQ(checked(), 3);
    // Choosing an item from the model checks its button but does not call onClick. Only the user's
    // click below does.
    EXPECT_EQ(clicks, 0);

    // The user's click updates the model's item index and calls onClick exactly once.
    shown.buttons()[1]->click();
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checked(), 1);

    // -1 from the model unchecks every button.
    group.setItemIndex(-1);
    EXPECT_EQ(checked(), -1);
    group.setItems({"x", "y"});
    // New items replace the old buttons rather than adding to them.
    EXPECT_EQ(shown.buttons().size(), 2u);
}

TEST_F(ControlsViewTest, ButtonAndCheckBoxClicksRunTheModel) {
    Button& button = form.add<Button>("Button1");
    CheckBox& box = form.add<CheckBox>("CheckBox1");
    button.setCaption(gbk("开始"));
    box.setCaption(gbk("关闭背景音乐"));
    int buttonClicks = 0;
    int boxClicks = 0;
    button.onClick = [&] { ++buttonClicks; };
    box.onClick = [&] { ++boxClicks; };
    open();
    auto& push = widget<QPushButton>(button);
    auto& check = widget<QCheckBox>(box);
    EXPECT_EQ(push.text(), QString::fromUtf8("开始"));
    EXPECT_EQ(check.text(), QString::fromUtf8("关闭背景音乐"));

    push.click();
    EXPECT_EQ(buttonClicks, 1);
    check.click();
    // The user's click toggles the model's checked state and calls onClick.
    EXPECT_TRUE(box.checked());
    EXPECT_EQ(boxClicks, 1);
    // Unchecking from the model clears the box without calling onClick, so the count stays 1.
    box.setChecked(false);
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(boxClicks, 1);
}

TEST_F(ControlsViewTest, ComboBoxListsItemsAndPassesTheUsersChoice) {
    ComboBox& box = form.add<ComboBox>("ComboBox1");
    box.setItems({gbk("1.春晓"), gbk("2.静夜思"), gbk("3.登鹳雀楼")});
    // The model's drop-down count becomes the combo's visible item limit.
    box.setDropDownCount(30);
    form.setClientSize(300, 100);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // openActive() rather than open(), as in the other tests here that send keys.
    openActive();
    auto& shown = widget<QComboBox>(box);
    // A combo that is not set editable gives the user no line edit, only the list.
    EXPECT_FALSE(shown.isEditable());
    EXPECT_EQ(shown.count(), 3);
    EXPECT_EQ(shown.itemText(1), QString::fromUtf8("2.静夜思"));
    EXPECT_EQ(shown.maxVisibleItems(), 30);
    // With no item index set, no item is current.
    EXPECT_EQ(shown.currentIndex(), -1);
    box.setItemIndex(0);
    EXPECT_EQ(shown.currentIndex(), 0);

    form.setFocus(box);
    // The Down key moves from item 0 to item 1, and the model takes the new index. Across the
    // model's setItemIndex(0) and this key, onChange runs once.
    QTest::keyClick(&shown, Qt::Key_Down);
    EXPECT_EQ(box.itemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsViewTest, AnEditableComboBoxTakesTypedTextAndKeepsItWhenNoItemMatches) {
    ComboBox& box = form.add<ComboBox>("ComboBox1");
    // Editable: the widget gets a line edit, and the model's text can be any string.
    box.setEditable(true);
    box.setItems({gbk("所有用户"), gbk("abc"), gbk("张三")});
    box.setItemIndex(0);
    form.setClientSize(300, 100);
    openActive();
    auto& shown = widget<QComboBox>(box);
    ASSERT_TRUE(shown.isEditable());
    EXPECT_EQ(shown.currentText(), QString::fromUtf8("所有用户"));
    form.setFocus(box);
    shown.lineEdit()->selectAll();
    // "carl" matches no item, so the model keeps the typed text and its item index becomes -1.
    QTest::keyClicks(shown.lineEdit(), "carl");
    EXPECT_EQ(box.text(), "carl");
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(shown.currentText(), "carl");
    // Typed to the letter, a listed name is that item.
    shown.lineEdit()->setText(QString::fromUtf8("张三"));
    EXPECT_EQ(box.itemIndex(), 2);
    box.setItemIndex(1);
    EXPECT_EQ(shown.currentText(), "abc");
    // Names differ by case; Return keeps what was typed and adds nothing to the list.
    shown.lineEdit()->selectAll();
    // "ABC" does not match the listed "abc", so the index goes to -1. Return then leaves the text
    // as typed and does not insert it as a fourth item.
    QTest::keyClicks(shown.lineEdit(), "ABC");
    QTest::keyClick(shown.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.text(), "ABC");
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(shown.count(), 3);
}

TEST_F(ControlsViewTest, TrackBarMirrorsRangeAndPassesTheUsersMoves) {
    TrackBar& bar = form.add<TrackBar>("TrackBar1");
    // The range and the tick setting are copied to a horizontal QSlider. With tick marks off, its
    // tick position is NoTicks.
    bar.setRange(1, 10);
    bar.setPosition(1);
    bar.setTickMarks(false);
    int changes = 0;
    bar.onChange = [&] { ++changes; };
    open();
    auto& slider = widget<QSlider>(bar);
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.maximum(), 10);
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
    // One user step moves from 1 to 2 and calls onChange once.
    slider.triggerAction(QSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.position(), 2);
    EXPECT_EQ(changes, 1);
    // Unlike the radio group and check box, a position set by the model also calls onChange, so
    // the count reaches 2.
    bar.setPosition(7);
    EXPECT_EQ(slider.value(), 7);
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsViewTest, RichLineColoursEachCharacterByItsFirstByte) {
    RichLine& line = form.add<RichLine>("RichEdit1");
    open();
    auto& shown = widget<RichLineWidget>(line);
    const Colour red = rgb(255, 0, 0);
    // The model holds GBK bytes: a is byte 0, b is byte 1, 中 is bytes 2-3 and 文 is bytes 4-5. Runs
    // are {start, length, colour} counted in characters of the shown text.
    line.setText(gbk("ab中文"));
    // Bytes 1-3 cover b and 中, which are characters 1 and 2. That gives the red run {1, 2} between
    // two default runs.
    line.paint(1, 3, red);  // b and both bytes of 中
    using Run = RichLineWidget::Run;
    EXPECT_EQ(shown.text(), QString::fromUtf8("ab中文"));
    EXPECT_EQ(shown.runs(),
              (std::vector<Run>{{0, 1, colours::Default}, {1, 2, red}, {3, 1, colours::Default}}));
    // Only the second byte of 文: the character keeps its first byte's colour.
    line.paint(5, 1, red);
    EXPECT_EQ(shown.runs().back(), (Run{3, 1, colours::Default}));
}

TEST_F(ControlsViewTest, RichLinePaintsTheColoursItHolds) {
    RichLine& line = form.add<RichLine>("RichEdit1");
    line.setBounds(0, 0, 200, 40);
    line.setFont({"新宋体", 28, false});
    line.setColour(colours::Black);
    line.setText("MM");
    // Only the second M is red, and the rest stays the model's black.
    line.paint(1, 1, rgb(255, 0, 0));
    open();
    auto& shown = widget<RichLineWidget>(line);
    const QImage image = shown.grab().toImage();
    const auto red = [](const QColor& c) {
        return c.red() > 180 && c.green() < 90 && c.blue() < 90;
    };
    const auto black = [](const QColor& c) { return c.value() < 60; };
    const QRect redInk = inkOf(image, red);
    // The black search skips an outer 3 px margin of the grab. translated(3, 3) puts the result
    // back into the whole image's coordinates so it can be compared with the red ink.
    const QRect blackInk = inkOf(image.copy(3, 3, 190, 34), black).translated(3, 3);
    ASSERT_FALSE(redInk.isEmpty());
    ASSERT_FALSE(blackInk.isEmpty());
    // The black M lies wholly to the left of the red one, so each character is drawn in its own
    // colour and place.
    EXPECT_LT(blackInk.right(), redInk.left());
}

TEST_F(ControlsViewTest, ListViewAsksTheModelForTheCellsItShows) {
    ListView& list = form.add<ListView>("ListView1");
    list.setBounds(0, 0, 300, 200);
    list.setColumns({{gbk("用户"), 80}, {gbk("类型"), 120}});
    // A million rows come from a callback, one cell at a time. Column 0 always gives the same
    // name, and column 1 gives the row number after "r".
    list.setRows(1'000'000, [this](int row, int column) {
        return column == 0 ? gbk("张三") : "r" + std::to_string(row);
    });
    std::vector<int> clicked;
    list.onColumnClick = [&](int column) { clicked.push_back(column); };
    form.setClientSize(300, 200);
    open();
    // Shown, so the header and viewport are laid out before widths and click positions are read
    // below.
    view->show();
    auto& table = widget<QTableView>(list);
    const QAbstractItemModel& rows = *table.model();
    EXPECT_EQ(rows.rowCount(), 1'000'000);
    EXPECT_EQ(rows.columnCount(), 2);
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("类型"));
    // The cell at the last row comes from the callback with that row and column: row 999999,
    // column 1 gives "r999999".
    EXPECT_EQ(rows.index(999'999, 1).data().toString(), "r999999");
    EXPECT_EQ(rows.index(3, 0).data().toString(), QString::fromUtf8("张三"));
    // Contents that fit keep the designed width; the last column takes the rest of the width.
    EXPECT_EQ(table.columnWidth(0), 80);
    // Column 0 keeps its designed 80 px, and the last column stretches so the two fill the
    // viewport exactly.
    EXPECT_EQ(table.columnWidth(0) + table.columnWidth(1), table.viewport()->width());
    EXPECT_TRUE(table.showGrid());
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);

    QHeaderView& header = *table.horizontalHeader();
    // A click 10 px into the header section of column 1 calls onColumnClick with that column's
    // index.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(1) + 10, header.height() / 2));
    EXPECT_EQ(clicked, std::vector<int>{1});

    // Selection passes both ways: a row selected in the table becomes the model's selected row,
    // and a row set on the model becomes the table's current row.
    table.selectRow(5);
    EXPECT_EQ(list.selected(), 5);
    list.setSelected(7);
    EXPECT_EQ(table.currentIndex().row(), 7);
    // `rows` was taken before this call and still reports the new count, so the table keeps the
    // same model object. Replacing the rows also clears the selection to -1.
    list.setRows(3, [](int, int) { return std::string("x"); });
    EXPECT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(list.selected(), -1);
}

// A column too narrow for its texts as designed widens to show them whole.
TEST_F(ControlsViewTest, ListViewColumnsAreNeverNarrowerThanWhatTheyShow) {
    ListView& list = form.add<ListView>("ListView1");
    list.setBounds(0, 0, 600, 200);
    const std::string date = gbk("2026年12月11日13时10分 星期三");
    // The date column is designed 40 px wide, much narrower than its text. The user column's 90 px
    // is enough for its name.
    list.setColumns({{gbk("统计日期"), 40}, {gbk("用户"), 90}, {gbk("文章名"), 160}});
    list.setRows(20, [&](int, int column) { return column == 0 ? date : gbk("张三"); });
    form.setClientSize(600, 200);
    open();
    view->show();
    auto& table = widget<QTableView>(list);
    // The rows are set again after the view is open and shown, and the widths are checked after
    // this call.
    list.setRows(20, [&](int, int column) { return column == 0 ? date : gbk("张三"); });
    EXPECT_GE(table.columnWidth(0),
              table.fontMetrics().horizontalAdvance(QString::fromStdString(ui::fromGbk(date))));
    // A column whose texts already fit keeps its designed width.
    EXPECT_EQ(table.columnWidth(1), 90);
}

TEST_F(ControlsViewTest, ListBoxAndGroupBoxShowTheirTexts) {
    ListBox& box = form.add<ListBox>("ListBox1");
    GroupBox& group = form.add<GroupBox>("GroupBox1");
    box.setItems({gbk("张三"), gbk("李四")});
    group.setCaption(gbk("用户"));
    open();
    auto& list = widget<QListWidget>(box);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("李四"));
    // Taking the focus moves Qt's current row but chooses nothing.
    list.setFocus();
    // NoUpdate moves Qt's current row without selecting it, so the model's item index stays -1.
    list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(box.itemIndex(), -1);
    // A real selection of row 1 does reach the model.
    list.setCurrentRow(1);
    EXPECT_EQ(box.itemIndex(), 1);
    // From the model, index 0 selects the item as well as making it current, and -1 clears every
    // selection.
    box.setItemIndex(0);
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_TRUE(list.item(0)->isSelected());
    box.setItemIndex(-1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(widget<QGroupBox>(group).title(), QString::fromUtf8("用户"));
}

TEST_F(ControlsViewTest, ImagePlaysItsFramesThenStopsAfterItsLoops) {
    Image& image = form.add<Image>("Image1");
    image.setBounds(96, 457, 225, 41);
    image.setAutoSize(true);
    open();
    auto picture = std::make_shared<Picture>();
    // 3 x 2 pixels, so each frame holds 6 ARGB values: 0xFFFF0000 is opaque red and 0xFF0000FF is
    // opaque blue, as the colour checks below confirm.
    picture->width = 3;
    picture->height = 2;
    // With one loop the picture shows frame 0, then frame 1, then stops and stays on frame 1.
    picture->loopCount = 1;
    picture->frames.push_back({std::vector<std::uint32_t>(6, 0xFFFF0000u), 30});
    picture->frames.push_back({std::vector<std::uint32_t>(6, 0xFF0000FFu), 30});
    image.setPicture(picture);
    auto& shown = widget<PictureLabel>(image);
    // Auto-size makes the widget as large as the picture, 3 x 2, at the designed position.
    EXPECT_EQ(shown.geometry(), QRect(96, 457, 3, 2));
    EXPECT_EQ(shown.frameCount(), 2u);
    EXPECT_EQ(shown.pixmap().toImage().pixelColor(0, 0), QColor(255, 0, 0));
    // Both waits give up after 2000 ms, so a picture that never advances or never stops fails the
    // test rather than hanging it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.frameIndex() == 1; }, 2000));
    EXPECT_EQ(shown.pixmap().toImage().pixelColor(2, 1), QColor(0, 0, 255));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.playing(); }, 2000));
    EXPECT_EQ(shown.frameIndex(), 1u);

    // Clearing removes the frames and puts the designed 225 x 41 bounds back.
    image.clear();
    EXPECT_EQ(shown.frameCount(), 0u);
    EXPECT_EQ(shown.geometry(), QRect(96, 457, 225, 41));
}

}  // namespace
}  // namespace quorvin::ui::qt
