#pragma once

#include "core/filebox/THandlinger.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// The questions of the file operations as dialogs: "Kopiering/Flytning/Sletning" and "Hvad skal
// der gøres".
class FileBoxQuestions : public TSpm {
public:
    explicit FileBoxQuestions(QWidget* owner) : m_owner(owner) {}
    bool confirm(const Confirmation& c) override;
    Existing fileExists(const QStringList& names) override;

private:
    QWidget* m_owner;
};

// "Kopierer": the progress of a running operation, with "Afbryd". Modal, so no second operation
// starts meanwhile.
class KopiererWindow : public QDialog, public TPrehandlinger {
    Q_OBJECT
public:
    KopiererWindow(THandlinger& engine, QWidget* parent);
    void begin(const ProgressState& s) override;
    void update(const ProgressState& s) override;
    void end() override;

protected:
    void reject() override; // Esc or the frame: the same as "Afbryd"

private:
    THandlinger& m_engine;
    QLabel* m_info;
    QProgressBar* m_file;
    QLabel* m_remaining;
    QProgressBar* m_total;
    QLabel* m_deleting;
    QProgressBar* m_folders;
    QLabel* m_folderCount;
    QPushButton* m_cancel;
};

// "Billede": a picture scaled with its proportions, its size and name below.
class PictureWindow : public QDialog {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent);
    // False when the picture cannot be loaded (the window is not shown then).
    bool showPicture(const QString& path);
    // The window size for a picture: its size plus 32, at most 800 by 600.
    static QSize windowSizeFor(const QSize& picture);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rescale();
    QLabel* m_picture;
    QLabel* m_status;
    QPixmap m_pixmap;
};
