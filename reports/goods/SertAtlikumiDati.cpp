/*
 * Builds one statement over three kinds of incoming document lines, reads its rows and works out
 * each one's balance, supplier and prices. LasitSertAtlikumus drives the run: Aprekinat adds a row
 * to the sums of its goods item, and PrecesBeigas turns those sums into a footer and clears them.
 * The rows must arrive grouped by goods item, which the ORDER BY ensures, because the run holds
 * state for one item at a time.
 */
#include "reports/goods/SertAtlikumiDati.h"

#include "common/stock/Atlikumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QDateTime>
#include <tuple>

namespace {

struct Dala {
    const char *rindas, *galva, *saite, *nodala, *datums;
};
// receipts, stock-taking acts and transfers in: how stock with a certificate comes into a department
const Dala kDalas[] = {
    {"O_PRECE", "O_PAVADZ", "ISPAVADZ", "O_PAVADZ.ISNODALA", "O_PAVADZ.DAT_SANEM"},
    {"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "O_PRATL_PAV.ISNODALA", "O_PRATL_PAV.DATUMS"},
    {"O_PARPRC", "O_PARPAV", "ISPARVPAV", "O_PARPAV.ISNODALAUZ", "O_PARPAV.DATUMS"},
};

} // namespace

SertAtlikumuSql SertAtlikumuVaicajums(const SertAtlikumuPieprasijums& p) {
    SertAtlikumuSql r;
    int n = 0;
    for (const Dala& d : kDalas) {
        ++n;
        const QString rindas = QString::fromLatin1(d.rindas), nodala = QString::fromLatin1(d.nodala);
        QString s =
            QStringLiteral(
                "SELECT CAST(N_KLPREC.ARTIKULS AS VARCHAR(25)) ARTIKULS, CAST(N_KLPREC.GNOS AS VARCHAR(250)) "
                "PRECE, CAST(N_SERTIF.GNOS AS VARCHAR(200)) SERTIFIKATS, N_SERTIF.DERIGSLIDZ, "
                "CAST(N_KLPREC.PARDCENA1 AS DOUBLE PRECISION) PARDCENA1, CAST(%1.ISPRECE AS INTEGER) "
                "ISPRECE, "
                "CAST(%2 AS INTEGER) ISNODALA, CAST(%1.ISSERTIF AS INTEGER) ISSERTIF, CAST(N_DEPART.GNOS AS "
                "VARCHAR(240)) NODALA FROM %1 JOIN %3 ON %3.ISN = %1.%4 JOIN N_KLPREC ON N_KLPREC.ISN = "
                "%1.ISPRECE JOIN N_SERTIF ON N_SERTIF.ISN = %1.ISSERTIF JOIN N_DEPART ON N_DEPART.ISN = %2 "
                "WHERE %5 <= :DATLIDZ AND (N_SERTIF.DERIGSLIDZ BETWEEN :SERT_NO AND :SERT_LIDZ OR "
                "N_SERTIF.DERIGSLIDZ IS NULL)")
                .arg(rindas, nodala, QString::fromLatin1(d.galva), QString::fromLatin1(d.saite),
                     QString::fromLatin1(d.datums));
        // The conditions name neutral columns and this list gives each its column in the current
        // part: ISNODALA becomes O_PRATL_PAV.ISNODALA in the second part and O_PARPAV.ISNODALAUZ
        // in the third.
        db::ColumnList k;
        k.add(QStringLiteral("ISNODALA"), nodala)
            .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
            .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"))
            .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
            .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
            .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
        int m = 0;
        for (const db::Condition* c : {&p.NodaluWhere, &p.PrecuGrupuWhere, &p.PrecuWhere,
                                       &p.Papild1GrupuWhere, &p.Papild2GrupuWhere, &p.Papild3GrupuWhere}) {
            // Counted before empty conditions are skipped, so the number follows the condition's
            // place: PrecuWhere in the second part binds under S2_3_ even when the two before it
            // are empty.
            ++m;
            if (c->isEmpty()) continue;
            // each part and fragment binds under its own names
            const QString prefikss = QStringLiteral("S%1_%2_").arg(n).arg(m);
            s += QStringLiteral(" AND ") + c->sql(k, prefikss);
            const db::Params pp = c->params(prefikss);
            for (const auto& [nosaukums, vertiba] : pp.items())
                r.parametri.set(nosaukums, vertiba);
        }
        // UNION without ALL merges equal rows, so goods that came by two receipts, or by a receipt
        // and a transfer, under one certificate into one department give one row and their balance
        // is counted once.
        if (!r.teksts.isEmpty()) r.teksts += QStringLiteral(" UNION ");
        r.teksts += s;
    }
    // each goods item's rows together, so it has one footer
    r.teksts += QStringLiteral(" ORDER BY 1, 2, 6, 9, 7, 3, 8");
    r.parametri.set(QStringLiteral("DATLIDZ"), QDateTime(p.DatumsLidz, QTime(0, 0)));
    r.parametri.set(QStringLiteral("SERT_NO"), QDateTime(p.SertDatumsNo, QTime(0, 0)));
    r.parametri.set(QStringLiteral("SERT_LIDZ"), QDateTime(p.SertDatumsLidz, QTime(0, 0)));
    return r;
}

namespace {

bool Atskiras(double a, double b) {
    return core::roundHalfEven(a, 3) != core::roundHalfEven(b, 3);
}

} // namespace

// Opposite differences of two goods items can cancel out here: 5 against 7 and 7 against 5 are
// both flagged in their footers, yet the totals are 12 and 12.
bool SertAtlikumuKopsumma::atskiriba() const {
    return Atskiras(sertSumma, precuAtlikumi);
}

// Keeps a reference to the request, which must therefore outlive the run.
SertAtlikumuGaita::SertAtlikumuGaita(db::Connection& c, const SertAtlikumuPieprasijums& p,
                                     db::Transaction* tr)
    : m_c(c), m_tr(tr), m_p(p) {}

void SertAtlikumuGaita::Aprekinat(SertAtlikumuRinda& r) {
    if (r.IsPrece != m_prece) {
        m_prece = r.IsPrece;
        m_nodalas.clear();
        m_sertSumma = 0;
    }
    // Noted before the return for a zero balance, so PrecesBeigas also counts the stock of a
    // department whose certificates are used up.
    m_nodalas.insert(r.IsNodala);
    r.Atlikums =
        ZovadeAtlikumsSertifProc(m_c, m_tr, int(r.IsPrece), int(r.IsNodala), int(r.IsSertif), m_p.DatumsLidz);
    r.drukat = std::abs(r.Atlikums) > 0.0005;
    if (r.Atlikums == 0) return;
    r.PardSumma = r.PardCena1 * r.Atlikums;
    // A balance of 0.0004 gets its amount, supplier and prices but stays out of the sums, so these
    // match the rows marked drukat.
    if (r.drukat) {
        m_sertSumma += r.Atlikums;
        kopa.sertSumma += r.Atlikums;
        kopa.pardSumma += r.PardSumma;
    }
    // the latest receipt with the certificate, whatever its department and date: once per goods item
    // and certificate, as the departments' rows of a pair share it
    const auto pazistams = m_piegadataji.find({r.IsPrece, r.IsSertif});
    if (pazistams != m_piegadataji.end()) {
        std::tie(r.Klients, r.PzNr) = pazistams->second;
    } else {
        // Latest means the highest key of the receipt line, not the latest date.
        db::Query q(
            m_c,
            QStringLiteral("SELECT FIRST 1 N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ FROM O_PRECE JOIN "
                           "O_PAVADZ ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN JOIN N_KLIENT ON O_PAVADZ.ISKLIENT "
                           "= N_KLIENT.ISN WHERE O_PRECE.ISPRECE = :ISPRECE AND O_PRECE.ISSERTIF = "
                           ":ISSERTIF ORDER BY O_PRECE.ISN DESCENDING"),
            m_tr);
        q.setParams({{"ISPRECE", r.IsPrece}, {"ISSERTIF", r.IsSertif}});
        q.open();
        if (!q.eof()) {
            r.Klients = q.field(u"KLIENTS").asString().left(20);
            r.PzNr = q.field(u"NR_PAVADZ").asString();
        }
        // An empty answer is kept too, so a pair that came without a receipt is not asked for
        // again.
        m_piegadataji[{r.IsPrece, r.IsSertif}] = {r.Klients, r.PzNr};
    }
    // the price of the latest receipt or transfer into the department up to the date
    db::Query q(
        m_c,
        QStringLiteral(
            "SELECT FIRST 1 CENA, CENA_ARPVN FROM (SELECT O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) "
            "CENA, "
            "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100) "
            "CENA_ARPVN, "
            "O_PAVADZ.DAT_SANEM "
            "DATUMS FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE O_PRECE.ISPRECE = "
            ":ISPRECE AND O_PRECE.ISSERTIF = :ISSERTIF AND O_PAVADZ.ISNODALA = :ISNODALA AND "
            "O_PAVADZ.DAT_SANEM <= :DATUMS UNION ALL SELECT O_PARPRC.CENA, "
            "O_PARPRC.CENA*(1+COALESCE(O_PARPRC.NODOKLIS,0)/100), O_PARPAV.DATUMS FROM O_PARPRC JOIN "
            "O_PARPAV ON "
            "O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE O_PARPRC.ISPRECE = :ISPRECE AND O_PARPRC.ISSERTIF = "
            ":ISSERTIF AND O_PARPAV.ISNODALAUZ = :ISNODALA AND O_PARPAV.DATUMS <= :DATUMS) P ORDER BY "
            "DATUMS DESCENDING"),
        m_tr);
    q.setParams({{"ISPRECE", r.IsPrece},
                 {"ISSERTIF", r.IsSertif},
                 {"ISNODALA", r.IsNodala},
                 {"DATUMS", QDateTime(m_p.DatumsLidz, QTime(0, 0))}});
    q.open();
    // Stock-taking acts are not among the price sources, so goods that came into the department by
    // one alone keep both prices at 0. A transfer's CENA is taken as it stands, a receipt's is
    // first changed by ATLAIDE per cent.
    if (!q.eof()) {
        r.IepCena = q.field(u"CENA").asDouble();
        r.IepCenaArPVN = q.field(u"CENA_ARPVN").asDouble();
    }
}

SertAtlikumuKajene SertAtlikumuGaita::PrecesBeigas() {
    SertAtlikumuKajene k;
    k.sertSumma = m_sertSumma;
    // the goods item's stock in every department its rows name
    for (qint64 n : m_nodalas)
        k.precesAtlikums += ZovadeAtlikumsProc(m_c, m_tr, int(m_prece), int(n), m_p.DatumsLidz);
    // The stock was asked for without a certificate, so goods held under one outside the requested
    // validity period count in precesAtlikums but not in sertSumma and show as a difference.
    k.atskiriba = Atskiras(k.precesAtlikums, k.sertSumma);
    k.drukat = core::roundHalfEven(k.precesAtlikums, 3) != 0 || core::roundHalfEven(k.sertSumma, 3) != 0;
    kopa.precuAtlikumi += k.precesAtlikums;
    m_prece = 0;
    m_nodalas.clear();
    m_sertSumma = 0;
    return k;
}

SertAtlikumi LasitSertAtlikumus(db::Connection& c, const SertAtlikumuPieprasijums& p, db::Transaction* tr) {
    SertAtlikumi a;
    SertAtlikumuGaita g(c, p, tr);
    const SertAtlikumuSql s = SertAtlikumuVaicajums(p);
    db::Query q(c, s.teksts, tr);
    q.setParams(s.parametri);
    for (q.open(); !q.eof(); q.next()) {
        SertAtlikumuRinda r = SertAtlikumuGaita::Nolasit(q);
        // The footer must be closed before Aprekinat sees the new goods item and clears the sums.
        // Rows of goods 7, 7, 9 close 7 when 9 arrives and 9 after the loop.
        if (!a.rindas.empty() && a.rindas.back().IsPrece != r.IsPrece) a.kajenes.push_back(g.PrecesBeigas());
        g.Aprekinat(r);
        a.rindas.push_back(std::move(r));
    }
    if (!a.rindas.empty()) a.kajenes.push_back(g.PrecesBeigas());
    // Copied after the last footer, as PrecesBeigas is what adds an item's stock to the total.
    a.kopa = g.kopa;
    return a;
}
