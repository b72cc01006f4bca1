#include "ui/editor/ScintillaEditor.h"

#include "core/editor/DocumentKind.h"
#include "core/shell/TextFile.h"

#include "ui/editor/Lexers.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerbatch.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>

#include <algorithm>

namespace {
constexpr long utf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// Line-end markers: a line whose end differs from the document's style carries one of these
// invisible markers, so the end travels with its line through edits elsewhere.
constexpr int markCrLf = 20, markLf = 21, markCr = 22;
constexpr int lineEndMarkMask = (1 << markCrLf) | (1 << markLf) | (1 << markCr);

// CR LF and lone CR become LF, in one pass.
QByteArray utf8WithLf(const QString& text) {
    if (!text.contains(u'\r'))
        return text.toUtf8();
    QString t;
    t.resize(text.size());
    QChar* out = t.data();
    qsizetype n = 0;
    const QChar* in = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (in[i] == u'\r') {
            out[n++] = u'\n';
            if (i + 1 < size && in[i + 1] == u'\n')
                ++i;
        } else {
            out[n++] = in[i];
        }
    }
    t.truncate(n);
    return t.toUtf8();
}
} // namespace

ScintillaEditor::ScintillaEditor(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_LF);
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, utf16Index);
    // Insert and delete notifications make QScintilla report every edit to accessibility with a
    // character offset counted from the start of the document, which costs tens of milliseconds
    // per keystroke near the end of a large file. The notifications sent just before an insert or
    // a delete carry the same place without that cost; they report edits (contentEdited).
    // Folding and markers still notify.
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_CHANGEFOLD | SC_MOD_CHANGEMARKER |
                                                                  SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
                    emit contentEdited(
                        int(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position))));
            });
    setWrapMode(WrapWord);
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(0, QStringLiteral("00000"));
    setFolding(BoxedTreeFoldStyle, 2);
    setBraceMatching(SloppyBraceMatch);
    setAutoIndent(true);
    setTabWidth(4);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xF2, 0xF6, 0xFC));
    setScrollWidthTracking(true);
    setScrollWidth(1);
    // The document window shows its own context menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_font = QFont(QStringLiteral("Courier New"), 10);
    for (const int m : {markCrLf, markLf, markCr})
        markerDefine(Invisible, m);
    // Bytes that are not text travel as private-use characters; they are shown as their value.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QByteArray ch = QString(QChar(char16_t(0xF700 + b))).toUtf8();
        const QByteArray shown = "x" + QByteArray::number(b, 16).toUpper();
        SendScintilla(SCI_SETREPRESENTATION, ch.constData(), shown.constData());
    }
}

ScintillaEditor::~ScintillaEditor() {
    setLexer(nullptr);
    delete m_lexer;
}

void ScintillaEditor::setDocumentType(const QString& docExt) {
    QsciLexer* lx = nullptr;
    switch (DocumentKind::of(docExt).syntax) {
    case DocumentKind::Syntax::Html: {
        auto* h = new QsciLexerHTML(this);
        h->setFoldCompact(false);
        lx = h;
        break;
    }
    case DocumentKind::Syntax::Css:
        lx = new QsciLexerCSS(this);
        break;
    case DocumentKind::Syntax::JavaScript:
        lx = new QsciLexerJavaScript(this);
        break;
    case DocumentKind::Syntax::VbScript:
        lx = new LexerVBScript(this);
        break;
    case DocumentKind::Syntax::Xml:
        lx = new QsciLexerXML(this);
        break;
    case DocumentKind::Syntax::Batch:
        lx = new QsciLexerBatch(this);
        break;
    case DocumentKind::Syntax::PowerShell:
        lx = new LexerPowerShell(this);
        break;
    case DocumentKind::Syntax::None:
        break;
    }
    setLexer(m_huge ? nullptr : lx);
    delete m_lexer;
    m_lexer = lx;
    applyLexerFont();
}

void ScintillaEditor::setDocumentFont(const QFont& font) {
    m_font = font;
    applyLexerFont();
}

void ScintillaEditor::applyLexerFont() {
    if (m_lexer) {
        m_lexer->setDefaultFont(m_font);
        m_lexer->setFont(m_font, -1);
    } else {
        setFont(m_font);
    }
    setMarginsFont(m_font);
}

// ---- offsets -------------------------------------------------------------------------------

int ScintillaEditor::bytePosition(int offset) const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const long len = self->SendScintilla(SCI_GETLENGTH);
    if (offset <= 0)
        return 0;
    const long line = self->SendScintilla(SCI_LINEFROMINDEXPOSITION, offset, utf16Index);
    const long lineChar = self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, utf16Index);
    const long lineByte = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long pos = self->SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineByte, offset - lineChar);
    // POSITIONRELATIVE answers 0 past the end.
    if (pos == 0 && offset - lineChar > 0)
        return int(len);
    return int(pos);
}

int ScintillaEditor::characterOffset(int bytePos) const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const long line = self->SendScintilla(SCI_LINEFROMPOSITION, bytePos);
    const long lineByte = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineChar = self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, utf16Index);
    return int(lineChar + self->SendScintilla(SCI_COUNTCODEUNITS, lineByte, bytePos));
}

// Text goes in and out by length, never as C strings, so NUL characters survive.
QString ScintillaEditor::text() const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const long len = self->SendScintilla(SCI_GETLENGTH);
    const auto* p = reinterpret_cast<const char*>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return TextFile::utf8ToText(QByteArrayView(p, len));
}

void ScintillaEditor::setText(const QString& text) {
    const QByteArray utf8 = utf8WithLf(text);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_MARKERDELETEALL, -1);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
}

int ScintillaEditor::lineCount() const {
    return int(const_cast<ScintillaEditor*>(this)->SendScintilla(SCI_GETLINECOUNT));
}

QString ScintillaEditor::line(int i) const {
    auto* self = const_cast<ScintillaEditor*>(this);
    if (i < 0 || i >= lineCount())
        return {};
    const long start = self->SendScintilla(SCI_POSITIONFROMLINE, i);
    const long end = self->SendScintilla(SCI_GETLINEENDPOSITION, i);
    const auto* p =
        reinterpret_cast<const char*>(self->SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return TextFile::utf8ToText(QByteArrayView(p, end - start));
}

// Decodes only a window of bytes around the offset, so a long line is never copied whole.
QString ScintillaEditor::lineTextAround(int offset, int before, int after, int* index) const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const long pos = bytePosition(std::max(0, offset));
    const long line = self->SendScintilla(SCI_LINEFROMPOSITION, pos);
    const long lineStart = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineEnd = self->SendScintilla(SCI_GETLINEENDPOSITION, line);
    // A UTF-16 unit takes at most three UTF-8 bytes.
    long from = std::max(lineStart, pos - 3L * std::max(0, before));
    long to = std::min(lineEnd, pos + 3L * std::max(0, after));
    // A few bytes more, to see whether the window's end falls inside a character.
    const long toExt = std::min(lineEnd, to + 4);
    const auto* p =
        reinterpret_cast<const unsigned char*>(self->SendScintilla(SCI_GETRANGEPOINTER, from, toExt - from));
    if (!p) {
        if (index)
            *index = 0;
        return {};
    }
    // Cut at character starts, never inside a UTF-8 sequence.
    long skip = 0;
    while (from + skip < pos && (p[skip] & 0xC0) == 0x80)
        ++skip;
    while (to > pos && to < toExt && (p[to - from] & 0xC0) == 0x80)
        --to;
    const long end = to - from;
    const QString head = QString::fromUtf8(reinterpret_cast<const char*>(p + skip), pos - from - skip);
    const QString tail =
        QString::fromUtf8(reinterpret_cast<const char*>(p) + (pos - from), end - (pos - from));
    const QString h = head.right(std::max(0, before));
    if (index)
        *index = int(h.size());
    return h + tail.left(std::max(0, after));
}

int ScintillaEditor::lineStart(int i) const {
    auto* self = const_cast<ScintillaEditor*>(this);
    if (i <= 0)
        return 0;
    if (i >= lineCount())
        return length();
    return int(self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, i, utf16Index));
}

int ScintillaEditor::lineFromOffset(int offset) const {
    return int(const_cast<ScintillaEditor*>(this)->SendScintilla(SCI_LINEFROMINDEXPOSITION, qMax(0, offset),
                                                                 utf16Index));
}

int ScintillaEditor::length() const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const long lines = self->SendScintilla(SCI_GETLINECOUNT);
    const long lastByte = self->SendScintilla(SCI_POSITIONFROMLINE, lines - 1);
    return int(self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, lines - 1, utf16Index) +
               self->SendScintilla(SCI_COUNTCODEUNITS, lastByte, self->SendScintilla(SCI_GETLENGTH)));
}

int ScintillaEditor::selectionStart() const {
    auto* self = const_cast<ScintillaEditor*>(this);
    return characterOffset(int(self->SendScintilla(SCI_GETSELECTIONSTART)));
}

void ScintillaEditor::releaseKeys(const QList<QKeySequence>& keys) {
    // The editor's own key map would take these keys before the program's commands see them
    // (Ctrl+L cut a line instead of closing the document).
    for (const QKeySequence& seq : keys) {
        if (seq.isEmpty())
            continue;
        const int key = seq[0].toCombined();
        while (QsciCommand* c = standardCommands()->boundTo(key)) {
            if (c->key() == key)
                c->setKey(0);
            if (c->alternateKey() == key)
                c->setAlternateKey(0);
        }
    }
}

QString ScintillaEditor::textRange(int start, int length) const {
    auto* self = const_cast<ScintillaEditor*>(this);
    if (length <= 0)
        return {};
    const int from = bytePosition(std::max(0, start));
    const int to = bytePosition(std::max(0, start) + length);
    if (to <= from)
        return {};
    const auto* p = reinterpret_cast<const char*>(self->SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    return TextFile::utf8ToText(QByteArrayView(p, to - from));
}

int ScintillaEditor::cursorPosition() const {
    auto* self = const_cast<ScintillaEditor*>(this);
    return characterOffset(int(self->SendScintilla(SCI_GETCURRENTPOS)));
}

int ScintillaEditor::selectionLength() const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const int s = characterOffset(int(self->SendScintilla(SCI_GETSELECTIONSTART)));
    const int e = characterOffset(int(self->SendScintilla(SCI_GETSELECTIONEND)));
    return e - s;
}

void ScintillaEditor::setSelection(int start, int length) {
    const int n = this->length();
    start = qBound(0, start, n);
    length = qBound(0, length, n - start);
    const int a = bytePosition(start);
    const int b = bytePosition(start + length);
    SendScintilla(SCI_SETSEL, a, b);
}

void ScintillaEditor::replaceSelection(const QString& text) {
    const QByteArray utf8 = utf8WithLf(text);
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    SendScintilla(SCI_TARGETFROMSELECTION);
    // A large insertion (a generated page, a big paste) would be wrapped line by line on the spot;
    // with wrapping off while it goes in, Scintilla wraps afterwards in the background.
    const WrapMode wrap = wrapMode();
    const bool rewrap = wrap != WrapNone && utf8.size() > 64 * 1024;
    if (rewrap)
        setWrapMode(WrapNone);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.constData());
    if (rewrap)
        setWrapMode(wrap);
    const long caret = start + utf8.size();
    SendScintilla(SCI_SETSEL, caret, caret);
    if (isVisible())
        SendScintilla(SCI_SCROLLCARET);
}

bool ScintillaEditor::isModified() const {
    return QsciScintilla::isModified();
}

void ScintillaEditor::setModified(bool modified) {
    QsciScintilla::setModified(modified);
}

void ScintillaEditor::beginUndoStep() {
    if (m_undoDepth++ == 0)
        SendScintilla(SCI_BEGINUNDOACTION);
}

void ScintillaEditor::endUndoStep() {
    if (m_undoDepth > 0 && --m_undoDepth == 0)
        SendScintilla(SCI_ENDUNDOACTION);
}

// ---- loading and writing -------------------------------------------------------------------

namespace {

// Counts the line ends of UTF-8 text and turns CR LF and lone CR into LF, in one pass.
QByteArray normaliseLineEnds(const QByteArray& in, int& crlf, int& lf, int& cr) {
    crlf = lf = cr = 0;
    if (!in.contains('\r')) {
        lf = int(in.count('\n'));
        return in;
    }
    QByteArray out(in.size(), Qt::Uninitialized);
    char* o = out.data();
    qsizetype n = 0;
    const char* p = in.constData();
    const qsizetype size = in.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (p[i] == '\r') {
            o[n++] = '\n';
            if (i + 1 < size && p[i + 1] == '\n') {
                ++i;
                ++crlf;
            } else {
                ++cr;
            }
        } else {
            if (p[i] == '\n')
                ++lf;
            o[n++] = p[i];
        }
    }
    out.truncate(n);
    return out;
}

// The longest line of LF text, in bytes.
qsizetype longestLine(const QByteArray& lfText) {
    qsizetype longest = 0, start = 0;
    for (;;) {
        const qsizetype nl = lfText.indexOf('\n', start);
        const qsizetype end = nl < 0 ? lfText.size() : nl;
        longest = qMax(longest, end - start);
        if (nl < 0)
            return longest;
        start = nl + 1;
    }
}
} // namespace

void ScintillaEditor::loadDocument(const QString& text) {
    loadDocumentUtf8(text.toUtf8());
}

void ScintillaEditor::loadDocumentUtf8(const QByteArray& utf8) {
    int crlf = 0, lf = 0, cr = 0;
    const QByteArray lfText = normaliseLineEnds(utf8, crlf, lf, cr);
    fillLoaded(lfText, crlf, lf, cr);
    if ((crlf > 0) + (lf > 0) + (cr > 0) > 1)
        markLineEnds(utf8);
}

void ScintillaEditor::markLineEnds(const QByteArray& original) {
    const int own = m_lineEnd == LineEnd::CrLf ? markCrLf : m_lineEnd == LineEnd::Lf ? markLf : markCr;
    const char* p = original.constData();
    const qsizetype size = original.size();
    long line = 0;
    for (qsizetype i = 0; i < size; ++i) {
        int mark;
        if (p[i] == '\n') {
            mark = markLf;
        } else if (p[i] == '\r') {
            mark = markCr;
            if (i + 1 < size && p[i + 1] == '\n') {
                mark = markCrLf;
                ++i;
            }
        } else {
            continue;
        }
        if (mark != own)
            SendScintilla(SCI_MARKERADD, line, mark);
        ++line;
    }
}

void ScintillaEditor::fillLoaded(const QByteArray& lfUtf8, int crlf, int lf, int cr) {
    // New documents and files without line ends get CR LF, as the rest of the program writes.
    m_lineEnd = (lf > crlf && lf >= cr) ? LineEnd::Lf : (cr > crlf && cr > lf) ? LineEnd::Cr : LineEnd::CrLf;
    // Very long lines and very large documents: wrapping and highlighting would measure and style
    // megabytes on every keystroke, so such documents are shown plain and unwrapped.
    if (!m_huge)
        m_wrap = wrapMode();
    m_huge = lfUtf8.size() > hugeDocumentBytes || longestLine(lfUtf8) > longLineChars;
    applyHugeMode();
    // Wrapping while the text goes in measures every line on the spot; afterwards Scintilla wraps
    // in the background, the visible part first.
    setWrapMode(WrapNone);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_MARKERDELETEALL, -1);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(lfUtf8.size()), lfUtf8.constData());
    setWrapMode(m_huge ? WrapNone : m_wrap);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
    setCursorPosition(0, 0);
}

void ScintillaEditor::applyHugeMode() {
    if (m_huge) {
        if (lexer())
            setLexer(nullptr);
        setFolding(NoFoldStyle);
        setScrollWidthTracking(false);
        setScrollWidth(2000);
    } else if (m_lexer && lexer() != m_lexer) {
        setLexer(m_lexer);
        applyLexerFont();
        setFolding(BoxedTreeFoldStyle, 2);
        setScrollWidthTracking(true);
    }
}

QString ScintillaEditor::documentText() const {
    auto* self = const_cast<ScintillaEditor*>(this);
    const QString t = text();
    const QString own = m_lineEnd == LineEnd::CrLf ? QStringLiteral("\r\n")
                        : m_lineEnd == LineEnd::Lf ? QStringLiteral("\n")
                                                   : QStringLiteral("\r");
    long marked = self->SendScintilla(SCI_MARKERNEXT, 0, lineEndMarkMask);
    if (marked < 0 && m_lineEnd == LineEnd::Lf)
        return t;
    QString out;
    out.reserve(t.size() + (m_lineEnd == LineEnd::CrLf ? lineCount() : 0));
    qsizetype start = 0;
    long line = 0;
    for (;;) {
        const qsizetype nl = t.indexOf(u'\n', start);
        if (nl < 0)
            break;
        out.append(QStringView(t).sliced(start, nl - start));
        if (line == marked) {
            const long m = self->SendScintilla(SCI_MARKERGET, line);
            out.append((m & (1 << markCrLf)) ? QStringLiteral("\r\n")
                       : (m & (1 << markCr)) ? QStringLiteral("\r")
                       : (m & (1 << markLf)) ? QStringLiteral("\n")
                                             : own);
            marked = self->SendScintilla(SCI_MARKERNEXT, line + 1, lineEndMarkMask);
        } else {
            out.append(own);
        }
        start = nl + 1;
        ++line;
    }
    out.append(QStringView(t).sliced(start));
    return out;
}

void ScintillaEditor::pastePlain(const QString& text) {
    replaceSelection(text);
}
