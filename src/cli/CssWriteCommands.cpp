// `dererez-cli write css|design|tekst`: the CSS box, the design box and the text box on a document
// in memory.
#include "cli/WriteCommand.h"

#include "core/css/CssBox.h"
#include "core/css/DesignBox.h"
#include "core/css/FontBox.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Every command file translates under the same "dererez-cli" context, so one translation catalogue
// serves them all.
QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

// Ties a command-line word to the CssBox command it writes.
struct CssCommand {
    const char* name;
    CssBox::Command command;
};

// runCss searches this table in order; its names must match the words listed in cssReg's summary.
const CssCommand cssCommands[] = {
    {"bokstype", CssBox::Command::Bokstype},
    {"ramme", CssBox::Command::Ramme},
    {"boksskygge", CssBox::Command::Boksskygge},
    {"baggrundsfarve", CssBox::Command::Baggrundsfarve},
    {"position", CssBox::Command::Position},
    {"margin-og-padding", CssBox::Command::MarginOgPadding},
    {"tekstegenskaber", CssBox::Command::Tekstegenskaber},
    {"valgte", CssBox::Command::Valgte},
    {"rulletekst", CssBox::Command::Rulletekst},
    {"starwars", CssBox::Command::Starwars},
    {"artikelkolonne", CssBox::Command::Artikelkolonne},
};

// The pages that have example buttons and preview commands; their order here is the order in which
// examples are applied.
const CssBox::Page pages[] = {CssBox::Page::Kontainer, CssBox::Page::Rulletekst, CssBox::Page::Starwars,
                              CssBox::Page::Artikelkolonne};

// The text stream is flushed first so text already queued reaches stdout before the raw bytes;
// writing the bytes with fwrite keeps the text stream's encoding off them. `printed` tells the
// caller output was made.
void printBytes(WriteContext& c, const QByteArray& bytes) {
    c.out.flush();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    c.printed = true;
}

// Works in three passes on one CssBox: examples, then fields, then exactly one command, so a field
// given on the command line overrides what an example set.
int runCss(WriteRequest& r, WriteContext& c) {
    CssBox box;
    // Example buttons first, then the fields in command-line order.
    for (CssBox::Page p : pages) {
        const QString key = QStringLiteral("example.") + CssBox::pageKey(p);
        if (!r.has(key))
            continue;
        bool ok = true;
        const qint64 n = r.takeNumber(key, 0, &ok);
        // An example number counts from 1: with exampleCount 4, only 1 to 4 pass, and 0 or 5 is a
        // usage error.
        if (!ok || n < 1 || n > CssBox::exampleCount(p))
            return writeUsageError(c.err, tr("Ugyldigt eksempel: %1").arg(key));
        box.example(p, int(n));
    }
    // The loop runs over a copy because take() is called inside it; keys that are not CssBox
    // fields are left in the request.
    const auto pairs = r.values;
    for (const auto& [key, value] : pairs) {
        if (!CssBox::field(key))
            continue;
        if (!box.set(key, value))
            return writeUsageError(c.err, tr("Ugyldig værdi: %1=%2").arg(key, value));
        r.take(key);
    }
    for (CssBox::Page p : pages) {
        // A preview command is "preview-" followed by a page key; its lines are printed as bytes
        // instead of written to the document.
        if (r.command != QStringLiteral("preview-") + CssBox::pageKey(p))
            continue;
        QStringList lines;
        QString message;
        if (!box.previewLines(p, lines, &message)) {
            c.prompter.inform(message);
            return 1;
        }
        printBytes(c, CssBox::previewBytes(lines));
        return 0;
    }
    for (const CssCommand& cmd : cssCommands) {
        if (r.command != QLatin1String(cmd.name))
            continue;
        // An empty message means the write succeeded; any text is shown through the prompter and
        // the exit code is 1.
        const QString message = box.write(cmd.command, c.taginf);
        if (!message.isEmpty()) {
            c.prompter.inform(message);
            return 1;
        }
        return 0;
    }
    return writeUsageError(c.err, tr("Ukendt kommando: %1").arg(r.command));
}

// The settings file is loaded first, so the style-code flag given on the command line wins over
// it; the flag defaults to true when absent.
int runDesign(WriteRequest& r, WriteContext& c) {
    DesignBox box;
    if (!r.settingsFile.isEmpty())
        box.load(r.settingsFile);
    bool ok = true;
    box.styleKode = r.takeFlag(QStringLiteral("Medtag style-kode"), true, &ok);
    if (!ok)
        return writeUsageError(c.err, tr("Ugyldig værdi for Medtag style-kode"));
    QString message;
    QStringList lines;
    bool lastWithoutBreak = false;
    if (r.command == QLatin1String("css")) {
        lines = box.cssLines(&message);
        // Only the css command can end without a final line break, and only when style code is
        // included.
        lastWithoutBreak = box.styleKode;
    } else if (r.command == QLatin1String("flex")) {
        lines = box.flexLines(&message);
    } else if (r.command == QLatin1String("flex-bredde")) {
        lines = box.flexBreddeLines(&message);
    } else {
        return writeUsageError(c.err, tr("Ukendt kommando: %1").arg(r.command));
    }
    if (!message.isEmpty()) {
        c.prompter.inform(message);
        return 1;
    }
    DesignBox::write(c.taginf, lines, lastWithoutBreak);
    return 0;
}

// Only "udskriv" is known; without a text file the box writes the word "Eksempel".
int runTekst(WriteRequest& r, WriteContext& c) {
    if (r.command != QLatin1String("udskriv"))
        return writeUsageError(c.err, tr("Ukendt kommando: %1").arg(r.command));
    FontBox box;
    if (!r.settingsFile.isEmpty())
        box.load(r.settingsFile);
    QString text = QStringLiteral("Eksempel");
    if (r.hasText) {
        TextFile::Decoded d;
        QString error;
        if (!TextFile::read(r.textFile, d, &error)) {
            c.err << error << "\n";
            // An unreadable text file exits with 2, the code used for bad input, while a failure
            // reported by a box exits with 1.
            return 2;
        }
        text = d.text;
    }
    box.write(c.taginf, text);
    return 0;
}

// The second field lists each box's commands for --help.
const WriteBoxRegistration
    cssReg({"css",
            "bokstype ramme boksskygge baggrundsfarve position margin-og-padding "
            "tekstegenskaber valgte rulletekst starwars artikelkolonne preview-kontainer "
            "preview-rulletekst preview-starwars preview-artikelkolonne",
            &runCss});
const WriteBoxRegistration designReg({"design", "css flex flex-bredde", &runDesign});
const WriteBoxRegistration tekstReg({"tekst", "udskriv", &runTekst});

} // namespace
