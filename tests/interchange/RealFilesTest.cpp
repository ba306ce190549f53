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
// closed transaction's FITID, amount and posting day, by regular expressions.
struct Held {
    QString fitid;
    QString amount;
    QString day;
};

QList<Held> heldTransactions(const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes);
    static const QRegularExpression block(QStringLiteral("<STMTTRN>(.*?)</STMTTRN>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    auto value = [](const QString& content, const char* tag) {
        const QRegularExpression element(u'<' + QLatin1String(tag) +
                                         QStringLiteral(">([^<\r\n]*)"));
        return element.match(content).captured(1).trimmed();
    };
    QList<Held> held;
    for (auto it = block.globalMatch(text); it.hasNext();) {
        const QString content = it.next().captured(1);
        held << Held{value(content, "FITID"), value(content, "TRNAMT"),
                     value(content, "DTPOSTED").left(8)};
    }
    return held;
}

// What an import of the file left: each message without the file's path and the file
// text it may quote, then every row of Trans by account and order of storing. A QIF
// import's stamp differs from run to run, so it reads "(stamp)".
QStringList importTrace(ImportFixture& fixture, const QString& name) {
    QStringList trace;
    for (const QString& message : fixture.messageTexts())
        trace << QStringLiteral("message: ") + message.section(QStringLiteral("\n\nFile: "), 0, 0)
                                                   .section(u'\n', 0, 1)
                                                   .replace(u'\n', QStringLiteral(" / "));
    const bool qif = name.endsWith(QStringLiteral(".qif"), Qt::CaseInsensitive);
    Recordset rs;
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
        QTest::newRow("OFC with a FITID twice") << "ofx-reader__BancodoBrasil.ofc"
                                                << "00000543219" << 6 << "190" << 1;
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

    void valuesOfRealFiles() {
        f->importFile(f->copyStatement(QStringLiteral("ofxparse__checking.ofx")));
        const QList<ImportFixture::Row> checking = f->transactions(QStringLiteral("1452687~7"));
        QCOMPARE(checking.size(), 3);
        QCOMPARE(checking[0].postDate, QDate(2011, 3, 31));
        QCOMPARE(checking[0].amount, amountOf("0.01"));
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
    }

    void refusedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("XML-form OFX") << "ofxparse__suncorp.ofx"
                                      << "Invalid file format.";
        QTest::newRow("fuzzer reproducer with a NUL byte")
            << "libofx__fuzz-heap-buffer-overflow-2.ofx"
            << "Invalid file format.";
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
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->ui.busy, 0);
    }

    // Garbage that begins like an OFC file names no account: nothing happens, as for any
    // statement without ACCTID.
    void fuzzedOfcImportsNothing() {
        f->importFile(f->copyStatement(QStringLiteral("libofx__fuzz-use-after-free.ofx")));
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->host.askedAccounts, QStringList());
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
    }

    // The files that the first form of the import accepted still give the rows they gave
    // then, except where a reading was mended on purpose; the list holds them file by file.
    void acceptedFilesKeepTheirRows() {
        const QDir samples(QStringLiteral(OTW_STATEMENT_SAMPLES));
        if (!samples.exists())
            QSKIP("the folder of real statements (OTW_STATEMENT_SAMPLES) is not there");
        const QString listPath = QStringLiteral(OTW_TEST_DATA "/accepted_rows.txt");
        const QStringList expected =
            QString::fromUtf8(ImportFixture::readBytes(listPath)).split(u'\n', Qt::SkipEmptyParts);
        QStringList actual;
        for (const QString& line : expected) {
            if (!line.startsWith(QStringLiteral("== ")))
                continue;
            const QString name = line.mid(3);
            ImportFixture fixture;
            fixture.answerByCreating();
            const QString copy = fixture.writeFile(
                QFileInfo(name).fileName(), ImportFixture::readBytes(samples.filePath(name)));
            fixture.importFile(copy);
            actual << line << importTrace(fixture, name);
        }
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
        const QDir samples(QStringLiteral(OTW_STATEMENT_SAMPLES));
        int rows = 0;
        for (const QString& folder : {QStringLiteral("ofx-sgml"), QStringLiteral("ofx-xml"),
                                      QStringLiteral("qfx"), QStringLiteral("ofc")}) {
            QDir dir(samples.filePath(folder));
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                const QString row = folder + u'/' + name;
                QTest::newRow(qPrintable(row)) << dir.filePath(name);
                ++rows;
            }
        }
        if (rows == 0)
            QTest::newRow("no sample folder") << QString();
    }
    void everySharedStatementImportsOrIsRefused() {
        QFETCH(QString, path);
        if (path.isEmpty())
            QSKIP("the folder of real statements (OTW_STATEMENT_SAMPLES) is not there");
        const QByteArray bytes = ImportFixture::readBytes(path);
        const QString copy = f->writeFile(QFileInfo(path).fileName(), bytes);
        f->importFile(copy);

        QVERIFY2(f->ui.messages.size() <= 1, qPrintable(f->messageTexts().join(u'\n')));
        QCOMPARE(f->ui.busy, 0);
        QCOMPARE(f->host.enabled, true);
        const qint64 stored = f->count(QStringLiteral("SELECT COUNT(*) FROM Trans"));
        QString outcome;
        if (!f->ui.messages.isEmpty()) {
            const QString text = f->ui.messages.first().text;
            if (text.startsWith(QStringLiteral("Invalid file format.\n"))) {
                QCOMPARE(stored, 0);
                outcome = QStringLiteral("refused: invalid file format");
            } else {
                QVERIFY2(
                    text.startsWith(QStringLiteral("Invalid data was found while importing:\n")),
                    qPrintable(text));
                outcome = QStringLiteral("refused after %1 rows: %2")
                              .arg(stored)
                              .arg(text.section(u'\n', 1, 1));
            }
        } else {
            outcome = QStringLiteral("imported %1 rows").arg(stored);
        }
        qInfo("%s", qPrintable(outcome));

        // Every stored row carries the amount and day its FITID has in the file.
        const QList<Held> held = heldTransactions(bytes);
        QSet<QString> fitids;
        for (const Held& one : held)
            fitids.insert(one.fitid);
        QVERIFY(stored <= fitids.size());
        if (f->ui.messages.isEmpty() && !f->host.askedAccounts.isEmpty())
            QCOMPARE(stored, qint64(fitids.size()));
        Recordset rs;
        f->database->Fill(
            rs, QStringLiteral("SELECT FITID, Amount, PostDate, Year, Period FROM Trans"), true);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString fitid = rs.Value(0).toText();
            const auto it = std::find_if(held.cbegin(), held.cend(),
                                         [&](const Held& one) { return one.fitid == fitid; });
            QVERIFY2(it != held.cend(), qPrintable(fitid));
            // Banks write a decimal point or a decimal comma, never both.
            const std::optional<Currency> amount =
                Currency::fromPlainText(QString(it->amount).replace(u',', u'.'));
            QVERIFY2(amount, qPrintable(it->amount));
            QCOMPARE(rs.Value(1).toCurrency(), *amount);
            const QDate day = rs.Value(2).toDate();
            QCOMPARE(day.toString(QStringLiteral("yyyyMMdd")), it->day);
            QCOMPARE(rs.Value(3).toLong(), day.year());
            QCOMPARE(rs.Value(4).toLong(), day.month());
        }
        rs.Close();
    }
};

OTW_TEST(RealFilesTest)
#include "RealFilesTest.moc"
