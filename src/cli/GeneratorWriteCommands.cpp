/*
 * Runs the generator boxes (table, list, links, media, character codes) from the command line.
 * Each runner makes its box, reads the settings file when one is given, takes and checks the
 * request's keys, then dispatches on r.command and lets the box write through c.taginf. Runners
 * return 0 when the box wrote, 1 when the box gave a message, which is shown through the prompter,
 * and 2 on a bad key value. Each WriteBoxRegistration pairs a box name with its space-separated
 * commands and its runner.
 */
#include "cli/WriteCommand.h"

#include "core/editor/Editor.h"
#include "core/generators/CharCodes.h"
#include "core/generators/LinkBox.h"
#include "core/generators/ListBox.h"
#include "core/generators/MediaBox.h"
#include "core/generators/TableBox.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

int unknownCommand(WriteRequest& r, WriteContext& c) {
    // Returns whatever writeUsageError returns, after naming both the box and the command.
    return writeUsageError(c.err, tr("Ukendt kommando: %1 %2").arg(r.box, r.command));
}

// 1 with the message shown, 0 when the command wrote.
int shown(WriteContext& c, const QString& message) {
    // An empty message from a box means it wrote; any text means it refused and explains why.
    if (message.isEmpty())
        return 0;
    c.prompter.inform(message);
    return 1;
}

// A flag key: 0|1, else a usage error.
bool flag(WriteRequest& r, WriteContext& c, const QString& key, bool& value) {
    // The present value goes to takeFlag as its fallback, so what the settings file set is the
    // starting point; a value other than 0 or 1 clears ok.
    bool ok = true;
    value = r.takeFlag(key, value, &ok);
    if (!ok)
        writeUsageError(c.err, tr("%1 skal være 0 eller 1.").arg(key));
    return ok;
}

// A count or size key: digits only, else a usage error. The box checks the size itself.
bool digits(WriteRequest& r, WriteContext& c, const QString& key, QString& value) {
    // An absent key leaves value as it was, though take is still called on it. An empty value
    // passes, since the loop then checks nothing, and sets value to "".
    if (!r.has(key)) {
        r.take(key);
        return true;
    }
    const QString v = r.take(key);
    for (const QChar ch : v)
        if (ch < u'0' || ch > u'9') {
            writeUsageError(c.err, tr("%1 skal være et helt tal: %2").arg(key, v));
            return false;
        }
    value = v;
    return true;
}

// A comma list of names from known; sets the bits in order of known.
bool tagSet(WriteRequest& r, WriteContext& c, const QStringList& known, unsigned& bits) {
    const QString v = r.take(QStringLiteral("tags"));
    // Bit i is set for the name at index i of known: with known {"a","b","c"}, "c, a" sets 0b101.
    // Empty parts are skipped, names are trimmed, and the bits are ORed into those already set.
    for (const QString& t : v.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype i = known.indexOf(t.trimmed());
        if (i < 0) {
            writeUsageError(c.err, tr("Ukendt tag: %1").arg(t));
            return false;
        }
        bits |= 1u << i;
    }
    return true;
}

int runSkema(WriteRequest& r, WriteContext& c) {
    TableBox box;
    if (!r.settingsFile.isEmpty())
        box.readSettings(r.settingsFile);
    // The settings file's caption stays unless the request gives one.
    box.caption = r.take(QStringLiteral("caption"), box.caption);
    if (r.command == QLatin1String("tabel"))
        return shown(c, box.writeTable(c.taginf));
    if (r.command == QLatin1String("css"))
        return shown(c, box.writeCss(c.taginf));
    return unknownCommand(r, c);
}

int runListe(WriteRequest& r, WriteContext& c) {
    ListBox box;
    if (!r.settingsFile.isEmpty())
        box.readSettings(r.settingsFile);
    if (r.command == QLatin1String("liste"))
        return shown(c, box.writeList(c.taginf));
    if (r.command == QLatin1String("optgroup"))
        return shown(c, box.writeOptgroup(c.taginf));
    if (r.command == QLatin1String("css"))
        return shown(c, box.writeCss(c.taginf));
    return unknownCommand(r, c);
}

int runLinks(WriteRequest& r, WriteContext& c) {
    LinkBox box;
    if (!r.settingsFile.isEmpty())
        box.readSettings(r.settingsFile);
    if (r.has(QStringLiteral("kind"))) {
        const QString k = r.take(QStringLiteral("kind"));
        // kind is the caption's index in kindCaptions; an unknown caption gives -1 and a usage
        // error.
        box.kind = int(LinkBox::kindCaptions().indexOf(k));
        if (box.kind < 0)
            return writeUsageError(c.err, tr("Ukendt linktype: %1").arg(k));
    }
    // tagSet has already printed its error, so only the exit code is left to return.
    if (!tagSet(r, c, LinkBox::tagNames(), box.tags))
        return 2;
    box.link = r.take(QStringLiteral("Link"));
    box.text = r.take(QStringLiteral("Tekst"));
    // Stops at the first bad key, so later keys are not checked.
    if (!digits(r, c, QStringLiteral("Antal a-koder"), box.count) ||
        !flag(r, c, QStringLiteral("Medtag target"), box.withTarget) ||
        !flag(r, c, QStringLiteral("Medtag style-kode"), box.styleCode))
        return 2;
    if (r.has(QStringLiteral("target"))) {
        box.target = r.take(QStringLiteral("target"));
        if (!LinkBox::targetValues().contains(box.target))
            return writeUsageError(c.err, tr("Ukendt target: %1").arg(box.target));
    }
    if (r.command == QLatin1String("links"))
        return shown(c, box.writeLinks(c.taginf));
    if (r.command == QLatin1String("css")) {
        box.writeCss(c.taginf);
        return 0;
    }
    return unknownCommand(r, c);
}

int runMedie(WriteRequest& r, WriteContext& c) {
    MediaBox box;
    if (!r.settingsFile.isEmpty())
        box.readSettings(r.settingsFile);
    const QString element = r.take(QStringLiteral("element"), QStringLiteral("audio"));
    // A missing element means audio; any name other than audio, video or img maps to -1.
    box.element = element == QLatin1String("audio")   ? MediaBox::Audio
                  : element == QLatin1String("video") ? MediaBox::Video
                  : element == QLatin1String("img")   ? MediaBox::Img
                                                      : -1;
    if (box.element < 0)
        return writeUsageError(c.err, tr("Ukendt element: %1").arg(element));
    if (!tagSet(r, c, MediaBox::tagNames(), box.tags))
        return 2;
    // All seven keys, src, alt and title included, are 0|1 switches here, because flag takes a
    // bool.
    for (auto [key, field] : {std::pair{"autoplay", &box.autoplay},
                              {"controls", &box.controls},
                              {"loop", &box.loop},
                              {"muted", &box.muted},
                              {"src", &box.src},
                              {"alt", &box.alt},
                              {"title", &box.title}})
        if (!flag(r, c, QString::fromLatin1(key), *field))
            return 2;
    // Giving preload at all switches it on. The value is stored first and then must be one of
    // preloadValues.
    if (r.has(QStringLiteral("preload"))) {
        box.preload = true;
        box.preloadValue = r.take(QStringLiteral("preload"));
        if (!MediaBox::preloadValues().contains(box.preloadValue))
            return writeUsageError(c.err, tr("Ukendt preload-værdi: %1").arg(box.preloadValue));
    }
    // Presence is read before digits takes the keys, so width and height are switched on by the
    // key alone, even with an empty value.
    box.widthOn = r.has(QStringLiteral("width"));
    box.heightOn = r.has(QStringLiteral("height"));
    if (!digits(r, c, QStringLiteral("width"), box.width) ||
        !digits(r, c, QStringLiteral("height"), box.height))
        return 2;
    if (r.has(QStringLiteral("poster"))) {
        box.posterOn = true;
        box.poster = r.take(QStringLiteral("poster"));
    }
    box.file = r.take(QStringLiteral("file"));
    // The command is checked only after every key, so a bad key value is reported before an
    // unknown command.
    if (r.command != QLatin1String("udskriv"))
        return unknownCommand(r, c);
    // The media file is written relative to the document's folder, or to the current folder when
    // no document is named.
    const QString folder = r.docFile.isEmpty() ? QDir::currentPath() : QFileInfo(r.docFile).absolutePath();
    return shown(c, box.write(c.taginf, folder));
}

int runTegn(WriteRequest& r, WriteContext& c) {
    CharCodes box;
    if (!r.settingsFile.isEmpty())
        box.readSettings(r.settingsFile);
    QString file = r.take(QStringLiteral("fil"), QStringLiteral("blandet.txt"));
    // A bare name is looked up in the shipped Dir/Unicode folder: "x.txt" becomes the program
    // folder plus "/Dir/Unicode/x.txt"; any name with a slash is used as given.
    if (!file.contains(u'/'))
        file = Workspace::shippedProgramDir() + QStringLiteral("/Dir/Unicode/") + file;
    bool font = false, space = false, newLine = false;
    if (!flag(r, c, QStringLiteral("Med fontdefinition"), font) ||
        !flag(r, c, QStringLiteral("Mellemrum efter tegnet"), space) ||
        !flag(r, c, QStringLiteral("Flyt kursor til ny linje"), newLine))
        return 2;
    QString entry;
    const bool hasEntry = r.has(QStringLiteral("entry"));
    if (!digits(r, c, QStringLiteral("entry"), entry))
        return 2;
    const bool hasText = r.has(QStringLiteral("tekst"));
    QString text = r.take(QStringLiteral("tekst"));
    if (r.command != QLatin1String("udskriv"))
        return unknownCommand(r, c);
    // A file that cannot be loaded is reported directly on err, not through the prompter, and
    // gives 2.
    if (!box.load(file)) {
        c.err << tr("Filen \"%1\" kan ikke læses.").arg(file) << "\n";
        return 2;
    }
    // The entry is used only when no tekst key is given, so tekst wins. An entry that is empty or
    // does not fit an int reaches textFor as -1.
    if (hasEntry && !hasText) {
        QString message;
        bool ok = false;
        const int n = entry.toInt(&ok);
        text = box.textFor(ok ? n : -1, font, space, &message);
        if (!message.isEmpty())
            return shown(c, message);
    }
    // With neither entry nor tekst, the text written is empty.
    CharCodes::write(c.taginf, text, newLine);
    return 0;
}

const WriteBoxRegistration skema({"skema", "tabel css", &runSkema});
const WriteBoxRegistration liste({"liste", "liste optgroup css", &runListe});
const WriteBoxRegistration links({"links", "links css", &runLinks});
const WriteBoxRegistration medie({"medie", "udskriv", &runMedie});
const WriteBoxRegistration tegn({"tegn", "udskriv", &runTegn});

} // namespace
