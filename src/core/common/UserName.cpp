#include "core/common/UserName.h"

#include <QCoreApplication>

namespace UserName {

QString check(const QString& typed, Kind kind, QString* why) {
    const auto refuse = [why](const char* text) {
        if (why)
            *why = QCoreApplication::translate("UserName", text);
        return QString();
    };
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return refuse("Navnet er tomt.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return refuse("Navnet kan ikke være \".\" eller \"..\".");
    // Qt takes a path that begins with ':' for one of the program's own resources, so the name
    // would never reach its folder.
    if (name.startsWith(u':'))
        return refuse("Navnet må ikke begynde med kolon.");
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\')
            return refuse("Navnet må ikke indeholde / eller \\.");
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return refuse("Navnet må ikke indeholde kontroltegn.");
        if (kind == Kind::Structure && c == u'.')
            return refuse("Navnet på en struktur må ikke indeholde punktum.");
    }
    if (why)
        why->clear();
    return name;
}

} // namespace UserName
