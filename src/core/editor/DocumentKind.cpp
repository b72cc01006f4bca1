/*
 * Turns a document extension into the tool bars and syntax colouring its window uses, comparing in
 * lower case. An unknown extension gets General bars and no colouring, but still keeps its
 * lower-cased ext.
 */
#include "core/editor/DocumentKind.h"

#include <initializer_list>

namespace {
bool oneOf(const QString& ext, std::initializer_list<const char*> types) {
    for (const char* t : types)
        if (ext == QLatin1String(t))
            return true;
    return false;
}
} // namespace

DocumentKind DocumentKind::of(const QString& docExt) {
    DocumentKind k;
    // ".HTML" and ".html" give the same kind. ext is set before the chain so that unmatched types
    // still carry it.
    k.ext = docExt.toLower();
    const QString& e = k.ext;
    using B = Bars;
    using S = Syntax;
    // Each branch rebuilds the whole value. .htm is coloured as HTML but shows General bars, and
    // .cmd likewise shows General bars with batch colouring.
    if (oneOf(e, {".html", ".asp", ".inc"}))
        k = {B::Html, S::Html, e};
    else if (e == QLatin1String(".htm"))
        k = {B::General, S::Html, e};
    else if (e == QLatin1String(".asa"))
        k = {B::Asa, S::Html, e};
    else if (e == QLatin1String(".js"))
        k = {B::JavaScript, S::JavaScript, e};
    else if (e == QLatin1String(".css"))
        k = {B::Css, S::Css, e};
    else if (e == QLatin1String(".vbs"))
        k = {B::VbScript, S::VbScript, e};
    else if (e == QLatin1String(".wsf"))
        k = {B::VbScript, S::Xml, e};
    else if (oneOf(e, {".xml", ".xsd"}))
        k = {B::General, S::Xml, e};
    else if (e == QLatin1String(".bat"))
        k = {B::Batch, S::Batch, e};
    else if (e == QLatin1String(".cmd"))
        k = {B::General, S::Batch, e};
    else if (e == QLatin1String(".ps1"))
        k = {B::Batch, S::PowerShell, e};
    else if (e == QLatin1String(".rtf"))
        k = {B::RichText, S::None, e};
    return k;
}
