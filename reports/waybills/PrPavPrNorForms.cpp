/*
 * Prints five registers of goods documents, which pass their totals to a shared Norekins object,
 * and a closing form that shows the collected figures. Receipts, sales and transfers query the
 * period alone and work out the opening balance with a separate query in Atlikums. Returns and
 * repricing acts read everything up to the end date and pass the earlier rows to the opening
 * balance. Receipts raise the balance and sales lower it, while transfers and returns carry their
 * sign in the rows. The closing form only reads Norekins at print time, so the registers have to
 * run before it.
 */
#include "reports/waybills/PrPavPrNorForms.h"
#include "common/output/DrukasSesija.h"

#include "common/atlase/ParcenPavSum.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/report/Columns.h"

#include <cmath>

namespace {

using K = std::vector<std::pair<const char*, const char*>>;
// Pairs of a label's element name and its visible text, for the registers whose documents have a
// client.
const K CetrasAtlases = {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                         {"KlientuGrupuAtlase", "Klientu grupas:"},
                         {"KlientuAtlase", "Klients(-i):"},
                         {"AgentuAtlase", "Agents(-i):"}};
// For transfers and repricing acts, whose queries join no client.
const K NodaluAtlase = {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"}};

// Sort order 3 goes by client name and then by client key, so clients of one name do not mix; any
// other value goes by date. The document's ISN comes last to give a fixed order to documents of
// equal date and number. Order 3 needs N_KLIENT in the caller's FROM clause.
QString Kartot(int kartosana, const QString& tabula, const QString& datums) {
    return kartosana == 3
               ? QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, %1.%2, %1.NR_PAVADZ, %1.ISN")
                     .arg(tabula, datums)
               : QStringLiteral(" ORDER BY %1.%2, %1.NR_PAVADZ, %1.ISN").arg(tabula, datums);
}

// The receiving waybill's extra costs and their VAT, in its purchase value with VAT when valued from
// its lines.
const QString SanPapildIzmaksas = QStringLiteral(
    "COALESCE(O_PAVADZ.TRANSP_IZM, 0) + COALESCE(O_PAVADZ.TRANSP_18, 0) + COALESCE(O_PAVADZ.CITAS_IZM, 0) + "
    "COALESCE(O_PAVADZ.CITAS_18, 0) + COALESCE(O_PAVADZ.TARA_IZM, 0) + COALESCE(O_PAVADZ.TARAS_18, 0) + "
    "COALESCE(O_PAVADZ.CITAS_2, 0) + COALESCE(O_PAVADZ.CITAS_2_PVN, 0) + COALESCE(O_PAVADZ.CITAS_3, 0) + "
    "COALESCE(O_PAVADZ.CITAS_3_PVN, 0)");

// A sum over the receiving waybill's lines at the goods cards' VAT rate @R.
QString SanRindas(const QString& izteiksme) {
    // Every @R in the expression becomes the card's rate, with a missing rate taken as 0, so
    // callers can use the rate several times without repeating the COALESCE.
    QString i = izteiksme;
    i.replace(QStringLiteral("@R"), QStringLiteral("COALESCE(N_KLPREC.NODOKLIS, 0)"));
    // A subquery tied to the outer query's O_PAVADZ row, so it works only where that table is
    // selected under its own name. SUM over no lines gives NULL, which the COALESCE turns into 0
    // so that additions around it do not become NULL.
    return QStringLiteral(
               "(SELECT CAST(COALESCE(SUM(%1), 0) AS DOUBLE PRECISION) FROM O_PRECE JOIN N_KLPREC ON "
               "O_PRECE.ISPRECE = N_KLPREC.ISN WHERE O_PRECE.ISPAVADZ = O_PAVADZ.ISN)")
        .arg(i);
}
// ATLAIDE is a percentage that is added, so a negative one lowers the price: price 10, quantity 3
// and ATLAIDE -10 give 10 * 3 * 0.9 = 27.
const QString SanCena =
    QStringLiteral("O_PRECE.CENA * O_PRECE.DAUDZUMS * (1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100)");

// A sum over the sales waybill's lines at the goods cards' VAT rate.
QString IzrRindas(const QString& izteiksme) {
    // The counterpart for O_PAVOUT, again tied to the outer row and 0 without lines. The
    // expression may use N_KLPREC columns because the card is joined here; KartesLikme depends on
    // that.
    return QStringLiteral(
               "(SELECT CAST(COALESCE(SUM(%1), 0) AS DOUBLE PRECISION) FROM O_PRCOUT JOIN N_KLPREC ON "
               "O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN)")
        .arg(izteiksme);
}
// The two percentages apply one after the other and are not added up: price 10, quantity 2,
// PIECENOJ 20 and SKONTO_ATL -5 give 20 * 1.2 * 0.95 = 22.8.
const QString IzrCena =
    QStringLiteral("O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
                   "(1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)");
// The factor from a value without VAT to one with VAT, 1.21 for a card rate of 21. It stands in
// brackets so that it can follow a multiplication sign.
const QString KartesLikme = QStringLiteral("(1 + COALESCE(N_KLPREC.NODOKLIS, 0) / 100)");

} // namespace

// ---- receipts ----

TPrPavPrNorSanemts::TPrPavPrNorSanemts(db::Connection& db)
    : TPavPrNorDokuments(db, QStringLiteral("PrPavPrNorSanemts"), QStringLiteral("SAŅEMTĀS PAVADZĪMES"),
                         QStringLiteral("PavPrNorSanemts.XLSX")) {
    ReportSQL.addCalcField(QStringLiteral("NrSerija"), db::FieldType::Text, 50);
    // NrSerija exists only in the data set and not in the query. The number is trimmed first, so
    // that padding does not push the series away from it.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"NrSerija")
            .setValue(ds.field(u"NR_PAVADZ").asString().trimmed() + QLatin1Char(' ') +
                      ds.field(u"PZ_SERIJA").asString());
    };
    // In this register KOPSUMMA and BEZPVNSUMMA are purchase values, while in the sales register
    // the same names hold sales values. The numbers 0 to 3 stand for the four amounts in the order
    // used throughout: purchase without and with VAT, then sales without and with VAT. Text and
    // date columns have -1.
    Izkartot(CetrasAtlases,
             {{"Klienta nosaukums", "KLIENTS", 60, Veids::Teksts, -1, "KLIENTS"},
              {"Nodaļa/Noliktava", "NODALA", 40, Veids::Teksts, -1, "NODALA"},
              {"Saņemšanas pavadzīmes Datums", "DAT_SANEM", 20, Veids::Datums, -1, "DATUMS"},
              {"Numurs / Sērija", "NrSerija", 30, Veids::Teksts, -1, "NR_PAVADZ", "NR_PAVADZ"},
              {"Iepirkuma summa bez PVN", "BEZPVNSUMMA", 26, Veids::Iepirkuma, 0, "IEPBEZPVN"},
              {"Iepirkuma summa ar PVN", "KOPSUMMA", 26, Veids::Iepirkuma, 1, "IEPARPVN"},
              {"Pārdošanas summa bez PVN", "PARDBEZPVNSUMMA", 26, Veids::Pardosanas, 2, "PARDBEZPVN"},
              {"Pārdošanas summa ar PVN", "PARDKOPSUMMA", 26, Veids::Pardosanas, 3, "PARDARPVN"}});
}

QString TPrPavPrNorSanemts::VeidotVaicajumu(db::Params& p) const {
    // With PVNNoKartinas the amounts are computed from the lines at the cards' rates, otherwise
    // the totals stored on the document are taken. Both branches must return the same four names,
    // since the layout reads them. PARD_CENA is treated as including VAT, so the tax is taken out:
    // 121 at a rate of 21 gives 121 * (1 - 21 / 121) = 100. The extra costs enter KOPSUMMA only.
    const QString summas =
        PVNNoKartinas
            ? SanRindas(SanCena + QStringLiteral(" * (1 + @R / 100)")) + QStringLiteral(" + ") +
                  SanPapildIzmaksas + QStringLiteral(" KOPSUMMA, ") + SanRindas(SanCena) +
                  QStringLiteral(" BEZPVNSUMMA, ") +
                  SanRindas(QStringLiteral("O_PRECE.PARD_CENA * O_PRECE.DAUDZUMS")) +
                  QStringLiteral(" PARDKOPSUMMA, ") +
                  SanRindas(QStringLiteral("O_PRECE.PARD_CENA * O_PRECE.DAUDZUMS * (1 - @R / (100 + @R))")) +
                  QStringLiteral(" PARDBEZPVNSUMMA")
            : QStringLiteral(
                  "COALESCE(O_PAVADZ.KOPSUMMA, 0) KOPSUMMA, COALESCE(O_PAVADZ.BEZPVNSUMMA, 0) BEZPVNSUMMA, "
                  "COALESCE(O_PAVADZ.PARDKOPSUMMA, 0) PARDKOPSUMMA, "
                  "COALESCE(O_PAVADZ.PARDBEZPVNSUMMA, 0) PARDBEZPVNSUMMA");
    // A waybill without a department stays in the list through the LEFT JOIN. When valued from
    // lines, the EXISTS test drops waybills that have none; they would otherwise show their extra
    // costs with no goods.
    return QStringLiteral(
               "SELECT N_KLIENT.GNOS KLIENTS, O_PAVADZ.NR_PAVADZ, O_PAVADZ.PZ_SERIJA, N_DEPART.GNOS NODALA, "
               "O_PAVADZ.DAT_SANEM, ") +
           summas +
           QStringLiteral(
               " FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_DEPART ON "
               "O_PAVADZ.ISNODALA = N_DEPART.ISN WHERE O_PAVADZ.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ") +
           (PVNNoKartinas
                ? QStringLiteral(" AND EXISTS (SELECT 1 FROM O_PRECE WHERE O_PRECE.ISPAVADZ = O_PAVADZ.ISN)")
                : QString()) +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVADZ")) +
           Atlase(QStringLiteral("O_PAVADZ"), p) +
           Kartot(Kartosana, QStringLiteral("O_PAVADZ"), QStringLiteral("DAT_SANEM"));
}

// Adds the receipts dated before the period to the opening balance. Norekins is used without a
// test, so it must be set before this is called.
void TPrPavPrNorSanemts::Atlikums() {
    db::Params p;
    Periods(p, DatumsNo, DatumsLidz);
    // The shared tail of both queries below, and its selection values are put into p here, so both
    // can run with the same p. The strict comparison leaves the first day of the period to the
    // register itself, and no document is counted twice.
    const QString no =
        QStringLiteral(" FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN WHERE "
                       "O_PAVADZ.DAT_SANEM < :DAT_NO") +
        ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVADZ")) +
        Atlase(QStringLiteral("O_PAVADZ"), p);
    // Summet fills its result by position, so the four sums must stay in the order purchase
    // without VAT, purchase with VAT, sales without VAT, sales with VAT.
    NorekinaSummas s = Summet(QStringLiteral("SELECT SUM(O_PAVADZ.BEZPVNSUMMA), SUM(O_PAVADZ.KOPSUMMA), "
                                             "SUM(O_PAVADZ.PARDBEZPVNSUMMA), SUM(O_PAVADZ.PARDKOPSUMMA)") +
                                  no,
                              p);
    // Only the purchase value with VAT is replaced; the other three stay sums of the stored
    // totals. Its place in the query is the second, and zeros fill the rest. V is worked out per
    // waybill in the inner query and summed outside, because it is itself built from a sum over
    // lines.
    if (PVNNoKartinas) {
        // the purchase value with VAT as the line variant values the period's waybills
        s.IepArPVN = Summet(QStringLiteral("SELECT 0, SUM(D.V), 0, 0 FROM (SELECT ") +
                                SanRindas(SanCena + QStringLiteral(" * (1 + @R / 100)")) +
                                QStringLiteral(" + ") + SanPapildIzmaksas + QStringLiteral(" V") + no +
                                QStringLiteral(" AND EXISTS (SELECT 1 FROM O_PRECE WHERE O_PRECE.ISPAVADZ = "
                                               "O_PAVADZ.ISN)) D"),
                            p)
                         .IepArPVN;
    }
    // Goods received raise the balance, so the sums are added.
    Norekins->Atl += s;
}

// ---- sales ----

TPrPavPrNorIzrakstisana::TPrPavPrNorIzrakstisana(db::Connection& db)
    : TPavPrNorDokuments(db, QStringLiteral("PrPavPrNorIzrakstisana"),
                         QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES"),
                         QStringLiteral("PavPrNorIzrakstits.XLSX")) {
    // Here KOPSUMMA and BEZPVNSUMMA are the sales side, and the purchase side has the names that
    // begin with IEP.
    Izkartot(CetrasAtlases,
             {{"Klienta nosaukums", "KLIENTS", 60, Veids::Teksts, -1, "KLIENTS"},
              {"Nodaļa/Noliktava", "NODALA", 40, Veids::Teksts, -1, "NODALA"},
              {"Izrakstīšanas pavadzīmes Datums", "DATUMS", 20, Veids::Datums, -1, "DATUMS"},
              {"Numurs", "NR_PAVADZ", 30, Veids::Teksts, -1, "NR_PAVADZ"},
              {"Iepirkuma summa bez PVN", "IEPBEZPVNSUMMA", 26, Veids::Iepirkuma, 0, "IEPBEZPVN"},
              {"Iepirkuma summa ar PVN", "IEPARPVNSUMMA", 26, Veids::Iepirkuma, 1, "IEPARPVN"},
              {"Pārdošanas summa bez PVN", "BEZPVNSUMMA", 26, Veids::Pardosanas, 2, "PARDBEZPVN"},
              {"Pārdošanas summa ar PVN", "KOPSUMMA", 26, Veids::Pardosanas, 3, "PARDARPVN"}});
}

// Returning true tells that the option was taken. A name not known here goes on to the base class,
// which keeps the options common to the registers working.
bool TPrPavPrNorIzrakstisana::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("SumVienadusPircejus")) {
        SumVienadusPircejus = v.toBool();
        return true;
    }
    return TPavPrNorDokuments::SavaOpcija(n, v);
}

QString TPrPavPrNorIzrakstisana::VeidotVaicajumu(db::Params& p) const {
    // The sales value already contains the line's surcharge and discount percentages, while the
    // cost is plain quantity times IEP_CENA. In the stored variant the cost with VAT is added from
    // two columns, each with its own COALESCE, since one NULL would otherwise make the whole sum
    // NULL.
    const QString summas =
        PVNNoKartinas
            ? IzrRindas(IzrCena + QStringLiteral(" * ") + KartesLikme) + QStringLiteral(" KOPSUMMA, ") +
                  IzrRindas(IzrCena) + QStringLiteral(" BEZPVNSUMMA, ") +
                  IzrRindas(QStringLiteral("O_PRCOUT.DAUDZUMS * O_PRCOUT.IEP_CENA")) +
                  QStringLiteral(" IEPBEZPVNSUMMA, ") +
                  IzrRindas(QStringLiteral("O_PRCOUT.DAUDZUMS * O_PRCOUT.IEP_CENA * ") + KartesLikme) +
                  QStringLiteral(" IEPARPVNSUMMA")
            : QStringLiteral(
                  "COALESCE(O_PAVOUT.KOPSUMMA, 0) KOPSUMMA, COALESCE(O_PAVOUT.BEZPVNSUMMA, 0) BEZPVNSUMMA, "
                  "COALESCE(O_PAVOUT.IEPBEZPVNSUMMA, 0) IEPBEZPVNSUMMA, "
                  "COALESCE(O_PAVOUT.IEPBEZPVNSUMMA, 0) + COALESCE(O_PAVOUT.IEPPVNSUMMA, 0) IEPARPVNSUMMA");
    // Kept without an ORDER BY because it can become the inner part of the grouped query below.
    // ISKLIENT and ISNODALA are selected for that grouping and have no column in the register.
    const QString pavadzimes =
        QStringLiteral(
            "SELECT N_KLIENT.ISN ISKLIENT, N_KLIENT.GNOS KLIENTS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISNODALA, "
            "N_DEPART.GNOS NODALA, O_PAVOUT.DATUMS, ") +
        summas +
        QStringLiteral(
            " FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_DEPART ON "
            "O_PAVOUT.ISNODALA = N_DEPART.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
        (PVNNoKartinas
             ? QStringLiteral(" AND EXISTS (SELECT 1 FROM O_PRCOUT WHERE O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN)")
             : QString()) +
        ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
        Atlase(QStringLiteral("O_PAVOUT"), p);
    // The chosen sort order applies to the plain list only; the merged one is always ordered by
    // buyer and department. Two waybills of 50 and 70 for one buyer and department become one line
    // of 120. That line has an empty number and the period's first day as its date, because the
    // layout still reads both fields.
    if (!SumVienadusPircejus)
        return pavadzimes + Kartot(Kartosana, QStringLiteral("O_PAVOUT"), QStringLiteral("DATUMS"));
    // one line per buyer and department; buyers of one name stay apart by their key
    return QStringLiteral(
               "SELECT D.KLIENTS, CAST('' AS VARCHAR(15)) NR_PAVADZ, D.NODALA, CAST(:DATNO AS TIMESTAMP) "
               "DATUMS, SUM(D.KOPSUMMA) KOPSUMMA, SUM(D.BEZPVNSUMMA) BEZPVNSUMMA, SUM(D.IEPBEZPVNSUMMA) "
               "IEPBEZPVNSUMMA, SUM(D.IEPARPVNSUMMA) IEPARPVNSUMMA FROM (") +
           pavadzimes +
           QStringLiteral(") D GROUP BY D.KLIENTS, D.ISKLIENT, D.NODALA, D.ISNODALA "
                          "ORDER BY D.KLIENTS, D.ISKLIENT, D.NODALA, D.ISNODALA");
}

// The sales counterpart of the receipts' opening: everything sold before the first day of the
// period. It needs Norekins to be set as well.
void TPrPavPrNorIzrakstisana::Atlikums() {
    db::Params p;
    Periods(p, DatumsNo, DatumsLidz);
    const QString no =
        QStringLiteral(" FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE "
                       "O_PAVOUT.DATUMS < :DAT_NO") +
        ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
        Atlase(QStringLiteral("O_PAVOUT"), p);
    // The same four positions as for receipts. SUM skips NULL by itself, but the sum of two
    // columns needs a COALESCE on each, or a waybill with one of them missing would drop out
    // entirely.
    NorekinaSummas s = Summet(
        QStringLiteral("SELECT SUM(O_PAVOUT.IEPBEZPVNSUMMA), "
                       "SUM(COALESCE(O_PAVOUT.IEPBEZPVNSUMMA, 0) + COALESCE(O_PAVOUT.IEPPVNSUMMA, 0)), "
                       "SUM(O_PAVOUT.BEZPVNSUMMA), SUM(O_PAVOUT.KOPSUMMA)") +
            no,
        p);
    // No EXISTS test is needed here: a waybill without lines gives 0 and, unlike a receipt, has no
    // extra costs added to it.
    if (PVNNoKartinas) {
        // the earlier waybills' cost at the cards' rates, as the line variant values the period's
        s.IepArPVN =
            Summet(QStringLiteral("SELECT 0, SUM(D.V), 0, 0 FROM (SELECT ") +
                       IzrRindas(QStringLiteral("O_PRCOUT.DAUDZUMS * O_PRCOUT.IEP_CENA * ") + KartesLikme) +
                       QStringLiteral(" V") + no + QStringLiteral(") D"),
                   p)
                .IepArPVN;
    }
    // Goods sold lower the balance, so the sums are subtracted.
    Norekins->Atl -= s;
}

// ---- transfers ----

TPrPavPrNorParvietots::TPrPavPrNorParvietots(db::Connection& db)
    : TPavPrNorDokuments(db, QStringLiteral("PrPavPrNorParvietots"),
                         QStringLiteral("PĀRVIETOŠANAS PAVADZĪMES"),
                         QStringLiteral("PavPrNorParvietots.XLSX")) {
    // The amounts have TikaiSumma in place of an index from 0 to 3, because one total per column
    // is not enough here. The hooks on the report footer below split them by direction and pass
    // them on.
    Izkartot(NodaluAtlase,
             {{"Nodaļa / Noliktava NO", "NODALA_NO", 40, Veids::Teksts, -1, "NODALA_NO"},
              {"Nodaļa/Noliktava UZ", "NODALA_UZ", 40, Veids::Teksts, -1, "NODALA_UZ"},
              {"Pārvietošanas pavadzīmes Datums", "DATUMS", 20, Veids::Datums, -1, "DATUMS"},
              {"Numurs", "NR_PAVADZ", 26, Veids::Teksts, -1, "NR_PAVADZ"},
              {"Iepirkuma summa bez PVN", "IEPBEZPVNSUMMA", 25, Veids::Iepirkuma, TikaiSumma, "IEPBEZPVN"},
              {"Iepirkuma summa ar PVN", "IEPARPVNSUMMA", 25, Veids::Iepirkuma, TikaiSumma, "IEPARPVN"},
              {"Pārdošanas summa bez PVN", "BEZPVNSUMMA", 25, Veids::Pardosanas, TikaiSumma, "PARDBEZPVN"},
              {"Pārdošanas summa ar PVN", "KOPSUMMA", 25, Veids::Pardosanas, TikaiSumma, "PARDARPVN"},
              {"Pārdošanas PVN summa", "PVNSUMMA", 25, Veids::Pardosanas, TikaiSumma}});

    // the pair of departments: its rows and their signed sum
    m_pari = QuickRep1.addGroup(QStringLiteral("GrupasSakums"),
                                QStringList{QStringLiteral("NODALA_UZ"), QStringLiteral("NODALA_NO")}, 0, 6);
    // The subtotals go into this footer. As outgoing rows are negative and incoming ones positive,
    // a subtotal is the net movement of the pair.
    rep::Band* beigas = m_pari->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    const QFont f = rep::defaultFont(8, true);
    beigas->addLabel(QStringLiteral("lbKopaParNodalu"), 12, 1, 60, 4, QStringLiteral("Kopā par nodaļu :"))
        ->font = f;

    // The order matters to the loop below: the first two are purchase values that may have to be
    // hidden, the first four each have a member in NorekinaSummas, and PVNSUMMA has none and is
    // only printed.
    static const char* const lauki[] = {"IEPBEZPVNSUMMA", "IEPARPVNSUMMA", "BEZPVNSUMMA", "KOPSUMMA",
                                        "PVNSUMMA"};
    // Izkartot has to run before this, as it creates the label and the "Kop" totals looked up
    // here. They are moved down to 10 to leave room for the outgoing line at 1 and the incoming
    // line at 5.5.
    rep::Element* kopa = QuickRep1.element(QStringLiteral("lbKopa"));
    kopa->caption = QStringLiteral("Kopā:");
    kopa->top = 10;
    QRBand4->addLabel(QStringLiteral("lbKopaNo"), 12, 1, 30, 4, QStringLiteral("Kopā NO:"))->font = f;
    QRBand4->addLabel(QStringLiteral("lbKopaUz"), 12, 5.5, 30, 4, QStringLiteral("Kopā UZ:"))->font = f;
    QRBand4->height = 15;
    for (int i = 0; i < 5; ++i) {
        const QString lauks = QString::fromLatin1(lauki[i]);
        rep::Element* kop = QuickRep1.element(QStringLiteral("Kop") + lauks);
        kop->top = 10;
        const bool iep = i < 2;
        // Tied to m_pari, so it adds up one pair of departments, while the sums made in the inner
        // loop run over the whole report.
        rep::Sum* pars = QuickRep1.addSum(QStringLiteral("Pars") + lauks, lauks, m_pari);
        rep::Element* e = beigas->addSum(QStringLiteral("Pars") + lauks, kop->left, 1, kop->width, 4, pars,
                                         QStringLiteral("#0.00"));
        e->align = Qt::AlignRight;
        e->font = f;
        for (int virziens = 0; virziens < 2; ++virziens) {
            // a negative amount leaves the chosen departments, zero or more enters them
            const bool no = virziens == 0;
            const QString nosaukums = (no ? QStringLiteral("No") : QStringLiteral("Uz")) + lauks;
            // Each row adds its amount to one direction and 0 to the other. Rows of -100 and 40
            // give -100 on the outgoing line, 40 on the incoming line and -60 in the overall
            // total. The hook is called long after this loop has ended, so field name and
            // direction are captured by value.
            rep::Sum* s = QuickRep1.addSum(nosaukums, rep::Hook<double()>([this, lauks, no] {
                                               double v = ReportSQL.field(lauks).asDouble();
                                               // Purchase amounts are rounded to cents row by row
                                               // before they are added, so two rows of 1.004 give
                                               // 2.00 and not 2.01. Sales amounts are added as they
                                               // are.
                                               if (lauks.startsWith(QLatin1String("IEP")))
                                                   v = core::roundHalfEven(v, 2);
                                               return (v < 0) == no ? v : 0.0;
                                           }));
            rep::Element* x = QRBand4->addSum(nosaukums, kop->left, no ? 1 : 5.5, kop->width, 4, s,
                                              QStringLiteral("#0.00"));
            x->align = Qt::AlignRight;
            x->font = f;
            if (i < 4) {
                // Picks the member that belongs to the current column, so one hook serves all four
                // values.
                double NorekinaSummas::*const m = i == 0   ? &NorekinaSummas::IepBezPVN
                                                  : i == 1 ? &NorekinaSummas::IepArPVN
                                                  : i == 2 ? &NorekinaSummas::PardBezPVN
                                                           : &NorekinaSummas::PardArPVN;
                // Printing the total is also what stores it: No or Uz gets the plain sum, and
                // Norekins, if set, gets it rounded to cents. The closing form therefore has
                // transfer figures only after this footer was printed. The values are stored
                // before the text is replaced, so hiding purchase prices does not change the
                // settlement.
                x->onPrint = [this, s, m, no, iep](QString& teksts) {
                    (no ? No : Uz).*m = s->value();
                    if (Norekins)
                        (no ? Norekins->ParvNo : Norekins->ParvUz).*m = core::roundHalfEven(s->value(), 2);
                    if (iep && IepirkumaCenaSlepta(false)) teksts = Slepts;
                };
            } else if (iep) {
                x->onPrint = [this](QString& teksts) {
                    if (IepirkumaCenaSlepta(false)) teksts = Slepts;
                };
            }
        }
        // The pair subtotals of purchase values are hidden under the same rule as the footer
        // totals; otherwise they would give away the hidden figures.
        if (iep)
            e->onPrint = [this](QString& teksts) {
                if (IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
    }
}

// Transfers have two separate department conditions, one for the sending and one for the receiving
// side. Anything else is left to the base class.
void TPrPavPrNorParvietots::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("NodalasNoWhere"))
        NodalasNoWhere = nosacijums;
    else if (loceklis == QLatin1String("NodalasUzWhere"))
        NodalasUzWhere = nosacijums;
    else
        TPavPrNorDokuments::UzstaditNosacijumu(loceklis, nosacijums);
}

bool TPrPavPrNorParvietots::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("KartotPecNodalas")) {
        KartotPecNodalas = v.toBool();
        return true;
    }
    return TPavPrNorDokuments::SavaOpcija(n, v);
}

namespace {
// Links the short column names to the qualified ones of O_PARPAV for the department conditions.
// The register and its opening balance both use this list.
db::ColumnList ParvKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
        .add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    return k;
}

QString ParvDala(const QString& zime, const QString& apstiprinasana, const QString& atlase) {
    const QString s = zime;
    // The sign text goes in front of every amount, "-" for goods leaving and nothing for goods
    // arriving. The purchase value with VAT is a sum of two columns and stands in brackets, so
    // that the minus covers both. N_DEPART is joined twice under different aliases, and a transfer
    // with a missing department is still listed.
    return QStringLiteral(
               "SELECT N_DEPART_NO.GNOS NODALA_NO, N_DEPART_UZ.GNOS NODALA_UZ, O_PARPAV.DATUMS, "
               "O_PARPAV.NR_PAVADZ, %1COALESCE(O_PARPAV.KOPSUMMA, 0) KOPSUMMA, "
               "%1COALESCE(O_PARPAV.BEZPVNSUMMA, 0) BEZPVNSUMMA, %1COALESCE(O_PARPAV.IEPBEZPVNSUMMA, 0) "
               "IEPBEZPVNSUMMA, %1(COALESCE(O_PARPAV.IEPBEZPVNSUMMA, 0) + COALESCE(O_PARPAV.IEPPVNSUMMA, "
               "0)) IEPARPVNSUMMA, %1COALESCE(O_PARPAV.PVNSUMMA, 0) PVNSUMMA, O_PARPAV.ISN FROM O_PARPAV "
               "LEFT JOIN N_DEPART N_DEPART_NO ON O_PARPAV.ISNODALANO = N_DEPART_NO.ISN LEFT JOIN N_DEPART "
               "N_DEPART_UZ ON O_PARPAV.ISNODALAUZ = N_DEPART_UZ.ISN WHERE O_PARPAV.DATUMS BETWEEN "
               ":DATNO AND :DATLIDZ")
               .arg(s) +
           apstiprinasana + atlase;
}
} // namespace

QString TPrPavPrNorParvietots::VeidotVaicajumu(db::Params& p) const {
    const QString a = ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PARPAV"));
    const db::ColumnList k = ParvKolonnas();
    // The first half lists transfers out of the chosen departments with a minus, the second those
    // into them with a plus. A transfer of 50 between two chosen departments appears as -50 and 50
    // and cancels out in the totals. A UNION is ordered by position: 1 and 2 are the departments
    // NO and UZ, 3 the date, 4 the number and 10 the ISN. The order 2, 1 follows the keys of the
    // m_pari group.
    return ParvDala(QStringLiteral("-"), a, AtlasesAste({&NodalasNoWhere}, k, QStringLiteral("NO"), p)) +
           QStringLiteral(" UNION ") +
           ParvDala(QString(), a, AtlasesAste({&NodalasUzWhere}, k, QStringLiteral("UZ"), p)) +
           (KartotPecNodalas ? QStringLiteral(" ORDER BY 2, 1, 3, 4, 10")
                             : QStringLiteral(" ORDER BY 3, 4, 10"));
}

void TPrPavPrNorParvietots::Sagatavot() {
    // Cleared for each run, because the hooks that fill them run only when the footer prints, and
    // figures of an earlier run would otherwise remain.
    Uz = No = {};
    // Subtotals per pair make sense only when the rows are sorted by pair. In date order the pair
    // could change on every row, and each change would close a group.
    m_pari->header()->enabled = m_pari->footer()->enabled = KartotPecNodalas;
    TPavPrNorDokuments::Sagatavot();
}

void TPrPavPrNorParvietots::Atlikums() {
    const QString a = ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PARPAV"));
    const db::ColumnList k = ParvKolonnas();
    // Sums the transfers before the period under one department condition. Each call has its own
    // Params, so a query gets only the values of the condition it contains. The amounts come back
    // without a sign, which the two callers apply.
    const auto summa = [&](const db::Condition& c, const QString& prefikss) {
        db::Params p;
        Periods(p, DatumsNo, DatumsLidz);
        return Summet(
            QStringLiteral("SELECT SUM(O_PARPAV.IEPBEZPVNSUMMA), SUM(COALESCE(O_PARPAV.IEPBEZPVNSUMMA, 0) + "
                           "COALESCE(O_PARPAV.IEPPVNSUMMA, 0)), SUM(O_PARPAV.BEZPVNSUMMA), "
                           "SUM(O_PARPAV.KOPSUMMA) FROM O_PARPAV WHERE O_PARPAV.DATUMS < :DAT_NO") +
                a + AtlasesAste({&c}, k, prefikss, p),
            p);
    };
    // a transfer between two chosen departments leaves the opening as it is
    Norekins->Atl -= summa(NodalasNoWhere, QStringLiteral("NO"));
    // Goods that arrived in the chosen departments raise the opening balance, as those that left
    // lowered it.
    Norekins->Atl += summa(NodalasUzWhere, QStringLiteral("UZ"));
}

// ---- returns ----

TPrPavPrNorAtgriezsana::TPrPavPrNorAtgriezsana(db::Connection& db)
    : TPavPrNorDokuments(db, QStringLiteral("PrPavPrNorAtgriezsana"), QStringLiteral("ATGRIEZTĀS PAVADZĪMES"),
                         QStringLiteral("PavPrNorAtgriezts.XLSX")) {
    Izkartot(CetrasAtlases, {{"Klienta nosaukums", "KLIENTS", 58, Veids::Teksts, -1, "KLIENTS"},
                             {"Nodaļa/Noliktava", "NODALA", 38, Veids::Teksts, -1, "NODALA"},
                             {"Atgriezšanas pavadzīmes Datums", "DATUMS", 20, Veids::Datums, -1, "DATUMS"},
                             {"Numurs", "NR_PAVADZ", 22, Veids::Teksts, -1, "NR_PAVADZ"},
                             {"Sērija", "PZ_SERIJA", 16, Veids::Teksts},
                             {"Iepirkuma summa bez PVN", "IEPBEZ", 25, Veids::Iepirkuma, 0, "IEPBEZPVN"},
                             {"Iepirkuma summa ar PVN", "IEPAR", 25, Veids::Iepirkuma, 1, "IEPARPVN"},
                             {"Pārdošanas summa bez PVN", "PARDBEZ", 25, Veids::Pardosanas, 2, "PARDBEZPVN"},
                             {"Pārdošanas summa ar PVN", "PARDAR", 25, Veids::Pardosanas, 3, "PARDARPVN"}});
    // Belongs with the query below, which has no lower date limit: rows dated before the period go
    // to the opening balance by this field. That is why there is no Atlikums here as there is for
    // receipts and sales.
    IeprieksejieUzAtlikumu("DATUMS");
}

bool TPrPavPrNorAtgriezsana::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("AtgriezsanasVeids")) {
        // 3 takes returns of both kinds, 2 those from buyers, and any other value those to
        // suppliers, as the query's filter decides.
        AtgriezsanasVeids = v.toInt();
        return true;
    }
    return TPavPrNorDokuments::SavaOpcija(n, v);
}

QString TPrPavPrNorAtgriezsana::VeidotVaicajumu(db::Params& p) const {
    // a return to a supplier lowers the stock at the document's own values; one from a buyer raises it
    const auto zime = [](const char* piegadatajam, const char* pircejam) {
        // The two arguments differ in kind: the first is a bare column name that gets its prefix,
        // COALESCE and minus here, the second a complete expression used as it stands.
        return QStringLiteral("CASE WHEN O_ATGPAV.FROM_WHAT = 1 THEN -COALESCE(O_ATGPAV.%1, 0) ELSE %2 END")
            .arg(QString::fromLatin1(piegadatajam), QString::fromLatin1(pircejam));
    };
    const QString veids = AtgriezsanasVeids == 3   ? QString()
                          : AtgriezsanasVeids == 2 ? QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 2")
                                                   : QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 1");
    // The brackets are needed because a minus is put directly in front of this text for supplier
    // returns and has to cover both columns.
    const QString iepAr =
        QStringLiteral("(COALESCE(O_ATGPAV.IEPBEZPVNSUMMA, 0) + COALESCE(O_ATGPAV.IEPPVNSUMMA, 0))");
    // The stored amounts change sides with the kind of return. For a supplier return BEZPVNSUMMA
    // and KOPSUMMA are the purchase values and the IEP columns the sales values, all negated; for
    // a buyer return it is the other way round with a plus. A supplier return with 100 and 121
    // prints as -100 and -121 under purchase. Any FROM_WHAT other than 1 is handled as a buyer
    // return.
    return QStringLiteral(
               "SELECT N_KLIENT.GNOS KLIENTS, O_ATGPAV.NR_PAVADZ, O_ATGPAV.PZ_SERIJA, N_DEPART.GNOS NODALA, "
               "O_ATGPAV.DATUMS, O_ATGPAV.FROM_WHAT, CAST(") +
           zime("BEZPVNSUMMA", "COALESCE(O_ATGPAV.IEPBEZPVNSUMMA, 0)") +
           QStringLiteral(" AS DOUBLE PRECISION) IEPBEZ, CAST(") +
           zime("KOPSUMMA", iepAr.toLatin1().constData()) +
           QStringLiteral(" AS DOUBLE PRECISION) IEPAR, CAST(") +
           QStringLiteral(
               "CASE WHEN O_ATGPAV.FROM_WHAT = 1 THEN -COALESCE(O_ATGPAV.IEPBEZPVNSUMMA, 0) ELSE "
               "COALESCE(O_ATGPAV.BEZPVNSUMMA, 0) END AS DOUBLE PRECISION) PARDBEZ, CAST(CASE WHEN "
               "O_ATGPAV.FROM_WHAT = 1 THEN -") +
           iepAr +
           QStringLiteral(
               " ELSE COALESCE(O_ATGPAV.KOPSUMMA, 0) END AS DOUBLE PRECISION) PARDAR FROM O_ATGPAV JOIN "
               "N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_DEPART ON O_ATGPAV.ISNODALA = "
               "N_DEPART.ISN WHERE O_ATGPAV.DATUMS <= :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_ATGPAV")) + veids +
           Atlase(QStringLiteral("O_ATGPAV"), p) +
           Kartot(Kartosana, QStringLiteral("O_ATGPAV"), QStringLiteral("DATUMS"));
}

// ---- repricing ----

TPrPavPrNorParcenosana::TPrPavPrNorParcenosana(db::Connection& db)
    : TPavPrNorDokuments(db, QStringLiteral("PrPavPrNorParcenosana"), QStringLiteral("PĀRCENOŠANAS AKTI"),
                         QStringLiteral("PavPrNorParcenosana.XLSX")) {
    ReportSQL.addCalcField(QStringLiteral("BezPVNSumma"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("KopSumma"), db::FieldType::Real);
    // The act's value is not in the query. A totals object is built for each row from its ISN,
    // which therefore has to stay in the SELECT. This is done for acts before the period too,
    // since they count towards the opening balance.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        // a value change that cannot be read is told by the totals object and prints as 0.00; read in
        // the run's snapshot, as the acts are
        const TParcenPavSum s(Savienojums(), ds.field(u"ISN").asInt64(), &Lasisana());
        ds.field(u"KopSumma").setValue(core::roundHalfEven(s.Get(), 2));
        ds.field(u"BezPVNSumma").setValue(core::roundHalfEven(s.Starpiba(), 2));
    };
    // Only the sales amounts 2 and 3 are present: repricing brings no purchase value into the
    // settlement, and the closing form leaves those cells out as well.
    Izkartot(NodaluAtlase,
             {{"Nodaļa/Noliktava", "NODALA", 60, Veids::Teksts, -1, "NODALA"},
              {"Pārcenošanas akta Datums", "DATUMS", 22, Veids::Datums, -1, "DATUMS"},
              {"Numurs", "NR_PAVADZ", 30, Veids::Teksts, -1, "NR_PAVADZ"},
              {"Pārdošanas summa bez PVN", "BezPVNSumma", 30, Veids::Pardosanas, 2, "PARDBEZPVN"},
              {"Pārdošanas summa ar PVN", "KopSumma", 30, Veids::Pardosanas, 3, "PARDARPVN"}});
    // As with returns, the query reaches back before the period and the earlier acts go to the
    // opening balance.
    IeprieksejieUzAtlikumu("DATUMS");
}

// Takes acts whose PZ_VEIDS is 0 or missing; NULL needs its own test because comparing it with 0
// is never true in SQL. There is no client to sort by, so the order is fixed to date, number and
// ISN.
QString TPrPavPrNorParcenosana::VeidotVaicajumu(db::Params& p) const {
    return QStringLiteral(
               "SELECT O_PARCPV.NR_PAVADZ, N_DEPART.GNOS NODALA, O_PARCPV.DATUMS, O_PARCPV.ISN FROM "
               "O_PARCPV LEFT JOIN N_DEPART ON O_PARCPV.ISNODALA = N_DEPART.ISN WHERE O_PARCPV.DATUMS <= "
               ":DATLIDZ AND (O_PARCPV.PZ_VEIDS IS NULL OR O_PARCPV.PZ_VEIDS = 0)") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PARCPV")) +
           AtlasesAste({&NodaluWhere}, QStringLiteral("O_PARCPV"), QStringLiteral("ATL"), p) +
           QStringLiteral(" ORDER BY O_PARCPV.DATUMS, O_PARCPV.NR_PAVADZ, O_PARCPV.ISN");
}

// ---- the closing summary ----

namespace {
// One line of the closing form: its heading, the two outer parts of its element names, and the
// member of TPrecuNorekins it shows.
struct AtlikumuRinda {
    const char* virsraksts;
    const char* prefikss;
    const char* beigas;
    NorekinaSummas TPrecuNorekins::*summas;
};
// Both the constructor and Aizpildit go through this table, so element names made by one are found
// by the other. The name is prefix, value, suffix, as in shParvIepBezPVN_UZ; the suffix keeps the
// two transfer lines apart. The order here is the printed order.
const AtlikumuRinda AtlikumuRindas[] = {
    {"Saņemtās pavadzīmes :", "shSan", "", &TPrecuNorekins::San},
    {"Pārvietotās pavadzīmes UZ :", "shParv", "_UZ", &TPrecuNorekins::ParvUz},
    {"Pārvietotās pavadzīmes NO :", "shParv", "_NO", &TPrecuNorekins::ParvNo},
    {"Atgrieztās pavadzīmes :", "shAtgr", "", &TPrecuNorekins::Atgr},
    {"Pārcenošanas akti :", "shParcen", "", &TPrecuNorekins::Parcen},
    {"Izrakstīšanas pavadzīmes :", "shIzr", "", &TPrecuNorekins::Izr},
};
// The middle part of the element names, in the same order as the column headings and the array in
// Aizpildit. The first two are the purchase values.
const char* const Vertibas[] = {"IepBezPVN", "IepArPVN", "PardBezPVN", "PardArPVN"};
// Column i starts at 100 + i * 40, so the four begin at 100, 140, 180 and 220.
constexpr double VertibuSakums = 100, VertibuPlatums = 40;

QString Naudas(double v) {
    // a negative zero prints as zero
    return QString::asprintf("%.2f", v == 0 ? 0.0 : v);
}
} // namespace

TPrPavPrNorAtlikumi::TPrPavPrNorAtlikumi(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPavPrNorAtlikumi"),
                   QStringLiteral("PAVADZĪMJU PREČU NORĒĶINA SUMMĀRĀ ATSKAITE")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    // The form has no data rows, as the next lines show, so it has to be allowed to print when
    // empty. All its content is in the title band.
    QuickRep1.printIfEmpty = true;
    QuickRep1.firstPageHeader = true;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
    QuickRep1.rows = nullptr;
    rep::Band* galva = AtskaitesLapasGalva(*this, 277);
    NorekinaLapasGalva(*this, *galva);

    rep::Band* b = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 0);
    const QFont parasts = rep::defaultFont(9), treknais = rep::defaultFont(9, true);
    b->addLabel(QStringLiteral("NodaluAtlaseTeksts"), 0, 0, 45, 4, QStringLiteral("Nodaļa/Noliktava (-s):"));
    b->addLabel(QStringLiteral("NodaluAtlase"), 46, 0, 230, 4, QString())->font = rep::defaultFont(8, true);
    double y = 7;
    static const char* const virsraksti[] = {"Iepirkuma summa bez PVN", "Iepirkuma summa ar PVN",
                                             "Pārdošanas summa bez PVN", "Pārdošanas summa ar PVN"};
    for (int i = 0; i < 4; ++i) {
        rep::Element* e =
            b->addLabel(QStringLiteral("lbKolonna%1").arg(i + 1), VertibuSakums + i * VertibuPlatums, y,
                        VertibuPlatums - 1, 8, QString::fromUtf8(virsraksti[i]));
        e->font = rep::defaultFont(8, true);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->stretch = true;
    }
    y += 10;
    // Adds a heading and its value labels at the current y and moves y down by 6. With
    // tikaiPardosanas the two purchase labels are never created, so whoever fills the line must
    // expect them to be missing.
    const auto rinda = [&](const char* virsraksts, const QString& prefikss, const QString& beigas,
                           bool trekna, bool tikaiPardosanas) {
        b->addLabel(prefikss + QStringLiteral("Virsraksts") + beigas, 0, y, VertibuSakums - 2, 5,
                    QString::fromUtf8(virsraksts))
            ->font = trekna ? treknais : parasts;
        for (int i = tikaiPardosanas ? 2 : 0; i < 4; ++i) {
            rep::Element* e =
                b->addLabel(prefikss + QString::fromLatin1(Vertibas[i]) + beigas,
                            VertibuSakums + i * VertibuPlatums, y, VertibuPlatums - 1, 5, QString());
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = trekna ? treknais : parasts;
        }
        y += 6;
    };
    rinda("Atlikums uz perioda sākumu :", QStringLiteral("shAtl"), QString(), true, false);
    // The repricing line is recognised by its member pointer and gets sales cells only.
    for (const AtlikumuRinda& r : AtlikumuRindas)
        rinda(r.virsraksts, QString::fromLatin1(r.prefikss), QString::fromLatin1(r.beigas), false,
              r.summas == &TPrecuNorekins::Parcen);
    rinda("Atlikums uz perioda beigām :", QStringLiteral("shBAtl"), QString(), true, false);
    // The band was created with height 0, as its size is known only now. y reaches 17 after the
    // headings, and eight lines of 6 bring it to 65, so the height is 67.
    b->height = y + 2;
    // The values are written when the band is about to print and not in the constructor, since
    // Norekins gets its figures in between.
    b->beforePrint = [this] {
        Aizpildit();
        return true;
    };
}

void TPrPavPrNorAtlikumi::Aizpildit() {
    // Stands in when no settlement was attached, so the form can still be printed.
    const TPrecuNorekins tuks;
    const TPrecuNorekins& n = Norekins ? *Norekins : tuks;
    // the purchase values stay hidden from a user who may not see purchase prices, as in every member
    const bool slepts = FormasLietotajs(*this).NERADITIEPCENU;
    // Fills one line by building the same names as the constructor. A label that does not exist is
    // skipped, which covers the purchase cells of the repricing line. With slepts set, the first
    // two values are replaced by the hidden text.
    const auto rakstit = [this, slepts](const QString& prefikss, const QString& beigas,
                                        const NorekinaSummas& s) {
        const double v[] = {s.IepBezPVN, s.IepArPVN, s.PardBezPVN, s.PardArPVN};
        for (int i = 0; i < 4; ++i)
            if (rep::Element* e = QuickRep1.element(prefikss + QString::fromLatin1(Vertibas[i]) + beigas))
                e->caption = slepts && i < 2 ? TPrAtskaite::Slepts : Naudas(v[i]);
    };
    // the opening as it was added up, every other figure rounded to cents first
    rakstit(QStringLiteral("shAtl"), QString(), n.Atl);
    // Outgoing transfers appear with their minus sign, because only negative amounts were added to
    // ParvNo.
    for (const AtlikumuRinda& r : AtlikumuRindas)
        rakstit(QString::fromLatin1(r.prefikss), QString::fromLatin1(r.beigas), (n.*r.summas).Noapalotas());
    rakstit(QStringLiteral("shBAtl"), QString(), n.Beigas());
}

void TPrPavPrNorAtlikumi::UzstaditNosacijumu(const QString& loceklis, const db::Condition&) {
    // This form runs no query, so a condition could have no effect. It is refused with an error
    // and not silently dropped.
    throw core::Error(QStringLiteral("%1: nezināms nosacījums %2").arg(FormasVards(), loceklis));
}

void TPrPavPrNorAtlikumi::UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) {
    rep::Element* e = QuickRep1.element(etikete);
    // The form has many labels that could be found by name, but only this one may be set from
    // outside; a heading or an amount must not be overwritten this way.
    if (!e || etikete != QLatin1String("NodaluAtlase"))
        throw core::Error(QStringLiteral("%1: nav atlases etiķetes %2").arg(FormasVards(), etikete));
    e->caption = teksts;
}

void TPrPavPrNorAtlikumi::UzstaditOpciju(const QString& nosaukums, const QVariant&) {
    // There are no options to set here either, so any name is an error.
    throw core::Error(QStringLiteral("%1: nezināma opcija %2").arg(FormasVards(), nosaukums));
}
