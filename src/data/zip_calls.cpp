/*
 * Opens libzip by file name at run time and fills a ZipCalls with its functions. The object handed
 * out is an OpenedCalls that also owns the opened library, so the library object lives exactly as
 * long as some holder of the calls does.
 */
#include "data/zip_calls.h"

#include <iostream>

#include "ui/shared_library.h"

namespace quorvin::data {

namespace {

// Deriving from ZipCalls lets a shared_ptr<const ZipCalls> carry the library handle along with the
// function pointers bound from it.
struct OpenedCalls : ZipCalls {
    explicit OpenedCalls(std::unique_ptr<ui::SharedLibrary> opened) : library(std::move(opened)) {}

    std::unique_ptr<ui::SharedLibrary> library;
};

}  // namespace

std::string libzipName() {
    return QUORVIN_LIBZIP_SONAME;
}

std::shared_ptr<const ZipCalls> openZipCalls(const std::string& library) {
    std::string error;
    auto opened = ui::SharedLibrary::open(library, error);
    if (opened) {
        auto calls = std::make_shared<OpenedCalls>(std::move(opened));
        const ui::SharedLibrary& lib = *calls->library;
        // The && chain stops at the first symbol that will not bind; calls is then dropped
        // together with its library, and error keeps that bind's message.
        if (lib.bind("zip_fdopen", calls->fdopen, error) &&
            lib.bind("zip_discard", calls->discard, error) &&
            lib.bind("zip_name_locate", calls->name_locate, error) &&
            lib.bind("zip_stat_init", calls->stat_init, error) &&
            lib.bind("zip_stat_index", calls->stat_index, error) &&
            lib.bind("zip_fopen_index", calls->fopen_index, error) &&
            lib.bind("zip_fread", calls->fread, error) &&
            lib.bind("zip_fclose", calls->fclose, error))
            return calls;
    }
    // Reached both when the library will not open and when a bind fails.
    std::cerr << "quorvin: no sounds or animations: " << error << '\n';
    return nullptr;
}

}  // namespace quorvin::data
