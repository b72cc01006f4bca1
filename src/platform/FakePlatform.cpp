#include "platform/FakePlatform.h"

#include <QFile>

bool FakePlatform::moveToTrash(const QString& path, QString* error) {
    calls.append({QStringLiteral("moveToTrash"), {path}});
    // The fake removes the file so that callers see it gone, as after a real move to the trash.
    if (QFile::exists(path) && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("kan ikke fjerne");
        return false;
    }
    return true;
}

int FakePlatform::count(const QString& what) const {
    int n = 0;
    for (const Call& c : calls)
        n += c.what == what;
    return n;
}
