/*
 * Tests the user list on its own and through the running program's user window. UserList is built
 * on a stored text and a current-user string and writes into both when a name is added, so the
 * tests check those strings after each call. The window tests queue a script on the headless
 * platform, then open the window from the main form. The script runs while the window is modal.
 * Afterwards the tests check the main caption, the settings, the platform's messages and the files
 * written when the main form closes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/program.h"
#include "records/user_window.h"
#include "records/users.h"
#include "records_fixtures.h"
#include "running_program.h"

namespace quorvin::testing {
namespace {

using records::TForm5;
using records::UserList;
using Names = std::vector<std::string>;

// The window and the settings hold GBK bytes, so names are turned into UTF-8 before they are
// compared with the literals in this file.
Names utf8(const Names& gbk) {
    Names names;
    for (const auto& n : gbk)
        names.push_back(ui::fromGbk(n));
    return names;
}

TEST(UserList, ParsingTheStoredText) {
    struct Case {
        const char* name;
        std::string text;
        Names names;
    };
    // Builds "u1;u2;…;u201;" and the 200 names expected from it, so the name u201 is the one
    // dropped.
    std::string twoHundredAndOne;
    Names twoHundred;
    for (int i = 1; i <= 201; ++i) {
        twoHundredAndOne += "u" + std::to_string(i) + ";";
        if (i <= 200) twoHundred.push_back("u" + std::to_string(i));
    }
    const Case cases[] = {
        {"Default", "abc;", {"abc"}},
        {"TwoNames", ui::toGbk("abc;张三;"), {"abc", ui::toGbk("张三")}},
        {"TextAfterTheLastSeparatorIsNoName", "abc;bob", {"abc"}},
        {"TwoSeparatorsMakeAnEmptyName", "abc;;", {"abc", ""}},
        {"NamesAreNotTrimmed", " abc ;", {" abc "}},
        {"Empty", "", {}},
        {"TheFirstTwoHundredAreKept", twoHundredAndOne, twoHundred},
    };
    // Each case gets its own copy of the text, because UserList works on the strings it is given.
    for (const Case& c : cases) {
        std::string text = c.text;
        std::string current = "abc";
        UserList users(text, current);
        users.parse();
        EXPECT_EQ(users.UserNames(), c.names) << c.name;
        // UserCount must agree with the parsed names, empty names included: "abc;;" counts 2.
        EXPECT_EQ(users.UserCount(), static_cast<int>(c.names.size())) << c.name;
    }
}

TEST(UserList, NewNamesThatAreRefused) {
    // A list already holding Capacity names, u0 upwards, for the full-list and last-place cases.
    std::string full;
    for (int i = 0; i < UserList::Capacity; ++i)
        full += "u" + std::to_string(i) + ";";
    // 100 bytes: 50 Latin letters and 25 Chinese characters.
    std::string longest(50, 'n');
    for (int i = 0; i < 25; ++i)
        longest += ui::toGbk("汉");
    struct Case {
        const char* name;
        std::string usersText;
        std::string newName;
        UserList::NewName verdict;
        // Left empty, the expected text is the old text with the new name and a separator
        // appended.
        std::string textAfter = {};  // when not the old text with the name appended
    };
    // The two NotGbk names hold byte sequences that GBK cannot read as text. OneByteTooLong is 101
    // bytes, one more than longest.
    const Case cases[] = {
        {"Empty", "abc;", "", UserList::NewName::Empty},
        {"Separator", "abc;", "a;b", UserList::NewName::HasSeparator},
        {"OneByteTooLong", "abc;", std::string(101, 'n'), UserList::NewName::TooLong},
        {"NotGbk", "abc;", "\x81", UserList::NewName::NotGbk},
        {"NotGbkEither", "abc;", "ab\xFF\x30", UserList::NewName::NotGbk},
        {"TwoHundredAndFirst", full, "late", UserList::NewName::ListFull},
        {"LongestAllowed", "abc;", longest, UserList::NewName::Added},
        {"TwoHundredth", full.substr(0, full.rfind(';', full.size() - 2) + 1), "last",
         UserList::NewName::Added},
        // Text after the last separator is no name, and must not become part of the new one.
        {"AfterStrayText", "abc;Tom", "Ann", UserList::NewName::Added, "abc;Ann;"},
    };
    for (const Case& c : cases) {
        std::string text = c.usersText;
        std::string current = "abc";
        UserList users(text, current);
        users.parse();
        // Taken before add, to show that a refused name leaves the list as it was.
        const Names before = users.UserNames();
        const UserList::NewName verdict = users.add(c.newName);
        EXPECT_EQ(verdict, c.verdict) << c.name;
        // An added name also becomes the current user. A refused one leaves the names, the text
        // and the current user untouched.
        if (verdict == UserList::NewName::Added) {
            EXPECT_EQ(current, c.newName) << c.name;
            EXPECT_EQ(text, c.textAfter.empty() ? c.usersText + c.newName + ";" : c.textAfter)
                << c.name;
        } else {
            EXPECT_EQ(users.UserNames(), before) << c.name;
            EXPECT_EQ(text, c.usersText) << c.name;
            EXPECT_EQ(current, "abc") << c.name;
        }
    }
}

// Opens the user window from the leave menu and does what the learner does in it.
void inUserWindow(RunningProgram& run, const std::function<void(TForm5&)>& use) {
    // The script must be queued before the window opens, because the window runs modally inside
    // the menu choice and only returns once it is closed. The cast throws std::bad_cast if some
    // other form is shown.
    run.platform.modalScripts.push_back(
        [use](ui::Form& form) { use(dynamic_cast<TForm5&>(form)); });
    run.form().Button4.click();
    // ASSERT here only returns from this helper, so the calling test goes on with a failure
    // recorded.
    ASSERT_TRUE(run.form().PopupMenu2.choose("N7"));
}

// The main caption ends in "----" and the user's name. The text after the last "----" is taken, so
// "Base----张三" gives "张三".
std::string captionUser(RunningProgram& run) {
    const std::string caption = ui::fromGbk(run.form().caption());
    return caption.substr(caption.rfind("----") + 4);
}

// Tab walks the window in its layout: the list, the buttons top to bottom, the new name's box
// and its button once shown; Shift+Tab walks back. Hidden controls are passed over.
TEST(Users, TabFollowsTheLayout) {
    // withUsers returns a function that prepares the folder. Here it is called inside a lambda of
    // the constructor's own type.
    RunningProgram run([](TempProgramFolder& folder) { withUsers("abc;bob;", "abc")(folder); });
    inUserWindow(run, [](TForm5& w) {
        using Names = std::vector<std::string>;
        w.setFocus(w.ListBox1);
        // Five Tabs from the list pass the four buttons and come back round to it. The hidden name
        // box and its button are skipped.
        EXPECT_EQ(tabStops(w, 5), (Names{"Button1", "Button2", "Button3", "Button4", "ListBox1"}));
        // Shift+Tab from the first stop wraps to the last button.
        EXPECT_EQ(tabStops(w, 1, ui::ShiftDown), Names{"Button4"});
        w.Button2.click();  // 新建: the name box and its button appear
        w.setFocus(w.Button4);
        // With the name box shown, Tab from the last button goes through the box and its button
        // before returning to the list.
        EXPECT_EQ(tabStops(w, 3), (Names{"Edit1", "Button6", "ListBox1"}));
    });
}

TEST(Users, TheStoredListAndCurrentUserShowInTheCaptionAndTheWindow) {
    RunningProgram run(withUsers("abc;张三;", "张三"));
    // The current user is read at start-up and appended to the program's base caption after
    // "----".
    EXPECT_EQ(ui::fromGbk(run.form().caption()),
              ui::fromGbk(run.program->BaseCaption) + "----张三");
    bool opened = false;
    inUserWindow(run, [&](TForm5& w) {
        opened = true;
        EXPECT_EQ(ui::fromGbk(w.caption()), "用户管理");
        EXPECT_EQ(utf8(w.ListBox1.items()), (Names{"abc", "张三"}));
        EXPECT_EQ(ui::fromGbk(w.Label2.caption()), "当前用户:张三");
        EXPECT_FALSE(w.Edit1.visible());
        EXPECT_FALSE(w.Label1.visible());
        EXPECT_FALSE(w.Button6.visible());
    });
    EXPECT_TRUE(opened);
    // The window is opened exactly once, and as a modal form.
    EXPECT_EQ(run.platform.modalForms, (std::vector<std::string>{"TForm5"}));
}

TEST(Users, TextAfterTheLastSeparatorIsNoUser) {
    RunningProgram run(withUsers("abc;bob", "abc"));
    EXPECT_EQ(run.program->users().UserNames(), (Names{"abc"}));
}

// Choosing the second entry and pressing Button1 logs bob in and closes the window. CurrentUser
// reaches the folder only when the main form closes.
TEST(Users, LoggingInChangesTheCaptionAndClosesTheWindow) {
    RunningProgram run(withUsers("abc;bob;", "abc"));
    inUserWindow(run, [](TForm5& w) {
        w.ListBox1.setItemIndex(1);
        w.Button1.click();
        EXPECT_TRUE(w.closed());
    });
    EXPECT_EQ(captionUser(run), "bob");
    run.form().close();
    EXPECT_EQ(storedText(run.folder, "CurrentUser"), "bob");
}

// With no entry chosen, Button1 still closes the window, but the current user stays as it was.
TEST(Users, LoggingInWithNothingSelectedOnlyClosesTheWindow) {
    RunningProgram run(withUsers("abc;bob;", "bob"));
    inUserWindow(run, [](TForm5& w) {
        w.Button1.click();
        EXPECT_TRUE(w.closed());
    });
    EXPECT_EQ(captionUser(run), "bob");
    EXPECT_EQ(run.program->settings().CurrentUser, "bob");
}

// Button2 shows the name box; Button6 adds the name, logs it in at once and hides the box again.
// The Users and CurrentUser files are written only at the main form's close.
TEST(Users, ANewUserIsLoggedInAtOnceAndStoredAtTheNextClose) {
    RunningProgram run(withUsers("abc;", "abc"));
    inUserWindow(run, [&](TForm5& w) {
        w.Button2.click();
        EXPECT_TRUE(w.Edit1.visible());
        EXPECT_TRUE(w.Button6.visible());
        EXPECT_TRUE(w.Label1.visible());
        EXPECT_EQ(ui::fromGbk(w.Label1.caption()), "新建用户名");
        w.Edit1.setText(ui::toGbk("李四"));
        w.Button6.click();
        EXPECT_EQ(utf8(w.ListBox1.items()), (Names{"abc", "李四"}));
        EXPECT_EQ(ui::fromGbk(w.Label2.caption()), "当前用户:李四");
        EXPECT_EQ(captionUser(run), "李四");
        EXPECT_FALSE(w.Edit1.visible());
        EXPECT_FALSE(w.Label1.visible());
        EXPECT_FALSE(w.Button6.visible());
        // The box keeps its text for the next new user.
        w.Button2.click();
        EXPECT_EQ(ui::fromGbk(w.Edit1.text()), "李四");
    });
    run.form().close();
    EXPECT_EQ(storedText(run.folder, "Users"), "abc;李四;");
    EXPECT_EQ(storedText(run.folder, "CurrentUser"), "李四");
}

// An empty name is turned away without a message, and the box is hidden as after an add.
TEST(Users, AnEmptyNewNameDoesNothing) {
    RunningProgram run(withUsers("abc;", "abc"));
    inUserWindow(run, [](TForm5& w) {
        w.Button2.click();
        w.Button6.click();
        EXPECT_EQ(w.ListBox1.items().size(), 1u);
        EXPECT_FALSE(w.Edit1.visible());
    });
    EXPECT_TRUE(run.platform.messages.empty());
    EXPECT_EQ(run.program->settings().UsersText, "abc;");
}

TEST(Users, ARefusedNameIsExplainedAndChangesNothing) {
    // Each refused name with the exact error text the window must show.
    const std::pair<std::string, const char*> cases[] = {
        {"a;b", "用户名不能含有分号“;”！"},
        {std::string(101, 'x'), "用户名太长，最多100个字节（50个汉字）！"},
        {"\x81", "用户名含有GBK不能表示的字符！"},
    };
    // A fresh program for each name, so the platform's messages hold only this case's message.
    for (const auto& [name, message] : cases) {
        RunningProgram run(withUsers("abc;", "abc"));
        // name is a structured binding, so it reaches the lambda through an init-capture.
        inUserWindow(run, [&name = name](TForm5& w) {
            w.Button2.click();
            w.Edit1.setText(name);
            w.Button6.click();
            EXPECT_EQ(w.ListBox1.items().size(), 1u);
            EXPECT_EQ(ui::fromGbk(w.Label2.caption()), "当前用户:abc");
        });
        // Exactly one error box, with the caption "错误" and the error icon, and nothing stored.
        ASSERT_EQ(run.platform.messages.size(), 1u);
        EXPECT_EQ(run.platform.messages[0].text, message);
        EXPECT_EQ(run.platform.messages[0].caption, "错误");
        EXPECT_EQ(run.platform.messages[0].icon, ui::MessageIcon::Error);
        EXPECT_EQ(captionUser(run), "abc");
        EXPECT_EQ(run.program->settings().UsersText, "abc;");
    }
}

TEST(Users, TheTwoHundredAndFirstUserIsRefused) {
    std::string full;
    for (int i = 0; i < 200; ++i)
        full += "u" + std::to_string(i) + ";";
    // The list is at 200 names, so the 201st is refused and the stored text stays as it was.
    RunningProgram run(withUsers(full, "u0"));
    inUserWindow(run, [](TForm5& w) {
        w.Button2.click();
        w.Edit1.setText("late");
        w.Button6.click();
        EXPECT_EQ(w.ListBox1.items().size(), 200u);
    });
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_EQ(run.platform.messages[0].text, "用户已满200个，不能再新建用户！");
    EXPECT_EQ(run.program->settings().UsersText, full);
}

// Deleting the logged-in user makes abc current in the window, the list and the main caption, and
// the window stays open. Both files then hold abc after the close.
TEST(Users, DeletingTheCurrentUserFallsBackToAbc) {
    RunningProgram run(withUsers("abc;bob;", "bob"));
    inUserWindow(run, [&](TForm5& w) {
        w.ListBox1.setItemIndex(1);
        w.Button3.click();
        EXPECT_EQ(utf8(w.ListBox1.items()), (Names{"abc"}));
        EXPECT_EQ(ui::fromGbk(w.Label2.caption()), "当前用户:abc");
        EXPECT_EQ(captionUser(run), "abc");
        EXPECT_FALSE(w.closed());
    });
    EXPECT_EQ(run.program->users().UserNames(), (Names{"abc"}));
    run.form().close();
    EXPECT_EQ(storedText(run.folder, "Users"), "abc;");
    EXPECT_EQ(storedText(run.folder, "CurrentUser"), "abc");
}

// Deleting bob removes only the name. The score file still has bob's result, so results outlive
// their user.
TEST(Users, DeletingAnotherUserKeepsTheCurrentOneAndTheirResults) {
    RunningProgram run([](TempProgramFolder& folder) {
        withUsers("abc;bob;carl;", "carl")(folder);
        folder.write("orvScore.dat", scoreFile({result("bob", "英文(大)")}));
    });
    inUserWindow(run, [](TForm5& w) {
        w.ListBox1.setItemIndex(1);
        w.Button3.click();
        EXPECT_EQ(utf8(w.ListBox1.items()), (Names{"abc", "carl"}));
    });
    EXPECT_EQ(captionUser(run), "carl");
    EXPECT_EQ(run.program->settings().UsersText, "abc;carl;");
    EXPECT_EQ(run.program->scores().field(1, records::ScoreField::User), "bob");
}

// The first entry is abc, which is refused with an error box and kept in the list and the
// settings.
TEST(Users, TheSystemUserCannotBeDeleted) {
    RunningProgram run(withUsers("abc;bob;", "abc"));
    inUserWindow(run, [](TForm5& w) {
        w.ListBox1.setItemIndex(0);
        w.Button3.click();
        EXPECT_EQ(w.ListBox1.items().size(), 2u);
    });
    ASSERT_EQ(run.platform.messages.size(), 1u);
    EXPECT_EQ(run.platform.messages[0].text, "不能删除系统用户！");
    EXPECT_EQ(run.platform.messages[0].caption, "错误");
    EXPECT_EQ(run.platform.messages[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(run.program->settings().UsersText, "abc;bob;");
}

// With no entry chosen, Button3 neither deletes anything nor shows a message.
TEST(Users, DeletingWithNothingSelectedDoesNothing) {
    RunningProgram run(withUsers("abc;bob;", "bob"));
    inUserWindow(run, [](TForm5& w) {
        w.Button3.click();
        EXPECT_EQ(w.ListBox1.items().size(), 2u);
    });
    EXPECT_TRUE(run.platform.messages.empty());
    EXPECT_EQ(run.program->settings().UsersText, "abc;bob;");
}

TEST(Users, TheCloseButtonClosesTheWindow) {
    RunningProgram run;
    bool closedByButton = false;
    // RunningProgram built with no preparation uses the folder's stored users, and the window
    // opens all the same.
    inUserWindow(run, [&](TForm5& w) {
        w.Button4.click();
        closedByButton = w.closed();
    });
    EXPECT_TRUE(closedByButton);
}

}  // namespace
}  // namespace quorvin::testing
