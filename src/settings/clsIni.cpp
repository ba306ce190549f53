#include "clsIni.h"

#include <QFile>

namespace {

constexpr int MaxValueLength = 99;

// The value of a key, with blanks around it and one pair of enclosing quotes removed.
QString cleanValue(QStringView raw) {
    QStringView value = raw.trimmed();
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"')) ||
                              (value.startsWith(u'\'') && value.endsWith(u'\''))))
        value = value.mid(1, value.size() - 2);
    return value.left(MaxValueLength).toString();
}

} // namespace

QString clsIni::GetString(const QString& strSection, const QString& strKey,
                          const QString& defaultValue) const {
    QFile file(mIniPath);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue.left(MaxValueLength);
    const QString text = QString::fromUtf8(file.readAll());
    bool inSection = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype end = line.indexOf(u']');
            inSection =
                end > 0 &&
                line.mid(1, end - 1).trimmed().compare(strSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed().compare(strKey, Qt::CaseInsensitive) == 0)
            return cleanValue(line.mid(equals + 1));
    }
    return defaultValue.left(MaxValueLength);
}
