#pragma once

#include <QString>

// A settings file of sections and keys ("[Settings]", "key=value"). Section and key
// names match without regard to case; a missing file, section or key gives the default.
class clsIni {
public:
    void SetINIFile(const QString& New_IniPath) { mIniPath = New_IniPath; }
    QString INIFile() const { return mIniPath; }

    // At most 99 characters of the value are returned.
    QString GetString(const QString& strSection, const QString& strKey,
                      const QString& defaultValue = QString()) const;

private:
    QString mIniPath;
};
