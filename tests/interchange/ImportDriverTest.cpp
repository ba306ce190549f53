/*
 * Tests the import from the file dialog to the summary: how a file's format is recognised, how
 * bare line feeds are rewritten, how an account is found or asked for, and what the window shows
 * meanwhile. Some tests call the modImport functions directly, others run a whole import through
 * the fixture. The fixture's host and ui record status texts, enabling, questions, messages and
 * summaries in the order they come, and the tests compare those records. Each case starts with a
 * new fixture that answers account questions by creating the account.
 */
#include "ImportFixture.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <unistd.h>

using modImport::ImportFormat;

// Lets the data tables hold ImportFormat values in their columns.
Q_DECLARE_METATYPE(modImport::ImportFormat)

namespace {

// Three header lines and no body. Such a file is recognised because its version line is
// VERSION:102; any other version needs an <OFX> element after the header.
const QByteArray Header = QByteArrayLiteral("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n");

// A whole statement with bare LF line endings.
QByteArray withBareLineFeeds(const QByteArray& crlf) {
    return QByteArray(crlf).replace("\r\n", "\n");
}

} // namespace

class ImportDriverTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

private slots:
    // Runs before each row of a data table too, so every row starts with an empty folder and
    // database. A test that wants the question declined sets the host's answer to null.
    void init() {
        f = std::make_unique<ImportFixture>();
        f->answerByCreating();
    }
    void cleanup() { f.reset(); }

    void recognition_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ImportFormat>("format");
        QTest::newRow("OFX 1.0.2") << "bank.ofx" << Header << ImportFormat::Ofx;
        // For .qif and .csv the extension decides, in upper or lower case, and the OFX header
        // inside is ignored. Other names are judged by their content.
        QTest::newRow("QIF by its extension whatever it holds")
            << "bank.QiF" << Header << ImportFormat::Qif;
        QTest::newRow("empty QIF file") << "bank.qif" << QByteArray() << ImportFormat::Qif;
        QTest::newRow("CSV by its extension whatever it holds")
            << "bank.Csv" << Header << ImportFormat::Csv;
        QTest::newRow("OFX content under another extension")
            << "bank.txt" << QByteArray("OFXHEADER:100\r\nANYTHING AT ALL\r\nVERSION:102\r\n<OFX>")
            << ImportFormat::Ofx;
        QTest::newRow("QFX") << "bank.qfx" << Header << ImportFormat::Ofx;
        QTest::newRow("two empty lines before the header")
            << "bank.ofx" << QByteArray("\r\n\r\n") + Header << ImportFormat::Ofx;
        // The space makes the difference: without a body, only truly empty lines may come before
        // the header. Once an <OFX> element follows, blank lines with spaces or tabs are accepted,
        // as the second table shows.
        QTest::newRow("a blank line before a header without a body")
            << "bank.ofx" << QByteArray(" \r\n") + Header << ImportFormat::NotRecognised;
        QTest::newRow("byte-order mark before the header")
            << "bank.ofx" << QByteArray("\xef\xbb\xbf") + Header << ImportFormat::Ofx;
        QTest::newRow("VERSION:103 without a body")
            << "bank.ofx" << QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:103\r\n")
            << ImportFormat::NotRecognised;
        // The second line may hold anything or nothing. What counts in a file without a body is
        // the first line and a VERSION:102 on the third.
        QTest::newRow("empty data line")
            << "bank.ofx" << QByteArray("OFXHEADER:100\r\n\r\nVERSION:102\r\n")
            << ImportFormat::Ofx;
        QTest::newRow("ends after the header line")
            << "bank.ofx" << QByteArray("OFXHEADER:100\r\n") << ImportFormat::NotRecognised;
        QTest::newRow("ends after the data line")
            << "bank.ofx" << QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\n")
            << ImportFormat::NotRecognised;
        // The end of the file serves as the end of the version line.
        QTest::newRow("version line without its line end")
            << "bank.ofx" << QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102")
            << ImportFormat::Ofx;
        QTest::newRow("lone CR line ends")
            << "bank.ofx" << QByteArray("OFXHEADER:100\rDATA:OFXSGML\rVERSION:102\r")
            << ImportFormat::Ofx;
        QTest::newRow("OFC") << "bank.ofc" << QByteArray("<OFC>\r\n<DTD>2\r\n")
                             << ImportFormat::Ofx;
        QTest::newRow("OFC followed by more text on its line")
            << "bank.ofc" << QByteArray("<OFC><DTD>2<CPAGE>1252\r\n") << ImportFormat::Ofx;
        // The tag is matched with its case, so <ofc> is not OFC.
        QTest::newRow("OFC in lower case")
            << "bank.ofc" << QByteArray("<ofc>\r\n<DTD>2\r\n") << ImportFormat::NotRecognised;
        QTest::newRow("empty file") << "bank.ofx" << QByteArray() << ImportFormat::NotRecognised;
        QTest::newRow("only empty lines")
            << "bank.ofx" << QByteArray("\r\n\r\n") << ImportFormat::NotRecognised;
    }
    // Every shape of OFX and OFC that banks send, by the start of the file; what is none of
    // them stays refused.
    void recognitionOfEveryShape_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ImportFormat>("format");
        const QByteArray body = "\r\n<OFX>\r\n<SIGNONMSGSRSV1>";
        // %1 is filled by a plain text replacement on a copy of this array, so the same lines
        // serve each version.
        const QByteArray lines = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:%1\r\nSECURITY:NONE\r\n"
                                 "ENCODING:USASCII\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\n"
                                 "OLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n";
        // With a body after the header the version number does not matter, not even one such as
        // 300.
        for (const char* version : {"100", "102", "103", "151", "160", "300"})
            QTest::addRow("VERSION:%s", version)
                << QByteArray(lines).replace("%1", version) + body << ImportFormat::Ofx;
        QTest::newRow("blank after the version")
            << QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102 \r\n") + body
            << ImportFormat::Ofx;
        QTest::newRow("header on one line")
            << QByteArray("OFXHEADER:100 DATA:OFXSGML VERSION:102 SECURITY:NONE ENCODING:USASCII "
                          "CHARSET:1252 COMPRESSION:NONE OLDFILEUID:NONE NEWFILEUID:NONE") +
                   body
            << ImportFormat::Ofx;
        // Without any separator between the fields the file is still known by the <OFX> that ends
        // the header.
        QTest::newRow("header run together")
            << QByteArray("OFXHEADER:100DATA:OFXSGMLVERSION:102SECURITY:NONEENCODING:USASCII"
                          "CHARSET:1252COMPRESSION:NONEOLDFILEUID:NONENEWFILEUID:NONE<OFX>")
            << ImportFormat::Ofx;
        QTest::newRow("indented header lines")
            << QByteArray("OFXHEADER:100\r\n        DATA:OFXSGML\r\n        VERSION:102\r\n") + body
            << ImportFormat::Ofx;
        QTest::newRow("blank lines before and inside the header")
            << QByteArray(" \r\n\t\r\nOFXHEADER:100\r\nDATA:OFXSGML\r\n\r\nVERSION:103\r\n") + body
            << ImportFormat::Ofx;
        // The comment closes before the body, so <OFX> is the first element outside it. Compare
        // the comment that is never closed, further down, which swallows the element.
        QTest::newRow("header in an SGML comment")
            << QByteArray("<!--\r\nOFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n-->") + body
            << ImportFormat::Ofx;
        QTest::newRow("lines ending CR CR LF")
            << QByteArray("OFXHEADER:100\r\r\nDATA:OFXSGML\r\r\nVERSION:102\r\r\n\r\r\n<OFX>")
            << ImportFormat::Ofx;
        QTest::newRow("lines ending in bare LF")
            << QByteArray("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX>\n")
            << ImportFormat::Ofx;
        // Neither OFXHEADER nor VERSION is present; one known header field before <OFX> is enough
        // here.
        QTest::newRow("partial header")
            << QByteArray("DATA:OFXSGML\r\nENCODING:UTF-8\r\n<OFX>") << ImportFormat::Ofx;
        QTest::newRow("no header") << QByteArray("<OFX>\r\n") << ImportFormat::Ofx;
        QTest::newRow("no header, blank lines first")
            << QByteArray("\r\n\r\n  <OFX>") << ImportFormat::Ofx;
        QTest::newRow("!OFX line first")
            << QByteArray("!OFX\r\nOFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n") + body
            << ImportFormat::Ofx;
        QTest::newRow("OFC indented") << QByteArray("  <OFC>\r\n") << ImportFormat::Ofx;
        QTest::newRow("XML")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?OFX OFXHEADER=\"200\" "
                          "VERSION=\"211\"?>\r\n<OFX>")
            << ImportFormat::Ofx;
        QTest::newRow("XML on one line with a comment")
            << QByteArray("<?xml version=\"1.0\"?><?OFX OFXHEADER=\"200\" VERSION=\"220\"?>"
                          "<!-- from the bank --><OFX><SIGNONMSGSRSV1>")
            << ImportFormat::Ofx;
        QTest::newRow("OFX processing instruction alone")
            << QByteArray("<?OFX OFXHEADER=\"200\" VERSION=\"202\"?>\n<OFX>") << ImportFormat::Ofx;

        // The rows from here on must be refused. This one has the full header but neither
        // VERSION:102 nor an <OFX> element.
        QTest::newRow("header without a body")
            << QByteArray(lines).replace("%1", "103") << ImportFormat::NotRecognised;
        // An <OFX> further on does not help when another element comes first.
        QTest::newRow("other XML")
            << QByteArray("<?xml version=\"1.0\"?>\r\n<html><OFX>") << ImportFormat::NotRecognised;
        QTest::newRow("comment never closed")
            << QByteArray("<!-- OFXHEADER:100\r\n<OFX>") << ImportFormat::NotRecognised;
        QTest::newRow("text before the header")
            << QByteArray("Statement\r\nOFXHEADER:100\r\n<OFX>") << ImportFormat::NotRecognised;
        // Refused because the test gives it the names bank.ofx and bank.txt. Under a .qif name the
        // same text would be taken as QIF.
        QTest::newRow("QIF text") << QByteArray("!Type:Bank\r\nD3/5/2006\r\nT-1\r\n^\r\n")
                                  << ImportFormat::NotRecognised;
        QTest::newRow("CSV text") << QByteArray("Date,Amount,Payee\r\n2006-03-05,-1.00,Shop\r\n")
                                  << ImportFormat::NotRecognised;
        QTest::newRow("lower-case tag") << QByteArray("<ofx>\r\n") << ImportFormat::NotRecognised;
        QTest::newRow("another element first")
            << QByteArray("<STATUS>\r\n<<OFX>\r\n") << ImportFormat::NotRecognised;
        // The comment takes 4 + 70,000 + 3 = 70,007 bytes, which puts <OFX> beyond the first
        // 65,536. The search for the first element stops there rather than reading on through a
        // large file.
        QTest::newRow("the first element past 64 KB")
            << QByteArray("<!--") + QByteArray(70000, 'x') + QByteArray("--><OFX>")
            << ImportFormat::NotRecognised;
    }
    void recognitionOfEveryShape() {
        QFETCH(QByteArray, content);
        QFETCH(ImportFormat, format);
        // Both names must give the same format, which shows that neither extension has a say in
        // it.
        for (const char* name : {"bank.ofx", "bank.txt"})
            QCOMPARE(modImport::GetImportFormat(f->writeFile(QLatin1String(name), content)),
                     format);
    }

    void recognition() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(ImportFormat, format);
        QCOMPARE(modImport::GetImportFormat(f->writeFile(name, content)), format);
    }

    void cancelledFileDialogChangesNothing() {
        ImportContext context = f->context();
        // Called directly and not through importFile, because no path is to be chosen in the
        // dialog.
        modImport::ImportFile(f->host, context);
        QCOMPARE(f->ui.fileRequests.size(), 1);
        const UiServices::FileRequest& request = f->ui.fileRequests.first();
        QCOMPARE(request.save, false);
        QCOMPARE(request.mustExist, true);
        // CSV has a filter of its own and is not among the financial files of the first one.
        QCOMPARE(request.filter,
                 QStringLiteral("All Financial Files|*.ofx;*.qfx;*.qbo;*.ofc;*.qif|Comma Separated "
                                "Values (*.csv)|*.csv|All Files|*.*"));
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.title, QString());
        QCOMPARE(request.initialFolder, QString());
        QCOMPARE(request.defaultSuffix, QString());
        // The histories are empty, so the window was not even disabled and enabled again, and no
        // summary was shown.
        QCOMPARE(f->host.statusHistory, QStringList());
        QCOMPARE(f->host.enabledHistory, QList<bool>());
        QCOMPARE(f->host.refreshes, 0);
        QCOMPARE(f->ui.busy, 0);
        QCOMPARE(f->messageTexts(), QStringList());
        QCOMPARE(f->host.summaries, QStringList());
        QCOMPARE(f->host.progressHidden, 0);
    }

    void busyStateAroundTheImportAndTheQuestion() {
        const QString path = f->writeFile(QStringLiteral("s.ofx"), ofxStatement(stmttrn("A", "1")));
        f->importFile(path);
        const QString importing = QStringLiteral("Importing ") + path + QStringLiteral("...");
        // The question interrupts the busy state: the status goes to "Ready" while the person is
        // asked and back to the importing text afterwards.
        QCOMPARE(f->host.statusHistory,
                 (QStringList{importing, QStringLiteral("Ready"), importing,
                              QStringLiteral("Select an item to work with.")}));
        QCOMPARE(f->host.askedStatus, QStringList{QStringLiteral("Ready")});
        QCOMPARE(f->host.askedBusy, QList<int>{0});
        // The view is refreshed while the pointer is still busy and the window disabled. Enabling
        // comes after it, so nobody can act on rows that are about to be replaced.
        QCOMPARE(f->host.refreshBusy, QList<int>{1});
        QCOMPARE(f->host.refreshEnabled, QList<bool>{false});
        QCOMPARE(f->host.enabledHistory, (QList<bool>{false, true}));
        QCOMPARE(f->host.status, QStringLiteral("Select an item to work with."));
        QCOMPARE(f->ui.busy, 0);
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 1);
    }

    void unrecognisedFileIsRefused() {
        f->addAccount(QStringLiteral("kept"), QStringLiteral("Kept"));
        // The account has no transactions, so 990000 is a balance that the balance pass would
        // correct. Finding it unchanged below shows that the pass did not run.
        f->database->Execute(QStringLiteral("UPDATE Account SET CurrentBalance = 990000"));
        const QString path =
            f->writeFile(QStringLiteral("page.ofx"),
                         QByteArrayLiteral("<html><body><OFX><ACCTID>1</body></html>\r\n"));
        f->importFile(path);
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages.first().text,
                 QStringLiteral("Invalid file format.\n\nFile: ") + path);
        // A file of the wrong format gets the critical icon; one that cannot be opened gets the
        // exclamation mark.
        QCOMPARE(f->ui.messages.first().icon, UiServices::Icon::Critical);
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->host.status, QStringLiteral("Select an item to work with."));
        QCOMPARE(f->ui.busy, 0);
        // Balances and the view are not touched.
        QCOMPARE(f->host.refreshes, 0);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Account WHERE CurrentBalance = "
                                         "990000")),
                 1);
        QCOMPARE(f->host.askedAccounts, QStringList());
    }

    void qifFileGoesToTheQifReader() {
        const QString path =
            f->writeFile(QStringLiteral("bank.QiF"), ofxStatement(stmttrn("A", "1")));
        // With no answer set the question counts as declined, which is enough here: the identifier
        // it was asked with tells which reader ran.
        f->host.answer = nullptr;
        f->importFile(path);
        // The QIF reader asks with no identifier; the OFX reader would have asked for 12345.
        QCOMPARE(f->host.askedAccounts, QStringList{QString()});
        // The refresh happens even though the question was declined, unlike after a file that was
        // not recognised.
        QCOMPARE(f->host.refreshes, 1);
        QCOMPARE(f->ui.busy, 0);
    }

    void bareLineFeedFileIsMovedAsideAndRewrittenOnce() {
        const QByteArray crlf = ofxStatement(stmttrn("A", "1") + stmttrn("B", "2"));
        const QByteArray original = withBareLineFeeds(crlf);
        const QString path = f->writeFile(QStringLiteral("march.ofx"), original);
        f->importFile(path);
        // The original is kept byte for byte beside the rewritten file.
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".org")), original);
        QCOMPARE(ImportFixture::readBytes(path), crlf + "\r\n");
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 2);
        QCOMPARE(f->messageTexts(), QStringList());

        // The rewritten file has no bare LF left, so the second import neither moves it nor adds
        // another line end. Both transactions are found again by then and are not stored twice.
        f->importFile(path);
        QCOMPARE(ImportFixture::readBytes(path), crlf + "\r\n");
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".1.org")));
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), 2);
    }

    // A bare LF becomes CR LF, while CR LF and lone CR stay as they are, and one CR LF is added at
    // the end of the text. So "a\nb" gives "a\r\nb\r\n", and "a\nb\n" ends in two line ends.
    void lineEndings_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("bare LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n\r\n");
        QTest::newRow("bare LF without a last one")
            << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF header, bare LF body keeps the whole text")
            << QByteArray("H1\r\nH2\r\n<OFX>\n<A>1\n")
            << QByteArray("H1\r\nH2\r\n<OFX>\r\n<A>1\r\n\r\n");
        QTest::newRow("bare LF first, CR LF later keeps the whole text")
            << QByteArray("a\nb\r\nc\n") << QByteArray("a\r\nb\r\nc\r\n\r\n");
        QTest::newRow("lone CR header, bare LF body")
            << QByteArray("H1\rH2\r<OFX>\n<A>1\n") << QByteArray("H1\rH2\r<OFX>\r\n<A>1\r\n\r\n");
        QTest::newRow("LF at the very start") << QByteArray("\nx") << QByteArray("\r\nx\r\n");
    }
    void lineEndings() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = f->writeFile(QStringLiteral("s.ofx"), before);
        modImport::NormalizeLineEndings(path);
        QCOMPARE(ImportFixture::readBytes(path), after);
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".org")), before);
    }

    void fileWithoutBareLineFeedsIsLeftAlone_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r");
        QTest::newRow("one line") << QByteArray("abc");
        QTest::newRow("empty") << QByteArray();
    }
    void fileWithoutBareLineFeedsIsLeftAlone() {
        QFETCH(QByteArray, content);
        const QString path = f->writeFile(QStringLiteral("s.ofx"), content);
        modImport::NormalizeLineEndings(path);
        QCOMPARE(ImportFixture::readBytes(path), content);
        // The listing of the folder shows that no original was set aside and no temporary file
        // left. The extra line end at the end of a rewrite is absent as well, since nothing was
        // rewritten.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"s.ofx"});
    }

    // An earlier original kept beside the file is never overwritten.
    void earlierOriginalIsKept() {
        const QString path = f->writeFile(QStringLiteral("s.ofx"), "new\n");
        f->writeFile(QStringLiteral("s.ofx.org"), "oldest\n");
        modImport::NormalizeLineEndings(path);
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".org")), QByteArray("oldest\n"));
        // With ".org" taken, the number goes before the suffix and counts up to the first free
        // name: ".1.org" now and ".2.org" for the next original.
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".1.org")), QByteArray("new\n"));
        f->writeFile(QStringLiteral("s.ofx"), "newer\n");
        modImport::NormalizeLineEndings(path);
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".1.org")), QByteArray("new\n"));
        QCOMPARE(ImportFixture::readBytes(path + QStringLiteral(".2.org")), QByteArray("newer\n"));
        QCOMPARE(ImportFixture::readBytes(path), QByteArray("newer\r\n\r\n"));
    }

    void fileSystemFailureIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "missing.ofx"
                                      << "could not be opened";
        QTest::newRow("a folder") << "folder.ofx"
                                  << "could not be opened";
    }
    void fileSystemFailureIsReported() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Made for both rows, though only one uses it. The other name is never created and stands
        // for the missing file.
        QDir().mkpath(f->filePath(QStringLiteral("folder.ofx")));
        const QString path = f->filePath(name);
        f->importFile(path);
        QCOMPARE(f->ui.messages.size(), 1);
        const QString text = f->ui.messages.first().text;
        QVERIFY2(text.contains(u'\'' + path + u'\'') && text.contains(reason), qPrintable(text));
        QCOMPARE(f->ui.messages.first().icon, UiServices::Icon::Exclamation);
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->host.status, QStringLiteral("Select an item to work with."));
        QCOMPARE(f->ui.busy, 0);
        QCOMPARE(f->host.askedAccounts, QStringList());
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
    }

    void folderRefusingWritesStopsTheImport() {
        // Permissions do not hold the superuser back, so the move would succeed and the test would
        // prove nothing.
        if (geteuid() == 0)
            QSKIP("the superuser writes into any folder, so none refuses the move");
        const QString folder = f->filePath(QStringLiteral("readonly"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/s.ofx");
        const QByteArray original = withBareLineFeeds(ofxStatement(stmttrn("A", "1")));
        {
            // The block closes the file, and so flushes it, before the import reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        // Read and search rights let the import open the file, but moving it aside changes the
        // folder, and that needs the write right taken away here.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        f->importFile(path);
        // Given back before the checks, because a failing check returns at once and would leave a
        // folder that cannot be emptied.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY2(f->ui.messages.first().text.contains(QStringLiteral("could not be moved aside")),
                 qPrintable(f->ui.messages.first().text));
        // The move comes before the rewrite, so a refused move leaves the file as it was.
        QCOMPARE(ImportFixture::readBytes(path), original);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Trans")), 0);
        QCOMPARE(f->host.enabled, true);
        QCOMPARE(f->ui.busy, 0);
    }

    void existingAccountNeedsNoQuestion() {
        f->addAccount(QStringLiteral("12345"), QStringLiteral("Checking"));
        ImportContext context = f->context();
        QString account = QStringLiteral("12345");
        // An identifier found in the Account table is returned unchanged, without a question and
        // without touching the status.
        QVERIFY(modImport::ResolveImportAccount(account, f->host, context));
        QCOMPARE(account, QStringLiteral("12345"));
        QCOMPARE(f->host.askedAccounts, QStringList());
        QCOMPARE(f->host.statusHistory, QStringList());
    }

    void unknownAccountIsAskedFor_data() {
        QTest::addColumn<QString>("account");
        QTest::newRow("identifier not in the table") << "99999";
        QTest::newRow("empty identifier") << "";
    }
    void unknownAccountIsAskedFor() {
        QFETCH(QString, account);
        f->addAccount(QStringLiteral("12345"), QStringLiteral("Checking"));
        f->host.answer = [](QString& id) {
            id = QStringLiteral("12345");
            return true;
        };
        // Sets the state an import would be in. The function has to lift it for the question and
        // put back exactly this text and this busy count.
        f->host.status = QStringLiteral("Importing x...");
        f->ui.busy = 1;
        ImportContext context = f->context();
        // The function writes the chosen account into its argument, so a copy is passed and the
        // original stays for comparison with what was asked.
        QString asked = account;
        QVERIFY(modImport::ResolveImportAccount(asked, f->host, context));
        QCOMPARE(asked, QStringLiteral("12345"));
        QCOMPARE(f->host.askedAccounts, QStringList{account});
        QCOMPARE(f->host.askedStatus, QStringList{QStringLiteral("Ready")});
        QCOMPARE(f->host.askedBusy, QList<int>{0});
        QCOMPARE(f->host.status, QStringLiteral("Importing x..."));
        QCOMPARE(f->ui.busy, 1);

        f->host.answer = nullptr;
        // A declined question gives false, which tells the caller to stop.
        QVERIFY(!modImport::ResolveImportAccount(account, f->host, context));
    }

    void summaryOfEachEnding_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("answered"); // the account question, when asked
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("messages");
        const QByteArray march = stmttrn("A", "-1.50", "20260301") + stmttrn("B", "2", "20260331");
        QTest::newRow("stored") << "s.ofx" << ofxStatement(march) << true
                                << "Imported 2 transactions into Checking; 1 Mar - 31 Mar 2026"
                                << 0;
        // B has no amount: A is stored, B counts as the line not read, and C is left out although
        // nothing is wrong with it. The dates still run to 31 March, C's date, so they describe
        // the statement and not just the stored rows.
        QTest::newRow("bad data stopped it")
            << "s.ofx"
            << ofxStatement(stmttrn("A", "1", "20260301") + stmttrn("B", "", "20260310") +
                            stmttrn("C", "3", "20260331"))
            << true
            << "Imported 1 transaction into Checking, 1 line not read, the line after it left "
               "out; 1 Mar - 31 Mar 2026"
            << 1;
        // 99999 is not in the table, so the question is asked, and this row declines it.
        QTest::newRow("account question cancelled")
            << "s.ofx" << ofxStatement(march, "99999") << false
            << "Nothing imported: no account was chosen." << 0;
        QTest::newRow("no account named")
            << "s.ofc" << QByteArray("<OFC>\r\n<STMTTRN><DTPOSTED>20260301<TRNAMT>1</STMTTRN>\r\n")
            << true << "Nothing imported: the statement names no account." << 1;
        // The array is built from a pointer and ends at the first NUL, so the file holds the eight
        // bytes before it.
        QTest::newRow("not recognised") << "picture.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0")
                                        << true << "Nothing imported: invalid file format." << 1;
        // Empty content means here that no file is written at all.
        QTest::newRow("file system failure")
            << "missing.ofx" << QByteArray() << true << "Nothing imported: the import failed." << 1;
    }
    // One summary after the import, once the window is usable again, beside the Parts'
    // message boxes and never in one.
    void summaryOfEachEnding() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, answered);
        QFETCH(QString, summary);
        QFETCH(int, messages);
        f->addAccount(QStringLiteral("12345"), QStringLiteral("Checking"));
        if (!answered)
            f->host.answer = nullptr;
        // A row with empty content gets a path where nothing exists; the others get a real file.
        const QString path = content.isEmpty() ? f->filePath(name) : f->writeFile(name, content);
        f->importFile(path);
        QCOMPARE(f->host.summaries, QStringList{summary});
        // At the moment of the summary the window was enabled and the progress display had been
        // hidden once.
        QCOMPARE(f->host.summaryEnabled, QList<bool>{true});
        QCOMPARE(f->host.summaryHidden, QList<int>{1});
        QCOMPARE(f->host.status, QStringLiteral("Select an item to work with."));
        QCOMPARE(f->ui.messages.size(), messages);
        for (const QString& text : f->messageTexts())
            QVERIFY2(!text.contains(summary), qPrintable(text));
    }

    // The statement runs across New Year, so both years are named. Within one year the summary
    // gives the year once, at the end.
    void reimportAddingNothingIsQuiet() {
        f->addAccount(QStringLiteral("12345"), QStringLiteral("Checking"));
        const QString path =
            f->writeFile(QStringLiteral("s.ofx"), ofxStatement(stmttrn("A", "1", "20251228") +
                                                               stmttrn("B", "2", "20260103")));
        f->importFile(path);
        f->importFile(path);
        QCOMPARE(
            f->host.summaries,
            (QStringList{
                QStringLiteral("Imported 2 transactions into Checking; 28 Dec 2025 - 3 Jan 2026"),
                QStringLiteral("Nothing new: all 2 transactions were already present.")}));
        QCOMPARE(f->messageTexts(), QStringList());
        // The report is that of the last import, which found both transactions already stored and
        // still lists the account they belong to.
        QCOMPARE(f->host.report.parts.size(), 1);
        QCOMPARE(f->host.report.parts.first().accountID, QStringLiteral("12345"));
        QCOMPARE(f->host.report.parts.first().outcome.present, qsizetype(2));
    }

    // The account the person maps the statement to is named, with the category list's
    // budget entries and the lines not read.
    void qifSummaryNamesTheChosenAccount() {
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        f->host.answer = [](QString& accountID) {
            accountID = QStringLiteral("CHK");
            return true;
        };
        // The second record has a 45th of March and cannot be read. The category section gives two
        // budget entries, Home:Rent and Home:Power, which the summary counts apart from the
        // transactions.
        f->importFile(
            f->writeFile(QStringLiteral("s.qif"),
                         "!Type:Bank\r\nD3/25/2006\r\nT-6.00\r\nPShop\r\n^\r\n"
                         "D3/45/2006\r\nT-2.00\r\nPBad\r\n^\r\n!Type:Cat\r\nNHome:Rent\r\n"
                         "B500\r\n^\r\nNHome:Power\r\nB40\r\n^\r\n"));
        QCOMPARE(f->host.summaries.size(), 1);
        const QString summary = f->host.summaries.first();
        // How many lines a bad record makes is the reader's to say.
        QVERIFY2(summary.startsWith(
                     QStringLiteral("Imported 1 transaction into Checking, 2 budget entries, ")) &&
                     summary.contains(QStringLiteral(" not read; 25 Mar 2006")),
                 qPrintable(summary));
        QVERIFY(!f->host.report.parts.first().outcome.refused.isEmpty());
    }

    void progressOfLongStatementsOnly_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shown");
        // The limit lies between the two rows: 2000 transactions pass without progress, one more
        // brings it up.
        QTest::newRow("2000 lines") << 2000 << false;
        QTest::newRow("2001 lines") << 2001 << true;
    }
    void progressOfLongStatementsOnly() {
        QFETCH(int, lines);
        QFETCH(bool, shown);
        QByteArray rows;
        // Each transaction gets its own FITID, T0, T1 and so on. The rows are otherwise alike, and
        // equal identifiers would make them repeats of one another.
        for (int i = 0; i < lines; ++i)
            rows += stmttrn("T" + QByteArray::number(i), "1");
        f->importFile(f->writeFile(QStringLiteral("long.ofx"), ofxStatement(rows)));
        QCOMPARE(f->transactionCount(QStringLiteral("12345")), lines);
        // Hiding is called once whether or not progress was shown, so the end of an import need
        // not know which it was.
        QCOMPARE(f->host.progressHidden, 1);
        QCOMPARE(f->host.summaryHidden, QList<int>{1});
        if (!shown) {
            QCOMPARE(f->host.progress.size(), 0);
            return;
        }
        // More than two reports means that at least one came between the start and the end.
        QVERIFY(f->host.progress.size() > 2);
        QCOMPARE(f->host.progress.first(), (std::pair<qsizetype, qsizetype>{0, lines}));
        QCOMPARE(f->host.progress.last(), (std::pair<qsizetype, qsizetype>{lines, lines}));
        // The count has to rise with each report, so neither a repeated nor a backward step
        // passes.
        for (qsizetype i = 1; i < f->host.progress.size(); ++i)
            QVERIFY(f->host.progress.at(i).first > f->host.progress.at(i - 1).first);
    }
};

OTW_TEST(ImportDriverTest)
#include "ImportDriverTest.moc"
