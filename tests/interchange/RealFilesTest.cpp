/*
 * Imports real bank statements into a new database per test and compares what was stored with
 * three yardsticks: values written in the tests, a second reading of the file by regular
 * expressions, and a recorded listing of rows. A test copies a sample into its fixture, runs the
 * import, then looks at the messages, the accounts asked about and the rows of Trans. For the
 * sweep over the sample folders, heldTransactions reads the raw bytes and storedOf works out how
 * many rows must remain; importTrace turns a result into lines for the listing.
 */
#include "ImportFixture.h"
#include "StatementText.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// What a statement file holds by a reading independent of the reader under test: each
// closed transaction's account, FITID, amount, posting day and name, by regular
// expressions. A transaction's account is the last ACCTID before it outside transactions;
// a value may stand on the line after its tag.
struct Held {
    int statement = 0; // counts the accounts met, 0 before the first
    QString account;
    QString fitid;
    QString amount;
    QString day;
    QString name;
};

// Goes through the closed transactions in file order and, before each, catches up on the account
// tags passed since the previous one. Account tags after the last transaction are not counted, so
// a file without closed transactions gives an empty list even if it names an account.
QList<Held> heldTransactions(const QByteArray& bytes) {
    // Latin-1 turns every byte into one character, so no input fails to decode. Names in another
    // encoding come out garbled, which does no harm: a name is compared only with other names read
    // in this way.
    const QString text = QString::fromLatin1(bytes);
    // The lazy match ends at the first closing tag, so neighbouring transactions are not swallowed
    // as one; the option lets the dot cross line breaks.
    static const QRegularExpression block(QStringLiteral("<STMTTRN>(.*?)</STMTTRN>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // The blanks skipped after the tag include line breaks, which admits a value on the next line.
    // The capture then stops at the next tag or line end, so a closing tag is not needed.
    static const QRegularExpression account(QStringLiteral("<ACCTID>\\s*([^<\r\n]*)"));
    // The angle brackets are part of the pattern, so NAME does not match inside a longer tag name.
    // Only the first occurrence counts, and a missing tag yields an empty string.
    auto value = [](const QString& content, const char* tag) {
        const QRegularExpression element(u'<' + QLatin1String(tag) +
                                         QStringLiteral(">\\s*([^<\r\n]*)"));
        return element.match(content).captured(1).trimmed();
    };
    QList<Held> held;
    int statement = 0;
    QString current;
    qsizetype at = 0;
    // Searches from the end of the previous transaction to the start of this one, so an ACCTID
    // inside a transaction, such as the other side of a transfer, does not become the current
    // account. If two account tags stand in that stretch, the count rises by two and the second
    // one is current: a statement without transactions still uses up a number.
    auto accountsUpTo = [&](qsizetype end) {
        for (auto it = account.globalMatch(text.left(end), at); it.hasNext();) {
            current = it.next().captured(1).trimmed();
            ++statement;
        }
    };
    for (auto it = block.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // This must run before the search position moves on; otherwise the stretch just ahead of
        // this transaction would be skipped.
        accountsUpTo(match.capturedStart());
        at = match.capturedEnd();
        const QString content = match.captured(1);
        held << Held{statement,
                     current,
                     value(content, "FITID"),
                     value(content, "TRNAMT"),
                     value(content, "DTPOSTED").left(8),
                     value(content, "NAME")};
    }
    return held;
}

// The transactions an import stores of them: a FITID the account got from an earlier
// statement is skipped, and so is one its own statement already gave with the same day,
// amount and name.
qsizetype storedOf(const QList<Held>& held) {
    QSet<QString> earlier;   // account and FITID
    QSet<QString> statement; // account, FITID, day, amount and name of this statement
    QSet<QString> stored;
    // Statement numbers start at 0, so -1 makes the first transaction open a statement; the sets
    // handled at that point are still empty.
    int current = -1;
    qsizetype count = 0;
    for (const Held& one : held) {
        if (one.statement != current) {
            // FITIDs join the earlier ones only when the statement changes. Adding them at once
            // would drop a repeat within the same statement that has another day, amount or name.
            earlier.unite(stored);
            stored.clear();
            statement.clear();
            current = one.statement;
        }
        const QString id = one.account + u'|' + one.fitid;
        const QString whole = id + u'|' + one.day + u'|' + one.amount + u'|' + one.name;
        // A transaction without a FITID cannot be recognised as a repeat, so it counts every time.
        if (!one.fitid.isEmpty() && (earlier.contains(id) || statement.contains(whole)))
            continue;
        stored.insert(id);
        statement.insert(whole);
        ++count;
    }
    return count;
}

// The files the collection marks as fuzzer reproducers: not statements at all.
QSet<QString> fuzzerReproducers() {
    QSet<QString> names;
    const QString manifest = QString::fromUtf8(
        ImportFixture::readBytes(QStringLiteral(OTW_STATEMENT_SAMPLES "/MANIFEST.tsv")));
    // The manifest is tab separated, with the file in the first column. The sweep looks names up
    // as folder/name with a forward slash, so the column has to use that form.
    for (const QString& line : manifest.split(u'\n')) {
        if (line.contains(QStringLiteral("fuzzer crash reproducer")))
            names.insert(line.section(u'\t', 0, 0));
    }
    return names;
}

// What an import of the file left: each message without the file's path and the file
// text it may quote, then every row of Trans by account and order of storing. A QIF
// import's stamp differs from run to run, so it reads "(stamp)".
QStringList importTrace(ImportFixture& fixture, const QString& name) {
    QStringList trace;
    // Each message becomes one line, as the listing is compared line by line. The path is cut off
    // first, then at most two lines are kept and joined, so a refusal begins "message: Invalid
    // data was found while importing: / Transaction 1".
    for (const QString& message : fixture.messageTexts())
        trace << QStringLiteral("message: ") + message.section(QStringLiteral("\n\nFile: "), 0, 0)
                                                   .section(u'\n', 0, 1)
                                                   .replace(u'\n', QStringLiteral(" / "));
    const bool qif = name.endsWith(QStringLiteral(".qif"), Qt::CaseInsensitive);
    Recordset rs;
    // The loop below knows FITID by its position, 1, so a change to the column list must keep it
    // there. Ordering by account and Sequence makes the trace repeatable.
    fixture.database->Fill(
        rs,
        QStringLiteral("SELECT AccountID, FITID, CheckID, Year, Period, PostDate, Amount, "
                       "Description, PayeeName, Category FROM Trans ORDER BY AccountID, Sequence"),
        true);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList fields;
        for (int field = 0; field < rs.FieldCount(); ++field)
            fields << (field == 1 && qif ? QStringLiteral("(stamp)") : rs.Value(field).toText());
        trace << QStringLiteral("row: ") + fields.join(u'|');
    }
    rs.Close();
    return trace;
}

} // namespace

class RealFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

private slots:
    void init() {
        f = std::make_unique<ImportFixture>();
        f->answerByCreating();
    }
    void cleanup() { f.reset(); }

    void storedCountAndSumAreTheFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sum");
        // The number of Budget rows with the category (none) that the import is to leave; the
        // check relies on one such row for each month touched.
        QTest::addColumn<int>("months");
        QTest::newRow("OFX 1.0.2, LF, CHECK among CREDIT and DEBIT")
            << "ofxparse__checking.ofx"
            << "1452687~7" << 3 << "-59.5" << 2;
        QTest::newRow("OFX, one transaction a line") << "ofxparse__bank_medium.ofx"
                                                     << "12300 000012345678" << 3 << "-345.27" << 1;
        QTest::newRow("OFX, CR LF and closing tags") << "rb-ofx__creditcard.ofx"
                                                     << "XXXXXXXXXXXX1111" << 3 << "-20.16" << 1;
        QTest::newRow("OFX, body on one line") << "php-ofxparser__ofxdata-oneline.ofx"
                                               << "XXXXXXXXXXX" << 8 << "-1977.1" << 5;
        QTest::newRow("QFX") << "ofxparse__chase_cc.qfx"
                             << "0123012301230123" << 1 << "-10" << 1;
        // The FITID given twice has two days: two transactions.
        QTest::newRow("OFC with a FITID twice") << "ofx-reader__BancodoBrasil.ofc"
                                                << "00000543219" << 7 << "-10" << 1;
        QTest::newRow("OFX 2 XML, CDATA") << "ofxparse__suncorp.ofx"
                                          << "123456789" << 1 << "-16.85" << 1;
        QTest::newRow("QFX as XML without <?xml?>") << "reds-importers__capitalone-360Checking.qfx"
                                                    << "9876" << 4 << "1233.55" << 2;
        QTest::newRow("no header, values on the next line, a FITID twice")
            << "reds-importers__ally-transactions.qfx"
            << "23456" << 2 << "-1055" << 1;
        QTest::newRow("no header, SGML comments") << "libofx__ofx160_stmtrs_example.sgml"
                                                  << "999988" << 2 << "-500" << 1;
        QTest::newRow("VERSION:103, blank lines in the header") << "php-ofxparser__ofxdata.ofx"
                                                                << "098-121" << 3 << "250" << 2;
    }
    void storedCountAndSumAreTheFiles() {
        QFETCH(QString, file);
        QFETCH(QString, account);
        QFETCH(int, count);
        QFETCH(QString, sum);
        QFETCH(int, months);
        f->importFile(f->copyStatement(file));
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->host.askedAccounts, QStringList{account});
        QCOMPARE(f->transactionCount(account), count);
        QCOMPARE(f->transactionSum(account), *Currency::fromPlainText(sum));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Category = '(none)'")),
                 months);
        // A second import of the same file adds nothing.
        f->importFile(f->filePath(file));
        QCOMPARE(f->transactionCount(account), count);
        QCOMPARE(f->messageTexts(), QStringList());
    }

    // All files go into the same database here; each is read back by its own account, so they do
    // not mix. The values cover check numbers, shortened descriptions, accented letters, CDATA and
    // comments.
    void valuesOfRealFiles() {
        f->importFile(f->copyStatement(QStringLiteral("ofxparse__checking.ofx")));
        const QList<ImportFixture::Row> checking = f->transactions(QStringLiteral("1452687~7"));
        QCOMPARE(checking.size(), 3);
        QCOMPARE(checking[0].postDate, QDate(2011, 3, 31));
        QCOMPARE(checking[0].amount, amountOf("0.01"));
        // The description stops after 32 characters, while the notes carry the text further.
        QCOMPARE(checking[0].description, QStringLiteral("DIVIDEND EARNED FOR PERIOD OF 03"));
        QCOMPARE(checking[0].notes,
                 QStringLiteral("DIVIDEND EARNED FOR PERIOD OF 03/01/2011 THROUGH 0"));
        QCOMPARE(checking[1].checkID, QString());
        QCOMPARE(checking[2].checkID, QStringLiteral("319"));
        QCOMPARE(checking[2].fitid, QStringLiteral("0000488"));

        f->importFile(f->copyStatement(QStringLiteral("ofxparse__bank_medium.ofx")));
        const QList<ImportFixture::Row> medium =
            f->transactions(QStringLiteral("12300 000012345678"));
        QCOMPARE(medium[1].description, QStringLiteral("Joe's Bald Hairstyles"));
        QCOMPARE(medium[1].checkID, QStringLiteral("0"));
        QCOMPARE(medium[1].postDate, QDate(2009, 4, 2));

        f->importFile(f->copyStatement(QStringLiteral("ofx-reader__BancodoBrasil.ofc")));
        const QList<ImportFixture::Row> brasil = f->transactions(QStringLiteral("00000543219"));
        QCOMPARE(brasil[0].notes, QString::fromUtf8("Cobran\u00e7a de I.O.F."));
        QCOMPARE(brasil[0].description, QStringLiteral("(blank)"));
        QCOMPARE(brasil[0].checkID, QString());

        // CDATA is the value as it stands, its trailing blanks trimmed like any value's.
        f->importFile(f->copyStatement(QStringLiteral("ofxparse__suncorp.ofx")));
        const QList<ImportFixture::Row> suncorp = f->transactions(QStringLiteral("123456789"));
        QCOMPARE(suncorp[0].description, QStringLiteral("EFTPOS WDL HANDYWAY ALDI STORE"));
        QCOMPARE(suncorp[0].notes,
                 QStringLiteral("EFTPOS WDL HANDYWAY ALDI STORE   GEELONG WEST VICA"));
        QCOMPARE(suncorp[0].checkID, QString());

        // The comments after values are not part of them.
        f->importFile(f->copyStatement(QStringLiteral("libofx__ofx160_stmtrs_example.sgml")));
        const QList<ImportFixture::Row> example = f->transactions(QStringLiteral("999988"));
        QCOMPARE(example[0].checkID, QStringLiteral("1000"));
        QCOMPARE(example[1].fitid, QStringLiteral("00003"));
        QCOMPARE(example[1].postDate, QDate(1996, 10, 20));
    }

    // Each statement of an XML file goes to its own account; one without transactions is
    // not asked about.
    void severalStatementsOfARealFile() {
        f->importFile(
            f->copyStatement(QStringLiteral("php-ofxparser__ofx-multiple-accounts-xml.ofx")));
        QCOMPARE(f->messageTexts(), QStringList());
        // The order counts: the accounts are asked about as listed here. The parentheses keep the
        // commas of the brace list from splitting the macro's arguments.
        QCOMPARE(f->host.askedAccounts, (QStringList{"546582659855", "21252344525548"}));
        QCOMPARE(f->transactionSum(QStringLiteral("546582659855")), amountOf("496.02"));
        QCOMPARE(f->transactionSum(QStringLiteral("21252344525548")), amountOf("18.7"));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 3);
    }

    void refusedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("a statement naming no account")
            << "php-ofxparser__ofxdata-emptyDateTime.ofx"
            << "The statement names no account.\n\nFile: ";
        QTest::newRow("fuzzer reproducer with a NUL byte")
            << "libofx__fuzz-heap-buffer-overflow-2.ofx"
            << "Invalid file format.";
        // The unreadable amount is in transaction 1, so there are no earlier rows to keep, and the
        // test can expect an empty Trans for this file too.
        QTest::newRow("blanks and a dot as the amount")
            << "rb-ofx__cef_malformed_decimal.ofx"
            << "Invalid data was found while importing:\nTransaction 1 (FITID \"0\"): the amount "
               "\".\" is not a number as this computer writes numbers.\n";
    }
    void refusedFiles() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        f->importFile(f->copyStatement(file));
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY2(f->ui.messages.first().text.startsWith(message),
                 qPrintable(f->ui.messages.first().text));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
        // A refused import also has to leave the host enabled and the busy count at 0; an early
        // exit that skipped this would leave the program blocked.
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->ui.busy, 0);
    }

    // Garbage that begins like an OFC file names no account, and says so.
    void fuzzedOfcNamesNoAccount() {
        const QString path = f->copyStatement(QStringLiteral("libofx__fuzz-use-after-free.ofx"));
        f->importFile(path);
        QCOMPARE(f->messageTexts(), QStringList{modImport::AboutFile(
                                        QStringLiteral("The statement names no account."), path)});
        QCOMPARE(f->host.askedAccounts, QStringList());
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
    }

    // The files that the first form of the import accepted still give the rows they gave
    // then, except where a reading was mended on purpose; the list holds them file by file.
    void acceptedFilesKeepTheirRows() {
        const QDir samples(QStringLiteral(OTW_STATEMENT_SAMPLES));
        if (!samples.exists())
            QSKIP("the folder of real statements (OTW_STATEMENT_SAMPLES) is not there");
        // In this list a heading line, "== " and the file's name, stands before the trace lines of
        // each file. Only files with a heading are imported, so a new sample is not covered until
        // it is added here.
        const QString listPath = QStringLiteral(OTW_TEST_DATA "/accepted_rows.txt");
        const QStringList expected =
            QString::fromUtf8(ImportFixture::readBytes(listPath)).split(u'\n', Qt::SkipEmptyParts);
        QStringList actual;
        for (const QString& line : expected) {
            if (!line.startsWith(QStringLiteral("== ")))
                continue;
            const QString name = line.mid(3);
            // A new fixture for each file keeps the FITIDs, accounts and messages of one from
            // affecting the next.
            ImportFixture fixture;
            fixture.answerByCreating();
            const QString copy = fixture.writeFile(
                QFileInfo(name).fileName(), ImportFixture::readBytes(samples.filePath(name)));
            fixture.importFile(copy);
            actual << line << importTrace(fixture, name);
        }
        // The actual lines are written in the same layout as the list, so the two files can be
        // compared with a diff tool.
        if (actual != expected) {
            const QString written =
                QDir::current().filePath(QStringLiteral("accepted_rows.actual.txt"));
            QFile out(written);
            if (out.open(QIODevice::WriteOnly))
                out.write((actual.join(u'\n') + u'\n').toUtf8());
            QFAIL(qPrintable(
                QStringLiteral("the rows differ from %1; they are in %2").arg(listPath, written)));
        }
    }

    void everySharedStatementImportsOrIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fuzzer");
        const QDir samples(QStringLiteral(OTW_STATEMENT_SAMPLES));
        const QSet<QString> fuzzers = fuzzerReproducers();
        int rows = 0;
        for (const QString& folder : {QStringLiteral("ofx-sgml"), QStringLiteral("ofx-xml"),
                                      QStringLiteral("qfx"), QStringLiteral("ofc")}) {
            QDir dir(samples.filePath(folder));
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                const QString row = folder + u'/' + name;
                QTest::newRow(qPrintable(row)) << dir.filePath(name) << fuzzers.contains(row);
                ++rows;
            }
        }
        // Without samples, one row with an empty path lets the test skip and give its reason.
        if (rows == 0)
            QTest::newRow("no sample folder") << QString() << false;
    }
    // Every statement is read: its rows carry their FITID's account, amount and day in the
    // file. A file naming no account says so; one with bad data says where and keeps the
    // rows before it; a fuzzer's garbage is refused with a message and stores nothing.
    void everySharedStatementImportsOrIsRefused() {
        QFETCH(QString, path);
        QFETCH(bool, fuzzer);
        if (path.isEmpty())
            QSKIP("the folder of real statements (OTW_STATEMENT_SAMPLES) is not there");
        const QByteArray bytes = ImportFixture::readBytes(path);
        const QString copy = f->writeFile(QFileInfo(path).fileName(), bytes);
        f->importFile(copy);

        QVERIFY2(f->ui.messages.size() <= 1, qPrintable(f->messageTexts().join(u'\n')));
        QCOMPARE(f->ui.busy, 0);
        QCOMPARE(f->host.enabled, true);
        const qint64 stored = f->count(QStringLiteral("SELECT COUNT(*) FROM Trans"));
        const QList<Held> held = heldTransactions(bytes);
        // The search for the tag covers a file that names an account but has no closed
        // transaction: the list is then empty, and 0 rows are expected unless the file is refused
        // for bad data. An ACCTID with an empty value counts as naming an account too.
        const bool namesAccount = std::any_of(held.cbegin(), held.cend(),
                                              [](const Held& one) { return one.statement > 0; }) ||
                                  bytes.contains("<ACCTID>");
        const QString text = f->ui.messages.isEmpty() ? QString() : f->ui.messages.first().text;
        QString outcome;
        // The order of the cases matters: a fuzzer's file may well contain an ACCTID, and in the
        // last branch a silent import of it could pass.
        if (fuzzer) {
            QVERIFY2(!text.isEmpty(), "a fuzzer's file is refused with a message");
            QCOMPARE(stored, 0);
            outcome = QStringLiteral("refused: ") + text.section(u'\n', 0, 0);
        } else if (!namesAccount) {
            QVERIFY2(text.startsWith(QStringLiteral("The statement names no account.\n")),
                     qPrintable(text));
            QCOMPARE(stored, 0);
            outcome = QStringLiteral("names no account");
        } else if (!text.isEmpty()) {
            QVERIFY2(text.startsWith(QStringLiteral("Invalid data was found while importing:\n")),
                     qPrintable(text));
            // The number of rows kept is only logged here; the loop below still checks each of
            // them against the file.
            outcome = QStringLiteral("refused after %1 rows: %2")
                          .arg(stored)
                          .arg(text.section(u'\n', 1, 1));
        } else {
            QCOMPARE(stored, qint64(storedOf(held)));
            outcome = QStringLiteral("imported %1 rows").arg(stored);
        }
        // Logged before the rows are checked, so the outcome is visible even when one of them
        // fails.
        qInfo("%s", qPrintable(outcome));

        Recordset rs;
        f->database->Fill(
            rs,
            QStringLiteral("SELECT AccountID, FITID, Amount, PostDate, Year, Period FROM Trans"),
            true);
        // This covers one direction: each stored row must have its source in the file. That none
        // is missing rests on the count compared above, for files imported without a message.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString account = rs.Value(0).toText();
            const QString fitid = rs.Value(1).toText();
            const Currency amount = rs.Value(2).toCurrency();
            const QDate day = rs.Value(3).toDate();
            // Year and Period must follow from the posting date: 1996-10-20 gives 1996 and 10.
            QCOMPARE(rs.Value(4).toLong(), day.year());
            QCOMPARE(rs.Value(5).toLong(), day.month());
            // Banks write a decimal point or a decimal comma, never both.
            const auto it = std::find_if(held.cbegin(), held.cend(), [&](const Held& one) {
                // An amount of -12,50 is read as -12.50. If the text is no number, the optional is
                // empty and this transaction matches no row.
                const std::optional<Currency> written =
                    Currency::fromPlainText(QString(one.amount).replace(u',', u'.'));
                // The account question names an account without an identifier "New".
                const QString named = one.account.isEmpty() ? QStringLiteral("New") : one.account;
                return one.fitid == fitid && named == account && written && *written == amount &&
                       one.day == day.toString(QStringLiteral("yyyyMMdd"));
            });
            QVERIFY2(it != held.cend(),
                     qPrintable(account + u' ' + fitid + u' ' + amount.toPlainText() + u' ' +
                                day.toString(Qt::ISODate)));
        }
        rs.Close();
    }
};

OTW_TEST(RealFilesTest)
#include "RealFilesTest.moc"
