#pragma once

#include "DataFixture.h"
#include "ImportContext.h"
#include "ImportHost.h"
#include "ImportReport.h"
#include "Recordset.h"
#include "ScriptedUi.h"
#include "clsDatabase.h"
#include "modImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// The window as a test sees it: records what the import did to it, and answers the
// account question with a script.
class RecordingHost : public ImportHost {
public:
    explicit RecordingHost(const ScriptedUi& ui) : mUi(ui) {}

    QString status = QStringLiteral("Select an item to work with.");
    bool enabled = true;
    QStringList statusHistory;
    QList<bool> enabledHistory;
    int refreshes = 0;
    // The busy count and the enabled state when the view was refreshed.
    QList<int> refreshBusy;
    QList<bool> refreshEnabled;
    QList<TreeSelection> treeRebuilds;
    // What the account question saw: the status text and the busy count while it was up.
    QStringList askedStatus;
    QList<int> askedBusy;
    QStringList askedAccounts;
    // The answer to the account question; cancelled when unset.
    std::function<bool(QString&)> answer;
    // The CSV files asked about, and the answer: cancelled when unset.
    QList<QByteArray> csvAsked;
    std::function<bool(CsvMapping&, QString&)> csvAnswer;
    // The progress shown (done, total) and how often the bar was taken away.
    QList<std::pair<qsizetype, qsizetype>> progress;
    int progressHidden = 0;
    // The summaries shown, the enabled state and the bar's count of hides when each came,
    // and the report of the last.
    QStringList summaries;
    QList<bool> summaryEnabled;
    QList<int> summaryHidden;
    modImport::ImportReport report;

    QString StatusText() const override { return status; }
    void SetStatusText(const QString& text) override {
        status = text;
        statusHistory << text;
    }
    void SetWindowEnabled(bool on) override {
        enabled = on;
        enabledHistory << on;
    }
    void RefreshView() override {
        ++refreshes;
        refreshBusy << mUi.busy;
        refreshEnabled << enabled;
    }
    void RebuildTree(TreeSelection keep) override { treeRebuilds << keep; }
    bool SelectAccount(QString& accountID) override {
        askedStatus << status;
        askedBusy << mUi.busy;
        askedAccounts << accountID;
        return answer ? answer(accountID) : false;
    }
    bool MapCsv(const QByteArray& bytes, CsvMapping& mapping, QString& accountID) override {
        csvAsked << bytes;
        return csvAnswer ? csvAnswer(mapping, accountID) : false;
    }
    void ShowProgress(qsizetype done, qsizetype total) override {
        progress << std::pair{done, total};
    }
    void HideProgress() override { ++progressHidden; }
    void ShowImportSummary(const QString& text, const modImport::ImportReport& shown) override {
        summaries << text;
        summaryEnabled << enabled;
        summaryHidden << progressHidden;
        report = shown;
    }

private:
    const ScriptedUi& mUi;
};

// A program folder with an empty database (or a copy of the given database file),
// scripted answers, a recording window and a folder for statement files.
class ImportFixture {
public:
    explicit ImportFixture(const QByteArray& databaseFile = QByteArray()) {
        if (databaseFile.isEmpty()) {
            mFolder.createCurrent();
        } else {
            QFile file(mFolder.databasePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(databaseFile) != databaseFile.size())
                throw AppError(QStringLiteral("cannot write ") + mFolder.databasePath());
        }
        database = std::make_unique<clsDatabase>(mFolder.path(), view);
    }

    FixedViewState view;
    std::unique_ptr<clsDatabase> database;
    ScriptedUi ui;
    RecordingHost host{ui};

    ImportContext context() { return ImportContext{*database, ui, view, {}}; }

    QString filePath(const QString& name) const { return mFiles.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QString path = filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw AppError(QStringLiteral("cannot write ") + path);
        return path;
    }

    static QByteArray readBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A copy of a statement fixture of tests/data/statements, so that the import may
    // rewrite it.
    QString copyStatement(const QString& fixture, const QString& as = QString()) const {
        return writeFile(as.isEmpty() ? fixture : as,
                         readBytes(QStringLiteral(OTW_TEST_DATA "/statements/") + fixture));
    }

    // File > Import with the file chosen in the file dialog.
    void importFile(const QString& path) {
        ui.fileChoices << UiServices::FileChoice{path, 1};
        ImportContext run = context();
        modImport::ImportFile(host, run);
    }

    // The account question answered by creating the account with the statement's
    // identifier (or "New" when it has none).
    void answerByCreating(const QString& type = QStringLiteral("Bank")) {
        host.answer = [this, type](QString& accountID) {
            if (accountID.isEmpty())
                accountID = QStringLiteral("New");
            addAccount(accountID, QStringLiteral("Imported"), type);
            return true;
        };
    }

    void addAccount(const QString& id, const QString& description,
                    const QString& type = QStringLiteral("Bank")) {
        database->Execute(
            QStringLiteral("INSERT INTO Account (AccountID, Description, Type) VALUES (?, ?, ?)"),
            {id, description, type});
    }

    qint64 count(const QString& sql, const QList<Variant>& params = {}) {
        Recordset rs;
        database->Fill(rs, sql, true, params);
        const qint64 n = rs.Value(0).toInt64();
        rs.Close();
        return n;
    }
    // The accounts as "AccountID|Description|Type", in the order they were made.
    QStringList accounts() {
        QStringList rows;
        Recordset rs;
        database->Fill(
            rs,
            QStringLiteral("SELECT AccountID, Description, Type FROM Account ORDER BY Sequence"),
            true);
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(0).toText() + u'|' + rs.Value(1).toText() + u'|' +
                        rs.Value(2).toText();
        rs.Close();
        return rows;
    }
    qint64 transactionCount(const QString& account) {
        return count(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE AccountID = ?"), {account});
    }
    Currency transactionSum(const QString& account) {
        Recordset rs;
        database->Fill(rs,
                       QStringLiteral("SELECT SUM(Amount) AS Total FROM Trans WHERE AccountID = ?"),
                       true, {account});
        const Variant total = rs.Value(0);
        rs.Close();
        return total.isNull() ? Currency() : total.toCurrency();
    }
    // The account's transactions in the order they were stored.
    struct Row {
        QString fitid, checkID, description, notes, category;
        qint32 year = 0, period = 0, sequence = 0;
        QDate postDate;
        Currency amount;
    };
    QList<Row> transactions(const QString& account) {
        QList<Row> rows;
        Recordset rs;
        database->Fill(rs,
                       QStringLiteral("SELECT FITID, CheckID, Description, PayeeName, Category, "
                                      "Year, Period, Sequence, PostDate, Amount FROM Trans WHERE "
                                      "AccountID = ? ORDER BY Sequence"),
                       true, {account});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Row row;
            row.fitid = rs.Value(0).toText();
            row.checkID = rs.Value(1).toText();
            row.description = rs.Value(2).toText();
            row.notes = rs.Value(3).toText();
            row.category = rs.Value(4).toText();
            row.year = rs.Value(5).toLong();
            row.period = rs.Value(6).toLong();
            row.sequence = rs.Value(7).toLong();
            row.postDate = rs.Value(8).isNull() ? QDate() : rs.Value(8).toDate();
            row.amount = rs.Value(9).isNull() ? Currency() : rs.Value(9).toCurrency();
            rows << row;
        }
        rs.Close();
        return rows;
    }
    // Every row of the five tables as "Table|value|value|...", to show what an import
    // changed.
    QStringList dump() {
        QStringList rows;
        for (const char* table : {"Account", "Trans", "Budget", "Investment", "Loan"}) {
            Recordset rs;
            database->Fill(rs, QStringLiteral("SELECT * FROM ") + QLatin1String(table), true);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QString row = QLatin1String(table);
                for (int field = 0; field < rs.FieldCount(); ++field)
                    row += u'|' + rs.Value(field).toText();
                rows << row;
            }
        }
        return rows;
    }
    // The tables, indexes and triggers with their SQL.
    QStringList schema() {
        QStringList items;
        Recordset rs;
        database->Fill(rs,
                       QStringLiteral("SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM "
                                      "sqlite_master ORDER BY type, name"),
                       true);
        for (; !rs.IsEOF(); rs.MoveNext())
            items << rs.Value(0).toText();
        return items;
    }
    QByteArray databaseBytes() const { return mFolder.databaseBytes(); }

    QStringList messageTexts() const {
        QStringList texts;
        for (const ScriptedUi::Message& message : ui.messages)
            texts << message.text;
        return texts;
    }

private:
    ProgramFolder mFolder;
    QTemporaryDir mFiles;
};

// An OFX 1.0.2 statement of one account around the given transactions.
inline QByteArray ofxStatement(const QByteArray& transactions,
                               const QByteArray& account = QByteArrayLiteral("12345")) {
    return QByteArrayLiteral("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
                             "ENCODING:USASCII\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\n"
                             "OLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\r\n<BANKMSGSRSV1>"
                             "\r\n<STMTTRNRS>\r\n<STMTRS>\r\n<CURDEF>USD\r\n<BANKACCTFROM>\r\n"
                             "<BANKID>123\r\n<ACCTID>") +
           account +
           QByteArrayLiteral("\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n") +
           transactions +
           QByteArrayLiteral("</BANKTRANLIST>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n"
                             "</OFX>\r\n");
}

// One transaction aggregate with the usual elements.
inline QByteArray stmttrn(const QByteArray& fitid, const QByteArray& amount,
                          const QByteArray& posted = QByteArrayLiteral("20060305120000"),
                          const QByteArray& name = QByteArrayLiteral("Shop"),
                          const QByteArray& more = QByteArray()) {
    return QByteArrayLiteral("<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>") + posted +
           QByteArrayLiteral("\r\n<TRNAMT>") + amount + QByteArrayLiteral("\r\n<FITID>") + fitid +
           QByteArrayLiteral("\r\n<NAME>") + name + QByteArrayLiteral("\r\n") + more +
           QByteArrayLiteral("</STMTTRN>\r\n");
}

inline Currency amountOf(const char* text) {
    return *Currency::fromPlainText(QString::fromLatin1(text));
}
