#pragma once

#include <QString>
#include <QStringList>

// The text routines of the analyzer, shared with its lists, its tests and the fuzz target.
namespace ScriptText {
// Cuts at c: a c at the very first position is dropped, every other c ends a part (trimmed, kept
// even when empty) until max parts are cut (max > 0); a non-empty rest is the last part.
QStringList splitAt(const QString& text, QChar c, int max = 0, bool outsideQuotes = false);
// The number of parts that splitAt cuts.
int partCount(QStringView text, QChar c, int max = 0, bool outsideQuotes = false);
// Cuts at every separator character, keeping empty parts but not a trailing empty one.
QStringList split(const QString& text, const QString& separators);
int commasOutsideQuotes(QStringView text);
// QString::toLower with a fast path for ASCII text, which script text nearly always is: an
// already lower-case text is returned shared, without a copy.
QString lower(const QString& text);
// Sets out to the lower-cased text, reusing out's buffer where it can.
void assignLower(QString& out, QStringView text);
// Equal when letter case is ignored, as QString::compare with Qt::CaseInsensitive; ASCII text is
// compared without the Unicode case tables.
bool sameText(QStringView a, QStringView b);
bool sameText(QStringView a, QLatin1String b);
} // namespace ScriptText
