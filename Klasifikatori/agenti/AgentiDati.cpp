#include "Klasifikatori/agenti/AgentiDati.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

qint64 MekletAgentu(db::Connection& c, const QString& teksts) {
    const qint64 pecNosaukuma = db::scalar<qint64>(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM N_AGENTS WHERE GNOS = :GNOS"), {{"GNOS", teksts}}, 0);
    if (pecNosaukuma != 0) return pecNosaukuma;
    return db::scalar<qint64>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_AGENTS WHERE KODS = :KODS"),
                              {{"KODS", teksts}}, 0);
}

const QStringList& AgentaKolonnas() {
    static const QStringList k = {"ISPARENT",
                                  "GNOS",
                                  "KODS",
                                  "MAIL",
                                  "TELEFONS",
                                  "VARDS_UZV",
                                  "TELEF_LINIJA",
                                  "BLOKETS",
                                  "MANAGER",
                                  "NEPILA_LAIKA_DARB",
                                  "ISMASINA",
                                  "BONUSA_PROC",
                                  "AMATS",
                                  "STRADA_NO",
                                  "STUNDAS_LIKME",
                                  "ALTAUTASNODALAS",
                                  "NESTRADA_DATUMS",
                                  "NESTRADA_DIENAS",
                                  "PRECE_LIST",
                                  "DARBU_LIST",
                                  "IEVDAT",
                                  "IEVKODS",
                                  "EDITDAT",
                                  "EDITKODS"};
    return k;
}

qint64 AgentaSaglabat(db::Connection& c, KokaRinda& r, qint64 isn, const QString& lietotajs) {
    return KokaRindaSaglabat(c, QStringLiteral("N_AGENTS"), AgentaKolonnas(), r, isn, lietotajs);
}

QStringList AgentuAmati(db::Connection& c) {
    QStringList r;
    db::Query q(c,
                QStringLiteral("SELECT DISTINCT AMATS FROM N_AGENTS WHERE (BLOKETS IS NULL OR BLOKETS = 'F') "
                               "AND AMATS IS NOT NULL ORDER BY AMATS"));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

QList<qint64> PieejamoNodaluAtslegas(const QString& teksts) {
    QList<qint64> r;
    const QStringList dalas = teksts.split(QLatin1Char(','));
    // the part after the last comma has no comma of its own
    for (int i = 0; i + 1 < dalas.size(); ++i)
        r << dalas[i].trimmed().toLongLong();
    return r;
}

QString PieejamoNodaluTeksts(const QList<qint64>& atslegas) {
    QString t;
    for (qint64 k : atslegas)
        if (k > 0) t += QString::number(k) + QLatin1Char(',');
    return t;
}
