#pragma once

#include <curl/curl.h>

#include <QString>

// libcurl, loaded on first use. Linking it would load its dependency tree (TLS, Kerberos, LDAP,
// SSH ...) into every start of the editor and of each command-line run, though only an upload
// needs it.
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* handle);
    const char* (*easy_strerror)(CURLcode code);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);

    // The loaded and initialised library, or nullptr with the reason in `error`. Thread-safe; the
    // library stays loaded for the rest of the process.
    static const CurlLibrary* get(QString* error = nullptr);
};
