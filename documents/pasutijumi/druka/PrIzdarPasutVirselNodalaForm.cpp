/*
 * Prints the approved quantities of a period grouped by department, each on its own page with
 * goods lines and totals. The packages field, the heading and the supplier condition come from the
 * functions shared with the report by goods. The constructor lays out the columns from one local
 * table, and QuickRep1BeforePrint fills the heading and opens the rows for the selection the
 * caller has set in the public fields.
 */
#include "documents/pasutijumi/druka/PrIzdarPasutVirselNodalaForm.h"

#include "common/data/Vaicajumi.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"

TPrIzdarPasutVirselNodala::TPrIzdarPasutVirselNodala(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrIzdarPasutVirselNodala"),
                        QStringLiteral("Izdarītie pasūtījumi preču grizumā")) {
    QuickRep1.printIfEmpty = true;
    VirselIepakojumaLauks(ReportSQL);
    PasutAtskaitesGalva(QuickRep1);
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    const Qt::Alignment pa = Qt::AlignRight | Qt::AlignTop;
    // One entry describes a column for the heading and the detail line alike; skaitlis marks the
    // numeric ones, which are aligned to the right.
    struct Kolonna {
        const char *lauks, *virsraksts;
        double x, w;
        bool skaitlis;
    };
    // Each column starts 1 after the end of the one before (0 + 25, then 26), and the last ends at
    // 151 + 39 = 190. Widening one means shifting those after it.
    const Kolonna kolonnas[] = {{"ARTIKULS", "Artikuls :", 0, 25, false},
                                {"PRECE", "Zovade nosaukums", 26, 80, false},
                                {"APSTIPRIN_DAUDZ", "Daudzums", 107, 22, true},
                                {"Iepakojums", "Iepak.", 130, 20, true},
                                {"GNOS4", "Noviet.", 151, 39, false}};

    rep::Group* g = QuickRep1.addGroup(QStringLiteral("grNodala"), {QStringLiteral("ISNODALA")}, 32, 7);
    rep::Band* gh = g->header();
    gh->newPageBefore = true;
    VirselGrupasGalva(gh);
    gh->addLabel(QStringLiteral("lbNodalaCap"), 0, 19, 40, 4.5, QStringLiteral("Nodaļa"))->font = b9;
    gh->addField(QStringLiteral("NODALA"), 41, 19, 149, 4.5, QStringLiteral("NODALA"))->font = b9;
    rep::Band* det = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    for (const Kolonna& k : kolonnas) {
        const QString l = QString::fromLatin1(k.lauks);
        rep::Element* c =
            gh->addLabel(l + QStringLiteral("Cap"), k.x, 26, k.w, 4.5, QString::fromUtf8(k.virsraksts));
        c->font = b9;
        rep::Element* e = det->addField(l, k.x, 0.5, k.w, 4, l);
        e->font = f9;
        // Just the goods' name may grow in height, so a long one wraps instead of being cut off.
        e->stretch = l == QLatin1String("PRECE");
        if (k.skaitlis) c->align = e->align = pa;
    }
    gh->frame.bottom = true;

    rep::Band* gf = g->footer();
    gf->frame.top = true;
    gf->addLabel(QStringLiteral("lbKopa"), 0, 1, 40, 4.5, QStringLiteral("Kopā"))->font = b9;
    const std::pair<const char*, const char*> summas[] = {{"KopaDaudzums", "APSTIPRIN_DAUDZ"},
                                                          {"KopaIepakojums", "Iepakojums"}};
    // The totals borrow position and width from entries 2 and 3 of the column table: the quantity
    // total lands at 107 and the package total at 130. Reordering the columns requires adjusting
    // this offset.
    for (size_t i = 0; i < 2; ++i) {
        const Kolonna& k = kolonnas[2 + i];
        rep::Element* s =
            gf->addSum(QString::fromLatin1(summas[i].first), k.x, 1, k.w, 4.5,
                       QuickRep1.addSum(QString::fromLatin1(summas[i].first) + QStringLiteral("Sum"),
                                        QString::fromLatin1(summas[i].second), g),
                       QStringLiteral("0.00"));
        s->font = b9;
        s->align = pa;
    }
}

void TPrIzdarPasutVirselNodala::QuickRep1BeforePrint() {
    VirselGalvasTeksti(*this, KlientaIsn, DatumsNo, DatumsLidz);
    // Unlike the report by goods, this one takes only orders with PIEGADPIRCEJS=1, so the totals
    // of the two can differ for the same period and supplier.
    QString sql = QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.GNOS4, O_PASPRC.DAUDZUMS, "
        "O_PASPRC.APSTIPRIN_DAUDZ, O_PASPRC.ISPRECE, O_PASPRC.ISN, N_KLPREC.SKKASTE, N_KLPREC.MIN_PASUT, "
        "N_DEPART.GNOS NODALA, O_PASPAV.ISNODALA FROM N_KLPREC, O_PASPAV, O_PASPRC, N_DEPART WHERE "
        "O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.ISNODALA = "
        "N_DEPART.ISN AND O_PASPAV.PIEGADPIRCEJS=1 AND O_PASPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ");
    ReportSQL.close();
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("DAT_NO"), db::Value(DatumsNo));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), db::Value(DatumsLidz));
    ReportSQL.setParam(QStringLiteral("ISKLIENT"), KlientaIsn);
    // A key of 0 or less means all departments, and then no NODALA parameter is bound.
    if (NodalaIsn > 0) {
        sql += QStringLiteral(" AND O_PASPAV.ISNODALA = :NODALA");
        ReportSQL.setParam(QStringLiteral("NODALA"), NodalaIsn);
    }
    // Supplies the condition for the ISKLIENT value bound above; like every other condition it has
    // to be added before the ORDER BY text.
    sql += VirselPiegadatajaNosacijums(KlientuAtlase);
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // ISNODALA must lead the ordering, because the group breaks whenever it changes and a
    // department with scattered lines would get several pages. The pages thus follow the
    // department's key and not its name.
    ReportSQL.setSelectSql(
        sql + QStringLiteral(" ORDER BY O_PASPAV.ISNODALA, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_PASPRC.ISN"));
    ReportSQL.open();
    ReportSQL.fetchAll();
    ReportSQL.first();
}
