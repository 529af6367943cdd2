#include "settings/ApmaksuVeidiDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Zimogi.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>

namespace {
const QString apmTabula = QStringLiteral("O_APMKONTI");

QStringList apmRakstamas() {
    return ApmaksuVeiduKolonnas() + QStringList{QStringLiteral("IEVDAT"), QStringLiteral("IEVKODS"),
                                                QStringLiteral("EDITDAT"), QStringLiteral("EDITKODS")};
}

db::Params apmParametri(const ApmaksasVeids& v) {
    db::Params p;
    for (const QString& k : apmRakstamas())
        p.set(k, v.lauks(k));
    return p;
}

} // namespace

const QStringList& ApmaksuVeiduKolonnas() {
    static const QStringList k{"NOSAUKUMS",       "KODS",          "ISNODALA",
                               "VISAS_NODALAS",   "BANKAKASECITS", "SANEMTS_D",
                               "SANEMTS_K",       "SANEMTSPVN_D",  "SANEMTSPVN_K",
                               "IZRAKSTITS_D",    "IZRAKSTITS_K",  "IZRAKSTITSPVN_D",
                               "IZRAKSTITSPVN_K", "SAN9PVN_D",     "SAN9PVN_K",
                               "SAN5PVN_D",       "SAN5PVN_K",     "IZR9PVN_D",
                               "IZR9PVN_K",       "IZR5PVN_D",     "IZR5PVN_K",
                               "IZR9BEZ_D",       "IZR9BEZ_K",     "IZR5BEZ_D",
                               "IZR5BEZ_K",       "IZR0BEZ_D",     "IZR0BEZ_K",
                               "X_ATSKAITE",      "VAR_CEKU",      "AVANSS",
                               "WWW_IMPORTS",     "LIGUMA_NR",     "TIPS",
                               "PAMATS",          "OPERACIJA",     "KOMENTARS"};
    return k;
}

QVector<ApmaksasVeids> ApmaksuVeidi(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT A.*, D.GNOS AS NODALA FROM O_APMKONTI A "
                                  "LEFT OUTER JOIN N_DEPART D ON D.ISN = A.ISNODALA ORDER BY A.ISN"));
    q.open();
    QVector<ApmaksasVeids> out;
    for (; !q.eof(); q.next()) {
        ApmaksasVeids v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v.lauki.insert(q.fieldName(i), q.field(i).value());
        v.isn = v.lauks(QStringLiteral("ISN")).toInt();
        out << v;
    }
    return out;
}

ApmaksasVeids JaunsApmaksasVeids() {
    ApmaksasVeids v;
    v.lauki[QStringLiteral("ISNODALA")] = 1;
    return v;
}

int SaglabatApmaksasVeidu(db::Connection& c, ApmaksasVeids& v, const QString& lietotajs) {
    if (v.lauks(QStringLiteral("NOSAUKUMS")).toString().trimmed().isEmpty())
        throw core::Error(QStringLiteral("Nav ievadīts apmaksas nosaukums !!!"));
    if (v.lauks(QStringLiteral("ISNODALA")).isNull()) v.lauki[QStringLiteral("ISNODALA")] = 1;
    ApmaksasVeids jauns = v;
    ZimogotIerakstu(jauns.lauki, lietotajs);
    const QStringList kolonnas = apmRakstamas();
    const QString piezime = jauns.lauks(QStringLiteral("NOSAUKUMS")).toString() +
                            QStringLiteral(" Isnodala=") + jauns.lauks(QStringLiteral("ISNODALA")).toString();

    db::SaveScope save(c);
    if (jauns.isn == 0) {
        QStringList vertibas;
        for (const QString& k : kolonnas)
            vertibas << QLatin1Char(':') + k;
        // the database gives the key; never a placeholder of our own
        jauns.isn =
            int(db::insertReturning(c,
                                    QStringLiteral("INSERT INTO O_APMKONTI (%1) VALUES (%2) RETURNING ISN")
                                        .arg(kolonnas.join(','), vertibas.join(',')),
                                    apmParametri(jauns)));
        InsertOperacijaIB(QStringLiteral("J"), QString(), apmTabula, QDate::currentDate(), jauns.isn,
                          piezime);
    } else {
        // logged before the update, so the change list still sees the old values
        InsertOperacijaIB(QStringLiteral("L"), QString(), apmTabula, QDate::currentDate(), jauns.isn, piezime,
                          [&jauns, &kolonnas](const QString& k) -> std::optional<db::Value> {
                              if (!kolonnas.contains(k)) return std::nullopt;
                              return jauns.lauks(k);
                          });
        QStringList set;
        for (const QString& k : kolonnas)
            set << k + QStringLiteral("=:") + k;
        db::Query q(c, QStringLiteral("UPDATE O_APMKONTI SET %1 WHERE ISN=:ISN").arg(set.join(',')));
        q.setParams(apmParametri(jauns));
        q.setParam(u"ISN", jauns.isn);
        q.exec();
    }
    save.commit();
    jauns.lauki[QStringLiteral("ISN")] = jauns.isn;
    v = jauns;
    return v.isn;
}
