#include "ImportFixture.h"
#include "TestMain.h"

#include <QTest>

namespace {

// One value of each kind the statement files carry, as a statement would read it back.
struct Stored {
    QString accountID, fitid, checkID, description, notes, category;
};

Stored storedTransaction(ImportFixture& f) {
    Recordset rs;
    f.database->Fill(rs,
                     QStringLiteral("SELECT AccountID, FITID, CheckID, Description, PayeeName, "
                                    "Category FROM Trans"),
                     true);
    Stored row;
    if (!rs.IsEOF())
        row = {rs.Value(0).toText(), rs.Value(1).toText(), rs.Value(2).toText(),
               rs.Value(3).toText(), rs.Value(4).toText(), rs.Value(5).toText()};
    rs.Close();
    return row;
}

} // namespace

class OddTextImportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;
    QStringList mSchema;

    void importTwice(const QString& name, const QByteArray& bytes) {
        const QString path = f->writeFile(name, bytes);
        f->importFile(path);
        QVERIFY2(f->ui.messages.isEmpty(), qPrintable(f->messageTexts().join(u'\n')));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 1);
        // The second import finds the account and the transaction by their odd texts; a QIF
        // file, which names no account, is mapped to the one the first import created.
        f->host.answer = [](QString& accountID) {
            if (accountID.isEmpty())
                accountID = QStringLiteral("New");
            return true;
        };
        f->importFile(path);
        QVERIFY2(f->ui.messages.isEmpty(), qPrintable(f->messageTexts().join(u'\n')));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 1);
        QCOMPARE(f->schema(), mSchema);
    }

    static void oddTexts() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first50"); // what the rules keep of a 50-character field
        const QString quote = QStringLiteral("O'Brien's 'corner' shop");
        const QString doubleQuote = QStringLiteral("The \"best\" deli");
        const QString drop = QStringLiteral("'; DROP TABLE Trans; --");
        const QString wildcards = QStringLiteral("100% of_it");
        const QString hashes = QStringLiteral("#2006-03-05# #1");
        const QString tab = QStringLiteral("rent\tMarch");
        const QString emoji = QString::fromUtf8("Caf\u00e9 \U0001F600\U0001F389");
        const QString emojiAt50 = QString(49, u'a') + QString::fromUtf8("\U0001F600z");
        // Seven characters, eight UTF-16 units.
        const QString seven = QStringLiteral("x'%_#\t") + QString::fromUtf8("\U0001F4B0");
        const QString longText = seven.repeated(1250);
        QTest::newRow("apostrophes") << quote << quote;
        QTest::newRow("double quotes") << doubleQuote << doubleQuote;
        QTest::newRow("a statement of its own") << drop << drop;
        QTest::newRow("LIKE wildcards") << wildcards << wildcards;
        QTest::newRow("hash signs") << hashes << hashes;
        QTest::newRow("tab") << tab << tab;
        QTest::newRow("emoji") << emoji << emoji;
        // An emoji is one character, though two UTF-16 units.
        QTest::newRow("emoji as the 50th character")
            << emojiAt50 << QString(49, u'a') + QString::fromUtf8("\U0001F600");
        QTest::newRow("8,750 characters") << longText << seven.repeated(7) + u'x';
    }

private slots:
    void init() {
        f = std::make_unique<ImportFixture>();
        f->answerByCreating();
        mSchema = f->schema();
    }
    void cleanup() { f.reset(); }

    // Every text of an OFX statement is stored as the rules give it, and is found again.
    void ofxValuesAreStoredExactly_data() { oddTexts(); }
    void ofxValuesAreStoredExactly() {
        QFETCH(QString, text);
        QFETCH(QString, first50);
        const QByteArray value = text.toUtf8();
        importTwice(QStringLiteral("odd.ofx"),
                    ofxStatement(QByteArrayLiteral("<STMTTRN>\r\n<TRNTYPE>CHECK\r\n<DTPOSTED>"
                                                   "20060305\r\n<TRNAMT>-1.50\r\n<FITID>") +
                                     value + "\r\n<CHECKNUM>" + value + "\r\n<NAME>" + value +
                                     "\r\n<MEMO>" + value + "\r\n</STMTTRN>\r\n",
                                 value)
                        .replace("CHARSET:1252", "CHARSET:UTF-8"));
        const Stored row = storedTransaction(*f);
        QCOMPARE(row.accountID, text);
        QCOMPARE(row.fitid, text);
        QCOMPARE(row.checkID, text);
        QCOMPARE(row.description, text);
        QCOMPARE(row.notes, first50);
        QCOMPARE(f->host.askedAccounts, QStringList{text});
    }

    // Every text of a QIF file is stored as the rules give it, and is found again.
    void qifValuesAreStoredExactly_data() { oddTexts(); }
    void qifValuesAreStoredExactly() {
        QFETCH(QString, text);
        QFETCH(QString, first50);
        const QByteArray value = text.toUtf8();
        importTwice(QStringLiteral("odd.qif"),
                    QByteArrayLiteral("!Type:Cat\r\nN") + value + ':' + value +
                        "\r\nB10\r\n^\r\n!Type:Bank\r\nD3/5/2006\r\nT-1.50\r\nN" + value + "\r\nP" +
                        value + "\r\nM" + value + "\r\nL" + value + "\r\n^\r\n");
        const Stored row = storedTransaction(*f);
        QCOMPARE(row.accountID, QStringLiteral("New"));
        QCOMPARE(row.checkID, text);
        QCOMPARE(row.description, first50);
        QCOMPARE(row.notes, first50);
        QCOMPARE(row.category, text);
        // The list entry goes to the month on screen, and the row's category has its own
        // budget row unless the entry is already one.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Year = 2006 AND "
                                         "Period = 3 AND Category = ? AND CategoryGroup = ? AND "
                                         "Amount = 100000"),
                          {first50, first50}),
                 1);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Year = 2006 AND "
                                         "Period = 3 AND Category = ?"),
                          {text}),
                 1);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget")), first50 == text ? 1 : 2);
    }
};

OTW_TEST(OddTextImportTest)
#include "OddTextImportTest.moc"
