/*
 * Lists current stock by product group with purchase price, sale price and markup, totals each
 * group and the whole report, and exports the rows. For each row Aprekinat sets ShParcCenaArPVN
 * either from the row's PARD_CENA_AR or from the special prices that IelasitSpecCenas loads once
 * per run. RezultataLauki finds the field indexes once, and the calculation, the print conditions
 * and the export all use them. Both caches hold until PirmsVaicajuma drops them, which has to
 * happen before each new statement.
 */
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

#include <QDateTime>
#include <cmath>

TPrAtlikumiPrGrupasTek::TPrAtlikumiPrGrupasTek(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrAtlikumiPrGrupasTek"), QStringLiteral("PREČU ATLIKUMI"),
                         true) {
    ReportSQL.addCalcField(QStringLiteral("ShParcCenaArPVN"), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, nullptr,
        {{.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 24},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 56, .stretch = true},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
         {.caption = "Preču atlikums", .field = "ATLIKUMS", .width = 18, .align = Qt::AlignRight},
         {.caption = "Iep.cena ar PVN",
          .field = "IEP_CENA_AR_PVN",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "0.000"},
         {.caption = "Pard.cena ar PVN", .field = "ShParcCenaArPVN", .width = 18, .align = Qt::AlignRight},
         {.caption = "Piecen. %",
          .field = "PIECENOJUMS",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "0.00"}});
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    QRBand3->height = 10;
    for (const char* e : {"ATLIKUMS", "ShParcCenaArPVN", "PIECENOJUMS"})
        Daudzums(t.value(QString::fromLatin1(e)));
    const rep::Element* atl = t.value(QStringLiteral("ATLIKUMS"));
    const rep::Element* iep = t.value(QStringLiteral("IEP_CENA_AR_PVN"));

    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("PRGRUPA")}, 5, 6);
    g->header()->addLabel(QStringLiteral("QRLabel7"), 0, 0.5, 25, 4, QStringLiteral("Preču grupa :"));
    g->header()->addField(QStringLiteral("QRDBText8"), 26, 0.5, 150, 4, QStringLiteral("PRGRUPA"))->font =
        rep::defaultFont(8, true);
    rep::Band* beigas = g->footer();
    beigas->name = QStringLiteral("bndGrupasBeigas");
    // totals under the balance and the purchase price: the group's, then the report's
    auto summas = [&](rep::Band* josla, const QString& teksts, rep::Group* atiestate,
                      const QString& prefikss) {
        josla->addLabel(prefikss + QStringLiteral("Teksts"), 0, 1, 40, 4, teksts)->font =
            rep::defaultFont(8, true);
        // The purchase value has no column of its own, so its total is placed under the purchase
        // price; zem gives the left edge and width to copy.
        const struct {
            const char* lauks;
            const rep::Element* zem;
            const char* maska;
        } s[] = {{"ATLIKUMS", atl, "#0"}, {"IEP_SUMMA", iep, "#0.00"}};
        for (const auto& k : s) {
            // Given a group, the sum starts again with each group; nullptr lets it run through the
            // whole report. The prefix keeps the two sets apart, as in GrupaATLIKUMS and
            // KopaATLIKUMS.
            rep::Sum* sum = QuickRep1.addSum(prefikss + QString::fromLatin1(k.lauks),
                                             QString::fromLatin1(k.lauks), atiestate);
            rep::Element* e = josla->addSum(prefikss + QString::fromLatin1(k.lauks), k.zem->left, 1,
                                            k.zem->width, 4, sum, QString::fromLatin1(k.maska));
            e->align = Qt::AlignRight;
            e->font = rep::defaultFont(8, true);
            Daudzums(e);
        }
    };
    summas(beigas, QStringLiteral("Kopā grupai :"), g, QStringLiteral("Grupa"));
    summas(QRBand4, QStringLiteral("Kopā :"), nullptr, QStringLiteral("Kopa"));

    rep::Element* nr = RindasNumurs();
    QRBand2->beforePrint = [this, nr] {
        // Balances under 0.001 in size count as zero for printing, which drops rounding remainders
        // but leaves negative stock visible: 0.0004 is skipped, -2 prints.
        if (!AriNullesAtlikumi &&
            std::fabs(ReportSQL.field(RezultataLauki(ReportSQL).atlikums).asDouble()) < 0.001)
            return false;
        nr->caption = QString::number(RindasNr);
        return true;
    };
    // the spreadsheet takes every row but the exact zeros, printed or not
    QRBand2->afterPrint = [this](bool printed) {
        // A row skipped in print still reaches this point with printed false, so a balance of
        // 0.0004 goes to the file without using up a row number.
        if (printed) ++RindasNr;
        if (ReportSQL.field(RezultataLauki(ReportSQL).atlikums).asDouble() != 0) EksportetRindu();
    };
}

bool TPrAtlikumiPrGrupasTek::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("AriNullesAtlikumi")) {
        AriNullesAtlikumi = vertiba.toBool();
        return true;
    }
    return TPrKrajumuAtskaite::Opcija(nosaukums, vertiba);
}

void TPrAtlikumiPrGrupasTek::PirmsVaicajuma() {
    // The special prices and field indexes belong to one run: the prices depend on the departments
    // and the day, the indexes on the opened statement.
    m_ielasits = false;
    m_lauki = {};
}

const TPrAtlikumiPrGrupasTek::Lauki& TPrAtlikumiPrGrupasTek::RezultataLauki(db::DataSet& ds) {
    // A fresh Lauki has to start with a negative atlikums, as that value marks the indexes as not
    // yet found.
    if (m_lauki.atlikums >= 0) return m_lauki;
    Lauki l;
    l.atlikums = ds.field(u"ATLIKUMS").index();
    l.prece = ds.field(u"ISPRECE").index();
    l.pardCenaAr = ds.field(u"PARD_CENA_AR").index();
    l.specCena = ds.field(u"ShParcCenaArPVN").index();
    for (int i = 1; i <= 7; ++i) {
        const QString artikuls = QStringLiteral("ARTIKULS%1").arg(i);
        l.teksti.emplace_back(artikuls, ds.field(artikuls).index());
    }
    l.teksti.emplace_back(QStringLiteral("PRECE"), ds.field(u"PRECE").index());
    l.teksti.emplace_back(QStringLiteral("PR_GRUPA"), ds.field(u"PRGRUPA").index());
    for (const auto& [k, f] :
         {std::pair{"ATLIKUMS", u"ATLIKUMS"}, std::pair{"IEP_CENA_AR_PVN", u"IEP_CENA_AR_PVN"},
          std::pair{"PARD_CENA_AR_PVN", u"ShParcCenaArPVN"}, std::pair{"SUMMA", u"IEP_SUMMA"}})
        l.skaitli.emplace_back(QString::fromLatin1(k), ds.field(f).index());
    m_lauki = std::move(l);
    return m_lauki;
}

// The procedure's rows carry their approval state, so the approval choice restricts them.
QString TPrAtlikumiPrGrupasTek::BazesSql() const {
    // Each combination of purchase price, sale price and markup is a row of its own: one item with
    // 4 pieces at 1.50 and 6 at 2.00 gives two rows, with IEP_SUMMA 6 and 12. ARTIKULS is selected
    // again as ARTIKULS1 so that the seven articles can be read in one loop.
    QString sql =
        QStringLiteral("SELECT ATL.ISPRECE, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "SUM(ATL.ATLIKUMS) ATLIKUMS, ATL.IEP_CENA_AR_PVN, ATL.PARD_CENA_AR, "
                       "ATL.PIECENOJUMS, N_PRGRUP.GNOS PRGRUPA, N_KLPREC.ARTIKULS ARTIKULS1");
    for (int i = 2; i <= 7; ++i)
        sql += QStringLiteral(", N_KLPREC.ARTIKULS%1").arg(i);
    sql += QStringLiteral(
        ", SUM(ATL.ATLIKUMS * ATL.IEP_CENA_AR_PVN) IEP_SUMMA FROM TEKATLIKIEPCENA('K') ATL JOIN "
        "N_KLPREC ON N_KLPREC.ISN = ATL.ISPRECE LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
        "N_PRGRUP.ISN WHERE 1 = 1");
    return sql + ApstiprinasanasNosacijums(QStringLiteral("ATL.NELEGALIZ"));
}

QString TPrAtlikumiPrGrupasTek::OrderBy(int) const {
    // Positions 5 and 17 are the two sums and stay out of the grouping. The product group must
    // lead the sorting, because QRGroup1 breaks whenever PRGRUPA changes; the requested order is
    // ignored.
    return QStringLiteral(" GROUP BY 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 ORDER BY "
                          "N_PRGRUP.GNOS, ATL.PIECENOJUMS");
}

void TPrAtlikumiPrGrupasTek::IelasitSpecCenas() {
    if (m_ielasits) return;
    // Set before the PARDCENASAR test, so a firm without that setting also gets past the first
    // check only once per run.
    m_ielasits = true;
    m_specCenas.clear();
    if (!FormasFirma(*this).PARDCENASAR) return;
    QString sql = QStringLiteral("SELECT O_SPECCENAS.ISPRECE, O_SPECCENAS.CENA_1 FROM O_SPECCENAS WHERE "
                                 "O_SPECCENAS.KLIENTNODALAFLAG = 2 AND O_SPECCENAS.DAT_NO <= :DATUMS AND "
                                 "O_SPECCENAS.DAT_LIDZ >= :DATUMS");
    sql += NodaluNosacijums(QStringLiteral("O_SPECCENAS.ISKLIENT"));
    sql += QStringLiteral(" ORDER BY O_SPECCENAS.ISN");
    db::Query q(Savienojums(), sql, &Lasisana());
    NodaluWhere.bind(q);
    const QDate sodien = (QuickRep1.clock ? QuickRep1.clock() : core::now()).date();
    q.setParam(u"DATUMS", QDateTime(sodien, QTime(0, 0)));
    // Sorted by ISN, the first record of an item wins: with records 10 and 25 for the same item,
    // the CENA_1 of 10 is kept.
    for (q.open(); !q.eof(); q.next())
        if (!m_specCenas.contains(q.field(0).asInt()))
            m_specCenas.insert(q.field(0).asInt(), q.field(1).asDouble());
}

void TPrAtlikumiPrGrupasTek::Aprekinat(db::DataSet& ds) {
    IelasitSpecCenas();
    const Lauki& l = RezultataLauki(ds);
    const bool spec = FormasFirma(*this).PARDCENASAR;
    // With PARDCENASAR an item missing from the special prices gets 0, not its PARD_CENA_AR.
    ds.field(l.specCena)
        .setValue(spec ? m_specCenas.value(ds.field(l.prece).asInt()) : ds.field(l.pardCenaAr).asDouble());
}

void TPrAtlikumiPrGrupasTek::EksportaKolonnas(TExcelExport& e) {
    // These names must match the ones RezultataLauki stores, because EksportaRinda addresses the
    // cells by them.
    for (int i = 1; i <= 7; ++i)
        e.AddColumn(QStringLiteral("ARTIKULS%1").arg(i), 1);
    e.AddColumn(QStringLiteral("PRECE"), 1);
    e.AddColumn(QStringLiteral("PR_GRUPA"), 1);
    for (const char* k : {"ATLIKUMS", "IEP_CENA_AR_PVN", "PARD_CENA_AR_PVN", "SUMMA"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

// SUMMA carries the row's purchase value, which the file's column is named for.
void TPrAtlikumiPrGrupasTek::EksportaRinda(TExcelExport& e) {
    const Lauki& l = RezultataLauki(ReportSQL);
    for (const auto& [k, f] : l.teksti)
        e.SetValue(k, ReportSQL.field(f).asString());
    // Written with up to 15 significant digits and a decimal point whatever the system locale.
    for (const auto& [k, f] : l.skaitli)
        e.SetValue(k, QString::number(ReportSQL.field(f).asDouble(), 'g', 15));
}
