#pragma once

#include <QFont>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class Tinfotag;

// "Html udskrift": the HTML output box. It shows what a conversion wrote, keeps it in
// htmlUdskrift.html and writes its lines into the active document at the caret.
class ThtmlForm : public QWidget {
    Q_OBJECT
public:
    // outputFile: programdir + htmlUdskrift.html. writeLine writes one line into the active
    // document (false when none is open); info shows the box's information topic.
    ThtmlForm(QString outputFile, std::function<bool(const QString&)> writeLine, std::function<void()> info,
              QWidget* parent = nullptr);

    // Converts the file into the text area with progress, then writes the output file. False with
    // the error shown in the status line when the file cannot be read.
    // The conversion runs in the tag analysis component, whose progress this box shows meanwhile.
    bool convert(Tinfotag& taginf, const QString& path, bool asRtf, const QFont& standardFont,
                 QString* error = nullptr);
    QStringList lines() const;
    QPlainTextEdit* textArea() const { return m_text; }
    bool wordWrap() const { return m_wrap; }
    // "True" / "False": word wrap on or off; the text is read back from the output file.
    void setWordWrap(bool on);
    // "Udskriv": every line into the active document, one below the other.
    void udskriv();
    // Writes the lines to the output file: Windows-1252 when every character fits, else UTF-8
    // with a byte-order mark.
    bool saveOutput(QString* error = nullptr);
    QString statusText() const;
    QPushButton* udskrivButton() const { return m_udskriv; }

protected:
    bool event(QEvent* e) override;

private:
    void progress(int percent);
    void loadOutput();

    QString m_outputFile;
    std::function<bool(const QString&)> m_writeLine;
    std::function<void()> m_info;
    QPlainTextEdit* m_text = nullptr;
    QProgressBar* m_progress = nullptr;
    QStatusBar* m_status = nullptr;
    QPushButton* m_udskriv = nullptr;
    QPushButton* m_true = nullptr;
    QPushButton* m_false = nullptr;
    QFont m_font;
    bool m_wrap = false;
    bool m_running = false;
};
