/*
 * Parses the digit-only count fields of the generator boxes and gives their two error messages.
 */
#include "core/generators/GenCount.h"

#include <QCoreApplication>

namespace GenCount {

// "  42 " gives 42, "" gives emptyValue, while "-3", "4 2" and "4.0" are refused.
bool parse(const QString& field, qint64 emptyValue, qint64& n) {
    const QString t = field.trimmed();
    if (t.isEmpty()) {
        n = emptyValue;
        return true;
    }
    qint64 v = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
        // Beyond any count the boxes accept: saturate instead of overflowing.
        v = v > 100000000000000 ? v : v * 10 + (c.unicode() - u'0');
    }
    n = v;
    return true;
}

QString tooManyMessage() {
    return QCoreApplication::translate("GenCount", "For mange linjer: højst %1.").arg(maxLines);
}

QString notNumberMessage() {
    return QCoreApplication::translate("GenCount", "Antallet skal være et helt tal.");
}

} // namespace GenCount
