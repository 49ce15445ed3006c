/*
 * Keeps a user list as a ";"-terminated text, which it holds by reference and shares with the
 * settings, alongside the names parsed from that text. parse fills the names from the text at
 * start-up. add and remove change the names first, and storeNames then rewrites the text from
 * them, so the two agree only while every change goes through these methods. logIn, add and remove
 * also write the current user in place.
 */
#include "records/users.h"

#include "ui/gbk.h"

namespace quorvin::records {

namespace {

// Whether every byte belongs to a well-formed GBK character.
bool isGbkText(std::string_view text) {
    return ui::fromGbk(text).find("\xEF\xBF\xBD") == std::string::npos;
}

}  // namespace

std::string mainCaption(const std::string& baseCaption, const std::string& currentUser) {
    return baseCaption + "----" + currentUser;
}

void UserList::parse() {
    names_.clear();
    std::string name;
    for (const char byte : usersText_) {
        // Checked before each byte, so once Capacity names exist the rest of the text is ignored,
        // including a partial name.
        if (UserCount() >= Capacity) break;
        if (byte == ';') {
            names_.push_back(std::move(name));
            // A moved-from string has no guaranteed contents, so this clear is what starts the
            // next name empty.
            name.clear();
        } else {
            name += byte;
        }
    }
}

void UserList::logIn(int index) {
    if (valid(index)) currentUser_ = names_[static_cast<std::size_t>(index)];
}

UserList::NewName UserList::check(const std::string& name) const {
    if (name.empty()) return NewName::Empty;
    // The checks run in this order, so a full list still reports Empty for an empty name but
    // ListFull ahead of a separator or length problem.
    if (UserCount() >= Capacity) return NewName::ListFull;
    if (name.find(';') != std::string::npos) return NewName::HasSeparator;
    // NameLimit counts bytes, so a name of 51 two-byte GBK characters (102 bytes) is TooLong.
    if (name.size() > NameLimit) return NewName::TooLong;
    if (!isGbkText(name)) return NewName::NotGbk;
    return NewName::Added;
}

UserList::NewName UserList::add(const std::string& name) {
    const NewName verdict = check(name);
    if (verdict != NewName::Added) return verdict;
    names_.push_back(name);
    currentUser_ = name;
    // Rewriting the whole text drops any unterminated tail that parse ignored.
    storeNames();
    return verdict;
}

UserList::Removal UserList::remove(int index) {
    if (!valid(index)) return Removal::NoSuchUser;
    if (index == 0) return Removal::SystemUser;
    // Names are compared, not positions; check lets duplicates in, so deleting any copy of the
    // current user's name logs in FallbackUser.
    if (names_[static_cast<std::size_t>(index)] == currentUser_) currentUser_ = FallbackUser;
    names_.erase(names_.begin() + index);
    storeNames();
    return Removal::Removed;
}

void UserList::storeNames() {
    usersText_.clear();
    for (const std::string& name : names_)
        usersText_ += name + ";";
}

}  // namespace quorvin::records
