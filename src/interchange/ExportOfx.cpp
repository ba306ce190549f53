#include "ExportOfx.h"

#include "AppError.h"
#include "Currency.h"
#include "Recordset.h"
#include "TransactionQueries.h"
#include "UiServices.h"
#include "Variant.h"
#include "ViewState.h"
#include "clsDatabase.h"
#include "clsOpenSave.h"
#include "modCommon.h"

#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdio>

namespace modExport {

namespace {

const QString Header = QStringLiteral("OFXHEADER:100\r\n"
                                      "DATA:OFXSGML\r\n"
                                      "VERSION:102\r\n"
                                      "SECURITY:NONE\r\n"
                                      "ENCODING:USASCII\r\n"
                                      "CHARSET:1252\r\n"
                                      "COMPRESSION:NONE\r\n"
                                      "OLDFILEUID:NONE\r\n"
                                      "NEWFILEUID:NONE\r\n"
                                      "\r\n");

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is unused.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The header declares CHARSET:1252; characters that code page lacks become numeric entities.
void appendWindows1252(QByteArray& bytes, QStringView text) {
    // Written in place: a character takes one byte unless it becomes an entity.
    qsizetype used = bytes.size();
    bytes.resize(used + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text.at(i).unicode();
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
            bytes.data()[used++] = char(codePoint);
            continue;
        }
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const auto high = std::find(Windows1252High.begin(), Windows1252High.end(), codePoint);
        if (high != Windows1252High.end()) {
            bytes.data()[used++] = char(0x80 + (high - Windows1252High.begin()));
            continue;
        }
        const QByteArray entity = "&#" + QByteArray::number(quint32(codePoint)) + ';';
        bytes.resize(bytes.size() + entity.size());
        std::copy(entity.begin(), entity.end(), bytes.data() + used);
        used += entity.size();
    }
    bytes.resize(used);
}

// An SGML reader takes "<" as the start of a tag, so text values carry entities instead.
QString escaped(const Variant& value) {
    QString text = value.toText();
    if (!text.contains(u'&') && !text.contains(u'<') && !text.contains(u'>'))
        return text;
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

// A number from 0 up, with leading zeros to count digits (at most 4).
void appendDigits(QByteArray& bytes, int number, int count) {
    char digits[4];
    for (int i = count - 1; i >= 0; --i, number /= 10)
        digits[i] = char('0' + number % 10);
    bytes.append(digits, count);
}

// YYYYMMDDHHMMSS, nothing for an invalid value. Written digit by digit: formatting took
// most of an export's time.
void appendTimestamp(QByteArray& bytes, const QDateTime& value) {
    if (!value.isValid())
        return;
    const QDate date = value.date();
    const QTime time = value.time();
    if (date.year() < 0 || date.year() > 9999) {
        char year[16];
        bytes.append(year, std::snprintf(year, sizeof year, "%04d", date.year()));
    } else {
        appendDigits(bytes, date.year(), 4);
    }
    for (const int number : {date.month(), date.day(), time.hour(), time.minute(), time.second()})
        appendDigits(bytes, number, 2);
}

QString timestamp(const QDateTime& value) {
    QByteArray bytes;
    appendTimestamp(bytes, value);
    return QString::fromLatin1(bytes);
}

// Where the fields an export writes sit in the row set, found by name once.
struct Columns {
    int checkID, amount, fitid, postDate, description, payeeName;
};

void appendBlock(QByteArray& bytes, const Recordset& rs, const Columns& columns, qint32 position,
                 const QByteArray& zoneSuffix, const QSet<QString>& sharedFitids) {
    const Variant checkID = rs.Value(columns.checkID);
    const Currency amount = rs.Value(columns.amount).toCurrency();
    const Variant fitid = rs.Value(columns.fitid);

    const char* type = "FEE";
    if (!checkID.isEmpty())
        type = "CHECK";
    else if (amount > Currency())
        type = "CREDIT";

    // The fixed pieces are ASCII and go in as they are; only stored text is converted.
    bytes += "<STMTTRN><TRNTYPE>";
    bytes += type;
    bytes += "<DTPOSTED>";
    appendTimestamp(bytes, rs.Value(columns.postDate).toDateTime());
    bytes += zoneSuffix;
    bytes += "<TRNAMT>";
    bytes += amount.toPlainText().toLatin1();
    bytes += "<FITID>";
    if (fitid.isEmpty() || sharedFitids.contains(fitid.toText())) {
        bytes += "OVTW";
        bytes += QByteArray::number(position);
    } else {
        appendWindows1252(bytes, escaped(fitid));
    }
    if (!checkID.isEmpty()) {
        bytes += "<CHECKNUM>";
        appendWindows1252(bytes, escaped(checkID));
    }
    bytes += "<NAME>";
    appendWindows1252(bytes, escaped(rs.Value(columns.description)));
    bytes += "<MEMO>";
    appendWindows1252(bytes, escaped(rs.Value(columns.payeeName)));
    bytes += "</STMTTRN>";
}

// The document in Windows-1252; the blocks are converted as they are made, so that the
// statement of a large account is held once, not as text and again as bytes.
QByteArray statement(const ExportContext& context) {
    const QString accountID = context.view.AccountID();
    // All rows of one QIF import share one FITID, and an importer that skips known ids
    // would keep only the first of them.
    const QSet<QString> shared = TransactionQueries::SharedFitids(context.database, accountID);
    Recordset rs;
    TransactionQueries::OpenOfAccount(context.database, rs, accountID);

    const qint32 offsetHours = modCommon::GetUtcOffsetHours(context.zone, context.now());
    const QString zoneSuffix = u'[' + QString::number(offsetHours) + u']';
    const QByteArray zoneBytes = zoneSuffix.toLatin1();
    const Columns columns{
        rs.FieldIndex(QStringLiteral("CheckID")),     rs.FieldIndex(QStringLiteral("Amount")),
        rs.FieldIndex(QStringLiteral("FITID")),       rs.FieldIndex(QStringLiteral("PostDate")),
        rs.FieldIndex(QStringLiteral("Description")), rs.FieldIndex(QStringLiteral("PayeeName"))};

    const QDateTime zeroDate(Variant::zeroDate(), QTime(0, 0), Qt::UTC);
    QDateTime earliest = zeroDate;
    if (!rs.IsEOF())
        earliest = rs.Value(columns.postDate).toDateTime();
    QDateTime latest = zeroDate;
    Currency balance;
    qint32 counter = 0;
    QByteArray blocks;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QDateTime postDate = rs.Value(columns.postDate).toDateTime();
        earliest = qMin(earliest, postDate);
        latest = qMax(latest, postDate);
        balance = balance + rs.Value(columns.amount).toCurrency();
        ++counter;
        appendBlock(blocks, rs, columns, counter, zoneBytes, shared);
    }
    rs.Close();

    const QString serverTime = timestamp(context.now().toTimeZone(context.zone));
    const QString start = timestamp(earliest);
    const QString end = timestamp(latest);
    const QString balanceTime = timestamp(context.now().toTimeZone(context.zone));

    const QString head =
        Header + QStringLiteral("<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO") +
        QStringLiteral("</STATUS><DTSERVER>") + serverTime + zoneSuffix +
        QStringLiteral("<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS>"
                       "<TRNUID>0<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD"
                       "<BANKACCTFROM><BANKID>000000000<ACCTID>") +
        escaped(accountID) +
        QStringLiteral("<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>") + start +
        zoneSuffix + QStringLiteral("<DTEND>") + end + zoneSuffix;
    const QString tail =
        QStringLiteral("</BANKTRANLIST><LEDGERBAL><BALAMT>") + balance.toPlainText() +
        QStringLiteral("<DTASOF>") + balanceTime + zoneSuffix +
        QStringLiteral("</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n");
    QByteArray document;
    document.reserve(head.size() + blocks.size() + tail.size());
    appendWindows1252(document, head);
    document += blocks;
    blocks.clear();
    appendWindows1252(document, tail);
    return document;
}

void reportFailure(UiServices& ui, const QString& path, const QString& reason) {
    ui.MessageBox(QStringLiteral("The statement could not be exported to ") + path +
                      QStringLiteral(":\n") + reason,
                  UiServices::Icon::Exclamation);
}

} // namespace

void ExportFile(const ExportContext& context) {
    QString fileName;
    {
        clsOpenSave dialog(context.ui);
        dialog.SetFlags(clsOpenSave::PathMustExist | clsOpenSave::OverwritePrompt |
                        clsOpenSave::HideReadOnly);
        dialog.SetFilter(QStringLiteral("Open Financial Exchange|*.ofx"));
        dialog.SetDialogTitle(QStringLiteral("Export"));
        dialog.ShowSave();
        fileName = dialog.FileName();
    }
    if (fileName.isEmpty())
        return;
    ExportOfx(fileName, context);
}

void ExportOfx(const QString& path, const ExportContext& context) {
    QByteArray document;
    try {
        document = statement(context);
    } catch (const AppError& error) {
        reportFailure(context.ui, path, error.message());
        return;
    }

    // Written to a temporary file and renamed over the target, so a failure keeps the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() ||
        !file.commit())
        reportFailure(context.ui, path, file.errorString());
}

} // namespace modExport
