/*
 * Checks the guess of a CsvMapping from the bytes of a file and a locale, first on small made-up
 * files and then on exports from banks and programs. Evidence in the file goes before the locale,
 * which decides where the file leaves a question open. The real files take the whole path: Propose
 * gives a mapping, a row's choices change it, CsvTable::Read splits the bytes with it, and
 * modImport::ReadCsv turns the table into statement lines. The other tests cover proposing the
 * columns alone and the key that describes a file's layout.
 */
#include "CsvProposal.h"
#include "CsvStatement.h"
#include "StatementText.h"
#include "TestMain.h"

// Test columns are stored in QVariant, which needs CsvMapping known as a metatype. The macro has
// to stand outside any namespace and before the first use as a column.
Q_DECLARE_METATYPE(CsvMapping)

using modImport::ImportedStatement;
using modImport::StatementLine;

namespace {

// British dates are day first and the decimal mark is a point. Tests that use this locale show by
// any other result that the file itself decided.
const QLocale British(QLocale::English, QLocale::UnitedKingdom);

// OTW_TEST_DATA must expand to a string literal, since it is joined with "/csv/" while compiling.
QByteArray realFile(const QString& name) {
    return StatementText::ReadFile(QStringLiteral(OTW_TEST_DATA "/csv/") + name);
}

} // namespace

class CsvProposalTest : public QObject {
    Q_OBJECT

private slots:
    // Each expected mapping starts from the defaults of CsvMapping and sets what the row is about.
    // A changed default therefore also changes what these rows expect. Columns count from 0.
    void propose_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<CsvMapping>("expected");

        CsvMapping german;
        german.separator = u';';
        // The blank line counts too: two title lines and one empty line stand before the header.
        german.skipLines = 3;
        german.dateColumn = 0;
        german.descriptionColumns = {2};
        german.notesColumn = 3;
        german.amountColumn = 4;
        // The row's locale is en_US, so the day-first order has to come from 15.01.2024 and the
        // decimal comma from amounts such as -45,00.
        german.dateOrder = CsvMapping::DateOrder::DMY;
        german.decimalMark = u',';
        QTest::newRow("German bank with title lines")
            << QByteArray("Kontoums\xc3\xa4tze;;;;\nKonto: 1234;;;;\n\n"
                          "Buchungstag;Wertstellung;Auftraggeber;Verwendungszweck;Betrag (EUR)\n"
                          "02.01.2024;03.01.2024;Stadtwerke;Abschlag Januar;-45,00\n"
                          "15.01.2024;15.01.2024;Arbeitgeber GmbH;Gehalt;2.345,67\n")
            << "en_US" << german;

        CsvMapping tabs;
        tabs.separator = u'\t';
        // The first line already holds a date and an amount, so it must not be taken as a header,
        // or the first payment would be lost.
        tabs.hasHeader = false;
        tabs.dateColumn = 0;
        tabs.descriptionColumns = {1};
        tabs.amountColumn = 2;
        QTest::newRow("tabs without a header")
            << QByteArray("01/15/2024\tCoffee\t-4.50\n01/16/2024\tBook store downtown\t-12.00\n")
            << "en_GB" << tabs;

        CsvMapping apostrophes;
        apostrophes.separator = u'|';
        // The quote has to be recognised along with the separator. Without it, the bar inside
        // 'Smith | Sons' would split that line into four fields, not three.
        apostrophes.quote = u'\'';
        apostrophes.dateColumn = 0;
        apostrophes.descriptionColumns = {1};
        apostrophes.amountColumn = 2;
        apostrophes.dateOrder = CsvMapping::DateOrder::YMD;
        QTest::newRow("pipes and apostrophes")
            << QByteArray("'Date'|'Payee'|'Amount'\n'2024-01-02'|'Smith | Sons'|'10.00'\n"
                          "'2024-01-03'|'Jones'|'5.00'\n")
            << "en_US" << apostrophes;

        // The byte E9 before a comma is not valid UTF-8, which points to Windows-1252. 01/02/2024
        // and 1000 settle neither order nor mark, so en_GB supplies both.
        CsvMapping windows;
        windows.encoding = CsvMapping::Encoding::Windows1252;
        windows.dateColumn = 0;
        windows.descriptionColumns = {1};
        windows.amountColumn = 2;
        windows.dateOrder = CsvMapping::DateOrder::DMY;
        QTest::newRow("Windows-1252, orders from the locale")
            << QByteArray("Date,Payee,Amount\n01/02/2024,Caf\xe9,1000\n") << "en_GB" << windows;
        // The bytes are the same as in the row before; the locale de_DE alone changes the decimal
        // mark to a comma.
        CsvMapping comma = windows;
        comma.dateOrder = CsvMapping::DateOrder::DMY;
        comma.decimalMark = u',';
        QTest::newRow("the locale's decimal comma")
            << QByteArray("Date,Payee,Amount\n01/02/2024,Caf\xe9,1000\n") << "de_DE" << comma;

        // There is no header to name the indicator column, so DR and CR must be recognised from
        // the values.
        CsvMapping indicator;
        indicator.hasHeader = false;
        indicator.dateColumn = 0;
        indicator.descriptionColumns = {1};
        indicator.amountColumns = CsvMapping::AmountColumns::WithIndicator;
        indicator.amountColumn = 2;
        indicator.indicatorColumn = 3;
        indicator.debitText = QStringLiteral("DR");
        indicator.creditText = QStringLiteral("CR");
        indicator.dateOrder = CsvMapping::DateOrder::YMD;
        // The byte order mark must not become part of the first date. Its literal is kept apart
        // from the text because a hex escape takes in all hex digits after it: joined to 2024, the
        // last byte would be read as \xbf2024.
        QTest::newRow("indicator by its values")
            << QByteArray("\xef\xbb\xbf"
                          "2024-01-02,Rent,500.00,DR\r\n2024-01-03,Salary,2000.00,CR\r\n")
            << "en_US" << indicator;

        // A file with a date and nothing else still gets a mapping; the columns not found keep
        // their defaults.
        CsvMapping single;
        single.dateColumn = 0;
        single.dateOrder = CsvMapping::DateOrder::YMD;
        QTest::newRow("one column") << QByteArray("Date\n2024-01-02\n") << "en_US" << single;
    }

    // Comparing the text form covers the settings that toText writes in one step, and a failure
    // prints both mappings in readable form.
    void propose() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        QFETCH(CsvMapping, expected);
        const CsvMapping proposed = CsvProposal::Propose(bytes, QLocale(locale));
        QCOMPARE(proposed.toText(), expected.toText());
    }

    // The columns follow the person's choice of header when the text settings change.
    void proposeColumnsKeepsTheTextSettings() {
        // Separator, skipped lines and header must be set before CsvTable::Read, which splits the
        // bytes by them. negate is set so that the test can tell whether ProposeColumns keeps it
        // or resets the mapping.
        CsvMapping mapping;
        mapping.separator = u';';
        mapping.skipLines = 1;
        mapping.negate = true;
        const QByteArray bytes("title\n1/31/2024;Shop;12,50\n");
        mapping.hasHeader = false;
        CsvProposal::ProposeColumns(CsvTable::Read(bytes, mapping), mapping, British);
        QCOMPARE(mapping.separator, u';');
        QCOMPARE(mapping.skipLines, 1);
        QVERIFY(mapping.negate);
        QCOMPARE(mapping.dateColumn, 0);
        QCOMPARE(mapping.amountColumn, 2);
        // Both results go against the British locale: 31 cannot be a month, so 1/31/2024 is month
        // first, and 12,50 needs a decimal comma.
        QCOMPARE(mapping.dateOrder, CsvMapping::DateOrder::MDY);
        QCOMPARE(mapping.decimalMark, u',');
    }

    // With a header, the key is the header line as written, quotes included. This also holds for
    // mint_extra, where three lines come before it.
    void layoutKey() {
        const QByteArray schwab = realFile(QStringLiteral("csv2ofx__schwab-checking.csv"));
        QCOMPARE(CsvProposal::LayoutKey(schwab, CsvProposal::Propose(schwab, British)),
                 QStringLiteral("\"Date\",\"Status\",\"Type\",\"CheckNumber\",\"Description\","
                                "\"Withdrawal\",\"Deposit\",\"RunningBalance\""));
        const QByteArray extra = realFile(QStringLiteral("csv2ofx__mint_extra.csv"));
        QCOMPARE(CsvProposal::LayoutKey(extra, CsvProposal::Propose(extra, British)),
                 QStringLiteral("Date,Description,Original Description,Amount,Transaction "
                                "Type,Category,Account Name,Labels,Notes"));
        // Without a header, the key is made of a fixed text, the separator, a semicolon and the
        // number of columns: a comma and seven columns give ",;7". The contents play no part, so
        // the next case gives ";;3" for its three columns.
        const QByteArray headerless = realFile(QStringLiteral("csv2ofx__mint_headerless.csv"));
        QCOMPARE(CsvProposal::LayoutKey(headerless, CsvProposal::Propose(headerless, British)),
                 QStringLiteral("(no header) ,;7"));
        CsvMapping semicolons;
        semicolons.separator = u';';
        semicolons.hasHeader = false;
        QCOMPARE(CsvProposal::LayoutKey("a;b;c\n1;2;3\n", semicolons),
                 QStringLiteral("(no header) ;;3"));
    }

    // Files from banks and programs: proposed, the few choices a person makes, and read.
    void realFiles_data() {
        // The choices are what a person would still set after the proposal; an empty list means
        // that the proposal must be right by itself. The sum is taken after these choices.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("skipLines");
        QTest::addColumn<bool>("hasHeader");
        QTest::addColumn<int>("lines"); // without an error
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QDate>("firstDate");
        QTest::addColumn<QString>("firstAmount");
        QTest::addColumn<QString>("firstDescription");
        QTest::addColumn<QStringList>("checks");

        const QString union_ = QString::fromUtf8("Ằdøłƥh Noƴa");
        const QStringList invoices{"INV-1", "INV-2", "INV-3", "INV-4",
                                   "INV-5", "INV-6", "INV-7", "INV-8"};
        // QStringList(4) is a list of four empty strings, not a list holding the text 4. Checks
        // need one entry per line, even where a line has no check number.
        const QStringList mintChecks(4);
        QTest::newRow("capitalone") << "capitalone" << QStringList() << 0 << true << 2 << "0"
                                    << QDate(2015, 12, 31) << "-1000"
                                    << "Airplanes R Us" << QStringList(2);
        QTest::newRow("creditunion") << "creditunion" << QStringList() << 0 << true << 8 << "465000"
                                     << QDate(2015, 2, 8) << "50000" << union_ << invoices;
        QTest::newRow("default") << "default" << QStringList() << 0 << true << 8 << "465000"
                                 << QDate(2015, 2, 8) << "50000" << union_ << invoices;
        QTest::newRow("mint") << "mint" << QStringList() << 0 << true << 4 << "-3000"
                              << QDate(2015, 6, 12) << "-1000"
                              << "Transfer from Checking" << mintChecks;
        // The three mint rows expect the same lines and sum. They differ in what surrounds the
        // data: a plain header, three lines before the header, and no header.
        QTest::newRow("mint_extra") << "mint_extra" << QStringList() << 3 << true << 4 << "-3000"
                                    << QDate(2015, 6, 12) << "-1000"
                                    << "Transfer from Checking" << mintChecks;
        QTest::newRow("mint_headerless") << "mint_headerless" << QStringList() << 0 << false << 4
                                         << "-3000" << QDate(2015, 6, 12) << "-1000"
                                         << "Transfer from Checking" << mintChecks;
        QTest::newRow("n26-fr") << "n26-fr" << QStringList() << 0 << true << 2 << "0"
                                << QDate(2020, 3, 7) << "328"
                                << "Compte courant" << QStringList(2);
        QTest::newRow("outbank") << "outbank" << QStringList() << 0 << true << 4 << "-35.89"
                                 << QDate(2019, 2, 20) << "100"
                                 << "Jane Doe" << QStringList(4);
        // Its dates are month first, which its days up to 12 do not show.
        QTest::newRow("payoneer") << "payoneer" << QStringList{"MDY"} << 0 << true << 2 << "20"
                                  << QDate(2021, 5, 3) << "-100"
                                  << "Transaction description" << QStringList(2);
        // A card's export: its purchases are positive.
        QTest::newRow("pcmastercard") << "pcmastercard" << QStringList{"negate"} << 0 << true << 2
                                      << "-50.31" << QDate(2019, 1, 10) << "-36.33"
                                      << "Mobil" << QStringList(2);
        // The position matters here: 558 belongs to the third line, and the others have no check
        // number.
        QTest::newRow("schwab-checking")
            << "schwab-checking" << QStringList() << 0 << true << 4 << "-215.27"
            << QDate(2022, 8, 17) << "20"
            << "Deposit Mobile Banking" << QStringList{"", "", "558", ""};
        QTest::newRow("stripe-default")
            << "stripe-default" << QStringList() << 0 << true << 5 << "112.5" << QDate(2021, 2, 3)
            << "25"
            << "Entry ID: 316, Product: Big Event 2021" << QStringList(5);
        QTest::newRow("xero") << "xero" << QStringList() << 0 << true << 13 << "0"
                              << QDate(2015, 1, 23) << "-36000"
                              << "Sales" << QStringList(13);
    }

    void realFiles() {
        QFETCH(QString, file);
        QFETCH(QStringList, choices);
        QFETCH(int, skipLines);
        QFETCH(bool, hasHeader);
        QFETCH(int, lines);
        QFETCH(QString, sum);
        QFETCH(QDate, firstDate);
        QFETCH(QString, firstAmount);
        QFETCH(QString, firstDescription);
        QFETCH(QStringList, checks);

        const QByteArray bytes = realFile(QStringLiteral("csv2ofx__%1.csv").arg(file));
        // The British locale is the fallback for each file, so a file with month-first dates that
        // do not show it needs the choice MDY.
        CsvMapping mapping = CsvProposal::Propose(bytes, British);
        QCOMPARE(mapping.skipLines, skipLines);
        QCOMPARE(mapping.hasHeader, hasHeader);
        // The choices come after the checks of skipLines and hasHeader, which test the bare
        // proposal. An unknown choice fails the row, so a typing mistake cannot go unnoticed.
        for (const QString& choice : choices) {
            if (choice == QStringLiteral("negate"))
                mapping.negate = true;
            else if (choice == QStringLiteral("MDY"))
                mapping.dateOrder = CsvMapping::DateOrder::MDY;
            else
                QFAIL(qPrintable(choice));
        }
        // The same mapping is used twice: its text settings split the bytes into a table, and its
        // columns then say what each field means.
        const ImportedStatement statement =
            modImport::ReadCsv(CsvTable::Read(bytes, mapping), mapping);
        Currency total;
        QStringList checkIDs;
        // The first line with an error ends the row and prints the error with its source line.
        for (const StatementLine& line : statement.lines) {
            QVERIFY2(line.error.isEmpty(), qPrintable(line.error + u' ' + line.source));
            total = total + line.amount;
            checkIDs << line.checkID;
        }
        // The count is compared before first() is called. QCOMPARE leaves the function on failure,
        // so an empty statement is reported here and first() is not reached.
        QCOMPARE(statement.lines.size(), lines);
        // The sum catches a wrong sign or amount beyond the first line. For pcmastercard the first
        // line is -36.33 and the sum -50.31, so the second must be -13.98.
        QCOMPARE(total.toPlainText(), sum);
        const StatementLine& first = statement.lines.first();
        QCOMPARE(first.postDate, firstDate);
        QCOMPARE(first.amount.toPlainText(), firstAmount);
        QCOMPARE(first.description, firstDescription);
        QCOMPARE(checkIDs, checks);
    }
};

OTW_TEST(CsvProposalTest)
#include "CsvProposalTest.moc"
