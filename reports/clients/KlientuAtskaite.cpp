#include "reports/clients/KlientuAtskaite.h"

#include <cmath>

TKlientuAtskaite::TKlientuAtskaite(db::Connection& db, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption) {}

void TKlientuAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("KlAgentuWhere"))
        KlAgentuWhere = nosacijums;
    else if (loceklis == QLatin1String("KlientuIsnWhere"))
        KlientuIsnWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

bool TKlientuAtskaite::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("TikaiApstiprinatas"))
        TikaiApstiprinatas = v.toBool();
    else if (n == QLatin1String("AgentiNoKartinas"))
        AgentiNoKartinas = v.toBool();
    else if (n == QLatin1String("TikaiBezOperacijam"))
        TikaiBezOperacijam = v.toBool();
    else
        return false;
    return true;
}

void TKlientuAtskaite::Parametri() {
    // a form of one day has no start
    if (m_sql.contains(QLatin1String(":DATNO")))
        ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    if (m_sql.contains(QLatin1String(":DATLIDZ")))
        ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

QString TKlientuAtskaite::Un(std::initializer_list<const db::Condition*> nosacijumi,
                             const db::ColumnList& kolonnas) {
    db::Condition visi;
    for (const db::Condition* n : nosacijumi)
        if (n) visi.add(*n);
    if (visi.isEmpty()) return {};
    // each place of the statement binds its own values
    const QString prefikss = QStringLiteral("K%1_").arg(++m_prefikss);
    const db::Params vertibas = visi.params(prefikss);
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        m_parametri.set(nosaukums, vertiba);
    return visi.andSql(kolonnas, prefikss);
}

QString TKlientuAtskaite::KlientaNosacijumi(const QString& k) {
    db::ColumnList kol;
    kol.add(QStringLiteral("N_KLIENT.ISN"), k + QStringLiteral(".ISN"))
        .add(QStringLiteral("ISKLIENT"), k + QStringLiteral(".ISN"))
        .add(QStringLiteral("ISKLGRUPA"), k + QStringLiteral(".ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), k + QStringLiteral(".ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), k + QStringLiteral(".ISKLAGENTS"));
    if (AgentiNoKartinas) return Un({&KlAgentuWhere, &KlientuWhere, &KlGrupuWhere}, kol);
    return Un({&KlientuWhere, &KlGrupuWhere}, kol);
}

QString TKlientuAtskaite::DokumentaNosacijumi(const QString& d) {
    db::ColumnList kol;
    kol.add(QStringLiteral("ISNODALA"), d + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISAGENTS"), d + QStringLiteral(".ISAGENTS"));
    if (AgentiNoKartinas) return Un({&NodaluWhere}, kol);
    return Un({&NodaluWhere, &AgentuWhere}, kol);
}

QString TKlientuAtskaite::Apstiprinatas(const QString& d) const {
    if (!TikaiApstiprinatas) return {};
    return QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(d);
}

void TKlientuAtskaite::TuksMazs(rep::Element* e, double robeza) {
    e->onPrint = [robeza](QString& t) {
        bool ok = false;
        const double v = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && std::abs(v) < robeza) t.clear();
    };
}

// Each client's documents are reached through the client's index alone: the dates are not offered as an
// index (their "+ 0"), since a range of them over all history, joined per client, would be read once per
// client.
QString TKlientuAtskaite::Summas(const Summesana& s) {
    QString sql = QStringLiteral(" LEFT JOIN (SELECT D.ISKLIENT");
    for (const auto& [vards, izteiksme] : s.summas) {
        if (s.sadalit)
            sql += QStringLiteral(", SUM(CASE WHEN D.%1 < :DATNO THEN %2 ELSE 0 END) %3_P"
                                  ", SUM(CASE WHEN D.%1 >= :DATNO THEN %2 ELSE 0 END) %3")
                       .arg(s.datums, izteiksme, vards);
        else
            sql += QStringLiteral(", SUM(%1) %2").arg(izteiksme, vards);
    }
    sql += QStringLiteral(" FROM %1 D JOIN N_KLIENT K ON K.ISN = D.ISKLIENT").arg(s.tabula) + s.pievienot +
           QStringLiteral(
               " WHERE D.%1 + 0 > COALESCE(K.SAKATLDAT, %2) AND D.%1 + 0 < CAST(:DATLIDZ AS TIMESTAMP) + 1")
               .arg(s.datums, NullesDatums) +
           s.klientuFiltrs + Apstiprinatas(QStringLiteral("D")) + DokumentaNosacijumi(QStringLiteral("D")) +
           QStringLiteral(" GROUP BY D.ISKLIENT) %1 ON %1.ISKLIENT = N_KLIENT.ISN").arg(s.alias);
    return sql;
}
