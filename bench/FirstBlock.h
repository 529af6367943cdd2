#pragma once
#include "BenchDataModule.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <vector>

// The register benches' bare side: a statement written by hand read up to the block a list reads
// first. `rindas`, when given, keeps each row's values so that the list's rows can be checked equal.
using BlokaRindas = std::vector<std::vector<db::Value>>;
inline int lasitPirmoBloku(db::Connection& c, const QString& sql, BlokaRindas* rindas = nullptr) {
    db::Query q(c, sql);
    if (rindas) rindas->clear();
    int n = 0;
    for (q.open(); !q.eof() && n < db::DataSet::FetchBlock; q.next()) {
        if (rindas) rindas->push_back(q.rowValues());
        ++n;
    }
    return n;
}

// Where the list's rows read so far differ from the bare block, in words (empty when they are alike):
// the bare's columns in turn against the list's fields `lauki`, row by row, over as many rows as the
// bare read, which the list must hold too.
inline QString blokuAtskiriba(const db::DataSet& ds, const QStringList& lauki, const BlokaRindas& bare) {
    if (ds.fetchedCount() < int(bare.size()))
        return QStringLiteral("the list read %1 rows, the bare %2").arg(ds.fetchedCount()).arg(bare.size());
    for (int r = 0; r < int(bare.size()); ++r)
        for (int k = 0; k < lauki.size() && k < int(bare[size_t(r)].size()); ++k)
            if (!(ds.value(r, lauki[k]) == bare[size_t(r)][size_t(k)]))
                return QStringLiteral("row %1, %2: list %3, bare %4")
                    .arg(r)
                    .arg(lauki[k], ds.value(r, lauki[k]).toString(), bare[size_t(r)][size_t(k)].toString());
    return {};
}

// A block's keys: each row's first column.
inline std::vector<qint64> blokaAtslegas(const BlokaRindas& rindas) {
    std::vector<qint64> k;
    k.reserve(rindas.size());
    for (const auto& r : rindas)
        k.push_back(r.front().toInt64());
    return k;
}

// The keys of the rows a list has read so far.
inline std::vector<qint64> sarakstaAtslegas(const db::DataSet& ds) {
    std::vector<qint64> k;
    k.reserve(size_t(ds.fetchedCount()));
    for (int i = 0; i < ds.fetchedCount(); ++i)
        k.push_back(ds.value(i, u"ISN").toInt64());
    return k;
}

// The block's keys of a hand-written statement, each row's values taken as the list holds them.
inline std::vector<qint64> bareAtslegas(db::Connection& c, const char* sql) {
    BlokaRindas rijas;
    lasitPirmoBloku(c, QString::fromLatin1(sql), &rijas);
    return blokaAtslegas(rijas);
}

// A list bench's line: stops the bench when the list's first keys are not the bare's.
inline void zinotSarakstu(const char* nosaukums, const AbuLaiki& l, int rindas,
                          const std::vector<qint64>& musu, const std::vector<qint64>& bare) {
    if (musu.empty() || musu != bare)
        throw std::runtime_error(std::string(nosaukums) +
                                 ": the list's first rows and the hand-written statement's differ");
    std::printf(
        "%s: list rebuilt in %.1f / %.1f ms (min / median, %d rows read, the same as the bare's), bare "
        "statement %.1f / %.1f ms, ratio of medians %.2f (target < 2)\n",
        nosaukums, l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB);
}
