#pragma once

#include "core/filebox/FileCopy.h"
#include "core/filebox/ListPages.h"
#include "core/filebox/TMakeStrukturer.h"

#include <QDateTime>

#include <functional>

// The questions of the file operations: the window shows its dialogs, tests script them.
class TSpm {
public:
    enum class Picture { Copy, Move, Delete };
    struct Confirmation {
        QString caption;  // "Kopiering af elementer" ...
        QString question; // "Skal valgte elementer kopieres?" ...
        Picture picture = Picture::Copy;
        QStringList files;   // "Filer:"
        QStringList folders; // "Mapper:"
        QString source;      // "Kildemappe:"
        QString destination; // "Destignationsmappe:"
    };
    enum class Existing { OverwriteNone, OverwriteAll, AskEach, MakeCopies, Closed };

    virtual ~TSpm() = default;
    // The confirmation dialog: true for "Ja".
    virtual bool confirm(const Confirmation& c) = 0;
    // "Hvad skal der gøres": the choice after "Forsæt", Closed without it.
    virtual Existing fileExists(const QStringList& names) = 0;
};

// What the "Kopierer" window shows while an operation runs.
struct ProgressState {
    QString info;        // "Kopiering forberedes", "Der kopieres ..."
    int filePercent = 0; // the current file
    int percent = 0;     // the whole operation
    QString remaining;   // the number of items left ("" before counting)
    bool deleting = false;
    int folders = 0; // folders counted ("Indlæste mapper")
    int folderMax = 0;
};

// The "Kopierer" window (its steps: show, refresh, close).
class TPrehandlinger {
public:
    virtual ~TPrehandlinger() = default;
    virtual void begin(const ProgressState& s) = 0;
    virtual void update(const ProgressState& s) = 0;
    virtual void end() = 0;
};

// The facts the properties window shows.
struct FileFacts {
    QString name, folder, sizeText, created, modified, accessed, filtype, iconStem;
    bool readOnly = false, hidden = false;
};
struct DriveFacts {
    QString name, typeName, fileSystem, used, free, capacity;
    int percent = 100;
};

// The file box engine: the actions on the folder list.
class THandlinger : public TGrundfunktioner {
    Q_OBJECT
public:
    THandlinger(Platform& platform, Prompter* prompter, const QString& brugernavn, QObject* parent = nullptr);
    ~THandlinger() override;

    TSpm* spm = nullptr; // without one every confirmation is "Ja", clashes "Overskriv ingen"
    TPrehandlinger* progressWindow = nullptr; // may be null

    // ---- the register
    QStringList CopyListe1; // folder paths
    QStringList CopyListe2; // file names
    QString SourceMappe, SourceDirectory;
    bool registerEmpty() const { return CopyListe1.isEmpty() && m_copyFiles.isEmpty(); }

    bool canCopy() const;
    bool canDoIt() const { return canCopy(); }
    int CopyElementer();
    // destination: the drop target; empty for the selection rule.
    int PasteElementer(bool sletAfterCopy, const QString& destination = {});
    int DeleteElementer(bool tilPapirkurven);
    // Creates "Ny mappe" (or a numbered one) in aDirectory; the row of its node, -1 on failure.
    int NyMappe(const QString& aDirectory);
    // True when the selected node may be renamed (else a message was shown).
    bool editSelected();
    // Applies a typed caption to a node; nyMappe: the node is a folder just made.
    bool RenameNode(int row, const QString& newCaption, bool nyMappe = false);
    void InitRegister();
    void RegisterElements(const QString& aElement);
    bool sletFil(const QString& aFilename, bool toPapirkurv);
    bool EmptyRecycleBin(bool Confirm, const QString& aDrive);

    // Drag and drop from the list: the drag registers the selection; the drop pastes (a move on
    // the same file system). The result count, as the paste gives it.
    void startDrag();
    QString dragSource() const { return m_dragSource; }
    bool dropMoves(const QString& destination) const;

    // An operation runs (no second one may start).
    bool busy() const { return m_busy; }
    // "Afbryd" in the progress window.
    void cancel() { m_progress.cancel.store(true); }

    // ---- files written into the base folder
    // Writes a new document (kind 0) or a list page of the selected file nodes; lists the folder
    // again and selects the new file. False on any failure ("Der er ikke valgt en fil." without
    // entries).
    bool SkrivTekstfil(const QString& name, int kind);
    // The same for a folder and explicit entries; the path written, empty on failure.
    static QString writeTextFile(const QString& folder, const QString& name, int kind,
                                 const QStringList& entries, QString* error = nullptr);
    QStringList selectedFileEntries() const;

    // ---- properties
    static bool fileFacts(const QString& path, FileFacts& out, const QString& ikonDir = {});
    static QString iconStem(const QString& extNoDot, const QString& ikonDir);
    // Walks folder (hidden entries too, links never followed); refresh gets the running counts
    // and returns false to stop.
    static void walkFolder(const QString& folder, qint64& bytes, int& files, int& folders,
                           const std::function<bool()>& refresh);
    DriveFacts driveFacts(const QString& path) const;
    static QString dateText(const QDateTime& t);
    // "Anvend": sets read-only and hidden as given; false on failure.
    static bool applyAttributes(const QString& path, bool readOnly, bool hidden);

    // The result line after a command ("Der blev kopieret 1 element.").
    static QString resultLine(const QString& verb, int count);

private:
    struct Task;
    // Runs work on a worker thread while the progress window keeps painting.
    FileCopy::Result runWorker(const std::function<FileCopy::Result()>& work, ProgressState& state);
    void refreshProgress(ProgressState& state);
    void inform(const QString& text);
    TSpm::Existing askExisting(const QStringList& names);
    bool askYes(const QStringList& lines);

    QStringList m_copyFiles; // full paths of the registered files (parallel to CopyListe2)
    QString m_dragSource;
    bool m_busy = false;
    FileCopy::Progress m_progress;
    std::atomic<bool> m_counted{false};
    std::atomic<qint64> m_totalSize{0};
    std::atomic<int> m_totalFiles{0};
    QString m_info;
};
