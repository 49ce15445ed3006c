/*
 * Drives the score query window end to end. Each test starts a program whose folder holds the
 * six-result history below and the user list abc and bob, opens the window with Button4 and menu
 * item N8, and acts on it from a modal script that runs while the window is open. Checks then read
 * the list, the filter boxes and the messages shown, and afterwards the program's score table and,
 * once the main form has closed, the score file. Deletions only mark positions in the table, and
 * the file drops them at save time. One test checks the ScoreFilter rule directly on a table, and
 * one checks the sort direction the program keeps between windows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/program.h"
#include "model/typing_types.h"
#include "records/score_query.h"
#include "records/score_query_window.h"
#include "records_fixtures.h"
#include "running_program.h"

namespace quorvin::testing {
namespace {

using records::TForm3;

// The stored history of these tests, oldest first; carl is in no user list.
const std::vector<records::orvScoreSet> kHistory = {
    result("abc", "英文(大)", "100字"), result("bob", "数字练习", "8字"),
    result("abc", "五笔文章", "35字"),  result("carl", "英文(大)", "12字"),
    result("bob", "英文(大)", "9字"),   result("abc", "拼音文章", "100字"),
};

// Writes the history as the score file and sets up the user list, so carl appears only in the
// results.
RunningProgram runWithHistory(const std::vector<records::orvScoreSet>& history = kHistory) {
    return RunningProgram([&](TempProgramFolder& folder) {
        folder.write("orvScore.dat", scoreFile(history));
        withUsers("abc;bob;", "abc")(folder);
    });
}

// Opens the score query window from the leave menu and does what the learner does in it.
void inQueryWindow(RunningProgram& run, const std::function<void(TForm3&)>& use) {
    // The script is queued before the window opens, because the window runs modally and takes the
    // script when it opens.
    run.platform.modalScripts.push_back(
        [use](ui::Form& form) { use(dynamic_cast<TForm3&>(form)); });
    run.form().Button4.click();
    // The assertion stops the test if N8 could not be chosen, since the script would then never
    // run.
    ASSERT_TRUE(run.form().PopupMenu2.choose("N8"));
}

// A column of the list as the learner reads it, top to bottom.
std::vector<std::string> column(const TForm3& window, int c) {
    // Cells are stored in GBK, and converting them lets tests compare against UTF-8 literals.
    std::vector<std::string> cells;
    for (int row = 0; row < window.ListView1.rowCount(); ++row)
        cells.push_back(ui::fromGbk(window.ListView1.cell(row, c)));
    return cells;
}

// These are column indices of the list: type first, total third, user eighth.
constexpr int kTypeColumn = 0;
constexpr int kTotalColumn = 2;
constexpr int kUserColumn = 7;

using Cells = std::vector<std::string>;

TEST(ScoreQuery, OpeningListsEveryResultInAscendingOrderOfTheType) {
    auto run = runWithHistory();
    bool opened = false;
    inQueryWindow(run, [&](TForm3& w) {
        opened = true;
        EXPECT_EQ(ui::fromGbk(w.caption()), "查询打字成绩");
        // GBK puts the common characters in Pinyin order: pin, shu, wu, ying.
        EXPECT_EQ(column(w, kTypeColumn),
                  (Cells{"拼音文章", "数字练习", "五笔文章", "英文(大)", "英文(大)", "英文(大)"}));
        // Equal types keep the order of the history.
        EXPECT_EQ(column(w, kUserColumn), (Cells{"abc", "bob", "abc", "abc", "carl", "bob"}));
        // The first row is abc's 拼音文章 result, given column by column. The ninth column is empty.
        const Cells firstRow = {
            "拼音文章", "0:1:0", "100字", "95.5%", "3", "120字/分", "2024年9月1日10时30分 星期日",
            "abc",      ""};
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(ui::fromGbk(w.ListView1.cell(0, c)), firstRow[static_cast<std::size_t>(c)]);
    });
    EXPECT_TRUE(opened);
    // Exactly one modal window opened, and it was the query window.
    EXPECT_EQ(run.platform.modalForms, (std::vector<std::string>{"TForm3"}));
}

TEST(ScoreQuery, TheFilterBoxesStartAtAllAndOfferTheUsersAndTheTypes) {
    auto run = runWithHistory();
    inQueryWindow(run, [](TForm3& w) {
        EXPECT_EQ(w.ComboBox1.items(),
                  (std::vector<std::string>{ui::toGbk("所有用户"), "abc", "bob"}));
        EXPECT_EQ(w.ComboBox1.itemIndex(), 0);
        // 24 items are the all-types item plus one per typing type, so index i+1 is type i and
        // there are 23 types.
        ASSERT_EQ(w.ComboBox2.items().size(), 24u);
        EXPECT_EQ(ui::fromGbk(w.ComboBox2.items()[0]), "所有类型");
        for (int type = 0; type < model::TypingTypeCount; ++type)
            EXPECT_EQ(w.ComboBox2.items()[static_cast<std::size_t>(type + 1)],
                      model::typingTypeCaption(type));
        EXPECT_EQ(w.ComboBox2.itemIndex(), 0);
    });
}

TEST(ScoreQuery, AQueryListsWhatTheBoxesSelect) {
    struct Case {
        int user;
        int type;  // index in ComboBox2: 0 all, else type + 1
        Cells users;
        Cells types;
    };
    // User 1 is abc and user 2 is bob. Type index 23 is the last type, which no result has.
    const Case cases[] = {
        {2, 0, {"bob", "bob"}, {"数字练习", "英文(大)"}},
        {0, 1, {"abc", "carl", "bob"}, {"英文(大)", "英文(大)", "英文(大)"}},
        {1, 1, {"abc"}, {"英文(大)"}},
        {2, 23, {}, {}},
    };
    // One run serves every case, and each case opens a fresh window.
    auto run = runWithHistory();
    for (const Case& c : cases) {
        inQueryWindow(run, [&](TForm3& w) {
            w.ComboBox1.choose(c.user);
            w.ComboBox2.choose(c.type);
            w.Button1.click();
            EXPECT_EQ(column(w, kUserColumn), c.users) << c.user << "/" << c.type;
            EXPECT_EQ(column(w, kTypeColumn), c.types) << c.user << "/" << c.type;
        });
    }
}

TEST(ScoreQuery, FilterRule) {
    records::ScoreTable table;
    for (const auto& record : kHistory)
        table.append(record);
    table.append(result("", "英文(大)"));  // a deleted entry
    // The type text must be in GBK to match the stored field.
    const std::string english = ui::toGbk("英文(大)");
    struct Case {
        records::FilterBox user;
        records::FilterBox type;
        std::vector<int> positions;
    };
    // All/all keeps positions 1 to 6 but not 7, the deleted entry. Filtering by 英文(大) keeps 1, 4
    // and 5, the results of abc, carl and bob. Index -1 with empty text matches nothing, not even
    // position 7, whose user is empty.
    const Case cases[] = {
        {{0, ""}, {0, ""}, {1, 2, 3, 4, 5, 6}},
        {{0, ""}, {1, english}, {1, 4, 5}},
        {{1, "abc"}, {1, english}, {1}},
        // Texts never reach a deleted entry.
        {{0, ""}, {-1, ""}, {}},
    };
    for (const Case& c : cases) {
        const records::ScoreFilter filter(c.user, c.type);
        std::vector<int> matching;
        // Positions run from 1 to ScoreCount inclusive.
        for (int p = 1; p <= table.ScoreCount(); ++p)
            if (filter.matches(table, p)) matching.push_back(p);
        EXPECT_EQ(matching, c.positions) << c.user.text << "/" << ui::fromGbk(c.type.text);
    }
}

// Typed into the boxes: a name or type filters like a chosen one, listed or not, and exactly.
TEST(ScoreQuery, TypedTextsFilterByWhatWasTyped) {
    struct Case {
        const char* user;  // typed, or nullptr to leave the box at all
        const char* type;
        Cells users;
    };
    const Case cases[] = {
        {"carl", nullptr, {"carl"}},  // deleted from the user list, still found
        {"carl", "英文(大)", {"carl"}},
        {"car", nullptr, {}},          // no prefix matching
        {"bob", "数字练习", {"bob"}},  // a typed listed name is that item
        {nullptr, "英文(大)", {"abc", "carl", "bob"}},
        {"所有用户", nullptr, {"abc", "bob", "abc", "abc", "carl", "bob"}},  // the first item again
    };
    auto run = runWithHistory();
    for (const Case& c : cases) {
        inQueryWindow(run, [&](TForm3& w) {
            // A null field leaves the box at its all item.
            if (c.user) w.ComboBox1.enterText(ui::toGbk(c.user));
            if (c.type) w.ComboBox2.enterText(ui::toGbk(c.type));
            w.Button1.click();
            EXPECT_EQ(column(w, kUserColumn), c.users)
                << (c.user ? c.user : "-") << "/" << (c.type ? c.type : "-");
        });
    }
    // Typing keeps the item index in step: a listed name selects its item, and any other text
    // gives -1 and keeps the text.
    inQueryWindow(run, [](TForm3& w) {
        w.ComboBox1.enterText(ui::toGbk("bob"));
        EXPECT_EQ(w.ComboBox1.itemIndex(), 2);
        w.ComboBox1.enterText(ui::toGbk("bo"));
        EXPECT_EQ(w.ComboBox1.itemIndex(), -1);
        EXPECT_EQ(w.ComboBox1.text(), "bo");
    });
}

TEST(ScoreQuery, ColumnClicksAlternateTheDirectionForTheWholeRun) {
    auto run = runWithHistory();
    // The direction flag lives on the program, not on the window, and it starts false.
    EXPECT_FALSE(run.program->SortAscending);
    inQueryWindow(run, [](TForm3& w) {
        // The first click of a run sorts descending, by text: 9 and 8 before 35 and 100.
        w.ListView1.clickColumn(kTotalColumn);
        // Compared as text in descending order, '9' > '8' > '3' > '1', and "12字" comes before
        // "100字" because '2' > '0'.
        EXPECT_EQ(column(w, kTotalColumn), (Cells{"9字", "8字", "35字", "12字", "100字", "100字"}));
    });
    // The click flipped the flag, so the next click in this run sorts ascending.
    EXPECT_TRUE(run.program->SortAscending);
    inQueryWindow(run, [](TForm3& w) {
        // A fresh window; the next click, on another column, sorts ascending.
        w.ListView1.clickColumn(kUserColumn);
        EXPECT_EQ(column(w, kUserColumn), (Cells{"abc", "abc", "abc", "bob", "bob", "carl"}));
        // Ties keep the order the list had: by type, as opened.
        EXPECT_EQ(column(w, kTypeColumn),
                  (Cells{"拼音文章", "五笔文章", "英文(大)", "数字练习", "英文(大)", "英文(大)"}));
        w.ListView1.clickColumn(kUserColumn);
        // A second click on the same column reverses the order again.
        EXPECT_EQ(column(w, kUserColumn), (Cells{"carl", "bob", "bob", "abc", "abc", "abc"}));
    });
    // Three clicks in all leave the flag true.
    EXPECT_TRUE(run.program->SortAscending);
}

TEST(ScoreQuery, DeletingWithBothBoxesAtAllEmptiesTheHistoryOnceConfirmed) {
    auto run = runWithHistory();
    run.platform.messageAnswers = {ui::MessageAnswer::Yes};
    // With both boxes at all, Button3 selects the whole history.
    inQueryWindow(run, [](TForm3& w) { w.Button3.click(); });
    EXPECT_EQ(run.program->scores().ScoreCount(), 0);
    ASSERT_EQ(run.platform.messages.size(), 1u);
    const auto& question = run.platform.messages[0];
    EXPECT_EQ(question.caption, "提示");
    // The question counts the six results it would delete.
    EXPECT_NE(question.text.find("6条成绩"), std::string::npos) << question.text;
    EXPECT_EQ(question.buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(question.icon, ui::MessageIcon::Question);
    run.form().close();
    // After the main form closes, the file holds only the headers.
    EXPECT_EQ(run.folder.read("orvScore.dat"), scoreFile({}));
}

TEST(ScoreQuery, AnsweringNoDeletesNothing) {
    auto run = runWithHistory();
    run.platform.messageAnswers = {ui::MessageAnswer::No};
    inQueryWindow(run, [](TForm3& w) {
        w.ComboBox1.choose(2);  // bob
        w.Button3.click();
        // Answering No leaves all six rows, since bob was chosen but never queried.
        EXPECT_EQ(column(w, kUserColumn).size(), 6u);  // the list as it was
    });
    ASSERT_EQ(run.platform.messages.size(), 1u);
    // The question counts bob's two results.
    EXPECT_NE(run.platform.messages[0].text.find("2条成绩"), std::string::npos);
    const auto& scores = run.program->scores();
    for (int p = 1; p <= scores.ScoreCount(); ++p)
        EXPECT_FALSE(scores.deleted(p)) << p;
    run.form().close();
    // The file is written back unchanged.
    EXPECT_EQ(run.folder.read("orvScore.dat"), scoreFile(kHistory));
}

TEST(ScoreQuery, TabFollowsTheLayout) {
    auto run = runWithHistory();
    inQueryWindow(run, [](TForm3& w) {
        using Names = std::vector<std::string>;
        w.setFocus(w.ComboBox1);
        // Six Tab presses from ComboBox1 visit every stop and return to it.
        EXPECT_EQ(tabStops(w, 6),
                  (Names{"ComboBox2", "Button1", "Button2", "Button3", "ListView1", "ComboBox1"}));
        // Shift+Tab from ComboBox1 goes backwards to the list.
        EXPECT_EQ(tabStops(w, 1, ui::ShiftDown), Names{"ListView1"});
    });
}

TEST(ScoreQuery, NothingToDeleteAsksNothing) {
    auto run = runWithHistory();
    inQueryWindow(run, [](TForm3& w) {
        // A typed user with no results leaves nothing to delete, so no question is asked.
        w.ComboBox1.enterText("nobody");
        w.Button3.click();
    });
    EXPECT_TRUE(run.platform.messages.empty());
    EXPECT_EQ(run.program->scores().ScoreCount(), 6);
}

TEST(ScoreQuery, DeletingFollowsTheBoxesNotTheList) {
    auto run = runWithHistory();
    run.platform.messageAnswers = {ui::MessageAnswer::Yes};
    inQueryWindow(run, [](TForm3& w) {
        w.ComboBox1.choose(2);  // bob
        w.Button1.click();
        ASSERT_EQ(column(w, kUserColumn), (Cells{"bob", "bob"}));
        w.ComboBox1.choose(0);  // back to all users, unqueried
        w.ComboBox2.choose(1);  // 英文(大)
        // The deletion uses the boxes as they stand, all users and 英文(大), not the bob rows the
        // list shows.
        w.Button3.click();
        EXPECT_EQ(w.ListView1.rowCount(), 0);
    });
    // Every user's 英文(大) went; the positions stay counted until the next start.
    const auto& scores = run.program->scores();
    EXPECT_EQ(scores.ScoreCount(), 6);
    // Positions 1, 4 and 5 hold the 英文(大) results of abc, carl and bob.
    for (int p : {1, 4, 5})
        EXPECT_TRUE(scores.deleted(p)) << p;
    inQueryWindow(run, [](TForm3& w) {
        // A new window lists only the three results left, in type order.
        EXPECT_EQ(column(w, kTypeColumn), (Cells{"拼音文章", "数字练习", "五笔文章"}));
    });
    run.form().close();
    // The file keeps the surviving results in their history order.
    EXPECT_EQ(run.folder.read("orvScore.dat"), scoreFile({kHistory[1], kHistory[2], kHistory[5]}));
}

TEST(ScoreQuery, TheCloseButtonClosesTheWindow) {
    auto run = runWithHistory();
    bool closedByButton = false;
    inQueryWindow(run, [&](TForm3& w) {
        w.Button2.click();
        // closed() is read inside the script, while the window still exists.
        closedByButton = w.closed();
    });
    EXPECT_TRUE(closedByButton);
}

}  // namespace
}  // namespace quorvin::testing
