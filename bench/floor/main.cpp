// The floor of the storage engine: the rows an import adds, inserted with one prepared
// statement in one transaction, duplicates refused by a unique index on the key the
// import compares. It prints "warmup SECONDS", "run SECONDS" for each run and
// "peak KILOBYTES" (VmHWM), as the cases do.
//
// usage: otw-bench-floor DATABASE ROWS ofx|qif|csv RUNS [again]
// Each run works on a fresh copy of DATABASE; with "again" the rows are inserted once
// before the timed insert, which then ignores them all.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>; // AccountID ... Category, as the generator writes them

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

long long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return -1;
}

// Inserts every row; returns how many were stored.
long long insertAll(sqlite3* db, const std::vector<Row>& rows) {
    sqlite3_stmt* maxSequence = nullptr;
    check(db, sqlite3_prepare_v2(db, "SELECT COALESCE(MAX(Sequence), 0) FROM Trans", -1,
                                 &maxSequence, nullptr));
    check(db, sqlite3_step(maxSequence));
    long long sequence = sqlite3_column_int64(maxSequence, 0);
    sqlite3_finalize(maxSequence);

    sqlite3_stmt* insert = nullptr;
    check(db, sqlite3_prepare_v2(db,
                                 "INSERT OR IGNORE INTO Trans (AccountID, FITID, CheckID, Year, "
                                 "Period, PostDate, Amount, Description, PayeeName, Category, "
                                 "Sequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 -1, &insert, nullptr));
    long long stored = 0;
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (const Row& row : rows) {
        for (int i = 0; i < 10; ++i) {
            if (i == 3 || i == 4 || i == 6)
                sqlite3_bind_int64(insert, i + 1, std::stoll(row[i]));
            else
                sqlite3_bind_text(insert, i + 1, row[i].data(), int(row[i].size()), SQLITE_STATIC);
        }
        sqlite3_bind_int64(insert, 11, ++sequence);
        check(db, sqlite3_step(insert));
        stored += sqlite3_changes(db);
        sqlite3_reset(insert);
    }
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_finalize(insert);
    return stored;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: otw-bench-floor DATABASE ROWS ofx|qif|csv RUNS [again]\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string key = argv[3];
    const int runs = std::atoi(argv[4]);
    const bool again = argc > 5 && std::string(argv[5]) == "again";
    // The keys by values with the FITID, which keeps the account's earlier rows apart.
    const std::string index =
        key == "qif"   ? "CREATE UNIQUE INDEX FloorKey ON Trans (AccountID, PostDate, Amount, "
                         "CheckID, PayeeName, FITID)"
        : key == "csv" ? "CREATE UNIQUE INDEX FloorKey ON Trans (AccountID, PostDate, Amount, "
                         "CheckID, Description, FITID)"
                       : "CREATE UNIQUE INDEX FloorKey ON Trans (AccountID, FITID)";

    std::vector<Row> rows;
    std::ifstream file(argv[2]);
    for (std::string line; std::getline(file, line);) {
        Row row;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');)
            row.push_back(field);
        row.resize(10);
        rows.push_back(std::move(row));
    }

    const std::string copy = source + ".floor";
    for (int run = 0; run <= runs; ++run) {
        std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        check(db, sqlite3_open(copy.c_str(), &db));
        check(db, sqlite3_exec(db, index.c_str(), nullptr, nullptr, nullptr));
        if (again)
            insertAll(db, rows);
        const auto start = std::chrono::steady_clock::now();
        const long long stored = insertAll(db, rows);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        sqlite3_close(db);
        if (stored != (again ? 0 : static_cast<long long>(rows.size()))) {
            std::fprintf(stderr, "The floor stored %lld of %zu rows.\n", stored, rows.size());
            return 1;
        }
        std::printf("%s %.6f\n", run == 0 ? "warmup" : "run", took.count());
        std::fflush(stdout);
    }
    std::filesystem::remove(copy);
    std::printf("peak %lld\n", peakKilobytes());
    return 0;
}
