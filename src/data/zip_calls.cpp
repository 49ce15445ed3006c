#include "data/zip_calls.h"

#include <dlfcn.h>

#include <iostream>

namespace quorvin::data {

namespace {

struct OpenedCalls : ZipCalls {
    explicit OpenedCalls(void* opened) : handle(opened) {}
    ~OpenedCalls() { ::dlclose(handle); }
    OpenedCalls(const OpenedCalls&) = delete;
    OpenedCalls& operator=(const OpenedCalls&) = delete;

    void* handle;
};

// False when the library lacks the symbol.
template <typename Function>
bool bind(void* handle, const char* name, Function& to) {
    to = reinterpret_cast<Function>(::dlsym(handle, name));
    return to != nullptr;
}

}  // namespace

std::string libzipName() {
    return QUORVIN_LIBZIP_SONAME;
}

std::shared_ptr<const ZipCalls> openZipCalls(const std::string& library) {
    const auto refuse = [] {
        std::cerr << "quorvin: no sounds or animations: " << ::dlerror() << '\n';
        return nullptr;
    };
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return refuse();
    auto calls = std::make_shared<OpenedCalls>(handle);
    const bool bound =
        bind(handle, "zip_fdopen", calls->fdopen) && bind(handle, "zip_discard", calls->discard) &&
        bind(handle, "zip_name_locate", calls->name_locate) &&
        bind(handle, "zip_stat_init", calls->stat_init) &&
        bind(handle, "zip_stat_index", calls->stat_index) &&
        bind(handle, "zip_fopen_index", calls->fopen_index) &&
        bind(handle, "zip_fread", calls->fread) && bind(handle, "zip_fclose", calls->fclose);
    if (!bound) return refuse();
    return calls;
}

}  // namespace quorvin::data
