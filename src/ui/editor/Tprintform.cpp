/*
 * Builds the print dialog: four margin fields in one group, a copy-count field in a second group,
 * and the Standard, Annuller and Print buttons. fields() and setFields() move the five texts to
 * and from a PrintLayout::Fields in the order left, right, top, bottom, copies. printEditor then
 * prints the editor once per copy. A QScintilla editor goes through a QsciPrinter subclass whose
 * page rectangle is fixed to the margin area. A QTextEdit is printed by painting a clone of its
 * document one page band at a time.
 */
#include "ui/editor/Tprintform.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <memory>

Tprintform::Tprintform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Udskriv dokument"));
    auto* margins = new QGroupBox(tr("Margen i centimeter"), this);
    auto* mf = new QFormLayout(margins);
    const QString labels[4] = {tr("Venstre"), tr("Højre"), tr("Top"), tr("Bund")};
    // Five fields are made. Indices 0 to 3 are the margins and get a row in the margin group with
    // labels[i]. Index 4 is the copy count and is placed in the "Aktion" group below, so labels is
    // only read for i < 4.
    for (int i = 0; i < 5; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setMaxLength(12);
        QLineEdit* f = m_fields[i];
        const bool copies = i == 4;
        // Anything but digits (and the comma in a margin) disappears as it is typed.
        connect(f, &QLineEdit::textEdited, this, [f, copies](const QString& t) {
            // The whole text is filtered again on each edit, with the copies filter for index 4
            // and the margin filter for the rest.
            const QString kept = copies ? PrintLayout::filterCopies(t) : PrintLayout::filterMargin(t);
            // The text is only written back when the filter changed it, and the caret is put at
            // its end. setText does not emit textEdited, so this does not call the lambda again.
            if (kept != t) {
                f->setText(kept);
                f->setCursorPosition(int(kept.size()));
            }
        });
        if (i < 4)
            mf->addRow(labels[i], f);
    }
    auto* action = new QGroupBox(tr("Aktion"), this);
    auto* af = new QFormLayout(action);
    af->addRow(tr("Kopiantal"), m_fields[4]);
    auto* standard = new QPushButton(tr("Standard"), this);
    auto* cancel = new QPushButton(tr("Annuller"), this);
    auto* print = new QPushButton(tr("Print    "), this);
    print->setObjectName(QStringLiteral("print"));
    // Print is the default button, so Enter in any field accepts the dialog.
    print->setDefault(true);
    connect(standard, &QPushButton::clicked, this, &Tprintform::restoreDefaults);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standard);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(print);
    auto* top = new QVBoxLayout(this);
    top->addWidget(margins);
    top->addWidget(action);
    top->addLayout(buttons);
    // The fields start from a default-constructed PrintLayout::Fields, so each new dialog begins
    // from the same values.
    restoreDefaults();
}

// The order matches setFields and field(i): left, right, top, bottom, copies.
PrintLayout::Fields Tprintform::fields() const {
    return {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text(),
            m_fields[4]->text()};
}

void Tprintform::setFields(const PrintLayout::Fields& f) {
    m_fields[0]->setText(f.left);
    m_fields[1]->setText(f.right);
    m_fields[2]->setText(f.top);
    m_fields[3]->setText(f.bottom);
    m_fields[4]->setText(f.copies);
}

namespace {

// QsciPrinter lays every page out in the rectangle formatPage leaves; give it the margins'.
class AreaPrinter : public QsciPrinter {
public:
    explicit AreaPrinter(const QRect& area) : m_area(area) {}
    // QsciPrinter asks for the page rectangle before each page; overwriting it with the stored
    // rectangle puts every page inside the margins. The painter is not touched, so no header or
    // footer is drawn.
    void formatPage(QPainter&, bool, QRect& area, int) override { area = m_area; }

private:
    QRect m_area;
};

// Returns false when the painter cannot start on the printer; otherwise it returns the result of
// ending the painter.
bool printRich(QTextEdit* edit, QPrinter& printer, const QRect& area) {
    // A clone laid out for the printer and paginated to the margin rectangle: QTextDocument's own
    // print adds margins and page numbers of its own.
    std::unique_ptr<QTextDocument> doc(edit->document()->clone());
    // Laying the clone out against the printer measures its text at the printer's resolution, so
    // the page size in printer dots and the layout use the same units.
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(QSizeF(area.size()));
    // At least one page, so an empty document still gives a page.
    const int pages = std::max(1, doc->pageCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            printer.newPage();
        painter.save();
        painter.setClipRect(area);
        // Page p shows the document band from p*h to (p+1)*h. Moving up by p*h brings that band to
        // the top of the area. For example, with an area at (100,100) and height 1000, page 2
        // translates by (100,-1900), so document y 2000..3000 lands on y 100..1100.
        painter.translate(area.left(), area.top() - p * area.height());
        doc->drawContents(&painter, QRectF(0, p * area.height(), area.width(), area.height()));
        painter.restore();
    }
    return painter.end();
}

} // namespace

// Nothing is printed for an empty area or fewer than one copy.
bool printEditor(QWidget* editorWidget, QPrinter& printer, const QRect& area, int copies,
                 const std::function<void(int)>& beforeJob) {
    if (area.isEmpty() || copies < 1)
        return false;
    // In full-page mode the area's coordinates count from the corner of the paper.
    printer.setFullPage(true);
    bool any = false;
    for (int i = 0; i < copies; ++i) {
        if (beforeJob)
            beforeJob(i);
        // Each copy builds a new AreaPrinter with the layout, output format, file name, printer
        // name and resolution copied from printer, so each copy is a job of its own.
        if (auto* sci = qobject_cast<QsciScintilla*>(editorWidget)) {
            AreaPrinter job(area);
            job.setPageLayout(printer.pageLayout());
            job.setOutputFormat(printer.outputFormat());
            job.setOutputFileName(printer.outputFileName());
            job.setPrinterName(printer.printerName());
            job.setResolution(printer.resolution());
            job.setFullPage(true);
            job.setWrapMode(QsciScintilla::WrapWord);
            // The print call comes first in the expression, so every copy is printed even after an
            // earlier one succeeded. any turns true once one copy succeeds; other widget types
            // leave it unchanged.
            any = job.printRange(sci) || any;
        } else if (auto* rich = qobject_cast<QTextEdit*>(editorWidget)) {
            any = printRich(rich, printer, area) || any;
        }
        // Lets queued events run between the copies.
        QCoreApplication::processEvents();
    }
    return any;
}
