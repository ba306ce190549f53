/*
 * Follows the sample household from an empty database through loading to removal, checking the
 * window's state and then the row counts. Loading is a real mouse click at the position the
 * program reports for its button, while removal goes through the menu keys and a message box. Each
 * wait joins several conditions, since panel, tree, list and menu must all have caught up before
 * the next input.
 */
#include "E2e.h"
#include "TestMain.h"

#include <algorithm>

// A first start on an empty database: the welcome panel, the sample household loaded from
// it, and Tools > Remove Sample Household answered in the real question.
class WelcomeTest : public QObject {
    Q_OBJECT

private slots:
    void sampleHouseholdComesAndGoes();
};

namespace {

// Looks for a tree node whose text matches exactly; a state without nodes gives an empty array and
// so false.
bool hasNode(const QJsonObject& state, const QString& text) {
    const QJsonArray nodes = state[u"tree"][u"nodes"].toArray();
    return std::any_of(nodes.begin(), nodes.end(), [&text](const QJsonValue& node) {
        return node[u"text"].toString() == text;
    });
}

} // namespace

void WelcomeTest::sampleHouseholdComesAndGoes() {
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, QString());
    // The button's position must be in the state before it can be clicked, hence the check that
    // its key is present.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"view"].toInt() == 1 && s[u"welcome"].toBool() &&
               s[u"at"].toObject().contains(u"WelcomePanel.cmdLoadSample") &&
               !s[u"enabled"][u"mnuT_RemoveSample"].toBool();
    });
    program.ClickAt(program.LastState()[u"at"][u"WelcomePanel.cmdLoadSample"].toArray());
    // Loading is one undoable step, and it enables the removal command that was disabled on the
    // empty database.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s[u"welcome"].toBool() && hasNode(s, QStringLiteral("Household Checking")) &&
               RunningProgram::LineOf(s, 1, QStringLiteral("Rainy Day Savings")) > 0 &&
               s[u"enabled"][u"mnuT_RemoveSample"].toBool() &&
               s[u"undo"].toString() == u"&Undo Load Sample Household";
    });
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Account")).toLongLong(), 6);

    program.Keys(QStringLiteral("alt+t s"));
    QVERIFY2(
        program.Answer(QStringLiteral("Remove the sample household?"), QStringLiteral("Return")),
        program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"welcome"].toBool() && !hasNode(s, QStringLiteral("Household Checking")) &&
               !s[u"enabled"][u"mnuT_RemoveSample"].toBool() &&
               s[u"status"].toString() == u"Removed the sample household.";
    });
    // Counts cannot be negative, so a sum of 0 proves that accounts, transactions and budgets are
    // each empty.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM Account) + (SELECT "
                                        "COUNT(*) FROM Trans) + (SELECT COUNT(*) FROM Budget)"))
                 .toLongLong(),
             0);
}

OTW_TEST(WelcomeTest)
#include "WelcomeTest.moc"
