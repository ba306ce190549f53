#pragma once

#include <QByteArray>
#include <QString>

struct CsvMapping;

namespace modImport {
struct ImportReport;
}

// The main window as an import sees it: its status text, its enabled state, the view and
// the navigation tree, the account mapping dialog, a progress bar and the summary of what
// the import did. The window implements it; tests
// give a recording one, so that the import runs without a window.
class ImportHost {
public:
    // Which node the tree selects again after it is rebuilt.
    enum class TreeSelection {
        SameTag,      // the node with the tag the selected node had
        SamePosition, // the node at the selected node's position among all nodes
    };

    virtual ~ImportHost() = default;

    // The text of the status bar's first panel.
    virtual QString StatusText() const = 0;
    // Sets that text and repaints, so that it shows at once.
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    // Rebuilds what the grid shows for the current view (clsView::Refresh).
    virtual void RefreshView() = 0;
    // Rebuilds the tree after the Account table changed (clsView::BuildTree).
    virtual void RebuildTree(TreeSelection keep) = 0;
    // Asks which account a statement belongs to (frmSelectAccount::ShowDialog): may create
    // an account or change one, and may replace the identifier; false when cancelled.
    virtual bool SelectAccount(QString& accountID) = 0;
    // Asks how a CSV file is read and which account it goes to (frmImportCsv), starting
    // from the proposed mapping and account (empty: none proposed). It may create an
    // account; false when cancelled.
    virtual bool MapCsv(const QByteArray& bytes, CsvMapping& mapping, QString& accountID) = 0;
    // Shows the progress bar, done of total lines, and repaints the window without
    // taking any input; HideProgress takes the bar away.
    virtual void ShowProgress(qsizetype done, qsizetype total) = 0;
    virtual void HideProgress() = 0;
    // Shows the summary of an import in place of the status text until the next command,
    // and keeps it with its report for File > Last Import.
    virtual void ShowImportSummary(const QString& text, const modImport::ImportReport& report) = 0;
};
