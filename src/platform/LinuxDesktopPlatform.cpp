/*
 * Gives the desktop platform its font families from Qt's font database.
 */
#include "platform/LinuxDesktopPlatform.h"

#include <QFontDatabase>

QStringList LinuxDesktopPlatform::installedFonts() const {
    QStringList f = QFontDatabase::families();
    f.sort(Qt::CaseInsensitive);
    return f;
}
