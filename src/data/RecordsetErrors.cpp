#include "RecordsetErrors.h"

#include "AppError.h"

namespace RecordsetErrors {

void objectClosed() {
    throw AppError(QStringLiteral("Operation is not allowed when the object is closed."), 3704);
}

void noCurrentRow() {
    throw AppError(QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                  "deleted. Requested operation requires a current record."),
                   3021);
}

void noSuchField(const QString& nameOrOrdinal) {
    throw AppError(QStringLiteral("Item cannot be found in the collection corresponding to the "
                                  "requested name or ordinal: %1")
                       .arg(nameOrOrdinal),
                   3265);
}

void notScrollable(const char* operation) {
    throw AppError(QStringLiteral("%1 needs a scrollable row set.").arg(QLatin1String(operation)),
                   3251);
}

} // namespace RecordsetErrors
