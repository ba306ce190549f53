#pragma once

// How much data the benchmarks make: the full household the targets are set for, or a
// tiny one that the smoke test runs in seconds.
struct DataSize {
    int accounts;         // of the five types
    int transactions;     // in the bank, cash and credit-card accounts
    int mainTransactions; // of those, in the main account that statements go to
    int years;            // of history, ending with the month of "today"
    int groups;           // of budget categories
    int categoriesPerGroup;
    int holdings;
    int loans;
    int smallStatement; // lines of OFX and CSV, records of QIF, of the smaller statements
    int largeStatement;

    static DataSize full() { return {1000, 1000000, 100000, 30, 20, 10, 5000, 500, 10000, 100000}; }
    static DataSize tiny() { return {10, 3000, 1000, 2, 4, 5, 20, 5, 100, 500}; }
};
