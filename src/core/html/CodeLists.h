#pragma once

#include "core/html/HtmlPaths.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ReferenceList;

// The code lists of the HTML panel as plain logic: which file each list comes from, what its
// column caption becomes, how typed letters select an item, how a code name is found in the code
// list, and which values are labels. The panel window shows what these return.
class CodeLists {
public:
    explicit CodeLists(HtmlPaths paths = {}) : m_paths(std::move(paths)) {}
    void setPaths(const HtmlPaths& paths) { m_paths = paths; }
    const HtmlPaths& paths() const { return m_paths; }

    // A list as a loader fills it. caption is empty when the caption stays as it was.
    struct List {
        QStringList items;
        std::optional<QString> caption;
    };

    static constexpr int categoryCount = 14;
    static QString categoryFile(int category);    // "_Koder.txt" ...
    static QString categoryCaption(int category); // "Alle koder" ...

    struct Button {
        QString name; // kodeknap_0 ..., globaleAttributterKnap ...
        QString hint;
        int list = 0; // the category, or the kind of global list (1..4)
    };
    // The fourteen category buttons in their toolbar order.
    static QList<Button> categoryButtons();
    // The four global-list buttons of the attribute list.
    static QList<Button> globalButtons();

    List LoadKodeliste(int category) const;
    List LoadAttributliste(const QString& code) const;
    List LoadBetweenliste(const QString& code) const;
    // booleans: the attributes written without a value (Tinfotag's UAttributliste).
    List LoadValueliste(const QString& code, const QString& attribute, const ReferenceList& booleans) const;
    // kind 1..4: global attributes, global events, form events, media events.
    List LoadGlobalAttributliste(int kind) const;

    // The code a category or between line inserts: the characters after its first one up to the
    // first '>' ("<p></p>" names p, "<a href=\"\"></a>" names `a href=""`).
    static QString codeName(const QString& line);

    // Captions set by VisKoden and the code search field.
    static QString betweenCaption() { return tr("Mellemkoder"); }
    static QString attributeCaption() { return tr("Attributter"); }
    static QString valueCaption() { return tr("Attribut værdier"); }

    // VisKoden's search in the code list: the first item that begins with <name> (or
    // <name></name> for a code with an end code), ignoring case; failing that, the first that
    // begins with "<" + name. exact tells which search found it (the code search field's
    // kodenFundet). index is -1 when neither found one: the selection stays.
    struct CodeMatch {
        int index = -1;
        bool exact = false;
    };
    static CodeMatch findCode(const QStringList& items, const QString& name, const ReferenceList& noEndCode);

    // A value whose first two characters are capital letters A-Z is a label, never inserted.
    static bool isValueLabel(const QString& value);
    enum class ValueAction { Insert, Nothing, FocusEditor };
    // What a double-click or Enter on a value does: insert it; a label does nothing, and any label
    // but "CSS" gives the editor the focus.
    static ValueAction valueAction(const QString& value);

    // Auto-code mode is for .html, .asp and .inc documents (ignoring case).
    static bool autoKodeAllowed(const QString& extension);
    static QString noDocumentsText() { return tr("Der er ingen åbne dokumenter."); }
    static QString notHtmlText() { return tr("Dokumentet er ikke et html dokument."); }
    static QString noCurrentCodeText() { return tr("Der er ikke nogen aktuel html-kode."); }

private:
    static QString tr(const char* text);
    List loadFile(const QString& file, const QString& caption) const;
    HtmlPaths m_paths;
};

// The letters typed into a list (kodeBuffer): in the code list it starts as "<", elsewhere empty.
// A letter a-z extends it and selects the first item whose first occurrence of the buffer (letter
// case counting) is at its start, or in the between list right after its "<"; any other key, or a
// letter that matches nothing, starts it again.
class KodeBuffer {
public:
    enum class ListKind { Codes, Between, Other };

    void enter(ListKind kind);
    // Returns the item to select, or -1 when the selection stays.
    int key(QChar c, const QStringList& items);
    void reset();
    const QString& text() const { return m_text; }

private:
    ListKind m_kind = ListKind::Codes;
    QString m_text = QStringLiteral("<");
};
