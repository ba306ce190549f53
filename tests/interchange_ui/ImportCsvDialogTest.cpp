/*
 * Drives the CSV import dialog as a person would and checks what it shows, refuses and hands back.
 * Each test passes bytes, a mapping and an account to show(), which opens the dialog and runs the
 * test's steps from a timer while it is open. The steps must close the dialog, and afterwards the
 * test compares the returned mapping, account and ok flag. The fixture, new for each test, records
 * accounts, messages and tree rebuilds, so side effects can be checked as well.
 */
#include "AccountChoice.h"
#include "CsvProposal.h"
#include "ImportFixture.h"
#include "TestMain.h"
#include "frmImportCsv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

QByteArray csvFile(const char* name) {
    return ImportFixture::readBytes(QStringLiteral(OTW_TEST_DATA "/csv/") + QLatin1String(name));
}

// A missing cell gives a text of its own, so a comparison with an empty string passes only when
// the cell exists and is blank.
QString cell(const frmImportCsv& dialog, int row, int column) {
    const QTableWidgetItem* item = dialog.tblPreview->item(row, column);
    return item ? item->text() : QStringLiteral("<no cell>");
}

QStringList checkedDescriptions(const frmImportCsv& dialog) {
    QStringList checked;
    for (int row = 0; row < dialog.lstDescription->count(); ++row)
        if (dialog.lstDescription->item(row)->checkState() == Qt::Checked)
            checked << dialog.lstDescription->item(row)->text();
    return checked;
}

// A failed QVERIFY2 returns from this function only. The caller's steps go on, but the test is
// already marked as failed. Setting the index sends the combo box's change signal, which is what
// the dialog can react to.
void chooseText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

} // namespace

class ImportCsvDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

    // The first three members go into the dialog as starting values and hold its answers
    // afterwards. reached tells whether the steps were run at all.
    struct Shown {
        CsvMapping mapping;
        QString accountID;
        bool ok = false;
        bool reached = false;
    };
    // Shows the dialog and runs the steps on it once it is open; a dialog still open a few
    // seconds later is cancelled, so that a failing step ends its test instead of hanging it.
    Shown show(const QByteArray& bytes, const CsvMapping& mapping, const QString& accountID,
               const std::function<void(frmImportCsv&)>& steps) {
        frmImportCsv dialog(*f->database, f->ui, f->host);
        // ok starts as true, so a test that finds it false after a cancel knows that the dialog
        // has set it.
        Shown shown{mapping, accountID, true, false};
        // The timer has to be started before ShowDialog, which returns only once the dialog is
        // closed. It fires in the event loop that runs meanwhile. With the dialog as its context
        // it cannot fire after the dialog is destroyed.
        QTimer::singleShot(0, &dialog, [&] {
            // If another window is the modal one, the steps would act on a dialog that is not in
            // front. They are left out and reached stays false.
            if (QApplication::activeModalWidget() != &dialog)
                return;
            shown.reached = true;
            // Started ahead of the steps, because a failing QCOMPARE returns from them at once,
            // before their own reject().
            QTimer::singleShot(5000, &dialog, &QDialog::reject);
            steps(dialog);
        });
        dialog.ShowDialog(bytes, shown.mapping, shown.accountID, shown.ok);
        return shown;
    }

private slots:
    // Runs before each test and each data row, so that account lists, messages and tree rebuilds
    // start empty and can be compared as a whole.
    void init() { f = std::make_unique<ImportFixture>(); }
    void cleanup() { f.reset(); }

    // The proposal for a file with separate debit and credit columns has to arrive in the
    // controls, and the preview has to show the rows read with it.
    void proposalShowsInTheControlsAndThePreview() {
        const QByteArray bytes = csvFile("csv2ofx__schwab-checking.csv");
        const Shown shown =
            show(bytes, CsvProposal::Propose(bytes), QString(), [](frmImportCsv& d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("Import CSV"));
                // The entry's data holds the character itself, so the check does not depend on the
                // wording of the list.
                QCOMPARE(d.cmbSeparator->currentData().value<QChar>(), QChar(u','));
                QCOMPARE(d.cmbQuote->currentData().value<QChar>(), QChar(u'"'));
                QVERIFY(d.chkHeader->isChecked());
                QCOMPARE(d.cmbDate->currentText(), QStringLiteral("Date"));
                QCOMPARE(d.cmbAmountColumns->currentData().toInt(),
                         int(CsvMapping::AmountColumns::DebitCredit));
                QCOMPARE(d.cmbDebit->currentText(), QStringLiteral("Withdrawal"));
                QCOMPARE(d.cmbCredit->currentText(), QStringLiteral("Deposit"));
                QCOMPARE(d.cmbCheck->currentText(), QStringLiteral("CheckNumber"));
                QVERIFY(checkedDescriptions(d).contains(QStringLiteral("Description")));
                // With separate debit and credit columns, the single amount column and its
                // indicator do not apply and are disabled.
                QVERIFY(d.cmbDebit->isEnabled() && d.cmbCredit->isEnabled());
                QVERIFY(!d.cmbAmount->isEnabled() && !d.cmbIndicator->isEnabled());
                // Only the optional columns may be left out.
                QCOMPARE(d.cmbNotes->itemText(0), QStringLiteral("(none)"));
                QCOMPARE(d.cmbDate->findText(QStringLiteral("(none)")), -1);

                QCOMPARE(d.tblPreview->rowCount(), 4);
                QCOMPARE(cell(d, 0, frmImportCsv::Date), QStringLiteral("8/17/22"));
                QCOMPARE(cell(d, 0, frmImportCsv::Amount), QStringLiteral("20.00"));
                QCOMPARE(cell(d, 0, frmImportCsv::Description),
                         QStringLiteral("Deposit Mobile Banking"));
                // A withdrawal shows as a negative amount, while the deposit in row 0 is positive.
                QCOMPARE(cell(d, 2, frmImportCsv::Amount), QStringLiteral("-75.00"));
                QCOMPARE(cell(d, 2, frmImportCsv::CheckNumber), QStringLiteral("558"));
                QCOMPARE(cell(d, 2, frmImportCsv::Problem), QString());
                // The row header counts from the top of the file: the first line holds the column
                // names, so preview row 0 is number 2.
                QCOMPARE(d.tblPreview->verticalHeaderItem(0)->text(), QStringLiteral("2"));

                // No account proposed and none there: creating is the only choice.
                QVERIFY(d.Account->optAccount0->isChecked());
                QVERIFY(!d.Account->optAccount1->isEnabled());
                QVERIFY(d.btnOK->isDefault());
                // Every label reaches its control by a letter of its own.
                QStringList letters;
                for (const QLabel* label : d.findChildren<QLabel*>()) {
                    const qsizetype mark = label->text().indexOf(u'&');
                    // Only labels whose object name starts with lbl must have a letter and a
                    // buddy. Other labels may go without, but if they have a letter it joins the
                    // comparison below.
                    if (label->objectName().startsWith(u"lbl"))
                        QVERIFY2(mark >= 0 && label->buddy(), qPrintable(label->objectName()));
                    if (mark >= 0)
                        letters << label->text().mid(mark + 1, 1).toLower();
                }
                for (const QAbstractButton* button : d.findChildren<QAbstractButton*>())
                    if (const qsizetype mark = button->text().indexOf(u'&'); mark >= 0)
                        letters << button->text().mid(mark + 1, 1).toLower();
                // A set drops duplicates, so it is smaller than the list as soon as two controls
                // share a letter. The letters were lowered first because shortcuts ignore case.
                QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
                // Checks both the smallest size the layout allows and the actual size, so that the
                // dialog fits on a small screen.
                QVERIFY(d.minimumSizeHint().width() <= 1024 && d.minimumSizeHint().height() <= 740);
                QVERIFY(d.width() <= 1024 && d.height() <= 740);
                d.reject();
            });
        // Without this check the test would pass if the steps had never run.
        QVERIFY(shown.reached);
    }

    // The change column picks the step: 0 chooses another separator, 1 another decimal mark and 2
    // clicks the negate box. Row is the preview row whose amount is compared before and after.
    void changeShowsInThePreview_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator"); // the mapping's at the start; null: proposed
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QByteArray grouped("Date,Amount,Payee\n01/02/2024,\"1,500\",Rent\n");
        // The file is opened with the wrong separator, so there is no meaningful amount
        // beforehand. The null string in the before column leaves out that first comparison.
        QTest::newRow("separator: the columns are proposed anew")
            << csvFile("csv2ofx__outbank.csv") << QChar(u',') << 0 << 1 << QString()
            << QStringLiteral("-63.89");
        // With a decimal point the comma in 1,500 groups digits and the amount is 1,500.00. With a
        // decimal comma the same text is one and a half.
        QTest::newRow("decimal comma")
            << grouped << QChar() << 1 << 0 << QStringLiteral("1,500.00") << QStringLiteral("1.50");
        QTest::newRow("negated card purchases")
            << csvFile("csv2ofx__pcmastercard.csv") << QChar() << 2 << 0 << QStringLiteral("36.33")
            << QStringLiteral("-36.33");
    }
    void changeShowsInThePreview() {
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        QFETCH(int, change);
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, after);
        CsvMapping mapping = CsvProposal::Propose(bytes);
        if (!separator.isNull())
            mapping.separator = separator;
        const Shown shown = show(bytes, mapping, QString(), [&](frmImportCsv& d) {
            // Tests for null, not for empty: an empty string would mean that a blank cell is
            // expected.
            if (!before.isNull())
                QCOMPARE(cell(d, row, frmImportCsv::Amount), before);
            if (change == 0)
                chooseText(d.cmbSeparator, QStringLiteral("Semicolon (;)"));
            else if (change == 1)
                chooseText(d.cmbDecimalMark, QStringLiteral("Comma (1.234,56)"));
            else
                d.chkNegate->click();
            QCOMPARE(cell(d, row, frmImportCsv::Amount), after);
            // The date column must be found again once the lines are split at the new separator.
            if (change == 0)
                QCOMPARE(d.cmbDate->currentText(), QStringLiteral("Date"));
            d.reject();
        });
        QVERIFY(shown.reached);
    }

    // The preview reads only the first rows; a row that cannot be read is red, with why.
    void unreadableRowIsRedWithItsReason() {
        QByteArray bytes("Date,Amount,Payee\n");
        for (int day = 1; day <= 25; ++day)
            bytes += day == 3 ? QByteArray("13/45/2024,5.00,Bad day\n")
                              : "01/" + QByteArray::number(day) + "/2024,1.00,Shop\n";
        CsvMapping mapping = CsvProposal::Propose(bytes);
        // The order is set outright, so the readable rows do not depend on the one proposed:
        // 01/4/2024 is January 4.
        mapping.dateOrder = CsvMapping::DateOrder::MDY;
        const Shown shown = show(bytes, mapping, QString(), [](frmImportCsv& d) {
            QCOMPARE(d.tblPreview->rowCount(), frmImportCsv::PreviewRows);
            const QString problem = cell(d, 2, frmImportCsv::Problem);
            QVERIFY(!problem.isEmpty());
            // The row that failed still shows its own text, so the person can find it in the file.
            QVERIFY(cell(d, 2, frmImportCsv::Description).contains(QStringLiteral("13/45/2024")));
            // Each cell up to and including the Problem column is red and has the reason as its
            // tooltip. The row above keeps its default colour, which shows that the marking stays
            // within one row.
            for (int column = 0; column <= frmImportCsv::Problem; ++column) {
                QCOMPARE(d.tblPreview->item(2, column)->foreground().color(), QColor(Qt::red));
                QCOMPARE(d.tblPreview->item(2, column)->toolTip(), problem);
                QCOMPARE(d.tblPreview->item(1, column)->foreground().style(), Qt::NoBrush);
            }
            QCOMPARE(d.tblPreview->verticalHeaderItem(2)->text(), QStringLiteral("4"));
            // The row after the bad one is read as usual.
            QCOMPARE(cell(d, 3, frmImportCsv::Amount), QStringLiteral("1.00"));
            d.reject();
        });
        QVERIFY(shown.reached);
    }

    // leftOut chooses the column to clear: 0 the date, 1 the credit, 2 the indicator. Each has a
    // message of its own.
    void okWithoutANeededColumnIsRefused_data() {
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QString>("message");
        QTest::newRow("date") << 0 << QStringLiteral("Choose the column that holds the dates.");
        QTest::newRow("credit") << 1 << QStringLiteral("Choose the column that holds the credits.");
        QTest::newRow("indicator")
            << 2
            << QStringLiteral("Choose the column that says whether an amount is a debit or a "
                              "credit.");
    }
    void okWithoutANeededColumnIsRefused() {
        QFETCH(int, leftOut);
        QFETCH(QString, message);
        const QByteArray bytes = csvFile("csv2ofx__schwab-checking.csv");
        const CsvMapping proposed = CsvProposal::Propose(bytes);
        bool stillOpen = false;
        bool focusOnTheColumn = false;
        const Shown shown = show(bytes, proposed, QString(), [&](frmImportCsv& d) {
            // Gives the new account a description, so that the cleared column is what OK has to
            // complain about.
            QTest::keyClicks(d.Account->txtDescription, QStringLiteral("Schwab"));
            // The indicator matters only for this way of giving amounts, so the dialog is switched
            // to it first. The amount column is filled so that only the indicator is lacking.
            if (leftOut == 2) {
                chooseText(d.cmbAmountColumns, QStringLiteral("Amount with a debit/credit column"));
                chooseText(d.cmbAmount, QStringLiteral("Withdrawal"));
            }
            QComboBox* column = leftOut == 0   ? d.cmbDate
                                : leftOut == 1 ? d.cmbCredit
                                               : d.cmbIndicator;
            // Index -1 leaves a combo box without a choice.
            column->setCurrentIndex(-1);
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
            // The state is stored here and checked after show() has returned, so that no failed
            // check can keep reject() from closing the dialog.
            stillOpen = d.isVisible();
            focusOnTheColumn = d.focusWidget() == column;
            d.reject();
        });
        QVERIFY(stillOpen);
        QVERIFY(focusOnTheColumn);
        // Exactly one message must appear, even though the dialog is closed by reject()
        // afterwards.
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages.first().text, message);
        QVERIFY(!shown.ok);
        QCOMPARE(f->accounts(), QStringList());
    }

    // A screen reader can name and explain every control, the account's included.
    void everyControlHasAnAccessibleNameAndDescription() {
        // With an account there, the controls for choosing an existing one have something to
        // offer.
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        const QByteArray bytes = csvFile("csv2ofx__pcmastercard.csv");
        QStringList bare;
        show(bytes, CsvProposal::Propose(bytes), QString(), [&](frmImportCsv& d) {
            const QList<QWidget*> controls = d.findChildren<QWidget*>();
            for (QWidget* control : controls) {
                // Only controls a person operates are checked, as labels and containers need no
                // description of their own here.
                const bool operated =
                    qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                    qobject_cast<QAbstractButton*>(control) || qobject_cast<QSpinBox*>(control) ||
                    qobject_cast<QListWidget*>(control) || qobject_cast<QTableWidget*>(control);
                // Qt's own parts (a spin box's line edit, a table's corner button) are left out.
                const QString name = control->objectName();
                if (operated && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
                    (control->accessibleName().isEmpty() ||
                     control->accessibleDescription().isEmpty()))
                    bare << control->objectName();
            }
            d.reject();
        });
        // The names are collected and compared at the end, so that a failure points to a control
        // instead of just saying false.
        QCOMPARE(bare, QStringList());
    }

    // A new account is created from what was typed, and the mapping comes back with the person's
    // changes.
    void okCreatesTheAccountAndHandsBackThePersonsMapping() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        const QByteArray bytes = csvFile("csv2ofx__schwab-checking.csv");
        CsvMapping expected = CsvProposal::Propose(bytes);
        const Shown shown = show(bytes, expected, QString(), [](frmImportCsv& d) {
            // Accounts there, but none proposed: creating is chosen.
            QVERIFY(d.Account->optAccount0->isChecked());
            QVERIFY(d.Account->optAccount1->isEnabled());
            chooseText(d.cmbCategory, QStringLiteral("Type"));
            QCOMPARE(cell(d, 1, frmImportCsv::Category), QStringLiteral("ATM"));
            d.chkNegate->click();
            chooseText(d.Account->cmbAccountType, QStringLiteral("Credit Card"));
            QTest::keyClicks(d.Account->txtDescription, QStringLiteral("Schwab"));
            // Return in the text field presses the default button, which is OK. This closes the
            // dialog, so these steps need no reject().
            QTest::keyClick(d.Account->txtDescription, Qt::Key_Return);
        });
        QVERIFY(shown.ok);
        QCOMPARE(shown.accountID, QStringLiteral("New Account"));
        QCOMPARE(f->accounts(),
                 (QStringList{"CHK|Checking|Bank", "New Account|Schwab|Credit Card"}));
        // The tree must be rebuilt exactly once for the new account, and with its selection kept
        // on the same tag.
        QCOMPARE(f->host.treeRebuilds,
                 QList<ImportHost::TreeSelection>{ImportHost::TreeSelection::SameTag});
        // What comes back is the proposal with just the two changes made in the dialog. All other
        // members must be unchanged.
        expected.categoryColumn = 2;
        expected.negate = true;
        QCOMPARE(shown.mapping, expected);
    }

    void proposedAccountIsMappedTo() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        f->addAccount(QStringLiteral("SAV"), QStringLiteral("Savings"));
        // The list is taken before the dialog opens, to show later that mapping to an account
        // neither adds nor alters one.
        const QStringList before = f->accounts();
        const QByteArray bytes = csvFile("csv2ofx__pcmastercard.csv");
        const CsvMapping proposed = CsvProposal::Propose(bytes);
        const Shown shown = show(bytes, proposed, QStringLiteral("SAV"), [](frmImportCsv& d) {
            QVERIFY(d.Account->optAccount1->isChecked());
            QCOMPARE(d.Account->cmbAccountID->currentText(), QStringLiteral("Savings"));
            // The description belongs to a new account, so it is disabled while an existing one is
            // chosen.
            QVERIFY(!d.Account->txtDescription->isEnabled());
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        });
        QVERIFY(shown.ok);
        QCOMPARE(shown.accountID, QStringLiteral("SAV"));
        QCOMPARE(shown.mapping, proposed);
        QCOMPARE(f->accounts(), before);
        // Nothing was created, so the tree must not be rebuilt.
        QCOMPARE(f->host.treeRebuilds, QList<ImportHost::TreeSelection>());
    }

    // Text is typed and the negate box clicked before Escape, so there is something that could
    // leak out: the mapping must still equal the proposal, and no account may exist.
    void cancelCreatesNothing() {
        const QByteArray bytes = csvFile("csv2ofx__pcmastercard.csv");
        const CsvMapping proposed = CsvProposal::Propose(bytes);
        const Shown shown = show(bytes, proposed, QString(), [](frmImportCsv& d) {
            QTest::keyClicks(d.Account->txtDescription, QStringLiteral("Card"));
            d.chkNegate->click();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QVERIFY(shown.reached);
        QVERIFY(!shown.ok);
        QCOMPARE(shown.mapping, proposed);
        QCOMPARE(shown.accountID, QString());
        QCOMPARE(f->accounts(), QStringList());
        QCOMPARE(f->host.treeRebuilds, QList<ImportHost::TreeSelection>());
    }
};

OTW_TEST(ImportCsvDialogTest)
#include "ImportCsvDialogTest.moc"
