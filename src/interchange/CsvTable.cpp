/*
 * Decodes a file's bytes to text and cuts that text into records in a single forward pass. Read
 * skips the leading lines, then takes one record at a time from the parser, drops blank ones,
 * keeps the first of the rest as the header if the mapping has one, and stores the others with
 * their source and line. The parser's position and line number belong together, so a step that
 * passes a line end also has to count it.
 */
#include "CsvTable.h"

#include "Windows1252.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// Cuts a text into records and fields without copying it: a field is copied once, when it
// is taken out.
class Parser {
public:
    // Only a view of the text is kept, so the string behind it must outlive the parser.
    Parser(QStringView text, QChar separator, QChar quote)
        : mText(text), mSeparator(separator), mQuote(quote) {}

    bool atEnd() const { return mAt >= mText.size(); }
    qsizetype line() const { return mLine; }

    // Passes one line as it stands, quotes or not.
    void skipLine() {
        while (!atEnd() && !atLineEnd())
            ++mAt;
        passLineEnd();
    }

    // The next record's fields, and its text up to its line end.
    QStringView readRecord(QStringList& fields) {
        fields.clear();
        const qsizetype start = mAt;
        for (;;) {
            // A quote opens a quoted field only as the very first character; after a space it is
            // ordinary text. The end is tested again because a separator may come last: "a;"
            // yields "a" and an empty field.
            fields << (!mQuote.isNull() && !atEnd() && mText.at(mAt) == mQuote ? quotedField()
                                                                               : plainField());
            if (atEnd() || mText.at(mAt) != mSeparator)
                break;
            ++mAt;
        }
        const QStringView source = mText.sliced(start, mAt - start);
        passLineEnd();
        return source;
    }

private:
    bool atLineEnd() const { return mText.at(mAt) == u'\n' || mText.at(mAt) == u'\r'; }

    void passLineEnd() {
        if (atEnd())
            return;
        if (mText.at(mAt) == u'\r' && mAt + 1 < mText.size() && mText.at(mAt + 1) == u'\n')
            ++mAt;
        ++mAt;
        ++mLine;
    }

    // Up to the separator or the line end.
    QStringView rest() {
        const qsizetype start = mAt;
        while (!atEnd() && mText.at(mAt) != mSeparator && !atLineEnd())
            ++mAt;
        return mText.sliced(start, mAt - start);
    }

    QString plainField() { return rest().toString(); }

    // A doubled quote inside stands for one; anything after the closing quote is kept as
    // written.
    QString quotedField() {
        QString value;
        ++mAt;
        qsizetype chunk = mAt;
        for (;;) {
            const qsizetype close = mText.indexOf(mQuote, mAt);
            const qsizetype end = close < 0 ? mText.size() : close;
            // Line ends inside quotes do not reach passLineEnd; uncounted, they would give later
            // records too low a line number.
            countLineEnds(mAt, end);
            if (close < 0) {
                // Without a closing quote the whole remaining text becomes the field.
                value += mText.sliced(chunk);
                mAt = end;
                break;
            }
            if (close + 1 < mText.size() && mText.at(close + 1) == mQuote) {
                // The piece includes the first quote of the pair and the second is skipped: a""b
                // is gathered as a" and then b.
                value += mText.sliced(chunk, close + 1 - chunk);
                mAt = chunk = close + 2;
                continue;
            }
            value += mText.sliced(chunk, close - chunk);
            mAt = close + 1;
            break;
        }
        value += rest();
        return value;
    }

    void countLineEnds(qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const QChar ch = mText.at(i);
            if (ch == u'\n' || (ch == u'\r' && (i + 1 >= mText.size() || mText.at(i + 1) != u'\n')))
                ++mLine;
        }
    }

    QStringView mText;
    QChar mSeparator;
    QChar mQuote;
    qsizetype mAt = 0;
    qsizetype mLine = 1;
};

bool isBlank(const QStringList& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString& field) { return QStringView(field).trimmed().isEmpty(); });
}

} // namespace

CsvTable CsvTable::Read(const QByteArray& bytes, const CsvMapping& mapping, qsizetype maxRecords) {
    CsvTable table;
    const QString text = Decode(bytes, mapping.encoding);
    Parser parser(text, mapping.separator, mapping.quote);
    for (int skipped = 0; skipped < mapping.skipLines && !parser.atEnd(); ++skipped)
        parser.skipLine();
    bool headerRead = !mapping.hasHeader;
    QStringList fields;
    while (!parser.atEnd()) {
        // The limit waits for the header, so a limit of 0 still reads it. Blank records and
        // repeated headers do not count towards it.
        if (headerRead && maxRecords >= 0 && table.records.size() >= maxRecords)
            break;
        const qsizetype line = parser.line();
        const QStringView source = parser.readRecord(fields);
        if (isBlank(fields))
            continue;
        if (!headerRead) {
            table.header = fields;
            table.headerSource = source.toString();
            headerRead = true;
            continue;
        }
        // A file put together from several exports repeats the header.
        if (mapping.hasHeader && fields == table.header)
            continue;
        table.records.append(Record{fields, source.toString(), line});
    }
    return table;
}

QString CsvTable::Decode(const QByteArray& bytes, CsvMapping::Encoding encoding) {
    QString text;
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        text = decoder(bytes);
    } else if (encoding == CsvMapping::Encoding::Utf8) {
        text = QString::fromUtf8(bytes);
    } else {
        text = Windows1252::Decode(bytes);
    }
    // Done on the decoded text, since in UTF-16 bytes a zero byte can be half of an ordinary
    // character.
    text.remove(QChar(u'\0'));
    return text;
}
