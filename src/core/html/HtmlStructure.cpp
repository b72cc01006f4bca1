#include "core/html/HtmlStructure.h"

#include "core/html/HtmlPaths.h"
#include "core/html/HtmlText.h"
#include "core/html/ReferenceList.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <memory>
#include <unordered_map>

using HtmlText::isBlank;

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("HtmlStructure", text);
}

// Reports whole percentages, each value once.
class ProgressReporter {
public:
    explicit ProgressReporter(const HtmlStructure::Progress& progress) : m_progress(progress) {}
    void report(int pct) {
        if (m_progress && pct != m_last) {
            m_last = pct;
            m_progress(pct);
        }
    }
    void fraction(qint64 done, qint64 total) {
        if (!m_progress || total <= 0 || done < m_next)
            return;
        const int pct = int(std::lround(double(done) * 100.0 / double(total)));
        report(pct);
        // The first count that rounds to the next percentage.
        m_next = qint64(std::ceil((double(pct) + 0.5) * double(total) / 100.0));
    }

private:
    const HtmlStructure::Progress& m_progress;
    int m_last = -1;
    qint64 m_next = 0;
};

bool isOpaqueContainer(QStringView name) {
    return name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("math"), Qt::CaseInsensitive) == 0;
}

// Seeded per process, so that no page can be made of names that all fall into one bucket.
struct ViewHash {
    size_t operator()(QStringView v) const noexcept { return qHash(v, QHashSeed::globalSeed()); }
};

// Attribute lists and findings repeat as much as names do: equal ones share one copy.
class TextPool {
public:
    const QString& operator[](QStringView text) {
        if (const auto it = m_texts.find(text); it != m_texts.end())
            return *it->second;
        auto copy = std::make_unique<QString>(text.toString());
        const QStringView key(*copy); // points into the copy, which stays where it is
        return *m_texts.emplace(key, std::move(copy)).first->second;
    }

private:
    std::unordered_map<QStringView, std::unique_ptr<QString>, ViewHash> m_texts;
};

// What the reading needs to know of one code name as written (an end code's with its slash).
struct NameInfo {
    QString text;                     // shared by every node of the name
    int endCodeId = -1;               // the name's (without a slash) position in the end-code list, or -1
    quint8 tagType = tagReg::Unknown; // of a start code
    bool excluded = false;
    bool opaque = false;  // a start code whose content is not read as codes
    bool comment = false; // "!--": its attribute list stays empty
};

// A page repeats a few names thousands of times: each is looked up in the lists once, and its
// nodes share one copy of the text instead of allocating their own.
class NameTable {
public:
    explicit NameTable(const HtmlStructure::Lists& lists) : m_lists(lists) {}

    const NameInfo& operator[](QStringView name) {
        if (const auto it = m_names.find(name); it != m_names.end())
            return *it->second;
        auto info = std::make_unique<NameInfo>();
        info->text = name.toString();
        if (name.startsWith(u'/')) {
            info->endCodeId = m_lists.withEndCode.indexOf(name.sliced(1));
        } else {
            info->excluded = m_lists.excluded.contains(name);
            if (m_lists.noEndCode.contains(name))
                info->tagType = tagReg::NoEndCode;
            else if (m_lists.withEndCode.contains(name))
                info->tagType = tagReg::WithEndCode;
            info->endCodeId = m_lists.withEndCode.indexOf(name);
            info->opaque = info->tagType == tagReg::WithEndCode && isOpaqueContainer(name);
            info->comment = name.compare(QLatin1String("!--"), Qt::CaseInsensitive) == 0;
        }
        const QStringView key(info->text); // points into the entry, which stays where it is
        return *m_names.emplace(key, std::move(info)).first->second;
    }

private:
    const HtmlStructure::Lists& m_lists;
    std::unordered_map<QStringView, std::unique_ptr<NameInfo>, ViewHash> m_names;
};

// The attribute names of a code, read from the position after its name into list: names
// separated by white space, values after '=' and quoted text skipped. True when a '>' ends the
// code; a '<' or the end of the text leaves it unclosed. The slash of a self-closing code is not
// a name.
bool readAttributes(QStringView t, qsizetype q, QString& list) {
    list.truncate(0);
    bool closed = false;
    const qsizetype n = t.size();
    bool collecting = false;
    bool hasChars = false;
    char16_t quote = 0;
    for (; q < n; ++q) {
        const QChar c = t[q];
        if (c == u'>') {
            closed = true;
            break;
        }
        if (c == u'<')
            break;
        if (quote) {
            if (c.unicode() == quote)
                quote = 0;
            continue;
        }
        if (isBlank(c)) {
            if (hasChars) {
                list += u' ';
                hasChars = false;
            }
            collecting = true;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c.unicode();
            continue;
        }
        if (c == u'=') {
            if (hasChars) {
                list += u' ';
                hasChars = false;
            }
            collecting = false;
            continue;
        }
        if (c == u'/') {
            qsizetype k = q + 1;
            while (k < n && isBlank(t[k]))
                ++k;
            if (k < n && t[k] == u'>')
                continue; // the self-closing mark
        }
        if (collecting) {
            list += c;
            hasChars = true;
        }
    }
    return closed;
}

bool isExcludableChar(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'!':
    case u'%':
    case u'-':
    case u'<':
    case u'>':
    case u'?':
        return true;
    default:
        return false;
    }
}

QString countText(int count, const char* none, const char* one, const char* many) {
    if (count == 0)
        return tr(none);
    if (count == 1)
        return tr(one);
    return tr(many).arg(count);
}
} // namespace

QString HtmlStructure::rootText() {
    return tr("Hjemmeside");
}

void HtmlStructure::clear() {
    m_nodes.clear();
    m_records.clear();
    m_open.clear();
    m_inOpen.clear();
    m_openByName.clear();
}

int HtmlStructure::addNode(const QString& name, int parent, int depth) {
    // Every open element deeper than the new node is hidden from later end codes for good.
    while (!m_open.empty() &&
           (!m_inOpen[size_t(m_open.back())] || m_records[size_t(m_open.back())].levelNo > depth)) {
        m_inOpen[size_t(m_open.back())] = 0;
        m_open.pop_back();
    }
    Node node;
    node.text = name;
    node.name = name;
    node.parent = parent;
    node.depth = depth;
    m_nodes.push_back(std::move(node));
    return int(m_nodes.size()) - 1;
}

// An end code closes the nearest open element of its name that does not lie deeper than an open
// element between them, nor deeper than the node added last. Those candidates form a stack of
// non-decreasing depth (m_open); an element that drops out of it never returns, so each name
// keeps its own list of candidates and a look-up costs amortised constant time.
int HtmlStructure::matchEndCode(int endCodeId) {
    if (m_records.empty() || endCodeId < 0 || size_t(endCodeId) >= m_openByName.size())
        return -1;
    std::vector<int>& candidates = m_openByName[size_t(endCodeId)];
    while (!candidates.empty() && !m_inOpen[size_t(candidates.back())])
        candidates.pop_back();
    if (candidates.empty())
        return -1;
    const int match = candidates.back();
    candidates.pop_back();
    m_inOpen[size_t(match)] = 0;
    return match;
}

void HtmlStructure::read(QStringView t, const Lists& lists, int selStart, int selLength,
                         const Progress& progress) {
    clear();
    ProgressReporter reporter(progress);
    m_nodes.push_back(Node{rootText(), rootText(), -1, 0, {}});
    m_openByName.resize(size_t(lists.withEndCode.size()));
    reporter.report(0);
    // At most one node per '<'; a text of nothing but '<' reserves no more than a bounded amount.
    const size_t expected = size_t(std::min<qsizetype>(HtmlText::count(t, u'<'), 1 << 18));
    m_nodes.reserve(expected + 1);
    m_records.reserve(expected);
    m_inOpen.reserve(expected);

    const qsizetype n = t.size();
    const qint64 lineCount = progress ? qint64(HtmlText::count(t, u'\n')) + 1 : 1;
    qsizetype rangeStart = 0;
    qsizetype rangeEnd = n;
    if (selLength > 0) {
        // The range begins at the character before the selection, so a '<' just before it counts.
        rangeStart = std::clamp<qsizetype>(qsizetype(selStart) - 1, 0, n);
        rangeEnd = std::clamp<qsizetype>(qsizetype(selStart) + selLength, 0, n);
    }

    NameTable names(lists);
    TextPool attributeLists;
    const QString unclosed = QStringLiteral("???");
    QString attributes; // reused for every code
    int line = 0;
    bool afterLt = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (!afterLt) {
            // Until a code begins only a '<' or a line end matters.
            i = HtmlText::indexOfEither(t, i, u'<', u'\n');
            if (i < 0)
                break;
        }
        const QChar c = t[i];
        if (c == u'\n') {
            ++line;
            reporter.fraction(line, lineCount);
            continue;
        }
        if (c == u'\r' || i < rangeStart)
            continue;
        if (i >= rangeEnd)
            break;
        if (!afterLt) {
            afterLt = c == u'<';
            continue;
        }
        afterLt = false;

        if (isExcludableChar(c) && lists.excluded.contains(QStringView(&c, 1)))
            continue;

        const int current = int(m_nodes.size()) - 1;
        const Node& cur = m_nodes[size_t(current)];
        tagReg rec;
        qsizetype end = 0;
        int nodeIndex = 0;
        const NameInfo* info = nullptr;
        if (c == u'/') {
            end = HtmlText::nameEnd(t, i + 1);
            info = &names[t.sliced(i, end - i)];
            const int match = matchEndCode(info->endCodeId);
            if (match >= 0) {
                tagReg& m = m_records[size_t(match)];
                m.harSlutkode = true;
                const Node& mn = m_nodes[size_t(m.absIndex)];
                nodeIndex = addNode(info->text, mn.parent, mn.depth);
                rec.startTag = m.startTag;
            } else {
                nodeIndex = addNode(info->text, cur.parent, cur.depth);
            }
            rec.tagType = tagReg::EndCode;
            rec.slutKode = true;
            rec.slutTag = info->text;
        } else {
            end = HtmlText::nameEnd(t, i);
            if (end < n && t[end] == u'<') {
                // Not a code: the '<' that ended the name starts the next one.
                i = end - 1;
                continue;
            }
            if (end == i)
                continue;
            info = &names[t.sliced(i, end - i)];
            if (info->excluded)
                continue;
            const bool nested = !m_records.empty() && m_records.back().tagType == tagReg::WithEndCode;
            nodeIndex = nested ? addNode(info->text, current, cur.depth + 1)
                               : addNode(info->text, cur.parent, cur.depth);
            rec.startKode = true;
            rec.startTag = info->text;
            rec.tagType = info->tagType;
        }

        const bool closed = readAttributes(t, end, attributes);
        Node& node = m_nodes[size_t(nodeIndex)];
        // A slash before '>' changes nothing: codes without an end code never open an element, and
        // in HTML <div/> still opens one (and in <a href=http://x/> the slash ends the address).
        rec.levelNo = node.depth;
        rec.absIndex = nodeIndex;
        node.data.Index = int(i) + line + 1;
        node.data.LinjeNummer = line;
        if (!closed)
            node.data.AttrListe = unclosed;
        else if (!attributes.isEmpty())
            node.data.AttrListe = attributeLists[attributes];
        if (info->comment)
            node.data.AttrListe.clear();

        const int recIndex = int(m_records.size());
        m_records.push_back(std::move(rec));
        m_inOpen.push_back(0);
        const bool opens = m_records.back().tagType == tagReg::WithEndCode;
        if (opens && info->endCodeId >= 0) {
            m_inOpen.back() = 1;
            m_open.push_back(recIndex);
            m_openByName[size_t(info->endCodeId)].push_back(recIndex);
        }
        i = end - 1;

        // Script and style content is text, not codes, and SVG and MathML follow lists of their own:
        // reading goes on at their end code, so "a < b" in a script is no unknown code.
        if (opens && info->opaque) {
            const QString close = QStringLiteral("</") + info->text;
            qsizetype pos = t.indexOf(close, end, Qt::CaseInsensitive);
            if (pos < 0 || pos > rangeEnd)
                pos = std::max(rangeEnd, end);
            line += int(HtmlText::count(t.sliced(end, pos - end), u'\n'));
            reporter.fraction(line, lineCount);
            i = pos - 1;
        }
    }
    reporter.report(100);
}

HtmlStructure::CheckResult HtmlStructure::run(Check check, const Lists& lists, const QString& attributeDir,
                                              const Progress& progress) {
    ProgressReporter reporter(progress);
    reporter.report(0);
    CheckResult result;
    const qint64 total = qint64(m_nodes.size());

    // Check 2's accepted names: the code's own file, and for every code the global attributes,
    // the global, form and media events, and any data-* or aria-* name.
    ReferenceList extras;
    QHash<QString, std::shared_ptr<ReferenceList>> ownLists;
    if (check == Check::UnknownAttributes) {
        QStringList names;
        for (const char* f :
             {"_formEvents.txt", "_mediaEvents.txt", "_globaleAttributter.txt", "_globaleEvents.txt"})
            if (const QString file = htmlListFile(attributeDir, QString::fromLatin1(f).chopped(4));
                !file.isEmpty()) {
                ReferenceList l;
                l.load(file);
                names += l.entries();
            }
        extras.setEntries(names);
    }
    auto accepted = [&extras](const ReferenceList& own, QStringView attr) {
        if (attr.size() > 5 && (attr.startsWith(QLatin1String("data-"), Qt::CaseInsensitive) ||
                                attr.startsWith(QLatin1String("aria-"), Qt::CaseInsensitive)))
            return true;
        return own.contains(attr) || extras.contains(attr);
    };
    // The code's own list by its name as written: most nodes share a few names.
    QHash<QString, const ReferenceList*> ownListByName;
    auto ownList = [&](const QString& name) -> const ReferenceList* {
        if (const auto hit = ownListByName.constFind(name); hit != ownListByName.cend())
            return hit.value();
        const QString key = name.toLower();
        auto it = ownLists.find(key);
        if (it == ownLists.end()) {
            std::shared_ptr<ReferenceList> own;
            if (const QString file = htmlListFile(attributeDir, name); !file.isEmpty()) {
                own = std::make_shared<ReferenceList>();
                own->load(file);
            }
            it = ownLists.insert(key, own);
        }
        return ownListByName.insert(name, it.value().get()).value();
    };

    // The findings' texts, translated once rather than per node.
    const QString unknownEnd = tr(" Ukendt slutkode");
    const QString unknownCode = tr(" Ukendt kode");
    const QString unknownOwn = tr(" Ukendt");
    const QString unknownAttribute = tr(" Ukendt: ");
    const QString missingEnd = tr(" Mangler måske slutkode");
    const QString missingStart = tr(" Mangler måske startkode");
    // A node's text with its findings is built here first; equal texts share one copy.
    QString marked;
    TextPool markedTexts;
    auto mark = [&](const Node& node, QStringView finding, QStringView detail = {}) {
        if (marked.isEmpty())
            marked.append(node.name);
        marked.append(finding).append(detail);
        ++result.count;
    };

    for (size_t k = 0; k < m_nodes.size(); ++k) {
        Node& node = m_nodes[k];
        if (node.text.size() != node.name.size()) // the text is the name and a finding
            node.text = node.name;
        if (k == 0)
            continue;
        const tagReg& rec = m_records[k - 1];
        marked.truncate(0);
        switch (check) {
        case Check::UnknownCodes:
            if (rec.slutKode) {
                if (!lists.withEndCode.contains(QStringView(node.name).sliced(1)))
                    mark(node, unknownEnd);
            } else if (!lists.all.contains(node.name)) {
                mark(node, unknownCode);
            }
            break;
        case Check::UnknownAttributes: {
            const QString& list = node.data.AttrListe;
            if (list.isEmpty())
                break;
            const ReferenceList* own = ownList(node.name);
            if (!own) {
                mark(node, unknownOwn);
                break;
            }
            // Every name is checked, the last one too; "???" stands for names not read.
            for (const QStringView attr : QStringView(list).tokenize(u' ', Qt::SkipEmptyParts)) {
                if (attr == u"???" || accepted(*own, attr))
                    continue;
                mark(node, unknownAttribute, attr);
            }
            break;
        }
        case Check::MissingEndCodes:
            if (rec.startKode && rec.tagType == tagReg::WithEndCode && !rec.harSlutkode)
                mark(node, missingEnd);
            break;
        case Check::TooManyEndCodes:
            if (rec.slutKode && rec.startTag.isEmpty())
                mark(node,
                     lists.noEndCode.contains(QStringView(node.name).sliced(1)) ? unknownEnd : missingStart);
            break;
        case Check::Attributes:
            if (!node.data.AttrListe.isEmpty())
                mark(node, u" ", node.data.AttrListe);
            break;
        }
        if (!marked.isEmpty())
            node.text = markedTexts[marked];
        reporter.fraction(qint64(k), total);
    }

    switch (check) {
    case Check::UnknownCodes:
        result.status = countText(result.count, "Ingen ukendte koder", "1 ukendt kode", "%1 ukendte koder");
        break;
    case Check::UnknownAttributes:
        result.status = countText(result.count, "Ingen ukendte attributter", "1 ukendt attribut",
                                  "%1 ukendte attributter");
        break;
    case Check::MissingEndCodes:
        result.status = countText(result.count, "Der mangler ikke slutkoder", "Der mangler 1 slutkode",
                                  "Der mangler %1 slutkoder");
        break;
    case Check::TooManyEndCodes:
        result.status = countText(result.count, "Der er ikke for mange slutkoder",
                                  "Der er 1 slutkode for meget", "Der er %1 slutkoder for meget");
        break;
    case Check::Attributes:
        result.status = countText(result.count, "Der er ingen koder med attributter",
                                  "Der er 1 kode med attributter", "Der er %1 koder med attributter");
        break;
    }
    reporter.report(100);
    return result;
}

HtmlStructure::Visit HtmlStructure::visit(const Node& node, int crlfTextLength) {
    // The root has no position; a document that got shorter since reading puts the caret at the start.
    if (node.data.Index <= 0 || node.data.Index >= crlfTextLength)
        return {};
    qsizetype len = 0;
    while (len < node.text.size() && node.text.at(len) != u' ' && node.text.at(len) != u'>')
        ++len;
    return {std::max(0, node.data.Index - node.data.LinjeNummer - 1), int(len)};
}

bool HtmlStructure::checkFromName(const QString& name, Check& out) {
    static const QHash<QString, Check> names{{QStringLiteral("unknown-codes"), Check::UnknownCodes},
                                             {QStringLiteral("unknown-attributes"), Check::UnknownAttributes},
                                             {QStringLiteral("missing-end-codes"), Check::MissingEndCodes},
                                             {QStringLiteral("too-many-end-codes"), Check::TooManyEndCodes},
                                             {QStringLiteral("attributes"), Check::Attributes}};
    const auto it = names.find(name);
    if (it == names.end())
        return false;
    out = it.value();
    return true;
}

QString HtmlStructure::indentedNodeText(int depth, const QString& text) {
    QString line;
    appendIndentedNodeText(line, depth, text);
    return line;
}

void HtmlStructure::appendIndentedNodeText(QString& out, int depth, const QString& text) {
    if (depth > maxIndentedLevel) {
        out += u'[';
        out += QString::number(depth);
        out += QStringLiteral("] ");
    } else {
        static const QString blanks(2 * maxIndentedLevel, u' ');
        out.append(blanks.constData(), depth * 2);
    }
    out += text;
}
