/*
 * Imports damaged, oversized and oddly encoded files into copies of a small seeded database and
 * checks that its rows, its schema and the window state are as they should be afterwards. The
 * household is built once, before the first test, and kept as file bytes, dumped rows and schema.
 * A test calls open, which puts a fresh fixture made from those bytes into f, before it makes a
 * file or imports one. Dumped rows are compared as text, and taking the household's rows out of a
 * later dump leaves what the import added.
 */
#include "ImportFixture.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

// Two accounts whose stored balances agree with their transactions, so that the balance
// pass after an import leaves their rows as they are.
const char* const Household = R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance)
  VALUES ('B1', 'Checking', 'Bank', 1000000, 548000), ('C1', 'Wallet', 'Cash', 200000, -125000);
INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, CheckID, Category,
                   PayeeName, Year, Period, FITID)
  VALUES (1, 'B1', '2006-03-03', 'Grocer', -452000, '', 'Food', '', 2006, 3, 'G1'),
         (2, 'B1', '2006-03-15', 'Payroll', 1000000, '', 'Salary', '', 2006, 3, 'P1'),
         (3, 'C1', '2006-03-09', 'Deli', -125000, '', 'Food', '', 2006, 3, NULL);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  VALUES (2006, 3, 'Food', 'Food', -2000000), (2006, 3, 'Salary', 'Income', 12000000);
)sql";

// The largest Trans and Budget sequence numbers of the household.
constexpr qint64 SeededSequence = 3;
// The household's Budget insert gives no Sequence, so this value relies on the database numbering
// its two rows 1 and 2. A row added to the seed needs the matching constant raised, or it counts
// as imported.
constexpr qint64 SeededBudgetSequence = 2;

// How a case's file is made.
enum class Setup {
    Bytes,        // the content as it stands
    Folder,       // a folder under the file's name
    DanglingLink, // a symbolic link to a file that does not exist
    LongLine,     // the content followed by 50 MB of text without a line end
    JunkLines,    // a bank section and then a million lines of junk
};

// 52,428,800 bytes. The cast on the first factor makes the whole product a 64-bit one.
constexpr qint64 LongLineBytes = qint64(50) * 1024 * 1024;
constexpr int JunkLineCount = 1000000;
// Far above what reading the largest case needs, far below what holding it several
// times over would.
constexpr qint64 MemoryGrowthBoundKb = qint64(500) * 1024;

// The peak resident memory of this process so far, in kB.
qint64 peakResidentKb() {
    // Where this file cannot be opened both readings of a case are 0, so the growth is 0 and the
    // memory bound holds without a measurement.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Captures the digits alone: "VmHWM:   5120 kB" gives 5120. Without a match the captured text
    // is empty and the result is 0.
    static const QRegularExpression hwm(QStringLiteral(R"(VmHWM:\s*(\d+))"));
    return hwm.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Starts the peak afresh from what is resident now, where the kernel allows it.
void resetPeakResident() {
    // A refused open or write is not reported. The old peak then stays the base, and the growth
    // counts only what rises above it.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The items of a that b lacks, counting repeats.
QStringList without(QStringList a, const QStringList& b) {
    // removeOne takes out one equal item per item of b, so {x, x, y} without {x} leaves {x, y}.
    // The list a is passed by value, so the caller's list keeps its items.
    for (const QString& item : b)
        a.removeOne(item);
    return a;
}

// A dumped row starts with its table's name and a bar. Including the bar in the prefix keeps a
// table out whose name merely begins with the same letters.
QStringList ofTable(const QStringList& rows, const QString& table) {
    QStringList found;
    for (const QString& row : rows)
        if (row.startsWith(table + u'|'))
            found << row;
    return found;
}

// The array is copied first because replace changes it in place. "a\r\nb\r\n" becomes "a\rb\r".
QByteArray crOnly(const QByteArray& crlf) {
    return QByteArray(crlf).replace("\r\n", "\r");
}

// All the bytes of a literal, NUL bytes included.
template <std::size_t N> QByteArray bytes(const char (&literal)[N]) {
    // N counts the NUL that ends the literal, hence N - 1: bytes("A\0") has N = 3 and gives two
    // bytes, the letter and a NUL. Built from a plain pointer, the array would end at the first
    // NUL.
    return QByteArray(literal, N - 1);
}

// Takes text with bare LF line ends. Text that already has CR LF would come out with CR CR LF.
QByteArray qif(const QByteArray& lines) {
    return QByteArray(lines).replace("\n", "\r\n");
}

// Calls more until it returns false and writes the chunk after each true; what a chunk holds when
// false comes back is not written. Writing in pieces keeps a large file out of this process's
// memory, which matters where the peak cannot be reset before the measurement.
void writeChunked(const QString& path, const QByteArray& start,
                  const std::function<bool(QByteArray&)>& more) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("cannot write ") + path);
    file.write(start);
    QByteArray chunk;
    while (more(chunk)) {
        file.write(chunk);
        // The junk writer appends to the chunk and stops at 1 MB. A chunk handed back full would
        // never be empty again, and the loop would not end.
        chunk.clear();
    }
}

// The Trans rows an import added, in the order stored: the columns the statement fills,
// with the FITID only for OFX (a QIF import stamps its rows with the time).
QStringList addedTransactions(ImportFixture& f, bool withFitid) {
    Recordset rs;
    f.database->Fill(rs,
                     QStringLiteral("SELECT AccountID, PostDate, Amount, Description, PayeeName, "
                                    "CheckID, Category, Year, Period, FITID FROM Trans WHERE "
                                    "Sequence > ? ORDER BY Sequence"),
                     true, {SeededSequence});
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList values;
        // FITID is the last of the ten columns selected, so stopping at nine leaves it out without
        // moving the others.
        for (int field = 0; field < (withFitid ? 10 : 9); ++field)
            values << rs.Value(field).toText();
        rows << values.join(u'|');
    }
    return rows;
}

} // namespace

// The data tables carry Setup values through Qt's meta-type system. The macro specialises a
// template of Qt's, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class BadInputTest : public QObject {
    Q_OBJECT

    QByteArray mHousehold; // the database file with the household, copied for each case
    // The dump taken before any import. Each test checks that these rows are still there and
    // subtracts them to find the new ones.
    QStringList mHouseholdRows;
    QStringList mSchema;
    // The fixture of the running case, null between cases. makeFile and the imports use it without
    // a check, so open has to come first.
    std::unique_ptr<ImportFixture> f;

    // What importing a whole fixture adds: its transactions and its budget rows.
    struct Whole {
        QStringList transactions;
        QStringList budget;
    };
    QHash<QString, Whole> mWhole;

    // Imports the uncut file on the first call for a fixture and answers from mWhole afterwards.
    // That first call replaces f and leaves it null, so a test must ask for the whole before it
    // opens its own fixture.
    const Whole& whole(const QString& fixture, const QByteArray& bytes, bool isQif) {
        if (!mWhole.contains(fixture)) {
            open();
            f->importFile(f->writeFile(QFileInfo(fixture).fileName(), bytes));
            mWhole.insert(fixture,
                          {addedTransactions(*f, !isQif),
                           ofTable(without(f->dump(), mHouseholdRows), QStringLiteral("Budget"))});
            f.reset();
        }
        // The reference points into the hash and holds until another fixture is inserted.
        return mWhole[fixture];
    }

    // Starts from the same household bytes each time, so nothing an earlier case stored is seen.
    // Questions for an account are answered by creating one.
    void open() {
        f = std::make_unique<ImportFixture>(mHousehold);
        f->answerByCreating();
    }

    // Creates what the case calls for under the name and returns its path. The content is used by
    // Bytes, LongLine and JunkLines; a folder or a link ignores it.
    QString makeFile(const QString& name, Setup setup, const QByteArray& content) {
        QString path = f->filePath(name);
        switch (setup) {
        case Setup::Bytes:
            f->writeFile(name, content);
            break;
        case Setup::Folder:
            QDir().mkpath(path);
            break;
        case Setup::DanglingLink:
            // Nothing creates the target, so the link itself exists while opening it fails.
            QFile::link(f->filePath(QStringLiteral("gone")), path);
            break;
        case Setup::LongLine: {
            qint64 left = LongLineBytes;
            writeChunked(path, content, [&left](QByteArray& chunk) {
                if (left <= 0)
                    return false;
                // 1 << 20 is 1,048,576 bytes, so the 50 MB go out in exactly 50 chunks and the
                // next call finds nothing left. qMin needs its type spelled out because the two
                // arguments differ.
                chunk = QByteArray(qMin<qint64>(left, 1 << 20), 'x');
                left -= chunk.size();
                return true;
            });
            break;
        }
        case Setup::JunkLines: {
            // Ten entries, the last of which ends a record, so a million lines make 100,000
            // records. None has a readable date or amount, and the case expects no row from them.
            static const QByteArrayList junk = {
                "Dnot a date",        "T1.2.3", "N99999999999", "PJunk payee",
                "M\x01\x02\xff junk", "L",      "Zunknown",     "",
                "\xfe\xff",           "^"};
            int line = 0;
            writeChunked(path, content, [&line](QByteArray& chunk) {
                // The line number is captured by reference and goes on from call to call. Once it
                // has reached the count, the chunk stays empty and the return value ends the
                // writing.
                for (; line < JunkLineCount && chunk.size() < (1 << 20); ++line)
                    chunk += junk.at(line % junk.size()) + "\r\n";
                return !chunk.isEmpty();
            });
            break;
        }
        }
        return path;
    }

private slots:
    void initTestCase() {
        ImportFixture seeded;
        // CurrentBalance in the seed is the sum of the account's transactions without the opening
        // balance: -452000 + 1000000 = 548000 for B1. Seed rows that break this would be corrected
        // by the balance pass and then reported as changed.
        seeded.database->connection().executeScript(QString::fromUtf8(Household));
        mHousehold = seeded.databaseBytes();
        mHouseholdRows = seeded.dump();
        mSchema = seeded.schema();
    }
    // Runs after a failed case as well, so its fixture does not live on into the next one.
    void cleanup() { f.reset(); }

    // Every bad file gives an import or a message that names it; the household's rows stay
    // as they were, and only the rows the import rules store are added.
    void badFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QByteArray>("content");
        // How many transactions the import must add. With 0 the column after it is empty and is
        // not looked at.
        QTest::addColumn<int>("stored");
        // The first stored row: "AccountID|Description|PayeeName|CheckID|Category".
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message"); // how it begins; "" for none

        const QString invalidFormat = QStringLiteral("Invalid file format.");
        const QString notOpened = QStringLiteral("The file '");
        const QString skipped = QStringLiteral(
            "Invalid data was found while importing. The following lines were skipped:\n");
        const QByteArray shop = stmttrn("A", "-1") + stmttrn("B", "-2");
        const QByteArray bank = "!Type:Bank\nD3/5/2006\nT-1\nPShop\n^\nD3/6/2006\nT-2\nPShop\n^\n";

        QTest::newRow("0-byte OFX file")
            << "empty.ofx" << Setup::Bytes << QByteArray() << 0 << "" << invalidFormat;
        // The .qif name settles the format without a look at the content, so an empty QIF file is
        // an import of nothing. The empty OFX file has only its content to go by and is refused.
        QTest::newRow("0-byte QIF file") << "empty.qif" << Setup::Bytes << QByteArray() << 0 << ""
                                         << "";
        QTest::newRow("a folder") << "folder.ofx" << Setup::Folder << QByteArray() << 0 << ""
                                  << notOpened;
        QTest::newRow("a folder named as a QIF file")
            << "folder.qif" << Setup::Folder << QByteArray() << 0 << "" << notOpened;
        QTest::newRow("a dangling link")
            << "gone.ofx" << Setup::DanglingLink << QByteArray() << 0 << "" << notOpened;
        QTest::newRow("a dangling link named as a QIF file")
            << "gone.qif" << Setup::DanglingLink << QByteArray() << 0 << "" << notOpened;
        QTest::newRow("50 MB without a line end")
            << "long.ofx" << Setup::LongLine << QByteArray("OFXHEADER:100") << 0 << ""
            << invalidFormat;
        // Here the long text runs on from the section line itself, and no message is expected. In
        // the next case it follows a D on a line of its own, and that line must be listed as
        // skipped, though cut short enough for a message box.
        QTest::newRow("50 MB without a line end, named as a QIF file")
            << "long.qif" << Setup::LongLine << QByteArray("!Type:Bank") << 0 << ""
            << "";
        QTest::newRow("an unreadable QIF line of 50 MB")
            << "longline.qif" << Setup::LongLine << qif("!Type:Bank\nD") << 0 << "" << skipped;
        QTest::newRow("a QIF of a million junk lines")
            << "junk.qif" << Setup::JunkLines << qif("!Type:Bank\n") << 0 << "" << skipped;
        QTest::newRow("NUL bytes in the OFX header")
            << "nul.ofx" << Setup::Bytes << bytes("OFXHEADER:100\0\r\n") + ofxStatement(shop) << 2
            << "12345|Shop|||(none)"
            << "";
        QTest::newRow("NUL bytes before the header")
            << "nul.ofx" << Setup::Bytes << bytes(":OFX\0\r\n") + ofxStatement(shop) << 0 << ""
            << invalidFormat;
        QTest::newRow("NUL bytes in OFX values")
            << "nul.ofx" << Setup::Bytes
            << ofxStatement(
                   stmttrn(bytes("A\0"), "-1", "20060305", bytes("Sh\0op"), bytes("<MEMO>m\0\r\n")))
            << 1 << "12345|Shop|m||(none)"
            << "";
        // The number is put together from pieces because "\0345" in one literal would be read as
        // the octal escape \034 followed by a 5.
        QTest::newRow("NUL bytes in the OFX account number")
            << "nul.ofx" << Setup::Bytes << ofxStatement(shop, QByteArray("12") + '\0' + "345") << 2
            << "12345|Shop|||(none)"
            << "";
        QTest::newRow("NUL bytes in QIF lines")
            << "nul.qif" << Setup::Bytes
            << qif(bytes("!Type:Bank\nD3/5/2006\nT-1\nPSh\0op\nMm\0\nN1\0\nLFo\0od\n^\n")) << 1
            << "New|Shop|m|1|Food"
            << "";
        QTest::newRow("a QIF of NUL bytes")
            << "nul.qif" << Setup::Bytes << QByteArray(4096, '\0') << 0 << ""
            << "";
        // In Windows-1252 the bytes E9, 80 and 93 are é, the euro sign and the left double
        // quotation mark.
        QTest::newRow("Windows-1252 bytes in an OFX file")
            << "cp1252.ofx" << Setup::Bytes
            << ofxStatement(stmttrn("A", "-1", "20060305", "Caf\xe9 \x80\x93")) << 1
            << QString::fromUtf8("12345|Caf\u00e9 \u20ac\u201c|||(none)") << "";
        // The lone E9 is no valid UTF-8 and becomes the replacement character, while C3 A9 after
        // it still decodes to é. One bad byte does not turn the whole file to another encoding
        // when UTF-8 is declared.
        QTest::newRow("invalid UTF-8 in an OFX file that declares UTF-8")
            << "utf8.ofx" << Setup::Bytes
            << ofxStatement(stmttrn("A", "-1", "20060305", "Caf\xe9 \xc3\xa9"))
                   .replace("CHARSET:1252", "CHARSET:UTF-8")
            << 1 << QString::fromUtf8("12345|Caf\ufffd \u00e9|||(none)") << "";
        QTest::newRow("Windows-1252 bytes in a QIF file")
            << "cp1252.qif" << Setup::Bytes << qif("!Type:Bank\nD3/5/2006\nPCaf\xe9 \x80\n^\n") << 1
            << QString::fromUtf8("New|Caf\u00e9 \u20ac|||(none)") << "";
        // A QIF file declares no encoding. The E9 at the end makes the text invalid as UTF-8, so
        // all of it is read as Windows-1252, and the pair C3 A9 comes out as two characters.
        QTest::newRow("invalid UTF-8 among UTF-8 in a QIF file")
            << "utf8.qif" << Setup::Bytes << qif("!Type:Bank\nD3/5/2006\nP\xc3\xa9t\xe9\n^\n") << 1
            << QString::fromUtf8("New|\u00c3\u00a9t\u00e9|||(none)") << "";
        QTest::newRow("an OFX amount beyond the largest")
            << "huge.ofx" << Setup::Bytes
            << ofxStatement(stmttrn("A", "-1") + stmttrn("B", "922337203685477.5807")) << 1
            << "12345|Shop|||(none)"
            << "Invalid data was found while importing:\nTransaction 2 (FITID \"B\"): the amount";
        QTest::newRow("a QIF amount beyond the largest")
            << "huge.qif" << Setup::Bytes
            << qif("!Type:Bank\nD3/5/2006\nT500000000000000.00\nPShop\n^\n") << 0 << ""
            << skipped + "T500000000000000.00";
        QTest::newRow("CR-only line ends in OFX")
            << "cr.ofx" << Setup::Bytes << crOnly(ofxStatement(shop)) << 2 << "12345|Shop|||(none)"
            << "";
        QTest::newRow("CR-only line ends in QIF")
            << "cr.qif" << Setup::Bytes << crOnly(qif(bank)) << 2 << "New|Shop|||(none)"
            << "";
    }
    void badFile() {
        QFETCH(QString, name);
        QFETCH(Setup, setup);
        QFETCH(QByteArray, content);
        QFETCH(int, stored);
        QFETCH(QString, first);
        QFETCH(QString, message);
        open();
        const QString path = makeFile(name, setup, content);

        // The file is made before this point, so that the cost of making it is not counted as
        // growth of the import.
        resetPeakResident();
        const qint64 peakBefore = peakResidentKb();
        f->importFile(path);
        const qint64 growth = peakResidentKb() - peakBefore;
        QVERIFY2(growth < MemoryGrowthBoundKb, qPrintable(QStringLiteral("%1 kB").arg(growth)));
        qInfo("%s",
              qPrintable(
                  QStringLiteral("rows stored: %1, %2, peak memory growth: %3 MB")
                      .arg(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")) - SeededSequence)
                      .arg(f->ui.messages.isEmpty()
                               ? QStringLiteral("no message")
                               : u'"' + f->ui.messages.first().text.section(u'\n', 0, 0).left(60) +
                                     u'"')
                      .arg(growth / 1024)));

        if (message.isEmpty()) {
            QVERIFY2(f->ui.messages.isEmpty(), qPrintable(f->messageTexts().join(u'\n')));
        } else {
            // Problems are gathered into one message, however many lines were skipped.
            QCOMPARE(f->ui.messages.size(), 1);
            const QString text = f->ui.messages.first().text;
            QVERIFY2(text.startsWith(message) && text.contains(path), qPrintable(text.left(2000)));
            // A message box shows it whole: no line of the file fills it.
            QVERIFY2(text.size() < 10000, qPrintable(QString::number(text.size())));
        }
        // The window must be usable again whether the file was stored, partly stored or refused.
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->ui.busy, 0);
        QCOMPARE(f->host.status, QStringLiteral("Select an item to work with."));

        const QStringList after = f->dump();
        // A row that was deleted or changed in any column would be missing from the later dump and
        // show up here.
        QCOMPARE(without(mHouseholdRows, after), QStringList());
        const QStringList added = without(after, mHouseholdRows);
        // Each question for an account creates one, so an Account row beyond the number of
        // questions came from elsewhere.
        QCOMPARE(ofTable(added, QStringLiteral("Account")).size(), f->host.askedAccounts.size());
        const QStringList trans = ofTable(added, QStringLiteral("Trans"));
        QCOMPARE(trans.size(), stored);
        if (stored > 0) {
            const QString row = addedTransactions(*f, false).first();
            // Fields 0 and 3 to 6 are the account, description, payee, check number and category;
            // the date and amount between them are passed over.
            QCOMPARE(row.section(u'|', 0, 0) + u'|' + row.section(u'|', 3, 6), first);
        }
        // A budget row is added only for the month and category of a stored row.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget AS b WHERE Sequence > ? AND "
                                         "NOT EXISTS (SELECT 1 FROM Trans AS t WHERE t.Year = "
                                         "b.Year AND t.Period = b.Period AND t.Category = "
                                         "b.Category AND t.Sequence > ?)"),
                          {SeededBudgetSequence, SeededSequence}),
                 0);
        QCOMPARE(ofTable(added, QStringLiteral("Investment")), QStringList());
        QCOMPARE(ofTable(added, QStringLiteral("Loan")), QStringList());
        QCOMPARE(f->schema(), mSchema);
    }

    // A statement cut short at any byte stores the transactions that end before the cut,
    // as the whole file stores them, and nothing else.
    void truncatedStatement_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("cut");
        for (const char* fixture :
             {"statements/rb-ofx__creditcard.ofx", "qif/rb-qif__3_records_mdyy.qif"}) {
            const qint64 size = QFileInfo(QStringLiteral(OTW_TEST_DATA "/") + fixture).size();
            // The cuts run from an empty file to one byte short of the whole, which serves as the
            // reference. Each byte gives a test row of its own, so a failure names the exact cut.
            for (int cut = 0; cut < size; ++cut) {
                const QString name = QStringLiteral("%1 cut at %2").arg(fixture).arg(cut);
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(fixture) << cut;
            }
        }
    }
    void truncatedStatement() {
        QFETCH(QString, fixture);
        QFETCH(int, cut);
        const QByteArray bytes =
            ImportFixture::readBytes(QStringLiteral(OTW_TEST_DATA "/") + fixture);
        const bool isQif = fixture.endsWith(QStringLiteral(".qif"));
        const Whole& all = whole(fixture, bytes, isQif);
        // Guards the reference: were it empty, a cut that stored nothing would match it and pass.
        QCOMPARE(all.transactions.size(), 3);

        open();
        // Durability is not under test here; without waiting for the disk the table runs in
        // seconds.
        f->database->Execute(QStringLiteral("PRAGMA synchronous = OFF"));
        const QByteArray part = bytes.left(cut);
        // The fixture's own file name is kept because the .qif extension decides which reader gets
        // the part.
        const QString path = f->writeFile(QFileInfo(fixture).fileName(), part);
        f->importFile(path);

        // The records that end inside the cut: closed transaction aggregates, "^" lines.
        static const QRegularExpression recordEnd(QStringLiteral("(^|[\r\n])\\^"));
        // A "^" counts as soon as it stands at the start of a line, even when the cut removes its
        // line end. In OFX the closing tag has to be complete, so a cut before its ">" leaves that
        // transaction out.
        const qsizetype ended =
            isQif ? QString::fromLatin1(part).count(recordEnd) : part.count("</STMTTRN>");
        const QStringList after = f->dump();
        QCOMPARE(without(mHouseholdRows, after), QStringList());
        // Rows are read in the order stored, so what a cut keeps must be the first rows of the
        // whole: with two records ended, the first two of three.
        QCOMPARE(addedTransactions(*f, !isQif), all.transactions.mid(0, ended));
        // Fewer budget rows than the whole file gives are fine, but none that it would not give.
        QCOMPARE(
            without(ofTable(without(after, mHouseholdRows), QStringLiteral("Budget")), all.budget),
            QStringList());
        QCOMPARE(f->schema(), mSchema);

        // Until the version line is complete there is neither a known header nor a body, so the
        // part must be refused; a cut after "VERSION:10" is still too short.
        const bool recognised = isQif || part.contains("\r\nVERSION:102");
        QVERIFY(f->ui.messages.size() <= 1);
        if (!recognised) {
            QCOMPARE(f->ui.messages.size(), 1);
            QVERIFY(f->ui.messages.first().text.startsWith(QStringLiteral("Invalid file format.")));
        }
        for (const QString& text : f->messageTexts())
            QVERIFY2(text.contains(path), qPrintable(text));
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->ui.busy, 0);
    }

    // The rewrite to CR LF never touches what lies under the file's name plus ".org".
    void whatHasTheOriginalsNameIsKept_data() {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("a file") << Setup::Bytes;
        QTest::newRow("a folder") << Setup::Folder;
        QTest::newRow("a dangling link") << Setup::DanglingLink;
    }
    void whatHasTheOriginalsNameIsKept() {
        QFETCH(Setup, setup);
        open();
        const QByteArray crlf = ofxStatement(stmttrn("A", "-1") + stmttrn("B", "-2"));
        // Bare LF line ends are what makes the import move the file aside and rewrite it.
        const QByteArray lf = QByteArray(crlf).replace("\r\n", "\n");
        const QString path = f->writeFile(QStringLiteral("march.ofx"), lf);
        const QByteArray own = "the person's own file\n";
        const QString org = makeFile(QStringLiteral("march.ofx.org"), setup, own);
        f->importFile(path);
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 2);
        // The rewrite adds one line end after the text, so the result is the CR LF statement plus
        // "\r\n". The original goes to the next free name, ".1.org".
        QCOMPARE(ImportFixture::readBytes(path), crlf + "\r\n");
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".1.org")), lf);
        const QFileInfo kept(org);
        switch (setup) {
        case Setup::Bytes:
            QCOMPARE(ImportFixture::readBytes(org), own);
            break;
        case Setup::Folder:
            QVERIFY(kept.isDir());
            break;
        default:
            // exists follows the link, so it stays false only while the target is missing. Writing
            // through the link would have created the target.
            QVERIFY(kept.isSymLink() && !kept.exists());
            break;
        }
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
OTW_TEST(BadInputTest)
#include "BadInputTest.moc"
