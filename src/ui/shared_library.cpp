/*
 * Wraps the POSIX dynamic loader: libraries load with every symbol resolved at once and kept out
 * of the global namespace, and the destructor releases the handle.
 */
#include "ui/shared_library.h"

#include <dlfcn.h>

namespace quorvin::ui {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& file, std::string& error) {
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = ::dlerror();
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() {
    ::dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name, std::string& error) const {
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (address == nullptr) error = ::dlerror();
    return address;
}

}  // namespace quorvin::ui
