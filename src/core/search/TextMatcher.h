#pragma once

#include <QString>
#include <QStringMatcher>
#include <QStringView>

// The one text matcher of the program's searches: the find box, the folder search, the command-line
// find and the information box's page search all find text through it.
namespace Search {

struct Options {
    bool wholeWord = false; // no word character right before or after a hit
    bool matchCase = false; // otherwise letters compare by their case folding (æ = Æ)
};

// Word characters: letters, digits and '_'.
bool isWordChar(QChar c);

class TextMatcher {
public:
    TextMatcher() = default;
    TextMatcher(const QString& needle, Options options);

    const QString& needle() const { return m_needle; }
    Options options() const { return m_options; }
    bool isEmpty() const { return m_needle.isEmpty(); }

    // The first hit at or after from, -1 when none. The text is taken literally (no patterns).
    qsizetype indexIn(QStringView text, qsizetype from = 0) const;
    bool containedIn(QStringView text) const { return indexIn(text) >= 0; }

private:
    QString m_needle;
    Options m_options;
    QStringMatcher m_matcher;
};

} // namespace Search
