/*
 * Lists goods that the department has in stock on the act date but that do not appear in the
 * inventory act, with their value at the sale price. PirmsVaicajuma finds the act's department
 * first, because the balance query takes it as an argument through Parametri. The first calculated
 * row reads the set of goods entered in the act. Those goods get a balance of 0, and the detail
 * band drops every row whose balance is 0, so printing, numbering and export all hang on that one
 * field.
 */
#include "reports/stock/PrInvNeievaditsForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "reports/stock/InvSalidzinasanasDati.h"

#include <QDateTime>

TPrInvNeievadits::TPrInvNeievadits(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvNeievadits"), QStringLiteral("NEIEVADĪTIE PREČU ATLIKUMI"),
                         false) {
    QuickRep1.printIfEmpty = false;
    ReportSQL.addCalcField(QStringLiteral("Atlikums"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShArtikuls"), db::FieldType::Text, 20);
    ReportSQL.addCalcField(QStringLiteral("PardSumma"), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Nr. P.K", .width = 12, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "ShArtikuls", .width = 38},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 81, .name = "QRDBText1", .stretch = true},
         {.caption = "Atlikums (daudzums)",
          .field = "Atlikums",
          .width = 28,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr1",
          .sumMask = "#0.000"},
         {.caption = "Pārd. summa ar PVN",
          .field = "PardSumma",
          .width = 27,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr2",
          .sumMask = "#0.00"}});
    for (const char* c : {"AtlikumsCaption", "PardSummaCaption"})
        QuickRep1.element(QString::fromLatin1(c))->stretch = true;
    rep::Element* nr = RindasNumurs();
    nr->name = QStringLiteral("ShNrPk");
    // an entered goods item, or one with no balance, prints nothing
    QRBand2->beforePrint = [this, nr] {
        // Returning false leaves the band out, so such a row takes no space on the page.
        if (!ReportSQL.active() || ReportSQL.field(u"Atlikums").asDouble() == 0) return false;
        nr->caption = QString::number(RindasNr);
        return true;
    };
    // Numbering and export wait until the row has really printed, so the numbers have no gaps and
    // the workbook holds the same rows as the paper.
    QRBand2->afterPrint = [this](bool printed) {
        if (!printed) return;
        ++RindasNr;
        EksportetRindu();
    };
}

QString TPrInvNeievadits::Virsraksts(const QString& aktaNr, const QString& datums) {
    const QString logs = QStringLiteral("TAtskZovade");
    return TranslateLine(logs, QStringLiteral("SpInvSalidzParskH1"),
                         QStringLiteral("NEIEVADĪTIE PREČU ATLIKUMI AKTĀ NR")) +
           QLatin1Char(' ') + aktaNr + QLatin1Char(' ') +
           TranslateLine(logs, QStringLiteral("SpInvSalidzParskH1_1"), QStringLiteral("UZ")) +
           QLatin1Char(' ') + datums +
           TranslateLine(logs, QStringLiteral("SpInvSalidzParskH1_2"), QStringLiteral("(ieskaitot)"));
}

std::vector<const db::Condition*> TPrInvNeievadits::Nosacijumi() const {
    // No department condition is listed, since the balance query is already limited to the act's
    // department.
    return {&PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// The department is the act's own: the first act bearing the number.
void TPrInvNeievadits::PirmsVaicajuma() {
    // Cleared first, so an act number that matches nothing leaves department 0 and an empty
    // caption, not those of an earlier run.
    m_nodala = 0;
    QString nosaukums;
    db::Query q(
        Savienojums(),
        QStringLiteral(
            "SELECT FIRST 1 O_PRATL_PAV.ISNODALA, N_DEPART.GNOS NODALA FROM O_PRATL_PAV JOIN N_DEPART "
            "ON N_DEPART.ISN = O_PRATL_PAV.ISNODALA WHERE 1 = 1") +
            InvSalidzinasana::AktaNosacijums(AktaNr) + QStringLiteral(" ORDER BY O_PRATL_PAV.ISN"));
    // The act date serves as both start and end of the period, which narrows the search to that
    // one day.
    q.setParams(InvSalidzinasana::AktaParametri(AktaNr, AktaDatums, AktaDatums));
    q.open();
    if (!q.eof()) {
        m_nodala = q.field(0).asInt();
        nosaukums = q.field(1).asString();
    }
    QuickRep1.element(QStringLiteral("NodaluAtlase"))->caption = nosaukums;
}

// A goods item without a group is listed too.
QString TPrInvNeievadits::BazesSql() const {
    // ATLSARNODALA is queried like a table and takes the department and date as parameters. Its
    // rows are summed per goods item through the grouping that OrderBy appends, and WHERE 1 = 1
    // leaves room for the conditions in between.
    return QStringLiteral(
        "SELECT ATL.ISPRECE, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_PRGRUP.GNOS GRUPA, SUM(ATL.DAUDZUMS) "
        "DAUDZUMS, N_KLPREC.ARTIKULS2, N_KLPREC.PARDCENA1 FROM ATLSARNODALA(:NODALA, :DATUMS) ATL "
        "JOIN N_KLPREC ON N_KLPREC.ISN = ATL.ISPRECE LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
        "WHERE 1 = 1");
}

QString TPrInvNeievadits::OrderBy(int kartosana) const {
    QString s = QStringLiteral(" GROUP BY ATL.ISPRECE, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_PRGRUP.GNOS, "
                               "N_KLPREC.ARTIKULS2, N_KLPREC.PARDCENA1");
    // This has to supply an ORDER BY list, because the goods key is added to it after a comma. The
    // key gives goods that compare equal a fixed order.
    s += PrecuKartosana(kartosana);
    return s + QStringLiteral(", ATL.ISPRECE");
}

void TPrInvNeievadits::Parametri() {
    ReportSQL.setParam(QStringLiteral("NODALA"), m_nodala);
    ReportSQL.setParam(QStringLiteral("DATUMS"), QDateTime(AktaDatums, QTime(0, 0)));
    // Dropped here so that the next run reads the entered goods of its own act.
    m_ievaditas.reset();
}

void TPrInvNeievadits::Aprekinat(db::DataSet& ds) {
    // An empty optional means not read yet, while an act without lines gives an empty set. That
    // set counts as read, so the query runs once per run and not once per row.
    if (!m_ievaditas) {
        m_ievaditas.emplace();
        db::Query q(
            Savienojums(),
            QStringLiteral("SELECT DISTINCT O_PRATL_PRC.ISPRECE FROM O_PRATL_PAV JOIN O_PRATL_PRC ON "
                           "O_PRATL_PAV.ISN = O_PRATL_PRC.ISPRATLPAV WHERE O_PRATL_PAV.ISNODALA = :N") +
                InvSalidzinasana::AktaNosacijums(AktaNr),
            &Lasisana());
        q.setParams(InvSalidzinasana::AktaParametri(AktaNr, AktaDatums, AktaDatums));
        // The department is bound after the act's own parameters and must be the same one the
        // balances were read for.
        q.setParam(u"N", m_nodala);
        q.open();
        for (; !q.eof(); q.next())
            m_ievaditas->insert(q.field(0).asInt());
    }
    // Being listed in the act is what counts, not the quantity: goods entered with a count of 0
    // are treated as entered. Setting 0 here also keeps them out of both totals.
    const double atlikums =
        m_ievaditas->contains(ds.field(u"ISPRECE").asInt()) ? 0 : ds.field(u"DAUDZUMS").asDouble();
    ds.field(u"Atlikums").setValue(atlikums);
    // Which article is shown depends on OtraisArtikuls. The cut matches the 20 characters given to
    // the field in the constructor.
    ds.field(u"ShArtikuls")
        .setValue(ds.field(OtraisArtikuls ? u"ARTIKULS2" : u"ARTIKULS").asString().left(20));
    // The price comes from the goods card as it is now, not as of the act date: 7 units at 2.50
    // give 17.50, and entered goods give 0.
    ds.field(u"PardSumma").setValue(ds.field(u"PARDCENA1").asDouble() * atlikums);
}

void TPrInvNeievadits::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISPRECE"), 3);
    for (const char* k : {"PRECE", "ARTIKULS", "GRUPA"})
        e.AddColumn(QString::fromLatin1(k), 1);
    e.AddColumn(QStringLiteral("Atlikums"), 6);
}

void TPrInvNeievadits::EksportaRinda(TExcelExport& e) {
    // ARTIKULS is exported at full length, not as the shortened column on the page, and the group
    // is added although it is not printed.
    for (const auto& [k, f] : {std::pair{"ISPRECE", u"ISPRECE"}, std::pair{"PRECE", u"PRECE"},
                               std::pair{"ARTIKULS", u"ARTIKULS"}, std::pair{"GRUPA", u"GRUPA"}})
        e.SetValue(QString::fromLatin1(k), ReportSQL.field(f).asString());
    // Written with up to 15 significant digits, where the page shows three decimals.
    e.SetValue(QStringLiteral("Atlikums"), QString::number(ReportSQL.field(u"Atlikums").asDouble(), 'g', 15));
}
