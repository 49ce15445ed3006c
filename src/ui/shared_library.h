#pragma once

#include <memory>
#include <string>

namespace quorvin::ui {

// A shared library opened by name or path while the program runs, for what only some runs
// need: loading it at start would cost every run its pages and relocations. Closed when the
// last holder lets it go.
class SharedLibrary {
  public:
    // The library, or nothing with the loader's reason in `error`.
    static std::unique_ptr<SharedLibrary> open(const std::string& file, std::string& error);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Binds `to` to the library's function of that name; false with the reason in `error`
    // when the library lacks it.
    template <typename Function>
    bool bind(const char* name, Function& to, std::string& error) const {
        to = reinterpret_cast<Function>(symbol(name, error));
        return to != nullptr;
    }

  private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* symbol(const char* name, std::string& error) const;

    void* handle_;
};

}  // namespace quorvin::ui
