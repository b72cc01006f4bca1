#pragma once

#include "core/editor/MemoryEditor.h"
#include "core/script/TwinScript.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"

#include <QStringList>

// Loads a values structure pair without writing anything (a missing data file stays missing).
inline void loadValues(TStruktur& values, const QString& folder,
                       const QString& name = QStringLiteral("Values")) {
    values.setStrukturfile(folder + u'/' + name + QStringLiteral("Struktur.txt"));
    values.setDatafile(folder + u'/' + name + QStringLiteral("Data.txt"));
    values.setDataOn(true);
    values.HentStruktur();
}

inline QString shippedScriptFolder() {
    return Workspace::shippedProgramDir() + QStringLiteral("/Script");
}

// The report as the command-line tool prints it: icon (or -), a tab and the text, one a line.
inline QString reportText(const TwinScript& s) {
    QString out;
    for (const ScriptReportModel::Row& r : s.infoBox()->rows())
        out += (r.icon < 0 ? QStringLiteral("-") : QString::number(r.icon)) + u'\t' + r.text + u'\n';
    return out;
}

inline QString pairsText(const ScriptPairModel* m) {
    QString out;
    for (const ScriptPairModel::Row& r : m->rows())
        out += r.name + u'\t' + r.value + u'\n';
    return out;
}

// Writes a values pair from "depth|text|dataLine" entries; an entry without a data line makes
// the data file end before it.
inline void writeValues(const QString& folder, const QStringList& entries) {
    QStringList tree, data;
    for (const QString& e : entries) {
        const QStringList f = e.split(u'|');
        tree << QString(f.at(0).toInt(), u'\t') + f.at(1);
        if (f.size() > 2)
            data << QStringList(f.mid(2)).join(u'|');
    }
    TextFile::writeLines(folder + QStringLiteral("/ValuesStruktur.txt"), tree);
    TextFile::writeLines(folder + QStringLiteral("/ValuesData.txt"), data);
}
