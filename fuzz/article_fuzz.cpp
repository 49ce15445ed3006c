// An article file: the first byte chooses the line width, the rest is the file. It loads,
// converts when it is UTF-8, and is cut into pages until it is used up; every line is the
// next run of the text, within the width, and the pages come to an end.
#include "articles/article_encoding.h"
#include "articles/article_text.h"
#include "scratch_folder.h"
#include "ui/gbk.h"

namespace articles = quorvin::articles;
using quorvin::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int lineLimit = 2 + data[0] % 160;
    const auto file = quorvin::fuzz::scratch().write("article.txt", data + 1, size - 1);
    articles::ArticleText text;
    require(text.load(file), "a regular file loads");
    if (articles::isUtf8Text(text.bytes)) {
        articles::convertUtf8Article(text.bytes);
        require(text.bytes.rfind("\xEF\xBB\xBF", 0) != 0, "the byte-order mark is dropped");
        require(quorvin::ui::fromGbk(text.bytes).find("\xEF\xBF\xBD") == std::string::npos,
                "a converted article is whole GBK");
    }
    const std::string whole = text.bytes;
    articles::PageLines lines;
    for (std::size_t pages = 0;; ++pages) {
        require(pages <= whole.size() + 1, "the pages come to an end");
        std::size_t at = text.ReadPos;
        const int taken = articles::LoadNextPage(text, lineLimit, lines);
        if (taken == 0) break;
        for (int i = 0; i < taken; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            require(line.size() <= static_cast<std::size_t>(lineLimit), "a line fits its width");
            require(whole.compare(at, line.size(), line) == 0, "a line is the next run of text");
            at += line.size();
            // A CR LF within the width ended the line; one just beyond it starts the next.
            if (line.size() < static_cast<std::size_t>(lineLimit) &&
                whole.compare(at, 2, "\r\n") == 0)
                at += 2;
        }
        require(at == text.ReadPos, "the next page starts after the last line");
    }
    require(text.Exhausted && text.bytes.empty(), "a used-up article is released");
    return 0;
}
