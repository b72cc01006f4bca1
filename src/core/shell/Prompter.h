#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every message box, question and file dialog of the program goes through a Prompter, so that
// window logic can be tested with scripted answers. The real one shows Qt dialogs.
class Prompter {
public:
    enum class Answer { Yes, No, Closed }; // Closed: the box was closed by its frame

    virtual ~Prompter() = default;

    // The "Spørgemål" box: a read-only text of several lines; "Ja" accepts, "Nej" cancels.
    virtual Answer askSpm(const QStringList& lines) = 0;
    // The "Spørgsmål" box: one wrapped text with "Ja" and "Nej".
    virtual Answer askDia(const QString& text) = 0;
    // A question with two named answers: the first gives Yes, the second No. By default the
    // "Spørgsmål" box with the answers named in the text.
    virtual Answer askChoice(const QString& text, const QString& yes, const QString& no) {
        return askDia(text + QStringLiteral(": ") + yes + QStringLiteral(" / ") + no);
    }
    // A message with an OK button; a '\r' in the text starts a new line.
    virtual void inform(const QString& text) = 0;
    // An error message ("Fejlinformation" and similar).
    virtual void error(const QString& text, const QString& caption = {}) = 0;

    // File dialogs; an empty result or list means cancelled. filter uses "Name|*.ext" pairs.
    virtual QStringList openFiles(const QString& title, const QString& folder, const QString& filter,
                                  bool several) = 0;
    virtual QString saveFile(const QString& title, const QString& folder, const QString& filter,
                             const QString& proposedName) = 0;
    // The folder chooser; empty when cancelled or the choice has no file-system path.
    virtual QString chooseFolder(const QString& title, const QString& startFolder,
                                 const QString& caption = {}) = 0;
};

// Answers from queues, records what was asked. For tests.
class ScriptedPrompter : public Prompter {
public:
    QList<Answer> answers;    // for askSpm and askDia, in order; Closed when empty
    QStringList files;        // results of openFiles (all at once) / saveFile (one each)
    QStringList folders;      // results of chooseFolder
    QStringList asked;        // every question text, lines joined with '\n'
    QStringList messages;     // every inform/error text
    QStringList dialogTitles; // titles of file and folder dialogs
    QStringList dialogFilters;
    QStringList dialogProposals;

    Answer askSpm(const QStringList& lines) override { return next(lines.join(u'\n')); }
    Answer askDia(const QString& text) override { return next(text); }
    void inform(const QString& text) override { messages.append(text); }
    void error(const QString& text, const QString&) override { messages.append(text); }
    QStringList openFiles(const QString& title, const QString&, const QString& filter, bool) override {
        dialogTitles.append(title);
        dialogFilters.append(filter);
        QStringList out = files;
        files.clear();
        return out;
    }
    QString saveFile(const QString& title, const QString&, const QString& filter,
                     const QString& proposedName) override {
        dialogTitles.append(title);
        dialogFilters.append(filter);
        dialogProposals.append(proposedName);
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString chooseFolder(const QString& title, const QString&, const QString&) override {
        dialogTitles.append(title);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }

private:
    Answer next(const QString& text) {
        asked.append(text);
        return answers.isEmpty() ? Answer::Closed : answers.takeFirst();
    }
};
