/*
 * Checks the embedded pictures at three levels: the listing of the resource folder, the rendering
 * of each file, and the pixels that the window, toolbar, about box and tree show. Where a widget
 * is involved, its icon and the expected file both go through imageOf and are compared as images,
 * so a wrong picture fails even though some icon is present. The tests open ":/icons" paths
 * directly and so depend on initTestCase having registered the resources.
 */
#include "AppIcons.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "frmAbout.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QToolBar>

namespace {

// The fixed ratio of 1.0 gives the same pixel count whatever the screen's scaling, and the common
// format makes equality of two images depend on their pixels alone.
QImage imageOf(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(size, size), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage imageOf(const QString& file, int size) {
    return imageOf(QIcon(QStringLiteral(":/icons/") + file), size);
}

// In name order, as the resource folder lists them.
const QStringList Pictures{"back.svg", "delete.svg",      "forward.svg",   "link.svg",
                           "new.svg",  "node-closed.svg", "node-open.svg", "tillwright.svg"};

} // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The first picture asked for registers the resources.
        QVERIFY(!AppIcons::Program().isNull());
    }

    void theResourcesHoldEveryPicture() {
        // QDir sorts by name by default, so an added, missing or renamed file fails here until
        // Pictures has it in its sorted place.
        QCOMPARE(QDir(QStringLiteral(":/icons")).entryList(), Pictures);
    }

    void everyPictureRendersAtEverySize_data() {
        QTest::addColumn<QString>("file");
        for (const QString& file : Pictures)
            QTest::newRow(qPrintable(file)) << file;
    }
    void everyPictureRendersAtEverySize() {
        QFETCH(QString, file);
        const QIcon icon(QStringLiteral(":/icons/") + file);
        for (const int size : {16, 32})
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage image = icon.pixmap(QSize(size, size), ratio).toImage();
                const QString at = QStringLiteral("%1 px at ratio %2").arg(size).arg(ratio);
                // The image is measured in device pixels: 16 px at ratio 2 must give 32 by 32.
                QVERIFY2(image.size() == QSize(size, size) * ratio, qPrintable(at));
                // Counts pixels more than half opaque. At 16 px and ratio 1 the limit is 256 / 5 =
                // 51, so at least 52 must be drawn.
                qsizetype drawn = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        drawn += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
                // A picture that failed to load is blank; every one of them covers a good part.
                QVERIFY2(drawn > image.width() * image.height() / 5, qPrintable(at));
            }
    }

    void windowToolbarAndAboutBoxShowTheProgramsPictures() {
        WindowFixture f;
        QVERIFY(f.loaded);
        QCOMPARE(imageOf(f.window->windowIcon(), 32), imageOf("tillwright.svg", 32));
        for (const char* key : {"New", "Delete", "Back", "Forward", "Link"}) {
            // The action's object name also gives the file name: "New" is compared with "new.svg".
            const QAction* action = f.window->Toolbar->findChild<QAction*>(key);
            QVERIFY2(action, key);
            QCOMPARE(imageOf(action->icon(), 16),
                     imageOf(QString::fromLatin1(key).toLower() + QStringLiteral(".svg"), 16));
        }
        QImage shown;
        // Set up before the trigger, because the picture is compared as soon as that returns; the
        // callback copies it out while it has the dialog.
        OnDialog<frmAbout>([&](frmAbout& about) { shown = about.picAppIcon->pixmap().toImage(); });
        f.window->mnuH_About->trigger();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), imageOf("tillwright.svg", 32));
    }

    void everyNodeShowsTheClosedLedgerAndTheOpenOneWhenSelected() {
        WindowFixture f;
        QVERIFY(f.loaded);
        const QImage closed = imageOf("node-closed.svg", 16);
        const QImage open = imageOf("node-open.svg", 16);
        // If both files held the same picture, the two comparisons in the loop could not tell the
        // modes apart.
        QVERIFY(closed != open);
        int nodes = 0;
        for (QTreeWidgetItemIterator it(f.tree()); *it; ++it, ++nodes) {
            const QIcon icon = (*it)->icon(0);
            QCOMPARE(imageOf(icon, 16), closed);
            QCOMPARE(imageOf(icon, 16, QIcon::Selected), open);
        }
        // An empty tree would pass the loop without a single comparison, so the number of visited
        // nodes is checked too.
        QCOMPARE(nodes, f.treeOutline().size());
        QVERIFY(nodes > 2);
    }
};

OTW_TEST(IconsTest)
#include "IconsTest.moc"
