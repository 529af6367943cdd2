/*
 * Writes receiving waybill lines from workbook data in two ways. One path reads a sheet into plain
 * rows and adds them to an existing waybill; the other creates whole waybills, and if need be
 * their supplier, from headers already read. Both check rights first and do their database writes
 * inside SaglabatAtkartojot, which may run the block again, so whatever the block changes outside
 * itself has to be reset at its start. Both return the count from the last run of the block.
 */
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/PavadzimesXlsx.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include <QDateTime>
#include <QFileInfo>

// ---- one waybill from a workbook

std::vector<DarbaGramatasRinda> LasitDarbaGramatu(const QString& cels) {
    // The empty second argument names no particular sheet; a failed read becomes an exception with
    // the file's name without its folder.
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(cels, {}, lapa, &kluda))
        throw core::Error(
            QStringLiteral("Failu %1 nevar nolasīt: %2").arg(QFileInfo(cels).fileName(), kluda));
    return DarbaGramatasRindas(lapa, cels);
}

// Turns sheet rows into typed rows by column position: article, quantity, price, name, second
// article, currency, discount. Moving a column in the workbook therefore means changing the
// indexes here.
std::vector<DarbaGramatasRinda> DarbaGramatasRindas(const office::SheetTable& lapa, const QString& cels) {
    std::vector<DarbaGramatasRinda> rez;
    for (int n = 0; n < lapa.rows.size(); ++n) {
        const auto& v = lapa.rows[n];
        DarbaGramatasRinda r;
        // The title row is not among lapa.rows, so index 0 is sheet row 2 and index 5 is row 7.
        // Error messages use this number.
        r.rinda = n + 2;
        r.artikuls = gramatasTeksts(v.value(0));
        // Ends the reading instead of skipping the row, so filled rows below a gap are ignored. It
        // stands before the number cells are read, so a closing row without an article cannot
        // raise a number error.
        if (r.artikuls.isEmpty()) break;
        r.daudzums = gramatasSkaitlis(v.value(1), cels, lapa.name, r.rinda);
        r.cena = gramatasSkaitlis(v.value(2), cels, lapa.name, r.rinda);
        r.nosaukums = gramatasTeksts(v.value(3));
        r.artikuls2 = gramatasTeksts(v.value(4));
        r.valuta = gramatasTeksts(v.value(5));
        r.atlaide = gramatasSkaitlis(v.value(6), cels, lapa.name, r.rinda);
        rez.push_back(r);
    }
    return rez;
}

int ImportetDarbaGramatu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                         const FirmasIestatijumi& f, int pavadzime,
                         const std::vector<DarbaGramatasRinda>& rindas,
                         const std::function<void(const QString&)>& neatrasts, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    // Checked after the right to add and before any lookup or message, so a waybill that may not
    // be extended stops the import at once.
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    int klients = 0;
    QDate sanem;
    {
        // The supplier and the receiving date come from the waybill, not from the workbook; the
        // date later selects the currency rates.
        db::Query q(c, QStringLiteral("SELECT ISKLIENT, DAT_SANEM FROM O_PAVADZ WHERE ISN = :ISN"));
        q.setParam(u"ISN", pavadzime);
        q.open();
        klients = q.field(u"ISKLIENT").asInt();
        sanem = q.field(u"DAT_SANEM").asDate();
    }
    QStringList artikuli;
    for (const DarbaGramatasRinda& r : rindas)
        artikuli << r.artikuls;
    rakstitaji::PrecuRindas precuRindas;
    // The result runs parallel to rindas: preces[n] is the goods key for rindas[n], with 0 for an
    // article that was not found. Dropping or sorting entries in only one of the two would put
    // lines on the wrong goods.
    const std::vector<int> preces = ImportaPreces(
        c, artikuli, [&](const QString& a) { return TN_KlprecInfo(c, l, f, a, 1).ISN; }, &precuRindas);
    // The messages are given before the repeatable block, so a retry does not tell the user twice.
    // A row is reported even if its quantity is 0.
    for (size_t n = 0; n < rindas.size(); ++n) {
        const DarbaGramatasRinda& r = rindas[n];
        if (preces[n] == 0 && neatrasts)
            neatrasts(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click3"),
                                    QStringLiteral("Nav atrasta prece no artikula")) +
                      QLatin1Char(' ') + r.artikuls + QStringLiteral("\nievietošana pavadzīmē nenotiks"));
    }
    // Completes precuRindas for the keys found; the writing loop below looks the goods up there by
    // key.
    rakstitaji::PrecesPecIsn(c, preces, precuRindas);
    int ierakstitas = 0;
    // a lock conflict on a stock row writes the whole workbook again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // An undone attempt may already have counted lines; without the reset they would be added
        // to those of the next attempt.
        ierakstitas = 0;
        ImportaSummas summas(c);
        summas.Pievienot(pavadzime);
        // Shared by the lines of one attempt and created inside the block, so a repeated attempt
        // does not start with header data kept from the undone one.
        SanemsanasGalvasDati rinduGalva;
        for (size_t n = 0; n < rindas.size(); ++n) {
            progress.rows(int(n), int(rindas.size()));
            const DarbaGramatasRinda& r = rindas[n];
            // Rows with quantity 0 are passed over without a message and are not counted; a
            // negative quantity goes through.
            if (preces[n] == 0 || r.daudzums == 0) continue;
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.GalvasDati = &rinduGalva;
            w.SaucejaVieniba = true; // a failed line undoes the whole workbook
            w.ISPAVADZ = pavadzime;
            w.ISKLIENT = klients;
            w.ISPRECE = preces[n];
            // The writer gets a pointer into precuRindas, which therefore must not change while w
            // is in use. When the goods are not there the pointer stays as the writer set it.
            const auto nolasita = precuRindas.preces.constFind(preces[n]);
            if (nolasita != precuRindas.preces.constEnd()) w.NolasitaPrece = &*nolasita;
            w.DAUDZUMS = r.daudzums;
            w.GNOS = r.nosaukums;
            w.ARTIKULS2 = r.artikuls2;
            w.VALUTA = r.valuta;
            // Set before CENA, which reads it. A price of 10 at a rate of 0.5 is written as 5;
            // with no currency the rate is 1 and the price stays 10.
            w.VAL_KURSS = r.valuta.isEmpty() ? 1.0 : ValutasKurss(c, r.valuta, sanem);
            w.CENA = r.cena * w.VAL_KURSS;
            w.ATLAIDE = r.atlaide;
            w.OperacijuPiezimes = QStringLiteral("Imports no XLSX");
            IerakstitImportaRindu(w);
            ++ierakstitas;
        }
        // Runs after the last line but still inside the block, so the totals belong to the same
        // attempt as the lines.
        summas.Aprekinat();
    });
    progress.rows(int(rindas.size()), int(rindas.size()));
    return ierakstitas;
}

int ImportetPavadzimesXlsx(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                           const FirmasIestatijumi& f, const std::vector<PavXlsxGalva>& galvas,
                           const PavXlsxImports& i, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    // Also protects front() below, which must not be called on an empty vector.
    if (galvas.empty()) return 0;
    const int nodala = i.nodala != 0 ? i.nodala : 1;
    const PavXlsxGalva& pirma = galvas.front();
    // Only the first header's registration number is looked up; 0 means that the supplier is not
    // known yet.
    int klients = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE REGNR = :R"),
                                  {{"R", pirma.regNr}}, 0);
    // Captures klients by reference, so the answer follows its current value. While it is 0 no
    // waybill can match and no query is made; once the supplier has been added, the same lambda
    // searches under the new key.
    auto jauIr = [&](const PavXlsxGalva& h) {
        return klients != 0 &&
               db::scalar<int>(
                   c,
                   QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE DAT_SANEM = :D AND NR_PAVADZ "
                                  "= :NR AND ISKLIENT = :K"),
                   {{"D", h.datums}, {"NR", h.numurs.left(15)}, {"K", klients}}, 0) != 0;
    };
    // every header that will be written passes the checks before anything is written
    for (const auto& h : galvas)
        if (!jauIr(h))
            FailaGalvaDerigs(sesija, c, klients != 0 ? klients : 0, nodala, h.datums, i.lietotajaNodalas);

    int ierakstitas = 0;
    // Keeps the lookup's result for each new attempt. If it was 0 and an undone attempt had set
    // klients to 57, a retry without the reset would skip the insert and refer to a supplier that
    // no longer exists.
    const int atrastais = klients;
    // A lock conflict on a stock row writes the whole workbook again from its start, the supplier
    // too when the undone attempt had added it.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        ierakstitas = 0;
        klients = atrastais;
        if (klients == 0) {
            // a new supplier is a client's card, under the clients' right
            PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Jauns);
            db::Params p;
            p.set("G", pirma.klients);
            p.set("R", pirma.regNr);
            p.set("P", pirma.pvnKods);
            klients =
                int(db::insertReturning(c,
                                        QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, PVNKODS, "
                                                       "PIEGADAT) VALUES (:G, :R, :P, 'T') RETURNING ISN"),
                                        p));
            InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), pirma.regNr,
                              QStringLiteral("N_KLIENT"), core::today(), klients,
                              QStringLiteral("NO PAVADZIMES.XLS"));
        }
        const double defPvn = f.DEF_PVN;
        for (size_t n = 0; n < galvas.size(); ++n) {
            progress.rows(int(n), int(galvas.size()));
            const PavXlsxGalva& h = galvas[n];
            if (jauIr(h)) continue;
            // One writer serves a waybill's header and all its lines. O_PAVADZInsert has to
            // succeed first, as ISPAVADZ shows; then the same object is refilled for each line, so
            // a field that a line does not set keeps its earlier value.
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.ISKLIENT = klients;
            w.ISNODALA = nodala;
            w.DAT_SANEM = w.DAT_PAVADZ = h.datums;
            // Without a valid payment date the writer's own value is left in place.
            if (h.apmLidz.isValid()) w.APM_LIDZ = h.apmLidz;
            w.NR_PAVADZ = h.numurs;
            w.CITAS_IZM = h.citasIzm;
            w.CITAS_18 = h.citas18;
            w.ATLAIDE = h.piecenojums;
            if (h.pvnReverss) w.PVN_REVERSS = *h.pvnReverss;
            w.OperacijuPiezimes = QStringLiteral("NO PAVADZIMES.XLS");
            w.O_PAVADZInsert();
            // With the error window switched off, a failure shows only as a zero key and
            // KludasTeksts, so it is turned into an exception here and again after each line.
            if (w.ISPAVADZ == 0) throw core::Error(w.KludasTeksts);
            for (const PavXlsxRinda& r : h.rindas) {
                // Clears the key left from the previous line, so that this line is identified by
                // its own article and name.
                w.ISPRECE = 0;
                w.ARTIKULS = r.artikuls;
                w.ARTIKULS2 = r.artikuls2;
                w.ARTIKULS7 = r.artikuls7;
                w.GNOS = r.nosaukums;
                w.MERVIENIBA = r.mervieniba;
                w.NODOKLIS = r.nodoklis.value_or(defPvn);
                // A purchase price of 0 counts as absent: with 0 and a sales price of 4.50 the
                // line gets 4.50.
                w.CENA = r.iepCena != 0 ? r.iepCena : r.pardCena;
                w.DAUDZUMS = r.daudzums;
                // A line without a discount of its own takes the header's. It must be assigned for
                // every line, or the previous line's discount would carry over.
                w.ATLAIDE = r.atlaide.value_or(h.piecenojums);
                // certificates come without a validity date rather than one long past
                w.ISSERTIF = r.sertifikats.isEmpty()
                                 ? 1
                                 : SertifikatsAtrastVaiIevietot(c, l, RakstitajaVeids::Sanemsana,
                                                                Darbiba::Jauns, r.sertifikats, QDate());
                w.VALUTA = r.valuta;
                w.VAL_KURSS = r.valuta.isEmpty() ? 1.0 : ValutasKurss(c, r.valuta, h.datums);
                w.O_PRECEInsert();
                if (w.RindasISN == 0) throw core::Error(w.KludasTeksts);
            }
            // Called once per waybill, after its last line; only then is the waybill counted.
            w.Saglabat();
            ++ierakstitas;
        }
    });
    progress.rows(int(galvas.size()), int(galvas.size()));
    return ierakstitas;
}
