// The settings file on any content: reading keys gives a value or the default, and a
// value written is read back as written, whatever else the file holds.
#include "FuzzTarget.h"
#include "clsIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = FuzzTarget::folder() + QStringLiteral("/ovtw.ini");
    static const QString section = QStringLiteral("Settings");
    static const QString key = QStringLiteral("BankUrl");
    static const QString address = QStringLiteral("https://bank.example/log in?who=Ann Lee");
    FuzzTarget::writeFile(path, FuzzTarget::bytes(data, size));

    clsIni ini;
    ini.SetINIFile(path);
    ini.GetString(section, key);
    ini.GetString(section, QStringLiteral("HomeUrl"), QStringLiteral("http://www.orvane.com"));
    ini.GetLong(section, key, 0);
    ini.WriteString(section, key, address);
    FUZZ_CHECK(ini.GetString(section, key) == address);
    return 0;
}
