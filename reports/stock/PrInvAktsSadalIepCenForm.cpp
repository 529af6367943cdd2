/*
 * Lists goods with their stock in one department, valued at purchase cost, and exports the rows
 * that have a balance. The base query supplies only the goods cards; balance, price, sum and split
 * are calculated fields. The first calculated row makes Vertet read the department's balances and
 * price the whole selection in one call, and later rows only look their figures up in two hashes.
 * Parametri drops both hashes, and has to do so before a run's first row, or the figures of the
 * previous run would be shown again.
 */
#include "reports/stock/PrInvAktsSadalIepCenForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "reports/stock/InvSalidzinasanasDati.h"

#include <QDateTime>
#include <cmath>

TPrInvAktsSadalIepCen::TPrInvAktsSadalIepCen(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvAktsSadalIepCen"), QStringLiteral("PREČU ATLIKUMI"), true) {
    QuickRep1.printIfEmpty = true;
    // neither approval lines nor the print time in this header
    for (const char* e : {"lbApstiprinu", "lbApstiprinu1", "lbApstiprinu2", "QRSysData1"})
        QRBand5->element(QString::fromLatin1(e))->enabled = false;
    ReportSQL.addCalcField(QStringLiteral("DAUDZUMS"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Cena"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("Summa"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("CenaArdaudzumu"), db::FieldType::Text, 250);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    // Cena and the split have no total, because unit prices of different goods do not add up;
    // quantity and sum do.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 27},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 44, .name = "QRDBText1", .stretch = true},
         {.caption = "Preču atlikums",
          .field = "DAUDZUMS",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr3",
          .sumMask = "#0.00"},
         {.caption = "Cena", .field = "Cena", .width = 17, .align = Qt::AlignRight, .mask = "#0.00000"},
         {.caption = "Summa",
          .field = "Summa",
          .width = 19,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr1",
          .sumMask = "#0.00"},
         {.caption = "Daudzums pa cenām", .field = "CenaArdaudzumu", .width = 61, .stretch = true}});
    QuickRep1.element(QStringLiteral("DAUDZUMSCaption"))->stretch = true;
    // a balance too small to print still goes to the spreadsheet
    Numuret(
        nullptr, [this] { return ReportSQL.active() ? ReportSQL.field(u"DAUDZUMS").asDouble() : 0; },
        [this](bool) {
            // The flag passed in is ignored, so the export depends on the balance alone: 0.0004
            // shows as 0.000 under the column mask and still gives a row, an exact 0 gives none.
            if (ReportSQL.field(u"DAUDZUMS").asDouble() != 0) EksportetRindu();
        });
}

QString TPrInvAktsSadalIepCen::Virsraksts(const QDate& datums, bool neaktivas) {
    const QString logs = QStringLiteral("TAtskZovade");
    QString v = TranslateLine(logs, QStringLiteral("InvAktsH19"),
                              QStringLiteral("ATLIKUMI IEP. CENĀS BEZ PVN AR SADALĪJUMU PA DAUDZUMIEM UZ")) +
                QLatin1Char(' ') + datums.toString(QStringLiteral("dd.MM.yyyy"));
    if (neaktivas)
        v += QLatin1Char(' ') + TranslateLine(logs, QStringLiteral("InvAktsH18"), QStringLiteral("(neakt.)"));
    return v;
}

// The department enters through the balance only.
std::vector<const db::Condition*> TPrInvAktsSadalIepCen::Nosacijumi() const {
    // Vertet builds its own goods query from this same list, so a condition added here narrows the
    // valued goods as well. Null entries are skipped there.
    return {&PrecuGrupuWhere,   &PiegadatajuWhere,  &PrecuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// Only the first marked department is valued, so the label names it alone.
void TPrInvAktsSadalIepCen::PirmsVaicajuma() {
    ApstiprinasanasNosacijums({});
    // With one department marked, or none, the caption is left as it was.
    if (NodaluIsn.size() > 1)
        QuickRep1.element(QStringLiteral("NodaluAtlase"))->caption = db::scalar<QString>(
            Savienojums(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :N"), {{"N", Nodala()}});
}

// Every goods item of the selection, with stock or not; one without a group too.
QString TPrInvAktsSadalIepCen::BazesSql() const {
    // WHERE 1 = 1 lets further conditions be appended as plain AND parts, here and in Vertet.
    // OrderBy sorts by column position, so the order of this select list must not change without
    // it.
    QString sql =
        QStringLiteral("SELECT N_KLPREC.ISN ISPRECE, N_KLPREC.GNOS PRECE, %1 ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "N_PRGRUP.GNOS PRGRUPA FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
                       "N_PRGRUP.ISN WHERE 1 = 1")
            .arg(ArtikulaKolonna(ArtikulaNr));
    if (TikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    return sql;
}

QString TPrInvAktsSadalIepCen::OrderBy(int kartosana) const {
    // The numbers are positions in the select list of BazesSql: 1 is the goods key, 2 the name, 3
    // the article, 5 the group. The key comes last to give goods with equal names and articles a
    // fixed order.
    if (kartosana == 0) return QStringLiteral(" ORDER BY 3, 2, 1");
    if (kartosana == 2) return QStringLiteral(" ORDER BY 5, 2, 3, 1");
    return QStringLiteral(" ORDER BY 2, 3, 1");
}

void TPrInvAktsSadalIepCen::Parametri() {
    // An empty optional means not read yet. A department without stock gives an empty hash
    // instead, which counts as read and is not fetched again on every row.
    m_atlikumi.reset();
    m_cenas.clear();
}

// Every goods item of the selection with a balance, valued at once on its layers.
void TPrInvAktsSadalIepCen::Vertet() {
    m_atlikumi =
        InvSalidzinasana::PrecuAtlikumi(Savienojums(), &Lasisana(), Nodala(), DatumsLidz, Apstiprinasana);
    db::Condition atlase;
    for (const db::Condition* n : Nosacijumi())
        if (n) atlase.add(*n);
    // BazesSql is reused as a subquery, so the goods valued follow the same selection rules as the
    // goods listed. Only the key is taken from it.
    db::Query q(Savienojums(),
                QStringLiteral("SELECT ISPRECE FROM (") + BazesSql() + atlase.andSql(Kolonnas()) +
                    QLatin1Char(')'),
                &Lasisana());
    // The values are bound from the same condition object that produced the SQL text, and before
    // the query is opened.
    atlase.bind(q);
    std::vector<InventarizacijasPrece> preces;
    for (q.open(); !q.eof(); q.next()) {
        const int prece = q.field(0).asInt();
        const double atlikums = m_atlikumi->value(prece);
        // A goods item missing from the hash reads as 0 and is not sent for pricing. A negative
        // balance is sent.
        if (atlikums != 0) preces.push_back({prece, 0, atlikums, 0});
    }
    std::vector<InventarizacijasVertiba> v =
        InventarizacijasCenas(Savienojums(), Nodala(), DatumsLidz, preces, &Lasisana());
    // Results are matched to goods by index, so the prices must come back one per item and in the
    // order of preces.
    for (size_t i = 0; i < preces.size(); ++i)
        m_cenas.insert(preces[i].prece, std::move(v[i]));
}

void TPrInvAktsSadalIepCen::Aprekinat(db::DataSet& ds) {
    if (!m_atlikumi) Vertet();
    const int prece = ds.field(u"ISPRECE").asInt();
    const double atlikums = m_atlikumi->value(prece);
    ds.field(u"DAUDZUMS").setValue(atlikums);
    // Without a balance only DAUDZUMS is set; price, sum and split stay unset.
    if (atlikums == 0) return;
    const auto v = m_cenas.constFind(prece);
    if (v == m_cenas.cend()) return;
    ds.field(u"Cena").setValue(v->cena);
    // The sum is not rounded. Layers of 12 at 1.25 and 3 at 1.31 cost 18.93, the average price is
    // 1.262, and 1.262 * 15 gives 18.93 again.
    ds.field(u"Summa").setValue(v->cena * atlikums);
    QString teksts;
    for (const QString& s : v->rindas)
        teksts += s + QLatin1Char(' ');
    // The constructor gave this field 250 characters, so a longer split is cut there, even inside
    // a layer.
    ds.field(u"CenaArdaudzumu").setValue(teksts.left(250));
}

void TPrInvAktsSadalIepCen::EksportaKolonnas(TExcelExport& e) {
    for (const char* k : {"ARTIKULS", "NOSAUKUMS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"ATLIKUMS", "CENA", "SUMMA"})
        e.AddColumn(QString::fromLatin1(k), 6);
    e.AddColumn(QStringLiteral("NODALA"), 1);
    e.AddColumn(QStringLiteral("DATUMS"), 9);
}

void TPrInvAktsSadalIepCen::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    // Up to 15 significant digits go out, so the workbook keeps more precision than the printed
    // masks show.
    for (const auto& [k, f] :
         {std::pair{"ATLIKUMS", u"DAUDZUMS"}, std::pair{"CENA", u"Cena"}, std::pair{"SUMMA", u"Summa"}})
        e.SetValue(QString::fromLatin1(k), QString::number(ReportSQL.field(f).asDouble(), 'g', 15));
    // The caption on the page is reused, so the workbook names the same department as the printed
    // report.
    e.SetValue(QStringLiteral("NODALA"), QuickRep1.element(QStringLiteral("NodaluAtlase"))->caption);
    e.SetValue(QStringLiteral("DATUMS"), DatumsLidz.toString(QStringLiteral("dd.MM.yyyy")));
}
