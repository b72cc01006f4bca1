#pragma once

#include <QObject>
#include <QStringList>

// The information box's history: two lists of equal length, row by row the node text of a
// visited page and the name of its structure. The URL box shows them; the information box appends
// to them and moves through them. It lives as long as the program and is not saved.
class UrlHistory : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int count() const { return int(m_urlListe.size()); }
    const QStringList& urlListe() const { return m_urlListe; }
    const QStringList& strukturliste() const { return m_strukturliste; }
    QString nodeText(int row) const { return m_urlListe.value(row); }
    QString structure(int row) const { return m_strukturliste.value(row); }

    // The last row whose node text and structure both equal these (ignoring case), or -1.
    int find(const QString& nodeText, const QString& structure) const;
    // Appends a row; returns its number.
    int append(const QString& nodeText, const QString& structure);
    // Empties both lists.
    void clear();
    // Removes every later row whose page equals an earlier one (ignoring case); returns how many
    // went and maps keepRow to where its page now stands.
    int removeDuplicates(int* keepRow = nullptr);

    // The row shown as selected in both lists, -1 for none.
    int selectedRow() const { return m_selected; }
    void selectRow(int row);

signals:
    void changed();
    void rowSelected(int row);
    // A row was asked for (double click in the URL box): the information box goes there.
    void rowRequested(int row);
    // The lists were emptied.
    void cleared();

private:
    QStringList m_urlListe;
    QStringList m_strukturliste;
    int m_selected = -1;
};
