#pragma once

#include "Variant.h"

#include <QString>

// The events of the grid, raised synchronously on the hosting window. Out arguments are
// references that the grid reads back after the handler returns.
class GridEvents {
public:
    virtual ~GridEvents() = default;

    virtual void AfterDelete() {}
    virtual void AfterEdit(qint32 /*RowKey*/, qint32 /*ColIndex*/) {}
    virtual void AfterUpdate() {}
    virtual void BeforeDelete(bool& /*CancelDelete*/) {}
    virtual void BeforeEdit(qint32 /*RowKey*/, qint32 /*ColIndex*/, qint16 /*KeyASCII*/,
                            bool& /*Cancel*/) {}
    virtual void BeforeUpdate(bool& /*CancelUpdate*/) {}
    // The grid has stored or deleted a row in a transaction not yet committed; what the
    // host derives from the rows is written here, in the same transaction. An error thrown
    // here undoes the row's change too, and a typed edit stays pending.
    virtual void WriteDerived() {}
    virtual void FetchColumnData(qint32 /*RowKey*/, qint32 /*ColIndex*/,
                                 const Variant& /*RowBookmark*/, Variant& /*Value*/) {}
    virtual void RowColChange(qint32 /*LastRowKey*/, qint32 /*LastColIndex*/) {}
    virtual void FetchCellTip(qint32 /*RowKey*/, qint32 /*ColIndex*/, qint32 /*CellKind*/,
                              QString& /*CellTipText*/) {}
    virtual void FetchGroupFooterText(qint16 /*GroupIndex*/, qint32 /*RowKey*/, QString& /*Text*/) {
    }
    // The lines above and below the grid's rows in its HTML export and on paper.
    virtual void FetchPrintTexts(QString& /*Heading*/, QString& /*Footer*/) {}

    // The grid received the keyboard focus.
    virtual void GotFocus() {}
    // The focus is about to leave the grid; Cancel keeps it there.
    virtual void Validate(bool& /*Cancel*/) {}
    // An error of the data store while the grid handled the user's input; the action was
    // abandoned.
    virtual void Error(const QString& /*message*/) {}
};
