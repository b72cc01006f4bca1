#pragma once

#include "core/filebox/TMapper.h"

#include <QObject>
#include <QStringList>

// The file box engine's state, read and written by every layer above it.
class TVarProp : public QObject, public TMapper {
    Q_OBJECT
public:
    TVarProp(Platform& platform, Prompter* prompter, const QString& brugernavn, QObject* parent = nullptr)
        : QObject(parent), TMapper(platform, prompter, brugernavn), Brugernavn(brugernavn) {}

    QString Grundmappe;    // the folder the list shows
    QString Bibmappe;      // the folder in focus: the selected sub-folder, or the base folder
    QString OldGrundmappe; // the base folder before the last change
    QString Filnavn;       // the selected file; empty when a folder or nothing is selected
    QString Brugernavn;
    int AktiveStruktur = 2;
    QStringList SL, SLfil; // scratch lists of the last listing, four lines per entry
    qint64 totalSize = 0, posSize = 0;
    int antalFiler = 0, antalMapper = 0;
    bool deleteAfterCopy = false;

signals:
    // After a listing or a selection change: dDir stays empty, fDir = Bibmappe, gDir = Grundmappe,
    // fName = Filnavn.
    void onDirectoryChange(const QString& dDir, const QString& fDir, const QString& gDir,
                           const QString& fName);
};
