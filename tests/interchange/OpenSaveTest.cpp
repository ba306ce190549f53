/*
 * Checks a file dialog object against a scripted user interface that records requests and hands
 * back answers queued in advance. A test sets properties on a clsOpenSave, queues a FileChoice in
 * mUi when the user is to confirm, runs GetFileName or ShowSave, and then reads the recorded
 * request or the properties. An empty queue plays the user who cancels. Choices are queued after
 * the dialog is built, so the dialog has to work on mUi itself and not on a copy.
 */
#include "ScriptedUi.h"
#include "TestMain.h"
#include "clsOpenSave.h"

#include <QTest>

class OpenSaveTest : public QObject {
    Q_OBJECT

    ScriptedUi mUi;

private slots:
    // Qt Test calls init before every test function and every data row. The fresh ScriptedUi drops
    // requests and choices left by the last one; without it, the request count of 1 and the index
    // at(1) below would depend on the order of the tests.
    void init() { mUi = ScriptedUi(); }

    void newInstanceDefaults() {
        const clsOpenSave dialog(mUi);
        QCOMPARE(dialog.Filter(), QStringLiteral("All Files (*.*)|*.*"));
        QCOMPARE(dialog.FilterIndex(), 1);
        QCOMPARE(dialog.MaxFileSize(), 260);
        QCOMPARE(dialog.FileExt(), 0);
        QCOMPARE(dialog.hWnd(), 0);
        QCOMPARE(dialog.Flags(), 0);
        for (const QString& text : {dialog.InitDir(), dialog.FileTitle(), dialog.FileName(),
                                    dialog.DialogTitle(), dialog.DefaultExt()})
            QCOMPARE(text, QString());
    }

    void propertiesReadBackWhatWasWritten() {
        clsOpenSave dialog(mUi);
        dialog.SetFileExt(3);
        dialog.SethWnd(77);
        dialog.SetMaxFileSize(1024);
        dialog.SetInitDir(QStringLiteral("/home/me"));
        dialog.SetFlags(2054);
        dialog.SetFilterIndex(2);
        dialog.SetFileTitle(QStringLiteral("march.ofx"));
        dialog.SetFileName(QStringLiteral("/home/me/march.ofx"));
        dialog.SetDialogTitle(QStringLiteral("Export"));
        dialog.SetDefaultExt(QStringLiteral("ofx"));
        QCOMPARE(dialog.FileExt(), 3);
        QCOMPARE(dialog.hWnd(), 77);
        QCOMPARE(dialog.MaxFileSize(), 1024);
        QCOMPARE(dialog.InitDir(), QStringLiteral("/home/me"));
        QCOMPARE(dialog.Flags(), 2054);
        QCOMPARE(dialog.FilterIndex(), 2);
        QCOMPARE(dialog.FileTitle(), QStringLiteral("march.ofx"));
        QCOMPARE(dialog.FileName(), QStringLiteral("/home/me/march.ofx"));
        QCOMPARE(dialog.DialogTitle(), QStringLiteral("Export"));
        QCOMPARE(dialog.DefaultExt(), QStringLiteral("ofx"));
    }

    void filterRoundTrip_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("one pair") << "Open Financial Exchange|*.ofx"
                                  << "Open Financial Exchange|*.ofx";
        QTest::newRow("the import's filter")
            << "All Financial Files|*.ofx;*.qfx;*.ofc;*.qif|All Files|*.*"
            << "All Financial Files|*.ofx;*.qfx;*.ofc;*.qif|All Files|*.*";
        // Closing bars do not survive the round trip: Text|*.txt| reads back as Text|*.txt, so a
        // caller cannot expect to get exactly the text it wrote.
        QTest::newRow("one closing bar is taken as an ending") << "Text|*.txt|"
                                                               << "Text|*.txt";
        QTest::newRow("two closing bars are taken as the ending") << "Text|*.txt||"
                                                                  << "Text|*.txt";
        QTest::newRow("empty") << ""
                               << "";
    }
    void filterRoundTrip() {
        QFETCH(QString, written);
        QFETCH(QString, read);
        clsOpenSave dialog(mUi);
        dialog.SetFilter(written);
        QCOMPARE(dialog.Filter(), read);
    }

    void dialogGetsTheProperties() {
        clsOpenSave dialog(mUi);
        dialog.SetFlags(clsOpenSave::FileMustExist | clsOpenSave::HideReadOnly);
        dialog.SetFilter(QStringLiteral("OFX|*.ofx|All Files|*.*"));
        dialog.SetFilterIndex(2);
        dialog.SetInitDir(QStringLiteral("/data"));
        dialog.SetFileName(QStringLiteral("march.ofx"));
        dialog.SetDialogTitle(QStringLiteral("Import"));
        dialog.SetDefaultExt(QStringLiteral("ofx"));
        // No choice is queued, so this dialog is cancelled, yet its request has been recorded and
        // can be checked.
        dialog.GetFileName();
        QCOMPARE(mUi.fileRequests.size(), 1);
        // This reference is read only up to the next dialog: ShowSave adds a request, and a list
        // that grows may move its elements. The second request is therefore fetched afresh with
        // at(1).
        const UiServices::FileRequest& request = mUi.fileRequests.first();
        QCOMPARE(request.save, false);
        QCOMPARE(request.mustExist, true);
        QCOMPARE(request.filter, QStringLiteral("OFX|*.ofx|All Files|*.*"));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.initialFolder, QStringLiteral("/data"));
        QCOMPARE(request.fileName, QStringLiteral("march.ofx"));
        QCOMPARE(request.title, QStringLiteral("Import"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("ofx"));

        // Replacing the flags shows that mustExist follows their current value: FileMustExist was
        // set for the first request and must not linger in the second.
        dialog.SetFlags(2054);
        dialog.ShowSave();
        QCOMPARE(mUi.fileRequests.at(1).save, true);
        QCOMPARE(mUi.fileRequests.at(1).mustExist, false);
    }

    void cancelledOpenReturnsEmpty() {
        clsOpenSave dialog(mUi);
        QCOMPARE(dialog.GetFileName(), QString());
        QCOMPARE(dialog.FileName(), QString());
        QCOMPARE(dialog.FileTitle(), QString());
    }

    void cancelledSaveLeavesFileName() {
        clsOpenSave fresh(mUi);
        fresh.ShowSave();
        QCOMPARE(fresh.FileName(), QString());

        // A name set beforehand tells leaving the property alone from clearing it, which the empty
        // name above cannot show.
        clsOpenSave named(mUi);
        named.SetFileName(QStringLiteral("/tmp/old.ofx"));
        named.ShowSave();
        QCOMPARE(named.FileName(), QStringLiteral("/tmp/old.ofx"));
    }

    void confirmedDialogDescribesTheFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("extension");
        // The extension is the zero-based index of the character after the last dot. In this path
        // the folder takes 8 characters and "march." takes 6, so "ofx" begins at index 14.
        QTest::newRow("Windows path") << "C:\\data\\march.ofx"
                                      << "march.ofx" << 14;
        QTest::newRow("Linux path") << "/home/me/march.ofx"
                                    << "march.ofx" << 15;
        // The only dot stands in the folder name me.d, so it does not count, and 0 means no
        // extension.
        QTest::newRow("no extension") << "/home/me.d/statement"
                                      << "statement" << 0;
        QTest::newRow("two dots") << "/tmp/a.b.qif"
                                  << "a.b.qif" << 9;
    }
    void confirmedDialogDescribesTheFile() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(int, extension);
        clsOpenSave dialog(mUi);
        dialog.SetFilter(QStringLiteral("OFX|*.ofx|All Files|*.*"));
        // Index 2 differs from the default of 1, so the check on FilterIndex proves that the
        // user's choice of filter was taken over.
        mUi.fileChoices << UiServices::FileChoice{path, 2};
        QCOMPARE(dialog.GetFileName(), path);
        QCOMPARE(dialog.FileName(), path);
        QCOMPARE(dialog.FileTitle(), title);
        QCOMPARE(dialog.FileExt(), extension);
        QCOMPARE(dialog.FilterIndex(), 2);
        QCOMPARE(dialog.Filter(), QStringLiteral("OFX|*.ofx|All Files|*.*"));
    }

    void confirmedSaveUpdatesTheProperties() {
        clsOpenSave dialog(mUi);
        dialog.SetInitDir(QStringLiteral("  /home/me  "));
        dialog.SetDefaultExt(QStringLiteral("ofx"));
        dialog.SetFlags(2054);
        mUi.fileChoices << UiServices::FileChoice{QStringLiteral("/home/me/out.ofx"), 1};
        dialog.ShowSave();
        QCOMPARE(dialog.FileName(), QStringLiteral("/home/me/out.ofx"));
        QCOMPARE(dialog.FileTitle(), QStringLiteral("out.ofx"));
        QCOMPARE(dialog.InitDir(), QStringLiteral("/home/me"));
        QCOMPARE(dialog.DefaultExt(), QStringLiteral("ofx"));
        QCOMPARE(dialog.Flags(), 2054);
    }

    // Each dialog starts from the instance's properties, so a second one opens on the first's
    // result.
    void secondDialogOpensWithTheFirstResult() {
        clsOpenSave dialog(mUi);
        mUi.fileChoices << UiServices::FileChoice{QStringLiteral("/data/march.ofx"), 1};
        dialog.GetFileName();
        // Only one choice was queued, for the first call. The last check, that FileName still
        // holds the first path, therefore covers a second dialog that ends in a cancel.
        dialog.GetFileName();
        QCOMPARE(mUi.fileRequests.at(1).fileName, QStringLiteral("/data/march.ofx"));
        QCOMPARE(dialog.FileName(), QStringLiteral("/data/march.ofx"));
    }
};

OTW_TEST(OpenSaveTest)
#include "OpenSaveTest.moc"
