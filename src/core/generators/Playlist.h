#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The playlist of the music and film box: two base folders, the picked pieces as parallel title
// and URL lists, and the HTML5 page that plays them from where they lie.
class Playlist {
public:
    enum class Type { Audio, Video };
    enum class Word {
        FolderLabel,
        FolderCaption,
        FileTitle,
        PickCaption,
        PickHint,
        FolderHint,
        CodeInfoHint
    };

    Playlist();

    Type type = Type::Audio;
    // Base folders end in "/" (or are empty): "/x/Mus" would match "/x/Musik/a.mp3".
    QString musicBase;
    QString filmBase;
    QString name;
    QStringList titles;
    QStringList urls;
    int width = 576;
    int height = 553;

    static QString defaultName();
    static QString word(Type type, Word word);
    QString word(Word w) const { return word(type, w); }

    QString base() const { return type == Type::Audio ? musicBase : filmBase; }
    void setBase(const QString& folder);
    // An absolute folder path ending in "/" (empty stays empty).
    static QString normalizedBase(const QString& folder);

    // Empty when the base folder can be picked from; else the message lines.
    QStringList checkBase() const;
    // Adds the files in the given order; stops at the first that does not lie under the base
    // folder, with the message lines returned (the files before it stay).
    QStringList addFiles(const QStringList& files);
    // Removes entry i from both lists; false (message: removeMessage()) when there is no such entry.
    bool removeAt(int i);
    static QString removeMessage();
    void newList();

    // The page, each line ended by '\n'; empty (message: emptyMessage()) when nothing is picked.
    QString pageText() const;
    // The same page, one line each (line ends inside a title split it further).
    QStringList pageLines() const;
    static QString emptyMessage();
    // The page as one insertion into the bound (new) document; false with nothing written when empty.
    bool write(Tinfotag& taginf) const;

    // Every file under folder with a music (or film) extension, by relative path in code-unit
    // order; symbolic links are not followed.
    static QStringList allFiles(const QString& folder, Type type);

    // musikFilm.txt: width, height, music folder, film folder. A damaged file is used up to the
    // line that fails.
    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
