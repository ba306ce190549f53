#pragma once

#include <QLocale>
#include <QString>
#include <optional>

class clsIni;

// "Currency" in the settings file's [Settings] section: the ISO 4217 code of the money the
// household keeps its books in, which an exported statement names.
namespace CurrencySetting {

// The locale's currency; USD in the C locale and where the locale names none.
QString Default(const QLocale& locale = QLocale());
// The stored code; the default when it is missing or not a code.
QString Code(const clsIni& ini, const QLocale& locale = QLocale());
// Three letters A to Z in either case, around spaces, upper-cased; nullopt for anything else.
std::optional<QString> Normalized(const QString& typed);
// False when the file could not be written.
bool SetCode(clsIni& ini, const QString& code);

} // namespace CurrencySetting
