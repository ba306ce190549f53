#include "E2e.h"
#include "TestMain.h"

// A second copy of the program started on the database of a running one, through a link.
class SecondCopyTest : public QObject {
    Q_OBJECT

private slots:
    void linkedDatabaseIsRefused_data();
    void linkedDatabaseIsRefused();
};

void SecondCopyTest::linkedDatabaseIsRefused_data() {
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("symbolic link") << true;
    QTest::newRow("hard link") << false;
}

// The second copy says the file is in use and ends without writing to it; the first goes
// on with its own window.
void SecondCopyTest::linkedDatabaseIsRefused() {
    QFETCH(bool, symbolic);
    RunningProgram first(E2e::TheDesktop());
    E2E_START(first, E2e::Household());
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Trans");
    const qlonglong before = first.Scalar(count).toLongLong();

    RunningProgram second(E2e::TheDesktop());
    QVERIFY2(second.StartLinked(first, symbolic), qPrintable(second.Error()));
    QVERIFY2(second.Answer(QStringLiteral("is in use by another copy of Orvane Tillwright."),
                           QStringLiteral("Return")),
             second.Describe().constData());
    int exitCode = 0;
    QVERIFY(second.WaitForExit(exitCode));
    QCOMPARE(exitCode, 1);

    QVERIFY(first.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(first, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QCOMPARE(first.Scalar(count).toLongLong(), before);
}

OTW_TEST(SecondCopyTest)
#include "SecondCopyTest.moc"
