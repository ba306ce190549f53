#include "TestMain.h"

// Two classes with a function of the same name and one each of their own, for the runner's
// choice of functions; every function passes.
class FirstClass : public QObject {
    Q_OBJECT

private slots:
    void shared() {}
    void onlyFirst() {}
};

class SecondClass : public QObject {
    Q_OBJECT

private slots:
    void shared_data() {
        QTest::addColumn<int>("value");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void shared() {
        QFETCH(int, value);
        QVERIFY(value > 0);
    }
    void onlySecond() {}
};

OTW_TEST(FirstClass)
OTW_TEST(SecondClass)
#include "TwoClasses.moc"
