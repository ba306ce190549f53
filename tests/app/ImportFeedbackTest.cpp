/*
 * Follows an import's feedback from the running import to the moment its summary goes away. The
 * first test imports a generated statement through the menu and looks at the window from a queued
 * call that runs in the midst of the work. The second hands the window a summary directly, shows
 * that moving in the grid and reopening the last import leave it up, then runs one command per
 * data row and expects the status text in its place.
 */
#include "ImportReport.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "frmLastImport.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolBar>

// What the window shows of an import besides its rows: the progress bar and the summary.
class ImportFeedbackTest : public QObject {
    Q_OBJECT

private slots:
    // A long statement shows the bar while the window is disabled, and takes it away at
    // the end; the window then shows what the import did.
    void longImportShowsTheBar() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("long.ofx"));
        QByteArray text(
            "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX><ACCTID>12345\r\n");
        // The day is 1 + i % 28, padded to two digits: i = 0 gives 20070101, i = 27 gives 20070128
        // and i = 28 starts over, hence the range 1 Jan - 28 Jan in the summary. Each transaction
        // has its own FITID, L0 to L2499, and all 2500 are expected to be imported.
        for (int i = 0; i < 2500; ++i)
            text += "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>200701" +
                    QByteArray::number(1 + i % 28).rightJustified(2, '0') +
                    "\r\n<TRNAMT>-1.25\r\n<FITID>L" + QByteArray::number(i) + "\r\n</STMTTRN>\r\n";
        text += "</OFX>\r\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        // Closing writes out what is still buffered, so the import finds the whole statement under
        // the path.
        file.close();

        // The window paints while the lines are stored, and runs what was posted to it then.
        bool barShown = false;
        // The starting values are the opposite of what is expected, so the checks fail if the
        // queued call never runs.
        bool windowEnabled = true;
        int maximum = 0;
        // Queued, so that it waits until events are next processed, which has to happen inside the
        // trigger below. A direct call would see the window before the import began.
        QMetaObject::invokeMethod(
            f.window.get(),
            [&] {
                barShown = f.window->progressBar->isVisible();
                windowEnabled = f.window->isEnabled();
                maximum = f.window->progressBar->maximum();
            },
            Qt::QueuedConnection);
        f.ui.fileChoices << UiServices::FileChoice{path, 1};
        f.window->mnuF_Import->trigger();
        QVERIFY(barShown);
        QVERIFY(!windowEnabled);
        // The bar's range counts transactions, not the lines of the file, of which each
        // transaction has five.
        QCOMPARE(maximum, 2500);
        // isHidden tells whether the bar itself was hidden; a merely invisible parent would not
        // satisfy it.
        QVERIFY(f.window->progressBar->isHidden());
        QVERIFY(f.window->isEnabled());
        QCOMPARE(f.window->PanelText(),
                 QStringLiteral("Imported 2500 transactions into Visa; 1 Jan - 28 Jan 2007"));
        QVERIFY2(f.ui.messages.isEmpty(), qPrintable(f.ui.messages.value(0).text));
    }

    void summaryGivesWayToACommand_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("tree selection") << "tree";
        QTest::newRow("toolbar button") << "toolbar";
        QTest::newRow("month") << "month";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("a command's progress text") << "status";
    }
    void summaryGivesWayToACommand() {
        QFETCH(QString, command);
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        const QString summary = QStringLiteral("Imported 1 transaction into Visa; 5 Jan 2007");
        modImport::ImportReport report;
        f.window->ShowImportSummary(summary, report);
        QCOMPARE(f.window->PanelText(), summary);
        QVERIFY(f.window->mnuF_LastImport->isEnabled());

        // Moving about is no command: the view's hint waits under the summary.
        f.focusCell(2, 1);
        QCOMPARE(f.window->PanelText(), summary);
        // StatusText holds the hint while PanelText still gives the summary; the two agree again
        // only once the summary is gone.
        QCOMPARE(f.window->StatusText(),
                 QStringLiteral("Double click or press F2 to edit cell content."));
        // Nor is looking at the last import again.
        QString shown;
        // Set before the trigger, since the dialog has to be read and closed while it is up. If
        // another widget is modal then, shown stays empty and the comparison below fails.
        QTimer::singleShot(0, [&shown] {
            if (auto* dialog = qobject_cast<frmLastImport*>(QApplication::activeModalWidget())) {
                shown = dialog->lblSummary->text();
                dialog->accept();
            }
        });
        f.window->mnuF_LastImport->trigger();
        QCOMPARE(shown, summary);
        QCOMPARE(f.window->PanelText(), summary);

        // A command without a branch of its own ends in the last one, so a new data row needs a
        // branch here or it repeats the status text case.
        if (command == u"tree")
            f.click(QStringLiteral("Budget"));
        else if (command == u"toolbar")
            f.window->Toolbar->findChild<QAction*>(QStringLiteral("Forward"))->trigger();
        else if (command == u"month")
            f.window->cmbPeriod->setCurrentIndex(5);
        else if (command == u"menu")
            f.window->mnuE_New->trigger();
        else
            f.window->SetStatusText(QStringLiteral("Updating quotes..."));
        QVERIFY(f.window->summaryText->isHidden());
        QCOMPARE(f.window->PanelText(), f.window->StatusText());
        // Only the text gives way; the last import can still be opened afterwards.
        QVERIFY(f.window->mnuF_LastImport->isEnabled());
    }
};

OTW_TEST(ImportFeedbackTest)
#include "ImportFeedbackTest.moc"
