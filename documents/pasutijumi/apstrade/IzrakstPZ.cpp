/*
 * Turns approved order rows into sales waybills, one per buyer, and records on the order rows what
 * was shipped. MakeIzrakstPZ checks the date and the starting number, groups the rows by buyer,
 * then writes each buyer's header and lines through one TO_prcoutTable inside a repeatable unit.
 * The running number, the wanted quantities and the result list are shared across buyers, so an
 * attempt restores them first. A stop ends the run but keeps the waybills of earlier buyers, and
 * the next number is stored at the end.
 */
#include "documents/pasutijumi/apstrade/IzrakstPZ.h"

#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <optional>

namespace {

const QString ApstiprinPiezimes = QStringLiteral("PASUT APSTIPRIN UN IZRAKST PIRCĒJIEM");

// Whether a waybill other than `sava` has the number in the series.
bool numursAiznemts(db::Connection& c, const QString& numurs, const QString& serija, int sava = 0) {
    // COALESCE makes a waybill with a null series count as one with an empty series. Passing a
    // waybill's own ISN as `sava` keeps it from finding itself; 0 is for a number not yet written.
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = :NR AND "
                                          "COALESCE(PZ_SERIJA, '') = :SERIJA AND ISN <> :SAVA"),
                           {{"NR", numurs}, {"SERIJA", serija}, {"SAVA", sava}}, 0) > 0;
}

// The plain counter's text with its series, written as the series' waybills are written.
QString numuraTeksts(db::Connection& c, int n, const QString& serija) {
    return PZNumursKaSerija(c, QString::number(n), serija);
}

// The rows are pointers into the caller's list, which has to stay unchanged while the groups are
// in use.
struct Pircejs {
    int klients = 0;
    std::vector<const ApstiprinasanasRinda*> rindas;
};

} // namespace

IzrakstPZRezultats MakeIzrakstPZ(db::Connection& c, const Lietotajs& lietotajs,
                                 const FirmasIestatijumi& firma,
                                 const std::vector<ApstiprinasanasRinda>& saraksts, PZDaudzumi& daudzumi,
                                 const PZNumursSerija& numuri, const QDate& pzDatums,
                                 const QDate& piegadesDatums,
                                 const std::function<void(const QString&)>& zinot) {
    IzrakstPZRezultats rez;
    // The date and number checks come before any writing, so a refusal here returns an empty
    // result with no waybill made.
    if (!DienaNavBloketa(c, pzDatums)) {
        zinot(QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"));
        return rez;
    }
    const QString serija = numuri.serija.trimmed();
    // Set only when the number comes from a typed start (source 0 or 2). Later steps test it to
    // decide whether the number is rechecked and stored.
    std::optional<int> n;
    if (numuri.avots == 0 || numuri.avots == 2) {
        bool ok = false;
        const int v = (numuri.avots == 0 ? numuri.numurs1 : numuri.numurs2).trimmed().toInt(&ok);
        if (!ok) {
            zinot(QStringLiteral(
                "Pavadzīmes sākuma numurs nav vesels skaitlis, pavadzīmes netika veidotas !!!"));
            return rez;
        }
        n = v;
    }

    // one waybill per buyer, the buyers in the order of their first row
    std::vector<Pircejs> pirceji;
    // Rows for buyers 7, 4, 7 give two groups: 7 with the first and third row, then 4 with the
    // second.
    for (const ApstiprinasanasRinda& r : saraksts) {
        auto it = std::find_if(pirceji.begin(), pirceji.end(),
                               [&](const Pircejs& p) { return p.klients == r.isklient; });
        if (it == pirceji.end()) it = pirceji.insert(pirceji.end(), Pircejs{r.isklient, {}});
        it->rindas.push_back(&r);
    }

    const double defPvn = firma.DEF_PVN;
    bool apturets = false;
    for (const Pircejs& p : pirceji) {
        // Each buyer's waybill is one unit, undone whole and written again when another
        // workstation holds a row it needs (a stock row, the numbering range): what an attempt
        // counted is set back before the next.
        const std::optional<int> nBija = n;
        const size_t pavadzimesBija = rez.pavadzimes.size();
        const PZDaudzumi daudzumiBija = daudzumi;
        std::optional<PZNumurs> nodalasNumurs;
        // The function may run more than once, so what it changes outside itself is reset at its
        // top. The stock reader and the writer are created inside and start afresh with each
        // attempt.
        rakstitaji::SaglabatAtkartojot(c, [&] {
            n = nBija;
            rez.pavadzimes.resize(pavadzimesBija);
            daudzumi = daudzumiBija;
            apturets = false;
            // the current stock less what the buyer's waybill's lines take: their stock rows move only as the
            // save's last step, so a goods item's stock read at its first line is its stock from before them
            PieejamieAtlikumi pieejamie([&c](const PieejamieAtlikumi::Atslega& k) {
                return IzrakstamaisAtlikums(c, k.prece, k.nodala);
            });
            std::optional<TO_prcoutTable> w;
            int galva = 0;
            QString galvasNumurs;
            for (const ApstiprinasanasRinda* r : p.rindas) {
                const double pz = daudzumi.dabut(r->isklient, r->isprece);
                if (pz <= 0) continue;
                if (GetNotUseString(c, QStringLiteral("N_KLIENT"), r->isklient,
                                    QStringLiteral("NELAUT_IZRAKSTIT"),
                                    lietotajs.LietotajaVards) == QStringLiteral("T")) {
                    zinot(TranslateLine(QStringLiteral("PasutApstiprinPirc"),
                                        QStringLiteral("MakeIzrakstPZ1"),
                                        QStringLiteral("Šim klientam pavadzīmi izrakstīt nedrīkst !!!")));
                    // The break leaves only the row loop; the flag carries the stop out of the
                    // function, where it ends the buyer loop.
                    apturets = true;
                    break;
                }
                const double atlikums = pieejamie.ir({r->isprece, r->isnodala});
                // A row without stock is passed over and its wanted quantity stays in `daudzumi`.
                if (atlikums <= 0) continue;
                // The header waits for the first row that has both a wanted quantity and stock, so
                // a buyer with nothing to ship gets no waybill. Its department, agent, vehicle and
                // order number come from that row.
                if (!w) {
                    QString numurs, pzSerija = serija;
                    // The number is the order row's own and the series is read from the order it
                    // belongs to; the series typed in the dialog is not used.
                    if (numuri.avots == 1) {
                        numurs = r->nrPavadz.trimmed();
                        pzSerija =
                            GetNotUseString(
                                c, QStringLiteral("O_PASPAV"),
                                db::scalar<int>(
                                    c, QStringLiteral("SELECT ISPASPAV FROM O_PASPRC WHERE ISN = :ISN"),
                                    {{"ISN", r->isn}}, 0),
                                QStringLiteral("PZ_SERIJA"), lietotajs.LietotajaVards)
                                .trimmed();
                    } else if (numuri.avots == 3 || numuri.avots == 4) {
                        // taken once: the department's counter is committed at once, another attempt
                        // of the same waybill goes on with the number it took
                        if (!nodalasNumurs) {
                            int tek = 0;
                            nodalasNumurs = PieskirtPZNumuru(c, lietotajs, numuri.avots == 3 ? 2 : 3,
                                                             r->isnodala, tek, serija);
                        }
                        numurs = nodalasNumurs->Numurs;
                        pzSerija = nodalasNumurs->Serija;
                    } else {
                        // With the counter at 100 and both 100 and 101 taken, the waybill gets 102
                        // and the counter moves to 103 for the next buyer.
                        while (numursAiznemts(c, numuraTeksts(c, *n, serija), serija))
                            ++*n;
                        numurs = numuraTeksts(c, *n, serija);
                        ++*n;
                    }
                    double fases = 0, transp = 0, likme = -1;
                    {
                        db::Query k(
                            c,
                            QStringLiteral(
                                "SELECT FASESIZM, TRANSPIZM, SPECPVNLIKME FROM N_KLIENT WHERE ISN = :ISN"));
                        k.setParam(u"ISN", r->isklient);
                        k.open();
                        if (!k.eof()) {
                            fases = k.field(0).asDouble();
                            transp = k.field(1).asDouble();
                            likme = k.field(2).isNull() ? -1 : k.field(2).asDouble();
                        }
                    }
                    // -1 stands for no client row or no rate of its own, and takes the firm's
                    // default. A stored 0 is kept and gives no tax.
                    if (likme == -1) likme = defPvn;
                    w.emplace(c, lietotajs);
                    w->SaglabatCenu = true;
                    w->KustetAtlikumu = true;
                    w->OperacijuPiezimes = ApstiprinPiezimes;
                    w->ISKLIENT = r->isklient;
                    w->ISNODALA = r->isnodala;
                    w->ISAGENTS = r->isagents;
                    w->ISMASINA = r->ismasina;
                    w->ISAPMAKSVEIDS = r->isapmaksveids;
                    w->CITAS_IZM = fases;
                    // A charge of 10.00 at a rate of 21 gives 2.10.
                    w->CITAS_18 = core::roundMoney(fases * likme / 100);
                    w->CITAS2_IZM = transp;
                    w->CITAS2_18 = core::roundMoney(transp * likme / 100);
                    w->NELEGALIZ = QStringLiteral("F");
                    w->DATUMS = pzDatums;
                    w->NR_PAVADZ = numurs;
                    w->PZ_SERIJA = pzSerija;
                    w->PASUT_NR = r->nrPavadz;
                    w->BANK_NR = r->banknr;
                    w->PZSANEMPERS = r->sanempersona;
                    w->KOMENTARS = r->komentars;
                    w->INTRA_DARV = QStringLiteral("Preču piegāde");
                    w->DAT_ATKR = piegadesDatums;
                    // With an isklstrv of 1 or less, both delivery place fields keep the values
                    // the new writer started with.
                    if (r->isklstrv > 1) {
                        w->ISKLSTRV = r->isklstrv;
                        w->ADRESEFREE = GetNotUseString(c, QStringLiteral("N_KL_STRV"), r->isklstrv,
                                                        QStringLiteral("ADRESE"), lietotajs.LietotajaVards);
                    }
                    galvasNumurs = numurs;
                    // Inserted before any line because the lines carry its ISN in ISPAVOUT. Zero
                    // or less means it was not written, which stops the run.
                    galva = w->O_PAVOUTInsert();
                    if (galva <= 0) {
                        apturets = true; // the writer told the clerk why
                        break;
                    }
                    rez.pavadzimes.push_back(galva);
                }
                // 10 wanted with 6 in stock ships 6.
                const double daudz = qMin(pz, atlikums);
                w->ISPAVOUT = galva;
                w->ISPRECE = r->isprece;
                // One writer serves all lines of the waybill, so these are emptied to keep values
                // of the line before out of this one.
                w->ARTIKULS.clear();
                w->ARTIKULS2.clear();
                w->ISSERTIF = 0;
                w->ISPRECAGENTS = r->isprecagents;
                w->CENA = r->cena;
                w->DAUDZUMS = daudz;
                w->ATLAIDE = r->atlaide;
                w->O_PRCOUTInsert();
                if (w->RindasISN <= 0) continue; // a refused line ships nothing
                pieejamie.panemt({r->isprece, r->isnodala}, daudz);
                // Writes the new total, not the addition: 4 shipped earlier and 6 now are stored
                // as 10.
                UzstaditAtkrauto(c, lietotajs, RakstitajaVeids::Izrakstisana, r->isn, r->atkrDaudz + daudz);
                // Clears the buyer's whole wanted quantity for the item, even after a partial
                // shipment, so a later row of the same buyer and item is passed over.
                daudzumi.iestatit(r->isklient, r->isprece, 0);
            }
            if (w && galva > 0) {
                // Numbers from the order or from a department's counter leave `n` unset and skip
                // this second check.
                if (n) {
                    // last: the number checked again under the range's lock, held until the waybill
                    // commits; one another workstation took meanwhile gives way to the next free one
                    PZSlegtDiapazonu(c, PZDokuments::Pardosana, serija);
                    // `galva` is left out of the search because the waybill already stands in the
                    // table with this number and would count as taken.
                    if (numursAiznemts(c, galvasNumurs, serija, galva)) {
                        while (numursAiznemts(c, numuraTeksts(c, *n, serija), serija, galva))
                            ++*n;
                        PZNumursIerakstit(c, PZDokuments::Pardosana, galva, numuraTeksts(c, *n, serija));
                        ++*n;
                    }
                }
                // Comes after the number is final; a buyer for whom no header was written has
                // nothing to save.
                w->Saglabat();
            }
        });
        if (apturets) break;
    }

    // Also reached after a stop, so the numbers used by the finished waybills are not proposed
    // again. The stored value is the next number to try, not the last one used.
    if (n && (numuri.avots == 0 || numuri.avots == 2)) {
        reg::RegKey k;
        if (numuri.avots == 0) {
            k.openKey(reg::root() + QStringLiteral("\\PasutijumiOrder"), true);
            QString t = QString::number(*n);
            // Without a series 1235 is stored as "001235", while 1234567 stays as it is; with a
            // series no zeros are added.
            if (serija.isEmpty() && t.size() < 6) t = t.rightJustified(6, u'0');
            k.writeString(QStringLiteral("IzrakstPZNumurs"), t);
        } else {
            // Source 2 keeps its counter under a key of its own and as an integer, so the two
            // starting numbers advance independently.
            k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), true);
            k.writeInteger(QStringLiteral("TekPZNr"), *n);
        }
        rez.numursSaglabats = true;
    }
    return rez;
}
