/*
 * Declares the music and film box, which owns a Playlist and the widgets that show it; commands
 * change the Playlist and then redraw the widgets. Accessors expose the playlist, the name field
 * and both lists to callers.
 */
#pragma once

#include "core/generators/Playlist.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Musik og film": picks music or films under a base folder and writes the playlist page into a
// new document.
class TMusikFilmForm : public GeneratorBox {
    Q_OBJECT
public:
    TMusikFilmForm(GeneratorHost host, QString settingsFile, QWidget* parent = nullptr);

    Playlist& playlist() { return m_list; }
    void setType(Playlist::Type type);
    void chooseFolder();
    void pickFiles();
    void newList();
    void removeCurrent();
    void writePage();
    void saveSettings();
    QLineEdit* nameField() const { return m_name; }
    QListWidget* titleList() const { return m_titles; }
    QListWidget* urlList() const { return m_urls; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Saves the settings on every hide.
    void hideEvent(QHideEvent* e) override;

private:
    void refreshWords();
    void refreshLists();
    void inform(const QStringList& lines);

    GeneratorHost m_host;
    QString m_settings;
    Playlist m_list;
    // Starts true so the first click into the name empties it; newList sets it again.
    bool m_clearName = true;
    QRadioButton* m_audio = nullptr;
    QRadioButton* m_video = nullptr;
    QLabel* m_folderLabel = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_folderButton = nullptr;
    QPushButton* m_pick = nullptr;
    QPushButton* m_codeInfo = nullptr;
    QLineEdit* m_name = nullptr;
    QListWidget* m_titles = nullptr;
    QListWidget* m_urls = nullptr;
};
