#pragma once

class OVGrid;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

// The controls of the main window that the view object reads and writes.
struct ViewControls {
    OVGrid* Grid = nullptr;
    QTreeWidget* TreeView = nullptr;
    QLabel* lblTotal = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtTotal2 = nullptr;
    int DefaultGridWidth = 0; // pixels; from this grid width up each totals box fits its figure
    QLineEdit* txtYear = nullptr;
    QComboBox* cmbPeriod = nullptr;
    QLabel* statusText = nullptr; // the first panel of the status bar
    QAction* mnuE_New = nullptr;
    QAction* mnuE_Delete = nullptr;
    QAction* mnuE_MoveNext = nullptr;
    QAction* mnuE_MovePrev = nullptr;
    QAction* mnuE_Split = nullptr;
    QAction* mnuF_Export = nullptr;
    QAction* mnuT_Reconcile = nullptr;
    QAction* toolbarNew = nullptr;
    QAction* toolbarDelete = nullptr;
};
