/*
 * Drives a real frmLastImport and checks what it makes of an ImportReport: the summary sentence,
 * and a two-column list of refused lines gathered over the report's parts. partWith builds the
 * parts and rowsOf flattens the list into strings that can be compared, both usable before the
 * dialog is shown because its constructor already fills the list. Visibility and closing need the
 * dialog open and modal, so those checks go through showAndThen, which queues its steps before it
 * enters the blocking ShowDialog.
 */
#include "ImportReport.h"
#include "TestMain.h"
#include "frmLastImport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Sets the account and its refused lines only. An empty list stands for an account whose lines
// were all read.
modImport::ImportedPart partWith(const QString& accountID,
                                 const QList<modImport::Refusal>& refused) {
    modImport::ImportedPart part;
    part.accountID = accountID;
    part.outcome.refused = refused;
    return part;
}

// Joins columns 0 and 1 with '|', so a row without text in its first column comes out as
// "|reason".
QStringList rowsOf(const QTreeWidget& list) {
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        rows << list.topLevelItem(row)->text(0) + u'|' + list.topLevelItem(row)->text(1);
    return rows;
}

} // namespace

class LastImportTest : public QObject {
    Q_OBJECT

    // Shows the dialog and runs the steps once it is open; one still open a few seconds
    // later is closed, so that a failing step ends its test instead of hanging it.
    static bool showAndThen(frmLastImport& dialog, const std::function<void()>& steps) {
        bool reached = false;
        // ShowDialog blocks until the dialog closes, so the steps are queued first and run from
        // its event loop.
        QTimer::singleShot(0, &dialog, [&] {
            // When the dialog is not the active modal window the steps are skipped, and reached
            // stays false for the caller's QVERIFY.
            if (QApplication::activeModalWidget() != &dialog)
                return;
            reached = true;
            // Armed before the steps, since a failing check returns from them with the dialog
            // still open.
            QTimer::singleShot(5000, &dialog, &QDialog::reject);
            steps();
        });
        dialog.ShowDialog();
        return reached;
    }

private slots:
    // The lines not read of every account, in file order, as the file writes them.
    void showsTheSummaryAndTheLinesNotRead() {
        modImport::ImportReport report;
        // The middle part has nothing refused, so the three expected rows also show that the list
        // runs on past such a part.
        report.parts << partWith(QStringLiteral("CHK"),
                                 {{QStringLiteral("D13/45/2006"), QStringLiteral("bad date")},
                                  {QStringLiteral("<b>not markup</b>"), QStringLiteral("odd")}})
                     << partWith(QStringLiteral("VISA"), {})
                     << partWith(QStringLiteral("SAV"),
                                 {{QStringLiteral("TX"), QStringLiteral("no amount")}});
        const QString summary = QStringLiteral("Imported 3 transactions into Checking (2 lines not "
                                               "read), 0 into Visa and 1 into Savings");
        frmLastImport dialog(summary, report);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Last Import"));
        QCOMPARE(dialog.lblSummary->text(), summary);
        QCOMPARE(dialog.lblSummary->textFormat(), Qt::PlainText);
        QCOMPARE(rowsOf(*dialog.lstLines), (QStringList{QStringLiteral("D13/45/2006|bad date"),
                                                        QStringLiteral("<b>not markup</b>|odd"),
                                                        QStringLiteral("TX|no amount")}));
        QVERIFY(!dialog.lstLines->isColumnHidden(0));
        QVERIFY(showAndThen(dialog, [&] {
            QVERIFY(dialog.lblLines->isVisible());
            QVERIFY(dialog.lstLines->isVisible());
            QTest::mouseClick(dialog.btnClose, Qt::LeftButton);
        }));
        QVERIFY(!dialog.isVisible());
        // Close accepts while the timeout in showAndThen rejects, so this result tells a working
        // button from a dialog that was timed out.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // An OFX line's reason names it; the file's text of it is not kept.
    void linesWithoutTheirTextShowTheReasonAlone() {
        modImport::ImportReport report;
        report.parts << partWith(QStringLiteral("CHK"),
                                 {{QString(), QStringLiteral("Transaction 4 (FITID \"B\"): the "
                                                             "amount \"\" is not a number")}});
        frmLastImport dialog(QStringLiteral("Imported 3 transactions into Checking"), report);
        QCOMPARE(rowsOf(*dialog.lstLines),
                 QStringList{QStringLiteral(
                     "|Transaction 4 (FITID \"B\"): the amount \"\" is not a number")});
        // Column 0 would be blank in this list, so it is hidden; the test above has texts and
        // keeps it.
        QVERIFY(dialog.lstLines->isColumnHidden(0));
    }

    void everyLineReadShowsNoList_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::newRow("Enter presses Close") << QByteArray("Return");
        QTest::newRow("Escape closes") << QByteArray("Escape");
    }
    void everyLineReadShowsNoList() {
        QFETCH(QByteArray, keys);
        modImport::ImportReport report;
        // The report does have a part, but one with no refused lines, which must hide the list and
        // its label alike.
        report.parts << partWith(QStringLiteral("CHK"), {});
        frmLastImport dialog(
            QStringLiteral("Nothing new: all 2 transactions were already present."), report);
        QVERIFY(showAndThen(dialog, [&] {
            QVERIFY(!dialog.lblLines->isVisible());
            QVERIFY(!dialog.lstLines->isVisible());
            QVERIFY(dialog.btnClose->isVisible());
            // The key goes to the dialog and not to the button, so Enter works only through the
            // dialog's default button.
            QTest::keyClick(&dialog, keys == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        }));
        QVERIFY(!dialog.isVisible());
    }
};

OTW_TEST(LastImportTest)
#include "LastImportTest.moc"
