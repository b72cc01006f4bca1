#pragma once

#include "platform/BulkMemory.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class ReferenceList;
struct HtmlPaths;

// Per-code record of the structure, one per code met in the text, in document order.
// (The fields are ordered so that a page's tens of thousands of records pack without gaps.)
struct tagReg {
    enum Type : quint8 { NoEndCode = 0, WithEndCode = 1, EndCode = 2, Unknown = 100 };
    QString startTag; // start code: its name; end code: the matched start code's name or empty
    QString slutTag;  // end code: its text as read, with the slash
    int levelNo = 0;  // depth of the node in the tree
    int absIndex = 0; // position of the node in tree order (the root is 0)
    quint8 tagType = Unknown;
    bool startKode = false; // a start code
    bool slutKode = false;  // an end code
    bool ikkeBrugelig = false;
    bool harSlutkode = false; // start code: an end code has been matched with it
};

// Data of an element node.
struct TData {
    int Index = 0;       // text position of the first character of the node text
    int LinjeNummer = 0; // number of line ends before it
    QString AttrListe;   // attribute names in order; "???" for a code not closed by '>'
};

// The document as a tree of its codes, read in one forward pass, and the five checks that write
// their findings into the node texts. Plain data: a window shows it, e.g. through a tree model.
class HtmlStructure {
public:
    struct Node {
        QString text;    // what the tree shows: the name, and the last check's finding
        QString name;    // the code name, or the end code with its slash; the root's text
        int parent = -1; // index of the parent node, -1 at the top level
        int depth = 0;
        TData data; // not for the root
    };

    // The five checks, in the order of the box's buttons.
    enum class Check { UnknownCodes, UnknownAttributes, MissingEndCodes, TooManyEndCodes, Attributes };
    struct CheckResult {
        int count = 0;
        QString status;
    };
    // Where visiting a node puts the caret: a selection in editor offsets.
    struct Visit {
        int start = 0;
        int length = 0;
    };

    struct Lists {
        const ReferenceList& noEndCode;   // UdenSlutkode.txt
        const ReferenceList& withEndCode; // MedSlutkode.txt
        const ReferenceList& all;         // AlleKoder.txt
        const ReferenceList& excluded;    // Ekskluderet.txt
    };
    using Progress = std::function<void(int)>;

    static QString rootText();

    void clear();
    bool isRead() const { return !m_nodes.empty(); }

    // Reads text (line ends as single '\n', as the editor gives it). With a selection
    // (selStart, selLength > 0) only codes that begin in the selection, or at the position just
    // before it, are read; positions stay those of the whole text.
    void read(QStringView text, const Lists& lists, int selStart = 0, int selLength = 0,
              const Progress& progress = {});

    // Check 2 reads attribute files from attributeDir; the others need only the lists.
    CheckResult run(Check check, const Lists& lists, const QString& attributeDir,
                    const Progress& progress = {});

    static Visit visit(const Node& node, int crlfTextLength);

    // A node as an indented line of text: two spaces per level, and beyond level 200 the level as
    // a number ("[4711] div"), so deep nesting gives text that grows with the input only.
    static QString indentedNodeText(int depth, const QString& text);
    // The same appended to out, without a text of its own.
    static void appendIndentedNodeText(QString& out, int depth, const QString& text);
    static constexpr int maxIndentedLevel = 200;

    // A large page has tens of thousands of nodes, filled once: bulk memory.
    using Nodes = std::vector<Node, BulkMemory::Allocator<Node>>;
    using Records = std::vector<tagReg, BulkMemory::Allocator<tagReg>>;
    const Nodes& nodes() const { return m_nodes; }
    const Records& tagEle() const { return m_records; }
    int tagNo() const { return int(m_records.size()) - 1; }
    // The node of record i is node i + 1.
    const Node& node(int i) const { return m_nodes.at(size_t(i)); }
    int nodeCount() const { return int(m_nodes.size()); }

    // Parses a check name of the command line ("unknown-codes" ...).
    static bool checkFromName(const QString& name, Check& out);

private:
    int addNode(const QString& name, int parent, int depth);
    int matchEndCode(int endCodeId);

    Nodes m_nodes;
    Records m_records;
    // Open elements that an end code may still close (see matchEndCode), as record indices.
    std::vector<int> m_open;
    std::vector<char> m_inOpen;
    // For each name of the end-code list, the records of that name in m_open order.
    std::vector<std::vector<int>> m_openByName;
};
