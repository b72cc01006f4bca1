/*
 * A tool window that runs a text-to-HTML conversion through a Tinfotag, shows the result in a
 * plain text area and saves it to the output file. The wrap buttons reload the view from that
 * file, and Udskriv hands each shown line to the writeLine callback. While a conversion runs,
 * m_running keeps button hints from overwriting the percentage in the status line.
 */
#include "ui/editor/ThtmlForm.h"

#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QVBoxLayout>

ThtmlForm::ThtmlForm(QString outputFile, std::function<bool(const QString&)> writeLine,
                     std::function<void()> info, QWidget* parent)
    : QWidget(parent, Qt::Window), m_outputFile(std::move(outputFile)), m_writeLine(std::move(writeLine)),
      m_info(std::move(info)) {
    setWindowTitle(tr("Html udskrift"));
    setObjectName(QStringLiteral("ThtmlForm"));
    m_text = new QPlainTextEdit(this);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_udskriv = new QPushButton(tr("Udskriv"), this);
    m_udskriv->setStatusTip(tr("Udskriv teksten i aktuelle dokument ved kursorposition"));
    m_true = new QPushButton(tr("True"), this);
    m_true->setStatusTip(tr("Opdel i linjer gør teksten læselig"));
    m_false = new QPushButton(tr("False"), this);
    m_false->setStatusTip(tr("Opdel i linjer skal være False før udskrivning i dokument"));
    m_false->setEnabled(false);
    auto* close = new QPushButton(tr("Luk boksen"), this);
    close->setStatusTip(tr("Luk boksen"));
    auto* infoButton = new QPushButton(tr("Information"), this);
    infoButton->setStatusTip(tr("Omskriver tekstfiler til Html"));
    connect(m_udskriv, &QPushButton::clicked, this, &ThtmlForm::udskriv);
    connect(m_true, &QPushButton::clicked, this, [this] { setWordWrap(true); });
    connect(m_false, &QPushButton::clicked, this, [this] { setWordWrap(false); });
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(infoButton, &QPushButton::clicked, this, [this] {
        if (m_info)
            m_info();
    });
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_udskriv);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(tr("Wordwrap:"), this));
    bar->addWidget(m_true);
    bar->addWidget(m_false);
    bar->addStretch();
    bar->addWidget(infoButton);
    bar->addWidget(close);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_status->addPermanentWidget(m_progress);
    auto* top = new QVBoxLayout(this);
    top->addLayout(bar);
    top->addWidget(m_text, 1);
    top->addWidget(m_status);
    resize(760, 520);
}

bool ThtmlForm::event(QEvent* e) {
    // The long part of a control's hint goes to the box's own status line.
    if (e->type() == QEvent::StatusTip) {
        // The text after the last '|' is shown, so "Kort|Lang tekst" shows "Lang tekst", and a tip
        // without '|' is shown whole; returning true without calling QWidget::event keeps the tip
        // in this box.
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        if (!m_running)
            m_status->showMessage(tip.section(u'|', -1));
        return true;
    }
    return QWidget::event(e);
}

void ThtmlForm::progress(int percent) {
    m_progress->setValue(percent);
    m_status->showMessage(QString::number(percent) + u'%');
    // Only non-user events are processed, so the bar repaints during the blocking conversion
    // without letting clicks run handlers in the middle of it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ThtmlForm::convert(Tinfotag& taginf, const QString& path, bool asRtf, const QFont& standardFont,
                        QString* error) {
    m_text->clear();
    m_font = standardFont;
    m_text->setFont(standardFont);
    // Lets the cleared text area repaint before the long call starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_running = true;
    QStringList out;
    QString why;
    // The caller's progress handler is set aside and restored right after the call, so this box
    // takes over progress only for this one conversion.
    auto previous = std::move(taginf.OnProgress);
    taginf.OnProgress = [this](int p) {
        progress(p);
    };
    const bool ok = taginf.RTF_HTML(path, asRtf, standardFont.family(), standardFont.pointSizeF(), out, &why);
    taginf.OnProgress = std::move(previous);
    m_running = false;
    if (!ok) {
        // Carriage returns become spaces so that a multi-line message fits the one-line status
        // bar.
        m_status->showMessage(QString(why).replace(u'\r', u' '));
        if (error)
            *error = why;
        return false;
    }
    // The text area is filled only on success, and saveOutput then reads it back through lines().
    m_text->setPlainText(out.join(u'\n'));
    QString saveError;
    if (!saveOutput(&saveError)) {
        if (error)
            *error = saveError;
        return false;
    }
    return true;
}

QStringList ThtmlForm::lines() const {
    QStringList out;
    for (QTextBlock b = m_text->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    // An empty document still has one empty block; clearing it makes empty output an empty list,
    // so saveOutput writes an empty file rather than a lone CRLF.
    if (out.size() == 1 && out.first().isEmpty())
        out.clear();
    return out;
}

bool ThtmlForm::saveOutput(QString* error) {
    const QStringList ls = lines();
    // Lines are joined with CRLF and closed with one, so ["a", "b"] becomes "a\r\nb\r\n".
    QString text = ls.join(QStringLiteral("\r\n"));
    if (!ls.isEmpty())
        text += QStringLiteral("\r\n");
    // Creates the folder of the output file first, so the write can succeed on first use.
    QDir().mkpath(QFileInfo(m_outputFile).absolutePath());
    const TextFile::Encoding enc =
        TextFile::readsBackAs1252(text) ? TextFile::Encoding::Windows1252 : TextFile::Encoding::Utf8Bom;
    return TextFile::write(m_outputFile, text, enc, error);
}

void ThtmlForm::loadOutput() {
    TextFile::Decoded d;
    if (TextFile::read(m_outputFile, d))
        m_text->setPlainText(TextFile::splitLines(d.text).join(u'\n'));
}

void ThtmlForm::setWordWrap(bool on) {
    m_wrap = on;
    m_text->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // m_font stays default-constructed until convert sets it, so before any conversion the text
    // area keeps its own font.
    if (m_font != QFont())
        m_text->setFont(m_font);
    // The text is reread from the saved file; if the read fails, the shown text is left as it is.
    loadOutput();
    m_true->setEnabled(!on);
    m_false->setEnabled(on);
    // Udskriv is disabled while wrapping is on, matching the False button's hint that wrap must be
    // off before writing into the document.
    m_udskriv->setEnabled(!on);
}

void ThtmlForm::udskriv() {
    if (!m_writeLine)
        return;
    // Stops at the first line the callback rejects, e.g. when no document is open, so no further
    // lines are tried.
    for (const QString& l : lines())
        if (!m_writeLine(l))
            return;
}

QString ThtmlForm::statusText() const {
    return m_status->currentMessage();
}
