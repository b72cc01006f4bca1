/*
 * Implements lookup, which opens one dictionary folder and either lists the words under one letter
 * or looks up each given word. The folder comes from the workspace's dictionary library or from
 * the shipped Ordbog folder. lookUp prints the search result, the nearby words, and, for an exact
 * hit that has an explanation file, that file's lines. Exit codes are 2 for bad arguments or a
 * missing dictionary, 1 when some word has no exact hit, and 0 otherwise.
 */
#include "cli/CliCommand.h"

#include "core/notebooks/Dictionary.h"
#include "core/notebooks/NotebookFile.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const lookupUsage = "lookup [--workspace MAPPE] [--dictionary NAVN] ORD... | --letter BOGSTAV";

int usageError(QTextStream& err, const QString& message) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(lookupUsage)) << "\n";
    return 2;
}

// Prints the count and then each word indented by two spaces.
void printWords(QTextStream& out, const QStringList& words) {
    out << "Ord fra ordbogen: " << words.size() << "\n";
    for (const QString& w : words)
        out << "  " << w << "\n";
}

// The look-up of the dictionary window: an exact find shows the word's explanation.
bool lookUp(const Dictionary& d, const QString& word, QTextStream& out, QTextStream& err) {
    const Dictionary::Found f = d.lookup(word);
    out << "Ord: " << word << "\n";
    out << "Fundet i ordbog: " << (f.exact ? "ja" : "nej") << "\n";
    // Without an exact hit the nearest word found is shown; when there is none, the line ends
    // after the colon.
    const QString found = f.exact ? word : f.found;
    out << "Fundet ord:" << (found.isEmpty() ? QString() : u' ' + found) << "\n";
    printWords(out, f.words);
    if (f.exact) {
        const QString file = d.explanationFile(word);
        // A read error goes to err, and the lines of whatever text came back are still printed.
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            NotebookFile nf(file);
            QString text, error;
            if (!nf.readText(text, &error))
                err << error << "\n";
            const QStringList lines = TextFile::splitLines(text);
            out << "Forklaring: " << lines.size() << "\n";
            for (const QString& l : lines)
                out << "  " << l << "\n";
        }
    }
    return f.exact;
}

int runLookup(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString workspace, name = QStringLiteral("Normal"), letter;
    bool letterGiven = false;
    QStringList words;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--workspace") && i + 1 < args.size()) {
            workspace = args.at(++i);
        } else if (a == QLatin1String("--dictionary") && i + 1 < args.size()) {
            name = args.at(++i);
        } else if (a == QLatin1String("--letter") && i + 1 < args.size()) {
            letter = args.at(++i);
            letterGiven = true;
        } else if (a == QLatin1String("--")) {
            words += args.mid(i + 1);
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a));
        } else {
            words.append(a);
        }
    }
    // Exactly one of the two is required: words together with --letter, or neither, is a usage
    // error.
    if (letterGiven == !words.isEmpty())
        return usageError(err, tr("Angiv enten ord eller --letter."));
    for (const QString& w : std::as_const(words)) {
        if (w.isEmpty())
            return usageError(err, tr("Et ord er tomt."));
    }
    int letterNo = -1;
    if (letterGiven) {
        // The letter must be a single character that letterOf knows; anything else gives -1.
        letterNo = letter.size() == 1 ? Dictionary::letterOf(letter.at(0)) : -1;
        if (letterNo < 0)
            return usageError(err, tr("Ukendt bogstav: %1").arg(letter));
    }
    // checkName must return the name unchanged, so any name it would alter counts as a dictionary
    // that does not exist.
    if (Notebooks::checkName(name) != name) {
        err << tr("Ordbogen \"%1\" findes ikke.").arg(name) << "\n";
        return 2;
    }
    QString library;
    if (!workspace.isEmpty()) {
        LinuxPlatform platform;
        library = Workspace(platform, workspace).ordbogBib();
    } else {
        library = Workspace::shippedProgramDir() + QStringLiteral("/Ordbog/");
    }
    const QString folder = QDir(library).filePath(name);
    if (!QFileInfo(folder).isDir()) {
        err << tr("Ordbogen \"%1\" findes ikke.").arg(name) << "\n";
        return 2;
    }
    Dictionary d;
    QStringList problems;
    // The problems found while opening are printed to err, but the command goes on.
    d.open(folder, false, &problems);
    for (const QString& p : std::as_const(problems))
        err << p << "\n";

    if (letterGiven) {
        out << "Bogstav: " << Dictionary::letterCaption(letterNo) << "\n";
        printWords(out, d.words(letterNo));
        return 0;
    }
    bool all = true;
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            out << "\n";
        // lookUp is called before the &&, so every word is looked up even after a miss.
        all = lookUp(d, words.at(i), out, err) && all;
    }
    return all ? 0 : 1;
}

const CliRegistration lookupCommand({"lookup", "slå ord op i en ordbog", &runLookup});

} // namespace
