/*
 * Lists a client's open order lines, writes chosen ones onto one sales or receiving waybill, and
 * changes the price or goods of order lines. VeidotPZArAtlasi checks the number and date, reads
 * the chosen lines and hands those with a remainder to izrakstit or sanemt, depending on the
 * client. Both of these find or insert the waybill header, insert its lines, set the unloaded
 * quantity of each order line through UzstaditAtkrauto and finish with Saglabat. The quantity
 * still open is worked out as APSTIPRIN_DAUDZ less ATKR_DAUDZ wherever it is needed.
 */
#include "documents/pasutijumi/apstrade/PZArAtlasiDati.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <optional>

// Testing the remainder with <> 0 keeps overdelivered lines in the list: 5 approved and 7 unloaded
// shows as -2. A line where either quantity is NULL drops out, because the comparison is then
// unknown. Stock is read by a separate call for each line, in the department passed in and not in
// that of the order.
std::vector<PZAtlasesRinda> PZArAtlasiSaraksts(db::Connection& c, int klients, int nodala,
                                               const QString& nrFiltrs) {
    QString sql = QStringLiteral(
        "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS, O_PASPRC.ISN, O_PASPRC.APSTIPRIN_DAUDZ - "
        "O_PASPRC.ATKR_DAUDZ AS DAUDZUMS, N_KLPREC.ARTIKULS, O_PASPRC.ISPRECE, N_KLPREC.ARTIKULS2, "
        "O_PASPRC.APSTIPRIN_DAUDZ, O_PASPRC.CENA, O_PASPRC.NODOKLIS, O_PASPRC.ATKR_DAUDZ, N_KLPREC.ARTIKULS3 "
        "FROM O_PASPAV JOIN O_PASPRC ON O_PASPAV.ISN = O_PASPRC.ISPASPAV JOIN N_KLPREC ON O_PASPRC.ISPRECE = "
        "N_KLPREC.ISN WHERE O_PASPRC.APSTIPRIN_DAUDZ - O_PASPRC.ATKR_DAUDZ <> 0 AND O_PASPAV.ISKLIENT = "
        ":ISKLIENT");
    db::Params p{{"ISKLIENT", klients}};
    if (!nrFiltrs.isEmpty()) {
        sql += QStringLiteral(" AND O_PASPAV.NR_PAVADZ = :NR");
        // The number is passed as a parameter, so a quote in the typed text does not break the
        // statement.
        p.set(QStringLiteral("NR"), nrFiltrs);
    }
    sql += QStringLiteral(" ORDER BY O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS, O_PASPRC.ISN");
    db::Query q(c, sql);
    q.setParams(p);
    std::vector<PZAtlasesRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        PZAtlasesRinda x;
        // Fields are read by position, so these lines must follow the order of the SELECT list; a
        // column inserted in the middle shifts all that come after it.
        x.datums = q.field(0).asDate();
        x.nrPavadz = q.field(1).asString();
        x.prece = q.field(2).asString();
        x.isn = q.field(3).asInt();
        x.daudzums = q.field(4).asDouble();
        x.artikuls = q.field(5).asString();
        x.isprece = q.field(6).asInt();
        x.artikuls2 = q.field(7).asString();
        x.apstiprinDaudz = q.field(8).asDouble();
        x.cena = q.field(9).asDouble();
        x.nodoklis = q.field(10).asDouble();
        x.atkrDaudz = q.field(11).asDouble();
        x.artikuls3 = q.field(12).asString();
        x.atlikums = TekosaisAtlikums(c, x.isprece, nodala, QStringLiteral("K"));
        // The tax is a percentage: a remainder of 4 at 2.50 with 21 gives 4 * 2.50 * 1.21 = 12.10.
        // The line's discount is not part of it, and a negative remainder gives a negative sum.
        x.rindasSumma = x.daudzums * x.cena * (1 + x.nodoklis / 100);
        r.push_back(std::move(x));
    }
    return r;
}

namespace {

const QString AtlasesPiezimes = QStringLiteral("Pavadzīme no pasūtījuma ar atlasi");

// An order line joined with the department and number of its order, as read before the waybill is
// written; the new unloaded quantities are computed from these values.
struct PasutijumaRinda {
    int isn = 0, isprece = 0, issertif = 0, nodala = 0;
    double cena = 0, apstipr = 0, atkr = 0, nodoklis = 0, atlaide = 0;
    QString valuta, nrPavadz;
};

// Gives nullopt when the line no longer exists, for instance when it was deleted after the list
// was loaded.
std::optional<PasutijumaRinda> lasitRindu(db::Connection& c, int isn) {
    db::Query q(
        c, QStringLiteral("SELECT L.ISN, L.ISPRECE, L.CENA, L.APSTIPRIN_DAUDZ, L.ATKR_DAUDZ, L.NODOKLIS, "
                          "L.ATLAIDE, L.VALUTA, L.ISSERTIF, H.ISNODALA, H.NR_PAVADZ FROM O_PASPRC L JOIN "
                          "O_PASPAV H ON H.ISN = L.ISPASPAV WHERE L.ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return std::nullopt;
    PasutijumaRinda r;
    r.isn = q.field(0).asInt();
    r.isprece = q.field(1).asInt();
    r.cena = q.field(2).asDouble();
    r.apstipr = q.field(3).asDouble();
    r.atkr = q.field(4).asDouble();
    r.nodoklis = q.field(5).asDouble();
    r.atlaide = q.field(6).asDouble();
    r.valuta = q.field(7).asString();
    r.issertif = q.field(8).asInt();
    r.nodala = q.field(9).asInt();
    r.nrPavadz = q.field(10).asString();
    return r;
}

// A rate of 0 is replaced by 1, since the callers multiply the price by it and would otherwise
// write a price of 0.
double kurss(db::Connection& c, const QString& valuta, const QDate& datums) {
    const double k = ValutasKurss(c, valuta, datums);
    return k == 0 ? 1 : k;
}

QString atlikumaNav(const PasutijumaRinda& r) {
    return QStringLiteral("Pasūtījuma Nr %1 prece %2: nav ko atkraut")
        .arg(r.nrPavadz.trimmed())
        .arg(r.isprece);
}

// Needs at least one line: the first one supplies the department, and for a new header also the
// currency and order number. Returns the header's key, or 0 when the header could not be inserted,
// in which case no line is touched.
int izrakstit(db::Connection& c, const Lietotajs& l, const PZArAtlasiGalva& g,
              const std::vector<PasutijumaRinda>& rindas) {
    const int nodala = rindas.front().nodala;
    // the current stock of the department the lines leave, less what the waybill's lines take: their
    // stock rows move only as the save's last step, so a goods item's stock read at its first line is its
    // stock from before them
    PieejamieAtlikumi pieejamie([&c, nodala](const PieejamieAtlikumi::Atslega& k) {
        return IzrakstamaisAtlikums(c, k.prece, nodala);
    });
    TO_prcoutTable w(c, l);
    w.KustetAtlikumu = true;
    w.OperacijuPiezimes = AtlasesPiezimes;
    // A header that already exists is reused, so the lines are added to it and its own fields stay
    // as they are. COALESCE is needed because a NULL series would compare equal to nothing. 0
    // stands for not found.
    int galva = db::scalar<int>(
        c,
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE NR_PAVADZ = :NR AND DATUMS = :D "
                       "AND ISKLIENT = :K AND COALESCE(PZ_SERIJA, '') = :S AND ISNODALA = :N"),
        {{"NR", g.numurs}, {"D", g.datums}, {"K", g.klients}, {"S", g.serija}, {"N", nodala}}, 0);
    if (galva == 0) {
        db::Query k(
            c, QStringLiteral("SELECT BANKNR, ISAPMAKSVEIDS, SANEMPERSONA FROM N_KLIENT WHERE ISN = :K"));
        k.setParam(u"K", g.klients);
        k.open();
        w.ISKLIENT = g.klients;
        w.ISNODALA = nodala;
        w.ISAGENTS = g.agents;
        w.PAVADZ_VAL = rindas.front().valuta;
        w.DATUMS = g.datums;
        w.NR_PAVADZ = g.numurs;
        w.PZ_SERIJA = g.serija;
        w.PASUT_NR = rindas.front().nrPavadz;
        // If the client's row is missing, these three fields keep whatever the writer starts with
        // and the header is still inserted.
        if (!k.eof()) {
            w.BANK_NR = k.field(0).asInt();
            w.ISAPMAKSVEIDS = k.field(1).asInt();
            w.PZSANEMPERS = k.field(2).asString();
        }
        galva = w.O_PAVOUTInsert();
        if (galva <= 0) return 0;
    }
    // Each line takes the smaller of its remainder and the stock still free. With 10 approved, 4
    // unloaded and 5 in stock, the remainder is 6, the waybill gets 5 and the order line moves to
    // 9 unloaded, leaving 1 open. A second line of the same goods then finds 0 and is skipped.
    for (const PasutijumaRinda& r : rindas) {
        const double atlikums = r.apstipr - r.atkr;
        const double pieejams = pieejamie.ir({r.isprece});
        if (pieejams <= 0) continue;
        const double daudz = qMin(atlikums, pieejams);
        w.ISPAVOUT = galva;
        w.ISPRECE = r.isprece;
        w.CENA = r.cena * kurss(c, r.valuta, g.datums);
        w.DAUDZUMS = daudz;
        w.ATLAIDE = r.atlaide;
        w.ISSERTIF = r.issertif;
        w.O_PRCOUTInsert();
        // A line that was not written must neither use up stock for the lines after it nor count
        // as unloaded, so both updates wait for a valid key.
        if (w.RindasISN <= 0) continue;
        pieejamie.panemt({r.isprece}, daudz);
        // Passes the new total, not the amount added.
        UzstaditAtkrauto(c, l, RakstitajaVeids::Izrakstisana, r.isn, r.atkr + daudz);
    }
    w.Saglabat();
    return galva;
}

// The receiving counterpart of izrakstit, with the same need for at least one line and the same 0
// when there is no header. Goods come in here, so no stock limit applies and each line takes its
// whole remainder.
int sanemt(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const PZArAtlasiGalva& g,
           const std::vector<PasutijumaRinda>& rindas) {
    TO_preceTable w(c, l, f);
    w.KustetAtlikumu = true;
    w.OperacijuPiezimes = AtlasesPiezimes;
    const int nodala = rindas.front().nodala;
    int galva = db::scalar<int>(
        c,
        QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE NR_PAVADZ = :NR AND DAT_SANEM = "
                       ":D AND ISKLIENT = :K AND COALESCE(PZ_SERIJA, '') = :S AND ISNODALA = :N"),
        {{"NR", g.numurs}, {"D", g.datums}, {"K", g.klients}, {"S", g.serija}, {"N", nodala}}, 0);
    if (galva == 0) {
        w.ISKLIENT = g.klients;
        w.ISNODALA = nodala;
        w.ISAGENTS = 1;
        w.DAT_SANEM = g.datums;
        w.DAT_PAVADZ = g.datums;
        w.NR_PAVADZ = g.numurs;
        w.PZ_SERIJA = g.serija;
        w.PASUT_NR = rindas.front().nrPavadz;
        // KONSIGN is a number of days added to the waybill's date, with any fraction cut off: 14
        // moves the date two weeks on, 7.9 counts as 7. A client that is not found counts as 0
        // days, which gives the waybill's own date.
        w.APM_LIDZ = g.datums.addDays(qint64(db::scalar<double>(
            c, QStringLiteral("SELECT KONSIGN FROM N_KLIENT WHERE ISN = :K"), {{"K", g.klients}}, 0.0)));
        w.O_PAVADZInsert();
        galva = w.ISPAVADZ;
        if (galva <= 0) return 0;
    } else {
        // Inserting a header leaves its key in the writer; for a header that was found the key has
        // to be set by hand, or the lines would not be tied to it.
        w.ISPAVADZ = galva;
    }
    for (const PasutijumaRinda& r : rindas) {
        const double atlikums = r.apstipr - r.atkr;
        // The price is stored already converted, next to the original currency and the rate used:
        // a price of 10 at a rate of 0.7 is written as 7 with VAL_KURSS 0.7.
        const double k = kurss(c, r.valuta, g.datums);
        w.ISPRECE = r.isprece;
        w.CENA = r.cena * k;
        w.VALUTA = r.valuta;
        w.VAL_KURSS = k;
        w.DAUDZUMS = atlikums;
        w.NODOKLIS = r.nodoklis;
        w.ATLAIDE = r.atlaide;
        w.O_PRECEInsert();
        // The whole remainder was taken, so the new unloaded total equals the approved quantity:
        // with 10 approved and 4 unloaded, the line takes 6 and ends at 10.
        if (w.RindasISN > 0) UzstaditAtkrauto(c, l, RakstitajaVeids::Sanemsana, r.isn, r.apstipr);
    }
    w.Saglabat();
    return galva;
}

} // namespace

// The number and the date are checked before anything is read or written, and each refusal sends a
// message and returns 0. Keys whose order line is gone are passed over without a message.
int VeidotPZArAtlasi(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                     const PZArAtlasiGalva& g, const std::vector<int>& rindas,
                     const std::function<void(const QString&)>& zinot) {
    if (g.numurs.trimmed().isEmpty()) {
        zinot(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("MakePavadzKontrole2"),
                            QStringLiteral("Nav ievadīts pavadzīmes numurs !!!")));
        return 0;
    }
    if (!DienaNavBloketa(c, g.datums)) {
        zinot(QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
        return 0;
    }
    std::vector<PasutijumaRinda> r;
    for (int isn : rindas) {
        const std::optional<PasutijumaRinda> x = lasitRindu(c, isn);
        if (!x) continue;
        // a line with nothing left to unload would only write a line of 0 or less
        if (x->apstipr - x->atkr <= 0)
            zinot(atlikumaNav(*x));
        else
            r.push_back(*x);
    }
    // Both writers take the first line without checking that there is one, so an empty selection
    // must stop here.
    if (r.empty()) return 0;
    // Only the exact value T leads to a sales waybill; any other value makes a receiving one.
    const bool pircejs = GetNotUseString(c, QStringLiteral("N_KLIENT"), g.klients,
                                         QStringLiteral("PIRCEJS")) == QStringLiteral("T");
    // the waybill is one unit, undone whole and written again when another workstation holds a stock
    // row of it: each attempt reads the stock left and the lines' handled quantities anew
    int galva = 0;
    // The lambda may run more than once. Each run creates its own writer inside izrakstit or
    // sanemt and looks the header up again, and galva is overwritten, so the key returned belongs
    // to the last attempt.
    rakstitaji::AtkartotPecKonflikta(
        c, [&] { galva = pircejs ? izrakstit(c, l, g, r) : sanemt(c, l, f, g, r); });
    return galva;
}

void MainitRindasCenu(db::Connection& c, const Lietotajs& l, int rinda, const QString& teksts) {
    SaglabatRindasSkaitli(c, l, rinda, QStringLiteral("CENA"), teksts);
}

// Returns an empty list when the order line is gone. The two articles of the line's goods are
// looked for in all seven article columns of the other goods, so a match may sit in a different
// column from the one it came from.
std::vector<LidzigaPrece> LidzigasPreces(db::Connection& c, int rinda, int nodala) {
    db::Query a(
        c, QStringLiteral("SELECT P.ISN, P.ARTIKULS, P.ARTIKULS2 FROM O_PASPRC L JOIN N_KLPREC P ON P.ISN = "
                          "L.ISPRECE WHERE L.ISN = :ISN"));
    a.setParam(u"ISN", rinda);
    a.open();
    std::vector<LidzigaPrece> r;
    if (a.eof()) return r;
    const int sava = a.field(0).asInt();
    // an empty article matches nothing
    auto art = [](const QString& t) { return t.isEmpty() ? QStringLiteral("-------------") : t; };
    const QString a1 = art(a.field(1).asString()), a2 = art(a.field(2).asString());
    QStringList kur;
    for (int i = 1; i <= 7; ++i) {
        // The first column has no number in its name, so the loop yields ARTIKULS, then ARTIKULS2
        // up to ARTIKULS7, each compared with both articles.
        const QString k = i == 1 ? QStringLiteral("ARTIKULS") : QStringLiteral("ARTIKULS%1").arg(i);
        kur << k + QStringLiteral(" = :A1 OR ") + k + QStringLiteral(" = :A2");
    }
    // The parentheses are needed because AND binds tighter than OR; without them the line's own
    // goods, which match themselves, would come back in the result.
    db::Query q(c, QStringLiteral("SELECT ISN, ARTIKULS3, GNOS FROM N_KLPREC WHERE ISN <> :SAVA AND (") +
                       kur.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY ISN"));
    q.setParam(u"SAVA", sava).setParam(u"A1", a1).setParam(u"A2", a2);
    for (q.open(); !q.eof(); q.next()) {
        LidzigaPrece p;
        p.isn = q.field(0).asInt();
        p.teksts =
            core::format(u"%13s (%7d) Atl=%6.2f %30s",
                         {q.field(1).asString(), p.isn,
                          TekosaisAtlikums(c, p.isn, nodala, QStringLiteral("K")), q.field(2).asString()});
        r.push_back(p);
    }
    return r;
}

// Rights are checked before the save begins. Only the goods key is changed: the line keeps its
// price, tax, discount and quantities.
void MainitRindasPreci(db::Connection& c, const Lietotajs& l, int rinda, int prece) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    db::SaveScope s(c);
    db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ISPRECE = :P WHERE ISN = :ISN"));
    u.setParam(u"P", prece).setParam(u"ISN", rinda);
    u.exec();
    s.commit();
}

// All lines share one save with a single commit after the loop. For each line the goods with the
// same second article and the given third one are looked up; if several fit, the lowest key wins,
// so 40 is taken before 75. A line with no match is left as it was and not counted, and a NULL
// second article matches nothing.
int MainitPecTresaArtikula(db::Connection& c, const Lietotajs& l, const std::vector<int>& rindas,
                           const QString& artikuls3) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    int mainitas = 0;
    db::SaveScope s(c);
    for (int rinda : rindas) {
        const int prece = db::scalar<int>(
            c,
            QStringLiteral(
                "SELECT FIRST 1 P.ISN FROM O_PASPRC L JOIN N_KLPREC S ON S.ISN = L.ISPRECE JOIN N_KLPREC P "
                "ON "
                "P.ARTIKULS2 = S.ARTIKULS2 WHERE L.ISN = :ISN AND P.ARTIKULS3 = :A3 ORDER BY P.ISN"),
            {{"ISN", rinda}, {"A3", artikuls3}}, 0);
        if (prece <= 0) continue;
        db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ISPRECE = :P WHERE ISN = :ISN"));
        u.setParam(u"P", prece).setParam(u"ISN", rinda);
        u.exec();
        ++mainitas;
    }
    s.commit();
    return mainitas;
}
