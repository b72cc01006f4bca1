// Very long lines: after an edit the editor measures a line again only near the change, and
// columns and character counts skip plain text a block at a time; both must give what working
// through the whole line gives.
#include "ui/editor/ScintillaEditor.h"

#include <QTest>

#include <memory>

class TestLongLines : public QObject {
    Q_OBJECT
private slots:
    void editsLayOutLikeAFreshCopy_data();
    void editsLayOutLikeAFreshCopy();
    void columnsAndCharacterCounts();
    void drawnLikeAFreshCopy();
};

namespace {
using Sci = QsciScintillaBase;

// Where an edit goes: from the start, the middle or the end of the text, or 'u': the second
// byte of the first two-byte character after the middle (leaving a broken UTF-8 sequence).
// Done `times` times over, laid out each time, as when typing.
struct Edit {
    char from;
    int offset;
    int remove;
    QByteArray insert;
    int times = 1;
};
} // namespace
Q_DECLARE_METATYPE(Edit)

namespace {

std::unique_ptr<ScintillaEditor> editorWith(const QByteArray& text) {
    auto e = std::make_unique<ScintillaEditor>();
    e->setDocumentType(QStringLiteral(".html"));
    e->resize(900, 600);
    e->show();
    e->loadDocumentUtf8(text);
    // A proportional font with kerning: a segment cut in a different place moves what follows.
    for (unsigned long style = 0; style < 128; ++style)
        e->SendScintilla(Sci::SCI_STYLESETFONT, style, "DejaVu Sans");
    return e;
}

long send(ScintillaEditor& e, unsigned int msg, unsigned long w = 0, long l = 0) {
    return e.SendScintilla(msg, w, l);
}

QByteArray textOf(ScintillaEditor& e) {
    QByteArray t(send(e, Sci::SCI_GETLENGTH), '\0');
    e.SendScintilla(Sci::SCI_GETTEXT, static_cast<unsigned long>(t.size() + 1), t.data());
    return t;
}

// Applies the edit and returns where it happened.
long apply(ScintillaEditor& e, const Edit& edit) {
    const long length = send(e, Sci::SCI_GETLENGTH);
    long pos = 0;
    if (edit.from == 'u') {
        pos = textOf(e).indexOf("\xc3\xa6", length / 2) + 1;
    } else {
        pos = std::clamp((edit.from == 's'   ? 0
                          : edit.from == 'm' ? length / 2
                                             : length) +
                             edit.offset,
                         0L, length);
        // On a character boundary.
        if (pos < length)
            pos = send(e, Sci::SCI_POSITIONBEFORE, pos + 1);
    }
    if (edit.remove)
        send(e, Sci::SCI_DELETERANGE, pos, edit.remove);
    if (!edit.insert.isEmpty())
        e.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(pos), edit.insert.constData());
    return pos;
}

// The places compared: a spread over the line and every byte near the edits and the end.
QList<long> probes(long length, const QList<long>& edits) {
    QList<long> at;
    for (long p = 0; p < length; p += 1009)
        at.append(p);
    for (const long e : edits + QList<long>{length})
        for (long p = std::max(0L, e - 400); p <= std::min(length, e + 400); ++p)
            at.append(p);
    return at;
}

QByteArray repeated(const QByteArray& piece, qsizetype bytes) {
    QByteArray out;
    while (out.size() < bytes)
        out += piece;
    return out;
}
} // namespace

void TestLongLines::editsLayOutLikeAFreshCopy_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<Edit>>("edits");

    // Over the long-line limit: shown plain, one style, so the line is one run cut into pieces
    // at spaces, punctuation or wherever the characters allow.
    const QByteArray plain = "<p>" + repeated(QByteArray("AV").repeated(75) + " \xc3\xa6\xc3\xb8\xc3\xa5" +
                                                  QByteArray("To").repeated(30) + ".",
                                              120000);
    QTest::newRow("typing at the end") << plain
                                       << QList<Edit>{{'e', 0, 0, "b"},
                                                      {'e', 0, 0, "A", 130},
                                                      {'e', 0, 0, " "},
                                                      {'e', 0, 0, "\xe2\x82\xac"},
                                                      {'e', 0, 0, "V"}};
    QTest::newRow("deleting at the end") << plain << QList<Edit>{{'e', -1, 1, "", 140}, {'e', -3, 3, ""}};
    QTest::newRow("middle and start")
        << plain << QList<Edit>{{'m', 0, 0, "zz"}, {'m', -50, 3, ""}, {'s', 0, 0, "q"}, {'s', 1, 1, ""},
                                {'m', 90, 0, "a"}, {'m', 90, 0, "a"}, {'m', 7, 0, " "}, {'e', -200, 40, ""}};
    QTest::newRow("tab, wide and control characters")
        << plain
        << QList<Edit>{
               {'m', 0, 0, "\t"}, {'m', 20, 0, "\xe2\x82\xac\t"}, {'e', -5, 0, "\x01"}, {'m', 0, 1, ""}};
    QTest::newRow("broken utf-8") << plain
                                  << QList<Edit>{{'u', 0, 1, ""}, {'e', 0, 0, "\xc3"}, {'e', 0, 0, "\xa6"}};

    // Under the limit: highlighted, so the line is many style runs and an edit can restyle the
    // rest of it.
    const QByteArray styled = "<p>" + repeated("<a href=\"x.html\" class=\"c\">ord og \xc3\xa6"
                                               "bler</a>\t&amp; " +
                                                   QByteArray("WAVE").repeated(100) + " ",
                                               60000);
    // Line ends typed and removed: the lines after the edit move, and each shown line's layout
    // must be checked again.
    QTest::newRow("line ends") << styled.left(20000) + "\n" + styled.left(30000) + "\n" + styled.left(4000)
                               << QList<Edit>{{'m', 0, 0, "\n"},
                                              {'m', 5, 0, "a\nb"},
                                              {'s', 20000, 1, ""},
                                              {'e', -100, 0, "\n"},
                                              {'m', -3, 6, ""}};
    QTest::newRow("highlighted") << styled
                                 << QList<Edit>{{'e', 0, 0, "x"}, {'m', 0, 0, "<b>"},  {'m', 10, 0, "\""},
                                                {'m', 10, 1, ""}, {'s', 3, 0, "<!--"}, {'e', 0, 0, "-->"}};
}

void TestLongLines::editsLayOutLikeAFreshCopy() {
    QFETCH(QByteArray, text);
    QFETCH(QList<Edit>, edits);
    auto edited = editorWith(text);
    QList<long> places;
    for (const Edit& edit : edits) {
        for (int i = 0; i < edit.times; ++i) {
            // Laid out before each edit, so the next layout starts from the cached one.
            send(*edited, Sci::SCI_POINTXFROMPOSITION, 0, send(*edited, Sci::SCI_GETLENGTH));
            const long at = apply(*edited, edit);
            if (i == 0)
                places.append(at);
        }
        send(*edited, Sci::SCI_COLOURISE, 0, -1);

        const QByteArray now = textOf(*edited);
        auto fresh = editorWith(now);
        QCOMPARE(fresh->isHuge(), edited->isHuge());
        send(*fresh, Sci::SCI_COLOURISE, 0, -1);
        // What follows an edit keeps its measured positions, moved, and may be cut into pieces
        // elsewhere than a fresh layout cuts it: within a pixel there. Before it: exactly.
        const long firstPlace = *std::min_element(places.cbegin(), places.cend());
        for (const long p : probes(now.size(), places)) {
            const long x = send(*edited, Sci::SCI_POINTXFROMPOSITION, 0, p);
            const long y = send(*edited, Sci::SCI_POINTYFROMPOSITION, 0, p);
            const long xFresh = send(*fresh, Sci::SCI_POINTXFROMPOSITION, 0, p);
            const long yFresh = send(*fresh, Sci::SCI_POINTYFROMPOSITION, 0, p);
            if (std::abs(x - xFresh) > (p <= firstPlace ? 0 : 1) || y != yFresh)
                QFAIL(qPrintable(QStringLiteral("edit %1 at %2: position %3 is at (%4, %5), fresh (%6, %7)")
                                     .arg(places.size())
                                     .arg(places.last())
                                     .arg(p)
                                     .arg(x)
                                     .arg(y)
                                     .arg(xFresh)
                                     .arg(yFresh)));
        }
    }
}

void TestLongLines::columnsAndCharacterCounts() {
    // Plain runs longer than a block, broken by tabs, wide characters (one beyond 16 bits), a control
    // character and a line end.
    const QByteArray text = QByteArray(5000, 'a') + "\t\xc3\xa6" + QByteArray(4096, 'b') + "\x01" +
                            QByteArray(4500, 'c') + "\t" + QByteArray(4500, 'c') + "\t\xe2\x82\xac" +
                            QByteArray(8192, 'd') + "\n" + QByteArray(5000, 'e') + "\xf0\x9f\x98\x80" +
                            QByteArray(6000, 'f');
    auto e = editorWith(text);
    const long tabWidth = send(*e, Sci::SCI_GETTABWIDTH);
    long column = 0;
    long count = 0;
    long units = 0;
    long lastSpecial = -10;
    for (long p = 0; p <= text.size();) {
        const uchar c = p < text.size() ? uchar(text.at(p)) : 0;
        const bool special = c < 0x20 || c >= 0x80;
        if (special)
            lastSpecial = p;
        if (p % 512 == 0 || p - lastSpecial < 3 || special || p == text.size()) {
            QCOMPARE(send(*e, Sci::SCI_GETCOLUMN, p), column);
            QCOMPARE(send(*e, Sci::SCI_COUNTCHARACTERS, 0, p), count);
            QCOMPARE(send(*e, Sci::SCI_COUNTCODEUNITS, 0, p), units);
            QCOMPARE(send(*e, Sci::SCI_POSITIONRELATIVECODEUNITS, 0, units), p);
        }
        column = c == '\n' ? 0 : c == '\t' ? (column / tabWidth + 1) * tabWidth : column + 1;
        ++count;
        units += c >= 0xf0 ? 2 : 1;
        p += c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    }
}

void TestLongLines::drawnLikeAFreshCopy() {
    // Typed at the end of a long line, shown from the end.
    const QByteArray text = "<p>" + repeated("a b ", 200000);
    auto edited = editorWith(text);
    QByteArray typed;
    for (const char c : QByteArray("XYZ xyz")) {
        send(*edited, Sci::SCI_DOCUMENTEND);
        send(*edited, Sci::SCI_POINTXFROMPOSITION, 0, send(*edited, Sci::SCI_GETLENGTH));
        edited->SendScintilla(Sci::SCI_ADDTEXT, 1UL, &c);
        typed += c;
    }
    auto fresh = editorWith(text + typed);
    for (auto* e : {edited.get(), fresh.get()}) {
        send(*e, Sci::SCI_SETCARETPERIOD, 0);
        send(*e, Sci::SCI_DOCUMENTEND);
        send(*e, Sci::SCI_SCROLLCARET);
    }
    // Scrolled to the same place: how far typing scrolled depends on the steps taken.
    send(*edited, Sci::SCI_SETXOFFSET, send(*fresh, Sci::SCI_GETXOFFSET));
    QCOMPARE(edited->viewport()->grab().toImage(), fresh->viewport()->grab().toImage());
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
