/*
 * Holds the web panel's address entries for the current group, together with the group list and
 * the store list. It reads them through NotebookFile and writes each one back right after a
 * change. The option folder holds the group list, the store and one address list per group, whose
 * file name listFile derives from the group. load reads all three. makeCurrent and the group
 * methods replace m_listFile by rereading the new group's entries, and saveEntries writes those
 * entries back. Messages and questions go through the Prompter. After a failed write, the lists in
 * memory keep the change.
 */
#include "core/notebooks/WebLists.h"

#include "core/shell/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <algorithm>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("WebLists", text);
}

} // namespace

WebLists::WebLists(const QString& optDir, Prompter& prompter)
    : m_optDir(optDir), m_prompter(prompter),
      m_groupFile(QDir(optDir).filePath(QStringLiteral("webgruppe.txt"))),
      m_storeFile(QDir(optDir).filePath(QStringLiteral("webLager.txt"))) {}

// After a read error it goes on with an empty list. Lines that checkName would alter are skipped
// and reported by their 1-based number. Doubled names are kept, unlike in ProjectBook.
QStringList WebLists::readList(NotebookFile& file) {
    QStringList lines;
    QString error;
    if (!file.read(lines, &error))
        m_prompter.error(error);
    QStringList names;
    QList<int> skipped;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        if (Notebooks::checkName(lines.at(i)) != lines.at(i))
            skipped.append(i + 1);
        else
            names.append(lines.at(i));
    }
    if (!skipped.isEmpty())
        m_prompter.error(Notebooks::damagedMessage(file.path(), skipped));
    return names;
}

void WebLists::load(const QString& group) {
    m_groups = readList(m_groupFile);
    m_store = readList(m_storeFile);
    // The group is taken only when checkName returns it unchanged. Otherwise the list without a
    // group becomes current.
    m_group = Notebooks::checkName(group) == group ? group : QString();
    readEntries();
}

// For example, group "Nyheder" gives "webliste Nyheder.txt", and no group gives "webliste.txt",
// both in the option folder.
QString WebLists::listFile(const QString& group) const {
    const QString name = group.isEmpty() ? QStringLiteral("webliste.txt")
                                         : QStringLiteral("webliste ") + group + QStringLiteral(".txt");
    return QDir(m_optDir).filePath(name);
}

void WebLists::readEntries() {
    m_entries.clear();
    m_listFile = NotebookFile(listFile(m_group));
    QStringList lines;
    QString error;
    if (!m_listFile.read(lines, &error)) {
        m_prompter.error(error);
        return;
    }
    for (int i = 0; i + 1 < lines.size(); i += 2)
        m_entries.append({lines.at(i), lines.at(i + 1)});
    if (lines.size() % 2 == 1)
        m_prompter.error(Notebooks::damagedMessage(m_listFile.path(), {int(lines.size())}));
}

QStringList WebLists::names() const {
    QStringList out;
    for (const WebEntry& e : m_entries)
        out.append(e.name);
    return out;
}

// The first entry whose name matches exactly wins. Text that matches no name is returned as it is,
// so a typed address can be used directly.
QString WebLists::addressFor(const QString& text) const {
    for (const WebEntry& e : m_entries) {
        if (e.name == text)
            return e.address;
    }
    return text;
}

// The address is trimmed and parsed in Qt's strict mode, and the scheme is compared in lower case,
// so "HTTPS" passes. A text without a scheme, such as a bare host name, is relative and fails.
bool WebLists::isValidUrl(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool WebLists::makeCurrent(const QString& name) {
    // A name that differs from the current group only in case counts as current, and the entries
    // are not reread.
    if (name.compare(m_group, Qt::CaseInsensitive) == 0 && name.isEmpty() == m_group.isEmpty())
        return false;
    m_group = name;
    readEntries();
    return true;
}

// Each entry is written as address and then name, the same pairs that readEntries expects.
bool WebLists::saveEntries() {
    QStringList lines;
    for (const WebEntry& e : std::as_const(m_entries))
        lines << e.address << e.name;
    // A renamed group writes its entries under the new name; the old file stays.
    if (m_listFile.path() != listFile(m_group))
        m_listFile = NotebookFile(listFile(m_group));
    QString error;
    if (m_listFile.write(lines, &error))
        return true;
    m_prompter.error(error);
    return false;
}

// The store is written only when the group list was written. Only the first error is shown.
bool WebLists::saveGroups() {
    QString error;
    bool ok = m_groupFile.write(m_groups, &error);
    if (ok)
        ok = m_storeFile.write(m_store, &error);
    if (!ok)
        m_prompter.error(error);
    return ok;
}

// The caller passes the message for a missing address, so each window keeps its own wording.
bool WebLists::checkAddress(const QString& address, const QString& missing) {
    if (address.trimmed().isEmpty()) {
        m_prompter.inform(missing);
        return false;
    }
    if (!isValidUrl(address)) {
        m_prompter.inform(tr("Der mangler en gyldig webadresse!"));
        return false;
    }
    return true;
}

// The address is stored trimmed, and the name is stored as typed.
bool WebLists::addEntry(const QString& address, const QString& name, bool fromBox) {
    if (!checkAddress(address, fromBox ? tr("Der mangler en webadresse!") : tr("Der mangler en webadresse.")))
        return false;
    if (name.trimmed().isEmpty()) {
        m_prompter.inform(fromBox ? tr("Der mangler et kort navn!") : tr("Der mangler et kort navn."));
        return false;
    }
    m_entries.append({address.trimmed(), name});
    saveEntries();
    return true;
}

bool WebLists::removeRows(const QList<int>& rows) {
    if (rows.isEmpty()) {
        m_prompter.inform(tr("Der er ikke valgt elementer!"));
        return false;
    }
    if (m_prompter.askSpm({tr("Skal valgte elementer slettes?")}) != Prompter::Answer::Yes)
        return false;
    // The rows are sorted and doubles removed, then removed from the highest down, so one removal
    // does not shift a row still to be removed. For example, {3, 1, 3} becomes {1, 3}: row 3 goes
    // first, then row 1. Rows out of range are ignored.
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        if (*it >= 0 && *it < m_entries.size())
            m_entries.removeAt(*it);
    }
    saveEntries();
    return true;
}

// The checks run in this order: empty list, address, text, then exactly one ticked row that lies
// in range.
bool WebLists::editRow(const QList<int>& ticked, const QString& address, const QString& name) {
    if (m_entries.isEmpty()) {
        m_prompter.inform(tr("Der er ingen elementer i boksen!"));
        return false;
    }
    if (!checkAddress(address, tr("Der mangler en webadresse!")))
        return false;
    if (name.trimmed().isEmpty()) {
        m_prompter.inform(tr("Der mangler en tekst!"));
        return false;
    }
    if (ticked.size() > 1) {
        m_prompter.inform(tr("Der er valgt flere elementer.") + u'\r' +
                          tr("Der må kun være valgt et element til redigering."));
        return false;
    }
    if (ticked.isEmpty() || ticked.first() < 0 || ticked.first() >= m_entries.size()) {
        m_prompter.inform(tr("Der var ikke valgt element, der skal have de nye værdier!"));
        return false;
    }
    m_entries[ticked.first()] = {address.trimmed(), name};
    saveEntries();
    return true;
}

// Rows 1 to size−1 can move up. Any other row returns false without a write.
bool WebLists::moveUp(int row) {
    if (row <= 0 || row >= m_entries.size())
        return false;
    m_entries.swapItemsAt(row, row - 1);
    saveEntries();
    return true;
}

// Rows 0 to size−2 can move down.
bool WebLists::moveDown(int row) {
    if (row < 0 || row + 1 >= m_entries.size())
        return false;
    m_entries.swapItemsAt(row, row + 1);
    saveEntries();
    return true;
}

// The sort is stable, so names that are equal ignoring case keep their order.
void WebLists::sortByName() {
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const WebEntry& a, const WebEntry& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    saveEntries();
}

// The new group is appended but not made current. A failed write is reported, and true is still
// returned.
bool WebLists::addGroup(const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        m_prompter.inform(tr("Der mangler et gruppenavn!"));
        return false;
    }
    QString why;
    const QString name = Notebooks::checkName(typed, {}, &why);
    if (name.isEmpty()) {
        m_prompter.inform(why);
        return false;
    }
    m_groups.append(name);
    QString error;
    if (!m_groupFile.write(m_groups, &error))
        m_prompter.error(error);
    return true;
}

// With no current group, or with blank text, it returns false without a message. The group is
// renamed in place, so its position in the list stays.
bool WebLists::renameGroup(const QString& typed) {
    if (m_group.isEmpty() || typed.trimmed().isEmpty())
        return false;
    QString why;
    const QString name = Notebooks::checkName(typed, {}, &why);
    if (name.isEmpty()) {
        m_prompter.inform(why);
        return false;
    }
    const qsizetype i = m_groups.indexOf(m_group);
    if (i >= 0)
        m_groups[i] = name;
    m_group = name;
    QString error;
    if (!m_groupFile.write(m_groups, &error))
        m_prompter.error(error);
    return true;
}

// Without a group, the group list is left alone and only the list file without a group is deleted.
// A missing file is reported as information, not as an error. Afterwards no group is current, and
// that list is reread.
bool WebLists::deleteGroup() {
    const QString q = m_group.isEmpty() ? tr("Skal programgruppen uden gruppenavn slettes?")
                                        : tr("Skal programgruppen %1 slettes?").arg(m_group);
    if (m_prompter.askSpm({q}) != Prompter::Answer::Yes)
        return false;
    if (!m_group.isEmpty()) {
        m_groups.removeAll(m_group);
        QString error;
        if (!m_groupFile.write(m_groups, &error))
            m_prompter.error(error);
    }
    QFile f(listFile(m_group));
    if (!f.exists())
        m_prompter.inform(tr("Filen blev ikke fundet!"));
    else if (!f.remove())
        m_prompter.error(tr("Filen %1 kan ikke slettes:\r%2")
                             .arg(QDir::toNativeSeparators(f.fileName()), f.errorString()));
    m_group.clear();
    readEntries();
    return true;
}

void WebLists::sortGroups() {
    std::stable_sort(m_groups.begin(), m_groups.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QString error;
    if (!m_groupFile.write(m_groups, &error))
        m_prompter.error(error);
}

// When the current group is not in the new list, the list without a group becomes current before
// the lists are stored.
void WebLists::setGroupsAndStore(const QStringList& groups, const QStringList& store) {
    if (!m_group.isEmpty() && !groups.contains(m_group)) {
        m_group.clear();
        readEntries();
    }
    m_groups = groups;
    m_store = store;
    saveGroups();
}

// There are three wordings: one for none, one for a single duplicate and one for more. For
// example, 3 fills %1 with 3.
QString duplicatesRemovedMessage(int count) {
    if (count == 0)
        return QCoreApplication::translate("WebLists", "Der var ingen dobbeltgængere");
    if (count == 1)
        return QCoreApplication::translate("WebLists", "Der blev slettet 1 dobbeltgænger");
    return QCoreApplication::translate("WebLists", "Der blev slettet %1 dobbeltgængere").arg(count);
}
