/*
 * Throws the errors shared by row set operations as AppError, each with a translated text and a
 * number. None of them returns, so a caller's check needs no branch after it.
 */
#include "RecordsetErrors.h"

#include "AppError.h"

#include <QCoreApplication>

namespace RecordsetErrors {

void objectClosed() {
    throw AppError(QCoreApplication::translate(
                       "RecordsetErrors", "Operation is not allowed when the object is closed."),
                   3704);
}

void noCurrentRow() {
    throw AppError(
        QCoreApplication::translate("RecordsetErrors",
                                    "Either BOF or EOF is True, or the current record has been "
                                    "deleted. Requested operation requires a current record."),
        3021);
}

// Takes an index as text too, as Recordset::FieldInfo passes it.
void noSuchField(const QString& nameOrOrdinal) {
    throw AppError(
        QCoreApplication::translate("RecordsetErrors",
                                    "Item cannot be found in the collection corresponding to the "
                                    "requested name or ordinal: %1")
            .arg(nameOrOrdinal),
        3265);
}

// The number 3251 is also that of Recordset's read-only error, so only the text tells the two
// apart.
void notScrollable(const char* operation) {
    throw AppError(QCoreApplication::translate("RecordsetErrors", "%1 needs a scrollable row set.")
                       .arg(QLatin1String(operation)),
                   3251);
}

} // namespace RecordsetErrors
