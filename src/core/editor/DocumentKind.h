#pragma once

#include <QString>

// What a document's type (DocExt, ".html") means to the program, computed once per document: which
// tool bars its window shows, which syntax colouring its editor uses, and which script it is.
struct DocumentKind {
    enum class Bars { Html, Asa, JavaScript, Css, VbScript, Batch, RichText, General };
    enum class Syntax { None, Html, Css, JavaScript, VbScript, Xml, Batch, PowerShell };

    Bars bars = Bars::General;
    Syntax syntax = Syntax::None;
    QString ext; // lower case, with the point

    static DocumentKind of(const QString& docExt);

    bool is(const char* extension) const { return ext == QLatin1String(extension); }
    bool isHtml() const { return bars == Bars::Html; }
    bool isRichText() const { return bars == Bars::RichText; }
    // A VBScript or Windows Script file: the script box may follow it.
    bool isScript() const { return bars == Bars::VbScript; }
};
