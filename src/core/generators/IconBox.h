#pragma once

#include <QString>
#include <QStringList>

class Prompter;
class Tinfotag;

// The eleven icon kinds, in their fixed order, with their picture folders under
// Program/Billeder/ and the pictures and explanations of the built-in type.
namespace IconKinds {
inline constexpr int count = 11;
inline constexpr int none = 11; // "Uden billede"
QString caption(int kind);
QString folder(int kind);
QString defaultPicture(int kind);
QString defaultExplanation(int kind);
} // namespace IconKinds

// An icon type: a named set of eleven pictures (file names in the kind folders) and explanations,
// kept as Ikonfiler/<name>.txt and Ikonfiler/Forklaringer/<name>.txt.
class IconType {
public:
    static QString softName(); // "Ikontype Soft", built in, never deleted

    QString name; // empty until it is named
    QStringList pictures;
    QStringList explanations;
    bool changed = false;

    bool complete() const { return pictures.size() == IconKinds::count; }
    void setSoft(const QString& typeName);
    void setBlank();
    // Changes mark the type only when the value differs (ignoring case).
    void setPicture(int kind, const QString& file);
    void setExplanation(int kind, const QString& text);
    // The picture of a kind as a safe file name: the default when the line is empty or not a
    // plain file name.
    QString pictureOf(int kind) const;
    QString explanationOf(int kind) const;

    // Loads a type from dir (Ikonfiler/). A missing type file gives the built-in defaults under
    // that name, a missing explanation file eleven empty explanations. False when the name is
    // not a valid file name (nothing changes).
    bool load(const QString& dir, const QString& typeName);
    static QString typeFile(const QString& dir, const QString& typeName);
    static QString explanationFile(const QString& dir, const QString& typeName);
    static QStringList typeNames(const QString& dir);

    // "Gem valgte type": saves under typed (asking before overwriting another type's files).
    // False when nothing was saved; messages go to the prompter.
    bool saveAs(const QString& dir, const QString& typed, Prompter& prompter);
    // "Slet valgte": deletes the named type after asking; the built-in type is refused.
    static bool remove(const QString& dir, const QString& typed, Prompter& prompter);
};

// The icon box ("Ikonbokse"): a flex box or a text box with an icon picture and a heading.
class IconBox {
public:
    int top = 8;
    int left = 8;
    bool withHeading = false;
    bool fieldsetBorder = false;
    QString heading = QStringLiteral("Overskrift");
    int kind = 0;

    // The img code for the current kind of type, copying the picture from programPictures
    // (Program/Billeder/) into docFolder/Billeder/ when it is not there yet. Empty for
    // "Uden billede" and, with *needTypeBox set, when the type is not complete.
    static QString pictureText(int kind, const IconType& type, const QString& docFolder,
                               const QString& programPictures, bool* needTypeBox = nullptr,
                               bool* folderCreated = nullptr);

    // Both write at the caret in one undo step; the caret ends at the start of the empty line
    // inside the box.
    void writeFlexbox(Tinfotag& taginf, const QString& picture) const;
    void writeTextbox(Tinfotag& taginf, const QString& picture) const;

    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
