#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <initializer_list>

// What the declarations' statements share: the approval condition on a document header, the selection
// qualified for one select, and the period as a half-open range of whole days.

// Nothing for 0; approved documents (no mark, empty or not "T") for 1; unapproved ("T") for 2.
inline QString DeklApstiprinasana(int apstiprinasana, const QString& galva) {
    if (apstiprinasana == 1)
        return QStringLiteral(" AND (%1.NELEGALIZ != 'T' OR %1.NELEGALIZ IS NULL OR %1.NELEGALIZ = '')")
            .arg(galva);
    if (apstiprinasana == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(galva);
    return {};
}

// " AND " and the conditions on the bare columns ISNODALA, ISKLIENT, ISAGENTS (the header `galva`),
// ISKLGRUPA (the client) and ISPRECE (the lines `rindas`), their values bound under `prefikss`.
inline QString DeklAtlase(std::initializer_list<const db::Condition*> nosacijumi, const QString& galva,
                          const QString& rindas, const QString& prefikss, db::Params& parametri) {
    db::Condition visi;
    for (const db::Condition* c : nosacijumi)
        visi.add(*c);
    if (visi.isEmpty()) return {};
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), galva + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISAGENTS"), galva + QStringLiteral(".ISAGENTS"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    if (!rindas.isEmpty()) k.add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"));
    const db::Params vertibas = visi.params(prefikss);
    for (const auto& [n, v] : vertibas.items())
        parametri.set(n, v);
    return visi.andSql(k, prefikss);
}

// DATNO the first day, DATPEC the day after the last: a document of the last day counts whatever its time.
inline void DeklPeriods(const QDate& no, const QDate& lidz, db::Params& parametri) {
    parametri.set(QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0)));
    parametri.set(QStringLiteral("DATPEC"), QDateTime(lidz.addDays(1), QTime(0, 0)));
}
