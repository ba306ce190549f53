/*
 * Checks how the currency code and the theme are read from an ini file and written back. iniWith
 * puts the given bytes into the one file of the folder and returns a clsIni set to it, so a call
 * replaces what an earlier one left there. A currency that is missing or malformed falls back on
 * that of the locale passed in, and a theme that is missing or unknown falls back on System.
 */
#include "CurrencySetting.h"
#include "TestMain.h"
#include "ThemeSetting.h"
#include "clsIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The currency and theme keys of the settings file, as the dialog and the export read them.
class DisplaySettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;

    // The bytes are sure to be in the file only when QFile closes it on return, so values are read
    // from the returned ini and not in here.
    clsIni iniWith(const QByteArray& bytes) {
        const QString path = mDir.filePath(QStringLiteral("ovtw.ini"));
        QFile file(path);
        // QVERIFY cannot be used in a function that returns a value, as it leaves with a bare
        // return; qFatal ends the whole run instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("settings file not written");
        file.write(bytes);
        clsIni ini;
        ini.SetINIFile(path);
        return ini;
    }

private slots:
    void currencyDefaultsToTheLocales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        // The C locale belongs to no country, and USD stands in.
        QTest::newRow("C") << "C"
                           << "USD";
        QTest::newRow("United States") << "en_US"
                                       << "USD";
        QTest::newRow("Germany") << "de_DE"
                                 << "EUR";
        QTest::newRow("Switzerland") << "de_CH"
                                     << "CHF";
        QTest::newRow("Japan") << "ja_JP"
                               << "JPY";
        // English alone names no country, and so no currency.
        QTest::newRow("no territory") << "en"
                                      << "USD";
    }
    void currencyDefaultsToTheLocales() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(CurrencySetting::Default(QLocale(locale)), code);
        // An empty file must give the same code as asking for the locale's default directly.
        QCOMPARE(CurrencySetting::Code(iniWith(""), QLocale(locale)), code);
    }

    void storedCurrency_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("code");
        // The blank before the value is dropped and the letters are upper-cased. The rows are read
        // with a Japanese locale, so JPY means that the stored value was refused.
        QTest::newRow("upper-cased") << QByteArray("[Settings]\nCurrency= gbp\n") << "GBP";
        QTest::newRow("too long") << QByteArray("[Settings]\nCurrency=EURO\n") << "JPY";
        // Three characters are not enough, they must be letters too.
        QTest::newRow("digits") << QByteArray("[Settings]\nCurrency=978\n") << "JPY";
        QTest::newRow("empty") << QByteArray("[Settings]\nCurrency=\n") << "JPY";
    }
    void storedCurrency() {
        QFETCH(QByteArray, file);
        QFETCH(QString, code);
        QCOMPARE(CurrencySetting::Code(iniWith(file), QLocale("ja_JP")), code);
    }

    void currencyWrittenAsGiven() {
        clsIni ini = iniWith("");
        QVERIFY(CurrencySetting::SetCode(ini, QStringLiteral("SEK")));
        // The C locale would give USD, so SEK can only come from the file.
        QCOMPARE(CurrencySetting::Code(ini, QLocale::c()), QString("SEK"));
    }

    void theme_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("theme");
        QTest::newRow("missing") << QByteArray() << int(ThemeSetting::Theme::System);
        QTest::newRow("dark in any case")
            << QByteArray("[Settings]\nTheme=dark\n") << int(ThemeSetting::Theme::Dark);
        QTest::newRow("light") << QByteArray("[Settings]\nTheme=Light\n")
                               << int(ThemeSetting::Theme::Light);
        QTest::newRow("unknown") << QByteArray("[Settings]\nTheme=Purple\n")
                                 << int(ThemeSetting::Theme::System);
    }
    void theme() {
        QFETCH(QByteArray, file);
        QFETCH(int, theme);
        clsIni ini = iniWith(file);
        QCOMPARE(int(ThemeSetting::Read(ini)), theme);
        // System is written after Dark, so it must replace a stored value; a write that skipped
        // System as the default would read back as Dark.
        for (const auto written : {ThemeSetting::Theme::Dark, ThemeSetting::Theme::System}) {
            QVERIFY(ThemeSetting::Write(ini, written));
            QCOMPARE(ThemeSetting::Read(ini), written);
        }
    }
};

OTW_TEST(DisplaySettingsTest)
#include "DisplaySettingsTest.moc"
