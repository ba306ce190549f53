#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "frmOptions.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>

using Action = std::function<void(WindowFixture&)>;
Q_DECLARE_METATYPE(Action)

// The register's Balance column: the balance after each row, newest first, switched on and
// off through the View menu and the Options dialog.
class RunningBalanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // The household's Checking register of January 2007, with the settings file's
    // [Settings] lines given and more rows.
    void open(const QByteArray& settings = {}, const QString& sql = {}) {
        f = std::make_unique<WindowFixture>(
            QString::fromUtf8(HouseholdSql) + sql, QDate(2007, 1, 15), QString(),
            [&settings](const ProgramFolder& folder) {
                if (settings.isEmpty())
                    return;
                QFile ini(folder.path() + QStringLiteral("/ovtw.ini"));
                QVERIFY(ini.open(QIODevice::WriteOnly));
                ini.write("[Settings]\n" + settings);
            });
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        f->click(QStringLiteral("Checking"));
        QCOMPARE(f->view().View(), ViewKind::Register);
    }
    QByteArray ini() const {
        return ProgramFolder::fileBytes(f->folder.path() + QStringLiteral("/ovtw.ini"));
    }
    // The Balance column's cells of the rows, top to bottom.
    QStringList balances() const {
        QStringList cells;
        for (qint32 position = 2; position <= f->grid()->RowCount(); ++position)
            cells << f->cellText(position, f->view().BalanceColumn());
        return cells;
    }
    QStringList column(int column) const {
        QStringList cells;
        for (qint32 position = 2; position <= f->grid()->RowCount(); ++position)
            cells << f->cellText(position, column);
        return cells;
    }
    // Runs the Options command with the check box ticked or not, closed with that button.
    static void options(WindowFixture& w, bool tick, const char* button) {
        QTimer::singleShot(0, [tick, button] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialog->findChild<QCheckBox*>(QStringLiteral("chkBalance"))->setChecked(tick);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)),
                              Qt::LeftButton);
        });
        w.window->mnuT_Options->trigger();
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }
    // What the Options dialog's check box shows, left with Cancel.
    bool optionsShows() const {
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            shown = dialog->findChild<QCheckBox*>(QStringLiteral("chkBalance"))->isChecked();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        });
        f->window->mnuT_Options->trigger();
        return shown;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { f.reset(); }

    void balanceAfterEachRow_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("balances");
        // Checking opens with 100.00; in January: Grocer -45.20 (the 3rd), Market -30.00
        // (the 5th), Power -80.00 (the 10th), Payroll 950.50 (the 15th).
        QTest::newRow("from the opening balance")
            << "" << QStringList{"Payroll", "Power", "Market", "Grocer"}
            << QStringList{"895.30", "-55.20", "24.80", "54.80"};
        QTest::newRow("from the earlier months")
            << "INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, Year, "
               "Period) VALUES (7, 'B1', '2006-12-20', 'Gift', 250000, 2006, 12), "
               "(8, 'B1', '2006-02-01', 'Fee', -50000, 2006, 2), "
               "(9, 'B2', '2006-12-01', 'Other account', 990000, 2006, 12);"
            << QStringList{"Payroll", "Power", "Market", "Grocer"}
            << QStringList{"915.30", "-35.20", "44.80", "74.80"};
        QTest::newRow("booked in another month than dated")
            << "INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, Year, "
               "Period) VALUES (7, 'B1', '2007-01-20', 'Booked before', 100000, 2006, 12), "
               "(8, 'B1', '2006-12-30', 'Booked now', -20000, 2007, 1), "
               "(9, 'B1', '2007-01-02', 'Booked later', 5000000, 2007, 2);"
            << QStringList{"Payroll", "Power", "Market", "Grocer", "Booked now"}
            << QStringList{"903.30", "-47.20", "32.80", "62.80", "108.00"};
        QTest::newRow("split parts")
            << "UPDATE Trans SET Amount = -400000 WHERE Sequence = 4; "
               "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, "
               "Amount, Year, Period) VALUES (4, 1, 'B1', '2007-01-10', 'Power', -300000, "
               "2007, 1), (4, 2, 'B1', '2007-01-10', 'Power', -100000, 2007, 1);"
            << QStringList{"Payroll", "Power", "Power", "Power", "Market", "Grocer"}
            << QStringList{"895.30", "-55.20", "-15.20", "14.80", "24.80", "54.80"};
    }
    void balanceAfterEachRow() {
        QFETCH(QString, sql);
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, balances);
        open("RunningBalance=1\n", sql);
        QCOMPARE(column(Register::Description), descriptions);
        QCOMPARE(this->balances(), balances);
        // The top row's balance is the month's closing balance.
        QCOMPARE(f->window->txtTotal->text(), balances.first());
        // The new-record row has none.
        QCOMPARE(f->cellText(1, f->view().BalanceColumn()), QString());
    }

    // The amounts show as the Amount column shows them; a month without rows shows none.
    void balanceLooksLikeTheAmounts() {
        open("RunningBalance=1\n",
             "UPDATE Trans SET Amount = 123456789 WHERE Sequence = 5; "
             "UPDATE Account SET OpeningBalance = -20000000 WHERE AccountID = 'B1';");
        QCOMPARE(column(Register::Amount).first(), QString("12,345.68"));
        QCOMPARE(balances(), QStringList({"10,190.48", "-2,155.20", "-2,075.20", "-2,045.20"}));
        f->window->cmbPeriod->setCurrentIndex(1);
        QCOMPARE(f->grid()->RowCount(), 1);
        QCOMPARE(f->cellText(1, f->view().BalanceColumn()), QString());
    }

    void balancesFollowStoredRowsAndUndo() {
        open("RunningBalance=1\n");
        const QStringList before = balances();
        // A changed amount moves the balance of its row and of every row above it.
        f->focusCell(f->positionOf(Register::Description, QStringLiteral("Market")),
                     Register::Amount);
        f->grid()->SetEditing(true);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->clear();
        WindowFixture::type("-40");
        WindowFixture::press(Qt::Key_Return);
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(balances(), QStringList({"885.30", "-65.20", "14.80", "54.80"}));
        // A new row is the grid's last until the next refresh, and counts from there.
        f->focusCell(1, Register::Description);
        WindowFixture::type("Taxi");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("-5");
        WindowFixture::press(Qt::Key_Return);
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(column(Register::Description),
                 QStringList({"Payroll", "Power", "Market", "Grocer", "Taxi"}));
        QCOMPARE(balances(), QStringList({"880.30", "-70.20", "9.80", "49.80", "95.00"}));
        QCOMPARE(f->window->txtTotal->text(), QString("880.30"));

        f->window->mnuE_Undo->trigger();
        QCOMPARE(balances(), QStringList({"885.30", "-65.20", "14.80", "54.80"}));
        f->window->mnuE_Undo->trigger();
        QCOMPARE(balances(), before);
        // A row deleted takes its amount out of the balances above it.
        f->focusCell(f->positionOf(Register::Description, QStringLiteral("Market")), 2);
        f->ui.answers << UiServices::Answer::Yes;
        f->window->mnuE_Delete->trigger();
        QCOMPARE(balances(), QStringList({"925.30", "-25.20", "54.80"}));
    }

    // A row moved to the next month leaves this month's balances and starts the next's.
    void balancesFollowAMoveToTheNextMonth() {
        open("RunningBalance=1\n");
        f->focusCell(f->positionOf(Register::Description, QStringLiteral("Market")), 2);
        f->window->mnuE_MoveNext->trigger();
        QCOMPARE(column(Register::Description), QStringList({"Payroll", "Power", "Grocer"}));
        QCOMPARE(balances(), QStringList({"925.30", "-25.20", "54.80"}));
        f->window->cmbPeriod->setCurrentIndex(1);
        QCOMPARE(balances(), QStringList{"895.30"});
    }

    void switchedOnAndOff_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QByteArray>("stored");
        const Action none = [](WindowFixture&) {};
        const Action viewItem = [](WindowFixture& w) { w.window->mnuV_Balance->trigger(); };
        QTest::newRow("off without a setting") << QByteArray() << none << false << QByteArray();
        QTest::newRow("on from the settings file")
            << QByteArray("RunningBalance=1\n") << none << true << QByteArray("RunningBalance=1\n");
        QTest::newRow("View item on")
            << QByteArray() << viewItem << true << QByteArray("RunningBalance=1\n");
        QTest::newRow("View item off") << QByteArray("RunningBalance=1\n") << viewItem << false
                                       << QByteArray("RunningBalance=0\n");
        QTest::newRow("Options on")
            << QByteArray() << Action([](WindowFixture& w) { options(w, true, "btnOK"); }) << true
            << QByteArray("BankUrl=\nRunningBalance=1\n");
        QTest::newRow("Options off") << QByteArray("BankUrl=x\nRunningBalance=1\n")
                                     << Action([](WindowFixture& w) { options(w, false, "btnOK"); })
                                     << false << QByteArray("BankUrl=x\nRunningBalance=0\n");
        QTest::newRow("Options cancelled")
            << QByteArray() << Action([](WindowFixture& w) { options(w, true, "btnCancel"); })
            << false << QByteArray();
    }
    void switchedOnAndOff() {
        QFETCH(QByteArray, settings);
        QFETCH(Action, action);
        QFETCH(bool, shown);
        QFETCH(QByteArray, stored);
        open(settings);
        action(*f);
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(ini(), stored.isEmpty() ? QByteArray() : "[Settings]\n" + stored);
        QCOMPARE(f->window->mnuV_Balance->isChecked(), shown);
        QCOMPARE(optionsShows(), shown);
        // The register is shown again at once, with the column last or without it.
        const int column = f->view().BalanceColumn();
        QCOMPARE(column != 0, shown);
        QCOMPARE(f->grid()->ColumnCount(), shown ? Register::End : Register::End - 1);
        if (shown) {
            const QHeaderView* header = f->table()->horizontalHeader();
            QCOMPARE(f->grid()->Column(column).Caption(), QString("Balance"));
            QCOMPARE(header->visualIndex(column - 1), header->count() - 1);
            QCOMPARE(balances().first(), QString("895.30"));
        }
    }

    // The Balance column takes its width from the Description's; the total stays under the
    // amounts.
    void columnWidthsWithTheBalance() {
        open();
        const double descriptionBefore = f->grid()->Column(Register::Description).Width();
        const double amountBefore = f->grid()->Column(Register::Amount).Width();
        f->window->mnuV_Balance->trigger();
        const int balance = f->view().BalanceColumn();
        QVERIFY(balance);
        const double description = f->grid()->Column(Register::Description).Width();
        // Within the pixels that each width rounds to.
        QVERIFY(qAbs(f->grid()->Column(balance).Width() - amountBefore) <= 30);
        QVERIFY(qAbs(description + f->grid()->Column(balance).Width() - descriptionBefore) <= 30);
        const QHeaderView* header = f->table()->horizontalHeader();
        const int amountLeft =
            header
                ->mapTo(f->window->centralWidget(),
                        QPoint(header->sectionViewportPosition(Register::Amount - 1), 0))
                .x();
        QVERIFY2(qAbs(f->window->txtTotal->x() - amountLeft) <= 1,
                 qPrintable(QString::number(f->window->txtTotal->x()) + u' ' +
                            QString::number(amountLeft)));
        QVERIFY(qAbs(f->window->txtTotal->width() - header->sectionSize(Register::Amount - 1)) <=
                3);
    }

    // The other views keep their columns with the option on.
    void otherViewsKeepTheirColumns() {
        open("RunningBalance=1\n");
        f->click(QStringLiteral("Net Worth"));
        QCOMPARE(f->grid()->ColumnCount(), NetWorth::End - 1);
        QCOMPARE(f->view().BalanceColumn(), 0);
        f->click(QStringLiteral("Mortgage"));
        QCOMPARE(f->grid()->ColumnCount(), Loan::End - 1);
    }

    // A row being typed is stored before the register is shown again; a refused one keeps
    // the item as it was.
    void viewItemStoresTheRowBeingTyped() {
        open();
        f->focusCell(1, Register::Description);
        WindowFixture::type("Taxi");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("-5");
        f->window->mnuV_Balance->trigger();
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans WHERE Description = 'Taxi'"), Variant(1));
        // Without a date it sorts last.
        QCOMPARE(balances(), QStringList({"890.30", "-60.20", "19.80", "49.80", "95.00"}));
    }

    void settingThatCannotBeSavedIsReported() {
        open();
        QVERIFY(QDir(f->folder.path()).mkdir(QStringLiteral("ovtw.ini")));
        f->window->mnuV_Balance->trigger();
        QTRY_COMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text,
                 "The register's options could not be saved in the settings file '" +
                     f->folder.path() + "/ovtw.ini'.");
        // The register shows it for the session all the same.
        QVERIFY(f->view().BalanceColumn());
    }
};

OTW_TEST(RunningBalanceTest)
#include "RunningBalanceTest.moc"
