#pragma once

#include <QList>
#include <QString>

// A recent-files or recent-folders list: entries most recent first, kept in a list file
// (capacity, count, then caption and path for each entry).
class TReopenFiler {
public:
    enum ItemType { itFil, itBibliotek, itAndet };
    struct TReopenRec {
        QString Caption;
        QString Filnavn;
        bool operator==(const TReopenRec&) const = default;
    };

    TReopenFiler(ItemType type, QString itemFile) : Itemtype(type), Itemfile(std::move(itemFile)) {}

    ItemType Itemtype;
    QString Itemfile;
    int Filantal = 10;

    int Antal() const { return int(m_items.size()); }
    const QList<TReopenRec>& items() const { return m_items; }

    void InsertItem(const QString& FNavn, const QString& MenuCaption);
    void DeleteItem(const QString& FNavn);
    void DeleteAllItems() { m_items.clear(); }

    // The path of entry i when it still exists (file or folder by the kind); a vanished entry is
    // dropped and an empty text returned.
    QString choose(int i);

    // A list file that cannot be read is kept as "<name>.ulaeselig"; its path, else empty.
    void HentReopenFiler();
    const QString& unreadableCopy() const { return m_unreadableCopy; }
    bool GemReopenFiler(QString* error = nullptr) const;

    // Caption rules of the two insert commands and the insertion on close.
    static QString fileCaption(const QString& capNavn);  // "3. index.html" -> " index.html"
    static QString folderOf(const QString& filnavn);     // folder with its trailing separator
    static QString folderCaption(const QString& folder); // last name of the folder

private:
    QList<TReopenRec> m_items;
    QString m_unreadableCopy;
};
