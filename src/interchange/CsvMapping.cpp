/*
 * Writes a CsvMapping as one line of JSON and reads such a line back. toText stores each member
 * under a fixed key, the enums as names from the tables here, and fromText asks for the same keys
 * through a Reader. The Reader gathers failures in one flag instead of stopping, so fromText looks
 * at it once at the end, together with the ranges the Reader doesn't check. A key or name must
 * change on both sides at once, or kept texts lose that value or no longer read.
 */
#include "CsvMapping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace {

template <typename Enum> using Names = std::array<std::pair<Enum, const char*>, 3>;

// Not a Names: that has room for 3 pairs, and the third would be left with a null name.
constexpr std::array<std::pair<CsvMapping::Encoding, const char*>, 2> EncodingNames{{
    {CsvMapping::Encoding::Utf8, "UTF-8"},
    {CsvMapping::Encoding::Windows1252, "Windows-1252"},
}};
constexpr Names<CsvMapping::DateOrder> DateOrderNames{{
    {CsvMapping::DateOrder::YMD, "YMD"},
    {CsvMapping::DateOrder::MDY, "MDY"},
    {CsvMapping::DateOrder::DMY, "DMY"},
}};
constexpr Names<CsvMapping::AmountColumns> AmountColumnsNames{{
    {CsvMapping::AmountColumns::Signed, "signed"},
    {CsvMapping::AmountColumns::DebitCredit, "debit and credit"},
    {CsvMapping::AmountColumns::WithIndicator, "with indicator"},
}};

template <typename Enum, std::size_t Size>
QString nameOf(const std::array<std::pair<Enum, const char*>, Size>& names, Enum value) {
    for (const auto& [known, name] : names) {
        if (known == value)
            return QString::fromLatin1(name);
    }
    // No table holds an empty name, so a text written with one is refused when it is read back.
    return QString();
}

// Reads the mapping's values from a JSON object. A key that is missing keeps the default;
// a key of the wrong kind or out of range makes the whole text unreadable.
class Reader {
public:
    explicit Reader(const QJsonObject& object) : mObject(object) {}

    bool ok() const { return mOk; }

    void read(const char* key, bool& value) {
        const QJsonValue json = mObject.value(QLatin1String(key));
        if (json.isUndefined())
            return;
        // mOk only goes from true to false, so a good key later can't hide a bad one. For a wrong
        // kind toBool gives back the value passed in.
        mOk = mOk && json.isBool();
        value = json.toBool(value);
    }

    // At least NoColumn.
    void readColumn(const char* key, int& value) {
        const QJsonValue json = mObject.value(QLatin1String(key));
        if (json.isUndefined())
            return;
        // skipLines is read here too, so its -1 passes and is left for fromText to refuse.
        if (!isColumn(json)) {
            mOk = false;
            return;
        }
        value = json.toInt();
    }

    void read(const char* key, QString& value) {
        const QJsonValue json = mObject.value(QLatin1String(key));
        if (json.isUndefined())
            return;
        mOk = mOk && json.isString();
        value = json.toString(value);
    }

    // At most one character; empty only where allowEmpty.
    void read(const char* key, QChar& value, bool allowEmpty) {
        // The current character goes in as the text, so a missing key gives the same character
        // back. A null one goes in as an empty text, which passes only with allowEmpty.
        QString text = value.isNull() ? QString() : QString(value);
        read(key, text);
        if (text.size() > 1 || (text.isEmpty() && !allowEmpty)) {
            mOk = false;
            return;
        }
        value = text.isEmpty() ? QChar() : text.front();
    }

    template <typename Enum, std::size_t Size>
    void read(const char* key, Enum& value,
              const std::array<std::pair<Enum, const char*>, Size>& names) {
        // Starts from the name of the current value, so a missing key finds that value again in
        // the table. Names are compared with case: "dmy" is no date order.
        QString text = nameOf(names, value);
        read(key, text);
        for (const auto& [known, name] : names) {
            if (text == QLatin1String(name)) {
                value = known;
                return;
            }
        }
        mOk = false;
    }

    void read(const char* key, QList<int>& columns) {
        const QJsonValue json = mObject.value(QLatin1String(key));
        if (json.isUndefined())
            return;
        if (!json.isArray()) {
            mOk = false;
            return;
        }
        columns.clear();
        for (const QJsonValue column : json.toArray()) {
            // isColumn lets NoColumn through, but a list of columns has no use for it; no
            // description is an empty list.
            if (!isColumn(column) || column.toInt() < 0) {
                mOk = false;
                return;
            }
            columns << column.toInt();
        }
    }

private:
    // JSON numbers are doubles, and toInt gives 0 for one that is no whole int. So 3.0 passes as
    // 3, while 2.5 becomes 0, differs from itself and is refused; -1 passes and -2 does not.
    static bool isColumn(const QJsonValue& json) {
        return json.isDouble() && json.toDouble() == json.toInt() &&
               json.toInt() >= CsvMapping::NoColumn;
    }

    // Only a reference: the object must outlive the Reader.
    const QJsonObject& mObject;
    bool mOk = true;
};

} // namespace

QString CsvMapping::toText() const {
    QJsonArray descriptions;
    for (int column : descriptionColumns)
        descriptions.append(column);
    const QJsonObject object{
        {QStringLiteral("encoding"), nameOf(EncodingNames, encoding)},
        {QStringLiteral("separator"), QString(separator)},
        {QStringLiteral("quote"), quote.isNull() ? QString() : QString(quote)},
        {QStringLiteral("skipLines"), skipLines},
        {QStringLiteral("hasHeader"), hasHeader},
        {QStringLiteral("dateColumn"), dateColumn},
        {QStringLiteral("amountColumns"), nameOf(AmountColumnsNames, amountColumns)},
        {QStringLiteral("amountColumn"), amountColumn},
        {QStringLiteral("debitColumn"), debitColumn},
        {QStringLiteral("creditColumn"), creditColumn},
        {QStringLiteral("indicatorColumn"), indicatorColumn},
        {QStringLiteral("debitText"), debitText},
        {QStringLiteral("creditText"), creditText},
        {QStringLiteral("descriptionColumns"), descriptions},
        {QStringLiteral("notesColumn"), notesColumn},
        {QStringLiteral("checkColumn"), checkColumn},
        {QStringLiteral("categoryColumn"), categoryColumn},
        {QStringLiteral("dateOrder"), nameOf(DateOrderNames, dateOrder)},
        {QStringLiteral("decimalMark"), QString(decimalMark)},
        {QStringLiteral("negate"), negate},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Keys it doesn't know are ignored and missing ones keep their defaults, so "{}" reads as a
// default mapping. One bad value refuses the whole text; a half-read mapping is never returned.
std::optional<CsvMapping> CsvMapping::fromText(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    CsvMapping mapping;
    Reader reader(object);
    reader.read("encoding", mapping.encoding, EncodingNames);
    reader.read("separator", mapping.separator, false);
    reader.read("quote", mapping.quote, true);
    reader.readColumn("skipLines", mapping.skipLines);
    reader.read("hasHeader", mapping.hasHeader);
    reader.readColumn("dateColumn", mapping.dateColumn);
    reader.read("amountColumns", mapping.amountColumns, AmountColumnsNames);
    reader.readColumn("amountColumn", mapping.amountColumn);
    reader.readColumn("debitColumn", mapping.debitColumn);
    reader.readColumn("creditColumn", mapping.creditColumn);
    reader.readColumn("indicatorColumn", mapping.indicatorColumn);
    reader.read("debitText", mapping.debitText);
    reader.read("creditText", mapping.creditText);
    reader.read("descriptionColumns", mapping.descriptionColumns);
    reader.readColumn("notesColumn", mapping.notesColumn);
    reader.readColumn("checkColumn", mapping.checkColumn);
    reader.readColumn("categoryColumn", mapping.categoryColumn);
    reader.read("dateOrder", mapping.dateOrder, DateOrderNames);
    reader.read("decimalMark", mapping.decimalMark, false);
    reader.read("negate", mapping.negate);
    // The Reader takes any single character as the mark, and -1 for skipLines; neither would be a
    // usable mapping.
    const bool markKnown = mapping.decimalMark == u'.' || mapping.decimalMark == u',';
    if (!reader.ok() || !markKnown || mapping.skipLines < 0)
        return std::nullopt;
    return mapping;
}
