#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

namespace Rtf {
struct Content;
}

// Rewrites a text or rich-text document as HTML lines: paragraph alignment and indent as div
// codes, font, size and colour as span codes, bold, italic and underline as b, i and u. The
// lines are those of the HTML output box's text area.
namespace TextToHtml {

using Progress = std::function<void(int percent)>;
// Receives the HTML lines one by one, in order, in UTF-8; a view is valid only during the call.
using LineSink = std::function<void(QByteArrayView line)>;

// The font that plain text shows in (the standard font).
struct PlainFont {
    QString family = QStringLiteral("Courier New");
    double pointSize = 10;
};

// The conversion of a read RTF file: each paragraph is one line; what the file leaves open is in
// the standard font.
QStringList RTF_HTML(const Rtf::Content& rtf, const PlainFont& font, const Progress& progress = {});
void RTF_HTML(const Rtf::Content& rtf, const PlainFont& font, const LineSink& out,
              const Progress& progress = {});
// The same rules for plain lines in one font, without building a document.
QStringList plainToHtml(const QStringList& lines, const PlainFont& font, const Progress& progress = {});

// Reads a file as a document is read (RTF when asRtf and the bytes are valid RTF, else plain text
// in the codec's encoding) and converts it. False with a Danish error when it cannot be read.
bool convertFile(const QString& path, bool asRtf, const PlainFont& font, QStringList& out, QString* error,
                 const Progress& progress = {});
// The same, each line handed to out as it is made.
bool convertFile(const QString& path, bool asRtf, const PlainFont& font, const LineSink& out, QString* error,
                 const Progress& progress = {});
// True when the file is read as RTF by its name: the extension .rtf in any letter case.
bool isRtfName(const QString& path);
// The types that convert well (the file box's test): .bat .js .vbs .css .txt .wsf .rtf.
bool isSuitableType(const QString& extension);

} // namespace TextToHtml
