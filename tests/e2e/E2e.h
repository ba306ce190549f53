#pragma once

#include "RunningProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

class Desktop;

namespace E2e {

// The desktop every case runs on, started once for the executable.
const Desktop& TheDesktop();

// The household of household.sql, in the month the program opens on.
inline QString Household() {
    QFile file(QStringLiteral(OTW_E2E_DATA "/household.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Writes the program's settings file: a "Settings" section of the lines given.
inline void WriteSettings(const RunningProgram& program, const QByteArray& lines) {
    QFile ini(QDir(program.Folder()).filePath(QStringLiteral("ovtw.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\n" + lines);
}

// The amount Green Grocer's transaction (Sequence 3) gets in HoldAmountEdit, as stored.
constexpr qlonglong HeldAmount = -162500;

// Opens the Checking register and leaves Green Grocer's Amount cell open with -16.25
// typed in it; false when the window did not get there.
inline bool HoldAmountEdit(RunningProgram& program) {
    if (!program.ClickNode(QStringLiteral("Checking")) ||
        !program.WaitUntil([](const QJsonObject& s) { return s[u"view"].toInt() == 4; }) ||
        !program.ClickCell(RunningProgram::LineOf(program.LastState(), 2, "Green Grocer"), 3))
        return false;
    program.Keys(QStringLiteral("F2 ctrl+a"));
    program.Type(QStringLiteral("-16.25"));
    return program.WaitUntil([](const QJsonObject& s) {
        return s[u"grid"][u"editing"].toBool() && s[u"editorText"].toString() == u"-16.25";
    });
}

// An OFX 1.0.2 statement of the checking account with that number around the transactions
// given, written as "statement.ofx" in the folder; its path, or empty when it was not
// written.
inline QString WriteStatement(const QString& folder, const QByteArray& account,
                              const QByteArray& transactions) {
    const QByteArray text =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
        "ENCODING:USASCII\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKMSGSRSV1>"
        "<STMTTRNRS><STMTRS><CURDEF>USD\r\n<BANKACCTFROM><BANKID>021000021\r\n"
        "<ACCTID>" +
        account + "\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n" + transactions +
        "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
    QString path = QDir(folder).filePath(QStringLiteral("statement.ofx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// Imports the file through File > Import and the real file chooser; false when the window
// did not come back from the import.
inline bool ImportFile(RunningProgram& program, const QString& path) {
    program.Keys(QStringLiteral("ctrl+i"));
    return program.ChooseFile(path) && program.WaitUntil([](const QJsonObject& s) {
        return !s.contains(u"modal") && !s[u"status"].toString().startsWith(u"Importing");
    });
}

// Opens Tools > Options; false when the dialog did not come with the focus in its first field.
inline bool OpenOptions(RunningProgram& program) {
    program.Keys(QStringLiteral("alt+t o"));
    return program.WaitUntil([](const QJsonObject& s) {
        return s[u"modal"][u"title"].toString() == u"Options" &&
               s[u"focus"].toString().endsWith(u"txtBankUrl");
    });
}

// Deletes the shown register's row of that description through Edit > Delete Record,
// answered in the real message box; false when the row is still there.
inline bool DeleteRow(RunningProgram& program, const QString& description) {
    const int line = RunningProgram::LineOf(program.State(), 2, description);
    if (line < 0 || !program.ClickCell(line, 2) ||
        !program.WaitUntil([](const QJsonObject& s) { return s[u"focusInGrid"].toBool(); }))
        return false;
    program.Keys(QStringLiteral("alt+e d"));
    return program.Answer(QStringLiteral("Are you sure"), QStringLiteral("Return")) &&
           program.WaitUntil(
               [&](const QJsonObject& s) { return RunningProgram::LineOf(s, 2, description) < 0; });
}

// Splits the register line through Edit > Split Transaction, giving the new part the
// amount; false when the dialog did not come or did not close.
inline bool Split(RunningProgram& program, int line, const QString& amount) {
    if (!program.ClickCell(line, 2) || !program.WaitUntil([line](const QJsonObject& s) {
            return s[QStringLiteral("focusInGrid")].toBool() &&
                   s[QStringLiteral("grid")][QStringLiteral("position")].toInt() == line + 1;
        }))
        return false;
    program.Keys(QStringLiteral("ctrl+s"));
    if (!program.WaitUntil([](const QJsonObject& s) {
            return s[QStringLiteral("active")].toString() == u"Split Transaction" &&
                   s[QStringLiteral("focus")].toString().endsWith(u"/txtNew");
        }))
        return false;
    // The proposed second amount is selected: typing replaces it.
    program.Type(amount);
    program.Keys(QStringLiteral("Return"));
    return program.WaitUntil(
        [](const QJsonObject& s) { return !s.contains(QStringLiteral("modal")); });
}

} // namespace E2e

// Starts the program of a case or fails the case.
#define E2E_START(program, sql) QVERIFY2((program).Start(sql), qPrintable((program).Error()))
// Waits for the window to pass a test of its state, or fails with the state it showed.
#define E2E_WAIT(program, test)                                                                    \
    QVERIFY2((program).WaitUntil(test), (program).Describe().constData())
