/*
 * Runs OFX statement text through the importer against a throwaway database and checks the stored
 * rows, balances, messages and account questions. Before a test, init builds a new fixture whose
 * account question is answered by creating the account. Most tests then pass transaction lines to
 * importStatement, which wraps them in a statement, writes a file and imports it, and read the
 * result back through the fixture. Tests about odd files write the text themselves. Currency
 * columns hold ten-thousandths, so 50000 in raw SQL equals an amount of 5 in a statement.
 */
#include "ImportOfx.h"
#include "ImportFixture.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QTest>

class ImportOfxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

    // Reads the CurrentBalance column itself instead of adding up Trans, so a test sees whether
    // the import recomputed it. There is no IsEOF check before the value is read, so the account
    // must already exist.
    Currency storedBalance(const QString& account) {
        Recordset rs;
        f->database->Fill(rs,
                          QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = ?"),
                          true, {account});
        const Currency balance = rs.Value(0).toCurrency();
        rs.Close();
        return balance;
    }

    // Returns the path because failure messages quote both the path and the file's text, and
    // because a test may import the same file a second time. The default account is the one most
    // tests query afterwards.
    QString importStatement(const QByteArray& transactions,
                            const QByteArray& account = QByteArrayLiteral("12345")) {
        QString path =
            f->writeFile(QStringLiteral("statement.ofx"), ofxStatement(transactions, account));
        f->importFile(path);
        return path;
    }

private slots:
    // QtTest calls this before each test function and again before each data row, so rows,
    // messages and recorded questions do not carry over. A test that needs another answer replaces
    // host.answer after this has run.
    void init() {
        f = std::make_unique<ImportFixture>();
        f->answerByCreating();
    }
    void cleanup() { f.reset(); }

    void rowsTakeTheStatementsValues() {
        // Puts the highest Sequence at 41, in a different account. The imported rows must go on
        // from there as 42 and 43, which shows that numbering runs over the whole table and not
        // per account.
        f->database->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Amount) "
                                            "VALUES (41, 'other', 0)"));
        // The first line carries a time and a zone suffix, and its date must come out as the
        // written day, 5 March. It is a CHECK and keeps its CHECKNUM. The second is a DEBIT
        // without NAME or MEMO, so its CHECKNUM 99 must not be stored and its description becomes
        // "(blank)".
        importStatement(
            QByteArrayLiteral(
                "<STMTTRN>\r\n<TRNTYPE>CHECK\r\n<DTPOSTED>20060305120000.000[-5:EST]"
                "\r\n<TRNAMT>-45.20\r\n<FITID>F1\r\n<CHECKNUM>1234\r\n<NAME>Grocer\r\n"
                "<MEMO>Weekly\r\n</STMTTRN>\r\n") +
            QByteArrayLiteral("<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>20060401\r\n<TRNAMT>100"
                              "\r\n<FITID>F2\r\n<CHECKNUM>99\r\n</STMTTRN>\r\n"));
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->host.askedAccounts, QStringList{QStringLiteral("12345")});
        const QList<ImportFixture::Row> rows = f->transactions(QStringLiteral("12345"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].fitid, QStringLiteral("F1"));
        QCOMPARE(rows[0].checkID, QStringLiteral("1234"));
        QCOMPARE(rows[0].postDate, QDate(2006, 3, 5));
        QCOMPARE(rows[0].year, 2006);
        QCOMPARE(rows[0].period, 3);
        QCOMPARE(rows[0].amount, amountOf("-45.2"));
        QCOMPARE(rows[0].description, QStringLiteral("Grocer"));
        QCOMPARE(rows[0].notes, QStringLiteral("Weekly"));
        QCOMPARE(rows[0].category, QStringLiteral("(none)"));
        QCOMPARE(rows[0].sequence, 42);
        QCOMPARE(rows[1].checkID, QString());
        QCOMPARE(rows[1].description, QStringLiteral("(blank)"));
        QCOMPARE(rows[1].notes, QString());
        QCOMPARE(rows[1].period, 4);
        QCOMPARE(rows[1].sequence, 43);
        // Three is the two imported rows plus the seeded one of account 'other'.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE SubSequence = 0")), 3);
        // -45.20 + 100 = 54.80; the seeded row belongs to another account and adds nothing.
        QCOMPARE(storedBalance(QStringLiteral("12345")), amountOf("54.8"));
    }

    void statementImportedTwiceAddsItsRowsOnce() {
        const QByteArray rows = stmttrn("A", "-1.00") + stmttrn("B", "-2.00") + stmttrn("C", "3");
        importStatement(rows);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 3);
        importStatement(rows);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 3);
        QCOMPARE(f->messageTexts(), QStringList());
        // The second import finds the account and does not ask.
        QCOMPARE(f->host.askedAccounts.size(), 1);
        // The amounts -1.00, -2.00 and 3 add up to zero.
        QCOMPARE(storedBalance(QStringLiteral("12345")), Currency());
    }

    // A bank may give one FITID to several lines: only the same transaction again is skipped.
    void fitidRepeatedInOneFile() {
        // Lines two to four differ from the first in one value each: the amount, the day, then the
        // name. The fifth repeats the first in all of them and is dropped, so six lines leave five
        // rows.
        const QByteArray rows = stmttrn("A", "-1.00") + stmttrn("A", "-9.00") +
                                stmttrn("A", "-1.00", "20060306120000") +
                                stmttrn("A", "-1.00", "20060305120000", "Other") +
                                stmttrn("A", "-1.00") + stmttrn("B", "2");
        importStatement(rows);
        QStringList stored;
        for (const ImportFixture::Row& row : f->transactions(QStringLiteral("12345")))
            stored << row.fitid + u' ' + row.amount.toPlainText() + u' ' +
                          row.postDate.toString(Qt::ISODate) + u' ' + row.description;
        QCOMPARE(stored, (QStringList{"A -1 2006-03-05 Shop", "A -9 2006-03-05 Shop",
                                      "A -1 2006-03-06 Shop", "A -1 2006-03-05 Other",
                                      "B 2 2006-03-05 Shop"}));
        // Held before the import, each is skipped whatever its values.
        importStatement(rows + stmttrn("B", "3"));
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 5);
        QCOMPARE(f->messageTexts(), QStringList());
    }

    // The same statement in each shape banks send imports the same rows.
    void everyShapeImportsAlike_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray plain = ofxStatement(stmttrn("A", "-1.00") + stmttrn("B", "2.50"));
        // Splits the statement at its root element, so that the rows below can change the header
        // and leave the body alone, or change nothing but the line ends.
        const qsizetype body = plain.indexOf("<OFX>");
        const QByteArray header = plain.left(body);
        QTest::newRow("OFX 1.0.2") << plain;
        QTest::newRow("VERSION:160") << QByteArray(plain).replace("VERSION:102", "VERSION:160");
        QTest::newRow("lines ending CR CR LF") << QByteArray(plain).replace("\r\n", "\r\r\n");
        // QByteArray::replace changes the array it is called on, so the header is copied first;
        // later rows need it unchanged.
        QTest::newRow("header on one line")
            << QByteArray(header).replace("\r\n", " ") + plain.mid(body);
        QTest::newRow("header run together")
            << QByteArray(header).replace("\r\n", "") + plain.mid(body);
        QTest::newRow("header in a comment") << "<!--\r\n" + header + "-->\r\n" + plain.mid(body);
        QTest::newRow("!OFX first") << "!OFX\r\n" + plain;
        // This header has no VERSION and no OFXHEADER line, so the importer must get by without
        // them.
        QTest::newRow("partial header")
            << QByteArray("DATA:OFXSGML\r\nENCODING:UTF-8\r\n") + plain.mid(body);
        QTest::newRow("no header") << plain.mid(body);
        // The XML form closes its elements, which the SGML form may leave open. The ACCTID 9
        // inside the comment must not be taken for the account, the CDATA name must read as plain
        // Shop, and the self-closed MEMO must give empty notes. One date has a time and the other
        // has none.
        QTest::newRow("XML") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?OFX OFXHEADER=\"200\" "
            "VERSION=\"220\" SECURITY=\"NONE\"?>\r\n<!-- <ACCTID>9 -->"
            "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM><ACCTID>12345"
            "</ACCTID></BANKACCTFROM><BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT</TRNTYPE>"
            "<DTPOSTED>20060305120000</DTPOSTED><TRNAMT>-1.00</TRNAMT><FITID>A"
            "</FITID><NAME><![CDATA[Shop]]></NAME><MEMO/></STMTTRN><STMTTRN>"
            "<TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20060305</DTPOSTED><TRNAMT>2.50"
            "</TRNAMT><FITID>B</FITID><NAME>Shop</NAME></STMTTRN></BANKTRANLIST>"
            "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>");
    }
    void everyShapeImportsAlike() {
        QFETCH(QByteArray, text);
        f->importFile(f->writeFile(QStringLiteral("shape.qbo"), text));
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->host.askedAccounts, QStringList{QStringLiteral("12345")});
        // Flattening the rows to text lets one comparison check values, order and row count
        // together. Nothing after the bar means the notes are empty.
        QStringList rows;
        for (const ImportFixture::Row& row : f->transactions(QStringLiteral("12345")))
            rows << row.fitid + u' ' + row.amount.toPlainText() + u' ' +
                        row.postDate.toString(Qt::ISODate) + u' ' + row.description + u'|' +
                        row.notes;
        QCOMPARE(rows, (QStringList{"A -1 2006-03-05 Shop|", "B 2.5 2006-03-05 Shop|"}));
    }

    void fitidComparisonIsExact() {
        // Four lines leave three rows: "abc", "ABC" and "O'Brien". Case separates two ids, while a
        // trailing blank does not.
        importStatement(stmttrn("abc", "1") + stmttrn("ABC", "2") + stmttrn("abc ", "1") +
                        stmttrn("O'Brien", "8"));
        // "abc " loses its blank like every value, so it repeats "abc".
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 3);
        importStatement(stmttrn("O'Brien", "8"));
        // 1 + 2 + 8 = 11. A sum of 19 would mean that the id with the quote was not recognised in
        // the second file.
        QCOMPARE(f->transactionSum(QStringLiteral("12345")), Currency::fromWhole(11));
    }

    // Alike lines without an id in one file are two transactions; the file imported again
    // adds neither.
    void linesWithoutFitidAreStoredOnceAcrossImports() {
        // The line has no FITID element at all, so the importer has to compare its other values to
        // tell whether it is already held.
        const QByteArray noFitid = QByteArrayLiteral(
            "<STMTTRN>\r\n<DTPOSTED>20060305\r\n<TRNAMT>5\r\n<NAME>No id\r\n</STMTTRN>\r\n");
        importStatement(noFitid + noFitid);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 2);
        QCOMPARE(f->transactions(QStringLiteral("12345")).first().fitid, QString());
        // This file has the line once while the account holds it twice, and one held row is enough
        // for it to be skipped.
        importStatement(noFitid);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 2);
        QCOMPARE(f->messageTexts(), QStringList());
    }

    // The heldRow text is spliced into an INSERT as SQL, so NULL and the quotes are part of it.
    // The stored column is 0 when the held row counts as the same transaction and 1 when the
    // imported line is added beside it.
    void lineWithoutFitidMatchesAHeldRowWithoutOne_data() {
        QTest::addColumn<QString>("heldRow"); // FITID, PostDate, Amount, Description
        QTest::addColumn<int>("stored");
        QTest::newRow("typed row, null id") << "NULL, '2006-03-05', 50000, 'No id'" << 0;
        QTest::newRow("empty id") << "'', '2006-03-05', 50000, 'No id'" << 0;
        // The held date is compared by its day, so the time of day makes no difference.
        QTest::newRow("typed with a time of day")
            << "NULL, '2006-03-05 09:30:00', 50000, 'No id'" << 0;
        QTest::newRow("other day") << "NULL, '2006-03-06', 50000, 'No id'" << 1;
        // 50001 is 5.0001, one stored unit away from the line's 5, and that is enough to make it
        // another transaction.
        QTest::newRow("other amount") << "NULL, '2006-03-05', 50001, 'No id'" << 1;
        QTest::newRow("description in other case") << "NULL, '2006-03-05', 50000, 'no id'" << 1;
        // A held row that has an id does not match a line without one, even if day, amount and
        // description agree.
        QTest::newRow("row with an id") << "'X', '2006-03-05', 50000, 'No id'" << 1;
    }

    void lineWithoutFitidMatchesAHeldRowWithoutOne() {
        QFETCH(QString, heldRow);
        QFETCH(int, stored);
        // With the account in place the import asks nothing, and the held row below belongs to an
        // existing account.
        f->database->Execute(QStringLiteral("INSERT INTO Account (AccountID, Description, Type) "
                                            "VALUES ('12345', 'Checking', 'Bank')"));
        f->database->Execute(
            QStringLiteral("INSERT INTO Trans (Sequence, AccountID, FITID, PostDate, Amount, "
                           "Description) VALUES (1, '12345', ") +
            heldRow + u')');
        // The same row in another account matches nothing here.
        f->database->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, "
                                            "Amount, Description) VALUES (2, 'other', "
                                            "'2006-03-05', 70000, 'Seven')"));
        importStatement(QByteArrayLiteral("<STMTTRN>\r\n<DTPOSTED>20060305\r\n<TRNAMT>5\r\n"
                                          "<NAME>No id\r\n</STMTTRN>\r\n<STMTTRN>\r\n<DTPOSTED>"
                                          "20060305\r\n<TRNAMT>7\r\n<NAME>Seven\r\n</STMTTRN>"
                                          "\r\n"));
        // The sum is the held row, the "No id" line if it was added, and the "Seven" line, whose
        // twin sits in the other account. A matching held row gives 1 + 0 + 1 = 2, and one on
        // another day gives 1 + 1 + 1 = 3.
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 1 + stored + 1);
    }

    void emptyAmountStopsTheImportKeepingEarlierRows() {
        // A is stored before B's empty amount is met. C is good, but it comes after the failure
        // and must not be stored.
        const QString path =
            importStatement(stmttrn("A", "-1.00") + stmttrn("B", "") + stmttrn("C", "3.00"));
        const QList<ImportFixture::Row> rows = f->transactions(QStringLiteral("12345"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().fitid, QStringLiteral("A"));
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages.first().icon, UiServices::Icon::Exclamation);
        // Latin-1 turns each byte into one character, so the text can be compared with the file's
        // content as the message quotes it.
        const QString text = QString::fromLatin1(ImportFixture::readBytes(path));
        // The message is built from the reason, the file's text and the path. The transaction
        // number counts from 1, so B, the second line, is number 2.
        QCOMPARE(f->ui.messages.first().text,
                 QStringLiteral("Invalid data was found while importing:\nTransaction 2 (FITID "
                                "\"B\"): the amount \"\" is not a number as this computer writes "
                                "numbers.\n") +
                     text + QStringLiteral("\n\nFile: ") + path);
        // The driver still recomputes balances and refreshes.
        QCOMPARE(storedBalance(QStringLiteral("12345")), amountOf("-1"));
        // One refresh for one import, even though it failed.
        QCOMPARE(f->host.refreshes, 1);
    }

    // A bad line whose FITID the account holds is skipped before its values are read.
    void badLineAlreadyHeldIsSkipped() {
        importStatement(stmttrn("B", "7"));
        // B's empty amount would stop the import if it were read. As B is held, the import passes
        // over it and adds A and C, which makes three rows with the first B.
        importStatement(stmttrn("A", "-1.00") + stmttrn("B", "") + stmttrn("C", "3.00"));
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 3);
    }

    void badDateStopsTheImport() {
        // The date has the right eight digits, but February has no 30th, so the check has to go
        // beyond the form of the value.
        importStatement(stmttrn("A", "1") + stmttrn("B", "2", "20060230") + stmttrn("C", "3"));
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 1);
        QCOMPARE(f->ui.messages.size(), 1);
        // Just the start is compared, because the file's text and path follow the reason.
        QVERIFY(f->ui.messages.first().text.startsWith(
            QStringLiteral("Invalid data was found while importing:\nTransaction 2 (FITID \"B\"): "
                           "the posting date \"20060230\" is not a date in the calendar.\n")));
    }

    void databaseErrorKeepsEarlierRows() {
        // The trigger makes SQLite refuse the insert of B and no other row. This brings about a
        // database error in the middle of a statement whose data is good.
        f->database->connection().executeScript(
            QStringLiteral("CREATE TRIGGER refuseB BEFORE INSERT ON Trans WHEN NEW.FITID = 'B' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"));
        importStatement(stmttrn("A", "1") + stmttrn("B", "2") + stmttrn("C", "3"));
        const QList<ImportFixture::Row> rows = f->transactions(QStringLiteral("12345"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().fitid, QStringLiteral("A"));
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY2(f->ui.messages.first().text.startsWith(
                     QStringLiteral("Invalid data was found while importing:\n")),
                 qPrintable(f->ui.messages.first().text));
        QVERIFY(f->ui.messages.first().text.contains(QStringLiteral("refused by the test")));
        // Nothing of the import is left open: a new transaction can begin.
        Transaction after(f->database->connection());
        after.commit();
    }

    // A database that cannot grow stops the import with the engine's message. The engine
    // gives up the import's whole transaction then, so no row of it is kept half-way: the
    // rows kept (if any) are the statement's first, and with room again the same statement
    // adds the rest.
    void fullDatabaseStopsTheImportWithTheEnginesMessage() {
        // The account is added before the size limit is set, so the import need not ask for it and
        // the limit falls on the transaction rows.
        f->addAccount(QStringLiteral("12345"), QStringLiteral("Checking"));
        QByteArray rows;
        for (int i = 0; i < 2000; ++i)
            rows += stmttrn("T" + QByteArray::number(i), "-1.25");
        Connection& db = f->database->connection();
        // The page count is taken after the account is stored. The limit then leaves room for ten
        // more pages, too few for 2000 rows.
        const qint64 pages = f->count(QStringLiteral("PRAGMA page_count"));
        db.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 10));
        const QString path = importStatement(rows);
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY2(f->ui.messages.first().text.startsWith(QStringLiteral("database or disk is full")),
                 qPrintable(f->ui.messages.first().text.left(200)));
        const QList<ImportFixture::Row> fitted = f->transactions(QStringLiteral("12345"));
        QVERIFY(fitted.size() < 2000);
        // The kept rows must be T0, T1, T2 and so on without a gap. If the engine rolled
        // everything back, the list is empty and the loop has nothing to check.
        for (int i = 0; i < fitted.size(); ++i)
            QCOMPARE(fitted[i].fitid, "T" + QString::number(i));

        db.execute(QStringLiteral("PRAGMA max_page_count = 1000000"));
        f->importFile(path);
        // The count is still the one message of the first run, so the second run reported nothing.
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 2000);
        // 2000 rows with 2000 different ids show that the rows kept from the first run were not
        // added again.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(DISTINCT FITID) FROM Trans")), 2000);
        // 2000 times -1.25 is -2500.
        QCOMPARE(storedBalance(QStringLiteral("12345")), amountOf("-2500"));
    }

    void noAcctidIsSaid() {
        // Written by hand so that it has no ACCTID and no statement element around the line. The
        // importer reports this without asking, unlike an empty identifier, which does lead to the
        // account question.
        const QString path = f->writeFile(
            QStringLiteral("none.ofx"),
            QByteArrayLiteral("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX>\r\n") +
                stmttrn("A", "1") + QByteArrayLiteral("</OFX>\r\n"));
        f->importFile(path);
        QCOMPARE(f->messageTexts(), QStringList{modImport::AboutFile(
                                        QStringLiteral("The statement names no account."), path)});
        QCOMPARE(f->ui.messages.first().icon, UiServices::Icon::Exclamation);
        QCOMPARE(f->host.askedAccounts, QStringList());
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
        QCOMPARE(f->host.refreshes, 1);
    }

    // Each statement goes to its own account, each asked for; a cancelled question leaves
    // out its statement only; lines without an account are said once and the rest imports.
    void severalStatementsInOneFile() {
        // Builds one statement with a chosen outer tag, so that bank, card and investment
        // statements can stand in the same file.
        auto statementOf = [](const QByteArray& tag, const QByteArray& account,
                              const QByteArray& rows) {
            return QByteArrayLiteral("<") + tag +
                   QByteArrayLiteral("><CURDEF>USD\r\n<ACCTFROM>"
                                     "\r\n<ACCTID>") +
                   account + QByteArrayLiteral("\r\n</ACCTFROM>\r\n") + rows +
                   QByteArrayLiteral("</") + tag + QByteArrayLiteral(">\r\n");
        };
        // The file opens with a statement that has a line but no account. Of those after it, CHK
        // exists already, CARD and BROKER will be created, SKIPPED is declined and EMPTY has no
        // lines.
        const QByteArray text =
            QByteArrayLiteral("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX>\r\n"
                              "<STMTRS>\r\n") +
            stmttrn("N", "5") + QByteArrayLiteral("</STMTRS>\r\n") +
            statementOf("STMTRS", "CHK", stmttrn("A", "1") + stmttrn("B", "2")) +
            statementOf("CCSTMTRS", "CARD", stmttrn("A", "-3")) +
            statementOf("STMTRS", "SKIPPED", stmttrn("S", "4")) +
            statementOf("INVSTMTRS", "BROKER",
                        QByteArrayLiteral("<INVBANKTRAN>") + stmttrn("C", "7") +
                            QByteArrayLiteral("</INVBANKTRAN>")) +
            statementOf("STMTRS", "EMPTY", QByteArray()) + QByteArrayLiteral("</OFX>\r\n");
        const QString path = f->writeFile(QStringLiteral("several.qfx"), text);
        // Returning false cancels the question for that one account. Returning true requires the
        // account to exist by then, so it is added first.
        f->host.answer = [this](QString& accountID) {
            if (accountID == u"SKIPPED")
                return false;
            f->addAccount(accountID, QStringLiteral("Imported"));
            return true;
        };
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        // Calls ImportOfx directly, since the test needs the report it returns. The account
        // resolver must therefore be set here by hand.
        ImportContext run = f->context();
        // The lambda is stored in run and also refers to run, so run must stay alive and in place
        // until the import is over.
        run.resolveAccount = [this, &run](QString& accountID) {
            return modImport::ResolveImportAccount(accountID, f->host, run);
        };
        const modImport::ImportReport report = modImport::ImportOfx(path, run);
        // CHK is not asked about because it exists, and EMPTY is not because it has no lines to
        // import.
        QCOMPARE(f->host.askedAccounts, (QStringList{"CARD", "SKIPPED", "BROKER"}));
        QCOMPARE(f->messageTexts(), QStringList{modImport::AboutFile(
                                        QStringLiteral("The statement names no account."), path)});
        QCOMPARE(f->transactionSum(QStringLiteral("CHK")), Currency::fromWhole(3));
        QCOMPARE(f->transactionSum(QStringLiteral("CARD")), Currency::fromWhole(-3));
        QCOMPARE(f->transactionSum(QStringLiteral("BROKER")), Currency::fromWhole(7));
        // Four rows are A and B in CHK, A in CARD and C in BROKER; N and S are left out. The id A
        // may occur in two accounts.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 4);
        QStringList parts;
        for (const modImport::ImportedPart& part : report.parts)
            parts << part.accountID + u' ' + QString::number(part.outcome.stored);
        // The report has a part for the three statements that were imported, and none for the
        // nameless, declined or empty ones.
        QCOMPARE(parts, (QStringList{"CHK 2", "CARD 1", "BROKER 1"}));
    }

    // Bad data in a later statement stops there, keeping the earlier statements' rows.
    void badDataInALaterStatementStops() {
        // Three whole statements follow one another in one file. B's amount "x" is not a number,
        // so C, later in the same statement, is lost as well as all of THIRD.
        const QByteArray text = ofxStatement(stmttrn("A", "1"), "FIRST") +
                                ofxStatement(stmttrn("B", "x") + stmttrn("C", "2"), "SECOND") +
                                ofxStatement(stmttrn("D", "3"), "THIRD");
        f->importFile(f->writeFile(QStringLiteral("bad.ofx"), text));
        QCOMPARE(f->host.askedAccounts, (QStringList{"FIRST", "SECOND"}));
        QCOMPARE(f->ui.messages.size(), 1);
        // The number counts through the whole file: A in FIRST is transaction 1, so B is 2
        // although it opens its own statement.
        QVERIFY(f->ui.messages.first().text.startsWith(QStringLiteral(
            "Invalid data was found while importing:\nTransaction 2 (FITID \"B\")")));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 1);
        QCOMPARE(f->transactionCount(QStringLiteral("FIRST")), 1);
    }

    void cancelledAccountQuestionImportsNothing() {
        // With no answer function set, the host's question counts as cancelled.
        f->host.answer = nullptr;
        f->addAccount(QStringLiteral("kept"), QStringLiteral("Kept"));
        // Sets a balance of 99, which does not agree with the account's single transaction of 1
        // added next. The recomputation has to replace it.
        f->database->Execute(QStringLiteral("UPDATE Account SET CurrentBalance = 990000"));
        f->database->Execute(QStringLiteral(
            "INSERT INTO Trans (Sequence, AccountID, Amount) VALUES (1, 'kept', 10000)"));
        importStatement(stmttrn("A", "1"));
        QCOMPARE(f->host.askedAccounts, QStringList{QStringLiteral("12345")});
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 1);
        QCOMPARE(f->messageTexts(), QStringList());
        // Every balance is recomputed and the view refreshed all the same.
        QCOMPARE(storedBalance(QStringLiteral("kept")), Currency::fromWhole(1));
        QCOMPARE(f->host.refreshes, 1);
    }

    void accountQuestionMayReplaceTheIdentifier() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        // The answer comes back through the reference: the importer must store the rows under the
        // identifier left there, not under the one it asked about.
        f->host.answer = [](QString& accountID) {
            accountID = QStringLiteral("CHK");
            return true;
        };
        // An empty identifier is still put to the user, which gives them the chance to name an
        // account.
        importStatement(stmttrn("A", "1"), QByteArray());
        QCOMPARE(f->host.askedAccounts, QStringList{QString()});
        QCOMPARE(f->transactionCount(QStringLiteral("CHK")), 1);
    }

    void quoteInTheAccountIdentifier() {
        importStatement(stmttrn("A", "1"), QByteArrayLiteral("12'345"));
        // Here both the account and row A must be found again by an identifier with a quote in it.
        // If either lookup missed, there would be a second question or a third row.
        importStatement(stmttrn("A", "1") + stmttrn("B", "2"), QByteArrayLiteral("12'345"));
        QCOMPARE(f->transactionCount(QStringLiteral("12'345")), 2);
        QCOMPARE(f->host.askedAccounts.size(), 1);
    }

    void noneBudgetRowForEachMonth() {
        // March 2006 already has its "(none)" row, and the Food row shares the month but not the
        // category. Neither may be duplicated or changed.
        f->database->Execute(QStringLiteral(
            "INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) "
            "VALUES (2006, 3, '(none)', '(none)', 0), (2006, 3, 'Food', 'Living', 10000)"));
        // Three lines fall in March, one in April and one in December 2005. They are not in date
        // order, so a month has to be recognised when it comes back after another.
        importStatement(stmttrn("A", "1", "20060301") + stmttrn("B", "1", "20060302") +
                        stmttrn("C", "1", "20060401") + stmttrn("D", "1", "20060315") +
                        stmttrn("E", "1", "20051231"));
        Recordset rs;
        f->database->Fill(rs,
                          QStringLiteral("SELECT Year, Period, CategoryGroup, Amount FROM Budget "
                                         "WHERE Category = '(none)' ORDER BY Year, Period"),
                          true);
        QStringList months;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            months << rs.Value(0).toText() + u'-' + rs.Value(1).toText();
            QCOMPARE(rs.Value(2).toText(), QStringLiteral("(none)"));
            QCOMPARE(rs.Value(3).toCurrency(), Currency());
        }
        rs.Close();
        QCOMPARE(months, (QStringList{QStringLiteral("2005-12"), QStringLiteral("2006-3"),
                                      QStringLiteral("2006-4")}));
        // The two seeded rows plus new ones for December 2005 and April 2006.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget")), 4);
    }

    void failureMessageShowsTheStartOfALongFile() {
        // The bad line comes first, so the import stops at once. The forty after it make the file
        // longer than the 1000 characters a message shows.
        QByteArray rows = stmttrn("bad", "x");
        for (int i = 0; i < 40; ++i)
            rows += stmttrn("F" + QByteArray::number(i), "1");
        const QString path = importStatement(rows);
        const QString text = QString::fromLatin1(ImportFixture::readBytes(path));
        QCOMPARE(f->ui.messages.size(), 1);
        const QString message = f->ui.messages.first().text;
        // The message must hold the file's first 1000 characters and then a note giving its full
        // length.
        QVERIFY(
            message.contains(text.left(1000) + QStringLiteral("\n[The first 1000 of the "
                                                              "file's %1 characters are shown.]")
                                                   .arg(text.size())));
        // Leaves about 300 characters for the heading, the reason, the note and the path.
        QVERIFY(message.size() < 1300);
    }

    void failureMessageOfAShortFileHoldsItAll() {
        // Calls the message builder directly: a text under the limit is shown whole, with no note
        // about its length.
        const QString message = modImport::InvalidDataMessage(
            QStringLiteral("why"), QStringLiteral("text"), QStringLiteral("/home/me/s.ofx"));
        QCOMPARE(message, QStringLiteral("Invalid data was found while importing:\nwhy\ntext\n\n"
                                         "File: /home/me/s.ofx"));
    }

    // Rows of other accounts do not hide a FITID, and stay as they were.
    void otherAccountsDoNotCount() {
        f->database->Execute(
            QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Amount, FITID) "
                           "VALUES (1, 'other', 5, 'A')"));
        importStatement(stmttrn("A", "1"));
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 1);
        QCOMPARE(f->transactionCount(QStringLiteral("other")), 1);
    }

    void tenThousandLinesImportWithoutRescanning() {
        QByteArray rows;
        // The month runs from 1 to 12 and is padded to two digits: i = 0 gives 20060115, i = 11
        // gives 20061215 and i = 12 starts again at January.
        for (int i = 0; i < 10000; ++i)
            rows += stmttrn("T" + QByteArray::number(i), "-1.25",
                            "2006" + QByteArray::number(1 + i % 12).rightJustified(2, '0') + "15");
        // The file is written before the clock starts, so the time measured is the import's alone.
        const QString path = f->writeFile(QStringLiteral("big.ofx"), ofxStatement(rows));
        QElapsedTimer clock;
        clock.start();
        f->importFile(path);
        const qint64 elapsed = clock.elapsed();
        qInfo("10,000 statement lines imported in %lld ms", elapsed);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 10000);
        // 10000 times -1.25 is -12500.
        QCOMPARE(f->transactionSum(QStringLiteral("12345")), amountOf("-12500"));
        // Half a second here, a few seconds in a sanitizer build; a rescan of the account per
        // line or a disk sync per row would take far longer. The benchmark measures speed.
        QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, moc's output is included below, after the
// class it refers to.
OTW_TEST(ImportOfxTest)
#include "ImportOfxTest.moc"
