#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the harnesses share: the input as bytes, one temporary folder per process for the
// readers that open a path, and a check that ends the run so that libFuzzer keeps the
// input as a crash.
namespace FuzzTarget {

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Created on first use, removed when the process ends.
inline QString folder() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("a temporary folder can be made");
    return dir.path();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("the input can be written to its file");
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("a file written can be read back");
    return file.readAll();
}

} // namespace FuzzTarget

#define FUZZ_CHECK(condition) ((condition) ? void() : FuzzTarget::fail(#condition))
