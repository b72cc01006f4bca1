/*
 * Checks StructureTreeView over a TStruktur read from two small files written into a new temporary
 * folder for each test. The tree file holds four lines Rod, A, B and C, and each data line's
 * leading digit is that node's picture number. The view is shown and exposed so mouse events hit
 * real item rectangles. centre finds a node's on-screen point through its model index, drag
 * presses on one node and releases on another, and order lists node texts in model order to
 * compare moves.
 */
#include "core/structures/TStruktur.h"
#include "ui/structures/StructurePictures.h"
#include "ui/structures/StructureTreeView.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestStructureTreeView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void picturesAndSelection();
    void mouseMoves();
    void clickAndKeysActivate();

private:
    void drag(const QString& from, const QString& to);
    QPoint centre(const QString& text);
    QString order();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TStruktur> m_model;
    std::unique_ptr<StructureTreeView> m_view;
};

void TestStructureTreeView::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    const QString tree = m_dir->filePath(QStringLiteral("t.txt"));
    const QString data = m_dir->filePath(QStringLiteral("d.txt"));
    QFile t(tree);
    QVERIFY(t.open(QIODevice::WriteOnly));
    // No line is indented, so all four nodes sit on one level with Rod first.
    t.write("Rod\r\nA\r\nB\r\nC\r\n");
    t.close();
    QFile d(data);
    QVERIFY(d.open(QIODevice::WriteOnly));
    // Leading digits give pictures 3, 0, 7 and 9, so B's picture is 7.
    d.write("3rod\r\n0a\r\n7b\r\n9c\r\n");
    d.close();
    m_model = std::make_unique<TStruktur>();
    // Switched on before loading so the data file is read with the tree.
    m_model->setDataOn(true);
    m_model->setStrukturfile(tree);
    m_model->setDatafile(data);
    QVERIFY(m_model->HentStruktur());
    // The picture list lets DecorationRole return an icon for each picture number.
    m_model->setImageList(StructurePictures::general());
    m_view = std::make_unique<StructureTreeView>();
    m_view->setStruktur(m_model.get());
    m_view->resize(300, 300);
    m_view->show();
    // Waits for exposure so visualRect gives the real rectangles the mouse events need.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestStructureTreeView::cleanup() {
    m_view.reset();
    m_model.reset();
}

QPoint TestStructureTreeView::centre(const QString& text) {
    return m_view->visualRect(m_model->indexOf(m_model->findText(text))).center();
}

void TestStructureTreeView::drag(const QString& from, const QString& to) {
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, centre(from));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, centre(to));
}

QString TestStructureTreeView::order() {
    QStringList out;
    for (StrukturNode* n : m_model->nodes())
        out.append(n->text());
    return out.join(u',');
}

void TestStructureTreeView::picturesAndSelection() {
    const QModelIndex b = m_model->indexOf(m_model->findText(QStringLiteral("B")));
    QCOMPARE(b.data(TStruktur::PictureRole).toInt(), 7);
    QVERIFY(!b.data(Qt::DecorationRole).value<QIcon>().isNull());
    // The model's selection shows in the view, and the view's in the model.
    m_model->select(m_model->findText(QStringLiteral("C")));
    QCOMPARE(m_view->currentIndex(), m_model->selectedIndex());
    m_view->setCurrentIndex(b);
    QCOMPARE(m_model->selectedNode()->text(), QStringLiteral("B"));
}

void TestStructureTreeView::mouseMoves() {
    m_view->setMovesEnabled(true);
    QSignalSpy moved(m_view.get(), &StructureTreeView::nodeMoved);
    m_model->setFlytmode(NodeAttachMode::naInsert);
    // In insert mode C is placed before A: Rod,A,B,C becomes Rod,C,A,B, with one nodeMoved signal.
    drag(QStringLiteral("C"), QStringLiteral("A"));
    QCOMPARE(order(), QStringLiteral("Rod,C,A,B"));
    QCOMPARE(moved.count(), 1);
    QVERIFY(m_model->Modified());
    // The release ends the press state the model keeps during a drag.
    QVERIFY(!m_model->MouseDown());

    // The first node does not move, and a press and release on one node moves nothing.
    drag(QStringLiteral("Rod"), QStringLiteral("B"));
    drag(QStringLiteral("A"), QStringLiteral("A"));
    QCOMPARE(order(), QStringLiteral("Rod,C,A,B"));
    QCOMPARE(moved.count(), 1);

    m_model->setFlytmode(NodeAttachMode::naAddChild);
    // In add-child mode B becomes a child of C, which leaves A at row 2 under the root.
    drag(QStringLiteral("B"), QStringLiteral("C"));
    QCOMPARE(m_model->findText(QStringLiteral("B"))->parent()->text(), QStringLiteral("C"));

    // Without moves (the information box, the panel) a drag changes nothing.
    m_view->setMovesEnabled(false);
    drag(QStringLiteral("A"), QStringLiteral("Rod"));
    // A stays at row 2 because the drag onto Rod was ignored.
    QCOMPARE(m_model->findText(QStringLiteral("A"))->row(), 2);
}

void TestStructureTreeView::clickAndKeysActivate() {
    QSignalSpy activated(m_view.get(), &StructureTreeView::nodeActivated);
    // A click selects B and emits nodeActivated once.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, centre(QStringLiteral("B")));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(m_model->selectedNode()->text(), QStringLiteral("B"));
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QTest::keyClick(m_view.get(), Qt::Key_Space);
    // Return and Space each activate the current node, giving three activations in all.
    QCOMPARE(activated.count(), 3);
    QCOMPARE(m_model->selectedNode()->text(), QStringLiteral("B"));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestStructureTreeView t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_structuretreeview.moc"
