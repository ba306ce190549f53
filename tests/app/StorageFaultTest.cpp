#include "TestMain.h"
#include "WindowFixture.h"

#include <QLineEdit>

// A database that cannot take a write while the window runs: the store fails with the
// engine's message, the grid keeps the typed row, and the row is stored once the fault
// is gone.
class StorageFaultTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    clsDatabase& database() const { return *f->window->Globals().Database; }

    // The file may not grow, and what room its pages had left is taken by other data.
    void fillUp() const {
        const qint64 pages = f->scalar("PRAGMA page_count").toInt64();
        database().Execute("PRAGMA max_page_count = " + QString::number(pages));
        try {
            for (;;)
                database().Execute("INSERT INTO Trans (AccountID, Year) VALUES ('filler', 1900)");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith("database or disk is full"),
                     qPrintable(error.message()));
        }
    }

    // Everything stored before, leaving out the rows that fill the file.
    QString household() const {
        QString all;
        for (const char* sql :
             {"SELECT * FROM Account", "SELECT * FROM Trans WHERE AccountID <> 'filler'",
              "SELECT * FROM Budget", "SELECT * FROM Investment", "SELECT * FROM Loan"}) {
            Recordset rs;
            database().Fill(rs, QLatin1String(sql), true);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                for (int field = 0; field < rs.FieldCount(); ++field)
                    all += rs.Value(field).toText() + u'|';
                all += u'\n';
            }
        }
        return all;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { f.reset(); }

    void failedStoreKeepsTheEdit_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("engineText");
        QTest::newRow("database full") << "full"
                                       << "database or disk is full";
        QTest::newRow("database read-only") << "read-only"
                                            << "attempt to write a readonly database";
    }
    void failedStoreKeepsTheEdit() {
        QFETCH(QString, fault);
        QFETCH(QString, engineText);
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        f->click("Checking");
        if (fault == u"full")
            fillUp();
        else
            database().Execute("PRAGMA query_only = 1");
        const QString before = household();

        f->focusCell(1, 2);
        WindowFixture::type("Taxi");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("-5");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("Food");
        WindowFixture::press(Qt::Key_Return);
        QTRY_COMPARE(f->ui.messages.size(), 1);
        QVERIFY2(f->ui.messages[0].text.contains(engineText), qPrintable(f->ui.messages[0].text));
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Critical);
        QTest::qWait(50);
        QCOMPARE(f->ui.messages.size(), 1);
        // The typed row waits in the new-record row; nothing stored before has changed.
        QCOMPARE(f->grid()->Current().Position, 1);
        QCOMPARE(f->grid()->ColumnValue(2), Variant(u"Taxi"));
        QCOMPARE(f->grid()->ColumnValue(3).toCurrency(), Currency::fromUnits(-50000));
        QCOMPARE(household(), before);
        // Closing the window tries the store again, and stays open when it fails and the
        // person keeps the row.
        QVERIFY(!f->window->close());
        QCOMPARE(f->ui.messages.size(), 2);
        QVERIFY2(f->ui.messages[1].text.contains(engineText), qPrintable(f->ui.messages[1].text));
        QCOMPARE(f->ui.messages[1].buttons, UiServices::Buttons::YesNo);
        QCOMPARE(f->grid()->ColumnValue(2), Variant(u"Taxi"));

        if (fault == u"full")
            database().Execute("PRAGMA max_page_count = 1000000");
        else
            database().Execute("PRAGMA query_only = 0");
        f->focusCell(1, 2);
        WindowFixture::press(Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(f->ui.messages.size(), 2);
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans WHERE Description = 'Taxi' AND Amount = "
                           "-50000 AND Category = 'Food'"),
                 Variant(1));
        QCOMPARE(f->scalar("SELECT CurrentBalance FROM Account WHERE AccountID = 'B1'").toInt64(),
                 7903000);
        QCOMPARE(f->window->txtTotal->text(), QString("890.30"));
        // The window goes on working: another view, and back.
        f->click("Wallet");
        QCOMPARE(f->grid()->RowCount(), 2);
        f->click("Checking");
        QCOMPARE(f->positionOf(2, "Taxi") > 0, true);
    }

    void balanceFaultUndoesTheRow_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("new row") << "new";
        QTest::newRow("changed amount") << "changed";
        QTest::newRow("deleted row") << "deleted";
    }
    // A row stored or deleted in the register commits with the account's stored balance:
    // when the balance cannot be written the row is not changed either, the typed edit
    // waits, and storing it again once the fault is gone stores both.
    void balanceFaultUndoesTheRow() {
        QFETCH(QString, change);
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        f->click("Checking");
        database().Execute("CREATE TRIGGER balance_fault BEFORE UPDATE OF CurrentBalance ON "
                           "Account BEGIN SELECT RAISE(ABORT, 'balance not written'); END");
        const QString before = household();
        const qint32 rows = f->grid()->RowCount();
        const qint32 power = f->positionOf(2, "Power");
        auto act = [&] {
            if (change == u"new") {
                f->focusCell(1, 2);
                WindowFixture::type("Taxi");
                WindowFixture::press(Qt::Key_Tab);
                WindowFixture::type("-5");
                WindowFixture::press(Qt::Key_Return);
            } else if (change == u"changed") {
                f->focusCell(power, 3);
                WindowFixture::press(Qt::Key_F2);
                QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
                WindowFixture::type("-85");
                WindowFixture::press(Qt::Key_Return);
            } else {
                f->focusCell(power, 2);
                f->ui.answers << UiServices::Answer::Yes;
                f->window->mnuE_Delete->trigger();
            }
        };
        act();
        QTRY_VERIFY(!f->ui.messages.isEmpty() &&
                    f->ui.messages.last().text.contains("balance not written"));
        QCOMPARE(household(), before);
        if (change == u"deleted") {
            QTRY_COMPARE(f->grid()->RowCount(), rows);
            QVERIFY(f->positionOf(2, "Power") > 0);
        } else {
            // The typed edit waits in its row.
            QVERIFY(f->grid()->EditPending());
            QCOMPARE(f->grid()->RowCount(), rows);
            QCOMPARE(f->grid()->ColumnValue(3).toCurrency(),
                     Currency::fromUnits(change == u"new" ? -50000 : -850000));
        }

        database().Execute("DROP TRIGGER balance_fault");
        const qsizetype told = f->ui.messages.size();
        if (change == u"deleted") {
            act();
        } else {
            f->focusCell(f->grid()->Current().Position, 2);
            WindowFixture::press(Qt::Key_Return);
        }
        QTRY_VERIFY(!f->grid()->EditPending());
        // Only the deletion's question again.
        QCOMPARE(f->ui.messages.size(), told + (change == u"deleted" ? 1 : 0));
        const qint64 balance = change == u"deleted" ? 8753000 : 7903000;
        QCOMPARE(f->scalar("SELECT CurrentBalance FROM Account WHERE AccountID = 'B1'").toInt64(),
                 balance);
        QCOMPARE(f->scalar("SELECT SUM(Amount) FROM Trans WHERE AccountID = 'B1'").toInt64(),
                 balance);
    }

    // A lasting fault does not keep the program from ending: the person gives the row up.
    void closingMayGiveUpTheRow() {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->loaded);
        QVERIFY(f->active);
        f->click("Checking");
        database().Execute("PRAGMA query_only = 1");
        f->focusCell(1, 2);
        WindowFixture::type("Taxi");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("-5");
        f->ui.answers << UiServices::Answer::Yes;
        QVERIFY(f->window->close());
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY(f->ui.messages[0].text.contains("attempt to write a readonly database"));
        Connection file(f->folder.databasePath());
        Statement count(file, "SELECT COUNT(*) FROM Trans WHERE Description = 'Taxi'");
        QVERIFY(count.step());
        QCOMPARE(count.value(0, FieldType::Long).toLong(), 0);
    }
};

OTW_TEST(StorageFaultTest)
#include "StorageFaultTest.moc"
