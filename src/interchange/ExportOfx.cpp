#include "ExportOfx.h"

#include "AppError.h"
#include "Currency.h"
#include "Recordset.h"
#include "UiServices.h"
#include "Variant.h"
#include "ViewState.h"
#include "clsDatabase.h"
#include "clsOpenSave.h"
#include "modCommon.h"

#include <QSaveFile>
#include <algorithm>
#include <array>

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
QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
            bytes.append(char(codePoint));
            continue;
        }
        const auto high = std::find(Windows1252High.begin(), Windows1252High.end(), codePoint);
        if (high != Windows1252High.end())
            bytes.append(char(0x80 + (high - Windows1252High.begin())));
        else
            bytes.append("&#" + QByteArray::number(quint32(codePoint)) + ';');
    }
    return bytes;
}

// An SGML reader takes "<" as the start of a tag, so text values carry entities instead.
QString escaped(const Variant& value) {
    QString text = value.toText();
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

QString timestamp(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString transactionBlock(const Recordset& rs, qint32 position, const QString& zoneSuffix) {
    const Variant checkID = rs.Value(QStringLiteral("CheckID"));
    const Currency amount = rs.Value(QStringLiteral("Amount")).toCurrency();
    const Variant fitid = rs.Value(QStringLiteral("FITID"));

    QString type = QStringLiteral("FEE");
    if (!checkID.isEmpty())
        type = QStringLiteral("CHECK");
    else if (amount > Currency())
        type = QStringLiteral("CREDIT");

    QString block =
        QStringLiteral("<STMTTRN><TRNTYPE>") + type + QStringLiteral("<DTPOSTED>") +
        timestamp(rs.Value(QStringLiteral("PostDate")).toDateTime()) + zoneSuffix +
        QStringLiteral("<TRNAMT>") + amount.toPlainText() + QStringLiteral("<FITID>") +
        (fitid.isEmpty() ? QStringLiteral("OVTW") + QString::number(position) : escaped(fitid));
    if (!checkID.isEmpty())
        block += QStringLiteral("<CHECKNUM>") + escaped(checkID);
    block += QStringLiteral("<NAME>") + escaped(rs.Value(QStringLiteral("Description"))) +
             QStringLiteral("<MEMO>") + escaped(rs.Value(QStringLiteral("PayeeName"))) +
             QStringLiteral("</STMTTRN>");
    return block;
}

QString statement(const ExportContext& context) {
    const QString accountID = context.view.AccountID();
    Recordset rs;
    context.database.Fill(rs,
                          QStringLiteral("select * from Trans where AccountID = '") +
                              clsDatabase::ToSqlString(accountID) + QStringLiteral("'"),
                          true);

    const qint32 offsetHours = modCommon::GetUtcOffsetHours(context.zone, context.now());
    const QString zoneSuffix = u'[' + QString::number(offsetHours) + u']';

    const QDateTime zeroDate(Variant::zeroDate(), QTime(0, 0), Qt::UTC);
    QDateTime earliest = zeroDate;
    if (!rs.IsEOF())
        earliest = rs.Value(QStringLiteral("PostDate")).toDateTime();
    QDateTime latest = zeroDate;
    Currency balance;
    qint32 counter = 0;
    QString blocks;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QDateTime postDate = rs.Value(QStringLiteral("PostDate")).toDateTime();
        earliest = qMin(earliest, postDate);
        latest = qMax(latest, postDate);
        balance = balance + rs.Value(QStringLiteral("Amount")).toCurrency();
        ++counter;
        blocks += transactionBlock(rs, counter, zoneSuffix);
    }
    rs.Close();

    const QString serverTime = timestamp(context.now().toTimeZone(context.zone));
    const QString start = timestamp(earliest);
    const QString end = timestamp(latest);
    const QString balanceTime = timestamp(context.now().toTimeZone(context.zone));

    return Header + QStringLiteral("<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO") +
           QStringLiteral("</STATUS><DTSERVER>") + serverTime + zoneSuffix +
           QStringLiteral("<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS>"
                          "<TRNUID>0<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD"
                          "<BANKACCTFROM><BANKID>000000000<ACCTID>") +
           escaped(accountID) +
           QStringLiteral("<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>") + start +
           zoneSuffix + QStringLiteral("<DTEND>") + end + zoneSuffix + blocks +
           QStringLiteral("</BANKTRANLIST><LEDGERBAL><BALAMT>") + balance.toPlainText() +
           QStringLiteral("<DTASOF>") + balanceTime + zoneSuffix +
           QStringLiteral("</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n");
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
        document = toWindows1252(statement(context));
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
