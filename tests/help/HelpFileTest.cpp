/*
 * Compares the folder of help pages with the compiled help file: every page must be in it and in
 * its table of contents, and links between pages must lead somewhere. initTestCase() lists the
 * pages once, and the tests loop over that list, gathering all failures so that one run names them
 * together.
 */
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// The help file the build compiled, read back with the CHM tools.
class HelpFileTest : public QObject {
    Q_OBJECT

    QStringList mPages;

    // Runs the tool and returns its output, or an empty string when it times out or exits with an
    // error.
    static QString chmls(const QStringList& arguments) {
        QProcess process;
        process.start(OTW_CHMLS, arguments);
        if (!process.waitForFinished() || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

private slots:
    void initTestCase() {
        mPages = QDir(OTW_HELP_PAGES).entryList({"*.html"}, QDir::Files);
        // With a wrong folder the list would be empty and the loops would pass without checking a
        // page.
        QVERIFY(mPages.contains("contents.html"));
    }

    void everyPageIsInTheFile() {
        const QStringList names =
            chmls({"--name-only", "--no-page", "list", OTW_HELP_FILE}).split(u'\n');
        QStringList missing;
        // Names are compared whole with a leading slash, so each page must lie at the root of the
        // file.
        for (const QString& page : mPages + QStringList{"otw.css"})
            if (!names.contains(u'/' + page))
                missing << page;
        QCOMPARE(missing, QStringList());
    }

    void everyPageIsInTheContents() {
        QTemporaryDir folder;
        const QString tocPath = folder.filePath("toc.hhc");
        // The tool writes to tocPath; if it fails, opening that file below fails the test.
        chmls({"extracttoc", OTW_HELP_FILE, tocPath});
        QFile toc(tocPath);
        QVERIFY(toc.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(toc.readAll());
        QStringList missing;
        for (const QString& page : mPages)
            if (!text.contains(QString("value=\"%1\"").arg(page)))
                missing << page;
        QCOMPARE(missing, QStringList());
    }

    // A link to a page that is not in the file shows the viewer's error page.
    void linksLeadToPagesOfTheFile() {
        // The group stops at a hash: "page.html#part" is checked as page.html, and a link that is
        // only "#part" does not match.
        static const QRegularExpression link("href=\"([^\"#:]+)[^\"]*\"");
        QStringList broken;
        for (const QString& page : mPages) {
            QFile file(QDir(OTW_HELP_PAGES).filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : link.globalMatch(text))
                if (!QFile::exists(QDir(OTW_HELP_PAGES).filePath(match.captured(1))))
                    broken << page + " -> " + match.captured(1);
        }
        QCOMPARE(broken, QStringList());
    }
};

OTW_TEST(HelpFileTest)
#include "HelpFileTest.moc"
