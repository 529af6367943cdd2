/*
 * Fills the client side of an order header: from a chosen client, a typed code or a chosen unit it
 * works out the discount, pay-by date, payment kind, unit, agent and vehicle. The values go into
 * the caller's data set, which must be in insert or edit state and is not posted here; the
 * returned struct carries only names to display. Where a unit is set, pkAgents asks
 * PasutDienasAgents who serves it on the order's weekday, so DATUMS has to be in the header before
 * the client or unit is chosen. PasutNosaukumiPecAtslegam stands apart and only reads.
 */
#include "documents/pasutijumi/PasutKlients.h"
#include "common/data/KlientaKods.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/Transports.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"

namespace {

// The day agent (and the agent's vehicle) into the header; nothing for no agent.
void pkAgents(db::DataSet& g, int strv, int rezerve, PasutKlientaTeksti& t) {
    db::Connection& c = *g.connection();
    const int agents = PasutDienasAgents(c, strv, g.field(u"DATUMS").asDate(), rezerve);
    // Keys 0 and 1 both mean no agent; the header then keeps the agent and vehicle it had.
    if (agents <= 1) return;
    g.field(u"ISAGENTS").setValue(agents);
    t.agents = GetNotUseString(*g.connection(), QStringLiteral("N_AGENTS"), agents, QStringLiteral("GNOS"));
    const int masina = db::scalar<int>(c, QStringLiteral("SELECT ISMASINA FROM N_AGENTS WHERE ISN = :ISN"),
                                       {{"ISN", agents}});
    if (masina > 1) {
        g.field(u"ISMASINA").setValue(masina);
        t.masina = AutoTeksts(c, masina);
    }
}

// The client's terms into the header; the client's discount is only proposed: one the clerk typed stays.
void pkNosacijumi(db::DataSet& g, double atlaide, int konsign, int apmaksasVeids, bool atlaideIevadita) {
    if (!atlaideIevadita) g.field(u"PIECENOJ").setValue(atlaide);
    const QDateTime datums = g.field(u"DATUMS").asDateTime();
    // The pay-by date counts from the order date: 2 March with KONSIGN 14 gives 16 March. Without
    // a valid order date the field becomes null.
    g.field(u"APM_LIDZ").setValue(datums.isValid() ? db::Value(datums.addDays(konsign)) : db::Value());
    // A client without a payment kind gets kind 1, so 0 is not written into the header.
    g.field(u"ISAPMAKSVEIDS").setValue(apmaksasVeids == 0 ? 1 : apmaksasVeids);
}

// Gives 2 for a client whose PIRCEJS is T and 1 for anything else; trimmed, so that padding does
// not spoil the comparison.
int pkVeids(db::Connection& c, int klients) {
    return db::scalar<QString>(c, QStringLiteral("SELECT PIRCEJS FROM N_KLIENT WHERE ISN = :ISN"),
                               {{"ISN", klients}})
                       .trimmed() == u"T"
               ? 2
               : 1;
}

} // namespace

int PasutDienasAgents(db::Connection& c, int strv, const QDate& datums, int rezerve) {
    int agents = 0;
    // Monday is 1 and Sunday 7; an invalid date gives 0, which skips the query and leaves
    // `rezerve`.
    const int d = datums.dayOfWeek();
    if (strv > 0 && d >= 1 && d <= 7) {
        // the weekday picks the columns from a fixed set of seven
        db::Query q(
            c, QStringLiteral("SELECT ORDER_%1, ORDER_ISAGENTS_%1 FROM N_KL_STRV WHERE ISN = :ISN").arg(d));
        q.setParam(u"ISN", strv);
        q.open();
        if (!q.eof() && q.field(0).asString().trimmed() == u"T") agents = int(q.field(1).asDouble());
    }
    // An ordering day with agent 0 falls back to `rezerve` too, but a 1 is returned as it is and
    // pkAgents then takes it for no agent.
    return agents == 0 ? rezerve : agents;
}

std::optional<PasutKlientaTeksti> PasutKlientaDati(db::DataSet& g, int rezims, bool atlaideIevadita) {
    if (!g.editing()) return std::nullopt;
    db::Connection& c = *g.connection();
    const int klients = g.field(u"ISKLIENT").asInt();
    db::Query q(
        c, QStringLiteral("SELECT K.PIRCEJS, K.ATLAIDE, K.GNOS, K.SORTIM_PIEGAD, K.ISKLAGENTS, K.ISMASINA, "
                          "K.KONSIGN, K.ISAPMAKSVEIDS, G.IZV_TIKAI_KODS, T.GNOS TIKLS FROM N_KLIENT K LEFT "
                          "JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA LEFT JOIN N_TIKLS T ON T.ISN = K.ISTIKLS "
                          "WHERE K.ISN = :ISN"));
    q.setParam(u"ISN", klients);
    q.open();
    if (q.eof()) return std::nullopt;
    // The refusal comes before the other header writes, so none of the refused client's terms get
    // into the order.
    if (rezims == 1 && q.field(u"IZV_TIKAI_KODS").asInt() == 1) {
        g.field(u"ISKLIENT").setValue(1);
        return std::nullopt;
    }
    PasutKlientaTeksti t;
    t.klients = q.field(u"GNOS").asString().trimmed();
    t.tikls = q.field(u"TIKLS").asString().trimmed();
    g.field(u"PIEGADPIRCEJS").setValue(q.field(u"PIRCEJS").asString().trimmed() == u"T" ? 2 : 1);
    g.field(u"SORTIM_PIEGAD").setValue(q.field(u"SORTIM_PIEGAD").value());
    const int klAgents = q.field(u"ISKLAGENTS").asInt(), klMasina = q.field(u"ISMASINA").asInt();
    pkNosacijumi(g, q.field(u"ATLAIDE").asDouble(), q.field(u"KONSIGN").asInt(),
                 q.field(u"ISAPMAKSVEIDS").asInt(), atlaideIevadita);
    q.close();
    // the client's first unit before the day agent: the agent is the new unit's, not the old client's
    const int strv = db::scalar<int>(
        c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KL_STRV WHERE ISKLIENT = :K"), {{"K", klients}});
    g.field(u"ISKLSTRV").setValue(strv);
    pkAgents(g, strv, klAgents, t);
    // The client's own vehicle is written last, so it wins over the agent's vehicle that pkAgents
    // may just have set.
    if (klMasina > 1) {
        g.field(u"ISMASINA").setValue(klMasina);
        t.masina = AutoTeksts(c, klMasina);
    }
    return t;
}

PasutKodaRezultats PasutKlientsPecKoda(db::DataSet& g, const QString& teksts, qint64 msKopsPirma,
                                       bool atlaideIevadita) {
    PasutKodaRezultats r;
    if (!g.editing() || teksts.isEmpty()) return r;
    db::Connection& c = *g.connection();
    const bool savaVieniba = teksts.startsWith(u'-');
    // The whole text is tried first, so a code that itself contains a hyphen is found before it
    // would be split.
    KodaKlients k = KlientsPecKoda(c, teksts);
    if (k.Klients <= 0 && teksts.contains(u'-')) {
        // The first hyphen splits the text: 120-7 gives client 120 and unit 7, and A-B-C gives
        // client A and unit B-C. For -7 the client part is empty and is not looked up.
        const int d = int(teksts.indexOf(u'-'));
        const QString vieniba = teksts.mid(d + 1);
        if (!savaVieniba) k = KlientsPecKoda(c, teksts.left(d));
        if (k.Klients > 0 || savaVieniba) {
            // Unit codes are searched within one client, because the same KODS may belong to units
            // of several clients.
            const int kam = savaVieniba ? g.field(u"ISKLIENT").asInt() : k.Klients;
            db::Query s(c, QStringLiteral(
                               "SELECT ISN, ISAGENTS FROM N_KL_STRV WHERE KODS = :KODS AND ISKLIENT = :K"));
            s.setParam(u"KODS", vieniba);
            s.setParam(u"K", kam);
            s.open();
            if (!s.eof() && s.field(0).asInt() > 0) {
                const int strv = s.field(0).asInt(), agents = s.field(1).asInt();
                s.close();
                g.field(u"ISKLSTRV").setValue(strv);
                pkAgents(g, strv, agents, r.teksti);
            }
        }
        // For -7 the client is the one already in the header; a key of 1 or below counts as none
        // and ends as NavAtrasts.
        if (savaVieniba && g.field(u"ISKLIENT").asInt() > 1) k.Klients = g.field(u"ISKLIENT").asInt();
    }
    if (k.Klients <= 0) {
        r.stavoklis = PasutKodaRezultats::NavAtrasts;
        return r;
    }
    if (k.TikaiKarte && msKopsPirma > KartesIevadesMs) {
        r.stavoklis = PasutKodaRezultats::TikaiKarte;
        return r;
    }
    if (!savaVieniba) {
        g.field(u"ISKLIENT").setValue(k.Klients);
        db::Query q(c,
                    QStringLiteral("SELECT ATLAIDE, KONSIGN, ISAPMAKSVEIDS FROM N_KLIENT WHERE ISN = :ISN"));
        q.setParam(u"ISN", k.Klients);
        q.open();
        if (!q.eof())
            pkNosacijumi(g, q.field(0).asDouble(), q.field(1).asInt(), q.field(2).asInt(), atlaideIevadita);
    }
    g.field(u"PIEGADPIRCEJS").setValue(pkVeids(c, k.Klients));
    r.teksti.klients =
        GetNotUseString(*g.connection(), QStringLiteral("N_KLIENT"), k.Klients, QStringLiteral("GNOS"));
    r.stavoklis = PasutKodaRezultats::Izvelets;
    return r;
}

PasutKlientaTeksti PasutStrukturvienibaIzveleta(db::DataSet& g) {
    PasutKlientaTeksti t;
    if (!g.editing()) return t;
    const int strv = g.field(u"ISKLSTRV").asInt();
    const int agents = db::scalar<int>(
        *g.connection(), QStringLiteral("SELECT ISAGENTS FROM N_KL_STRV WHERE ISN = :ISN"), {{"ISN", strv}});
    pkAgents(g, strv, agents, t);
    return t;
}

PasutGalvasNosaukumi PasutNosaukumiPecAtslegam(db::Connection& c, int klients, int nodala, int agents) {
    // RDB$DATABASE has exactly one row, so the left joins return a row even when no client has the
    // key, and the department and agent names still arrive.
    db::Query q(
        c, QStringLiteral("SELECT K.IDKODS, K.GNOS, T.GNOS, (SELECT GNOS FROM N_DEPART WHERE ISN = :N), "
                          "(SELECT GNOS FROM N_AGENTS WHERE ISN = :A) FROM RDB$DATABASE "
                          "LEFT JOIN N_KLIENT K ON K.ISN = :K LEFT JOIN N_TIKLS T ON T.ISN = K.ISTIKLS"));
    q.setParam(u"K", klients);
    q.setParam(u"N", nodala);
    q.setParam(u"A", agents);
    q.open();
    PasutGalvasNosaukumi n;
    // The pointers follow the order of the select list; a column moved there must be moved here as
    // well.
    QString* lauki[] = {&n.idkods, &n.klients, &n.tikls, &n.nodala, &n.agents};
    for (int i = 0; i < 5; ++i)
        *lauki[i] = q.field(i).asString().trimmed();
    return n;
}
