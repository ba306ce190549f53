#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace modImport {
struct ImportReport;
}

// "Last Import": the summary of the session's last import again, with the lines it could
// not read, each with why.
class frmLastImport : public QDialog {
    Q_OBJECT

public:
    frmLastImport(const QString& summary, const modImport::ImportReport& report,
                  QWidget* parent = nullptr);

    // Shows the dialog modally until the person closes it.
    void ShowDialog();

    QLabel* lblSummary;
    QLabel* lblLines;      // over the list; hidden with it when every line was read
    QTreeWidget* lstLines; // the line as the file writes it, and the reason
    QPushButton* btnClose;
};
