/*
 * Checks where the main window opens and what it saves about its place when it closes. The first
 * test gives WindowPlacement::Fit made-up screens and compares rectangles, with no window
 * involved. The others start real windows on a temporary program folder, whose settings file
 * carries the place from one window to the next. A test that needs a saved place writes it before
 * start(), and the first window is closed and destroyed before a second one is started.
 */
#include "WindowPlacement.h"
#include "DataFixture.h"
#include "ScriptedUi.h"
#include "TestMain.h"
#include "clsIni.h"
#include "frmController.h"

#include "OVGrid.h"

#include <QApplication>
#include <QScreen>
#include <QTableView>

using Screens = QList<QRect>;

class WindowPlacementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> mFolder;
    // Passed to each window started here, which leaves its messages in it; init() replaces it so
    // that the counts begin at zero.
    ScriptedUi mUi;

    // Gives a loaded, shown and active window, or null when loading or activation fails, so
    // callers check the pointer first. It may be called again within a test to start the program
    // anew on the same folder.
    std::unique_ptr<frmController> start() {
        auto window = std::make_unique<frmController>(mFolder->path(), mUi,
                                                      [] { return QDate(2007, 1, 15); });
        if (!window->Load())
            return nullptr;
        window->show();
        // Key presses in these tests go to the application's focus widget, which needs an active
        // window.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }
    QString iniPath() const { return clsIni::ProgramFile(mFolder->path()); }
    // Replaces the whole file, since WriteOnly truncates it. The file is closed on return, so the
    // text is on disk before a window starts.
    void writeIni(const QByteArray& text) const {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Excludes task bars and the like. Places are taken relative to it so that they suit whatever
    // screen the tests run on.
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The client area at the window's design size, as the constructor makes it.
    static QSize designClient(const QWidget& window) {
        // The design size is in units of 1440 to the inch. At 96 dots per inch a pixel is 1440 /
        // 96 = 15 units, which gives 11880 / 15 = 792 by 6645 / 15 = 443 pixels.
        const double px = 1440.0 / window.logicalDpiX();
        return QSize(qRound(11880 / px), qRound(6645 / px));
    }

private slots:
    // Runs before each data row too, so no settings file is left over from the row before.
    void init() {
        mFolder = std::make_unique<ProgramFolder>();
        mFolder->createCurrent();
        mUi = ScriptedUi();
    }

    // The first screen is the primary one; each is its available area.
    void fitKeepsTheWindowOnAScreen_data() {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("fitted");
        const QRect wide(0, 0, 1920, 1040);
        const QRect right(1920, 0, 1280, 1024);
        const QRect left(-1280, 0, 1280, 1024);
        QTest::newRow("on the primary screen")
            << Screens{wide} << QPoint(100, 80) << QSize(800, 600) << QRect(100, 80, 800, 600);
        // 1920 - 1700 = 220 pixels of the width are still on the screen, enough to leave the
        // window where it is.
        QTest::newRow("partly beyond the right edge")
            << Screens{wide} << QPoint(1700, 80) << QSize(800, 600) << QRect(1700, 80, 800, 600);
        QTest::newRow("on the second screen") << Screens{wide, right} << QPoint(2200, 100)
                                              << QSize(800, 600) << QRect(2200, 100, 800, 600);
        QTest::newRow("on a screen left of the primary")
            << Screens{wide, left} << QPoint(-1000, 100) << QSize(800, 600)
            << QRect(-1000, 100, 800, 600);
        // Nothing of the window is on the remaining screen, so it is centred there at its own
        // size: (1920 - 800) / 2 = 560 and (1040 - 600) / 2 = 220.
        QTest::newRow("second screen unplugged")
            << Screens{wide} << QPoint(2200, 100) << QSize(800, 600) << QRect(560, 220, 800, 600);
        // Only 1920 - 1880 = 40 pixels would show, which counts as lost, and the window is centred
        // as in the row above.
        QTest::newRow("only a sliver left on the screen")
            << Screens{wide} << QPoint(1880, 100) << QSize(800, 600) << QRect(560, 220, 800, 600);
        // The size still fits the smaller screen and is kept: (1024 - 1000) / 2 = 12 and (740 -
        // 700) / 2 = 20.
        QTest::newRow("resolution dropped") << Screens{QRect(0, 0, 1024, 740)} << QPoint(1500, 900)
                                            << QSize(1000, 700) << QRect(12, 20, 1000, 700);
        // Both sides are cut to the screen's 1024 by 740, which leaves no margin to centre in.
        QTest::newRow("off screen and larger than the primary")
            << Screens{QRect(0, 0, 1024, 740)} << QPoint(3000, 100) << QSize(1900, 1000)
            << QRect(0, 0, 1024, 740);
        // The window belongs to the second screen, so it is cut to that screen's 1280 by 1024 and
        // moved to its corner, not to the primary one.
        QTest::newRow("larger than its screen") << Screens{wide, right} << QPoint(2000, -30)
                                                << QSize(1500, 1200) << QRect(1920, 0, 1280, 1024);
        // A size too small to use is replaced by the design size passed to Fit, while the
        // position, which is fine, stays.
        QTest::newRow("tiny") << Screens{wide} << QPoint(100, 80) << QSize(50, 30)
                              << QRect(100, 80, 792, 465);
        QTest::newRow("no size") << Screens{wide} << QPoint(100, 80) << QSize(0, 0)
                                 << QRect(100, 80, 792, 465);
        // Unlike the 1500 by 1200 window above, this one is not cut to the screen: the width is
        // taken as nonsense, and the height of 600 goes with it.
        QTest::newRow("absurdly large")
            << Screens{wide} << QPoint(100, 80) << QSize(100000, 600) << QRect(100, 80, 792, 465);
        // The coordinates lie near the ends of a 32-bit int, where sums and differences can
        // overflow; the result must still be the plain centring with the size kept.
        QTest::newRow("absurd position") << Screens{wide} << QPoint(2000000000, -2000000000)
                                         << QSize(800, 600) << QRect(560, 220, 800, 600);
    }
    void fitKeepsTheWindowOnAScreen() {
        QFETCH(Screens, screens);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        QFETCH(QRect, fitted);
        // The list's first screen is passed as the primary one. The last argument is the size
        // expected wherever the given one is unusable.
        QCOMPARE(WindowPlacement::Fit(topLeft, size, screens, screens.first(), QSize(792, 465)),
                 fitted);
    }

    void withoutASavedPlaceTheWindowHasItsDesignSize_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("settings only") << QByteArray("[Settings]\nBankUrl=http://bank.example\n");
        // Height is absent, so the width of 700 must not be used on its own.
        QTest::newRow("a key missing") << QByteArray("[Window]\nLeft=10\nTop=10\nWidth=700\n");
        QTest::newRow("not a number")
            << QByteArray("[Window]\nLeft=10\nTop=10\nWidth=wide\nHeight=500\n");
    }
    void withoutASavedPlaceTheWindowHasItsDesignSize() {
        QFETCH(QByteArray, ini);
        // An empty row writes no file at all, which is not the same case as an empty file.
        if (!ini.isEmpty())
            writeIni(ini);
        auto window = start();
        QVERIFY(window);
        // The design size is that of the client area, so the central widget is measured and not
        // the window with its menu and status bars.
        QCOMPARE(window->centralWidget()->size(), designClient(*window));
        QVERIFY(!window->isMaximized());
    }

    // Closed and started again, the window comes back at the same size and place, and the
    // settings file says where in plain numbers.
    void theWindowComesBackWhereItWasClosed() {
        const QRect place(available().topLeft() + QPoint(30, 40), QSize(700, 500));
        {
            // The inner block destroys the first window, so the second can know the place only
            // from the settings file.
            auto window = start();
            QVERIFY(window);
            window->setGeometry(place);
            // The window system may apply a geometry late; closing before it has settled could
            // save another place.
            QTRY_COMPARE(window->geometry(), place);
            QVERIFY(window->close());
        }
        const QString text = QString::fromUtf8(ProgramFolder::fileBytes(iniPath()));
        // Compared as one piece of text, which fixes the order of the keys and the line ends as
        // well as the values.
        QVERIFY2(text.contains(QStringLiteral("[Window]\nLeft=%1\nTop=%2\nWidth=700\nHeight=500\n"
                                              "Maximized=0\n")
                                   .arg(place.x())
                                   .arg(place.y())),
                 qPrintable(text));
        auto window = start();
        QVERIFY(window);
        QCOMPARE(window->geometry(), place);
        QVERIFY(!window->isMaximized());
    }

    // A maximised window keeps the size and place it had before, and comes back maximised.
    void aMaximisedWindowKeepsItsNormalPlace() {
        const QRect place(available().topLeft() + QPoint(20, 10), QSize(600, 400));
        {
            auto window = start();
            QVERIFY(window);
            window->setGeometry(place);
            // The normal place has to be in effect before the window is maximised, or there would
            // be nothing definite to keep.
            QTRY_COMPARE(window->geometry(), place);
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
            // The maximised state can be reported before the new size arrives, so the width is
            // awaited too.
            QTRY_VERIFY(window->width() > place.width());
            QVERIFY(window->close());
        }
        clsIni ini;
        ini.SetINIFile(iniPath());
        // The default of -1 differs from each expected value, so a missing key fails the check.
        QCOMPARE(ini.GetLong("Window", "Maximized", -1), 1);
        // The saved width is that of the normal window, 600, and not the maximised one.
        QCOMPARE(ini.GetLong("Window", "Width", -1), place.width());
        auto window = start();
        QVERIFY(window);
        QVERIFY(window->isMaximized());
        QCOMPARE(window->normalGeometry(), place);
        // Leaving the maximised state must lead back to the place of the earlier window.
        window->showNormal();
        QTRY_COMPARE(window->geometry(), place);
    }

    // A place that no screen shows any more, and a size no one works in, are put right.
    void aLostWindowComesBackOnThePrimaryScreen() {
        // The position is far off any ordinary screen and 12 by 9 is too small, so both the place
        // and the size have to be replaced.
        writeIni("[Window]\nLeft=-9000\nTop=40000\nWidth=12\nHeight=9\nMaximized=0\n");
        auto window = start();
        QVERIFY(window);
        QCOMPARE(window->centralWidget()->size(), designClient(*window));
        QVERIFY2(available().contains(window->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(window->x())
                                                                          .arg(window->y())
                                                                          .arg(window->width())
                                                                          .arg(window->height())));
    }

    // A settings file that cannot be written (here a folder in its place) lets the window
    // close without a word.
    void anUnwritableSettingsFileDoesNotHoldTheClose() {
        // With a folder of that name in the way, the file can be neither read nor opened for
        // writing.
        QVERIFY(QDir(mFolder->path()).mkdir(QStringLiteral("ovtw.ini")));
        auto window = start();
        QVERIFY(window);
        QVERIFY(window->close());
        // Covers the start as well as the close, since the messages of both end up here.
        QVERIFY(mUi.messages.isEmpty());
    }

    // A close the held row refuses leaves the saved place as it was.
    void aRefusedCloseSavesNothing() {
        writeIni("[Window]\nLeft=30\nTop=40\nWidth=700\nHeight=500\nMaximized=0\n");
        const QByteArray before = ProgramFolder::fileBytes(iniPath());
        auto window = start();
        QVERIFY(window);
        // A new account without a number.
        window->Grid->InnerGrid()->setFocus();
        // Position 1 is the new-record row.
        window->Grid->MoveToRowKey(window->Grid->RowAt(1).Key);
        QTest::keyClicks(QApplication::focusWidget(), "Pension");
        // The focus widget is asked for again, because typing may have opened an editor that now
        // has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Makes the size differ from the saved 700 by 500, so that a save made in spite of the
        // refusal would change the file.
        window->resize(650, 450);
        QVERIFY(!window->close());
        // The refusal is explained to the user once.
        QCOMPARE(mUi.messages.size(), 1);
        QCOMPARE(ProgramFolder::fileBytes(iniPath()), before);
    }
};

OTW_TEST(WindowPlacementTest)
#include "WindowPlacementTest.moc"
