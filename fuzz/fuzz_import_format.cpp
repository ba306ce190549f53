// Line-ending normalisation and format recognition on any file, by path as the import
// driver calls them. The original is kept whole beside the file, and the rewritten file
// differs from it only by the CRs added before bare LFs and the final CR LF.
#include "FuzzTarget.h"
#include "modImport.h"

namespace {

bool hasBareLineFeed(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' && (i == 0 || bytes.at(i - 1) != '\r'))
            return true;
    }
    return false;
}

QByteArray withoutCr(QByteArray bytes) {
    return bytes.replace("\r", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = FuzzTarget::folder() + QStringLiteral("/statement.ofx");
    static const QString aside = path + QStringLiteral(".org");
    const QByteArray input = FuzzTarget::bytes(data, size);
    QFile::remove(aside);
    FuzzTarget::writeFile(path, input);

    modImport::NormalizeLineEndings(path);
    const QByteArray rewritten = FuzzTarget::readFile(path);
    FUZZ_CHECK(!hasBareLineFeed(rewritten));
    if (QFile::exists(aside)) {
        FUZZ_CHECK(FuzzTarget::readFile(aside) == input);
        FUZZ_CHECK(withoutCr(rewritten) == withoutCr(input) + '\n');
    } else {
        FUZZ_CHECK(rewritten == input);
    }
    modImport::GetImportFormat(path);
    return 0;
}
