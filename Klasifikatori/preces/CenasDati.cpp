#include "Klasifikatori/preces/CenasDati.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

QString NedotAtlaidiLauks(int n) {
    return n > 1 ? QStringLiteral("PRCNEDOTATL%1").arg(n) : QStringLiteral("PRCNEDOTATL");
}

CenasDatuRinda LasitCenasDatus(db::Connection& c, qint64 prece, int n, bool cenuSaraksts) {
    CenasDatuRinda r;
    if (n < 1 || n > 16) return r;
    const QString sql =
        cenuSaraksts
            ? QStringLiteral("SELECT FIRST 1 K.GNOS, K.ARTIKULS, S.CENA_1, S.PIECENOJUMS, 0.00, K.NEWCENDAT, "
                             "S.CENASALGORITMS, K.NODOKLIS, 'F' FROM N_KLPREC K JOIN O_SPECCENAS S ON "
                             "S.ISPRECE = K.ISN AND S.CENAS_NR = :N WHERE K.ISN = :K "
                             "ORDER BY S.DAT_NO DESCENDING, S.ISN DESCENDING")
            : QStringLiteral("SELECT GNOS, ARTIKULS, PARDCENA%1, PIECEN%1, NEWCENA%1, NEWCENDAT, "
                             "CENA%1ALGORITM, NODOKLIS, %2 FROM N_KLPREC WHERE ISN = :K")
                  .arg(n)
                  .arg(NedotAtlaidiLauks(n));
    db::Query q(c, sql);
    q.setParam(u"K", prece);
    if (cenuSaraksts) q.setParam(u"N", n);
    q.open();
    if (q.eof()) return r;
    r.atrasta = true;
    r.gnos = q.field(0).asString();
    r.artikuls = q.field(1).asString();
    r.cena = q.field(2).asDouble();
    r.piecen = q.field(3).asDouble();
    r.jaunaCena = q.field(4).asDouble();
    r.jaunaNo = q.field(5).isNull() ? QDate() : q.field(5).asDate();
    r.algoritms = q.field(6).asString();
    r.pvn = q.field(7).asDouble();
    r.nedotAtlaidi = q.field(8).asString().trimmed() == QLatin1String("T");
    return r;
}

CenasDatuVaicajums IepirkumaCenuSql(db::Connection& c, qint64 prece, int n, qint64 nodala,
                                    bool tikaiPiesaistitas) {
    QString sql = QStringLiteral(
        "SELECT CAST('Saņemšana' AS VARCHAR(20)) AS FLAG, "
        "P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / 100) * (1 + COALESCE(P.NODOKLIS, 0) / 100.00) AS CENAARPVN, "
        "P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / 100) AS CENABEZPVN, P.DAUDZUMS, H.DAT_SANEM, "
        "K.GNOS AS KLIENTS, H.NR_PAVADZ, D.GNOS AS NODALA FROM O_PRECE P JOIN O_PAVADZ H ON H.ISN = "
        "P.ISPAVADZ LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA "
        "WHERE P.ISPRECE = :PRECE");
    std::vector<qint64> nodalas;
    if (nodala != 0) {
        nodalas.push_back(nodala);
    } else {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE CENKODS = :N ORDER BY ISN"));
        q.setParam(u"N", n);
        for (q.open(); !q.eof(); q.next())
            nodalas.push_back(q.field(0).asInt64());
    }
    if (tikaiPiesaistitas && !nodalas.empty())
        sql += QStringLiteral(" AND H.ISNODALA IN (") + db::keyListSql(nodalas) + QLatin1Char(')');
    sql += QStringLiteral(
        " UNION SELECT CAST('Pārvietošana' AS VARCHAR(20)), L.CENA * (1 + COALESCE(L.NODOKLIS, 0) / 100.00), "
        "L.CENA, L.DAUDZUMS, H.DATUMS, DN.GNOS, H.NR_PAVADZ, DU.GNOS FROM O_PARPRC L JOIN O_PARPAV H ON "
        "H.ISN = L.ISPARVPAV LEFT JOIN N_DEPART DN ON DN.ISN = H.ISNODALANO LEFT JOIN N_DEPART DU ON "
        "DU.ISN = H.ISNODALAUZ WHERE L.ISPRECE = :PRECE");
    db::Params p{{"PRECE", prece}};
    if (tikaiPiesaistitas && nodala > 0) {
        sql += QStringLiteral(" AND H.ISNODALAUZ = :NODALA");
        p.set(QStringLiteral("NODALA"), nodala);
    }
    return {sql + QStringLiteral(" ORDER BY 5 DESCENDING"), p};
}

CenasDatuVaicajums CenasAkcijuSql(qint64 prece, int n) {
    return {QStringLiteral("SELECT D.GNOS AS NODALA, H.AKCIJA_NO, H.AKCIJA_LIDZ, R.CENA_NO, R.CENA_UZ FROM "
                           "O_PARCPR R JOIN O_PARCPV H ON H.ISN = R.ISPARCPV LEFT JOIN N_DEPART D ON D.ISN = "
                           "H.ISNODALA WHERE R.ISPRECE = :PRECE AND R.KADA_CENA = :N "
                           "ORDER BY H.AKCIJA_NO DESCENDING"),
            {{"PRECE", prece}, {"N", n}}};
}

void AtvertCenuVaicajumu(db::DataSet& ds, db::Connection& c, const CenasDatuVaicajums& v) {
    ds.close();
    ds.setConnection(c);
    ds.setSelectSql(v.sql);
    ds.clearParams();
    for (const auto& [n, val] : v.params.items())
        ds.setParam(n, val);
    ds.open();
}

QString ZimjuFormatsNoTeksta(const QString& teksts) {
    const qsizetype p = teksts.indexOf(QLatin1Char(':'));
    return (p < 0 ? teksts : teksts.mid(p + 1)).trimmed();
}

namespace {
PrecesParrekins& precesParrekinaVieta() {
    static PrecesParrekins f;
    return f;
}
} // namespace

void IestatitPrecesParrekinu(PrecesParrekins f) {
    precesParrekinaVieta() = std::move(f);
}

const PrecesParrekins& PrecesParrekinsFn() {
    return precesParrekinaVieta();
}
