/*
 * Checks how the grid edits rows: opening a cell, taking its text into the row, storing,
 * cancelling and deleting the row, refetching, and what happens when the focus leaves. An edit has
 * two stages, an open cell and a changed row not yet stored, so tests compare ColumnValue, which
 * shows the pending value, with what the database holds. The fixture logs events in the order
 * raised, its cancel flags refuse a step, and its callbacks run host code inside an event. The
 * expected logs rely on focusCell leaving the log empty, so a test calls it after binding and
 * before the steps it watches.
 */
#include "AppError.h"
#include "GridFixture.h"
#include "TestMain.h"

#include <QAbstractItemModelTester>

class EditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GridFixture> f;

    // The column name becomes part of the SQL text, since a name can't be a bound parameter. The
    // result is the raw stored value: an amount of 12.5 comes back as "125000", not as the grid
    // shows it.
    QString transText(const QString& column, int sequence) {
        return f
            ->scalar(QStringLiteral("SELECT %1 FROM Trans WHERE Sequence = %2")
                         .arg(column)
                         .arg(sequence))
            .toText();
    }
    // Editing() alone doesn't prove that typing reaches the cell. The focus must also be on a
    // widget inside the grid other than the view, which is the cell's editor.
    bool cellOpenInGrid() const {
        return f->grid->Editing() && f->grid->isAncestorOf(QApplication::focusWidget()) &&
               QApplication::focusWidget() != f->view();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { f = std::make_unique<GridFixture>(); }
    void cleanup() { f.reset(); }

    void bindingShowsOneColumnPerFieldBelowTheNewRecordRow() {
        // The recordset is opened by hand here, so that the log below shows just what setting the
        // data source raises.
        f->rs.Open(clsDatabase::ViewQuery([] {
                       FixedViewState view;
                       view.view = ViewKind::Register;
                       view.accountID = QStringLiteral("A");
                       return view;
                   }()),
                   *f->db, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
        f->grid->DataSource(&f->rs);
        // RowColChange names the row key and column that were left. After binding there is no
        // earlier cell, hence 0,0.
        QCOMPARE(f->events.log, QStringList{"RowColChange(0,0)"});
        QCOMPARE(f->grid->ColumnCount(), 12);
        const QList<int> types = {GridColumn::Date, GridColumn::Text, GridColumn::Currency,
                                  GridColumn::Text, GridColumn::Text, GridColumn::Text,
                                  GridColumn::Text, GridColumn::Long, GridColumn::Long,
                                  GridColumn::Text, GridColumn::Long, GridColumn::Long};
        for (int column = 1; column <= 12; ++column)
            QCOMPARE(f->grid->Column(column).DataType(), types.at(column - 1));
        QCOMPARE(f->grid->Column(6).Caption(), QString("Notes"));
        QCOMPARE(f->grid->Column(6).Key(), QString("Notes"));
        // Three stored rows and the new-record row, which stands first and has no data row (-1).
        // The current row starts at position 2, the first stored one.
        QCOMPARE(f->grid->RowCount(), 4);
        QCOMPARE(f->grid->RowAt(1).DataRow, -1);
        QCOMPARE(f->grid->Current().Position, 2);
        QCOMPARE(f->grid->CurrentColumn(), 1);
        QCOMPARE(f->text(1, 1), QString("3/5/06"));
        QCOMPARE(f->text(1, 3), QString("-500.00"));
        QCOMPARE(f->text(3, 2), QString("Shop"));
        QCOMPARE(f->text(0, 2), QString());
        // The row header shows the state of a row: a star for the new-record row, a triangle for
        // the current row and a pencil while it is being edited.
        QCOMPARE(f->rowHeader(0), QString("*"));
        QCOMPARE(f->rowHeader(1), QString("\u25B6"));
        QCOMPARE(f->view()->verticalHeader()->width(), qRound(330 / f->grid->TwipsPerPixel()));

        f->bindQuery(QStringLiteral("SELECT * FROM Loan"));
        // Without any loan only the new-record row is left, and it becomes the current one.
        QCOMPARE(f->grid->RowCount(), 1);
        QCOMPARE(f->grid->Current().Position, 1);
        f->grid->DataSource(nullptr);
        QCOMPARE(f->grid->ColumnCount(), 0);
        QCOMPARE(f->grid->RowCount(), 0);
    }

    void newRowStoresEmptyNumbersAsZeroAndTextsAsEmpty() {
        f->bind(4);
        // The host supplies Sequence, column 11, just before the row is stored. The number 77 is
        // how the query below finds the row.
        f->events.beforeUpdate = [this] { f->grid->SetColumnValue(11, 77); };
        f->focusCell(1, 2);
        GridFixture::type(QStringLiteral("Coffee"));
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(f->events.log.filter(QRegularExpression("Update")),
                 QStringList({"BeforeUpdate", "AfterUpdate"}));
        // In SQL, joining a NULL with || makes the whole text NULL, so a match also proves that
        // none of the joined fields is NULL. PostDate is the exception: an empty date stays NULL,
        // and the test for it gives the final 1.
        QCOMPARE(
            f->scalar("SELECT typeof(Amount) || ' ' || Amount || '|' || CheckID || '|' || "
                      "Category || '|' || PayeeName || '|' || FITID || '|' || SubSequence || "
                      "'|' || Year || '|' || (PostDate IS NULL) FROM Trans WHERE Sequence = 77"),
            Variant(u"integer 0|||||0|0|1"));
        QCOMPARE(f->grid->RowCount(), 5);
        QCOMPARE(f->grid->Current().Position, 1);
        QCOMPARE(f->text(0, 2), QString());
        QCOMPARE(f->text(4, 2), QString("Coffee"));
    }

    void newRowKeepsItsAutomaticSequence() {
        f->bind(1);
        f->focusCell(1, 1);
        GridFixture::type(QStringLiteral("Brokerage"));
        // The first Tab closes the name, the second passes the type without filling it, and the
        // typing then lands in column 3, the account's ID.
        GridFixture::press(Qt::Key_Tab);
        GridFixture::press(Qt::Key_Tab);
        GridFixture::type(QStringLiteral("D-1"));
        QVERIFY(f->grid->Update());
        // Sequence was left empty but must get its automatic number, 4, and not the 0 that
        // OpeningBalance gets. The trailing blank is followed by the empty Type.
        QCOMPARE(f->scalar("SELECT Sequence || ' ' || OpeningBalance || ' ' || Type FROM Account "
                           "WHERE AccountID = 'D-1'"),
                 Variant(u"4 0 "));
    }

    // The New Record command: the new-record row, first column, open for typing.
    void newRecordOpensTheFirstCellOfTheNewRow() {
        f->bind(4);
        f->focusCell(3, 4);
        bool editingSeen = false;
        // The flag is taken inside the event, because the host must see the grid as editing while
        // BeforeEdit runs, not just afterwards.
        f->events.beforeEdit = [&] { editingSeen = f->grid->Editing(); };
        f->grid->MoveToRowKey(f->grid->RowAt(1).Key);
        f->grid->Col(1);
        f->grid->SetEditing(true);
        QVERIFY(cellOpenInGrid());
        QVERIFY(editingSeen);
        QCOMPARE(f->grid->Current().Position, 1);
        QCOMPARE(f->rowHeader(0), QString("\u270E"));
        // The arguments are row key, column and the code of the character that opened the cell. It
        // was opened by a call, so the code is 0.
        QCOMPARE(f->events.log.filter("BeforeEdit"), QStringList{"BeforeEdit(1,1,0)"});
        f->events.beforeUpdate = [this] { f->grid->SetColumnValue(11, 78); };
        // The two-digit year is read as 2026, and the date is stored in year-month-day form.
        GridFixture::type(QStringLiteral("12/18/26"));
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(transText("PostDate", 78), QString("2026-12-18"));
    }

    void cancelledBeforeUpdateKeepsTheRowInEditMode() {
        f->bind(4);
        f->events.cancelUpdate = true;
        f->focusCell(2, 2);
        GridFixture::type(QStringLiteral("Groceries"));
        QVERIFY(!f->grid->Update());
        QVERIFY(cellOpenInGrid());
        QCOMPARE(f->rowHeader(1), QString("\u270E"));
        // The refused text stays in the row as its pending value, while the database still holds
        // the old one.
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"Groceries"));
        QCOMPARE(transText("Description", 3), QString("Rent"));

        // Leaving the row is refused too, by the keys or the mouse.
        GridFixture::press(Qt::Key_Down);
        const QRect shop = f->view()->visualRect(f->model()->index(3, 1));
        QTest::mouseClick(f->view()->viewport(), Qt::LeftButton, {}, shop.center());
        QCOMPARE(f->grid->Current().Position, 2);
        // One refusal each for Update(), the Down key and the mouse click.
        QCOMPARE(f->events.count("BeforeUpdate"), 3);
        QCOMPARE(f->events.count("AfterUpdate"), 0);

        // With the flag cleared the same pending text is stored, without being typed again.
        f->events.cancelUpdate = false;
        QVERIFY(f->grid->Update());
        QCOMPARE(transText("Description", 3), QString("Groceries"));
        QCOMPARE(f->rowHeader(1), QString("\u25B6"));
    }

    void colWrittenInBeforeUpdateHasNoEffect_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("stored") << false;
        QTest::newRow("cancelled") << true;
    }
    void colWrittenInBeforeUpdateHasNoEffect() {
        QFETCH(bool, cancel);
        f->bind(4);
        f->events.cancelUpdate = cancel;
        // Moves to another column while the row is being stored. The call must be ignored whether
        // the store then succeeds or is cancelled.
        f->events.beforeUpdate = [this] { f->grid->Col(3); };
        f->focusCell(2, 2);
        GridFixture::type(QStringLiteral("X"));
        QCOMPARE(f->grid->Update(), !cancel);
        QCOMPARE(f->grid->CurrentColumn(), 2);
        // Ends the row that is still pending in the cancelled case. Col must work again now, so
        // the block lasts no longer than the event.
        f->grid->CancelEdit();
        f->grid->Col(3);
        QCOMPARE(f->grid->CurrentColumn(), 3);
    }

    void unreadableAmountIsRefusedAndTheCellStaysOpen() {
        f->bind(4);
        f->focusCell(2, 3);
        GridFixture::type(QStringLiteral("abc"));
        GridFixture::press(Qt::Key_Return);
        // Bad text is reported as a message and the cell stays open. It never gets as far as
        // BeforeUpdate, as the count below shows.
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text,
                 QString("The value 'abc' is not a valid amount for Amount."));
        QVERIFY(cellOpenInGrid());
        // Tab tries to take the same text again, so it brings a second message and no move.
        GridFixture::press(Qt::Key_Tab);
        QCOMPARE(f->ui.messages.size(), 2);
        QCOMPARE(f->grid->CurrentColumn(), 3);
        QCOMPARE(f->events.count("BeforeUpdate"), 0);

        // Selects the bad text so that the new typing replaces it.
        GridFixture::press(Qt::Key_A, Qt::ControlModifier);
        GridFixture::type(QStringLiteral("12.5"));
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(f->ui.messages.size(), 2);
        // Amounts are stored as whole ten-thousandths: 12.5 * 10000 = 125000.
        QCOMPARE(transText("Amount", 3), QString("125000"));
    }

    void escapeCancelsTheCellThenTheRow() {
        f->bind(4);
        f->focusCell(2, 2);
        GridFixture::type(QStringLiteral("New"));
        QCOMPARE(f->rowHeader(1), QString("\u270E"));
        // Tab takes "New" into the row without storing it. The 1 typed next opens column 3, so the
        // first Escape drops only that 1.
        GridFixture::press(Qt::Key_Tab);
        GridFixture::type(QStringLiteral("1"));
        GridFixture::press(Qt::Key_Escape);
        QVERIFY(!f->grid->Editing());
        QCOMPARE(f->text(1, 3), QString("-500.00"));
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"New"));
        QCOMPARE(f->rowHeader(1), QString("\u270E"));
        // With no cell open, Escape gives up the whole row and brings back the stored description.
        GridFixture::press(Qt::Key_Escape);
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"Rent"));
        QCOMPARE(f->rowHeader(1), QString("\u25B6"));
        // Nothing is pending any more: Update() succeeds without raising BeforeUpdate.
        QVERIFY(f->grid->Update());
        QCOMPARE(f->events.count("BeforeUpdate"), 0);
        QCOMPARE(transText("Description", 3), QString("Rent"));
    }

    void openingACellRaisesBeforeEdit_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancel");
        // The character code that BeforeEdit has to report, or 0 when no character opened the
        // cell.
        QTest::addColumn<int>("keyAscii");
        QTest::newRow("F2") << "F2" << false << 0;
        QTest::newRow("typed character") << "x" << false << int('x');
        QTest::newRow("double click") << "double click" << false << 0;
        QTest::newRow("F2, cancelled") << "F2" << true << 0;
        QTest::newRow("typed character, cancelled") << "x" << true << int('x');
    }
    void openingACellRaisesBeforeEdit() {
        QFETCH(QString, how);
        QFETCH(bool, cancel);
        QFETCH(int, keyAscii);
        f->bind(4);
        f->focusCell(3, 2);
        f->events.cancelEdit = cancel;
        if (how == u"F2") {
            GridFixture::press(Qt::Key_F2);
        } else if (how == u"x") {
            GridFixture::type(how);
        } else {
            const QRect cell = f->view()->visualRect(f->model()->index(2, 1));
            QTest::mouseDClick(f->view()->viewport(), Qt::LeftButton, {}, cell.center());
        }
        // BeforeEdit must be the first event raised, with row key 3 and column 2.
        QCOMPARE(f->events.log.value(0), QStringLiteral("BeforeEdit(3,2,%1)").arg(keyAscii));
        QCOMPARE(cellOpenInGrid(), !cancel);
        // Tab closes the cell and takes its text. A typed character replaces the old content,
        // giving "x", while F2 and a double click keep "Pay".
        if (!cancel) {
            GridFixture::press(Qt::Key_Tab);
            QCOMPARE(f->events.log.last(), QString("RowColChange(3,2)"));
            QCOMPARE(f->grid->ColumnValue(2), Variant(how == u"x" ? u"x" : u"Pay"));
        }
    }

    void readOnlyAndComputedCellsDoNotOpen() {
        f->bind(4);
        f->grid->Column(2).SetReadOnly(true);
        f->grid->AddColumn();
        // Column 2 is set to read-only, and 13 is the added column, which has no field to store
        // into.
        for (int column : {2, 13}) {
            f->focusCell(2, column);
            GridFixture::press(Qt::Key_F2);
            GridFixture::type(QStringLiteral("z"));
            QVERIFY(!f->grid->Editing());
        }
        QCOMPARE(f->events.count("BeforeEdit"), 0);
    }

    void tabMovesToTheNextShownCell() {
        f->bind(4);
        f->grid->Column(2).SetHidden(true);
        f->focusCell(2, 1);
        GridFixture::press(Qt::Key_F2);
        GridFixture::press(Qt::Key_Tab);
        // Tab skips the hidden column 2 and leaves the next cell closed, though the one before was
        // open.
        QCOMPARE(f->grid->CurrentColumn(), 3);
        QVERIFY(!f->grid->Editing());
        QCOMPARE(f->events.log.last(), QString("RowColChange(2,1)"));
        GridFixture::press(Qt::Key_Backtab);
        QCOMPARE(f->grid->CurrentColumn(), 1);
    }

    void leavingTheRowStoresIt() {
        f->bind(4);
        f->focusCell(2, 2);
        GridFixture::type(QStringLiteral("Lodging"));
        GridFixture::press(Qt::Key_Down);
        QCOMPARE(transText("Description", 3), QString("Lodging"));
        QCOMPARE(f->grid->Current().Position, 3);
        // The row is stored before the move is reported, and RowColChange names the cell that was
        // left.
        const QStringList order = f->events.log.filter(QRegularExpression("Update|RowColChange"));
        QCOMPARE(order, QStringList({"BeforeUpdate", "AfterUpdate", "RowColChange(2,2)"}));
    }

    void storeErrorLeavesTheGridConsistent_data() {
        // Position 2 changes a stored row and runs into the update trigger; position 1 adds a row
        // and runs into the insert trigger.
        QTest::addColumn<int>("position");
        QTest::newRow("changed row") << 2;
        QTest::newRow("new row") << 1;
    }
    void storeErrorLeavesTheGridConsistent() {
        QFETCH(int, position);
        // The triggers refuse only the text 'fail', so the corrected row can be stored at the end
        // of the test.
        f->db->executeScript(QStringLiteral(R"sql(
CREATE TRIGGER RefuseInsert BEFORE INSERT ON Trans WHEN NEW.Description = 'fail'
BEGIN SELECT RAISE(ABORT, 'refused by test'); END;
CREATE TRIGGER RefuseUpdate BEFORE UPDATE ON Trans WHEN NEW.Description = 'fail'
BEGIN SELECT RAISE(ABORT, 'refused by test'); END;
)sql"));
        f->bind(4);
        f->focusCell(position, 2);
        GridFixture::type(QStringLiteral("fail"));
        // An error from the database reaches the caller as an exception. Afterwards the recordset
        // must be out of edit mode, while the grid keeps the text pending and the row count
        // unchanged.
        QVERIFY_THROWS_EXCEPTION(AppError, f->grid->Update());
        QCOMPARE(f->rs.Mode(), Recordset::EditMode::None);
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"fail"));
        QCOMPARE(f->rowHeader(position - 1), QString("\u270E"));
        QCOMPARE(f->grid->RowCount(), 4);
        // The exception must not leave the grid blocked as if it were still storing.
        f->grid->Col(3);
        QCOMPARE(f->grid->CurrentColumn(), 3);

        f->grid->SetColumnValue(2, u"fine");
        QVERIFY(f->grid->Update());
        // Exactly one row proves that the second try neither repeats nor loses the insert.
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans WHERE Description = 'fine'"), Variant(1));
    }

    void deleteAsksThenRemovesTheRow() {
        f->bind(4);
        f->focusCell(2, 1);
        f->events.cancelDelete = true;
        f->grid->Delete();
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans"), Variant(3));
        // A refused delete raises nothing further and moves nowhere.
        QCOMPARE(f->events.log, QStringList{"BeforeDelete"});

        f->events.cancelDelete = false;
        f->events.log.clear();
        f->grid->Delete();
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans WHERE Sequence = 3"), Variant(0));
        // The grid moves off the deleted row before AfterDelete, so the host finds a valid current
        // row there. RowColChange still names the deleted row's key.
        QCOMPARE(f->events.log, QStringList({"BeforeDelete", "RowColChange(2,1)", "AfterDelete"}));
        QCOMPARE(f->grid->RowCount(), 3);
        // The next row moves up into the gap, so the position stays 2.
        QCOMPARE(f->grid->Current().Position, 2);
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"Pay"));

        f->focusCell(3, 1);
        f->grid->Delete();
        // Position 3 was the last row, so the current row falls back to the new last one.
        QCOMPARE(f->grid->Current().Position, 2);
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"Pay"));

        f->focusCell(1, 1);
        f->grid->Delete();
        // The new-record row can't be deleted, and the host isn't even asked.
        QCOMPARE(f->events.count("BeforeDelete"), 0);
    }

    void refetch_data() {
        QTest::addColumn<int>("position");
        // leaving is the Sequence of the row that drops out of the view, or 0 for none. repos is
        // the number of rows to move on from the old position.
        QTest::addColumn<int>("leaving");
        QTest::addColumn<int>("repos");
        QTest::addColumn<int>("expectedPosition");
        QTest::addColumn<QString>("description");
        QTest::newRow("current row left: the next takes its place") << 2 << 3 << 0 << 2 << "Pay";
        QTest::newRow("last row left: the new last one") << 4 << 1 << 0 << 3 << "Pay";
        QTest::newRow("one row further down") << 2 << 0 << 1 << 3 << "Pay";
        // 4 + 1 = 5 is past the four rows, so the position is held at 4.
        QTest::newRow("down past the end: the last one") << 4 << 0 << 1 << 4 << "Shop";
    }
    void refetch() {
        QFETCH(int, position);
        QFETCH(int, leaving);
        QFETCH(int, repos);
        QFETCH(int, expectedPosition);
        QFETCH(QString, description);
        f->bind(4);
        f->focusCell(position, 2);
        // Leaves a change pending, which the refetch must drop without storing it or asking the
        // host.
        f->grid->SetColumnValue(4, u"999");
        // The bound view shows period 3, so a row moved to period 4 is gone after the requery.
        if (leaving > 0)
            f->db->execute(
                QStringLiteral("UPDATE Trans SET Period = 4 WHERE Sequence = %1").arg(leaving));
        // The recordset has to be read again first, since Refetch rebuilds the grid's rows from
        // it.
        f->rs.Requery();
        f->grid->Refetch(repos);
        QCOMPARE(f->grid->Current().Position, expectedPosition);
        QCOMPARE(f->grid->ColumnValue(2), Variant(description));
        QCOMPARE(f->grid->CurrentColumn(), 2);
        // The old row keys no longer count, so the event reports no previous cell, as it does
        // after binding.
        QCOMPARE(f->events.log.last(), QString("RowColChange(0,0)"));
        QCOMPARE(f->events.count("BeforeUpdate"), 0);
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans WHERE CheckID = '999'"), Variant(0));
    }

    void focusLeavingTheGridValidatesAndStores() {
        f->bind(4);
        f->focusCell(2, 2);
        GridFixture::type(QStringLiteral("Moved"));
        f->other->setFocus();
        // Validate comes first, so the host can still hold the focus before anything is stored.
        QCOMPARE(f->events.log.filter(QRegularExpression("Validate|Update")),
                 QStringList({"Validate", "BeforeUpdate", "AfterUpdate"}));
        QCOMPARE(transText("Description", 3), QString("Moved"));
        QCOMPARE(QApplication::focusWidget(), f->other);

        f->events.log.clear();
        f->view()->setFocus();
        // Coming back raises GotFocus alone; the current cell hasn't changed.
        QCOMPARE(f->events.log, QStringList{"GotFocus"});
    }

    void cancelledValidateKeepsTheFocusInTheGrid() {
        f->bind(4);
        f->focusCell(2, 2);
        f->events.cancelValidate = true;
        f->other->setFocus();
        // The focus returns to the view without a GotFocus, since for the host it never left.
        QCOMPARE(f->events.log, QStringList{"Validate"});
        QCOMPARE(QApplication::focusWidget(), f->view());
    }

    // A host whose Validate stores the row, as the program's does. The refused row opens its
    // cell again within the leave: the cell counts as open while BeforeEdit runs, and the
    // focus coming back is the grid's own doing, no new visit.
    void rowRefusedOnLeavingOpensItsCellAgain() {
        f->bind(4);
        f->focusCell(2, 2);
        GridFixture::type(QStringLiteral("Moved"));
        f->events.cancelUpdate = true;
        // A result of true cancels the leave, so an Update() that fails keeps the focus in the
        // grid.
        f->events.validate = [this] { return !f->grid->Update(); };
        bool editingSeen = false;
        // Takes the focus inside the event as a host might, to show that this isn't logged as
        // GotFocus.
        f->events.beforeEdit = [&] {
            editingSeen = f->grid->Editing();
            f->view()->setFocus();
        };
        // Typing the first letter has already logged a BeforeEdit of its own, which must not mix
        // with the one expected below.
        f->events.log.clear();
        f->other->setFocus();
        // BeforeUpdate appears once, so the row isn't tried a second time within the same leave.
        // The 0 shows that the grid opened the cell again, not a typed character.
        QCOMPARE(f->events.log.filter(QRegularExpression("Validate|Update|BeforeEdit|GotFocus")),
                 QStringList({"Validate", "BeforeUpdate", "BeforeEdit(2,2,0)"}));
        QVERIFY(editingSeen);
        QVERIFY(cellOpenInGrid());
        QCOMPARE(f->grid->ColumnValue(2), Variant(u"Moved"));
        QCOMPARE(transText("Description", 3), QString("Rent"));
        // The window's teardown moves the focus too.
        f->events.validate = nullptr;
        // This callback refers to a local variable and must not run after the function has
        // returned.
        f->events.beforeEdit = nullptr;
    }

    void modelStaysConsistentThroughout() {
        // The tester checks the model's rules each time the model signals a change. It is attached
        // before binding so that the first reset is watched too.
        QAbstractItemModelTester tester(f->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        f->bind(4);
        f->events.beforeUpdate = [this] {
            // Only a new row lacks a Sequence; the changed row has to keep its own.
            if (f->grid->ColumnValue(11).isEmpty())
                f->grid->SetColumnValue(11, 90);
        };
        f->focusCell(1, 2);
        GridFixture::type(QStringLiteral("Added"));
        GridFixture::press(Qt::Key_Return);
        f->focusCell(3, 2);
        GridFixture::type(QStringLiteral("Changed"));
        // Up stores the changed row and moves to position 2, so the Delete below removes the row
        // there.
        GridFixture::press(Qt::Key_Up);
        f->grid->Delete();
        f->grid->AddColumn();
        f->grid->AddGroup(5, QStringLiteral("GroupingValue & ' (' & TotalChildCount & ' items)'"));
        // Adds a row while groups are shown, when the grid holds group rows besides the data rows.
        f->focusCell(1, 2);
        GridFixture::type(QStringLiteral("Grouped"));
        GridFixture::press(Qt::Key_Return);
        f->grid->ClearGroups();
        f->rs.Requery();
        f->grid->Refetch(1);
        f->bind(1);
        f->grid->DataSource(nullptr);
        // Three rows, plus Added, minus the deleted one, plus Grouped, make four.
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans"), Variant(4));
    }
};

OTW_TEST(EditingTest)
#include "EditingTest.moc"
