#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class Platform;

// The WMI box's data. Linux has no WMI: the classes and their properties come from the program's
// catalogue (Programfiler/wmi-klasser.txt), the scripts are written for Windows, and for some
// classes the values of this machine are read from /proc, /sys and the platform instead.
namespace Wmi {

struct Property {
    QString name;
    QString type;
};
struct Class {
    QString name;
    bool linuxSource = false;
    QList<Property> properties;
};

// A WMI class name as it may stand in a file name and a query: an identifier.
bool isClassName(const QString& name);

// Reads the catalogue: "Class<TAB>linux|-" lines, each followed by "<TAB>Property<TAB>Type" lines;
// # comments. Lines that do not fit are skipped, as are properties before any class.
QList<Class> readCatalogue(const QString& path);
const Class* find(const QList<Class>& catalogue, const QString& name);

// The class names for classes.txt.
QStringList classNames(const QList<Class>& catalogue);
// classes.txt read back: valid class names only, in order, without duplicates.
QStringList readClassList(const QString& path);

// A script from a template: {{KLASSE}} becomes the class name, and each line that holds
// {{EGENSKAB}} is repeated once per property.
QStringList renderScript(const QStringList& templateLines, const Class& cls);

// An instance's values, property by property.
using Instance = QList<QPair<QString, QString>>;

// Values of this machine for the classes with a Linux source; nullopt for the others. root is
// where /proc, /sys and /etc are looked for (tests use a fake tree).
std::optional<QList<Instance>> localValues(const QString& className, Platform& platform,
                                           const QString& root = QStringLiteral("/"));

// The heading of every values file.
QString valuesHeading();
// The values as a text file and as an HTML page (escaped), both headed by valuesHeading().
QString valuesText(const QString& className, const QList<Instance>& instances);
QString valuesHtml(const QString& className, const QList<Instance>& instances);
// The message for a class without a Linux source.
QString noSourceText(const QString& className);

} // namespace Wmi
