/*
 * Turns the amounts of a waybill's groups into debit and credit postings, steered by the name of
 * each posting kind. LasitRevKontus reads the account rows, RevAttiecas tells whether a row
 * concerns a group, and RevSummas looks the row's name up in a fixed rule table and works out the
 * amounts. RevGaidosas prepares the amounts that belong to the waybill as a whole: other costs and
 * rounding differences. RevSummas takes these by reference and zeroes what it has used, so the
 * order in which rows and groups are passed decides which posting receives them.
 */
#include "exchange/gramatvediba/QuivoKontesana.h"

#include "exchange/gramatvediba/SorveltKopejie.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"

#include <QHash>

using namespace sorvelt;

namespace {

// Selects the branch of RevSummas, and with it which pending amounts are added and then cleared.
enum class RevAprekins {
    Pilns,      // net, VAT and reverse VAT with every pending amount
    NetoArGaid, // net only, with the pending net amounts
    Neto,       // net only
    ES,         // net with the other costs, VAT at the goods' own rate with the other costs' VAT
    Pasizmaksa, // the purchase value and the VAT
    Vienkarsi,  // net, VAT and reverse VAT, nothing pending
    Transports,
    Tara
};

// The conditions a group must meet for a posting kind, all of them at once; the defaults let every
// group through.
struct RevNoteikums {
    RevAprekins a = RevAprekins::Pilns;
    int likme = -1;   // -1: any rate
    int reverss = -1; // -1: any kind, else that kind
    int es = 0;       // 0: any, 1: not an EU deal, 2: an EU deal
    // -1: any, 0: only groups without the deposit flag, 1: only groups with it
    int depozits = -1;
    int noKa = 0; // returns: 1 supplied, 2 issued; 0 any
};

// Every posting-kind name the export understands, letter for letter.
const QHash<QString, RevNoteikums>& RevNoteikumi() {
    // Built once, on the first call. The keys are compared with the GNOS text as it stands in the
    // database, so changing a single letter here leaves the stored rows of that kind without a
    // rule and without postings.
    static const QHash<QString, RevNoteikums> n = [] {
        QHash<QString, RevNoteikums> m;
        const QString san = QStringLiteral("Saņemšana - "), izr = QStringLiteral("Izrakstīšana - "),
                      atg = QStringLiteral("Atgriešana - ");
        // The values follow the field order of RevNoteikums: here full calculation, rate 21,
        // reverse kind 0, not an EU deal, deposit of either sort, any return type.
        m.insert(san + QStringLiteral("Prece ar 21% PVN"), {RevAprekins::Pilns, 21, 0, 1, -1, 0});
        // The two 0% kinds split on the deposit flag, and only the goods take the pending net
        // amounts; the deposit packaging posts its bare net.
        m.insert(san + QStringLiteral("Prece ar 0% PVN"), {RevAprekins::NetoArGaid, 0, 0, 1, 0, 0});
        m.insert(san + QStringLiteral("depozīttara ar 0% PVN"), {RevAprekins::Neto, 0, 0, 1, 1, 0});
        m.insert(san + QStringLiteral("ES darījumi"), {RevAprekins::ES, -1, -1, 2, -1, 0});
        m.insert(izr + QStringLiteral("ES darījumi"), {RevAprekins::ES, -1, -1, 2, -1, 0});
        m.insert(atg + QStringLiteral("Piegādātās zovade ES darījumi"), {RevAprekins::ES, -1, -1, 2, -1, 1});
        m.insert(atg + QStringLiteral("Izrasktītās zovade ES darījumi"), {RevAprekins::ES, -1, -1, 2, -1, 2});
        m.insert(izr + QStringLiteral("Pašizmaksa"), {RevAprekins::Pasizmaksa, -1, -1, 0, -1, 0});
        m.insert(izr + QStringLiteral("Pārdošanas cenās ar 21% PVN"), {RevAprekins::Vienkarsi, 21, 0, 0, -1, 0});
        m.insert(atg + QStringLiteral("Piegādātā prece ar 21% PVN"), {RevAprekins::Vienkarsi, 21, 0, 0, -1, 1});
        m.insert(atg + QStringLiteral("Izrakstītā prece ar 21% PVN"), {RevAprekins::Vienkarsi, 21, 0, 0, -1, 2});
        // Unlike the 21% kinds, these ask for no particular reverse kind, so a receiving group at
        // 12% with reverse kind 3 meets both the "Prece ar 12% PVN" rule and the R3 rule.
        for (int likme : {12, 5}) {
            const QString p = QStringLiteral(" ar %1% PVN").arg(likme);
            m.insert(san + QStringLiteral("Prece") + p, {RevAprekins::Pilns, likme, -1, 0, -1, 0});
            m.insert(izr + QStringLiteral("Pārdošanas cenās") + p, {RevAprekins::Pilns, likme, -1, 0, -1, 0});
            m.insert(atg + QStringLiteral("Piegādātā prece") + p, {RevAprekins::Pilns, likme, -1, 0, -1, 1});
            m.insert(atg + QStringLiteral("Izrakstītā prece") + p, {RevAprekins::Pilns, likme, -1, 0, -1, 2});
        }
        // Only the reverse kind decides here, whatever the rate; r = 3 gives for example
        // "Izrakstīšana - R3" and "Atgriešana - Piegādātā prece R3".
        for (int r = 1; r <= 9; ++r) {
            const QString R = QStringLiteral("R%1").arg(r);
            m.insert(san + R, {RevAprekins::Pilns, -1, r, 0, -1, 0});
            m.insert(izr + R, {RevAprekins::Pilns, -1, r, 0, -1, 0});
            m.insert(atg + QStringLiteral("Piegādātā prece ") + R, {RevAprekins::Pilns, -1, r, 0, -1, 1});
            m.insert(atg + QStringLiteral("Izrakstītā prece ") + R, {RevAprekins::Pilns, -1, r, 0, -1, 2});
        }
        m.insert(san + QStringLiteral("Transporta izmaksas"), {RevAprekins::Transports, -1, -1, 0, -1, 0});
        m.insert(san + QStringLiteral("Taras izmaksas"), {RevAprekins::Tara, -1, -1, 0, -1, 0});
        return m;
    }();
    return n;
}

bool RevDer(const RevNoteikums& n, const RevGrupa& g) {
    if (n.likme >= 0 && g.nodoklis != n.likme) return false;
    if (n.reverss >= 0 && g.reverss != n.reverss) return false;
    const bool es = g.es == QLatin1String("T");
    // An empty mark counts as "F". A text other than "T", "F" or empty meets neither the EU nor
    // the non-EU condition.
    if (n.es == 1 && !(g.es.isEmpty() || g.es == QLatin1String("F"))) return false;
    if (n.es == 2 && !es) return false;
    if (n.depozits >= 0 && g.depozits != (n.depozits == 1)) return false;
    if (n.noKa != 0 && g.noKa != n.noKa) return false;
    return true;
}

// The line accounts count only when both are there (as they stand, blanks included).
bool RevIrLinijasKonti(const RevGrupa& g) {
    return !g.debets.isEmpty() && !g.kredits.isEmpty();
}

} // namespace

// Finds what is left of the waybill's totals once each group is rounded by itself. The first group
// carries the other costs, as it is expected to when posted. Example: net total 30.01, groups of
// 10.00 and 15.00, other costs 5.00; the groups take 15.00 and 15.00, so apalNeto is 0.01.
RevGaida RevGaidosas(const std::vector<RevGrupa>& grupas, double kopBezPvn, double kopPvn, double citasNeto,
                     double citasPvn) {
    RevGaida g;
    g.citasNeto = citasNeto;
    g.citasPvn = citasPvn;
    double dNeto = 0, dPvn = 0;
    bool pirma = true;
    for (const RevGrupa& x : grupas) {
        dNeto -= r2(x.bezPvn + (pirma ? citasNeto : 0));
        // Groups with a reverse kind are left out of the VAT sum, though their net amount still
        // counts above.
        if (x.reverss == 0) dPvn -= r2(x.pvn + (pirma ? citasPvn : 0));
        pirma = false;
    }
    // dNeto and dPvn are already negative sums, hence the plus. Without groups the whole totals
    // remain as the difference.
    g.apalNeto = kopBezPvn + dNeto;
    g.apalPvn = kopPvn + dPvn;
    return g;
}

// Department 1 in an account row stands for every department, and payment kind -1, which
// LasitRevKontus puts in place of NULL, for every payment kind.
bool RevAttiecas(const RevKonts& r, const RevGrupa& g) {
    return (r.nodala == 1 || r.nodala == g.nodala) && (r.apmVeids == -1 || r.apmVeids == g.apmVeids);
}

// Returns up to three postings, in the order net, VAT, reverse VAT. An unknown name or a group
// that fails the rule gives an empty list and leaves gaida untouched for the next call.
std::vector<RevSumma> RevSummas(const RevKonts& r, const RevGrupa& g, RevGaida& gaida, bool pirmaGrupa) {
    std::vector<RevSumma> out;
    const auto n = RevNoteikumi().constFind(r.gnos);
    if (n == RevNoteikumi().constEnd() || !RevDer(*n, g)) return out;
    const bool savi = RevIrLinijasKonti(g);
    // A group's own account pair replaces the row's pair for both net and VAT; the reverse VAT
    // accounts come from the row in either case.
    const QString d = savi ? g.debets : r.d, k = savi ? g.kredits : r.k;
    const QString dPvn = savi ? g.debets : r.dPvn, kPvn = savi ? g.kredits : r.kPvn;
    // A pair with one side blank counts as missing, and its amount stays 0 and is not posted.
    const bool irNeto = !d.isEmpty() && !k.isEmpty(), irPvn = !dPvn.isEmpty() && !kPvn.isEmpty(),
               irRev = !r.dRev.isEmpty() && !r.kRev.isEmpty();
    double neto = 0, pvn = 0, rev = 0;
    // VAT and reverse VAT receive the same amount; the filled account pairs decide whether one,
    // both or neither is posted.
    const auto pvnUnRev = [&](double v) {
        if (irPvn) pvn = v;
        if (irRev) rev = v;
    };
    switch (n->a) {
    case RevAprekins::Pilns: {
        // Example: net 100.00, VAT 21.00, other costs 5.00 with VAT 1.05, net difference 0.01 give
        // 105.01 net and 22.05 VAT. The reset then keeps a later group from posting the pending
        // amounts again.
        if (irNeto) neto = r2(g.bezPvn + gaida.citasNeto + gaida.apalNeto);
        pvnUnRev(r2(g.pvn + gaida.citasPvn + gaida.apalPvn));
        gaida = RevGaida{};
        break;
    }
    case RevAprekins::NetoArGaid:
        if (irNeto) neto = r2(g.bezPvn + gaida.citasNeto + gaida.apalNeto);
        // The pending VAT amounts stay in gaida, as this kind posts no VAT that could carry them.
        gaida.citasNeto = gaida.apalNeto = 0;
        break;
    case RevAprekins::Neto:
        if (irNeto) neto = r2(g.bezPvn);
        break;
    case RevAprekins::ES:
        if (irNeto) neto = r2(g.bezPvn + gaida.citasNeto);
        pvnUnRev(r2(g.pvnKlasif + gaida.citasPvn));
        // Only the other costs are used up; the rounding differences remain pending.
        gaida.citasNeto = gaida.citasPvn = 0;
        break;
    case RevAprekins::Pasizmaksa:
        if (irNeto) neto = r2(g.iep);
        pvnUnRev(r2(g.pvn));
        break;
    case RevAprekins::Vienkarsi:
        if (irNeto) neto = r2(g.bezPvn);
        pvnUnRev(r2(g.pvn));
        break;
    case RevAprekins::Transports:
    case RevAprekins::Tara: {
        // the header's costs, posted once for the waybill
        if (!pirmaGrupa) break;
        const bool t = n->a == RevAprekins::Transports;
        if (irNeto) neto = r2(t ? g.transp : g.tara);
        pvnUnRev(r2(t ? g.transp18 : g.tara18));
        break;
    }
    }
    // Negative amounts pass as they are, with debit and credit not swapped.
    if (neto != 0) out.push_back({neto, d, k});
    if (pvn != 0) out.push_back({pvn, dPvn, kPvn});
    if (rev != 0) out.push_back({rev, r.dRev, r.kRev});
    return out;
}

// Reads the account rows for one document kind: 1 receiving, 3 issued, any other number returns.
// The prefix matches the beginnings of the rule table's names.
std::vector<RevKonts> LasitRevKontus(db::Connection& c, int veids, const db::Condition& nodalas) {
    const QString prefikss = veids == 1   ? QStringLiteral("Saņemšana")
                             : veids == 3 ? QStringLiteral("Izrakstīšana")
                                          : QStringLiteral("Atgriešana");
    db::ColumnList kolonnas;
    kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_QUIVOKONTI.ISNODALA"));
    // Rows of department 1 come last, so a department's own rows are met first: departments 1, 5
    // and 7 with ISN 10, 11 and 12 come out as 5, 7, 1.
    db::Query q(c, QStringLiteral("SELECT GNOS, ISNODALA, COALESCE(ISAPMAKSVEIDS, -1) AS ISAPMAKSVEIDS, DEBETS, "
                                  "KREDITS, DEBETS_PVN, KREDITS_PVN, DEBETS_PVN_REV, KREDITS_PVN_REV, TIPS, "
                                  "PAMATS, OPERACIJA FROM O_QUIVOKONTI WHERE GNOS STARTING WITH :PREFIKSS") +
                       nodalas.andSql(kolonnas) +
                       QStringLiteral(" ORDER BY CASE WHEN ISNODALA = 1 THEN 1 ELSE 0 END, ISN"));
    q.setParam(u"PREFIKSS", prefikss);
    // The condition's text is already part of the SQL, so its parameters have to be set as well
    // before the query is opened.
    nodalas.bind(q);
    std::vector<RevKonts> out;
    for (q.open(); !q.eof(); q.next()) {
        RevKonts r;
        r.gnos = q.field(u"GNOS").asString();
        r.nodala = q.field(u"ISNODALA").asInt();
        r.apmVeids = q.field(u"ISAPMAKSVEIDS").asInt();
        r.d = q.field(u"DEBETS").asString();
        r.k = q.field(u"KREDITS").asString();
        r.dPvn = q.field(u"DEBETS_PVN").asString();
        r.kPvn = q.field(u"KREDITS_PVN").asString();
        r.dRev = q.field(u"DEBETS_PVN_REV").asString();
        r.kRev = q.field(u"KREDITS_PVN_REV").asString();
        // The column names serve as keys of teksti, so code reading these texts must use the same
        // spelling.
        for (const char* t : {"TIPS", "PAMATS", "OPERACIJA"})
            r.teksti.insert(QLatin1String(t), q.field(QString::fromLatin1(t)).asString());
        out.push_back(std::move(r));
    }
    return out;
}
