/*
 * Reads the HTML code around the editor's caret and writes code into the editor, using reference
 * lists of code names loaded from text files. GetTag() fills PosData with where the caret stands
 * (inside a start code, inside an end code, or between codes) and the code name, attribute and CSS
 * property there; writers such as udskrivAttribut() and UdskrivSlutkode() use PosData or the
 * caret's line to decide what to insert, each within one UndoStep. betweenScan() keeps a
 * checkpoint of an earlier text prefix so that repeated scans of a long text stop early. The
 * document check passes the lists to an HtmlStructure member and maps its nodes to editor
 * positions.
 */
#include "core/html/Tinfotag.h"

#include "core/editor/TextToHtml.h"

#include "core/common/WebText.h"

#include "core/editor/Editor.h"
#include "core/html/HtmlText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

using HtmlText::isBlank;

namespace {
// The writers take texts with CR, CR LF or LF line ends; the editor counts a line end as one.
QString normalized(const QString& s) {
    QString t = s;
    // CR LF must be replaced first; replacing lone CR first would turn each CR LF into two line
    // ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return t;
}

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}
bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
bool wordOrd(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_';
}
bool wordAsp(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c);
}
bool wordCss(QChar c) {
    return isAsciiLetter(c) || c == u'-' || c == u'@';
}
bool wordAttribut(QChar c) {
    return isAsciiLetter(c);
}
} // namespace

QString cursorPosName(TCursorPos pos) {
    switch (pos) {
    case cpInside:
        return QStringLiteral("cpInside");
    case cpBetween:
        return QStringLiteral("cpBetween");
    case cpInsideEnd:
        return QStringLiteral("cpInsideEnd");
    case cpNone:
        break;
    }
    return QStringLiteral("cpNone");
}

Tinfotag::Tinfotag() = default;

void Tinfotag::loadReferenceLists(const HtmlPaths& paths) {
    m_paths = paths;
    // Without both folders no list file can be found, so all five lists are emptied instead of
    // keeping lists from earlier paths.
    if (paths.htmllistedir.isEmpty() || paths.attributedir.isEmpty()) {
        for (ReferenceList* l : {&Nosluttagliste, &Tagliste, &AlleTagliste, &UAttributliste, &Excludeliste})
            l->clear();
        return;
    }
    LoadNosluttagliste(paths.htmllistedir + QStringLiteral("UdenSlutkode.txt"));
    LoadTagliste(paths.htmllistedir + QStringLiteral("MedSlutkode.txt"));
    LoadAlletagliste(paths.htmllistedir + QStringLiteral("AlleKoder.txt"));
    LoadUAttributliste(paths.attributedir + QStringLiteral("_undtagelser.txt"));
    LoadExcludeliste(paths.htmllistedir + QStringLiteral("Ekskluderet.txt"));
}

bool Tinfotag::reloadList(const QString& fileName) {
    // Only the last path part is compared, so the list of that name is reloaded from the folder
    // stored by loadReferenceLists(); false means the file is no reference list.
    const QString f = fileName.section(u'/', -1);
    if (f == QLatin1String("UdenSlutkode.txt"))
        LoadNosluttagliste(m_paths.htmllistedir + f);
    else if (f == QLatin1String("MedSlutkode.txt"))
        LoadTagliste(m_paths.htmllistedir + f);
    else if (f == QLatin1String("AlleKoder.txt"))
        LoadAlletagliste(m_paths.htmllistedir + f);
    else if (f == QLatin1String("Ekskluderet.txt"))
        LoadExcludeliste(m_paths.htmllistedir + f);
    else if (f == QLatin1String("_undtagelser.txt"))
        LoadUAttributliste(m_paths.attributedir + f);
    else
        return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reading

QString Tinfotag::GetTag() {
    if (!m_editor)
        return {};
    const QString text = m_editor->text();
    const QStringView t(text);
    const qsizetype n = t.size();
    // The text with two-character line ends is this long; only its first character matters here.
    const qsizetype crlfLength = n > 0 ? n + m_editor->lineCount() - 1 : 0;
    // PosData is reset first, so every early return leaves a default PosData.
    PosData = TPosData();
    // Only a text starting with '<' is analysed; a one-character text passes whatever it holds.
    if (crlfLength > 1 && t[0] != u'<')
        return {};

    // Caret 0 has no character to its left, so nothing is read.
    const int caret = std::clamp(m_editor->caretOffset(), 0, int(n));
    if (caret < 1)
        return {};
    PosData.PosIndex = caret + m_editor->lineFromOffset(caret);
    const qsizetype last = caret - 1; // the character left of the caret
    PosData.LastChar = t[last];

    // The nearest '<' or '>' at or before the caret's left character decides the case: a '<' means
    // the caret is within a code, a '>' means it is between codes.
    const qsizetype hit = HtmlText::lastIndexOfEither(t, last, u'<', u'>');
    if (hit < 0)
        return {};

    if (t[hit] == u'<') {
        // The caret follows a '<' with no '>' in between.
        const qsizetype open = hit;
        // A '<' that is the last character of the text has no name after it yet.
        if (open == n - 1) {
            PosData.CurPos = cpInside;
            return {};
        }
        if (t[open + 1] == u'/') {
            PosData.CurPos = cpInsideEnd;
            PosData.Tag = HtmlText::readName(t, open + 2).toString();
            return PosData.Tag;
        }
        PosData.CurPos = cpInside;
        PosData.Tag = HtmlText::readName(t, open + 1).toString();

        // The attribute scan: backwards to the '<', collecting the attribute whose quoted value
        // holds the caret and the CSS property before the nearest ':'.
        QString attribut; // collected backwards, reversed at the end
        QString css;
        int s = 0;
        bool f = false;
        // s follows the CSS property: 0 until a ':' is met, 1 while collecting the name left of
        // it, 2 once a quote, ';' or blank ends it. f turns on at a quote preceded by '='; the '='
        // is stepped over and the attribute name is then collected up to a blank. e.g. for <p
        // style="color: r with the caret after r, css becomes color and attribut becomes style.
        for (qsizetype j = last; j > open; --j) {
            const QChar c = t[j];
            if (s == 1) {
                if (c == u'"' || c == u'\'' || c == u';' || isBlank(c))
                    s = 2;
                else
                    css.append(c);
            } else if (s == 0 && c == u':') {
                s = 1;
            }
            if (f) {
                if (isBlank(c))
                    break;
                attribut.append(c);
            }
            if (c == u'"' || c == u'\'') {
                // A quote not directly after '=' ends the scan, keeping whatever was collected so
                // far.
                if (j - 1 < 0 || t[j - 1] != u'=')
                    break;
                f = true;
                --j;
            }
        }
        std::reverse(attribut.begin(), attribut.end());
        std::reverse(css.begin(), css.end());
        PosData.Attribut = attribut;
        PosData.cssKode = css;
        return PosData.Tag;
    }

    return betweenScan(t, hit);
}

// The between scan: the nearest start code, not closed since, of a code with an end code.
// End codes count whatever their name; a self-closing code (<x/>) opens nothing.
QString Tinfotag::betweenScan(QStringView t, qsizetype from) {
    const qsizetype n = t.size();
    BetweenCheckpoint& cp = m_checkpoint;
    // p is the position of the '<' that ended the stored prefix; the byte compare proves the text
    // up to and including it is unchanged, so the stored reach still holds for it.
    const qsizetype p = cp.prefix.size() - 1;
    // The generation check drops the checkpoint when the list of codes without end codes changes,
    // since that list decides which '<' count; the distance bound keeps the scan above the
    // checkpoint short.
    const bool useCheckpoint =
        cp.valid && cp.listGeneration == Nosluttagliste.generation() && p <= from && p < n &&
        from - p <= 8 * checkpointDistance &&
        std::memcmp(t.utf16(), cp.prefix.utf16(), size_t(p + 1) * sizeof(char16_t)) == 0;
    // A long scan without a usable checkpoint goes on to the start to leave one behind.
    const qsizetype buildBelow = !useCheckpoint && from > checkpointDistance ? from - checkpointDistance : -1;
    // These describe a checkpoint being built: reach[k] will be the position where, going left
    // from the checkpoint, k + 1 more start codes than end codes have been seen.
    qsizetype newCheckpoint = -1;
    int checkpointBalance = 0;
    std::vector<qsizetype> reach;
    qsizetype found = -1;

    // balance is end codes minus start codes from the caret leftwards; the first '<' that brings
    // it to -1 is a start code still open at the caret. e.g. for <div><p>x</p> it goes 1, 0, -1
    // and finds div.
    int balance = 0;
    // A slash before '>' does not close a code: codes without an end code are in the list, and
    // <a href=http://x/> is an open a.
    HtmlText::BackwardHits hits(t, from, u'<', u'>');
    for (qsizetype j = hits.next(); j >= 0; j = hits.next()) {
        if (useCheckpoint && j < p)
            break;
        // A '>' only turns up because the walker looks for two characters; it never changes the
        // balance.
        if (t[j] == u'>')
            continue;
        if (j + 1 < n && t[j + 1] == u'/') {
            ++balance;
        } else if (!Nosluttagliste.contains(HtmlText::readName(t, j + 1))) {
            --balance;
            if (newCheckpoint >= 0) {
                // reach grows each time the balance relative to the checkpoint falls to a new low;
                // e.g. relative balances -1, 0, -1, -2 push at the first -1 and at -2.
                if (balance - checkpointBalance < -int(reach.size()))
                    reach.push_back(j);
                if (balance == -1 && found < 0)
                    found = j;
            } else if (balance == -1) {
                found = j;
                break;
            }
        }
        // The checkpoint is the first '<' met below buildBelow, with the balance as it stands
        // after counting that '<'.
        if (buildBelow >= 0 && newCheckpoint < 0 && j < buildBelow) {
            newCheckpoint = j;
            checkpointBalance = balance;
        }
    }

    // The scan stopped at p with balance b of at least 0, so b + 1 more start codes are needed
    // left of p and reach[b] is where that count is reached; a shorter reach means no open code.
    if (useCheckpoint && found < 0 && balance >= 0 && size_t(balance) < cp.reach.size())
        found = cp.reach[size_t(balance)];
    if (newCheckpoint >= 0) {
        // The prefix copies the text up to and including the checkpoint so that a later scan can
        // compare its own text against it.
        cp.prefix = t.first(newCheckpoint + 1).toString();
        cp.reach = std::move(reach);
        cp.listGeneration = Nosluttagliste.generation();
        cp.valid = true;
    }
    if (found < 0)
        return {};
    PosData.CurPos = cpBetween;
    PosData.Tag = HtmlText::readName(t, found + 1).toString();
    return PosData.Tag;
}

QString Tinfotag::wordAtCaret(bool (*isWordChar)(QChar), bool useSelection) const {
    return m_editor ? ::wordAtCaret(*m_editor, isWordChar, useSelection) : QString();
}

// The finders differ only in the word characters and the selection flag: letters, digits and '_'
// here and for JavaScript; letters and digits for ASP; letters, '-' and '@' for CSS; letters
// alone, without the selection, for attributes.
QString Tinfotag::FindOrd() const {
    return wordAtCaret(wordOrd, true);
}
QString Tinfotag::FindOrdAsp() const {
    return wordAtCaret(wordAsp, true);
}
QString Tinfotag::FindOrdCSS() const {
    return wordAtCaret(wordCss, true);
}
QString Tinfotag::FindOrdJs() const {
    return wordAtCaret(wordOrd, true);
}
QString Tinfotag::FindOrdAttribut() const {
    return wordAtCaret(wordAttribut, false);
}

// ---------------------------------------------------------------------------------------------
// Writing

// Replaces the selection by s (line ends already single characters); the caret goes to
// caretInInserted within it, or after it when negative.
void Tinfotag::insert(const QString& s, int caretInInserted) {
    // start is read before the replacement, so caretInInserted counts from where s begins.
    const int start = m_editor->selectionStart();
    m_editor->replaceSelection(s);
    if (caretInInserted >= 0)
        m_editor->setCaret(start + caretInInserted);
    m_editor->setModified(true);
}

// The position of the n-th c in s, counting from 1; -1 when n is below 1 or c occurs fewer than n
// times. e.g. in a,b,c the second ',' is at 3.
int Tinfotag::findNth(const QString& s, QChar c, int n) const {
    if (n < 1)
        return -1;
    qsizetype from = 0;
    for (int k = 0; k < n; ++k) {
        const qsizetype p = s.indexOf(c, from);
        if (p < 0)
            return -1;
        if (k == n - 1)
            return int(p);
        from = p + 1;
    }
    return -1;
}

// column is the caret's offset within its line, clamped to the line's length; the result is always
// true.
bool Tinfotag::lineContext(QString& line, int& column) const {
    const int lineNo = m_editor->caretLine();
    line = m_editor->line(lineNo);
    column = std::clamp(m_editor->caretOffset() - m_editor->lineStart(lineNo), 0, int(line.size()));
    return true;
}

void Tinfotag::UdskrivKoder(const QString& s, QChar c, int n) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    const QString t = normalized(s);
    // A '\r' marker is looked for as '\n' because normalized() turned line ends into '\n'. The
    // caret lands just after the n-th marker, or at the start of the text when there is none; e.g.
    // href="" with '"' and n 1 puts it between the quotes.
    const int p = findNth(t, c == u'\r' ? QChar(u'\n') : c, n);
    insert(t, p < 0 ? 0 : p + 1);
    m_editor->setFocus();
}

void Tinfotag::UdskrivKode(const QString& s1, const QString& s2) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    const QString a = normalized(s1);
    // The caret goes between the two parts, e.g. between a start code and its end code.
    insert(a + normalized(s2), int(a.size()));
    m_editor->setFocus();
}

void Tinfotag::UdskrivKoden(const QString& s) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    insert(normalized(s), -1);
    m_editor->setFocus();
}

// cursPos, when taken, is the caret after s1, so setCurpos can return there after s2; it keeps its
// value between calls, so setCurpos without getCurpos goes to a position from an earlier call.
void Tinfotag::UdskrivTekst(const QString& s1, QString s2, bool getCurpos, bool setCurpos, bool newLine) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    insert(normalized(s1), -1);
    if (getCurpos)
        cursPos = m_editor->caretOffset();
    if (newLine)
        s2 += u'\n';
    insert(normalized(s2), -1);
    if (setCurpos)
        m_editor->setCaret(cursPos);
    m_editor->setFocus();
}

void Tinfotag::InsertLine(QString s, bool newLine, bool defCursPos, bool setCursPos) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    // A selection is deleted first; then the caret's line, as long as line() returns it, is
    // selected and replaced by s.
    if (m_editor->selectionLength() > 0)
        m_editor->replaceSelection(QString());
    if (newLine)
        s += u'\n';
    const int lineNo = m_editor->caretLine();
    m_editor->setSelection(m_editor->lineStart(lineNo), int(m_editor->line(lineNo).size()));
    insert(normalized(s), -1);
    if (defCursPos)
        cursPos = m_editor->caretOffset();
    if (setCursPos)
        m_editor->setCaret(cursPos);
    m_editor->setFocus();
}

void Tinfotag::InsertVbs(const QString& s, int indent) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    const int caret = m_editor->caretOffset();
    const int lineNo = m_editor->caretLine();
    // The line goes below the caret's line after indent spaces, a negative indent giving none; the
    // caret is then restored to its old offset.
    m_editor->insertLine(lineNo + 1, QString(std::max(indent, 0), u' ') + normalized(s));
    m_editor->setCaret(caret);
    m_editor->setModified(true);
    m_editor->setFocus();
}

void Tinfotag::udskrivExtern(const QString& s) {
    if (!m_editor)
        return;
    UndoStep step(*m_editor);
    // An empty text just receives s; otherwise s goes on a new line after the first line holding
    // </title> in any case, and nothing is written when no line holds it.
    if (m_editor->length() == 0) {
        m_editor->setCaret(0);
        insert(normalized(s), -1);
        return;
    }
    const int lines = m_editor->lineCount();
    for (int i = 0; i < lines; ++i) {
        if (m_editor->line(i).contains(QLatin1String("</title>"), Qt::CaseInsensitive)) {
            m_editor->insertLine(i + 1, normalized(s));
            m_editor->setModified(true);
            return;
        }
    }
}

void Tinfotag::udskrivAttribut(const QString& aAttribut) {
    if (!m_editor)
        return;
    // Attributes are only written inside a start code: GetTag() must find a name and leave
    // cpInside.
    if (GetTag().isEmpty() || PosData.CurPos != cpInside)
        return;
    QString line;
    int c = 0;
    lineContext(line, c);
    // A caret in the first two columns of its line is left alone.
    if (line.size() <= 1 || c <= 1)
        return;
    // A blank goes before the attribute unless white space is left of the caret. Names in
    // UAttributliste are written bare; others get an empty quoted value with the caret between the
    // quotes.
    const QString text = isBlank(line.at(c - 1)) ? aAttribut : u' ' + aAttribut;
    if (UAttributliste.contains(aAttribut))
        UdskrivKoden(text);
    else
        UdskrivKoder(text + QStringLiteral("=\"\""), u'"', 1);
}

void Tinfotag::udskrivAttValue(const QString& aAttribut, const QString& aValue) {
    if (!m_editor)
        return;
    QString line;
    int c = 0;
    lineContext(line, c);
    bool done = false;
    QString value = aValue;
    // After '=' the value gets both quotes; after '="' only the closing one, and none when a '"'
    // already follows the caret. A value in UAttributliste is written as it is, with a blank
    // before it when needed. In every other case the whole attribute="value" is written.
    if (line.size() > 1 && c > 2) {
        const QChar before = line.at(c - 1);
        if (UAttributliste.contains(aValue)) {
            if (!isBlank(before))
                value.prepend(u' ');
            done = true;
        } else {
            done = before == u'=' || (before == u'"' && line.at(c - 2) == u'=');
            if (before == u'=')
                value.prepend(u'"');
            if (done && (c >= line.size() || line.at(c) != u'"'))
                value.append(u'"');
        }
    }
    if (done) {
        UdskrivKoden(value);
        return;
    }
    if (line.size() > 1 && c > 1) {
        QString a = aAttribut;
        if (!isBlank(line.at(c - 1)))
            a.prepend(u' ');
        UdskrivKoden(a + QStringLiteral("=\"") + aValue + u'"');
    }
}

void Tinfotag::udskrivCssValue(const QString& aProp, const QString& aValue) {
    if (!m_editor)
        return;
    QString line;
    int c = 0;
    lineContext(line, c);
    // The value is written after a ':' met directly or after one blank, adding the blank only when
    // missing; otherwise the whole "prop: value;" is written.
    const bool afterColon = line.size() > 1 && c > 1 &&
                            (line.at(c - 1) == u':' || (line.at(c - 1) == u' ' && line.at(c - 2) == u':'));
    if (!afterColon)
        UdskrivKoden(aProp + QStringLiteral(": ") + aValue + u';');
    else if (line.at(c - 1) == u' ')
        UdskrivKoden(aValue + u';');
    else
        UdskrivKoden(u' ' + aValue + u';');
}

// Relies on PosData from the last GetTag(): it writes </name> only for a name in Tagliste while
// the caret is between codes, and puts the caret back before the written end code.
bool Tinfotag::UdskrivSlutkode() {
    if (!m_editor)
        return false;
    const QString name = PosData.Tag;
    if (!Tagliste.contains(name))
        return false;
    if (PosData.CurPos != cpBetween)
        return false;
    UndoStep step(*m_editor);
    const int caret = m_editor->selectionStart();
    insert(QStringLiteral("</") + name + u'>', 0);
    m_editor->setCaret(caret);
    return true;
}

Tinfotag::SlutkodeResult Tinfotag::InsertSlutkode() {
    if (GetTag().isEmpty())
        return SlutkodeResult::NoCurrentCode;
    // A code name alone is not enough; only the between case writes an end code.
    if (!PosData.Tag.isEmpty() && PosData.CurPos == cpBetween)
        return UdskrivSlutkode() ? SlutkodeResult::Written : SlutkodeResult::NotFound;
    return SlutkodeResult::Nothing;
}

QString Tinfotag::slutkodeNoCodeText() {
    return QCoreApplication::translate("Tinfotag", "Der er ingen aktuel kode");
}

QString Tinfotag::slutkodeNotFoundText() {
    return QCoreApplication::translate("Tinfotag", "Koden blev ikke fundet");
}

void Tinfotag::InsKode(const QStringList& aTekst, const QString& aKode) {
    if (!m_editor)
        return;
    if (aTekst.isEmpty()) {
        UdskrivKode(u'<' + aKode + u'>', QStringLiteral("</") + aKode + u'>');
        return;
    }
    // Each text line goes on its own line, joined with <br> except in pre, where the line ends
    // already show.
    QString s = u'<' + aKode + u'>';
    for (int i = 0; i < aTekst.size(); ++i) {
        s += u'\n' + aTekst.at(i);
        if (i + 1 < aTekst.size() && aKode != QLatin1String("pre"))
            s += QStringLiteral("<br>");
    }
    s += QStringLiteral("\n</") + aKode + u'>';
    UdskrivKoden(s);
}

void Tinfotag::InsFont(const QString& family, int pointSize, int styles, quint32 fontColor,
                       const QStringList& aTekst, const QString& aKode, bool aName, bool aSize, bool aColor) {
    if (!m_editor)
        return;
    QString style;
    // Style parts are joined by one blank, in the order family, size, colour, weight and style.
    auto add = [&style](const QString& part) {
        if (!style.isEmpty())
            style += u' ';
        style += part;
    };
    if (aName)
        add(QStringLiteral("font-family: ") + WebText::htmlEscape(WebText::cssFontFamily(family)) + u';');
    if (aSize)
        add(QStringLiteral("font-size: ") + QString::number(pointSize) + QStringLiteral("pt;"));
    if (aColor)
        add(QStringLiteral("color: ") + GetColor(fontColor) + u';');
    const QString fontStyle = GetStyle(styles);
    if (!fontStyle.isEmpty())
        add(fontStyle);
    const QString start = u'<' + aKode + QStringLiteral(" style=\"") + style + QStringLiteral("\">");
    const QString end = QStringLiteral("</") + aKode + u'>';
    if (aTekst.isEmpty()) {
        UdskrivKode(start, end);
        return;
    }
    QString s = start;
    for (int i = 0; i < aTekst.size(); ++i) {
        s += u'\n' + aTekst.at(i);
        if (i + 1 < aTekst.size() && aKode != QLatin1String("pre"))
            s += QStringLiteral("<br>");
    }
    s += u'\n' + end;
    UdskrivKoden(s);
}

// col holds red in its low byte, then green, then blue; e.g. 0x0000FF gives #FF0000.
QString Tinfotag::GetColor(quint32 col) {
    const int r = int(col & 0xff);
    const int g = int((col >> 8) & 0xff);
    const int b = int((col >> 16) & 0xff);
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QChar(u'0'))
        .arg(g, 2, 16, QChar(u'0'))
        .arg(b, 2, 16, QChar(u'0'))
        .toUpper();
}

QString Tinfotag::GetStyle(int styles) {
    // Underline and strike-out have no CSS here; they neither add text nor hide bold or italic.
    const bool bold = styles & fsBold;
    const bool italic = styles & fsItalic;
    if (bold && italic)
        return QStringLiteral("font-style: Italic; font-weight: bold;");
    if (bold)
        return QStringLiteral("font-weight: bold;");
    if (italic)
        return QStringLiteral("font-style: italic;");
    return {};
}

// ---------------------------------------------------------------------------------------------
// The document check

bool Tinfotag::ReadStructure() {
    if (!m_editor)
        return false;
    const QString text = m_editor->text();
    const HtmlStructure::Lists lists{Nosluttagliste, Tagliste, AlleTagliste, Excludeliste};
    // Always true once an editor is set; the structure is read from the whole text together with
    // the selection's start and length.
    m_structure.read(text, lists, m_editor->selectionStart(), m_editor->selectionLength(), OnProgress);
    return true;
}

HtmlStructure::CheckResult Tinfotag::runCheck(HtmlStructure::Check check) {
    const HtmlStructure::Lists lists{Nosluttagliste, Tagliste, AlleTagliste, Excludeliste};
    // The attribute check needs a structure that was read; the other checks run without one.
    if (check == HtmlStructure::Check::UnknownAttributes && (!m_editor || m_structure.nodeCount() < 1))
        return {0, QCoreApplication::translate("HtmlStructure", "Der er ikke indlæst struktur")};
    return m_structure.run(check, lists, m_paths.attributedir, OnProgress);
}

HtmlStructure::Visit Tinfotag::visitNode(int node) const {
    // Node 0 and numbers outside the structure give an empty Visit; crlfLength counts each line
    // end as two characters, as GetTag() does.
    if (!m_editor || node <= 0 || node >= m_structure.nodeCount())
        return {};
    const int crlfLength = m_editor->length() > 0 ? m_editor->length() + m_editor->lineCount() - 1 : 0;
    return HtmlStructure::visit(m_structure.node(node), crlfLength);
}

bool Tinfotag::RTF_HTML(const QString& sourceFile, bool asRtf, const QString& plainFamily,
                        double plainPointSize, QStringList& out, QString* error) {
    // A size of zero or less falls back to 10 points; progress is passed on only while OnProgress
    // is set.
    const TextToHtml::PlainFont font{plainFamily, plainPointSize > 0 ? plainPointSize : 10};
    return TextToHtml::convertFile(sourceFile, asRtf, font, out, error, [this](int percent) {
        if (OnProgress)
            OnProgress(percent);
    });
}
