/*
 * Loads libcurl at run time with dlopen, fills a CurlLibrary table with the functions the upload
 * code calls, and initialises curl's global state. CurlLibrary::get runs load() once through a
 * function-local static and then hands out either that table or nullptr with the stored reason.
 */
#include "core/tools/CurlLibrary.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace {

// One load attempt; a non-empty error means api may be partly filled and must not be used.
struct Loaded {
    CurlLibrary api{};
    QString error;
};

// On a missing symbol this writes a message naming it and returns false, so the && chain in load()
// stops at the first gap and keeps that name.
template <typename F> bool resolve(void* lib, const char* name, F& slot, QString& error) {
    slot = reinterpret_cast<F>(dlsym(lib, name));
    if (!slot)
        error = QCoreApplication::translate("FtpSession", "libcurl mangler funktionen %1.")
                    .arg(QString::fromLatin1(name));
    return slot != nullptr;
}

Loaded load() {
    Loaded out;
    // The soname the headers were built against: its interface is the one compiled in.
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        out.error = QCoreApplication::translate(
            "FtpSession",
            "FTP-overførsel kræver libcurl, som ikke kunne indlæses (installér pakken libcurl4).");
        return out;
    }
    CurlLibrary& a = out.api;
    const bool ok = resolve(lib, "curl_global_init", a.global_init, out.error) &&
                    resolve(lib, "curl_easy_init", a.easy_init, out.error) &&
                    resolve(lib, "curl_easy_setopt", a.easy_setopt, out.error) &&
                    resolve(lib, "curl_easy_perform", a.easy_perform, out.error) &&
                    resolve(lib, "curl_easy_getinfo", a.easy_getinfo, out.error) &&
                    resolve(lib, "curl_easy_cleanup", a.easy_cleanup, out.error) &&
                    resolve(lib, "curl_easy_strerror", a.easy_strerror, out.error) &&
                    resolve(lib, "curl_slist_append", a.slist_append, out.error) &&
                    resolve(lib, "curl_slist_free_all", a.slist_free_all, out.error);
    if (!ok) {
        // The partial pointers stay in out.api, but get() refuses them because error is set.
        dlclose(lib);
        return out;
    }
    // Once per process, before any handle, as curl requires.
    if (a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        out.error = QCoreApplication::translate("FtpSession", "libcurl kunne ikke startes.");
    return out;
}

} // namespace

const CurlLibrary* CurlLibrary::get(QString* error) {
    // C++ initialises a function-local static exactly once, even with concurrent first callers, so
    // global_init runs once per process.
    static const Loaded loaded = load();
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}
