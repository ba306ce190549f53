/*
 * Checks how a Variant turns its value into whole numbers, text and dates, and how it treats null,
 * empty text and values that do not fit. Qt Test fills a table from a slot ending in _data, then
 * runs the slot of the same name once per row, with QFETCH taking the columns. Number and date
 * conversions without a result are expected to throw AppError, while fromIsoText returns an empty
 * optional. Dates are compared in UTC, so the machine's time zone plays no part.
 */
#include "Variant.h"
#include "DataFixture.h"
#include "TestMain.h"

class VariantTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots, so text made through a default QLocale does not follow the
    // machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void nullIsNotEmptyText() {
        QVERIFY(Variant().isNull());
        QVERIFY(!Variant(u"").isNull());
        QVERIFY(Variant().isEmpty());
        QVERIFY(Variant(u"").isEmpty());
        QVERIFY(!Variant(u" ").isEmpty());
        // Both count as empty, yet they must not compare equal: null is no value, the other is a
        // text of length zero.
        QVERIFY(Variant() != Variant(u""));
        QVERIFY_THROWS_EXCEPTION(AppError, Variant().toLong());
    }

    void toLong_data() {
        QTest::addColumn<Variant>("value");
        QTest::addColumn<qint32>("expected");
        // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Adding 0.5 and cutting
        // off the fraction would give 3 for the first.
        QTest::newRow("half rounds down to even") << Variant(2.5) << 2;
        QTest::newRow("half rounds up to even") << Variant(3.5) << 4;
        QTest::newRow("negative half") << Variant(-2.5) << -2;
        QTest::newRow("currency half") << Variant(*Currency::fromPlainText("12.5")) << 12;
        QTest::newRow("text") << Variant(u"42") << 42;
        QTest::newRow("yes") << Variant(true) << 1;
    }
    void toLong() {
        QFETCH(Variant, value);
        QFETCH(qint32, expected);
        QCOMPARE(value.toLong(), expected);
    }

    void toLongOutsideThirtyTwoBits() {
        // The value is 2147483648, one more than the largest qint32, so toLong must throw rather
        // than wrap, while toInt64 returns it whole.
        QVERIFY_THROWS_EXCEPTION(AppError, Variant(qint64(1) << 31).toLong());
        QCOMPARE(Variant(qint64(1) << 31).toInt64(), qint64(1) << 31);
        QVERIFY_THROWS_EXCEPTION(AppError, Variant(u"abc").toLong());
    }

    void toText_data() {
        QTest::addColumn<Variant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << Variant() << "";
        QTest::newRow("long") << Variant(41) << "41";
        QTest::newRow("double") << Variant(0.1) << "0.1";
        QTest::newRow("currency") << Variant(*Currency::fromPlainText("-45.20")) << "-45.2";
        QTest::newRow("date") << Variant::date(2006, 3, 5) << "2006-03-05";
        QTest::newRow("date and time")
            << Variant(QDateTime(QDate(2006, 3, 5), QTime(12, 30, 1), Qt::UTC))
            << "2006-03-05 12:30:01";
        QTest::newRow("yes") << Variant(true) << "True";
    }
    void toText() {
        QFETCH(Variant, value);
        QFETCH(QString, text);
        QCOMPARE(value.toText(), text);
    }

    void dates() {
        // Day 0 is 1899-12-30 and the fraction is the time of day: 1.5 is one day later at noon,
        // and 1900-01-01 is 2.0.
        QCOMPARE(Variant(0.0).toDate(), QDate(1899, 12, 30));
        QCOMPARE(Variant(1.5).toDateTime(), QDateTime(QDate(1899, 12, 31), QTime(12, 0), Qt::UTC));
        QCOMPARE(Variant::date(1900, 1, 1).toDouble(), 2.0);
        QCOMPARE(Variant(u"2006-03-05").toDate(), QDate(2006, 3, 5));
        QCOMPARE(Variant(u"2006-03-05 08:09:10").toDateTime().time(), QTime(8, 9, 10));
        QVERIFY(!Variant::fromIsoText(QStringLiteral("2006-02-30")).has_value());
        QVERIFY_THROWS_EXCEPTION(AppError, Variant(u"soon").toDate());
    }

    // The stored form is read by hand, other forms by Qt: both must agree on every text.
    void fromIsoText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: no date
        const auto at = [](int y, int m, int d, QTime t = QTime(0, 0)) {
            return QDateTime(QDate(y, m, d), t, Qt::UTC);
        };
        QTest::newRow("day") << "2006-03-05" << at(2006, 3, 5);
        QTest::newRow("time") << "2006-03-05 23:59:59" << at(2006, 3, 5, QTime(23, 59, 59));
        QTest::newRow("leap day") << "2024-02-29" << at(2024, 2, 29);
        QTest::newRow("T separator") << "2006-03-05T08:09:10" << at(2006, 3, 5, QTime(8, 9, 10));
        QTest::newRow("not in the calendar") << "2023-02-29" << QDateTime();
        QTest::newRow("month 13") << "2006-13-05" << QDateTime();
        QTest::newRow("year 0") << "0000-01-01" << QDateTime();
        QTest::newRow("hour 24") << "2006-03-05 24:00:00" << QDateTime();
        QTest::newRow("second 60") << "2006-03-05 23:59:60" << QDateTime();
        QTest::newRow("letter in the day") << "2006-03-0x" << QDateTime();
        QTest::newRow("slashes, as Qt takes them") << "2006/03/05" << at(2006, 3, 5);
        QTest::newRow("dot in the time") << "2006-03-05 08.09:10" << QDateTime();
    }
    void fromIsoText() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<QDateTime> read = Variant::fromIsoText(text);
        // A mismatch ends the function here, so the value is compared only when both sides agree
        // that there is one.
        QCOMPARE(read.has_value(), expected.isValid());
        if (read)
            QCOMPARE(*read, expected);
    }

    void numericTest() {
        QVERIFY(Variant(u"12.5").isNumeric());
        QVERIFY(Variant(u"-3").isNumeric());
        QVERIFY(!Variant(u"12a").isNumeric());
        QVERIFY(!Variant(u"").isNumeric());
        QVERIFY(!Variant().isNumeric());
    }
};

OTW_TEST(VariantTest)
#include "VariantTest.moc"
