#include "clsIni.h"

#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

namespace {

// Where a key stands among the lines of a file; -1 for what is missing. insertAt is the
// line after the section's last entry, where a new key of the section goes.
struct KeyPlace {
    qsizetype section = -1;
    qsizetype key = -1;
    qsizetype insertAt = -1;
};

// The lines of a text without their line ends, and none for a final line end.
QStringList splitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

// Only the first section of a name counts, as with the platform's profile functions.
KeyPlace findKey(const QStringList& lines, const QString& section, const QString& key) {
    KeyPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = QStringView(lines[i]).trimmed();
        if (line.startsWith(u'[')) {
            if (place.section >= 0)
                break;
            const qsizetype end = line.indexOf(u']');
            if (end > 0 &&
                line.mid(1, end - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0) {
                place.section = i;
                place.insertAt = i + 1;
            }
            continue;
        }
        if (place.section < 0 || line.isEmpty() || line.startsWith(u';'))
            continue;
        place.insertAt = i + 1;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            place.key = i;
            break;
        }
    }
    return place;
}

// The value of a key line, with blanks around it and one pair of enclosing quotes removed.
QString valueOf(const QString& line) {
    QStringView value = QStringView(line).mid(line.indexOf(u'=') + 1).trimmed();
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

// The text of a settings file, and whether it was written in Windows-1252: a file that is
// not valid UTF-8 comes from the older program, which wrote the system's code page.
struct FileText {
    QString text;
    bool windows1252 = false;
};

FileText decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return {text, false};
    return {Windows1252::Decode(bytes), true};
}

} // namespace

QString clsIni::ProgramFile(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("ovtw.ini"));
}

bool clsIni::WriteString(const QString& sSection, const QString& sKey, const QString& sValue) {
    FileText file;
    QFile current(mIniPath);
    if (current.exists()) {
        // A file that cannot be read is left alone rather than replaced by one key.
        if (!current.open(QIODevice::ReadOnly))
            return false;
        file = decode(current.readAll());
        current.close();
    }
    const QString& text = file.text;
    // A pasted line break would end the value and start a line of its own.
    const QString value = QString(sValue).remove(u'\r').remove(u'\n');
    const QString lineEnd = text.contains(u"\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = splitLines(text);
    const QString keyLine = sKey + u'=' + value;
    const KeyPlace place = findKey(lines, sSection, sKey);
    if (place.key >= 0) {
        const QString& line = lines[place.key];
        lines[place.key] =
            QStringView(line).left(line.indexOf(u'=')).trimmed().toString() + u'=' + value;
    } else if (place.section >= 0) {
        lines.insert(place.insertAt, keyLine);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines << u'[' + sSection + u']' << keyLine;
    }

    const QString written = lines.join(lineEnd) + lineEnd;
    // An old file stays in its code page while the new value fits it.
    const std::optional<QByteArray> legacy =
        file.windows1252 ? Windows1252::Encode(written) : std::nullopt;
    const QByteArray bytes = legacy ? *legacy : written.toUtf8();
    QSaveFile output(mIniPath);
    return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() &&
           output.commit();
}

bool clsIni::WriteLong(const QString& sSection, const QString& sKey, qint32 lValue) {
    return WriteString(sSection, sKey, QString::number(lValue));
}

QString clsIni::GetString(const QString& strSection, const QString& strKey,
                          const QString& defaultValue) const {
    QString value = defaultValue;
    QFile file(mIniPath);
    if (file.open(QIODevice::ReadOnly)) {
        const QStringList lines = splitLines(decode(file.readAll()).text);
        const KeyPlace place = findKey(lines, strSection, strKey);
        if (place.key >= 0)
            value = valueOf(lines[place.key]);
    }
    return value.left(MaxValueLength);
}

qint32 clsIni::GetLong(const QString& strSection, const QString& strKey,
                       qint32 defaultValue) const {
    const QString text = GetString(strSection, strKey);
    if (text.isEmpty())
        return defaultValue;
    // A sign and the digits after it, wrapping at 32 bits as the platform's reading does.
    qsizetype i = 0;
    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+')
        ++i;
    quint32 number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        number = number * 10 + quint32(text[i].unicode() - u'0');
    return qint32(negative ? 0u - number : number);
}
