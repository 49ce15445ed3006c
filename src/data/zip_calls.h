#pragma once

#include <zip.h>

#include <memory>
#include <string>

namespace quorvin::data {

// The libzip calls the resource libraries make, from libzip opened by name at their first
// fetch. Linked to the program, libzip would be loaded into every run with the crypto library
// it needs (a millisecond of loading and 1.5 MB of pages), though the idle window fetches no
// resource.
struct ZipCalls {
    decltype(&::zip_fdopen) fdopen;
    decltype(&::zip_discard) discard;
    decltype(&::zip_name_locate) name_locate;
    decltype(&::zip_stat_init) stat_init;
    decltype(&::zip_stat_index) stat_index;
    decltype(&::zip_fopen_index) fopen_index;
    decltype(&::zip_fread) fread;
    decltype(&::zip_fclose) fclose;
};

// The shared library the program was built against, by its file name.
std::string libzipName();

// The calls of the shared library of that file name, which stays open while they are held;
// nothing when it cannot be opened or lacks a call, said on standard error.
std::shared_ptr<const ZipCalls> openZipCalls(const std::string& library = libzipName());

}  // namespace quorvin::data
