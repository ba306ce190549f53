/*
 * Works the reconciliation features through a whole main window: which views enable the command,
 * how the state column comes and goes, what Finish leaves for Undo, and when a changed amount
 * needs a confirmation. Tests that need a starting state write it straight to TransState before
 * they open the register. They also clear the undo history after that setup, so that later checks
 * of Undo see just the action under test. Results are read from the grid, by SQL and from the
 * settings file. Steps inside a dialog are queued before the menu action that opens it, because
 * that action does not return while the dialog is up.
 */
#include "Reconciliation.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "clsIni.h"
#include "frmReconcile.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

// Reconciliation in the main window: the command, the state column and its setting, and
// the question before a reconciled amount changes.
class ReconcileWindowTest : public QObject {
    Q_OBJECT

    static QString iniPath(const WindowFixture& f) {
        return QDir(f.folder.path()).filePath(QStringLiteral("ovtw.ini"));
    }
    // Reads the file through a clsIni of its own, so it shows what the window has written and not
    // what it holds in memory.
    static QString showStateSetting(const WindowFixture& f) {
        clsIni ini;
        ini.SetINIFile(iniPath(f));
        return ini.GetString(QStringLiteral("Settings"), QStringLiteral("ShowState"));
    }

    // The SELECT finds the transaction's id, so a description that matches nothing stores nothing.
    // The state is bound first because its placeholder comes first in the statement.
    static void setState(WindowFixture& f, const QString& description,
                         Reconciliation::State state) {
        f.window->Globals().Database->Execute(
            QStringLiteral("INSERT OR REPLACE INTO TransState SELECT TransID, ? FROM Trans WHERE "
                           "Description = ?"),
            {qint32(state), description});
    }
    // The LEFT JOIN and COALESCE turn a missing state into 0, so 0 here means that the transaction
    // has none.
    static qint32 stateOf(const WindowFixture& f, const QString& description) {
        return f
            .scalar(QStringLiteral("SELECT COALESCE(State, 0) FROM Trans LEFT JOIN "
                                   "TransState USING (TransID) WHERE Description = '%1'")
                        .arg(description))
            .toLong();
    }

    // The captions of the grid's shown columns, in the order they show.
    static QStringList shownCaptions(const WindowFixture& f) {
        const QHeaderView* header = f.table()->horizontalHeader();
        QStringList captions;
        for (int visual = 0; visual < header->count(); ++visual) {
            // Walks the header in screen order and translates each position to its column number.
            // The two differ for the state column, which shows beside Amount but has a higher
            // number.
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column))
                captions << f.model()->headerData(column, Qt::Horizontal).toString();
        }
        return captions;
    }
    // The state column's text on the row of that description.
    static QString stateText(const WindowFixture& f, const QString& description) {
        // Needs the state column to be shown, since StateColumn is 0 while it is off.
        return f.cellText(f.positionOf(Register::Description, description), f.view().StateColumn());
    }

    static void openChecking(WindowFixture& f) {
        f.click(QStringLiteral("Checking"));
        // Waits until the register is up. A failed wait returns from this helper alone, though the
        // test is then marked as failed.
        QTRY_COMPARE(f.view().View(), ViewKind::Register);
    }

private slots:
    // The command works on a bank, cash or credit-card register, and nowhere else.
    void reconcileIsEnabledInARegister() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        // Nothing has been clicked yet, so the command has to start out disabled.
        QVERIFY(!f.window->mnuT_Reconcile->isEnabled());
        for (const char* node : {"Checking", "Wallet", "Visa"}) {
            f.click(QLatin1String(node));
            QVERIFY2(f.window->mnuT_Reconcile->isEnabled(), node);
        }
        // The loop above ends on Visa with the command enabled, so the first step here also shows
        // that leaving a register disables it again.
        for (const char* node : {"Brokerage", "Mortgage", "Budget", "Net Worth"}) {
            f.click(QLatin1String(node));
            QVERIFY2(!f.window->mnuT_Reconcile->isEnabled(), node);
        }
    }

    // Off by default; the View item shows the column right after Amount and stores the
    // setting; unchecked, the register is as it always was.
    void stateColumnFollowsTheViewItem() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        setState(f, QStringLiteral("Grocer"), Reconciliation::State::Cleared);
        setState(f, QStringLiteral("Power"), Reconciliation::State::Reconciled);
        // The states above were written through the same database object. With the history
        // emptied, the last check can show that switching the column on and off adds no undo step.
        f.window->Globals().Database->History().Clear();
        openChecking(f);
        // Kept to compare with the captions after the column has been switched on and off again.
        const QStringList plain = shownCaptions(f);
        QVERIFY(!f.window->mnuV_State->isChecked());
        QCOMPARE(f.view().StateColumn(), 0);

        f.window->mnuV_State->trigger();
        QVERIFY(f.window->mnuV_State->isChecked());
        QCOMPARE(shownCaptions(f), QStringList({"Date", "Description", "Amount", "Clr", "Check #",
                                                "Category", "Notes"}));
        // The column is numbered after SubSequence, so it does not take the number of a fixed
        // register column. Its place next to Amount comes from the header order.
        QVERIFY(f.view().StateColumn() > Register::SubSequence);
        QCOMPARE(stateText(f, QStringLiteral("Grocer")), QStringLiteral("c"));
        QCOMPARE(stateText(f, QStringLiteral("Power")), QStringLiteral("R"));
        // A transaction without a state shows an empty cell, not a letter for "none".
        QCOMPARE(stateText(f, QStringLiteral("Market")), QString());
        QCOMPARE(f.cellText(1, f.view().StateColumn()), QString()); // the new-record row
        // The state cannot be typed into the grid.
        QVERIFY(!(f.model()->flags(f.indexOf(2, f.view().StateColumn())) & Qt::ItemIsEditable));
        QVERIFY(f.grid()->Column(f.view().StateColumn()).Width() <
                f.grid()->Column(Register::Amount).Width());
        // The setting is already in the file right after the click, with the window still open.
        QCOMPARE(showStateSetting(f), QStringLiteral("1"));

        f.window->mnuV_State->trigger();
        QCOMPARE(shownCaptions(f), plain);
        QCOMPARE(f.view().StateColumn(), 0);
        QCOMPARE(showStateSetting(f), QStringLiteral("0"));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!f.window->mnuE_Undo->isEnabled());
    }

    // The setting read at the start, and changed in the Options dialog, is the View item's.
    void optionsCheckBoxIsTheSameSetting() {
        // The function passed last writes the settings file before the window reads it, as the
        // ticked View item right after loading shows.
        WindowFixture f(QString::fromUtf8(HouseholdSql), QDate(2007, 1, 15), QString(),
                        [](const ProgramFolder& folder) {
                            QFile ini(QDir(folder.path()).filePath(QStringLiteral("ovtw.ini")));
                            QVERIFY(ini.open(QIODevice::WriteOnly));
                            ini.write("[Settings]\nShowState=1\n");
                        });
        QVERIFY(f.loaded && f.active);
        QVERIFY(f.window->mnuV_State->isChecked());
        openChecking(f);
        QVERIFY(f.view().StateColumn() > 0);

        bool shownTicked = false;
        QString frame;
        // Queued before the Options command is triggered, so it runs in the dialog's event loop,
        // where the active modal widget is that dialog.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            // A failed check returns from the function early. The guard then closes the dialog,
            // without which trigger() below would not return.
            const auto closer = qScopeGuard([dialog] { dialog->close(); });
            frame = dialog->findChild<QGroupBox*>(QStringLiteral("fraRegister"))->title();
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("chkState"));
            QCOMPARE(box->text(), QStringLiteral("Show the reconciliation state"));
            // Copied out here because the checks on it run after the dialog has closed.
            shownTicked = box->isChecked();
            // The box came up ticked, so this click unticks it. After OK the View item, the column
            // and the file must all follow.
            box->click();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        });
        f.window->mnuT_Options->trigger();
        QCOMPARE(frame, QStringLiteral("Register"));
        QVERIFY(shownTicked);
        QVERIFY(!f.window->mnuV_State->isChecked());
        QCOMPARE(f.view().StateColumn(), 0);
        QCOMPARE(showStateSetting(f), QStringLiteral("0"));
    }

    // Tools > Reconcile on the register's account: Finish is one step, named after the
    // command, which Undo takes back; the register shows the states at once.
    void reconcileIsOneUndoableStep() {
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        setState(f, QStringLiteral("Grocer"), Reconciliation::State::Cleared);
        // Switched on first, so that the grid can show the new states as soon as Finish has stored
        // them.
        f.window->mnuV_State->trigger();
        openChecking(f);
        // Starts from an empty history: one Undo at the end must then leave nothing more to undo,
        // which shows that Finish is a single step.
        f.window->Globals().Database->History().Clear();
        QString title;
        QStringList rows;
        // Registered before the command is triggered, as trigger() returns only after the dialog
        // is done.
        OnDialog<frmReconcile>([&](frmReconcile& dialog) {
            title = dialog.windowTitle();
            // Proposed: the day the program runs on, 15 January 2007.
            for (int row = 0; row < dialog.lstTransactions->topLevelItemCount(); ++row)
                rows << dialog.lstTransactions->topLevelItem(row)->text(1);
            // 100.00 opening, Grocer -45.20 cleared, Market -30.00 ticked.
            dialog.lstTransactions->topLevelItem(1)->setCheckState(0, Qt::Checked);
            // 100.00 - 45.20 - 30.00 = 24.80, so the difference is zero and Finish can be clicked.
            QTest::keyClicks(dialog.txtBalance, QStringLiteral("24.80"));
            QVERIFY(dialog.btnFinish->isEnabled());
            dialog.btnFinish->click();
        });
        f.window->mnuT_Reconcile->trigger();
        QCOMPARE(title, QStringLiteral("Reconcile Checking"));
        QCOMPARE(rows, QStringList({"Grocer", "Market", "Power", "Payroll"}));
        QCOMPARE(stateOf(f, QStringLiteral("Grocer")), 2);
        QCOMPARE(stateOf(f, QStringLiteral("Market")), 2);
        // Power was listed but not ticked, so Finish gives it no state.
        QCOMPARE(stateOf(f, QStringLiteral("Power")), 0);
        QCOMPARE(stateText(f, QStringLiteral("Market")), QStringLiteral("R"));
        QCOMPARE(f.window->mnuE_Undo->text(), QStringLiteral("&Undo Reconcile"));

        f.window->mnuE_Undo->trigger();
        // Undo brings back the earlier state and does not merely delete the new one: Grocer is
        // cleared again, while Market has no state as before.
        QCOMPARE(stateOf(f, QStringLiteral("Grocer")), 1);
        QCOMPARE(stateOf(f, QStringLiteral("Market")), 0);
        QCOMPARE(stateText(f, QStringLiteral("Grocer")), QStringLiteral("c"));
        QCOMPARE(stateText(f, QStringLiteral("Market")), QString());
        QVERIFY(!f.window->mnuE_Undo->isEnabled());
    }

    // A changed amount of a reconciled row is stored only when the person says so; No puts
    // the row back as stored. Other rows and other columns are stored without a question.
    void changingAReconciledAmountAsks_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("stored");
        const int reconciled = int(Reconciliation::State::Reconciled);
        const int cleared = int(Reconciliation::State::Cleared);
        QTest::newRow("reconciled amount, Yes")
            << reconciled << int(Register::Amount) << true << true << true;
        // The same edit as in the row above with the other answer, so what differs in the result
        // comes from the answer alone.
        QTest::newRow("reconciled amount, No")
            << reconciled << int(Register::Amount) << false << true << false;
        // The last two rows expect no question but have No queued. A question asked by mistake
        // would be counted and would also keep the change from being stored.
        QTest::newRow("reconciled description")
            << reconciled << int(Register::Description) << false << false << true;
        QTest::newRow("cleared amount")
            << cleared << int(Register::Amount) << false << false << true;
    }
    void changingAReconciledAmountAsks() {
        QFETCH(int, state);
        QFETCH(int, column);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, stored);
        WindowFixture f;
        QVERIFY(f.loaded && f.active);
        setState(f, QStringLiteral("Market"), Reconciliation::State(state));
        openChecking(f);
        // Drops the setup from the history, so that Undo is enabled at the end only if the edit
        // was stored.
        f.window->Globals().Database->History().Clear();
        // Looked up before the edit, since one data row changes the very description that is
        // searched for.
        const qint32 position = f.positionOf(Register::Description, QStringLiteral("Market"));
        f.focusCell(position, column);
        const Variant changed = column == Register::Amount
                                    ? Variant(*Currency::fromPlainText(QStringLiteral("-31")))
                                    : Variant(QStringLiteral("Corner market"));
        // This changes the value in the grid; it is Update below that tries to store the row.
        f.grid()->SetColumnValue(column, changed);
        // The answer must be waiting before Update, which asks the question while it runs.
        f.ui.answers << (yes ? UiServices::Answer::Yes : UiServices::Answer::No);
        // Update reports success after No as well: declining the change is not an error.
        QVERIFY(f.grid()->Update());

        QCOMPARE(f.ui.messages.size(), qsizetype(asked ? 1 : 0));
        if (asked) {
            QCOMPARE(f.ui.messages.first().text,
                     QStringLiteral("This transaction is reconciled. Change its amount all the "
                                    "same?"));
            QCOMPARE(f.ui.messages.first().buttons, UiServices::Buttons::YesNo);
        }
        const QString field =
            column == Register::Amount ? QStringLiteral("Amount") : QStringLiteral("Description");
        // Finds Market by its sequence, because its description may have become "Corner market" by
        // now.
        const Variant now =
            f.scalar(QStringLiteral("SELECT %1 FROM Trans WHERE Sequence = 2").arg(field));
        if (column == Register::Amount) {
            // Amounts are stored in ten-thousandths, so -31.00 is -310000 and the old -30.00 is
            // -300000.
            QCOMPARE(now.toInt64(), stored ? -310000 : -300000);
            QCOMPARE(f.cellText(position, Register::Amount),
                     stored ? QStringLiteral("-31.00") : QStringLiteral("-30.00"));
        } else {
            QCOMPARE(now.toText(), QStringLiteral("Corner market"));
        }
        // After No the edit must be dropped and not left waiting in the grid, where a later update
        // would ask about it again.
        QVERIFY(!f.grid()->EditPending());
        // An edit that was declined must not leave an undo step.
        QCOMPARE(f.window->mnuE_Undo->isEnabled(), stored);
        // Changing the amount, even after Yes, leaves the state as it was: a reconciled
        // transaction stays reconciled.
        QCOMPARE(f.scalar(QStringLiteral("SELECT State FROM TransState JOIN Trans USING "
                                         "(TransID) WHERE Sequence = 2"))
                     .toLong(),
                 state);
    }
};

OTW_TEST(ReconcileWindowTest)
#include "ReconcileWindowTest.moc"
