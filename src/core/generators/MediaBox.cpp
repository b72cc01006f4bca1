/*
 * Turns the media box's fields into the lines of an audio, video or img element and writes them at
 * the caret as one undo step. lines() checks the size fields and builds the surrounding tags, the
 * element with its ticked attributes, and its source line. write() inserts those lines only when
 * lines() left no message. The four remembered sizes and the box position go through the settings
 * file in one fixed order, read back until the first value fails.
 */
#include "core/generators/MediaBox.h"

#include "core/common/WebText.h"
#include "core/editor/Editor.h"
#include "core/filebox/TGrundMetoder.h"
#include "core/generators/GenCount.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"

#include <QDir>
#include <QFileInfo>

QStringList MediaBox::tagNames() {
    return {QStringLiteral("section"), QStringLiteral("blockquote"), QStringLiteral("p"),
            QStringLiteral("div"),     QStringLiteral("span"),       QStringLiteral("pre")};
}

QStringList MediaBox::preloadValues() {
    return {QStringLiteral("auto"), QStringLiteral("metadata"), QStringLiteral("none")};
}

QString MediaBox::elementName(int element) {
    return element == Video ? QStringLiteral("video")
           : element == Img ? QStringLiteral("img")
                            : QStringLiteral("audio");
}

QString MediaBox::audioType(const QString& fileName) {
    // The extension is compared with the dotted lowercase forms listed below; any other extension
    // gives no type.
    const QString ext = TGrundMetoder::extensionOf(fileName);
    if (ext == QLatin1String(".mp3"))
        return QStringLiteral("audio/mpeg");
    if (ext == QLatin1String(".m4a") || ext == QLatin1String(".m4p"))
        return QStringLiteral("audio/mp4");
    if (ext == QLatin1String(".wav"))
        return QStringLiteral("audio/wav");
    if (ext == QLatin1String(".ogg") || ext == QLatin1String(".oga") || ext == QLatin1String(".opus"))
        return QStringLiteral("audio/ogg");
    if (ext == QLatin1String(".flac"))
        return QStringLiteral("audio/flac");
    if (ext == QLatin1String(".weba") || ext == QLatin1String(".webm"))
        return QStringLiteral("audio/webm");
    return {};
}

QString MediaBox::srcValue(const QString& field) {
    // An empty field still yields a visible src value, NONAME, rather than an empty attribute.
    if (field.isEmpty())
        return QStringLiteral("NONAME");
    if (field.contains(QLatin1String("://")))
        return WebText::typedUrl(field);
    return WebText::urlEncodePath(field);
}

QStringList MediaBox::lines(const QString& folder, QString* message) const {
    message->clear();
    qint64 w = 0, h = 0;
    // The size fields are checked for video and img, and for audio only when a size is ticked.
    // Each number must parse and stay at or below 1000000. An unticked size stays 0 and is not
    // parsed.
    const bool sized = element != Audio || widthOn || heightOn;
    if (sized && ((widthOn && !GenCount::parse(width, 0, w)) ||
                  (heightOn && !GenCount::parse(height, 0, h)) || w > 1000000 || h > 1000000)) {
        *message = GenCount::notNumberMessage();
        return {};
    }
    const QStringList names = tagNames();
    QString open, close;
    // All opening tags go on one line and all closing tags, in reverse order, on another. With
    // tags = 0 both are empty strings and are still written as empty lines first and last.
    for (int i = 0; i < names.size(); ++i)
        if (tags & (1u << i))
            open += u'<' + names.at(i) + u'>';
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (tags & (1u << i))
            close += QStringLiteral("</") + names.at(i) + u'>';

    QStringList out{open};
    auto flags = [&] {
        QString s;
        if (autoplay)
            s += QStringLiteral(" autoplay");
        if (controls)
            s += QStringLiteral(" controls");
        if (loop)
            s += QStringLiteral(" loop");
        if (muted)
            s += QStringLiteral(" muted");
        // A preload value not among auto, metadata and none is left out even when preload is
        // ticked.
        if (preload && preloadValues().contains(preloadValue))
            s += QStringLiteral(" preload=\"") + preloadValue + u'"';
        return s;
    };
    const QString srcAttr = QStringLiteral(" src=\"") + srcValue(file) + u'"';
    if (element == Audio) {
        QString s = QStringLiteral("<audio") + flags();
        // Audio takes its size as an inline style, not as attributes; for example, width 300 and
        // height 40 give style="width: 300px; height:40px;".
        if (widthOn || heightOn) {
            s += QStringLiteral(" style=\"");
            if (widthOn)
                s += QStringLiteral("width: %1px;").arg(w);
            if (heightOn)
                s += QStringLiteral(" height:%1px;").arg(h);
            s += u'"';
        }
        out << s + u'>';
        QString source = QStringLiteral("<source");
        if (src) {
            source += srcAttr;
            QString type;
            // A type is added only for a local file that exists as a file under folder. An address
            // with "://" or a missing file gets a source without type.
            if (!file.isEmpty() && !file.contains(QLatin1String("://"))) {
                const QFileInfo info(QDir(folder).absoluteFilePath(file));
                if (info.isFile())
                    type = audioType(file);
            }
            if (!type.isEmpty())
                source += QStringLiteral(" type=\"") + type + u'"';
        }
        out << source + u'>' << QStringLiteral("</audio>");
    } else if (element == Video) {
        QString s = QStringLiteral("<video") + flags();
        if (widthOn)
            s += QStringLiteral(" width=\"%1\"").arg(w);
        if (heightOn)
            s += QStringLiteral(" height=\"%1\"").arg(h);
        if (posterOn)
            s += QStringLiteral(" poster=\"") + srcValue(poster) + u'"';
        out << s + u'>';
        // The video source always claims video/mp4 when src is ticked, whatever the file is.
        out << QStringLiteral("<source") +
                   (src ? srcAttr + QStringLiteral(" type=\"video/mp4\"") : QString()) + u'>'
            << QStringLiteral("</video>");
    } else {
        QString s = QStringLiteral("<img");
        if (src)
            s += srcAttr;
        // alt and title are written as empty attributes for the user to fill in.
        if (alt)
            s += QStringLiteral(" alt=\"\"");
        if (title)
            s += QStringLiteral(" title=\"\"");
        if (widthOn)
            s += QStringLiteral(" width=\"%1\"").arg(w);
        if (heightOn)
            s += QStringLiteral(" height=\"%1\"").arg(h);
        out << s + u'>';
    }
    out << close;
    return out;
}

QString MediaBox::write(Tinfotag& taginf, const QString& folder) const {
    Editor* e = taginf.editor();
    if (!e)
        return {};
    QString message;
    // The lines are built before the undo step opens, so a size message leaves the document and
    // undo history untouched.
    const QStringList l = lines(folder, &message);
    if (!message.isEmpty())
        return message;
    UndoStep step(*e);
    for (const QString& s : l)
        taginf.InsertLine(s, true, false, false);
    return {};
}

void MediaBox::readSettings(const QString& path) {
    SettingsReader r(path);
    if (!r.exists())
        return;
    qint64 n = 0;
    // A size is taken, trimmed, only when it parses as a count and is not blank. A failed size
    // stops the chain, so later sizes keep their current values.
    auto size = [&](QString& field) {
        QString v;
        if (!r.text(v) || !GenCount::parse(v, 0, n) || v.trimmed().isEmpty())
            return false;
        field = v.trimmed();
        return true;
    };
    (void)(r.integer(top) && r.integer(left) && size(audioWidth) && size(audioHeight) && size(videoWidth) &&
           size(videoHeight));
}

// The order here must match the order readSettings reads in.
bool MediaBox::writeSettings(const QString& path, QString* error) const {
    return SettingsWriter()
        .integer(top)
        .integer(left)
        .text(audioWidth)
        .text(audioHeight)
        .text(videoWidth)
        .text(videoHeight)
        .save(path, error);
}
