#include "data/table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorvin::data {
namespace {

// Texts on both sides of the 15 bytes held in place, with the bytes GBK and the tables use.
std::vector<std::string> samples() {
    return {"",
            "a",
            "MyPyWAVzhuang1",
            std::string(15, 'x'),
            std::string(16, 'y'),
            std::string("\xD0\xD0\0\xCE\xC4", 5),
            std::string(1000, '\xB0')};
}

TEST(TableText, HoldsEveryTextAsGivenThroughCopiesAndMoves) {
    const std::vector<std::string> texts = samples();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        const TableText made(text);
        EXPECT_EQ(made.view(), text);
        EXPECT_EQ(made.size(), text.size());
        EXPECT_EQ(made.empty(), text.empty());

        TableText copy(made);
        EXPECT_EQ(copy.view(), text);
        TableText moved(std::move(copy));
        EXPECT_EQ(moved.view(), text);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty

        // Every assignment between texts held in place and on the heap, and onto itself.
        for (const std::string& other : texts) {
            TableText target(other);
            target = made;
            EXPECT_EQ(target.view(), text);
            TableText source(other);
            target = std::move(source);
            EXPECT_EQ(target.view(), other);
            const TableText& self = target;
            target = self;
            EXPECT_EQ(target.view(), other);
        }
    }
}

TEST(TableText, AnEmptyViewWithoutBytesIsAnEmptyText) {
    const TableText text{std::string_view()};
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text, "");
}

TEST(TableText, ComparesAndConvertsAsItsText) {
    const TableText text("xing2");
    EXPECT_TRUE(text == "xing2");
    EXPECT_TRUE(std::string("xing2") == text);
    EXPECT_FALSE(text == "xing");
    EXPECT_FALSE(text == TableText("xing22"));
    const std::string asString = text;
    EXPECT_EQ(asString, "xing2");
    EXPECT_EQ(std::string(text.begin(), text.end()), "xing2");
}

}  // namespace
}  // namespace quorvin::data
