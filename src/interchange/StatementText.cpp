#include "StatementText.h"

#include "AppError.h"
#include "Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace StatementText {

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// Whether the header block (the text before the first tag, comments passed over) declares
// UTF-8, on lines of their own, on one line or run together.
bool headerSaysUtf8(const QByteArray& bytes) {
    const QByteArrayView start = QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 4096));
    qsizetype end = start.indexOf('<');
    while (end >= 0 && start.sliced(end).startsWith("<!--")) {
        const qsizetype close = start.indexOf("-->", end);
        end = close < 0 ? -1 : start.indexOf('<', close);
    }
    const QByteArray header = start.first(end < 0 ? start.size() : end).toByteArray().toUpper();
    return header.contains("ENCODING:UTF-8") || header.contains("CHARSET:UTF-8");
}

// An OFX 2 file's XML form: a start, after blank space, of "<?xml" or "<?OFX".
bool isXml(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size() && QChar::isSpace(uchar(bytes.at(at))))
        ++at;
    const QByteArrayView rest = QByteArrayView(bytes).sliced(at);
    return rest.startsWith("<?xml") || rest.startsWith("<?OFX");
}

// The encoding the XML declaration names, upper case; empty when it names none.
QByteArray declaredEncoding(const QByteArray& bytes) {
    const qsizetype start = bytes.indexOf("<?xml");
    const qsizetype end = start < 0 ? -1 : bytes.indexOf("?>", start);
    if (end < 0)
        return {};
    const QByteArray declaration = bytes.mid(start, end - start);
    qsizetype at = declaration.indexOf("encoding");
    at = at < 0 ? -1 : declaration.indexOf('=', at);
    if (at < 0)
        return {};
    const QByteArray value = declaration.mid(at + 1).trimmed();
    if (value.isEmpty() || (value.front() != '"' && value.front() != '\''))
        return {};
    const qsizetype close = value.indexOf(value.front(), 1);
    return close < 0 ? QByteArray() : value.mid(1, close - 1).trimmed().toUpper();
}

// UTF-8 when the bytes are valid UTF-8, else Windows-1252, the encoding of most others.
QString decodeUtf8OrWindows1252(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? Windows1252::Decode(bytes) : text;
}

// The text of an XML file in the encoding it declares.
QString decodeXml(const QByteArray& bytes) {
    const QByteArray encoding = declaredEncoding(bytes);
    if (encoding == "UTF-8" || encoding == "UTF8")
        return QString::fromUtf8(bytes);
    if (encoding == "ISO-8859-1" || encoding == "ISO8859-1" || encoding == "LATIN1")
        return QString::fromLatin1(bytes);
    if (encoding == "WINDOWS-1252" || encoding == "CP1252")
        return Windows1252::Decode(bytes);
    // US-ASCII (which fits either), none, or one this reader does not know.
    return decodeUtf8OrWindows1252(bytes);
}

// The character a numeric entity's digits stand for; none when they stand for nothing.
std::optional<QString> numericEntity(QStringView digits) {
    bool ok = false;
    const bool hex = digits.startsWith(u'x') || digits.startsWith(u'X');
    const QStringView number = hex ? digits.mid(1) : digits;
    if (number.isEmpty() || number.size() > 8)
        return std::nullopt;
    for (QChar ch : number) {
        const bool decimal = ch >= u'0' && ch <= u'9';
        const bool letter = (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
        if (!decimal && !(hex && letter))
            return std::nullopt;
    }
    const uint code = number.toUInt(&ok, hex ? 16 : 10);
    if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    const char32_t point = code;
    return QString::fromUcs4(&point, 1);
}

} // namespace

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(
            QCoreApplication::translate("StatementText", "The file '%1' could not be opened: %2")
                .arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(
            QCoreApplication::translate("StatementText", "The file '%1' could not be read: %2")
                .arg(path, file.errorString()));
    return bytes;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    return Windows1252::Decode(bytes);
}

QString Decode(const QByteArray& bytes) {
    QString text;
    if (bytes.startsWith(ByteOrderMark))
        text = QString::fromUtf8(bytes.mid(ByteOrderMark.size()));
    else if (isXml(bytes))
        text = decodeXml(bytes);
    else if (headerSaysUtf8(bytes))
        text = QString::fromUtf8(bytes);
    else
        text = DecodeWindows1252(bytes);
    // A NUL is nobody's text, and it would end the SQL text of a statement it was quoted into.
    return text.remove(QChar(u'\0'));
}

QString DecodeEntities(const QString& text) {
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    while (amp >= 0) {
        const qsizetype semicolon = text.indexOf(u';', amp + 1);
        if (semicolon < 0)
            break;
        // Entity names are short; a far semicolon belongs to something else.
        if (semicolon - amp > 10) {
            amp = text.indexOf(u'&', amp + 1);
            continue;
        }
        const QStringView name = QStringView(text).mid(amp + 1, semicolon - amp - 1);
        std::optional<QString> replacement;
        if (name == u"amp")
            replacement = QStringLiteral("&");
        else if (name == u"lt")
            replacement = QStringLiteral("<");
        else if (name == u"gt")
            replacement = QStringLiteral(">");
        else if (name == u"quot")
            replacement = QStringLiteral("\"");
        else if (name == u"apos")
            replacement = QStringLiteral("'");
        else if (name.startsWith(u'#'))
            replacement = numericEntity(name.mid(1));
        if (replacement) {
            out += QStringView(text).mid(done, amp - done);
            out += *replacement;
            done = semicolon + 1;
        }
        amp = text.indexOf(u'&', replacement ? done : amp + 1);
    }
    out += QStringView(text).mid(done);
    return out;
}

std::optional<Currency> ReadOfxAmount(const QString& text, const QLocale& locale) {
    QString plain = text.trimmed();
    const qsizetype points = plain.count(u'.') + plain.count(u',');
    if (points <= 1) {
        plain.replace(u',', u'.');
        if (const auto amount = Currency::fromPlainText(plain))
            return amount->isEntry() ? amount : std::nullopt;
    }
    return Currency::parse(text, locale);
}

std::optional<QString> PlainNumber(const QString& text, const QLocale& locale) {
    QString ungrouped;
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    const QString minus = locale.negativeSign();
    if (rest.startsWith(u'-') || rest.startsWith(u'+')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    } else if (!minus.isEmpty() && rest.startsWith(minus)) {
        negative = true;
        rest = rest.mid(minus.size());
    }
    // A blank or an apostrophe only ever groups digits ("1 234,56", "1'234.56"): with
    // one, a lone "." or "," is the decimal mark, and the groups are checked here.
    const auto groupOnly = [](QChar ch) {
        return ch == u' ' || ch == u'\'' || ch == QChar(0x00A0) || ch == QChar(0x202F);
    };
    if (const auto first = std::find_if(rest.begin(), rest.end(), groupOnly); first != rest.end()) {
        const QChar group = *first;
        const qsizetype point = std::max(rest.indexOf(u'.'), rest.indexOf(u','));
        const QStringView whole = point < 0 ? rest : rest.left(point);
        const QList<QStringView> groups = whole.split(group);
        if (groups.first().isEmpty() || groups.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i) {
            if (groups.at(i).size() != 3)
                return std::nullopt;
        }
        for (const QStringView part : groups)
            ungrouped += part;
        // What follows has no group marks: a second mark or a stray character fails there.
        if (point >= 0)
            ungrouped += u'.' + rest.mid(point + 1).toString();
        rest = ungrouped;
    }
    qsizetype marks = 0;
    qsizetype lastMark = -1;
    bool mixed = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar ch = rest.at(i);
        if (ch == u'.' || ch == u',') {
            mixed = mixed || (lastMark >= 0 && rest.at(lastMark) != ch);
            lastMark = i;
            ++marks;
        } else if (ch < u'0' || ch > u'9') {
            return std::nullopt;
        }
    }
    if (rest.size() == marks)
        return std::nullopt; // no digit
    // Where the decimal mark stands; a number that repeats one mark only groups with it.
    qsizetype decimalAt = -1;
    if (mixed) {
        decimalAt = lastMark;
    } else if (marks == 1) {
        const bool couldGroup = lastMark >= 1 && lastMark <= 3 && rest.front() != u'0' &&
                                rest.size() - lastMark - 1 == 3;
        if (!couldGroup || locale.decimalPoint() == QString(rest.at(lastMark)))
            decimalAt = lastMark;
    }
    const QStringView whole = decimalAt < 0 ? rest : rest.left(decimalAt);
    QString digits = negative ? QStringLiteral("-") : QString();
    qsizetype groupStart = 0;
    for (qsizetype i = 0; i <= whole.size(); ++i) {
        if (i < whole.size() && whole.at(i) != u'.' && whole.at(i) != u',')
            continue;
        const qsizetype length = i - groupStart;
        if (i < whole.size() && decimalAt >= 0 && whole.at(i) == rest.at(decimalAt))
            return std::nullopt; // a second decimal mark
        // The first group has one to three digits, every later one three.
        const bool grouped = groupStart > 0 || i < whole.size();
        if (grouped && (groupStart == 0 ? length < 1 || length > 3 : length != 3))
            return std::nullopt;
        digits += whole.mid(groupStart, length);
        groupStart = i + 1;
    }
    if (digits.isEmpty() || digits == QStringLiteral("-"))
        digits += u'0';
    const QStringView fraction = decimalAt < 0 ? QStringView() : rest.mid(decimalAt + 1);
    if (!fraction.isEmpty()) {
        digits += u'.';
        digits += fraction;
    }
    return digits;
}

std::optional<Currency> ReadAmount(const QString& text, const QLocale& locale) {
    const std::optional<QString> plain = PlainNumber(text, locale);
    if (!plain)
        return std::nullopt;
    const std::optional<Currency> amount = Currency::fromPlainText(*plain);
    return amount && amount->isEntry() ? amount : std::nullopt;
}

} // namespace StatementText
