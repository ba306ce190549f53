#include "StatementApply.h"

#include "Connection.h"
#include "MonthSums.h"
#include "NoneCategory.h"
#include "Reconciliation.h"
#include "RowInserter.h"
#include "Statement.h"
#include "TransSearch.h"
#include "Variant.h"
#include "clsDatabase.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace modImport {

namespace {

// How many lines pass between two reports of progress.
constexpr qsizetype ProgressStep = 256;

// How a line is compared by its values: the date as stored text, the amount in units, the
// check number (empty when it is not compared) and a text (the memo, or the description).
struct ValueKey {
    QString date;
    qint64 amount = 0;
    QString checkNumber;
    QString text;

    bool operator==(const ValueKey&) const = default;
};

size_t qHash(const ValueKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.date, key.amount, key.checkNumber, key.text);
}

// What a rule by values compares besides the date, amount and check number: a column of
// the held rows and the line's field stored into it.
struct ComparedText {
    QLatin1String column;
    QString StatementLine::*field;
};

ComparedText comparedText(ApplyRules::Duplicates rule) {
    if (rule == ApplyRules::Duplicates::ByDescription)
        return {QLatin1String("Description"), &StatementLine::description};
    return {QLatin1String("PayeeName"), &StatementLine::memo};
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
}

QString dateText(const QDate& date) {
    // The stored form; Qt's formatting by pattern is slow, and the two agree in these years.
    return date.year() >= 1 && date.year() <= 9999
               ? Variant::isoText(QDateTime(date, QTime(0, 0), Qt::UTC))
               : date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The earliest and latest of the keys the statement's lines will be compared by; none
// when no line is compared.
struct KeyRange {
    QString first;
    QString last;

    void widen(const QString& key) {
        if (first.isNull() || key < first)
            first = key;
        if (last.isNull() || key > last)
            last = key;
    }
    bool isEmpty() const { return first.isNull(); }
};

// What the account holds before this apply, as the rules compare lines with it. Only the
// rows the statement's lines can match are read, once: only this apply adds rows
// meanwhile. Only values the engine would find equal to the bound ones are kept.
class HeldRows {
public:
    HeldRows(Connection& connection, const QString& accountID, const ApplyRules& rules,
             const QList<StatementLine>& lines)
        : mConnection(connection), mAccountID(accountID), mRules(rules),
          mCompared(comparedText(rules.duplicates)) {
        if (rules.duplicates == ApplyRules::Duplicates::ByFitid) {
            loadFitidRange(lines);
            loadWithoutFitid(lines);
        } else {
            loadByValues(lines);
        }
    }

    // Whether the account held the FITID of the statement's line at the index before this
    // apply, or the line repeats one this apply stored with it: the same date, amount and
    // description.
    bool holdsFitid(qsizetype index, const StatementLine& line) {
        if (mRules.duplicates != ApplyRules::Duplicates::ByFitid || line.fitid.isEmpty())
            return false;
        // A FITID held before is never stored again: one this apply stored is a new one.
        const auto stored = mStored.constFind(line.fitid);
        if (stored == mStored.cend())
            return heldBefore(index, line.fitid);
        if (!line.error.isEmpty())
            return false;
        if (sameTransaction(**stored, line))
            return true;
        for (auto it = mRepeats.constFind(line.fitid);
             it != mRepeats.cend() && it.key() == line.fitid; ++it) {
            if (sameTransaction(**it, line))
                return true;
        }
        return false;
    }

    bool holdsValues(const StatementLine& line) const {
        if (mRules.duplicates == ApplyRules::Duplicates::ByFitid)
            return line.fitid.isEmpty() &&
                   mWithoutCheck.contains({line.postDate.toString(Qt::ISODate), line.amount.units(),
                                           QString(), line.description});
        const bool compareCheck = !line.checkID.isEmpty();
        const ValueKey key{dateText(line.postDate), line.amount.units(),
                           compareCheck ? line.checkID : QString(), line.*(mCompared.field)};
        return compareCheck ? mWithCheck.contains(key) : mWithoutCheck.contains(key);
    }

    // The line must stay alive until the apply ends: later ones are compared with it.
    void stored(const StatementLine& line) {
        if (mRules.duplicates != ApplyRules::Duplicates::ByFitid || line.fitid.isEmpty())
            return;
        const StatementLine*& first = mStored[line.fitid];
        if (!first)
            first = &line;
        else
            mRepeats.insert(line.fitid, &line);
    }

private:
    static bool sameTransaction(const StatementLine& earlier, const StatementLine& line) {
        return earlier.postDate == line.postDate && earlier.amount == line.amount &&
               earlier.description == line.description;
    }

    // Each FITID is looked up once, through its index: an account's history may be long.
    bool heldBefore(qsizetype index, const QString& fitid) {
        if (mRangeRead)
            return !mHeldLines.empty() && mHeldLines[size_t(index)];
        if (!mFitidLookup)
            mFitidLookup.emplace(mConnection, QStringLiteral("SELECT 1 FROM Trans WHERE FITID = "
                                                             "? AND AccountID = ? LIMIT 1"));
        mFitidLookup->reset();
        mFitidLookup->bind({fitid, mAccountID});
        const bool held = mFitidLookup->step();
        mFitidLookup->reset();
        return held;
    }

    // The account's FITIDs from the statement's first to its last, read through their
    // index in one pass instead of a lookup a line, while few others lie in between, as
    // with a bank's numbers that grow or lead with the date. Taken only when every FITID is
    // ASCII: the engine then orders and compares them as the characters do.
    void loadFitidRange(const QList<StatementLine>& lines) {
        if (!mConnection.comparesAsBytes(QStringLiteral("Trans"), QStringLiteral("FITID")))
            return;
        qsizetype tagged = 0;
        const QString* first = nullptr;
        const QString* last = nullptr;
        for (const StatementLine& line : lines) {
            if (line.fitid.isEmpty())
                continue;
            if (!isAscii(line.fitid))
                return;
            ++tagged;
            if (!first || line.fitid < *first)
                first = &line.fitid;
            if (!last || *last < line.fitid)
                last = &line.fitid;
        }
        if (tagged == 0)
            return;
        mStored.reserve(tagged);
        // Past this many rows in between, a lookup a line costs less.
        const qint64 limit = 2 * qint64(tagged) + 1024;
        Statement range(mConnection, QStringLiteral("SELECT FITID, AccountID = ? FROM Trans "
                                                    "WHERE FITID >= ? AND FITID <= ? LIMIT ?"));
        range.bind({mAccountID, *first, *last, limit});
        // The lines by FITID, made once a row is held: a statement of new ones needs none.
        QMultiHash<QString, qsizetype> byFitid;
        qint64 read = 0;
        while (range.step()) {
            if (++read == limit) {
                mHeldLines.clear();
                return;
            }
            if (range.value(1, FieldType::Long).toInt64() != 1)
                continue;
            if (mHeldLines.empty()) {
                byFitid.reserve(tagged);
                for (qsizetype at = 0; at < lines.size(); ++at) {
                    if (!lines.at(at).fitid.isEmpty())
                        byFitid.insert(lines.at(at).fitid, at);
                }
                mHeldLines.assign(lines.size(), false);
            }
            // A byte above ASCII reads as a character no line's FITID has.
            const QString fitid = QString::fromLatin1(range.bytes(0));
            for (auto it = byFitid.constFind(fitid); it != byFitid.cend() && it.key() == fitid;
                 ++it)
                mHeldLines[it.value()] = true;
        }
        mRangeRead = true;
    }

    // The rows without a FITID on the days of the lines without one; a date as text, an
    // amount in units: the values an import stores.
    void loadWithoutFitid(const QList<StatementLine>& lines) {
        KeyRange days;
        for (const StatementLine& line : lines) {
            if (line.fitid.isEmpty() && line.error.isEmpty() &&
                line.kind == StatementLine::Kind::Transaction)
                days.widen(line.postDate.toString(Qt::ISODate));
        }
        if (days.isEmpty())
            return;
        // A stored date that starts with one of the days sorts from the first day to before
        // the last day with its last character raised.
        QString pastLast = days.last.isEmpty() ? QString(QChar(1)) : days.last;
        pastLast.back() = QChar(pastLast.back().unicode() + 1);
        // Led by the date: an account may hold many rows without a FITID.
        Statement untagged(mConnection,
                           QStringLiteral("SELECT substr(PostDate, 1, 10), Amount, Description "
                                          "FROM Trans WHERE PostDate >= ? AND PostDate < ? AND "
                                          "+AccountID = ? AND coalesce(FITID, '') = '' AND "
                                          "typeof(PostDate) = 'text' AND typeof(Amount) = "
                                          "'integer' AND typeof(Description) = 'text'"));
        untagged.bind({days.first, pastLast, mAccountID});
        while (untagged.step())
            mWithoutCheck.insert({untagged.value(0, FieldType::Text).toText(),
                                  untagged.value(1, FieldType::Unknown).toInt64(), QString(),
                                  untagged.value(2, FieldType::Text).toText()});
    }

    // The rows on the days of the statement's lines, led by the date. The apply's own rows
    // never match, so a file may hold the same transaction twice. A date stored as text, a
    // whole amount, the compared text and a text check are kept.
    void loadByValues(const QList<StatementLine>& lines) {
        KeyRange days;
        for (const StatementLine& line : lines) {
            if (line.error.isEmpty() && line.kind == StatementLine::Kind::Transaction)
                days.widen(dateText(line.postDate));
        }
        if (days.isEmpty())
            return;
        Statement earlier(mConnection,
                          QStringLiteral("SELECT PostDate, Amount, CASE WHEN typeof(CheckID) = "
                                         "'text' THEN CheckID END, %1 FROM Trans WHERE "
                                         "PostDate >= ? AND PostDate <= ? AND +AccountID = ? AND "
                                         "FITID <> ? AND typeof(PostDate) = 'text' AND "
                                         "typeof(%1) = 'text' AND "
                                         "typeof(Amount) IN ('integer', 'real')")
                              .arg(mCompared.column));
        earlier.bind({days.first, days.last, mAccountID, mRules.batchID});
        while (earlier.step()) {
            const Variant amount = earlier.value(1, FieldType::Unknown);
            qint64 units = 0;
            if (amount.kind() == Variant::Kind::Long) {
                units = amount.toInt64();
            } else {
                // A fraction of a unit, or a value out of range, equals no whole amount.
                const double value = amount.toDouble();
                if (!(std::abs(value) < 9.0e18) || double(qint64(value)) != value)
                    continue;
                units = qint64(value);
            }
            ValueKey key{earlier.value(0, FieldType::Text).toText(), units, QString(),
                         earlier.value(3, FieldType::Text).toText()};
            const Variant checkNumber = earlier.value(2, FieldType::Text);
            if (!checkNumber.isNull()) {
                ValueKey checked = key;
                checked.checkNumber = checkNumber.toText();
                mWithCheck.insert(checked);
            }
            mWithoutCheck.insert(key);
        }
    }

    Connection& mConnection;
    const QString& mAccountID;
    const ApplyRules& mRules;
    const ComparedText mCompared;
    std::optional<Statement> mFitidLookup;
    // Whether the account's FITIDs in the statement's range were read, and which lines
    // hold one of them (none when empty).
    bool mRangeRead = false;
    std::vector<bool> mHeldLines;
    // Each FITID this apply stored, with the first line stored with it.
    QHash<QString, const StatementLine*> mStored;
    // The further lines stored with a FITID, each with other values than the first.
    QMultiHash<QString, const StatementLine*> mRepeats;
    QSet<ValueKey> mWithoutCheck;
    QSet<ValueKey> mWithCheck;
};

// Stores the lines that are not held, each one on its own: a line that fails leaves
// nothing of itself behind.
class LineStore {
public:
    LineStore(clsDatabase& database, const QString& accountID, const ApplyRules& rules,
              const QList<StatementLine>& lines)
        : mDatabase(database), mAccountID(accountID), mRules(rules),
          mInsert(database.connection(), QStringLiteral("Trans"),
                  {QStringLiteral("AccountID"), QStringLiteral("FITID"), QStringLiteral("CheckID"),
                   QStringLiteral("Year"), QStringLiteral("Period"), QStringLiteral("PostDate"),
                   QStringLiteral("Amount"), QStringLiteral("Description"),
                   QStringLiteral("PayeeName"), QStringLiteral("Category"),
                   QStringLiteral("Sequence")}),
          // Only this apply adds transactions meanwhile: each takes the next number.
          mNextSequence(database.GetNextSequence()) {
        loadBudgetRows(lines);
    }

    void storeTransaction(const StatementLine& line) {
        const QString budget = budgetKey(line.category, line.year, line.period);
        // With a budget row to make there are two writes, which a failure undoes together.
        std::optional<Transaction> both;
        if (!mBudgetRows.contains(budget)) {
            both.emplace(mDatabase.connection());
            mDatabase.CreateBudgetEntry(line.category, line.year, line.period, NoneCategory,
                                        Currency());
        }
        mInsert.Insert({mAccountID, mRules.batchID.isEmpty() ? line.fitid : mRules.batchID,
                        line.checkID, line.year, line.period, line.postDate, line.amount,
                        line.description, line.memo, line.category,
                        Variant(mNextSequence).toLong()});
        if (both) {
            both->commit();
            mBudgetRows.insert(budget);
        }
        ++mNextSequence;
    }

    void storeBudgetEntry(const StatementLine& line) {
        Transaction entry(mDatabase.connection());
        mDatabase.CreateBudgetEntry(line.category, mRules.budgetYear, mRules.budgetPeriod,
                                    line.categoryGroup, line.amount);
        entry.commit();
    }

private:
    static QString budgetKey(const QString& category, qint64 year, qint64 period) {
        return category + QChar(1) + QString::number(year * 100 + period);
    }

    // The budget rows of the statement's years that the lines' months may need: one query
    // instead of one a month and category. A row of other types is left to the check of
    // each line.
    void loadBudgetRows(const QList<StatementLine>& lines) {
        std::optional<qint32> first;
        std::optional<qint32> last;
        for (const StatementLine& line : lines) {
            if (line.kind != StatementLine::Kind::Transaction || !line.error.isEmpty())
                continue;
            first = std::min(first.value_or(line.year), line.year);
            last = std::max(last.value_or(line.year), line.year);
        }
        if (!first)
            return;
        Statement rows(mDatabase.connection(),
                       QStringLiteral("SELECT Category, Year, Period FROM Budget WHERE Year >= ? "
                                      "AND Year <= ? AND typeof(Year) = 'integer' AND "
                                      "typeof(Period) = 'integer' AND typeof(Category) = 'text'"));
        rows.bind({*first, *last});
        while (rows.step())
            mBudgetRows.insert(budgetKey(rows.value(0, FieldType::Text).toText(),
                                         rows.value(1, FieldType::Unknown).toInt64(),
                                         rows.value(2, FieldType::Unknown).toInt64()));
    }

    clsDatabase& mDatabase;
    const QString& mAccountID;
    const ApplyRules& mRules;
    RowInserter mInsert;
    qint64 mNextSequence;
    QSet<QString> mBudgetRows; // category and month, joined by a control character
};

} // namespace

ApplyOutcome ApplyStatement(clsDatabase& database, const ImportedStatement& statement,
                            const QString& accountID, const ApplyRules& rules) {
    ApplyOutcome outcome;
    Connection& connection = database.connection();
    // One transaction for speed; what was stored before a refusal is committed. The rows
    // held are read inside it, so another writer cannot add any in between.
    Transaction batch(connection);
    HeldRows held(connection, accountID, rules, statement.lines);
    BulkTrigger bulk = MonthSums::BulkInsert(connection);
    BulkTrigger searched = TransSearch::BulkInsert(connection);
    LineStore store(database, accountID, rules, statement.lines);
    const qsizetype total = statement.lines.size();
    for (qsizetype done = 0; done < total; ++done) {
        const StatementLine& line = statement.lines.at(done);
        if (rules.progress && done % ProgressStep == 0)
            rules.progress(done, total);
        if (held.holdsFitid(done, line)) {
            ++outcome.present;
            continue;
        }
        QString reason = line.error;
        if (reason.isEmpty()) {
            try {
                if (line.kind == StatementLine::Kind::BudgetEntry) {
                    store.storeBudgetEntry(line);
                    ++outcome.budgetEntries;
                    continue;
                }
                if (held.holdsValues(line)) {
                    ++outcome.present;
                    continue;
                }
                store.storeTransaction(line);
                held.stored(line);
                ++outcome.stored;
                continue;
            } catch (const AppError& error) {
                // A full disk makes the engine give up the whole transaction: nothing is
                // stored then, and the fault is the storage's, not the line's.
                if (!batch.isOpen()) {
                    ApplyOutcome failed;
                    failed.failure = error;
                    return failed;
                }
                reason = error.message();
            }
        }
        outcome.refused << Refusal{line.source, reason};
        if (rules.stopAtRefusal)
            break;
    }
    bulk.Finish();
    // The bank reported every row it added.
    Reconciliation::MarkClearedAfter(connection, bulk.LastRow());
    searched.Finish();
    batch.commit();
    if (rules.progress)
        rules.progress(total, total);
    return outcome;
}

} // namespace modImport
