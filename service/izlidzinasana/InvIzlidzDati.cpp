/*
 * Brings book stock into line with a stock-taking act by writing the differences as waybills.
 * Izlidzinat sums the counted quantities of the act, compares each with the book stock, and enters
 * shortages in a sale and surpluses in a receipt, both dated the day before the act. An act is
 * identified by date, number and department together, as listed by InventarizacijasAkti; the
 * customer and supplier for the waybills can be taken from IzlidzinasanasKlienti. The job lock is
 * held from before the first read to the end, and the waybills are written in one repeatable unit.
 */
#include "service/izlidzinasana/InvIzlidzDati.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <cmath>
#include <optional>

QString InventarizacijasAkts::teksts() const {
    return datums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + numurs + QLatin1Char(' ') +
           nodalasNosaukums;
}

// Returns count minus book, positive for a surplus. 12.5 against 10 gives 12500 − 10000 = 2500 and
// so 2.5; 4.998 against 5 gives −2 thousandths and so −0.002. A difference of a single thousandth
// either way counts as agreement and returns 0.
double IzlidzinamaStarpiba(double skaitits, double gramata) {
    // quantities are kept to thousandths: compared as whole thousandths, 5.001 against 5 is exactly
    // one and 1000000.001 against 1000000 no more, whatever the binary doubles' last digits say
    const long long starpiba = std::llround(skaitits * 1000) - std::llround(gramata * 1000);
    return std::llabs(starpiba) > 1 ? double(starpiba) / 1000 : 0.0;
}

// Several headers with the same date, number and department make one act, hence DISTINCT;
// Izlidzinat adds up the lines of all of them. Newest acts come first, and a header whose
// department has no row in N_DEPART is not listed.
std::vector<InventarizacijasAkts> InventarizacijasAkti(db::Connection& c) {
    std::vector<InventarizacijasAkts> r;
    db::Query q(
        c, QStringLiteral("SELECT DISTINCT O_PRATL_PAV.DATUMS, O_PRATL_PAV.NR_PAVADZ, O_PRATL_PAV.ISNODALA, "
                          "N_DEPART.GNOS FROM O_PRATL_PAV JOIN N_DEPART ON N_DEPART.ISN = "
                          "O_PRATL_PAV.ISNODALA ORDER BY 1 DESCENDING, 2, 4"));
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asDate(), q.field(1).asString().trimmed(), q.field(2).asInt(),
                     q.field(3).asString().trimmed()});
    return r;
}

// Two lists from one table: customers when pirceji is true, suppliers otherwise. A client marked
// as both appears in each.
std::vector<std::pair<int, QString>> IzlidzinasanasKlienti(db::Connection& c, bool pirceji) {
    std::vector<std::pair<int, QString>> r;
    db::Query q(c, pirceji
                       ? QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS")
                       : QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT = 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
    return r;
}

namespace {

struct Skaitits {
    int prece = 0;
    double daudzums = 0;
};

// Stays at zeros when the price query finds no line for the goods.
struct AktaCenas {
    double iepCena = 0, pardCena = 0, nodoklis = 0;
};

// Shared by the quantity and the price query so that both see the same headers. Each query using
// it must bind all three parameters, which aktam does.
const QString& AktaNosacijums() {
    static const QString s = QStringLiteral("O_PRATL_PAV.DATUMS = :DATUMS AND O_PRATL_PAV.NR_PAVADZ = "
                                            ":NR_PAVADZ AND O_PRATL_PAV.ISNODALA = :ISNODALA");
    return s;
}

} // namespace

IzlidzinasanasRezultats Izlidzinat(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                   const InventarizacijasAkts& akts, int pircejs, int piegadatajs,
                                   ui::IProgress& progress) {
    // refused before the job's lock row is taken
    PrasitTiesibas(l, RakstitajaVeids::Izlidzinasana, Darbiba::Jauns);
    // two workstations levelling at once would both write the same differences
    const DarbaSledzene slegs(c, l.LietotajaVards, DarbaVeidi::Izlidzinasana,
                              QStringLiteral("Inventarizācijas izlīdzināšana"), true);
    // The date is bound as midnight of the act's day and compared for equality.
    const db::Params aktam{{"DATUMS", QDateTime(akts.datums, QTime(0, 0))},
                           {"NR_PAVADZ", akts.numurs},
                           {"ISNODALA", akts.nodala}};
    std::vector<Skaitits> skaititie;
    {
        db::Query q(
            c, QStringLiteral("SELECT O_PRATL_PRC.ISPRECE, SUM(O_PRATL_PRC.DAUDZUMS) FROM O_PRATL_PAV JOIN "
                              "O_PRATL_PRC ON O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN WHERE ") +
                   AktaNosacijums() + QStringLiteral(" GROUP BY O_PRATL_PRC.ISPRECE ORDER BY 1"));
        q.setParams(aktam);
        for (q.open(); !q.eof(); q.next())
            skaititie.push_back({q.field(0).asInt(), q.field(1).asDouble()});
    }
    // the differences first, so that nothing is written for an act that already agrees
    struct Starpiba {
        int prece;
        double daudzums; // count minus book stock
    };
    std::vector<Starpiba> starpibas;
    for (size_t i = 0; i < skaititie.size(); ++i) {
        progress.rows(int(i), int(skaititie.size()));
        const Skaitits& s = skaititie[i];
        // The book stock is taken for the act's own department and date, one item at a time. Only
        // goods that appear in the act are compared; an item that was not counted gets no
        // correction.
        const double gramata = AktaGramatasAtlikums(c, nullptr, s.prece, akts.nodala, akts.datums);
        const double d = IzlidzinamaStarpiba(s.daudzums, gramata);
        if (d != 0) starpibas.push_back({s.prece, d});
    }
    progress.rows(int(skaititie.size()), int(skaititie.size()));
    IzlidzinasanasRezultats r;
    // An act that agrees ends here with an empty result, before any writer exists.
    if (starpibas.empty()) return r;

    // Goods may stand on several lines of the act, with quantities summed but prices not: those
    // come from the line with the lowest ISN.
    const auto cenas = [&](int prece) {
        db::Params p = aktam;
        p.set(QStringLiteral("ISPRECE"), prece);
        db::Query q(
            c, QStringLiteral("SELECT FIRST 1 O_PRATL_PRC.IEP_CENA, O_PRATL_PRC.PARD_CENA, N_KLPREC.NODOKLIS "
                              "FROM O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN "
                              "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRATL_PRC.ISPRECE WHERE ") +
                   AktaNosacijums() +
                   QStringLiteral(" AND O_PRATL_PRC.ISPRECE = :ISPRECE ORDER BY O_PRATL_PRC.ISN"));
        q.setParams(p);
        q.open();
        AktaCenas a;
        if (!q.eof()) a = {q.field(0).asDouble(), q.field(1).asDouble(), q.field(2).asDouble()};
        return a;
    };
    const QDate diena = akts.datums.addDays(-1);
    const QString piezimes = QStringLiteral("Inventarizācijas izlīdzināšana no ") +
                             akts.datums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                             akts.numurs;
    // The body can be repeated, so it clears the result and builds both writers anew; otherwise a
    // second pass would add to the first one's row counts and take its waybill numbers for
    // existing ones. The differences stay outside, as they are only read here.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        r = {};
        // the waybills are the levelling's own: its right lets them through, not the registers'
        TO_prcoutTable pard(c, l, RakstitajaVeids::Izlidzinasana);
        TO_preceTable san(c, l, f, RakstitajaVeids::Izlidzinasana);
        bool pardosanaPirma = false; // the sale started before the receipt, its save around the receipt's
        for (const Starpiba& s : starpibas) {
            const AktaCenas a = cenas(s.prece);
            if (s.daudzums < 0) {
                // The header is made at the first shortage, and its number in r marks it as made.
                // An act with surpluses only thus gets no sale waybill, and the receipt below
                // works the same way.
                if (!r.pardosana) {
                    pard.ISKLIENT = pircejs;
                    pard.ISNODALA = akts.nodala;
                    pard.DATUMS = diena;
                    pard.NR_PAVADZ = akts.numurs;
                    // not paid yet: no payment date, as the register leaves a new waybill's
                    pard.APMAKS_DAT = QDate();
                    pard.OperacijuPiezimes = piezimes;
                    // Records which save was opened first. With differences −2 and then +1 the
                    // sale opens first, so the receipt is closed before it; with +1 and then −2 it
                    // is the other way round.
                    pardosanaPirma = !r.sanemsana;
                    r.pardosana = pard.O_PAVOUTInsert();
                    if (r.pardosana <= 0)
                        throw core::Error(QStringLiteral("Neizdevās izveidot pavadzīmi !!!"));
                }
                pard.ISPRECE = s.prece;
                // The shortage is negative, while the sale line takes a positive quantity: −2 is
                // sold as 2.
                pard.DAUDZUMS = -s.daudzums;
                // The act's sale price includes tax and the waybill takes it without: 12.10 at 21
                // percent becomes 12.10 / 1.21 = 10.
                pard.CENA = a.pardCena / (a.nodoklis / 100 + 1);
                pard.KustetAtlikumu = true;
                pard.OperacijuPiezimes = piezimes;
                pard.O_PRCOUTInsert();
                // Throwing leaves the body before either Saglabat at its end is reached, so a
                // failed line is not followed by the closing saves.
                if (pard.RindasISN <= 0)
                    throw core::Error(QStringLiteral("Neizdevās ievietot preci pavadzīmē !!!"));
                ++r.pardotasRindas;
            } else {
                if (!r.sanemsana) {
                    san.ISKLIENT = piegadatajs;
                    san.ISNODALA = akts.nodala;
                    san.DAT_SANEM = diena;
                    // the waybill's own date too: a receipt without one is lost to every period report
                    san.DAT_PAVADZ = diena;
                    san.APM_LIDZ = diena;
                    san.NR_PAVADZ = akts.numurs;
                    san.APMAKS_DAT = QDate();
                    san.OperacijuPiezimes = piezimes;
                    san.O_PAVADZInsert();
                    r.sanemsana = san.ISPAVADZ;
                    if (r.sanemsana <= 0)
                        throw core::Error(QStringLiteral("Neizdevās izveidot saņemšanas pavadzīmi !!!"));
                }
                san.ISPRECE = s.prece;
                san.DAUDZUMS = s.daudzums;
                san.CENA = a.iepCena;
                san.KustetAtlikumu = true;
                san.OperacijuPiezimes = piezimes;
                san.O_PRECEInsert();
                if (san.RindasISN <= 0)
                    throw core::Error(QStringLiteral("Neizdevās ievietot preci saņemšanas pavadzīmē !!!"));
                ++r.sanemtasRindas;
            }
        }
        // the writers' saves close in the reverse of the order they opened
        if (pardosanaPirma) {
            san.Saglabat();
            pard.Saglabat();
        } else {
            pard.Saglabat();
            san.Saglabat();
        }
    });
    return r;
}
