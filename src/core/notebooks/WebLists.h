#pragma once

#include "core/notebooks/NotebookFile.h"

#include <QList>
#include <QString>
#include <QStringList>

class Prompter;

struct WebEntry {
    QString address;
    QString name; // the short name shown in the web panel
};

// The web panel's lists: the address list of the current group (pairs of lines: address, short
// name), the group list webgruppe.txt and the store webLager.txt. Entries are handled as pairs by
// row, so a short name equal to an address or a name that occurs twice keeps its own address.
class WebLists {
public:
    WebLists(const QString& optDir, Prompter& prompter);

    // Start: reads the group list, the store and the current group's address list.
    void load(const QString& group);

    const QList<WebEntry>& entries() const { return m_entries; }
    QStringList names() const;
    const QStringList& groups() const { return m_groups; }
    const QStringList& store() const { return m_store; }
    const QString& group() const { return m_group; }
    QString listFile(const QString& group) const;

    // The address of a short name, else the text itself.
    QString addressFor(const QString& text) const;
    // An absolute http or https address with a host.
    static bool isValidUrl(const QString& address);

    // Makes a group current (empty: none) and reads its list; false when it was current already
    // (ignoring case).
    bool makeCurrent(const QString& name);
    // Writes the current address list; false after an error message.
    bool saveEntries();
    bool saveGroups();

    // The panel's "Indsæt i listen" and the box's "Indfør": false after a message.
    bool addEntry(const QString& address, const QString& name, bool fromBox);
    // "Fjern valgte" of the ticked rows, after the question.
    bool removeRows(const QList<int>& rows);
    // "Udfør": the one ticked row gets the new address and name.
    bool editRow(const QList<int>& ticked, const QString& address, const QString& name);
    bool moveUp(int row);
    bool moveDown(int row);
    void sortByName();

    bool addGroup(const QString& typed);
    bool renameGroup(const QString& typed);
    // "Slet" of the current group (or the list without group), after the question.
    bool deleteGroup();
    void sortGroups();
    // "Gem de nye lister" of the store page.
    void setGroupsAndStore(const QStringList& groups, const QStringList& store);

private:
    QStringList readList(NotebookFile& file);
    void readEntries();
    bool checkAddress(const QString& address, const QString& missing);

    QString m_optDir;
    Prompter& m_prompter;
    NotebookFile m_groupFile;
    NotebookFile m_storeFile;
    NotebookFile m_listFile;
    QList<WebEntry> m_entries;
    QStringList m_groups;
    QStringList m_store;
    QString m_group;
};

// The URL box's report after "Rens liste".
QString duplicatesRemovedMessage(int count);
