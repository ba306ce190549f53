/*
 * Picks the currency code the program works with. Code takes the stored text if Normalized accepts
 * it and otherwise falls back to Default, which passes the locale's own code through the same
 * check before settling for dollars.
 */
#include "CurrencySetting.h"

#include "clsIni.h"

namespace CurrencySetting {

namespace {
const QString Section = QStringLiteral("Settings");
const QString Key = QStringLiteral("Currency");
const QString Dollars = QStringLiteral("USD");
} // namespace

QString Default(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return Dollars;
    return Normalized(locale.currencySymbol(QLocale::CurrencyIsoCode)).value_or(Dollars);
}

QString Code(const clsIni& ini, const QLocale& locale) {
    const auto stored = Normalized(ini.GetString(Section, Key));
    return stored ? *stored : Default(locale);
}

std::optional<QString> Normalized(const QString& typed) {
    const QString code = typed.trimmed().toUpper();
    if (code.size() != 3)
        return std::nullopt;
    // Only plain A to Z pass, so " eur " gives "EUR" while "E1R" gives nullopt.
    for (QChar ch : code) {
        if (ch < u'A' || ch > u'Z')
            return std::nullopt;
    }
    return code;
}

bool SetCode(clsIni& ini, const QString& code) {
    return ini.WriteString(Section, Key, code);
}

} // namespace CurrencySetting
