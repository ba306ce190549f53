/*
 * Runs the About box for real and checks its texts, the ways it closes and its web link.
 * ShowDialog() blocks in a modal loop, so closedBy() queues the test's actions to run inside that
 * loop and reports whether they closed the box. The box gets its UI services and program folder
 * from the test: mUi records the addresses opened, and a settings file in the temporary folder
 * supplies the link.
 */
#include "ScriptedUi.h"
#include "TestMain.h"
#include "Version.h"
#include "frmAbout.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

class AboutTest : public QObject {
    Q_OBJECT

    enum Action { PressOK, DoubleClickBackground, ClickBackground, DoubleClickName };

    std::unique_ptr<QTemporaryDir> mFolder;
    ScriptedUi mUi;

    // What a person's double-click delivers: press, release, double-click, release.
    static void doubleClick(QWidget* widget, QPoint at = QPoint()) {
        // QTest takes a null point to mean the widget's centre, so leaving out the position clicks
        // the middle.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // Runs the actions inside the box's modal loop; true when they closed it.
    static bool closedBy(frmAbout& about, const std::function<void()>& actions) {
        bool open = true;
        // Queued before ShowDialog() is called, as that call does not return until the box closes;
        // the timer fires once the modal loop runs. Capturing locals by reference works because
        // they outlive the loop.
        QTimer::singleShot(0, &about, [&] {
            actions();
            // Read before reject(), so that closing the box here is not taken for the actions'
            // doing. Without reject() a box left open would hold the test in the loop.
            open = about.isVisible();
            if (open)
                about.reject();
        });
        QPixmap picture(32, 32);
        picture.fill(Qt::darkGreen);
        about.ShowDialog(QIcon(picture));
        return !open;
    }

private slots:
    // Each test starts with an empty folder, hence no settings file, and with no addresses
    // recorded.
    void init() {
        mFolder = std::make_unique<QTemporaryDir>();
        mUi = ScriptedUi();
    }

    void showsCaptionNameAndPicture() {
        frmAbout about(mUi, mFolder->path());
        QString caption, name;
        bool hasPicture = false;
        // Values are copied out while the box is shown and compared afterwards: a failing QCOMPARE
        // only returns from the function it stands in, which here would be the lambda.
        closedBy(about, [&] {
            caption = about.windowTitle();
            name = about.lblAppName->text();
            hasPicture = !about.picAppIcon->pixmap().isNull();
        });
        QCOMPARE(caption, QString("About Orvane Tillwright"));
        QCOMPARE(name, QString("Orvane Tillwright 3.0.4"));
        // The name line and the program take the version from the one the build defines.
        QCOMPARE(name, QString("Orvane Tillwright ") + QLatin1String(Version::Text));
        QVERIFY(hasPicture);
        QVERIFY(!about.lblCopyright->text().isEmpty());
    }

    void closing_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK") << int(PressOK) << true;
        QTest::newRow("double-click on the background") << int(DoubleClickBackground) << true;
        QTest::newRow("single click on the background") << int(ClickBackground) << false;
        QTest::newRow("double-click on the name line") << int(DoubleClickName) << false;
    }
    void closing() {
        QFETCH(int, action);
        QFETCH(bool, closes);
        frmAbout about(mUi, mFolder->path());
        // The layout's margin, clear of every control.
        const QPoint background(2, 2);
        bool onBackground = false;
        const bool closed = closedBy(about, [&] {
            // childAt() gives null where no control lies. Checked below, this proves that the
            // background cases did not hit a label or button.
            onBackground = !about.childAt(background);
            switch (action) {
            case PressOK:
                QTest::mouseClick(about.cmdOK, Qt::LeftButton);
                break;
            case DoubleClickBackground:
                doubleClick(&about, background);
                break;
            case ClickBackground:
                QTest::mouseClick(&about, Qt::LeftButton, {}, background);
                break;
            case DoubleClickName:
                doubleClick(about.lblAppName);
                break;
            }
        });
        QVERIFY(onBackground);
        QCOMPARE(closed, closes);
        // None of the ways to close the box, nor the clicks that leave it open, may open an
        // address.
        QVERIFY(mUi.opened.isEmpty());
    }

    void webAddressOpensOncePerClickAndStaysOpen_data() {
        QTest::addColumn<bool>("twice");
        QTest::newRow("click") << false;
        QTest::newRow("double-click") << true;
    }
    void webAddressOpensOncePerClickAndStaysOpen() {
        QFETCH(bool, twice);
        // Written before the box is built, because the label must already show the address before
        // ShowDialog().
        QFile ini(mFolder->filePath("ovtw.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\nHomeUrl=http://example.test\n");
        ini.close();
        frmAbout about(mUi, mFolder->path());
        QCOMPARE(about.lblWebSite->text(), QString("http://example.test"));
        QCOMPARE(about.lblWebSite->cursor().shape(), Qt::PointingHandCursor);
        const bool closed = closedBy(about, [&] {
            if (twice)
                doubleClick(about.lblWebSite);
            else
                QTest::mouseClick(about.lblWebSite, Qt::LeftButton);
        });
        QVERIFY(!closed);
        QCOMPARE(mUi.opened, QStringList{"http://example.test"});
    }
};

OTW_TEST(AboutTest)
#include "AboutTest.moc"
