// The user list: any stored text parses, and any sequence of additions, deletions and log-ins
// keeps the list and its stored text in step. The input is the stored text, a NUL, then the
// operations: 'a' adds the name up to the next NUL, 'd' deletes and 'l' logs in the user at
// the index of the next byte.
#include <string>

#include "records/users.h"
#include "scratch_folder.h"

namespace records = quorvin::records;
using quorvin::fuzz::require;

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + ";";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    std::string usersText = input.substr(0, split);
    std::string currentUser = "abc";
    records::UserList users(usersText, currentUser);
    users.parse();
    require(users.UserCount() <= records::UserList::Capacity, "the list keeps its capacity");

    bool edited = false;
    for (std::size_t i = split + 1; i + 1 < input.size(); i += 2) {
        const char op = input[i];
        const int index = static_cast<unsigned char>(input[i + 1]);
        const int before = users.UserCount();
        if (op == 'a') {
            const std::size_t end = std::min(input.find('\0', i + 1), input.size());
            const std::string name = input.substr(i + 1, end - i - 1);
            const auto verdict = users.add(name);
            require(
                (verdict == records::UserList::NewName::Added) == (users.UserCount() == before + 1),
                "only an added name grows the list");
            if (verdict == records::UserList::NewName::Added) {
                require(users.CurrentUser() == name, "an added user is logged in");
                edited = true;
            }
            i = end - 1;
        } else if (op == 'd') {
            const std::string removed = index < before ? users.UserNames()[index] : "";
            const bool wasCurrent = index < before && removed == users.CurrentUser();
            const auto verdict = users.remove(index);
            require((verdict == records::UserList::Removal::Removed) ==
                        (users.UserCount() == before - 1),
                    "only a removal shrinks the list");
            if (verdict == records::UserList::Removal::Removed && wasCurrent)
                require(users.CurrentUser() == records::UserList::FallbackUser,
                        "deleting the current user logs in the fallback");
            require(verdict != records::UserList::Removal::Removed || index != 0,
                    "the system user stays");
            edited = edited || verdict == records::UserList::Removal::Removed;
        } else if (op == 'l') {
            users.logIn(index);
            if (index < before)
                require(users.CurrentUser() == users.UserNames()[index], "logged in");
        }
        require(users.UserCount() <= records::UserList::Capacity, "the list keeps its capacity");
    }
    // Once a name was added or removed, its text is written from the names; parsed again, it gives
    // the same names.
    if (edited) {
        require(users.UsersText() == joined(users.UserNames()), "the text holds the names");
        std::string copy = users.UsersText();
        std::string someone;
        records::UserList reread(copy, someone);
        reread.parse();
        require(reread.UserNames() == users.UserNames(), "the stored list reads back the same");
    }
    return 0;
}
