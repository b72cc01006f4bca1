/*
 * Holds the design box's settings and turns them into text. load and settingsLines read and write
 * the settings file line by line in one fixed order. cssLines builds a CSS class rule from the
 * fields, and flexLines and flexBreddeLines build rows of div elements; when input is refused they
 * set message instead of returning lines. write puts any such list into the editor through the tag
 * analysis component. The DesignFolder functions make folders beside a saved document, copy the
 * script and stylesheet templates into them and add the matching link and script lines to the
 * document.
 */
#include "core/css/DesignBox.h"

#include "core/common/ColorRule.h"
#include "core/common/WebText.h"
#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("DesignBox", text);
}

// True only for a non-empty text made of the ASCII digits 0 to 9, so signs, spaces and digits of
// other scripts all fail.
bool digits(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A digit-only field as a number; very long texts count as too large.
qint64 number(const QString& s) {
    // For example, "42" gives 42, while "4a" and "" give 0. A 30-digit text fails toLongLong and
    // gives the qint64 maximum, which callers then clamp or refuse.
    if (!digits(s))
        return 0;
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? v : std::numeric_limits<qint64>::max();
}

// A digit-only setting line: false (reading stops) for words or signs.
bool takeDigits(SettingsReader& r, QString& out) {
    // A negative value also stops reading, which leaves this field and every later one at its
    // default.
    int v = 0;
    if (!r.integer(v))
        return false;
    if (v < 0)
        return false;
    out = QString::number(v);
    return true;
}

} // namespace

const QStringList& DesignBox::borderStyles() {
    static const QStringList l{"none",   "hidden", "dotted", "dashed", "solid",
                               "double", "groove", "ridge",  "inset",  "outset"};
    return l;
}

const QStringList& DesignBox::displays() {
    static const QStringList l{QStringLiteral("Medtag ikke"), QStringLiteral("flex")};
    return l;
}

QString DesignBox::tooManyText() {
    return tr("Der kan højst skrives %1 linjer.").arg(maxLines);
}

void DesignBox::load(const QString& path) {
    SettingsReader r(path);
    if (!r.exists())
        return;
    // Colour lines are cut to 64 characters before ColorRule::clean, so an over-long line cannot
    // make the field grow.
    auto colour = [&r](QString& out) {
        QString v;
        if (!r.text(v))
            return false;
        out = ColorRule::clean(v.left(64));
        return true;
    };
    // List indexes are clamped into 0..count-1. With the ten border styles, a stored 15 becomes 9
    // and -3 becomes 0.
    auto index = [&r](int& out, int count) {
        int v = 0;
        if (!r.integer(v))
            return false;
        out = std::clamp(v, 0, count - 1);
        return true;
    };
    // Each take stops at the first line that does not read; the rest keep their defaults.
    r.integer(top) && r.integer(left) && r.flag(tilpas) && r.flag(fordel) &&
        index(borderStyle, int(borderStyles().size())) && index(display, int(displays().size())) &&
        colour(background) && colour(textColour) && takeDigits(r, borderWidth) && takeDigits(r, radius) &&
        colour(borderColour) && takeDigits(r, lodret) && takeDigits(r, vandret) && colour(shadowColour) &&
        r.text(margin) && r.text(padding) && r.text(name) && r.text(flexContainer) && r.text(flexColumn) &&
        takeDigits(r, flexColumns) && takeDigits(r, flexRows) && r.flag(baggrund) && r.flag(tekst) &&
        r.flag(ramme) && r.flag(skygge) && r.text(widthClass) && takeDigits(r, rowWidth) &&
        takeDigits(r, widthColumns) && takeDigits(r, widthRows) && takeDigits(r, height) &&
        r.flag(maxWidth) && r.flag(minWidth);
}

QStringList DesignBox::settingsLines() const {
    SettingsWriter w;
    // The order here must match load field for field. A value added, dropped or moved on one side
    // shifts every later line that the other side reads.
    w.integer(top).integer(left).flag(tilpas).flag(fordel).integer(borderStyle).integer(display);
    w.text(background)
        .text(textColour)
        .text(borderWidth)
        .text(radius)
        .text(borderColour)
        .text(lodret)
        .text(vandret);
    w.text(shadowColour).text(margin).text(padding).text(name).text(flexContainer).text(flexColumn);
    w.text(flexColumns).text(flexRows).flag(baggrund).flag(tekst).flag(ramme).flag(skygge).text(widthClass);
    w.text(rowWidth).text(widthColumns).text(widthRows).text(height).flag(maxWidth).flag(minWidth);
    return w.lines();
}

bool DesignBox::save(const QString& path, QString* error) const {
    // Returns what TextFile::writeLines returns, with error passed on unchanged.
    return TextFile::writeLines(path, settingsLines(), error);
}

QStringList DesignBox::cssLines(QString* message) const {
    // message must not be null, because it is written when the selector name is empty and the rule
    // is refused.
    if (name.isEmpty()) {
        *message = tr("Der mangler et selektor-navn!");
        return {};
    }
    QStringList l;
    // When styleKode is set, the rule is wrapped in a style element.
    if (styleKode)
        l << QStringLiteral("<style type=\"text/css\">");
    // With the defaults and no box ticked, the lines are: the style tag, .kontainer{, box-sizing:
    // border-box;, display: flex;, margin: 2px;, padding: 4px;, } and the closing style tag.
    l << u'.' + name + u'{' << QStringLiteral("box-sizing: border-box;");
    if (displays().value(display) == QLatin1String("flex"))
        l << QStringLiteral("display: flex;");
    // Margin and padding are skipped only when they read exactly "0". Any other text, including an
    // empty one, is written with px after it.
    if (margin != QLatin1String("0"))
        l << QStringLiteral("margin: ") + margin + QStringLiteral("px;");
    if (padding != QLatin1String("0"))
        l << QStringLiteral("padding: ") + padding + QStringLiteral("px;");
    if (baggrund)
        l << QStringLiteral("background-color: ") + background + u';';
    if (ramme) {
        // The three border lines need both ramme and a width other than "0", while the radius
        // below depends only on ramme. The stored index is clamped again here because the field is
        // public and may hold any int.
        if (borderWidth != QLatin1String("0")) {
            const QString s =
                borderStyles().value(std::clamp(borderStyle, 0, int(borderStyles().size()) - 1));
            // The one style is repeated for all four sides, for example border-style: solid solid
            // solid solid;.
            l << QStringLiteral("border-style: ") + QStringList{s, s, s, s}.join(u' ') + u';'
              << QStringLiteral("border-width: ") + borderWidth + QStringLiteral("px;")
              << QStringLiteral("border-color: ") + borderColour + u';';
        }
        if (radius != QLatin1String("0"))
            l << QStringLiteral("border-radius: ") + radius + QStringLiteral("px;");
    }
    // The shadow is written when either offset is not "0". It takes the form lodret, vandret,
    // colour, which gives box-shadow: 3px 2px #808080; with the defaults.
    if (skygge && (lodret != QLatin1String("0") || vandret != QLatin1String("0")))
        l << QStringLiteral("box-shadow: ") + lodret + QStringLiteral("px ") + vandret +
                 QStringLiteral("px ") + shadowColour + u';';
    // tilpas and fordel only take effect when tekst is set.
    if (tekst) {
        if (tilpas)
            l << QStringLiteral("text-align: justify;");
        if (fordel)
            l << QStringLiteral("text-justify: distribute;");
        l << QStringLiteral("color: ") + textColour + u';';
    }
    l << QStringLiteral("}");
    if (styleKode)
        l << QStringLiteral("</style>");
    return l;
}

namespace {
// A count field: 0 (or empty) becomes 1 in the field too.
qint64 count(QString& field) {
    // number() gives 0 for empty or non-digit text, so a field holding "x" is also reset to "1",
    // not only one holding "0".
    qint64 n = number(field);
    if (n <= 0) {
        n = 1;
        field = QStringLiteral("1");
    }
    return n;
}
} // namespace

QStringList DesignBox::flexLines(QString* message) {
    const qint64 c = count(flexColumns);
    const qint64 r = count(flexRows);
    // Each row takes c column lines plus its opening and closing div, so r*(c+2) lines in all; 2
    // columns by 1 row gives 4. Checking c and r first keeps the product far inside qint64.
    if (c > maxLines || r > maxLines || r * (c + 2) > maxLines) {
        *message = tooManyText();
        return {};
    }
    QStringList l;
    // Class names are HTML-escaped because they go inside a double-quoted attribute.
    const QString open =
        QStringLiteral("<div class=\"") + WebText::htmlEscape(flexContainer) + QStringLiteral("\">");
    const QString col =
        QStringLiteral("<div class=\"") + WebText::htmlEscape(flexColumn) + QStringLiteral("\"></div>");
    for (qint64 i = 0; i < r; ++i) {
        l << open;
        for (qint64 j = 0; j < c; ++j)
            l << col;
        l << QStringLiteral("</div>");
    }
    return l;
}

QStringList DesignBox::flexBreddeLines(QString* message) {
    // Unlike the digit-only fields, margin may be negative here. After trimming it must fit an
    // int, or message is set and nothing is built.
    const QString m = margin.trimmed();
    bool ok = false;
    const qint64 mv = m.toLongLong(&ok);
    if (!ok || mv < INT_MIN || mv > INT_MAX) {
        *message = tr("Margin skal være et helt tal.");
        return {};
    }
    const qint64 c = count(widthColumns);
    const qint64 r = count(widthRows);
    if (c > maxLines || r > maxLines || r * (c + 2) > maxLines) {
        *message = tooManyText();
        return {};
    }
    // Row width and height are capped at INT_MAX. This also catches the qint64 maximum that
    // number() gives for over-long text, so the arithmetic below stays small.
    const qint64 w = std::min<qint64>(number(rowWidth), INT_MAX);
    const qint64 h = std::min<qint64>(number(height), INT_MAX);
    // Each column's width is the row width plus two outer margins, minus two margins per column,
    // divided among the columns. With width 600 and margin 2: 1 column gives (600 + 4 - 4) / 1 =
    // 600, and 2 columns give (600 + 4 - 8) / 2 = 298. Integer division drops any remainder.
    const qint64 width = (w + 2 * mv - 2 * mv * c) / c;
    QStringList styles;
    if (minWidth)
        styles << QStringLiteral("min-width: ") + QString::number(width) + QStringLiteral("px;");
    if (maxWidth)
        styles << QStringLiteral("max-width: ") + QString::number(width) + QStringLiteral("px;");
    // A height of 0 (the default) or a non-number leaves out the height style.
    if (h > 0)
        styles << QStringLiteral("height: ") + QString::number(h) + QStringLiteral("px;");
    QString col = QStringLiteral("<div class=\"") + WebText::htmlEscape(widthClass) + u'"';
    // The style attribute is added only when at least one of min-width, max-width or height
    // applies.
    if (!styles.isEmpty())
        col += QStringLiteral(" style=\"") + styles.join(u' ') + u'"';
    col += QStringLiteral("></div>");
    QStringList l;
    for (qint64 i = 0; i < r; ++i) {
        // The outer div carries display: flex inline rather than through a class.
        l << QStringLiteral("<div style=\"display: flex;\">");
        for (qint64 j = 0; j < c; ++j)
            l << col;
        l << QStringLiteral("</div>");
    }
    return l;
}

QString DesignBox::egentligBredde() const {
    // Allowing at most 18 digits keeps toLongLong inside qint64, so the text always parses.
    // Leading zeros are dropped: "0600" gives "600+2*margin".
    if (!digits(rowWidth) || rowWidth.size() > 18)
        return {};
    return QString::number(rowWidth.toLongLong()) + QStringLiteral("+2*margin");
}

void DesignBox::write(Tinfotag& taginf, const QStringList& lines, bool lastWithoutBreak) {
    Editor* e = taginf.editor();
    // With no editor, or with no lines, nothing happens and no undo step is opened.
    if (!e || lines.isEmpty())
        return;
    UndoStep step(*e);
    // Every line except the last gets a line break, and the last one gets one too unless
    // lastWithoutBreak is set.
    for (int i = 0; i < lines.size(); ++i)
        taginf.InsertLine(lines.at(i), !(lastWithoutBreak && i == lines.size() - 1), false, false);
    e->setModified(true);
}

// ---- Design folder ----

namespace DesignFolder {

QString folderFor(const QString& docFile) {
    return QFileInfo(docFile).absolutePath() + QStringLiteral("/Design og funktioner");
}

QString stylesheetLine() {
    // The href is relative, so it only reaches the stylesheet from a document that sits beside the
    // folder made by designmappe.
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") +
           WebText::urlEncodePath(QStringLiteral("Design og funktioner/design.css")) + QStringLiteral("\">");
}

QString scriptLine() {
    return QStringLiteral("<script type=\"text/javascript\" src=\"") +
           WebText::urlEncodePath(QStringLiteral("Design og funktioner/funktioner.js")) +
           QStringLiteral("\"></script>");
}

namespace {
// Copies one template, asking first when the file is there. Returns false with *message on an
// error; *copied tells whether the head line is due.
bool place(const QString& templ, const QString& target, const QString& question, Prompter& prompter,
           bool* copied, QString* message) {
    *copied = false;
    // An existing target is kept unless the prompter answers Yes. Keeping it counts as success
    // with *copied false, so no head line is added for it.
    if (QFileInfo::exists(target) && prompter.askSpm({question}) != Prompter::Answer::Yes)
        return true;
    QFile in(templ);
    // The template must be a regular file that opens; a directory with that name is reported as
    // not found.
    if (!QFileInfo(templ).isFile() || !in.open(QIODevice::ReadOnly)) {
        *message = QDir::toNativeSeparators(templ) + u'\n' + tr("blev ikke fundet.");
        return false;
    }
    // Templates are small text files; a huge one is not a template.
    if (in.size() > 16 * 1024 * 1024) {
        *message = tr("Skabelonen \"%1\" er for stor.").arg(QDir::toNativeSeparators(templ));
        return false;
    }
    // *copied is set only after a successful write, so a failed write never adds a head line.
    if (!TextFile::write(target, in.readAll(), message))
        return false;
    *copied = true;
    return true;
}
} // namespace

QString designmappe(const QString& docFile, const QString& templateDir, Tinfotag& taginf,
                    Prompter& prompter) {
    // A document that is unsaved (empty name or not an existing file) gets no folder and no
    // message.
    if (docFile.isEmpty() || !QFileInfo(docFile).isFile())
        return {};
    const QString folder = folderFor(docFile);
    const QFileInfo fi(folder);
    // A plain file with the folder's name is reported by name before mkpath is tried.
    if (fi.exists() && !fi.isDir())
        return tr("\"%1\" er en fil og ikke en mappe.").arg(QDir::toNativeSeparators(folder));
    if (!QDir().mkpath(folder))
        return tr("Mappen \"%1\" kan ikke oprettes.").arg(QDir::toNativeSeparators(folder));
    QString message;
    bool js = false, css = false;
    // The script is placed first. If that fails, the function returns before the editor is touched
    // or the stylesheet is tried.
    if (!place(templateDir + QStringLiteral("/funktioner.js"), folder + QStringLiteral("/funktioner.js"),
               tr("Der eksisterer et javascript med samme navn. Skal det overskrives?"), prompter, &js,
               &message))
        return message;
    Editor* e = taginf.editor();
    // The optional undo step lasts to the end of the function, so every line written below undoes
    // together. With no editor, the files are still copied but nothing is written.
    std::optional<UndoStep> step;
    if (e)
        step.emplace(*e);
    // An empty document gets both lines at its top (one at a time, the second would find no title
    // line to follow).
    const bool wasEmpty = e && e->length() == 0;
    // In a non-empty document, each line goes in right after its own copy. The stylesheet is still
    // tried when the user kept the old script.
    if (js && e && !wasEmpty)
        taginf.udskrivExtern(scriptLine());
    const bool cssOk = place(
        templateDir + QStringLiteral("/design.css"), folder + QStringLiteral("/design.css"),
        tr("Der eksisterer en designfil med samme navn. Skal den overskrives?"), prompter, &css, &message);
    if (css && e && !wasEmpty)
        taginf.udskrivExtern(stylesheetLine());
    // Here both lines are joined with a newline and written in one call, with the stylesheet
    // first.
    if (wasEmpty && (js || css)) {
        QStringList lines;
        if (css)
            lines << stylesheetLine();
        if (js)
            lines << scriptLine();
        taginf.udskrivExtern(lines.join(u'\n'));
    }
    // A stylesheet error is returned only after any script line has already been written.
    return cssOk ? QString() : message;
}

QString billedmappe(const QString& docFile) {
    // An existing folder counts as success with no message. An existing file with that name, or a
    // failing mkpath, gives the same message.
    const QString folder = QFileInfo(docFile).absolutePath() + QStringLiteral("/Billeder");
    const QFileInfo fi(folder);
    if (fi.isDir())
        return {};
    if (fi.exists() || !QDir().mkpath(folder))
        return tr("Mappen \"%1\" kan ikke oprettes.").arg(QDir::toNativeSeparators(folder));
    return {};
}

QString existingFile(const QString& docFile, const QString& name, QString* message) {
    // name is appended as given. message must not be null when the file is missing.
    const QString path = folderFor(docFile) + u'/' + name;
    if (QFileInfo(path).isFile())
        return path;
    *message = QDir::toNativeSeparators(path) + u'\n' + tr("blev ikke fundet.");
    return {};
}

} // namespace DesignFolder
