#pragma once

#include <QString>

// A settings file of sections and keys ("[Settings]", "key=value") in UTF-8; a file that
// is not valid UTF-8 is read as Windows-1252 and written back so. Section and
// key names match without regard to case; a missing file, section or key gives the
// default. Each call reads or writes the file; the object holds only its path.
class clsIni {
public:
    void SetINIFile(const QString& New_IniPath) { mIniPath = New_IniPath; }
    QString INIFile() const { return mIniPath; }

    // The program's settings file: "ovtw.ini" in the program's folder.
    static QString ProgramFile(const QString& programFolder);

    // A write creates the file and the section when missing, replaces an existing value in
    // place and keeps every other line. It replaces the file as a whole, so a failure
    // leaves the old file; false when the value could not be stored. Line breaks in the
    // value are dropped.
    bool WriteString(const QString& sSection, const QString& sKey, const QString& sValue);
    bool WriteLong(const QString& sSection, const QString& sKey, qint32 lValue);

    // At most MaxValueLength characters of the value are returned.
    QString GetString(const QString& strSection, const QString& strKey,
                      const QString& defaultValue = QString()) const;
    // The whole number the value begins with (0 when it begins with none); the default
    // when the key is missing or its value empty.
    qint32 GetLong(const QString& strSection, const QString& strKey, qint32 defaultValue) const;

    static constexpr qsizetype MaxValueLength = 65535;

private:
    QString mIniPath;
};
