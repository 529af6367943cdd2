/*
 * Prepares the command lines of the sales export tool, reads the two text files of a day's sales
 * and books them into waybills. LasitChdPosDt yields the sales and LasitChdPosHd the tenders;
 * GramatotChdPosJauno joins them by the text of the receipt key. Each known sale is either added
 * to an existing line of the open waybill or inserted as a new row through TO_prcoutTable. The
 * booking body can run more than once after a lock conflict, so it sets up its working state
 * inside the repeated lambda.
 */
#include "documents/izrakstisana/kase/KasesChdPos.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/kase/KasesLauki.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QDir>

namespace {

// Replaces the eight characters after the marker's first occurrence, inside the argument that
// holds it (fewer when the argument ends sooner).
void aizvietot(QStringList& argumenti, const QString& zime, const QString& vertiba) {
    for (QString& a : argumenti) {
        const int i = a.indexOf(zime);
        if (i < 0) continue;
        // The new value may be longer or shorter than the eight characters it replaces: with the
        // value 57, "-m:00000000" becomes "-m:57". The search ends at the first argument that
        // holds the marker, and without one the list stays as it was.
        a.replace(i + int(zime.size()), 8, vertiba);
        return;
    }
}

} // namespace

ChdPosKomanda ChdPosSablonaKomanda(const QString& rinda, const QString& numurs, const QString& datums) {
    ChdPosKomanda r;
    // The whole line is checked before it is split, so a listed character refuses the line even
    // inside quotes.
    for (const QChar z : QStringLiteral("|&;<>`$"))
        if (rinda.contains(z)) {
            r.kluda = QStringLiteral("Komandu šablona NOKASE_ET.BAT rindā ir zīme \"%1\", rinda netiek "
                                     "izpildīta:\n%2")
                          .arg(z)
                          .arg(rinda);
            return r;
        }
    QString a;
    // The flag ir tells an empty quoted argument from a mere gap between blanks: a "" b gives
    // three arguments, the middle one empty.
    bool pedinas = false, ir = false;
    for (const QChar z : rinda) {
        // A quote may open in the middle of a word: -o:"A B.TXT" gives the single argument -o:A
        // B.TXT. A quote left open runs to the end of the line.
        if (z == u'"') {
            pedinas = !pedinas;
            ir = true;
        } else if (z.isSpace() && !pedinas) {
            if (ir) r.argumenti << a;
            a.clear();
            ir = false;
        } else {
            a += z;
            ir = true;
        }
    }
    // The last argument has no blank after it to close it, so it is added here.
    if (ir) r.argumenti << a;
    // The values go in after the split, so a blank in the number or date cannot break an argument
    // in two.
    aizvietot(r.argumenti, QStringLiteral("-d="), datums);
    aizvietot(r.argumenti, QStringLiteral("-dt="), datums);
    aizvietot(r.argumenti, QStringLiteral("-m:"), numurs);
    if (r.argumenti.isEmpty())
        r.kluda = QStringLiteral("Komandu šablona NOKASE_ET.BAT pirmā rinda ir tukša.");
    return r;
}

QStringList ChdPosArgumenti(const QString& numurs, const QString& datums, const QString& izvade) {
    return {QStringLiteral("-m:") + numurs, QStringLiteral("-d=") + datums, QStringLiteral("-o:") + izvade,
            QStringLiteral("-ve"), QStringLiteral("-p:1257")};
}

QString ChdPosRinda(const QString& mape, const QStringList& argumenti) {
    return u'"' + QDir::toNativeSeparators(QDir(mape).filePath(QStringLiteral("readsales.exe"))) + u'"' +
           u' ' + argumenti.join(u' ');
}

namespace {

// "Stripped": the field's first and last characters (its quotes) go, whatever they are.
QString chdBezPedinam(const QString& t) {
    // A field of fewer than two characters has no pair of quotes to drop and gives an empty text.
    // "A5" in quotes gives A5, and a pair of quotes alone gives an empty text, which for a tender
    // means no client.
    return t.size() < 2 ? QString() : t.mid(1, t.size() - 2);
}

// Returns the stored price of a waybill line, or 0 when the line is gone. The booking uses it to
// write the price back unchanged when the merged quantity is 0.
double chdRindasCena(db::Connection& c, int rinda) {
    db::Query q(c, QStringLiteral("SELECT CENA FROM O_PRCOUT WHERE ISN = :ISN"));
    q.setParam(u"ISN", rinda);
    q.open();
    return q.eof() ? 0 : q.field(0).asDouble();
}

QString chdPosNezinams() {
    return TranslateLine(QStringLiteral("TNoKases"), QStringLiteral("OptimaImportM2"),
                         QStringLiteral("Nav atrasts"));
}

} // namespace

std::vector<ChdPosPardosana> LasitChdPosDt(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("CHD POS NOKASE_DT.TXT");
    std::vector<ChdPosPardosana> r;
    // The counter lives outside the loop, so KasesLauki gets the same one for every line of the
    // file.
    qsizetype skaits = 0;
    for (const KasesRinda& x : KasesRindas(baiti, fails, formats)) {
        const QStringList l = KasesLauki(x, u',', 4, fails, formats, &skaits);
        const core::OuterPlace kur{fails, x.nr};
        ChdPosPardosana p;
        // The key keeps its quotes here and in LasitChdPosHd. Both readers must treat it alike,
        // because the booking compares the two texts exactly; changing one side alone would leave
        // receipts without their tender.
        p.ceks = l.at(0);
        p.artikuls = chdBezPedinam(l.at(1));
        p.summa = KasesSkaitlis(l.at(2), kur, QStringLiteral("summa"), core::OuterNumber::Sum);
        p.daudzums = KasesSkaitlis(l.at(3), kur, QStringLiteral("daudzums"), core::OuterNumber::Quantity);
        r.push_back(p);
    }
    return r;
}

std::vector<ChdPosMaksajums> LasitChdPosHd(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("CHD POS NOKASE_HD.TXT");
    std::vector<ChdPosMaksajums> r;
    for (const KasesRinda& x : KasesRindas(baiti, fails, formats)) {
        const QStringList l = KasesLauki(x, u',', 5, fails, formats);
        // Only the first and the fifth field are kept: the receipt key and the client's code
        // without its quotes.
        r.push_back({l.at(0), chdBezPedinam(l.at(4))});
    }
    return r;
}

ChdPosJaunaRezultats GramatotChdPosJauno(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                         const std::vector<ChdPosPardosana>& pardosanas,
                                         const std::vector<ChdPosMaksajums>& maksajumi, bool nedalit,
                                         const std::function<void(const QString&)>& statuss,
                                         const std::function<void()>& sakt) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
    // A waybill that cannot be read ends the run with an empty result: nothing booked, no error
    // text and no waybills to pay.
    if (!g) return {};
    const QDate datums = g->datums;
    const int nodala = g->nodala, agents = g->agents;
    const QString numurs = g->numurs, nelegaliz = g->nelegaliz;
    // The article may stand in any of seven columns of the goods table; one matching row is
    // enough.
    db::Query prece(c,
                    QStringLiteral("SELECT ISN, NODOKLIS, IMPPOSCENA0 FROM N_KLPREC WHERE ARTIKULS = :A OR "
                                   "ARTIKULS2 = :A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR "
                                   "ARTIKULS6 = :A OR ARTIKULS7 = :A ROWS 1"));
    // The third column is the full amount of the line with VAT, a missing percentage counting as
    // 0. For a price of 10, a quantity of 2 and VAT of 21 alone it is 10*2*1.21 = 24.20,
    // comparable with the sum of a sale.
    db::Query rinda(
        c,
        QStringLiteral(
            "SELECT ISN, DAUDZUMS, (CENA*DAUDZUMS*(1+COALESCE(NODOKLIS,0)/100)*(1+COALESCE(PIECENOJ,0)/100))*"
            "(1+COALESCE(SKONTO_ATL,0)/100.00) FROM O_PRCOUT WHERE ISPAVOUT = :P AND "
            "ISPRECE = :K ROWS 1"));
    db::Query labot(c, QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS = :D, CENA = :C WHERE ISN = :ISN"));
    const bool akti = AktsPecDatuma(c, nodala, datums);
    ChdPosJaunaRezultats rez;
    // a lock conflict on a stock row books the whole run again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // A repeated run must start from an empty result, otherwise the counts and lists of the
        // abandoned attempt would be added to the new ones.
        rez = {};
        IzrVieniba save(c);
        if (sakt) sakt();
        rakstitaji::SummasVelak summas(c);
        summas.Pievienot(QStringLiteral("O_PRCOUT"), int(pavadzime));
        TO_prcoutTable w(c, l);
        w.SaglabatCenu = true;
        w.KustetAtlikumu = true;
        w.OperacijuPiezimes = QStringLiteral("NO CHD POS");
        PievienotPavadzimi(rez.pavadzimes, int(pavadzime));
        QString pedejais, kods;
        int cekaPavadzime = 0;
        size_t poz = 0;
        QString artikuls;
        try {
            for (const ChdPosPardosana& x : pardosanas) {
                artikuls = x.artikuls;
                // Receipts are recognised by a change of key, so the sales of one receipt must
                // stand together. The client's code and the waybill found here hold for all its
                // following sales.
                if (x.ceks != pedejais) {
                    kods.clear();
                    // the tenders are read forward only: a receipt listed out of order has none
                    while (poz < maksajumi.size() && maksajumi[poz].ceks != x.ceks)
                        ++poz;
                    if (poz < maksajumi.size()) kods = maksajumi[poz].klients.trimmed();
                    // The new waybill takes date, department, number and agent from the open one.
                    // Its client is given by code in KL_IDKODS, with ISKLIENT at 0.
                    if (!nedalit && !kods.isEmpty()) {
                        w.DATUMS = datums;
                        w.ISNODALA = nodala;
                        w.NR_PAVADZ = numurs;
                        w.ISAGENTS = agents;
                        w.ISKLIENT = 0;
                        w.KL_IDKODS = kods;
                        w.ISAPMAKSVEIDS = 2;
                        cekaPavadzime = w.O_PAVOUTInsert();
                        PievienotPavadzimi(rez.pavadzimes, cekaPavadzime);
                    }
                    pedejais = x.ceks;
                }
                prece.close();
                // The lookup uses the first 25 characters of the article, while messages and the
                // unknown-sales record keep it whole.
                prece.setParam(u"A", x.artikuls.left(25));
                prece.open();
                if (prece.eof() || prece.field(0).asInt() == 0) {
                    // An unknown sale of quantity 0 is dropped without a record; the unit price
                    // below divides by the quantity.
                    if (x.daudzums == 0) continue;
                    if (statuss) statuss(chdPosNezinams() + u' ' + x.artikuls);
                    rez.nezinamas << QStringLiteral("Nav atrasts %1 Daudzums=%2 summa=%3")
                                         .arg(x.artikuls, core::shortestText(x.daudzums),
                                              core::shortestText(x.summa));
                    // unknown sales always belong to the open waybill
                    IerakstitNeiegajusoRindu(c, l.LietotajaVards, int(pavadzime), QString(), x.artikuls,
                                             x.daudzums, x.summa / x.daudzums, QStringLiteral("CHD POS NEW"));
                    continue;
                }
                const int isn = prece.field(0).asInt();
                const double nodoklis = prece.field(1).asDouble();
                const bool cena0 = prece.field(2).asString().trimmed() == QLatin1String("T");
                const bool atvertajai = nedalit || kods.isEmpty();
                // Only sales for the open waybill are merged. Those on a client's own waybill each
                // get a new row.
                if (atvertajai) {
                    rinda.close();
                    rinda.setParams({{"P", pavadzime}, {"K", isn}});
                    rinda.open();
                    if (!rinda.eof()) {
                        const int r = rinda.field(0).asInt();
                        // Quantities and amounts are added and the price is worked out again. A
                        // line of 2 worth 24.20 plus a sale of 1 for 12.10 gives 3 and 36.30, so
                        // with VAT of 21 the price is 36.30/3/1.21 = 10.
                        const double d = rinda.field(1).asDouble() + x.daudzums;
                        const double s = rinda.field(2).asDouble() + x.summa;
                        rinda.close();
                        // The changed line and its stock movement share this inner scope,
                        // committed only after both have succeeded.
                        db::SaveScope dala(c, db::SaveScope::Part);
                        // a total of 0 keeps the line's last price
                        labot.setParams({{"D", d},
                                         {"C", d != 0 ? s / d / (1 + nodoklis / 100) : chdRindasCena(c, r)},
                                         {"ISN", r}});
                        labot.exec();
                        // The update above goes past TO_prcoutTable, so the stock is moved here.
                        // The sign is turned: a sale of 3 moves the stock by -3, a return of -1 by
                        // +1.
                        ZovadeKustibaProc(c, isn, nodala, 1, -x.daudzums, nelegaliz, datums, akti);
                        dala.commit();
                        ++rez.gramatotas;
                        continue;
                    }
                }
                w.ISPAVOUT = atvertajai ? int(pavadzime) : cekaPavadzime;
                w.ISPRECE = isn;
                w.DAUDZUMS = x.daudzums;
                w.NODOKLIS = nodoklis;
                w.ATLAIDE = 0;
                // The price is stored without VAT: 24.20 for 2 at 21 gives 24.20/2/1.21 = 10. A
                // quantity of 0 gives price 0 instead of a division by zero, as do goods whose
                // IMPPOSCENA0 is T.
                w.CENA = x.daudzums == 0 || cena0 ? 0 : x.summa / x.daudzums / (1 + nodoklis / 100);
                w.O_PRCOUTInsert();
                // A row counts as booked only when the insert left a row key.
                if (w.RindasISN != 0) ++rez.gramatotas;
            }
        } catch (const rakstitaji::Konflikts&) {
            // The conflict must leave the lambda so that SaglabatAtkartojot can start the run
            // again; this handler therefore stands before the general one.
            throw;
        } catch (const core::Error& e) {
            // Any other error ends the loop but not the unit: the text is kept with the article
            // being booked, and the steps below still save and commit the earlier sales.
            rez.kluda = e.message() + QStringLiteral(" Artikuls=") + artikuls;
        }
        // The order matters: the rows are saved first, then the totals are calculated, and the
        // commit closes both in one unit.
        w.Saglabat();
        summas.Aprekinat();
        save.commit();
    });
    return rez;
}
