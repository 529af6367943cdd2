/*
 * Reads one day's sales from the UVS point-of-sale database and books them into an open waybill.
 * NolasitUvs takes the day from the waybill header, opens the source through the replaceable
 * connector, and runs one of two queries by kind. Kind 19 turns its rows into KasesPardosana
 * records for the shared booking routine; other kinds pass theirs to GramatotUvsJauno, which can
 * also create a receipt for returned packaging. Rows are read by column position, so the SELECT
 * lists and the code reading them must change together. Both paths end in the same list of unknown
 * sales.
 */
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/kase/KasesUvsOdbc.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"

namespace {

// The fallback text is decoded as UTF-8 because it holds Latvian letters, while the key must stay
// plain Latin-1.
QString uvsTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TNoKases"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// The reception's user and password of the UVS database (the point of sale's defaults).
QString uvsIestatijums(const char* vertiba, const char* noklusejums) {
    // A setting stored empty counts the same as one not set, so an empty value can't be chosen on
    // purpose.
    const QString v = KasesIestatijums(vertiba);
    return v.isEmpty() ? QString::fromUtf8(noklusejums) : v;
}

} // namespace

// Returns a reference to a static created on the first call, so an assignment through it replaces
// the connector for all later imports. It may be assigned empty, which NolasitUvs tests before
// calling it.
UvsSavienotajs& UvsSavienojums() {
    static UvsSavienotajs s = [](const QString& dsn, const QString& lietotajs, const QString& parole) {
        return AtvertUvsOdbc(UvsOdbcVirkne(dsn, lietotajs, parole), parole);
    };
    return s;
}

// The day is a half-open range, so sales at any time of it count and midnight of the next day
// doesn't. For 31.12.2023 the bounds are >='12.31.2023' and <'01.01.2024'. The dates are part of
// the text, so the query takes no parameters.
QString UvsVecaisVaicajums(const QDate& diena) {
    const QString f = QStringLiteral("MM.dd.yyyy");
    return QStringLiteral(
               "SELECT cast(dbo.k3.barcode as varchar(20)) barcode, SUM(dbo.uvs2.kiekis) AS DAUDZUMS, "
               "sum(dbo.uvs2.suma-dbo.uvs2.nuolaida) AS SUMMA FROM dbo.uvs2 INNER JOIN dbo.k3 ON "
               "dbo.uvs2.tkod = dbo.k3.tkod INNER JOIN dbo.k9 ON dbo.uvs2.pvm_nr = dbo.k9.pvm_nr INNER "
               "JOIN dbo.k95 ON dbo.uvs2.disc_id = dbo.k95.disc_id INNER JOIN dbo.uvs1 ON "
               "dbo.uvs2.galvosid = dbo.uvs1.id WHERE dbo.uvs1.timestart>='") +
           diena.toString(f) + QStringLiteral("' AND dbo.uvs1.timestart<'") + diena.addDays(1).toString(f) +
           QStringLiteral("' GROUP BY dbo.k3.barcode");
}

// The three question marks are bound by position as year, month and day. Prices and PriceOption
// are in the grouping, so a product sold at two prices that day gives two rows and is booked as
// two lines.
QString UvsJaunaisVaicajums() {
    return QStringLiteral(
        "SELECT O_PRCOUT.PrekesKodas AS ISN, O_PRCOUT.Barkodas AS ARTIKULS, O_PRCOUT.Kaina, "
        "O_PRCOUT.RealKaina, "
        "O_PRCOUT.PriceOption, SUM(O_PRCOUT.Kiekis) AS DAUDZUMS, SUM(O_PRCOUT.SUMA) AS SUMMA FROM "
        "[rdata].[dbo].[KvitoGalva] AS O_PAVOUT INNER JOIN [rdata].[dbo].[KvitoEilute] AS O_PRCOUT ON "
        "O_PAVOUT.ID = "
        "O_PRCOUT.GalvosID WHERE O_PAVOUT.Year = ? AND O_PAVOUT.Month = ? AND O_PAVOUT.Day = ? GROUP BY "
        "O_PRCOUT.PrekesKodas, O_PRCOUT.Barkodas, O_PRCOUT.Kaina, O_PRCOUT.RealKaina, O_PRCOUT.PriceOption");
}

// Books the rows in one unit of work and returns the counts, the unknown sales and any error text.
// The supplier is passed in and out: the dialog may change it and a refusal sets it to 0. Without
// a waybill header nothing is booked and the result is empty.
UvsRezultats GramatotUvsJauno(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& firma,
                              qint64 pavadzime, const std::vector<QVariantList>& rindas, int& piegadatajs,
                              const UvsJautajumi& j, const std::function<void(const QString&)>& statuss) {
    const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
    if (!g) return {};
    const QDate datums = g->datums;
    const int nodala = g->nodala, agents = g->agents;
    db::Query pecIsn(c, QStringLiteral("SELECT ISN, NODOKLIS, TARA FROM N_KLPREC WHERE ISN = :ISN"));
    // Used when the code lookup finds nothing. It selects the same columns in the same order as
    // the first query, so one pointer can serve both, and the lowest ISN wins when several
    // products share a barcode.
    db::Query pecKoda(
        c, QStringLiteral("SELECT ISN, NODOKLIS, TARA FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = "
                          ":A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A "
                          "OR ARTIKULS7 = :A ORDER BY ISN ROWS 1"));
    const QString piezime = QStringLiteral("Imports no UVS POS Jaunais");
    // the packaging question is asked once per run, whatever a retry after a lock does
    std::optional<bool> atbilde;
    UvsRezultats rez;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The body may run again after a lock conflict, so the result starts afresh; otherwise
        // counts and unknown sales of the failed attempt would be added twice.
        rez = {};
        IzrVieniba save(c);
        TO_prcoutTable w(c, l);
        w.SaglabatCenu = true;
        w.KustetAtlikumu = true;
        w.OperacijuPiezimes = piezime;
        w.ISPAVOUT = int(pavadzime);
        TO_preceTable s(c, l, firma);
        s.OperacijuPiezimes = piezime;
        // These two flags remember which writer opened its unit first, which decides the closing
        // order below.
        bool rindasSaktas = false, sanemsanaPirma = false;
        // Declared outside the try block so that the error handler can name the row being
        // processed.
        QString kods;
        try {
            for (const QVariantList& r : rindas) {
                kods = r.value(0).toString().trimmed();
                const QString svitrkods = r.value(1).toString().trimmed();
                const double kaina = r.value(2).toDouble(), realKaina = r.value(3).toDouble();
                const int opcija = r.value(4).toInt();
                const double daudzums = r.value(5).toDouble(), summa = r.value(6).toDouble();
                db::Query* q = &pecIsn;
                bool ok = false;
                // A code that is no whole number is looked up as 0.
                const int isn = kods.toInt(&ok);
                pecIsn.close();
                pecIsn.setParam(u"ISN", ok ? isn : 0);
                pecIsn.open();
                if (pecIsn.eof()) {
                    pecKoda.close();
                    pecKoda.setParam(u"A", svitrkods.left(25));
                    pecKoda.open();
                    q = &pecKoda;
                }
                // A product found with an ISN below 1 is treated like one not found: it is listed,
                // recorded and skipped, and the run goes on.
                if (q->eof() || q->field(0).asInt() < 1) {
                    if (statuss)
                        statuss(uvsTeksts("OptimaImportM2", "Nav atrasts") + QStringLiteral(" ISN : ") +
                                kods);
                    rez.nezinamas << core::format(u"%s = %10.2f ",
                                                  {QStringLiteral("Nav atrasts ISN=") + kods, summa});
                    // a summed quantity of 0 records the price 0
                    IerakstitNeiegajusoRindu(c, l.LietotajaVards, int(pavadzime), QString(), kods, daudzums,
                                             daudzums == 0 ? 0 : summa / daudzums,
                                             QStringLiteral("UVS POS NEW"));
                    continue;
                }
                // Keeps the division below away from zero. Such a row is neither booked nor
                // listed.
                if (std::abs(daudzums) <= 0.001) continue;
                const int prece = q->field(0).asInt();
                const double nodoklis = q->field(1).asDouble();
                const bool tara = q->field(2).asString().trimmed() == QLatin1String("T");
                // The price per unit without VAT. A sum of 24.20 for 2 pieces at 21 % gives 24.20
                // / 2 / 1.21 = 10.00. For a return both sum and quantity are negative, so the
                // price stays positive.
                const double cena = summa / daudzums / (1 + nodoklis / 100);
                // Asked only at the first returned packaging row. With no question callback the
                // answer is no.
                if (daudzums < 0 && tara && !atbilde) {
                    atbilde = j.jautat && j.jautat(uvsTeksts("UVSImportNewQ1",
                                                             "Vai veidot saņemšanas pavadzīmi ar taru ?"));
                    if (*atbilde) {
                        if (j.piegadatajs) piegadatajs = j.piegadatajs(piegadatajs);
                    } else {
                        piegadatajs = 0;
                    }
                }
                // Without a supplier, returned packaging falls through and becomes an ordinary
                // waybill line with a negative quantity.
                if (daudzums < 0 && tara && piegadatajs > 0) {
                    // The receipt header is created only when its first line is due, so a day
                    // without such returns leaves no empty receipt. Later lines reuse it.
                    if (rez.sanemsana == 0) {
                        s.DAT_SANEM = datums;
                        s.DAT_PAVADZ = datums;
                        // The receipt number is the waybill's date, so 5 March 2024 gives
                        // 05032024.
                        s.NR_PAVADZ = datums.toString(QStringLiteral("ddMMyyyy"));
                        s.ISNODALA = nodala;
                        s.ISAGENTS = agents;
                        s.ISKLIENT = piegadatajs;
                        s.O_PAVADZInsert();
                        rez.sanemsana = s.ISPAVADZ;
                        sanemsanaPirma = !rindasSaktas;
                    }
                    s.ISPRECE = prece;
                    // The receipt takes goods in, so a sale of -3 becomes a received quantity of
                    // 3.
                    s.DAUDZUMS = -daudzums;
                    s.CENA = cena;
                    s.ATLAIDE = 0;
                    s.O_PRECEInsert();
                    ++rez.gramatotas;
                    continue;
                }
                w.ISPRECE = prece;
                w.DAUDZUMS = daudzums;
                w.CENA = cena;
                w.NODOKLIS = nodoklis;
                w.ATLAIDE = 0;
                w.FLAG = opcija;
                // With option 1 the whole quantity is marked down by the price difference: 5.00
                // against a real price of 4.00 records 1.00. The zeros otherwise are needed
                // because the writer object is reused from row to row.
                w.DAUDZUMS_NOCEN = opcija == 1 ? daudzums : 0;
                w.CENA_NOCEN = opcija == 1 ? kaina - realKaina : 0;
                w.O_PRCOUTInsert();
                w.FLAG = 0;
                rindasSaktas = true;
                // A line counts as booked only when the writer reports an ISN for it.
                if (w.RindasISN != 0) ++rez.gramatotas;
            }
        } catch (const rakstitaji::Konflikts&) {
            // Must leave this block so that SaglabatAtkartojot can repeat the whole attempt; the
            // general handler below would turn it into a plain error text.
            throw;
        } catch (const core::Error& e) {
            // Another error stops the loop, but the rows written before it are still saved and
            // committed below, and the text names the row where it stopped.
            rez.kluda = e.message() + QStringLiteral(" ISN=") + kods;
        }
        // the writers' units close in the reverse of the order they opened
        if (sanemsanaPirma) {
            w.Saglabat();
            s.Saglabat();
        } else {
            s.Saglabat();
            w.Saglabat();
        }
        save.commit();
    });
    return rez;
}

// Runs the import for one waybill; problems are reported through the callbacks in v, which may be
// empty.
void NolasitUvs(db::Connection& c, qint64 pavadzime, int veids, const KasesVide& v) {
    const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
    if (!g) return;
    const QDate diena = g->datums;
    // Only kind 26 can take the data source name from the waybill's register settings; otherwise
    // it is UVS_DB.
    const QString dsn = veids == 26 && !g->kaseDir.isEmpty() ? g->kaseDir : QStringLiteral("UVS_DB");
    const QString tags =
        veids == 19 ? QStringLiteral("TNoKases::UVSImport") : QStringLiteral("TNoKases::UVSImportNew");
    const auto kluda = [&](const QString& t) {
        if (v.kluda) v.kluda(tags, t);
    };
    reg::RegKey k;
    int piegadatajs = 0;
    if (veids == 26 && k.openKey(QLatin1String(kKasesAtslega), false) &&
        k.valueExists(QStringLiteral("UVS_Piegadatajs")))
        piegadatajs = k.readInteger(QStringLiteral("UVS_Piegadatajs"));
    std::unique_ptr<UvsAvots> avots;
    try {
        if (!UvsSavienojums()) throw core::Error(QStringLiteral("UVS POS savienojums nav pieejams"));
        avots = UvsSavienojums()(dsn, uvsIestatijums("UVSLietotajs", "import"),
                                 uvsIestatijums("UVSParole", "kelmo7385q"));
    } catch (const core::Error& e) {
        kluda(uvsTeksts("UVSImportNewM1", "Kaut kas nav korekti pieslēdzoties pie kases !!!\n") +
              e.message());
        // A failed connection ends the run before anything is booked or the remembered supplier is
        // rewritten.
        return;
    }
    const QString mape = v.atskaisuKatalogs;
    QStringList nezinamas;
    try {
        if (veids == 19) {
            std::vector<KasesPardosana> p;
            for (const QVariantList& r : avots->vaicat(UvsVecaisVaicajums(diena), {})) {
                // The line for the unknown sales list is prepared for every row here, before it is
                // known whether the product exists.
                KasesPardosana x;
                x.artikuls = r.value(0).toString().trimmed();
                x.daudzums = r.value(1).toDouble();
                x.summa = r.value(2).toDouble();
                x.nezinama =
                    core::format(u"%s = %10.2f ", {QStringLiteral("Nav atrasts ") + x.artikuls, x.summa});
                p.push_back(x);
            }
            const KasesRezultats r =
                GramatotPardosanas(c, v.lietotajs, pavadzime, p, KasesMeklesana::Artikuls1,
                                   QStringLiteral("NO UVS POS"), v.statuss);
            if (!r.kluda.isEmpty())
                kluda(uvsTeksts("UVSImportM1", "Kļūda darbā ar UVS POS ???") + u' ' + r.kluda);
            nezinamas = r.nezinamas;
        } else {
            const auto rindas =
                avots->vaicat(UvsJaunaisVaicajums(), {diena.year(), diena.month(), diena.day()});
            UvsJautajumi j;
            j.jautat = v.jautat;
            j.piegadatajs = v.piegadatajs;
            const UvsRezultats r =
                GramatotUvsJauno(c, v.lietotajs, v.firma, pavadzime, rindas, piegadatajs, j, v.statuss);
            if (!r.kluda.isEmpty()) kluda(QStringLiteral("Kļūda darbā ar UVS POS ??? ") + r.kluda);
            nezinamas = r.nezinamas;
        }
    } catch (const core::Error& e) {
        // Execution continues after this, so the supplier is still stored; the unknown list is
        // empty if the error came before the booking returned.
        kluda(uvsTeksts("UVSImportM1", "Kļūda darbā ar UVS POS ???") + u' ' + e.message());
    }
    // Remembers the supplier for the next run, including the 0 left by a refusal.
    if (veids == 26 && k.openKey(QLatin1String(kKasesAtslega), true))
        k.writeInteger(QStringLiteral("UVS_Piegadatajs"), piegadatajs);
    // this list carries the waybill's date
    if (!nezinamas.isEmpty() && PierakstitNezinamasPardosanas(mape, nezinamas, diena))
        RaditNeiegajusoSarakstu(mape, diena);
}
