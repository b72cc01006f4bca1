#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Editor;
class Tinfotag;
class ScriptedPrompter;
class QTextStream;

// `dererez-cli write BOX COMMAND ...` runs one box command on an in-memory document. The common part
// (document, caret, output, exit codes) lives in WriteCommands.cpp; each box registers its own runner
// with a static WriteBoxRegistration in its own source file.
//
// Exit codes of a runner: 0 written (or nothing to write), 1 the command showed a message instead
// (left in the prompter), 2 a usage error (already written to err).
struct WriteRequest {
    QString box;
    QString command;
    QString docFile;      // --doc, empty for an empty document
    QString settingsFile; // --settings, empty: the box's defaults
    QString textFile;     // --text, empty when not given
    bool hasText = false;

    // KEY=VALUE pairs in command-line order. A runner takes the keys it knows; any key left over is
    // a usage error, reported by the common part.
    QList<QPair<QString, QString>> values;

    bool has(const QString& key) const;
    // The last value given for key (later pairs win); consumes every pair of that key.
    QString take(const QString& key, const QString& fallback = {});
    // A 0|1 flag; false with *ok = false when the value is something else.
    bool takeFlag(const QString& key, bool fallback, bool* ok);
    // A whole number; *ok = false when the value holds anything but an optional sign and digits.
    qint64 takeNumber(const QString& key, qint64 fallback, bool* ok);
    // Keys given but not taken, in order.
    QStringList leftover() const;

private:
    QStringList m_taken;
};

struct WriteContext {
    Editor& editor;
    Tinfotag& taginf;
    ScriptedPrompter& prompter; // messages shown by the command end up in prompter.messages
    QTextStream& out;           // only for runners that print something other than the document
    QTextStream& err;
    bool printed = false; // set by a runner that wrote its own output to out
};

struct WriteBox {
    const char* name;
    const char* commands; // blank-separated, for the usage text
    int (*run)(WriteRequest& request, WriteContext& context);
};

struct WriteBoxRegistration {
    explicit WriteBoxRegistration(const WriteBox& box);
};

// Writes a usage error naming the box's commands; returns 2.
int writeUsageError(QTextStream& err, const QString& message);
