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
void appendWindows1252(QByteArray& bytes, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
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

QString timestamp(const QDateTime& value) {
    // Written digit by digit: QDateTime::toString takes most of an export's time.
    if (!value.isValid())
        return QString();
    const QDate date = value.date();
    const QTime time = value.time();
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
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

    // Appended piece by piece into one buffer: each "+" of a long chain would copy.
    QString block;
    block.reserve(256);
    block += QLatin1String("<STMTTRN><TRNTYPE>");
    block += type;
    block += QLatin1String("<DTPOSTED>");
    block += timestamp(rs.Value(QStringLiteral("PostDate")).toDateTime());
    block += zoneSuffix;
    block += QLatin1String("<TRNAMT>");
    block += amount.toPlainText();
    block += QLatin1String("<FITID>");
    block += fitid.isEmpty() ? QStringLiteral("OVTW") + QString::number(position) : escaped(fitid);
    if (!checkID.isEmpty()) {
        block += QLatin1String("<CHECKNUM>");
        block += escaped(checkID);
    }
    block += QLatin1String("<NAME>");
    block += escaped(rs.Value(QStringLiteral("Description")));
    block += QLatin1String("<MEMO>");
    block += escaped(rs.Value(QStringLiteral("PayeeName")));
    block += QLatin1String("</STMTTRN>");
    return block;
}

// The document in Windows-1252; the blocks are converted as they are made, so that the
// statement of a large account is held once, not as text and again as bytes.
QByteArray statement(const ExportContext& context) {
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
    QByteArray blocks;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QDateTime postDate = rs.Value(QStringLiteral("PostDate")).toDateTime();
        earliest = qMin(earliest, postDate);
        latest = qMax(latest, postDate);
        balance = balance + rs.Value(QStringLiteral("Amount")).toCurrency();
        ++counter;
        appendWindows1252(blocks, transactionBlock(rs, counter, zoneSuffix));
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
