#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace quorvin::data {

// Out of line, so that the many files reading tables need not include <ostream>.
std::ostream& writeText(std::ostream& out, std::string_view text);

// What a table's text type offers its readers, written once over the type's own data() and
// size(): a string_view, the copies callers hand on, and comparisons. Holds nothing, so it adds
// no byte to the entries.
template <typename Text>
class ReadsAsText {
  public:
    std::string_view view() const noexcept { return {text().data(), text().size()}; }
    operator std::string_view() const noexcept { return view(); }
    // Most callers hand table text on as a std::string (captions, sound names).
    operator std::string() const { return str(); }
    std::string str() const { return std::string(view()); }

    bool empty() const noexcept { return text().size() == 0; }
    const char* begin() const noexcept { return text().data(); }
    const char* end() const noexcept { return text().data() + text().size(); }

    // One for each kind of text it meets, so that none needs a conversion to be chosen.
    friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const Text& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const Text& text) {
        return writeText(out, text.view());
    }

  private:
    const Text& text() const noexcept { return static_cast<const Text&>(*this); }
};

}  // namespace quorvin::data
