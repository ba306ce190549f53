#include "modImport.h"

#include "AccountTypes.h"
#include "AppError.h"
#include "Connection.h"
#include "ImportCsv.h"
#include "ImportOfx.h"
#include "ImportQif.h"
#include "ImportSummary.h"
#include "Recordset.h"
#include "StatementText.h"
#include "UiServices.h"
#include "clsDatabase.h"
#include "clsOpenSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace modImport {

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// A statement of more lines shows the progress of its import.
constexpr qsizetype ProgressFromLines = 2000;

// Runs a step when the scope ends, also when it ends by an exception.
template <typename Step> class AtScopeEnd {
public:
    explicit AtScopeEnd(Step step) : mStep(std::move(step)) {}
    ~AtScopeEnd() { mStep(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Step mStep;
};

// Lines as the driver reads them: up to a CR, a CR LF pair or the end of the text; a
// bare LF does not end a line.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : mBytes(bytes) {}

    std::optional<QByteArray> next() {
        if (mAt >= mBytes.size())
            return std::nullopt;
        qsizetype end = mBytes.indexOf('\r', mAt);
        if (end < 0)
            end = mBytes.size();
        QByteArray line = mBytes.mid(mAt, end - mAt);
        mAt = end + 1;
        if (mAt < mBytes.size() && mBytes.at(mAt) == '\n')
            ++mAt;
        return line;
    }

private:
    const QByteArray& mBytes;
    qsizetype mAt = 0;
};

// How far into a file its recognition looks (64 KB): the header and prologue of any statement
// fit, and a large file costs nothing more.
constexpr qsizetype RecognitionWindow = 65536;

// Whether a text before the first element is an OFX header: the names of its fields, on
// lines or run together, after an optional "!OFX" line that some converters write.
bool isOfxHeader(QByteArrayView text) {
    static constexpr std::array<const char*, 9> Fields = {
        "OFXHEADER:", "DATA:",        "VERSION:",    "SECURITY:",  "ENCODING:",
        "CHARSET:",   "COMPRESSION:", "OLDFILEUID:", "NEWFILEUID:"};
    text = text.trimmed();
    if (text.startsWith("!OFX"))
        text = text.sliced(4).trimmed();
    return text.isEmpty() || std::any_of(Fields.cbegin(), Fields.cend(), [text](const char* field) {
               return text.startsWith(field);
           });
}

// Whether the start of the file is an OFX or OFC statement in any shape banks send: before
// its first element, "<OFX>" or "<OFC>", there is only blank space, an OFX header, XML
// declarations and processing instructions ("<?xml ...?>", "<?OFX ...?>") and comments.
bool startsLikeOfx(QByteArrayView bytes) {
    bytes = bytes.first(qMin(bytes.size(), RecognitionWindow));
    qsizetype at = 0;
    while (at < bytes.size()) {
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.front() != '<') {
            const qsizetype end = rest.indexOf('<');
            if (end < 0 || !isOfxHeader(rest.first(end)))
                return false;
            at += end;
            continue;
        }
        if (rest.startsWith("<OFX>") || rest.startsWith("<OFC>"))
            return true;
        const QByteArrayView closing = rest.startsWith("<!--") ? QByteArrayView("-->")
                                       : rest.startsWith("<?") ? QByteArrayView("?>")
                                                               : QByteArrayView();
        const qsizetype end = closing.isEmpty() ? -1 : rest.indexOf(closing, 2);
        if (end < 0)
            return false;
        at += end + closing.size();
    }
    return false;
}

bool isCsvPath(const QString& path) {
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

bool hasBareLineFeed(const QByteArray& bytes) {
    for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i == 0 || bytes.at(i - 1) != '\r')
            return true;
    }
    return false;
}

QByteArray withCrLf(const QByteArray& bytes) {
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 16 + 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n' && (i == 0 || bytes.at(i - 1) != '\r'))
            out.append('\r');
        out.append(c);
    }
    out.append("\r\n");
    return out;
}

bool pathTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Where the original is kept: its name plus ".org", or ".1.org", ".2.org", ... so that
// an earlier original is never overwritten.
QString asideName(const QString& path) {
    QString aside = path + QStringLiteral(".org");
    for (int n = 1; pathTaken(aside); ++n)
        aside = path + u'.' + QString::number(n) + QStringLiteral(".org");
    return aside;
}

// Replaces or creates a file in one step: it holds all of the bytes or stays as it was.
bool writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                QString& reason) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
        file.setPermissions(permissions) && file.commit())
        return true;
    reason = file.errorString();
    return false;
}

// The descriptions of the accounts the report names.
ImportSummary::AccountNames accountNames(clsDatabase& database, const ImportReport& report) {
    ImportSummary::AccountNames names;
    for (const ImportedPart& part : report.parts) {
        if (names.contains(part.accountID))
            continue;
        Recordset rs;
        database.Fill(rs, QStringLiteral("SELECT Description FROM Account WHERE AccountID = ?"),
                      true, {part.accountID});
        names.insert(part.accountID, rs.IsEOF() ? QString() : rs.Value(0).toText());
        rs.Close();
    }
    return names;
}

} // namespace

QString ImportFile(ImportHost& host, ImportContext& context) {
    QString path;
    {
        clsOpenSave dialog(context.ui);
        dialog.SethWnd(0); // the UI services give the dialog its owner window
        dialog.SetFlags(clsOpenSave::FileMustExist | clsOpenSave::HideReadOnly);
        dialog.SetFilter(
            QCoreApplication::translate("modImport", "All Financial Files") +
            QStringLiteral("|*.ofx;*.qfx;*.qbo;*.ofc;*.qif|") +
            QCoreApplication::translate("modImport", "Comma Separated Values (*.csv)") +
            QStringLiteral("|*.csv|") + QCoreApplication::translate("modImport", "All Files") +
            QStringLiteral("|*.*"));
        path = dialog.GetFileName();
    }
    if (path.isEmpty())
        return path;

    ImportContext run = context;
    // The questions cancelled are counted for the summary, whoever asks them.
    qsizetype declined = 0;
    std::function<bool(QString&)> resolve = context.resolveAccount;
    if (!resolve)
        resolve = [&host, &run](QString& accountID) {
            return ResolveImportAccount(accountID, host, run);
        };
    run.resolveAccount = [resolve, &declined](QString& accountID) {
        if (resolve(accountID))
            return true;
        ++declined;
        return false;
    };
    auto mapCsv = context.mapCsv;
    if (!mapCsv)
        mapCsv = [&host, &run](const QByteArray& bytes, CsvMapping& mapping, QString& accountID) {
            return WhileAsking(host, run, [&] { return host.MapCsv(bytes, mapping, accountID); });
        };
    run.mapCsv = [mapCsv, &declined](const QByteArray& bytes, CsvMapping& mapping,
                                     QString& accountID) {
        if (mapCsv(bytes, mapping, accountID))
            return true;
        ++declined;
        return false;
    };
    if (!run.progress)
        run.progress = [&host](qsizetype done, qsizetype total) {
            if (total > ProgressFromLines)
                host.ShowProgress(done, total);
        };

    const QString statusBefore = host.StatusText();
    host.SetStatusText(QCoreApplication::translate("modImport", "Importing %1...").arg(path));
    host.SetWindowEnabled(false);
    context.ui.SetBusy(true);
    ImportReport report;
    QString summary;
    const AtScopeEnd restore([&] {
        context.ui.SetBusy(false);
        host.HideProgress();
        host.SetStatusText(statusBefore);
        host.SetWindowEnabled(true);
        if (!summary.isEmpty())
            host.ShowImportSummary(summary, report);
    });

    try {
        // A CSV field may hold a line end of its own, which a rewrite would change.
        if (!isCsvPath(path))
            NormalizeLineEndings(path);
        const ImportFormat format = GetImportFormat(path);
        if (format == ImportFormat::NotRecognised) {
            context.ui.MessageBox(
                AboutFile(QCoreApplication::translate("modImport", "Invalid file format."), path),
                UiServices::Icon::Critical);
            summary = ImportSummary::NotRecognised();
            return path;
        }
        {
            // The rows and the balances they change commit together: a crash between the
            // two would leave the balances wrong for good.
            Transaction transaction(context.database.connection());
            if (format == ImportFormat::Ofx)
                report = ImportOfx(path, run);
            else if (format == ImportFormat::Qif)
                report = ImportQif(path, run);
            else
                report = ImportCsv(path, run);
            report.declined = declined;
            UpdateAllBalances(context.database);
            const ImportSummary::AccountNames names = accountNames(context.database, report);
            transaction.commit();
            summary = ImportSummary::Of(report, names);
        }
        host.RefreshView();
    } catch (const AppError& error) {
        // Up to the commit a failure keeps nothing of the import; after it, what the
        // summary says was stored stays.
        if (summary.isEmpty()) {
            report = ImportReport();
            summary = ImportSummary::Failed();
        }
        context.ui.MessageBox(error.message(), UiServices::Icon::Exclamation);
    }
    return path;
}

void NormalizeLineEndings(const QString& path) {
    const QByteArray bytes = StatementText::ReadFile(path);
    if (!hasBareLineFeed(bytes))
        return;
    const QString aside = asideName(path);
    // The original is copied aside first and the file then replaced in one step, so that
    // a crash at any moment leaves the statement under its name, as it was or rewritten.
    const auto permissions = QFileInfo(path).permissions();
    QString reason;
    if (!writeWhole(aside, bytes, permissions, reason))
        throw AppError(QCoreApplication::translate(
                           "modImport", "The file '%1' could not be moved aside to '%2': %3")
                           .arg(path, aside, reason));
    if (!writeWhole(path, withCrLf(bytes), permissions, reason)) {
        QFile::remove(aside);
        throw AppError(QCoreApplication::translate(
                           "modImport", "The file '%1' could not be rewritten with CR LF line "
                                        "endings: %2")
                           .arg(path, reason));
    }
}

ImportFormat GetImportFormat(const QString& path) {
    QByteArray bytes = StatementText::ReadFile(path);
    if (bytes.startsWith(ByteOrderMark))
        bytes.remove(0, ByteOrderMark.size());
    LineReader lines(bytes);
    QByteArray first;
    while (const std::optional<QByteArray> line = lines.next()) {
        if (!line->isEmpty()) {
            first = *line;
            break;
        }
    }
    if (path.right(4).toUpper() == u".QIF")
        return ImportFormat::Qif;
    if (isCsvPath(path))
        return ImportFormat::Csv;
    // The header of OFX 1.0.2 as it has always been read; every other shape after it.
    if (first == "OFXHEADER:100") {
        const std::optional<QByteArray> data = lines.next();
        const std::optional<QByteArray> version = data ? lines.next() : std::nullopt;
        if (version && *version == "VERSION:102")
            return ImportFormat::Ofx;
    }
    if (first.startsWith("<OFC>"))
        return ImportFormat::Ofx;
    return startsLikeOfx(bytes) ? ImportFormat::Ofx : ImportFormat::NotRecognised;
}

QString AboutFile(const QString& message, const QString& path) {
    return message + QStringLiteral("\n\n") +
           QCoreApplication::translate("modImport", "File: %1").arg(QDir::toNativeSeparators(path));
}

void UpdateAllBalances(clsDatabase& database) {
    QList<std::pair<QString, QString>> accounts;
    Recordset rs;
    database.Fill(rs, QStringLiteral("SELECT AccountID, Type FROM Account"), true);
    for (; !rs.IsEOF(); rs.MoveNext())
        accounts.append({rs.Value(QStringLiteral("AccountID")).toText(),
                         rs.Value(QStringLiteral("Type")).toText()});
    rs.Close();
    Transaction transaction(database.connection());
    for (const auto& [id, type] : std::as_const(accounts)) {
        // UpdateBalance reads an empty account as the view's own, so such a row is left.
        if (id.isEmpty())
            continue;
        ViewKind view = ViewFromAccountType(type);
        QString account = id;
        database.UpdateBalance(view, account);
    }
    transaction.commit();
}

bool ResolveImportAccount(QString& accountID, ImportHost& host, ImportContext& context) {
    // RowExists takes its filter as text only, so the identifier is quoted into it.
    if (!accountID.isEmpty() &&
        context.database.RowExists(QStringLiteral("Account"),
                                   QStringLiteral("AccountID = '") +
                                       clsDatabase::ToSqlString(accountID) + u'\''))
        return true;
    return WhileAsking(host, context, [&] { return host.SelectAccount(accountID); });
}

bool WhileAsking(ImportHost& host, ImportContext& context, const std::function<bool()>& ask) {
    const QString statusBefore = host.StatusText();
    host.SetStatusText(QCoreApplication::translate("modImport", "Ready"));
    context.ui.SetBusy(false);
    const AtScopeEnd restore([&] {
        context.ui.SetBusy(true);
        host.SetStatusText(statusBefore);
    });
    return ask();
}

} // namespace modImport
