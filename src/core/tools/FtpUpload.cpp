/*
 * Uploads local files to one FTP or FTPS server through libcurl's easy interface, reusing one
 * handle per FtpSession. open validates the target, builds the handle in Impl::ensureHandle and
 * logs in with a request that transfers nothing. upload then checks the folder once per handle and
 * sends the file under a dot-prefixed temporary name. Post-quote commands rename the temporary
 * file into place, and it is deleted when the upload fails. Impl's static callbacks get the Impl
 * through curl's user pointers: read feeds the file, read and progress poll the session's abort
 * flag, and debug turns protocol traffic into status lines.
 */
#include "core/tools/FtpUpload.h"

#include "core/common/WebText.h"
#include "core/tools/CurlLibrary.h"
#include "core/tools/FtpSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("FtpSession", text);
}

// Only reached once CurlLibrary::get() has succeeded in FtpSession::open.
const CurlLibrary* curl() {
    return CurlLibrary::get();
}

// A CR or LF would end an FTP command line early and start another; every field curl puts into a
// command is tested with this.
bool hasLineBreakOrNul(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(0));
}

// The host as it stands in a URL: IPv6 literals in brackets, names in their ASCII form.
QString urlHost(const QString& host) {
    const QString h = host.trimmed();
    // A colon marks an IPv6 literal. Only hex digits, colons and dots are accepted, and the result
    // is bracketed, so "::1" becomes "[::1]".
    if (h.contains(u':')) {
        for (const QChar c : h)
            if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u':' || c == u'.'))
                return {};
        return u'[' + h + u']';
    }
    // toAce gives the ASCII form of an internationalised name, and an empty result means it
    // failed. The loop then rejects anything but letters, digits, dot, hyphen and underscore, such
    // as a space or "@".
    const QString ace = QString::fromLatin1(QUrl::toAce(h));
    if (ace.isEmpty())
        return {};
    for (const QChar c : ace)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_'))
            return {};
    return ace;
}

// The folder without trailing separators ("/" stays "/").
QString trimmedFolder(const QString& folder) {
    QString dir = folder;
    // Example: "/srv/up//" becomes "/srv/up"; a lone "/" stays as it is, and "" stays empty.
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    return dir;
}

// The URL path of a name in the folder. An absolute folder starts with %2F so that the client
// changes to it from the root and not from the login folder.
QString urlPath(const QString& folder, const QString& name) {
    // Examples before encoding, for name "a.txt": folder "" gives "/a.txt", relative to the login
    // folder. Folder "/" gives "/%2Fa.txt", folder "pub/" gives "/pub/a.txt" and folder "/srv"
    // gives "/%2Fsrv/a.txt". With an empty name and folder "/srv", raw is "/srv/", which names the
    // folder itself.
    const QString dir = trimmedFolder(folder);
    QString raw;
    if (dir.isEmpty())
        raw = name;
    else if (dir == QLatin1String("/"))
        raw = u'/' + name;
    else
        raw = dir + u'/' + name;
    if (raw.startsWith(u'/'))
        return QStringLiteral("/%2F") + WebText::urlEncodePath(raw.mid(1));
    return u'/' + WebText::urlEncodePath(raw);
}

// Owns a curl string list and frees it in the destructor; an empty item list leaves list as
// nullptr, which curl treats as no commands.
struct SList {
    curl_slist* list = nullptr;
    SList() = default;
    explicit SList(const QStringList& items) {
        // curl_slist_append copies the string, so the temporary UTF-8 buffer may go away after the
        // call.
        for (const QString& s : items)
            list = curl()->slist_append(list, s.toUtf8().constData());
    }
    ~SList() { curl()->slist_free_all(list); }
};

} // namespace

bool FtpTarget::fromConnection(const FtpConnection& c, FtpTarget& out, QString* why) {
    bool ok = false;
    // Surrounding spaces are ignored; "" or "21x" fails toInt and yields the port reason.
    const int port = c.port.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        if (why)
            *why = tr("Porten skal være et tal fra 1 til 65535.");
        return false;
    }
    out.host = c.host.trimmed();
    out.port = port;
    out.user = c.user;
    out.password = c.password;
    out.folder = c.folder;
    out.tls = c.tls;
    return true;
}

// State shared by the session's methods and curl's callbacks. It lives behind the unique_ptr, so
// the this pointer given to curl stays valid for the handle's life.
struct FtpSession::Impl {
    FtpTarget target;
    std::function<void(const QString&)> status;
    FtpSession* owner = nullptr;
    CURL* h = nullptr;
    // Login succeeded on the current handle; close() resets it.
    bool opened = false;
    // The target folder was reached once on this handle; upload skips the check afterwards.
    bool folderChecked = false;
    QString base;
    // curl writes detail for a failed perform here; it is cleared before each perform so errorText
    // never shows an older message.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // The file being sent; set only around the upload's perform, because the QFile lives in
    // upload's stack frame.
    QFile* source = nullptr;
    QByteArray pending; // a protocol line not yet ended

    void report(const QString& line) {
        if (status && !line.isEmpty())
            status(line);
    }

    // Only informational text and header lines in both directions are passed on; data payloads are
    // dropped. One chunk can hold several lines, and each non-empty one becomes its own status
    // line.
    static int debug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
        auto* self = static_cast<Impl*>(user);
        if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
            return 0;
        const QByteArray chunk(data, qsizetype(size));
        for (QByteArray line : chunk.split('\n')) {
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            // The password is never shown, not even in the report of the command that sent it.
            if (type == CURLINFO_HEADER_OUT && line.toUpper().startsWith("PASS "))
                line = "PASS ****";
            self->report(QString::fromUtf8(line));
        }
        return 0;
    }

    // Returns the bytes read. Zero at end of file ends the upload. It returns CURL_READFUNC_ABORT
    // when the abort flag is set or the read fails, which makes perform fail.
    static size_t read(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        if (self->owner->aborted())
            return CURL_READFUNC_ABORT;
        const qint64 n = self->source->read(buffer, qint64(size * count));
        if (n < 0)
            return CURL_READFUNC_ABORT;
        return size_t(n);
    }

    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK; curl calls this regularly
    // because NOPROGRESS is set to 0.
    static int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Impl*>(user)->owner->aborted() ? 1 : 0;
    }

    QString errorText(CURLcode code) const {
        // An abort from the read callback surfaces as CURLE_READ_ERROR, so the abort flag tells it
        // apart from a real read failure.
        if (code == CURLE_ABORTED_BY_CALLBACK || (code == CURLE_READ_ERROR && owner->aborted()))
            return tr("Overførslen blev afbrudt.");
        const QString buf = QString::fromUtf8(errorBuffer).trimmed();
        return buf.isEmpty() ? QString::fromUtf8(curl()->easy_strerror(code)) : buf;
    }

    // Builds the handle once; later calls reuse it, and its connection, until close() frees it.
    bool ensureHandle(QString* error) {
        if (h)
            return true;
        if (!CurlLibrary::get(error))
            return false;
        h = curl()->easy_init();
        if (!h) {
            *error = tr("FTP-klienten kunne ikke startes.");
            return false;
        }
        // urlHost cannot be empty here, because open runs checkTarget before this.
        base = QStringLiteral("ftp://") + urlHost(target.host) + u':' + QString::number(target.port);
        curl()->easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        // NOSIGNAL keeps curl from using signals for its timeouts, which a worker thread requires.
        curl()->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        // Only the ftp scheme is allowed; FTPS here is explicit TLS over ftp, requested by USE_SSL
        // below.
        curl()->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
        curl()->easy_setopt(h, CURLOPT_USERNAME, target.user.toUtf8().constData());
        curl()->easy_setopt(h, CURLOPT_PASSWORD, target.password.toUtf8().constData());
        // CURLUSESSL_ALL makes the session fail unless TLS covers both the control and the data
        // connection.
        curl()->easy_setopt(h, CURLOPT_USE_SSL, long(target.tls ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        if (target.tls) {
            curl()->easy_setopt(h, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
            if (!target.caFile.isEmpty())
                curl()->easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(target.caFile).constData());
        }
        curl()->easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(target.connectTimeoutSeconds));
        curl()->easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(target.idleTimeoutSeconds));
        // With a limit of 1 byte per second over the idle time, a stalled transfer fails instead
        // of hanging.
        curl()->easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl()->easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(target.idleTimeoutSeconds));
        // SINGLECWD sends one CWD to the whole folder path, then works on the bare file name; this
        // is where a %2F-led absolute path starts from the root.
        curl()->easy_setopt(h, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        curl()->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl()->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Impl::progress);
        curl()->easy_setopt(h, CURLOPT_XFERINFODATA, this);
        curl()->easy_setopt(h, CURLOPT_READFUNCTION, &Impl::read);
        curl()->easy_setopt(h, CURLOPT_READDATA, this);
        // Large reads straight into curl's buffer: fewer calls for big files.
        curl()->easy_setopt(h, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
        // Verbose output is only turned on when a status callback exists to receive it.
        if (status) {
            curl()->easy_setopt(h, CURLOPT_VERBOSE, 1L);
            curl()->easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Impl::debug);
            curl()->easy_setopt(h, CURLOPT_DEBUGDATA, this);
        }
        return true;
    }

    // One request without a transfer: log in, change to url's folder, run the commands after it.
    CURLcode noTransfer(const QString& url, const QStringList& after = {}) {
        // The list outlives the perform and the POSTQUOTE reset below, so curl never holds a freed
        // list.
        SList post(after);
        errorBuffer[0] = 0;
        curl()->easy_setopt(h, CURLOPT_URL, url.toUtf8().constData());
        // UPLOAD off and NOBODY on: curl logs in, changes to the folder and runs the post-quote
        // commands without moving any file.
        curl()->easy_setopt(h, CURLOPT_UPLOAD, 0L);
        curl()->easy_setopt(h, CURLOPT_NOBODY, 1L);
        curl()->easy_setopt(h, CURLOPT_POSTQUOTE, post.list);
        const CURLcode rc = curl()->easy_perform(h);
        // Cleared so a later perform on the same handle does not run these commands again or touch
        // the freed list.
        curl()->easy_setopt(h, CURLOPT_POSTQUOTE, nullptr);
        return rc;
    }
};

// owner lets the static callbacks reach the session's abort flag.
FtpSession::FtpSession(FtpTarget target, std::function<void(const QString&)> status) : d(new Impl) {
    d->target = std::move(target);
    d->status = std::move(status);
    d->owner = this;
}

FtpSession::~FtpSession() {
    close();
}

QString FtpSession::checkTarget(const FtpTarget& t) {
    if (t.host.trimmed().isEmpty() || urlHost(t.host).isEmpty())
        return tr("Værtsnavnet \"%1\" er ugyldigt.").arg(t.host);
    if (t.port < 1 || t.port > 65535)
        return tr("Porten skal være et tal fra 1 til 65535.");
    if (hasLineBreakOrNul(t.user) || hasLineBreakOrNul(t.password))
        return tr("Brugernavn og password må ikke indeholde linjeskift.");
    if (hasLineBreakOrNul(t.folder))
        return tr("Mappenavnet må ikke indeholde linjeskift.");
    return {};
}

QString FtpSession::checkRemoteName(const QString& name) {
    if (name.isEmpty() || name.contains(u'/') || hasLineBreakOrNul(name))
        return tr("Filnavnet \"%1\" kan ikke sendes.").arg(name);
    return {};
}

// Examples: folder "/srv" or "/srv/" with name "a" gives "/srv/a", and "" gives "a". Only for
// display; URLs come from urlPath.
QString FtpSession::remotePath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool FtpSession::open(QString* error) {
    // Once logged in, the target checks and the login are not repeated.
    if (d->opened)
        return true;
    const QString why = checkTarget(d->target);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    QString failed;
    if (!d->ensureHandle(&failed)) {
        if (error)
            *error = failed;
        return false;
    }
    // An abort requested before login fails here without any network traffic.
    if (m_abort) {
        if (error)
            *error = d->errorText(CURLE_ABORTED_BY_CALLBACK);
        return false;
    }
    // base + "/" is the login folder, so this request only logs in.
    const CURLcode rc = d->noTransfer(d->base + u'/');
    if (rc != CURLE_OK) {
        if (error)
            *error = d->errorText(rc);
        return false;
    }
    d->opened = true;
    return true;
}

FtpSession::Result FtpSession::upload(const QString& localPath) {
    Result r;
    // Only the file name of the local path is used on the server.
    const QString name = QFileInfo(localPath).fileName();
    r.remotePath = remotePath(d->target.folder, name);
    if (QString why = checkRemoteName(name); !why.isEmpty()) {
        r.stage = Stage::Send;
        r.error = why;
        return r;
    }
    QFile file(localPath);
    // Unbuffered, so read() fills curl's buffer straight from the file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        r.stage = Stage::Send;
        r.error = tr("Filen \"%1\" kan ikke læses.").arg(localPath);
        return r;
    }
    if (!open(&r.error)) {
        r.stage = Stage::Connect;
        return r;
    }
    const QString dirUrl = d->base + urlPath(d->target.folder, QString());
    // A missing folder is reported as Stage::Folder before any data is sent. It is checked once
    // per handle and skipped when the folder is empty, which means the login folder.
    if (!d->folderChecked && !trimmedFolder(d->target.folder).isEmpty()) {
        const CURLcode rc = d->noTransfer(dirUrl);
        if (rc != CURLE_OK) {
            r.stage = Stage::Folder;
            r.error = d->errorText(rc);
            return r;
        }
        d->folderChecked = true;
    }

    // Example: "index.html" is sent as ".index.html.dererez.tmp", then RNFR/RNTO rename it after
    // the transfer.
    const QString temp = u'.' + name + QStringLiteral(".dererez.tmp");
    SList rename(QStringList{QStringLiteral("RNFR ") + temp, QStringLiteral("RNTO ") + name});
    d->source = &file;
    d->errorBuffer[0] = 0;
    curl()->easy_setopt(d->h, CURLOPT_URL, (d->base + urlPath(d->target.folder, temp)).toUtf8().constData());
    curl()->easy_setopt(d->h, CURLOPT_NOBODY, 0L);
    curl()->easy_setopt(d->h, CURLOPT_UPLOAD, 1L);
    // The declared size lets curl send the file's length with the upload.
    curl()->easy_setopt(d->h, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    curl()->easy_setopt(d->h, CURLOPT_POSTQUOTE, rename.list);
    const CURLcode rc = curl()->easy_perform(d->h);
    curl()->easy_setopt(d->h, CURLOPT_POSTQUOTE, nullptr);
    curl()->easy_setopt(d->h, CURLOPT_UPLOAD, 0L);
    d->source = nullptr;
    if (rc == CURLE_OK) {
        curl_off_t sent = 0;
        // The byte count comes from curl's own tally of what it sent.
        curl()->easy_getinfo(d->h, CURLINFO_SIZE_UPLOAD_T, &sent);
        r.ok = true;
        r.bytes = qint64(sent);
        return r;
    }
    r.error = d->errorText(rc);
    // CURLE_QUOTE_ERROR means the data arrived but the rename failed. Access denied is put down to
    // the folder. Anything else is a send failure.
    r.stage = rc == CURLE_QUOTE_ERROR            ? Stage::Rename
              : rc == CURLE_REMOTE_ACCESS_DENIED ? Stage::Folder
                                                 : Stage::Send;
    // Leave no half file behind; a server that is gone or an abort skips this.
    if (!m_abort && rc != CURLE_COULDNT_CONNECT)
        d->noTransfer(dirUrl, {QStringLiteral("*DELE ") + temp});
    return r;
}

void FtpSession::close() {
    // With no handle this returns without reporting, so a second call, or a session that never
    // opened, emits no "Disconnected.".
    if (!d || !d->h)
        return;
    curl()->easy_cleanup(d->h);
    d->h = nullptr;
    d->opened = false;
    // A later open builds a new handle, logs in and checks the folder again.
    d->folderChecked = false;
    d->report(QStringLiteral("Disconnected."));
}
