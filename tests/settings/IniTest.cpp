/*
 * Checks clsIni on real files: finding sections and keys, defaults, changes in place, line ends,
 * encodings and writes that cannot be stored. init gives a test function or data row a new empty
 * folder and a new clsIni, so no settings file exists until the test makes one. writeFile and
 * readFile handle the raw bytes without clsIni, so reads are checked against known contents and
 * writes against the exact result.
 */
#include "TestMain.h"
#include "clsIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class IniTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    clsIni mIni;

    // Needs the folder that init makes, so it must not be called before that.
    QString path() const { return mDir->filePath(QStringLiteral("ovtw.ini")); }

    // Replaces the whole file. A failed QVERIFY is recorded but leaves only this helper; the
    // calling test runs on.
    void writeFile(const QByteArray& bytes) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file and an empty one both give an empty array; where the difference matters, the
    // tests ask QFile::exists.
    QByteArray readFile() {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() {
        // The old folder is deleted with its contents once the new one takes its place. This comes
        // before path(), which reads mDir. The new clsIni drops the path that an earlier row may
        // have changed.
        mDir = std::make_unique<QTemporaryDir>();
        mIni = clsIni();
        mIni.SetINIFile(path());
    }

    void missingFileGivesDefault() {
        QCOMPARE(mIni.INIFile(), path());
        QCOMPARE(mIni.GetString("Settings", "BankUrl"), QString());
        QCOMPARE(mIni.GetString("Settings", "BankUrl", "none"), QString("none"));
        QCOMPARE(mIni.GetLong("Settings", "Count", 7), 7);
        // Reading must not create the file.
        QVERIFY(!QFile::exists(path()));
    }

    void getString_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QByteArray bank = "[Settings]\nBankUrl=http://bank.example/\n";
        QTest::newRow("plain") << bank << "Settings"
                               << "BankUrl"
                               << "http://bank.example/";
        // Both the section's name and the key's differ in case from what is asked for.
        QTest::newRow("names without regard to case")
            << QByteArray("[sETTINGS]\nbankURL=http://a/\n") << "Settings"
            << "BankUrl"
            << "http://a/";
        QTest::newRow("missing section") << bank << "Other"
                                         << "BankUrl"
                                         << "default";
        QTest::newRow("missing key") << bank << "Settings"
                                     << "Other"
                                     << "default";
        // The key stands in the file, but above the section asked for, and so does not count.
        QTest::newRow("key of another section")
            << QByteArray("[Other]\nBankUrl=x\n[Settings]\nA=1\n") << "Settings"
            << "BankUrl"
            << "default";
        QTest::newRow("comment is no key") << QByteArray("[Settings]\n;BankUrl=x\n") << "Settings"
                                           << "BankUrl"
                                           << "default";
        // A key that is there without a value gives the empty text; the default is for a key that
        // is not found.
        QTest::newRow("empty value is no default")
            << QByteArray("[Settings]\nBankUrl=\n") << "Settings"
            << "BankUrl" << QString("");
        // Blanks at the ends are dropped, the one inside the value stays.
        QTest::newRow("blanks around names and value")
            << QByteArray("  [ Settings ]\n  BankUrl =  http://a/b c  \n") << "Settings"
            << "BankUrl"
            << "http://a/b c";
        // The quotes are taken off and keep the blanks at the ends, which would be trimmed without
        // them.
        QTest::newRow("enclosing quotes")
            << QByteArray("[Settings]\nBankUrl=\" a b \"\n") << "Settings"
            << "BankUrl"
            << " a b ";
        QTest::newRow("Windows line ends")
            << QByteArray("[Settings]\r\nBankUrl=http://a/\r\nX=1\r\n") << "Settings"
            << "BankUrl"
            << "http://a/";
        QTest::newRow("UTF-8") << QByteArray("[Settings]\nBankUrl=http://b\xc3\xa4nk.example/\n")
                               << "Settings"
                               << "BankUrl" << QString::fromUtf8("http://b\xc3\xa4nk.example/");
        // A value that is too long is cut to its first MaxValueLength characters and not replaced
        // by the default.
        const QString huge(70000, u'x');
        QTest::newRow("value past the bound cut there")
            << ("[Settings]\nBankUrl=" + huge.toLatin1() + "\n") << "Settings"
            << "BankUrl" << huge.left(clsIni::MaxValueLength);
    }
    void getString() {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        writeFile(file);
        // The rows expect "default" where the key must not be found.
        QCOMPARE(mIni.GetString(section, key, "default"), expected);
    }

    // What one write does to the file around the key: every other line stays as it was.
    void writeString_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("empty file") << QByteArray() << "Settings"
                                    << "BankUrl" << QByteArray("[Settings]\nBankUrl=new\n");
        // A new section goes to the end of the file, with a blank line before it. In an empty file
        // that blank line is left out, as the row above shows.
        QTest::newRow("other section and comment kept")
            << QByteArray("; my settings\n[Other]\nA=1\n") << "Settings"
            << "BankUrl" << QByteArray("; my settings\n[Other]\nA=1\n\n[Settings]\nBankUrl=new\n");
        // The line is written anew as key=value, so the blanks around the old equals sign go. The
        // key of the same name in [Other] keeps its value.
        QTest::newRow("value replaced in place")
            << QByteArray("[Settings]\nA=1\nBankUrl = old\nB=2\n; note\n[Other]\nBankUrl=x\n")
            << "Settings"
            << "BankUrl"
            << QByteArray("[Settings]\nA=1\nBankUrl=new\nB=2\n; note\n[Other]\nBankUrl=x\n");
        // The file's own spelling of the section and key stays; only the value changes.
        QTest::newRow("names matched without regard to case")
            << QByteArray("[SETTINGS]\nbankurl=old\n") << "Settings"
            << "BankUrl" << QByteArray("[SETTINGS]\nbankurl=new\n");
        // The new key goes right after A=1, not just before [Other]: the blank line and the
        // comment stay with the section they lead into.
        QTest::newRow("new key after the section's last entry")
            << QByteArray("[Settings]\nA=1\n\n; about Other\n[Other]\nB=2\n") << "Settings"
            << "BankUrl"
            << QByteArray("[Settings]\nA=1\nBankUrl=new\n\n; about Other\n[Other]\nB=2\n");
        QTest::newRow("new key in an empty section")
            << QByteArray("[Settings]\n[Other]\nB=2\n") << "Settings"
            << "BankUrl" << QByteArray("[Settings]\nBankUrl=new\n[Other]\nB=2\n");
        // The last line has no line end and must get one first, or the new section would run into
        // B=2. The added lines end in \r\n like the line already there.
        QTest::newRow("Windows line ends kept")
            << QByteArray("[Other]\r\nB=2") << "Settings"
            << "BankUrl" << QByteArray("[Other]\r\nB=2\r\n\r\n[Settings]\r\nBankUrl=new\r\n");
    }
    void writeString() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        writeFile(before);
        mIni.WriteString(section, key, "new");
        QCOMPARE(readFile(), after);
    }

    void writeCreatesFileAndSection() {
        // No file was written before, so this write has to create it.
        mIni.WriteString("Settings", "BankUrl", "http://bank.example/");
        QCOMPARE(readFile(), QByteArray("[Settings]\nBankUrl=http://bank.example/\n"));
    }

    void valueReadBackAsWritten_data() {
        // The first row has blanks and further equals signs in the value; only the first one on
        // the line ends the key. The 150 characters are 21 of the address and 129 letters.
        QTest::addColumn<QString>("value");
        QTest::newRow("several words") << "https://bank.example/log in?who=Ann Lee&x=1";
        // A value longer than 99 characters comes back whole.
        QTest::newRow("150 characters") << "https://bank.example/" + QString(129, u'a');
        QTest::newRow("UTF-8") << QString::fromUtf8("https://b\xc3\xa4nk.example/\xe2\x82\xac");
        QTest::newRow("empty") << QString("");
    }
    void valueReadBackAsWritten() {
        QFETCH(QString, value);
        // With an old value in place the second write has to replace it. For the empty row the
        // result must be neither "old" nor "default".
        mIni.WriteString("Settings", "BankUrl", "old");
        mIni.WriteString("Settings", "BankUrl", value);
        QCOMPARE(mIni.GetString("Settings", "BankUrl", "default"), value);
    }

    void getLong_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray("N=42") << 42;
        QTest::newRow("negative") << QByteArray("N= -7 ") << -7;
        // Reading stops at the first character that is no digit: "12abc" gives 12.
        QTest::newRow("digits before text") << QByteArray("N=12abc") << 12;
        // Text without digits gives 0, not the default.
        QTest::newRow("no digits") << QByteArray("N=abc") << 0;
        // An empty value gives the default 99 here, while GetString returns the empty text for it.
        QTest::newRow("empty value") << QByteArray("N=") << 99;
        QTest::newRow("missing key") << QByteArray("M=5") << 99;
    }
    void getLong() {
        QFETCH(QByteArray, line);
        QFETCH(int, expected);
        writeFile("[Settings]\n" + line + "\n");
        QCOMPARE(mIni.GetLong("Settings", "N", 99), expected);
    }

    void writeLongAsDecimalText() {
        mIni.WriteLong("Settings", "N", -123456);
        QCOMPARE(readFile(), QByteArray("[Settings]\nN=-123456\n"));
        QCOMPARE(mIni.GetLong("Settings", "N", 0), -123456);
    }

    // The write says whether the value was stored; a failed one leaves the file alone.
    void writeThatCannotBeStoredIsReported_data() {
        QTest::addColumn<QString>("place");
        QTest::newRow("missing folder") << "missing folder";
        QTest::newRow("settings file a folder") << "folder";
        QTest::newRow("read-only folder") << "read-only";
    }
    void writeThatCannotBeStoredIsReported() {
        QFETCH(QString, place);
        // Three ways to make the write fail: the parent folder does not exist, a folder has the
        // settings file's name, or the folder allows no new files. The last is skipped for the
        // superuser, whom the permissions do not stop.
        if (place == u"missing folder")
            mIni.SetINIFile(mDir->filePath(QStringLiteral("missing/ovtw.ini")));
        else if (place == u"folder")
            QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("ovtw.ini")));
        else if (geteuid() == 0)
            QSKIP("the superuser writes to read-only folders");
        else
            QVERIFY(QFile::setPermissions(mDir->path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!mIni.WriteString("Settings", "BankUrl", "http://a/"));
        // Write permission is given back so that the temporary folder can be cleaned up.
        QFile::setPermissions(mDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The failed write must not have made the missing folder on its way.
        QVERIFY(!QDir(mDir->filePath(QStringLiteral("missing"))).exists());
        QCOMPARE(mIni.GetString("Settings", "BankUrl"), QString());
    }

    // A pasted line break never makes a line or a section of its own.
    void lineBreaksInAValueAreDropped_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("trailing line break") << "https://bank.example/\n";
        QTest::newRow("Windows line break") << "https://bank.example/\r\n";
        QTest::newRow("a section smuggled in") << "https://bank.example/\n[Evil]\nBankUrl=x";
    }
    void lineBreaksInAValueAreDropped() {
        QFETCH(QString, value);
        QVERIFY(mIni.WriteString("Settings", "BankUrl", value));
        const QByteArray file = readFile();
        // One line end after [Settings] and one after the key's line; a break kept from the value
        // would make it three.
        QCOMPARE(file.count('\n'), 2);
        QVERIFY(!file.contains('\r'));
        QCOMPARE(mIni.GetString("Settings", "BankUrl"), QString(value).remove(u'\r').remove(u'\n'));
        QCOMPARE(mIni.GetString("Evil", "BankUrl", "none"), QString("none"));
    }

    // An old file in Windows-1252 is read as such and stays in it, unless a new value has
    // a character the code page lacks: then the whole file becomes UTF-8, losing nothing.
    void windows1252FileKeepsItsEncoding_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written");
        // Both special characters exist in Windows-1252 and take one byte there: \xe4 and \x93.
        QTest::newRow("value of the code page")
            << QString::fromUtf8("http://b\xc3\xa4nk/\xe2\x80\x9c")
            << QByteArray("http://b\xe4nk/\x93");
        // The code page lacks this last character. The empty array marks the row whose file is
        // expected in UTF-8.
        QTest::newRow("value beyond it")
            << QString::fromUtf8("http://b\xc3\xa4nk/\xe2\x82\xbd") << QByteArray();
    }
    void windows1252FileKeepsItsEncoding() {
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        // The byte \xe9 followed by a blank is not valid UTF-8, which shows the file to be in the
        // old encoding. \x81 has no character in Windows-1252 and is read as U+0081, so it is not
        // lost.
        const QByteArray before = "[Settings]\nName=Caf\xe9 \x80 \x81\n";
        const QString name = QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac ") + QChar(0x81);
        writeFile(before);
        QCOMPARE(mIni.GetString("Settings", "Name"), name);
        QVERIFY(mIni.WriteString("Settings", "BankUrl", value));
        // In the first row the old bytes stay as they were and the new line is added in the code
        // page. In the second the whole file is expected in UTF-8, with the old Name converted
        // too.
        QCOMPARE(readFile(), written.isEmpty() ? QString(QString::fromLatin1("[Settings]\nName=") +
                                                         name + "\nBankUrl=" + value + "\n")
                                                     .toUtf8()
                                               : before + "BankUrl=" + written + "\n");
        // Read again after the write, because the file may now be in the other encoding and must
        // still give the same name.
        QCOMPARE(mIni.GetString("Settings", "Name"), name);
        QCOMPARE(mIni.GetString("Settings", "BankUrl"), value);
    }
};

OTW_TEST(IniTest)
#include "IniTest.moc"
