// The cases that run without a window: imports, export, the balance pass and the reports.
#include "AppError.h"
#include "BenchHost.h"
#include "BenchUi.h"
#include "BenchView.h"
#include "Cases.h"
#include "DataGenerator.h"
#include "ExportOfx.h"
#include "FindQuery.h"
#include "LocalHttpServer.h"
#include "Recordset.h"
#include "ReportQueries.h"
#include "Statement.h"
#include "clsDatabase.h"
#include "modImport.h"
#include "modQuotes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <memory>

namespace {

// A program folder with its own database, the answers of a person and the window's part.
struct Household {
    // Members are destroyed in reverse order, so the database goes before the folder that holds
    // its file and before the view it was given. Keep database last.
    QTemporaryDir folder;
    BenchView view;
    BenchUi ui;
    BenchHost host;
    std::unique_ptr<clsDatabase> database;

    // Opens a fresh copy of a database file.
    void openCopy(const QString& source) {
        // The old database object must be gone before its file is removed and replaced below.
        database.reset();
        const QString path = clsDatabase::DatabasePath(folder.path());
        QDir(folder.path()).mkpath(QStringLiteral("db"));
        // QFile::copy doesn't overwrite, so the copy of the previous run has to go first. On the
        // first call there is nothing to remove, which is why the result isn't looked at.
        QFile::remove(path);
        if (!QFile::copy(source, path))
            throw AppError(QStringLiteral("Cannot copy %1 to %2").arg(source, path));
        database = std::make_unique<clsDatabase>(folder.path(), view);
    }

    void import(const QString& statement) {
        // The path reaches the import through the file chooser, which BenchUi answers with
        // chosenFile.
        ui.chosenFile = statement;
        ImportContext context{*database, ui, view, {}};
        modImport::ImportFile(host, context);
    }

    qint64 mainTransactions() {
        Recordset rs;
        // COUNT(*) gives one row even for an account without transactions, so the value can be
        // read without testing for a row.
        database->Fill(rs, QStringLiteral("SELECT COUNT(*) FROM Trans WHERE AccountID = ?"), true,
                       {DataGenerator::MainAccount()});
        const qint64 count = rs.Value(0).toInt64();
        rs.Close();
        return count;
    }

    // Messages shown during setup or prepare count too, since the list isn't emptied between the
    // steps. The first one is reported.
    void requireNoMessage() const {
        if (!ui.messages.isEmpty())
            throw AppError(QStringLiteral("The program showed: ") + ui.messages.first());
    }
};

// Keeps an import that added too little or too much from passing as a fast one: the exception ends
// the case in RunCase.
void requireCount(qint64 found, qint64 expected) {
    if (found != expected)
        throw AppError(
            QStringLiteral("The account holds %1 transactions, not %2.").arg(found).arg(expected));
}

// A report as the Reports window opens it: the net worth over all the history, the others
// over the last 12 months. Its anchor sums the same months' transactions by month.
CaseSteps ReportCase(const BenchCase& info, const std::shared_ptr<Household>& household,
                     const QString& database, bool anchor) {
    using ReportQueries::AccountFilter;
    using ReportQueries::Period;
    // The lambdas capture by value, so what one step leaves for another sits behind shared
    // pointers: setup fills period, run sets rows and check reads both.
    auto period = std::make_shared<Period>();
    auto rows = std::make_shared<qsizetype>(0);
    CaseSteps steps;
    steps.setup = [=] {
        household->openCopy(database);
        const QDate today = DataGenerator::Today();
        const std::optional<Period> allTime = Period::AllTime(*household->database);
        if (!allTime)
            throw AppError(QStringLiteral("The household has no transactions."));
        *period = info.name == u"report-networth"
                      ? *allTime
                      : Period::Last12Months(today.year(), today.month());
    };
    if (anchor) {
        steps.run = [=] {
            // Year and month are compared as a pair: (2025, 1) >= (2024, 2) holds, while a
            // separate test of the month, 1 >= 2, would drop that January.
            Statement query(household->database->connection(),
                            QStringLiteral("SELECT Year, Period, SUM(Amount) FROM Trans WHERE "
                                           "(Year, Period) >= (?, ?) AND (Year, Period) <= (?, "
                                           "?) GROUP BY Year, Period"));
            query.bind({period->fromYear, period->fromMonth, period->toYear, period->toMonth});
            *rows = 0;
            // SQLite does its work as the statement is stepped, so the anchor has to read to the
            // last row.
            while (query.step())
                ++*rows;
        };
    } else if (info.name == u"report-networth") {
        steps.run = [=] {
            *rows = ReportQueries::NetWorth(*household->database, *period, {}).size();
        };
    } else if (info.name == u"report-spending") {
        steps.run = [=] {
            *rows = ReportQueries::SpendingByCategory(*household->database, *period, {})
                        .categories.size();
        };
    } else if (info.name == u"report-budget") {
        steps.run = [=] {
            *rows = ReportQueries::BudgetAgainstActual(*household->database, *period,
                                                       AccountFilter::Budget(), false)
                        .size();
        };
    } else {
        // Takes report-income and also any name not matched above, so a new report needs a branch
        // of its own.
        steps.run = [=] {
            *rows = ReportQueries::IncomeExpense(*household->database, *period, {}).size();
        };
    }
    // The generated household books income in every category, so that none of them nets to
    // spending: the spending report sums every row of the year and lists nothing.
    if (info.name != u"report-spending" || anchor)
        steps.check = [=] {
            // Both end months count: November 2023 to February 2025 gives 2 * 12 + 2 - 11 + 1 =
            // 16.
            const qsizetype months =
                (period->toYear - period->fromYear) * 12 + period->toMonth - period->fromMonth + 1;
            // A lower bound, so a report with several rows a month passes as well.
            if (*rows < months)
                throw AppError(
                    QStringLiteral("The report has %1 rows for %2 months.").arg(*rows).arg(months));
        };
    return steps;
}

// Every holding asked for at a local service of daily CSV tables, as the preset's answers
// look; the run must update them all.
CaseSteps QuotesCase(const std::shared_ptr<Household>& household, const QString& database,
                     const DataSize& size) {
    auto service = std::make_shared<LocalHttpServer>();
    service->setScript([](const LocalHttpServer::Request& request) {
        const QByteArray& target = request.target;
        // Parses what follows the '?': "/q/l/?s=S001&e=csv" gives S001, which the answer repeats
        // in its first column. The prices are the same for each symbol.
        const QByteArray symbol =
            QUrlQuery(QString::fromLatin1(target.mid(target.indexOf('?') + 1)))
                .queryItemValue(QStringLiteral("s"))
                .toLatin1();
        return LocalHttpServer::Answer{200, "Symbol,Date,Time,Open,High,Low,Close,Volume\r\n" +
                                                symbol +
                                                ",2026-12-18,22:00:09,12.1,12.9,11.8,12.5,"
                                                "34567\r\n"};
    });
    CaseSteps steps;
    // Copied once, not before each run: from the second run on the holdings have been through an
    // update already, and the check still demands that all of them be updated again.
    steps.setup = [=] { household->openCopy(database); };
    steps.run = [=] {
        QuoteService quotes;
        quotes.kind = QuoteService::Kind::CsvUrl;
        quotes.urlTemplate = "http://" + service->host() + "/q/l/?s={symbol}&e=csv";
        modQuotes::UpdateQuotes(QuoteContext{.database = *household->database,
                                             .ui = household->ui,
                                             .service = quotes,
                                             .statusText = [] { return QString(); },
                                             .setStatusText = [](const QString&) {},
                                             .refetch = [] {}});
        service->clearRequests();
    };
    steps.check = [=] {
        const QString expected =
            QStringLiteral("Updated the price of %1 holdings.").arg(size.holdings);
        // Compares the whole list, so a further message beside the expected one fails the run too.
        if (household->ui.messages != QStringList{expected})
            throw AppError(QStringLiteral("The update said: ") +
                           household->ui.messages.join(u'\n'));
        // Without this the second run would find two messages and fail the comparison.
        household->ui.messages.clear();
    };
    return steps;
}

} // namespace

// Chooses by statement first, then by anchor title, then by name. The steps outlive this call, so
// they share the household through copies of the shared pointer. anchor has an effect on the
// report cases alone.
CaseSteps DataCase(const BenchCase& info, const QString& work, const DataSize& size, bool anchor) {
    auto household = std::make_shared<Household>();
    household->host.account = DataGenerator::MainAccount();
    CaseSteps steps;
    if (!info.statement.isEmpty()) {
        const QString statement = DataGenerator::Statement(work, info.statement);
        const qint64 lines = info.statement.contains(QStringLiteral("small")) ? size.smallStatement
                                                                              : size.largeStatement;
        // Each line of a statement is taken to add one transaction: 10000 in the account and a
        // statement of 100 lines make 10100.
        const qint64 expected = size.mainTransactions + lines;
        if (info.undo) {
            // Every run needs a fresh import to undo, so copying and importing are repeated here,
            // outside the timing. CloseStep ends the import as a step that UndoStep can then take
            // back.
            steps.prepare = [=] {
                household->openCopy(DataGenerator::ImportDatabase(work));
                household->import(statement);
                household->database->History().CloseStep(QStringLiteral("Import"));
                // Proves that the import took place; otherwise an undo that did nothing would pass
                // the check on the count.
                requireCount(household->mainTransactions(), expected);
            };
            steps.run = [=] { household->database->UndoStep(); };
            steps.check = [=] {
                household->requireNoMessage();
                requireCount(household->mainTransactions(), size.mainTransactions);
            };
            return steps;
        }
        if (info.again) {
            // The first import happens here, once. The timed ones must then leave the count at the
            // same expected number, as each line is already in the database.
            steps.setup = [=] {
                household->openCopy(DataGenerator::ImportDatabase(work));
                household->import(statement);
                requireCount(household->mainTransactions(), expected);
            };
        } else {
            // Without a fresh copy for each run, the second run would time the skipping of
            // duplicates.
            steps.prepare = [=] { household->openCopy(DataGenerator::ImportDatabase(work)); };
        }
        steps.run = [=] { household->import(statement); };
        steps.check = [=] {
            household->requireNoMessage();
            requireCount(household->mainTransactions(), expected);
        };
        return steps;
    }
    const QString large = clsDatabase::DatabasePath(DataGenerator::LargeFolder(work));
    if (!info.anchorTitle.isEmpty())
        return ReportCase(info, household, large, anchor);
    if (info.name == u"update-quotes")
        return QuotesCase(household, large, size);
    steps.setup = [=] { household->openCopy(large); };
    if (info.name.startsWith(u"find-")) {
        // As the Find dialog asks: the newest 1000, and whether there are more.
        FindCriteria criteria;
        if (info.name == u"find-text") {
            criteria.text = QStringLiteral("trader joe");
        } else {
            // Spending is negative, so the lower bound is the larger outlay: this finds spending
            // between 19 and 20.
            criteria.amountFrom = Currency::fromWhole(-20);
            criteria.amountTo = Currency::fromWhole(-19);
        }
        auto found = std::make_shared<FindResult>();
        steps.run = [=] {
            *found = FindQuery::Find(household->database->connection(), criteria, 1000);
        };
        // A result of 400 rows passes if nothing more is reported and fails if more is set, since
        // a cut-off list must be full.
        steps.check = [=] {
            // The smoke run's small household holds fewer than 1000 matches.
            if (found->rows.isEmpty() || (found->more && found->rows.size() != 1000))
                throw AppError(QStringLiteral("Find listed %1 rows.").arg(found->rows.size()));
        };
    } else if (info.name == u"export") {
        const QString path = household->folder.filePath(QStringLiteral("export.ofx"));
        steps.run = [=] {
            modExport::ExportOfx(
                path, ExportContext{*household->database, household->ui, household->view});
        };
        steps.check = [=] {
            // Asks for at least 100 bytes a transaction, so 10000 transactions need 1000000 bytes.
            // A file that doesn't exist has size 0 and fails as well.
            household->requireNoMessage();
            if (QFile(path).size() < qint64(size.mainTransactions) * 100)
                throw AppError(QStringLiteral("The export is too short."));
        };
    } else {
        // Reached by balance-pass and by any other name not matched above.
        steps.run = [=] { modImport::UpdateAllBalances(*household->database); };
    }
    return steps;
}
