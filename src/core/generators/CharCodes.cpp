/*
 * Backs the character code box. A fixed table names the category files. A loaded file is kept as
 * lines, where even lines are the entries shown and each following odd line is the HTML text
 * written for it. `textFor` builds that text, optionally in a span and with a trailing space, and
 * `write` inserts it into the editor. The box position is stored as two integers.
 */
#include "core/generators/CharCodes.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("CharCodes", text);
}
// Far beyond any character table; a larger file is not one.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;
} // namespace

QList<CharCodes::Category> CharCodes::categories() {
    // Each row is the button text, its translated hint and the category file name.
    return {
        {QStringLiteral("B"), tr("Blandede tegn"), QStringLiteral("blandet.txt")},
        {QStringLiteral("1"), tr("Tal i cirkler"), QStringLiteral("tal.txt")},
        {QStringLiteral("A"), tr("Bogstaver i cirkler"), QStringLiteral("bogstaver.txt")},
        {QStringLiteral("ß"), tr("Det græske alfabet"), QStringLiteral("det græske alfabet.txt")},
        {QStringLiteral("IV"), tr("Romertal"), QStringLiteral("romertal.txt")},
        {QStringLiteral("½"), tr("Brøker og super/sub-script"), QStringLiteral("brøker og script.txt")},
        {QStringLiteral("±"), tr("Matematiske tegn"), QStringLiteral("matematik.txt")},
        {QStringLiteral("S"), tr("Skak og kort"), QStringLiteral("skak og kort.txt")},
    };
}

QString CharCodes::spanStart() {
    return QStringLiteral("<span style=\"font-family: Arial; font-size: 18pt\">");
}

bool CharCodes::load(const QString& path) {
    const QFileInfo info(path);
    // A non-file or oversized path fails before reading; lines keeps its old content.
    if (!info.isFile() || info.size() > maxFileSize)
        return false;
    TextFile::Decoded d;
    if (!TextFile::read(path, d))
        return false;
    QString t = d.text;
    // CRLF is replaced before lone CR, so "a\r\nb\rc" becomes "a\nb\nc" and never gives an empty
    // line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList l = t.split(u'\n');
    // A trailing newline leaves an empty last piece, and empty text splits into one empty string;
    // both are dropped.
    if (t.endsWith(u'\n') || t.isEmpty())
        l.removeLast();
    lines = l;
    return true;
}

QStringList CharCodes::entries() const {
    QStringList out;
    out.reserve(lines.size() / 2 + 1);
    // With an odd line count the last entry has no code line, and textFor reports it missing.
    for (qsizetype i = 0; i < lines.size(); i += 2)
        out << lines.at(i);
    return out;
}

QString CharCodes::missingCodeMessage() {
    return tr("Tegnfilen mangler koden til det valgte tegn.");
}

QString CharCodes::textFor(int n, bool font, bool space, QString* message) const {
    // message must not be null; it is cleared on every call.
    message->clear();
    const qsizetype code = 2 * qsizetype(n) + 1;
    if (n < 0 || code >= lines.size()) {
        *message = missingCodeMessage();
        return {};
    }
    QString s;
    if (font)
        s += spanStart();
    s += lines.at(code);
    if (space)
        s += QStringLiteral("&nbsp;");
    // The span closes after the &nbsp;, so the space gets the same font.
    if (font)
        s += QStringLiteral("</span>");
    return s;
}

void CharCodes::write(Tinfotag& taginf, const QString& text, bool newLine) {
    Editor* e = taginf.editor();
    if (!e)
        return;
    // step lives until the function returns, so it spans the whole insertion.
    UndoStep step(*e);
    if (newLine)
        taginf.InsertLine(text, true, true, true);
    else
        taginf.UdskrivKode(text, QString());
}

void CharCodes::readSettings(const QString& path) {
    SettingsReader r(path);
    // Read in the order writeSettings writes them; left is only read after top was.
    if (r.exists() && r.integer(top))
        r.integer(left);
}

bool CharCodes::writeSettings(const QString& path, QString* error) const {
    return SettingsWriter().integer(top).integer(left).save(path, error);
}
