#include "ExportOfx.h"

#include "AppError.h"
#include "Currency.h"
#include "Recordset.h"
#include "TransactionQueries.h"
#include "UiServices.h"
#include "Variant.h"
#include "ViewState.h"
#include "Windows1252.h"
#include "clsDatabase.h"
#include "clsOpenSave.h"
#include "modCommon.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdio>

namespace modExport {

namespace {

// The header lines; only the two that name the text's encoding differ between the forms.
QByteArray header(bool utf8) {
    return QByteArrayLiteral("OFXHEADER:100\r\n"
                             "DATA:OFXSGML\r\n"
                             "VERSION:102\r\n"
                             "SECURITY:NONE\r\n") +
           (utf8 ? "ENCODING:UTF-8\r\n"
                   "CHARSET:NONE\r\n"
                 : "ENCODING:USASCII\r\n"
                   "CHARSET:1252\r\n") +
           "COMPRESSION:NONE\r\n"
           "OLDFILEUID:NONE\r\n"
           "NEWFILEUID:NONE\r\n"
           "\r\n";
}

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is unused.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Text as the file holds it: Windows-1252 while every character so far has a byte there,
// UTF-8 from the first one that has none. Other readers take either form, but not the
// numeric entities a code page would need for the rest.
struct FileText {
    QByteArray bytes;
    bool utf8 = false;
};

// Only bytes the code page defines were written, so they decode back exactly.
void switchToUtf8(FileText& text) {
    text.bytes = Windows1252::Decode(text.bytes).toUtf8();
    text.utf8 = true;
}

// The five bytes Windows-1252 leaves unused do not count as a fit for the control codes
// that share their numbers: decoders such as iconv refuse them, and with them the rest of
// the line, which is the whole body. Control codes below 0x80 are the same in both forms.
void appendText(FileText& out, QStringView text) {
    if (out.utf8) {
        out.bytes += text.toUtf8();
        return;
    }
    // Written in place: a character takes one byte.
    qsizetype used = out.bytes.size();
    out.bytes.resize(used + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            out.bytes.data()[used++] = char(unit);
            continue;
        }
        const auto high = std::find(Windows1252High.begin(), Windows1252High.end(), unit);
        if (high == Windows1252High.end()) {
            out.bytes.resize(used);
            switchToUtf8(out);
            out.bytes += text.mid(i).toUtf8();
            return;
        }
        out.bytes.data()[used++] = char(0x80 + (high - Windows1252High.begin()));
    }
    out.bytes.resize(used);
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

void appendBlock(FileText& out, const Recordset& rs, const Columns& columns, qint32 position,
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
    out.bytes += "<STMTTRN><TRNTYPE>";
    out.bytes += type;
    out.bytes += "<DTPOSTED>";
    appendTimestamp(out.bytes, rs.Value(columns.postDate).toDateTime());
    out.bytes += zoneSuffix;
    out.bytes += "<TRNAMT>";
    out.bytes += amount.toPlainText().toLatin1();
    out.bytes += "<FITID>";
    if (fitid.isEmpty() || sharedFitids.contains(fitid.toText())) {
        out.bytes += "OVTW";
        out.bytes += QByteArray::number(position);
    } else {
        appendText(out, escaped(fitid));
    }
    if (!checkID.isEmpty()) {
        out.bytes += "<CHECKNUM>";
        appendText(out, escaped(checkID));
    }
    out.bytes += "<NAME>";
    appendText(out, escaped(rs.Value(columns.description)));
    out.bytes += "<MEMO>";
    appendText(out, escaped(rs.Value(columns.payeeName)));
    out.bytes += "</STMTTRN>";
}

// The blocks are converted as they are made, so that the statement of a large account is
// held once, not as text and again as bytes.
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
    FileText blocks;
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
        QStringLiteral("<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO") +
        QStringLiteral("</STATUS><DTSERVER>") + serverTime + zoneSuffix +
        QStringLiteral("<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS>"
                       "<TRNUID>0<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>") +
        context.currency + QStringLiteral("<BANKACCTFROM><BANKID>000000000<ACCTID>") +
        escaped(accountID) +
        QStringLiteral("<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>") + start +
        zoneSuffix + QStringLiteral("<DTEND>") + end + zoneSuffix;
    // Digits and tags only, the same in either form.
    const QByteArray tail =
        (QStringLiteral("</BANKTRANLIST><LEDGERBAL><BALAMT>") + balance.toPlainText() +
         QStringLiteral("<DTASOF>") + balanceTime + zoneSuffix +
         QStringLiteral("</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n"))
            .toLatin1();
    FileText front;
    appendText(front, head);
    if (front.utf8 != blocks.utf8)
        switchToUtf8(front.utf8 ? blocks : front);
    const QByteArray lines = header(blocks.utf8);

    QByteArray document;
    document.reserve(lines.size() + front.bytes.size() + blocks.bytes.size() + tail.size());
    document += lines;
    document += front.bytes;
    document += blocks.bytes;
    blocks.bytes.clear();
    document += tail;
    return document;
}

void reportFailure(UiServices& ui, const QString& path, const QString& reason) {
    ui.MessageBox(
        QCoreApplication::translate("ExportOfx", "The statement could not be exported to %1:\n%2")
            .arg(path, reason),
        UiServices::Icon::Exclamation);
}

} // namespace

void ExportFile(const ExportContext& context) {
    QString fileName;
    {
        clsOpenSave dialog(context.ui);
        dialog.SetFlags(clsOpenSave::PathMustExist | clsOpenSave::OverwritePrompt |
                        clsOpenSave::HideReadOnly);
        dialog.SetFilter(QCoreApplication::translate("ExportOfx", "Open Financial Exchange") +
                         QStringLiteral("|*.ofx"));
        dialog.SetDialogTitle(QCoreApplication::translate("ExportOfx", "Export"));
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
