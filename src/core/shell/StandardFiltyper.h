#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// standardFiltyper.txt: the file types the user manages for registration with the desktop, two
// lines per type: the type as entered (".html"), then "Ja" (registered) or "Nej".
class StandardFiltyper {
public:
    struct Row {
        QString type;
        bool registered = false;
    };

    explicit StandardFiltyper(QString path) : m_path(std::move(path)) {}

    // Reads the file pair by pair. A type listed twice (exact comparison) is kept once; the number
    // of such duplicates is returned. A last type without its flag counts as "Nej"; anything but
    // "Ja" is "Nej". A missing or unreadable file gives an empty list.
    int load();
    bool save(QString* error = nullptr) const;

    const QList<Row>& rows() const { return m_rows; }
    int indexOf(const QString& type) const;
    // False when the type is empty or already listed.
    bool add(const QString& type);
    void setRegistered(int row, bool on);
    // Only an unregistered row may go; false otherwise.
    bool remove(int row);

private:
    QString m_path;
    QList<Row> m_rows;
};
