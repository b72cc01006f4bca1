#pragma once

#include <QByteArray>
#include <QString>

// Text that goes into generated HTML and URLs. Every box that writes markup or links from file
// names or user text uses these, so a name can never turn into markup or a broken address.
namespace WebText {

// Escapes & < > " (and nothing else) for element text and double-quoted attribute values.
QString htmlEscape(const QString& text);
// The same, appended to out (for writers of long texts), in UTF-16 or in UTF-8.
void appendHtmlEscaped(QString& out, QStringView text);
void appendHtmlEscaped(QByteArray& out, QByteArrayView utf8);

// Percent-encodes one path segment or query value as UTF-8: RFC 3986 unreserved characters
// (A-Z a-z 0-9 - . _ ~) stay, everything else becomes %XX with upper-case hex.
QString urlEncode(const QString& text);

// Percent-encodes each segment of a relative or absolute path; the "/" separators stay.
QString urlEncodePath(const QString& path);

// An address the user typed (a link, a media file with "://") as a double-quoted attribute value:
// characters that can never stand in a URI (blanks, quotes, < > \ ^ ` { | }, control characters,
// non-ASCII) are percent-encoded as UTF-8, a '%' not followed by two hex digits becomes %25,
// reserved characters stay; then & is escaped. The address keeps its meaning and cannot leave
// the attribute.
QString typedUrl(const QString& typed);

// The file:// URL of a local folder or file, each segment percent-encoded; folders end in "/"
// when withSlash is set.
QString fileUrl(const QString& absolutePath, bool withSlash = false);

// A font family as a CSS value: kept as it is when it is a run of blank-separated CSS identifiers,
// else a single-quoted CSS string ("\" before ' and \).
QString cssFontFamily(const QString& family);

} // namespace WebText
