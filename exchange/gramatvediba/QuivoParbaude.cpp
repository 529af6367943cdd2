/*
 * Lists our documents of a period and compares each one's total with what the Sorvelt database
 * holds for it. QuivoParbaudesSaraksts builds one SELECT per ticked kind from the kVeidi table and
 * merges the results into one list whose rows have statuss -1. SorveltDatubaze then keeps a
 * connection, a transaction and two prepared queries, and Parbaudit fills in statuss row by row.
 * The kind number 1 to 5 ties the parts together: kVeidi, the veidi flags and the row's veids all
 * follow the same order.
 */
#include "exchange/gramatvediba/QuivoParbaude.h"
#include "exchange/gramatvediba/ExpQuivoDati.h"
#include "common/data/Valodas.h"

#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <cmath>

namespace {

// Column and table names here are pasted into the SQL as text. They rely on the aliases H for the
// document and K for the posting map.
struct ParbVeids {
    const char* nosaukums;
    const char* tabula;
    const char* datums;
    const char* numurs;
    const char* summa;
    const char* karte; // the posting map and how it meets the document
    const char* noklusetais;
};

// Indexed by veids - 1, so a row's place is its kind number. Reordering the rows would silently
// change what kinds 1 to 5 mean for the list, the texts and the default types.
const ParbVeids kVeidi[] = {
    {"Saņemšana", "O_PAVADZ", "DAT_SANEM", "NR_PAVADZ", "H.KOPSUMMA", "O_PAVADZKONTI K WHERE K.ISNODALA = H.ISNODALA",
     "Preču pavadzīme-rēķins"},
    {"Apmaksa", "O_APMAKS", "APMAKS_DAT", "APMAKS_DOK", "H.APMAKS_SUM + COALESCE(H.PARPALIKUM, 0)",
     "O_APMKONTI K WHERE K.ISN = H.ISAPMAKSVEIDS", "Pavadzīmju apmaksa"},
    {"Izrakstīšana", "O_PAVOUT", "DATUMS", "NR_PAVADZ", "H.KOPSUMMA", "O_IZRKONTI K WHERE K.ISNODALA = H.ISNODALA",
     "Preču pavadzīme-rēķins"},
    {"Atgriešana", "O_ATGPAV", "DATUMS", "NR_PAVADZ", "H.KOPSUMMA", "O_ATGRKONTI K WHERE K.ISNODALA = H.ISNODALA",
     "Preču pavadzīme-rēķins (atgr.)"},
    {"Pārvietošana", "O_PARPAV", "DATUMS", "NR_PAVADZ", "H.KOPSUMMA",
     "O_PARVKONTI K WHERE K.ISNODALA = H.ISNODALANO", "Pārvietošanas pavadzīme"},
};

} // namespace

QString QuivoParbaudesVeids(int veids) {
    return veids >= 1 && veids <= 5 ? QString::fromUtf8(kVeidi[veids - 1].nosaukums) : QString();
}

QString QuivoParbaudesStatuss(int statuss) {
    switch (statuss) {
    case 0: return QStringLiteral("OK");
    case 1: return QStringLiteral("Nav noeksportēts");
    case 2: return QStringLiteral("Nesakrīt summa");
    default: return QString();
    }
}

// "A123" becomes 16 spaces followed by "A123". A number longer than 20 characters is not cut.
QString SorveltNumurs(const QString& numurs) {
    return numurs.trimmed().rightJustified(20, QLatin1Char(' '));
}

// A type of blanks counts as missing, which the list query relies on when it selects ' ' for
// returns and transfers. The last fallback indexes kVeidi, so r.veids must be 1 to 5.
QString SorveltTips(const QuivoParbaudesRinda& r) {
    if (!r.quivoTips.trimmed().isEmpty()) return r.quivoTips;
    if (!r.tips.trimmed().isEmpty()) return r.tips;
    return QString::fromUtf8(kVeidi[r.veids - 1].noklusetais);
}

std::vector<QuivoParbaudesRinda> QuivoParbaudesSaraksts(db::Connection& c, const QuivoParbaudesAtlase& a) {
    std::vector<QuivoParbaudesRinda> out;
    for (int v = 1; v <= 5; ++v) {
        if (!a.veidi[v - 1]) continue;
        const ParbVeids& k = kVeidi[v - 1];
        const bool parv = v == 5;
        const QString t = QString::fromLatin1(k.tabula);
        QString sql = QStringLiteral("SELECT H.ISN, H.%1 AS DATUMS, H.%2 AS NUMURS, %3 AS KOPSUMMA, ")
                          .arg(QLatin1String(k.datums), QLatin1String(k.numurs), QLatin1String(k.summa));
        // A transfer has no client, so the department's name fills KLIENTS and blanks fill the
        // codes. Every kind must yield the same column names, because one loop below reads them
        // all.
        sql += parv ? QStringLiteral("N_DEPART.GNOS AS KLIENTS, ' ' AS PVNKODS, ' ' AS REGNR, ' ' AS QUIVOTIPS")
                    : QStringLiteral("N_KLIENT.GNOS AS KLIENTS, N_KLIENT.PVNKODS, N_KLIENT.REGNR, %1 AS QUIVOTIPS")
                          .arg(v == 4 ? QStringLiteral("' '") : QStringLiteral("H.QUIVOTIPS"));
        // one posting map row of the document's department (payments: of its kind), the lowest key
        sql += QStringLiteral(", (SELECT FIRST 1 K.TIPS FROM %1 ORDER BY K.ISN) AS TIPS FROM %2 H ")
                   .arg(QLatin1String(k.karte), t);
        sql += parv ? QStringLiteral("JOIN N_DEPART ON N_DEPART.ISN = H.ISNODALANO")
                    : QStringLiteral("JOIN N_KLIENT ON N_KLIENT.ISN = H.ISKLIENT");
        // Both ends of the period are included. The EXISTS uses the same map fragment as the TIPS
        // subquery, so a document without a posting map row is left out of the list.
        sql += QStringLiteral(" WHERE H.%1 BETWEEN :DAT_NO AND :DAT_LIDZ AND EXISTS (SELECT 1 FROM %2)")
                   .arg(QLatin1String(k.datums), QLatin1String(k.karte));
        // A null NELEGALIZ counts as approved. The explicit IS NULL is needed because null <> 'T'
        // is not true in SQL.
        if (a.apstiprin == 1) sql += QStringLiteral(" AND (H.NELEGALIZ <> 'T' OR H.NELEGALIZ IS NULL)");
        if (a.apstiprin == 2) sql += QStringLiteral(" AND H.NELEGALIZ = 'T'");
        DokumentaAtlase atl;
        if (!parv) {
            atl = KlientaDokumentaAtlase(QStringLiteral("H"), a.nodalas, a.klienti, a.klGrupas);
            sql += atl.nos.andSql(atl.kolonnas);
        }
        // An empty list adds no condition, since "IN ()" is not valid SQL. Keys 3 and 7 give "IN
        // (3,7)".
        if (v == 2 && !a.apmVeidi.isEmpty()) {
            QStringList atslegas;
            for (int x : a.apmVeidi)
                atslegas << QString::number(x);
            sql += QStringLiteral(" AND H.ISAPMAKSVEIDS IN (%1)").arg(atslegas.join(QLatin1Char(',')));
        }
        db::Query q(c, sql);
        q.setParam(u"DAT_NO", a.no);
        q.setParam(u"DAT_LIDZ", a.lidz);
        atl.nos.bind(q);
        for (q.open(); !q.eof(); q.next()) {
            QuivoParbaudesRinda r;
            r.veids = v;
            r.isn = q.field(u"ISN").asInt();
            r.datums = q.field(u"DATUMS").asDate();
            r.numurs = q.field(u"NUMURS").asString();
            r.summa = q.field(u"KOPSUMMA").asDouble();
            r.klients = q.field(u"KLIENTS").asString();
            r.pvnKods = q.field(u"PVNKODS").asString();
            r.regNr = q.field(u"REGNR").asString();
            r.quivoTips = q.field(u"QUIVOTIPS").asString();
            r.tips = q.field(u"TIPS").asString();
            out.push_back(std::move(r));
        }
    }
    // The rows arrive kind by kind and are merged here by date. Numbers compare as text, so "10"
    // comes before "9"; equal dates and numbers keep the order of the kinds.
    std::stable_sort(out.begin(), out.end(), [](const QuivoParbaudesRinda& x, const QuivoParbaudesRinda& y) {
        return x.datums != y.datums ? x.datums < y.datums : x.numurs < y.numurs;
    });
    return out;
}

SorveltDatubaze::SorveltDatubaze(const QString& cels, const QString& lietotajs, const QString& parole) {
    db::ConnectParams p;
    p.database = cels;
    p.user = lietotajs;
    p.password = parole;
    try {
        m_c = db::Connection::attach(p);
    } catch (const std::exception& e) {
        throw core::Error(TranslateLine(QStringLiteral("QuivoParbaude"), QStringLiteral("SorveltAtvert1"),
                                        QStringLiteral("Neizdevās atvērt failu !!! %1"), {QString::fromUtf8(e.what())}));
    }
    m_tr = std::make_unique<db::Transaction>(*m_c, db::Transaction::Kind::ReadOnlySnapshot);
    const QString sql = QStringLiteral(
        "SELECT SUM(D.SUMMA) FROM O_DATI D JOIN N_KLIENT K ON K.ISN = D.ISKLIENTS JOIN N_TIPS T ON T.ISN = "
        "D.ISTIPS WHERE D.DATUMS = :DATUMS AND D.NUMURS = :NUMURS AND (K.REG_NR = :REGNR OR K.PVN_KODS = :PVNKODS)");
    m_bez = std::make_unique<db::Query>(*m_c, sql, m_tr.get());
    m_ar = std::make_unique<db::Query>(*m_c, sql + QStringLiteral(" AND T.GNOS = :TIPS"), m_tr.get());
}

// The queries run in m_tr and m_tr runs on m_c, so they are released in that order.
SorveltDatubaze::~SorveltDatubaze() {
    m_ar.reset();
    m_bez.reset();
    if (m_tr && m_tr->active()) m_tr->rollback();
}

// A sum of zero gives status 1. Otherwise the difference is rounded before the comparison, so
// floating-point noise cannot push it over the limit: 100.00 against 100.01 gives 0, against
// 100.02 gives 2.
QString SorveltDatubaze::Parbaudit(QuivoParbaudesRinda& r, bool arTipu) {
    r.statuss = -1;
    db::Query& q = arTipu ? *m_ar : *m_bez;
    try {
        q.setParam(u"DATUMS", r.datums);
        q.setParam(u"NUMURS", SorveltNumurs(r.numurs));
        q.setParam(u"REGNR", r.regNr);
        q.setParam(u"PVNKODS", r.pvnKods);
        if (arTipu) q.setParam(u"TIPS", SorveltTips(r));
        q.open();
        const double summa = q.eof() ? 0 : q.field(0).asDouble();
        q.close();
        // a difference of a cent is still the same sum
        r.statuss = summa == 0 ? 1 : core::roundMoney(std::fabs(r.summa - summa)) > 0.01 ? 2 : 0;
    } catch (const std::exception& e) {
        // The prepared query is shared by all rows, so it is closed here before the next row sets
        // its parameters.
        if (q.isOpen()) q.close();
        return QString::fromUtf8(e.what());
    }
    return QString();
}
