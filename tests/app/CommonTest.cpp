/*
 * Checks two small integer helpers and the conversion of a time zone's offset at a given moment
 * into whole hours, with half hours rounded to the even neighbour.
 */
#include "TestMain.h"
#include "modCommon.h"

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    void maxMin() {
        QCOMPARE(modCommon::Max(3, -2), 3);
        QCOMPARE(modCommon::Max(-2, 3), 3);
        QCOMPARE(modCommon::Min(3, -2), -2);
        QCOMPARE(modCommon::Min(-5, -5), -5);
    }

    void utcOffset_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("hours");
        QTest::newRow("New York in winter") << "America/New_York" << QDate(2026, 1, 15) << -5;
        QTest::newRow("New York in summer, daylight saving")
            << "America/New_York" << QDate(2026, 7, 1) << -4;
        QTest::newRow("Berlin in summer") << "Europe/Berlin" << QDate(2026, 7, 1) << 2;
        QTest::newRow("UTC") << "UTC" << QDate(2026, 7, 1) << 0;
        // 5.5 hours become 6, but 10.5 in the next row become 10, so rounding halves up would fail
        // there. In the west -3.5 becomes -4, and 5.75 is simply nearer to 6.
        QTest::newRow("half hour east rounds to even") << "Asia/Kolkata" << QDate(2026, 7, 1) << 6;
        QTest::newRow("half hour, odd to even") << "Australia/Adelaide" << QDate(2026, 1, 15) << 10;
        QTest::newRow("half hour west") << "America/St_Johns" << QDate(2026, 1, 15) << -4;
        QTest::newRow("three quarters") << "Asia/Kathmandu" << QDate(2026, 7, 1) << 6;
    }
    void utcOffset() {
        QFETCH(QString, zone);
        QFETCH(QDate, day);
        QFETCH(int, hours);
        const QTimeZone timeZone(zone.toUtf8());
        // Stops here when the system's zone data does not know the name, before any offset is
        // compared.
        QVERIFY(timeZone.isValid());
        QCOMPARE(modCommon::GetUtcOffsetHours(timeZone, QDateTime(day, QTime(12, 0), Qt::UTC)),
                 hours);
    }
};

OTW_TEST(CommonTest)
#include "CommonTest.moc"
