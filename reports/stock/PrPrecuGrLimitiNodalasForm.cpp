/*
 * Compares sales and stock value of goods groups with their limits, per group and department, with
 * totals per group and for the whole report. LasitRindas supplies up to two rows for each pair,
 * one with the period's sales and one standing for the stock, and Aprekinat fills in the limits
 * and the stock value. Both draw on the hashes that Ielasit loads once per run. The department
 * footers then add their limits to two running totals, which the group footer and the summary band
 * print, so the footers depend on being printed in that order. PirmsVaicajuma and Sagatavot reset
 * this state.
 */
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"

#include <QDateTime>
#include <map>
#include <tuple>

TPrPrecuGrLimitiNodalas::TPrPrecuGrLimitiNodalas(db::Connection& db)
    : TPrGrupuLimitiAtskaite(db, QStringLiteral("PrPrecuGrLimitiNodalas"),
                             QStringLiteral("PREČU GRUPU LIMITI PA NODAĻĀM")) {
    // no goods label in this report's title: the lines below it move up
    const double y = QuickRep1.element(QStringLiteral("PrecuAtlase"))->top;
    // Labels whose name starts with PrecuAtlase are switched off, and whatever stood below them
    // moves up by the same 4.5 that the band then loses.
    for (const std::unique_ptr<rep::Element>& e : QRBand1->elements()) {
        if (e->name.startsWith(QLatin1String("PrecuAtlase")))
            e->enabled = false;
        else if (e->top > y)
            e->top -= 4.5;
    }
    QRBand1->height -= 4.5;

    // Left edges and widths of the five number columns, with a gap of 1 between them: the first
    // spans 140 to 164 and the next starts at 165. The department column before them ends at 139.
    SkX = {140, 165, 186, 212, 236};
    SkPlatums = {24, 20, 25, 23, 24};
    for (const char* f : {"S_BEIG_ATLIK", "ShMaxAtlikums", "ShParentAtlikums"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    // LasitRindas supplies the rows, so its columns have to match the select list of BazesSql in
    // name and order.
    ReportSQL.loadRows = [this](std::vector<db::FieldDef>& lauki,
                                std::vector<std::vector<db::Value>>& rindas) { LasitRindas(lauki, rindas); };

    Virsraksts(QStringLiteral("QRLabel1"), 0, 24, QStringLiteral("Preču grupas kods"));
    Virsraksts(QStringLiteral("QRLabel2"), 25, 70, QStringLiteral("Preču grupas nosaukums"));
    Virsraksts(QStringLiteral("QRLabel8"), 96, 43, QStringLiteral("Nodaļa"));
    SkaitluVirsraksti();

    const auto vecakaAtslega = [this] { return ReportSQL.field(u"PARENT_ISN").asInt(); };
    rep::Group* vecaki = QuickRep1.addGroup(QStringLiteral("bndParentGroupSakums"), vecakaAtslega, 5, 0);
    // The inner keys repeat the outer ones, so a change of parent or group also starts a new inner
    // group when the department stays the same. The plus sign keeps 1 and 23 apart from 12 and 3.
    rep::Group* grupa = QuickRep1.addGroup(
        QStringLiteral("bndPrGrupaSakums"),
        [this] {
            return QStringLiteral("%1+%2")
                .arg(ReportSQL.field(u"PARENT_ISN").asInt())
                .arg(ReportSQL.field(u"ISPRGRUPA").asInt());
        },
        0, 5);
    rep::Group* nodala = QuickRep1.addGroup(
        QStringLiteral("bndPrGrupaNodalaSakums"),
        [this] {
            return QStringLiteral("%1+%2+%3")
                .arg(ReportSQL.field(u"PARENT_ISN").asInt())
                .arg(ReportSQL.field(u"ISPRGRUPA").asInt())
                .arg(ReportSQL.field(u"ISNODALA").asInt());
        },
        0, 5);
    // The same two fields are summed at three levels: per department, per group, and with nullptr
    // over the whole report.
    m_izrakst = Summa("exS_IZRAKST", "SUMMA", nodala);
    m_atlik = Summa("exS_BEIG_ATLIK", "S_BEIG_ATLIK", nodala);
    m_izrakstGrup = Summa("exS_IZRAKST_GRUP", "SUMMA", grupa);
    m_atlikGrup = Summa("exS_GRUP_BEIG_ATLIK", "S_BEIG_ATLIK", grupa);
    m_izrakst2 = Summa("exS_IZRAKST_2", "SUMMA", nullptr);
    m_atlik2 = Summa("exS_BEIG_ATLIK_2", "S_BEIG_ATLIK", nullptr);

    const auto teksts = [](rep::Band* b, const char* nosaukums, double x, double platums, const char* t,
                           bool trekns) {
        b->addLabel(QString::fromLatin1(nosaukums), x, 0.5, platums, 4, QString::fromUtf8(t))->font =
            rep::defaultFont(8, trekns);
    };

    rep::Band* galva = vecaki->header();
    galva->name = QStringLiteral("bndParentGroupSakums");
    galva->addField(QStringLiteral("QRDBText1"), 0, 0.5, 24, 4, QStringLiteral("PARENT_CODE"))->font =
        rep::defaultFont(8, true);
    galva->addField(QStringLiteral("QRDBText2"), 25, 0.5, 110, 4, QStringLiteral("PARENT_NAME"))->font =
        rep::defaultFont(8, true);
    grupa->header()->name = QStringLiteral("bndPrGrupaSakums");
    nodala->header()->name = QStringLiteral("bndPrGrupaNodalaSakums");

    rep::Band* nb = nodala->footer();
    nb->name = QStringLiteral("bndPrGrupaNodalaBeigas");
    nb->addField(QStringLiteral("QRDBText3"), 0, 0.5, 24, 4, QStringLiteral("GRUPKOD"))->font =
        rep::defaultFont(8);
    nb->addField(QStringLiteral("QRDBText5"), 25, 0.5, 70, 4, QStringLiteral("PRGRUPA"))->font =
        rep::defaultFont(8);
    nb->addField(QStringLiteral("QRDBText12"), 96, 0.5, 43, 4, QStringLiteral("NODALA"))->font =
        rep::defaultFont(8);
    SkaitluRinda(
        nb, QStringLiteral("QRDBText4_"), m_izrakst, m_atlik,
        [this] { return ReportSQL.field(u"ShMaxAtlikums").asDouble(); }, u"0", QStringLiteral("#0.00"),
        false);
    // The sales row and the stock row of a department both carry its limit, so summing it over
    // rows would count it twice. Adding it here counts it once: a limit of 500 raises both running
    // totals by 500, whether the department has one row or two. A footer that did not print adds
    // nothing.
    nb->afterPrint = [this](bool printed) {
        if (!printed) return;
        const double limits = ReportSQL.field(u"ShMaxAtlikums").asDouble();
        Ierakstit({.parentKods = ReportSQL.field(u"PARENT_CODE").asString(),
                   .parentNosaukums = ReportSQL.field(u"PARENT_NAME").asString(),
                   .kods = ReportSQL.field(u"GRUPKOD").asString(),
                   .nosaukums = ReportSQL.field(u"PRGRUPA").asString(),
                   .apgrozamiba = Apgrozamiba(m_atlik->value(), m_izrakst->value(), u"0"),
                   .realizets = m_izrakst->value(),
                   .atlikums = m_atlik->value(),
                   .limits = limits});
        GrupuLimitiKopa += limits;
        GrupasNodaluLimiti += limits;
    };

    rep::Band* gb = grupa->footer();
    gb->name = QStringLiteral("bndPrGrupaBeigas");
    gb->addField(QStringLiteral("QRDBText6"), 0, 0.5, 24, 4, QStringLiteral("GRUPKOD"))->font =
        rep::defaultFont(8);
    gb->addField(QStringLiteral("QRDBText7"), 25, 0.5, 70, 4, QStringLiteral("PRGRUPA"))->font =
        rep::defaultFont(8);
    teksts(gb, "QRLabel11", 96, 43, "Visas nodaļas", true);
    // The limit is passed as a function because the running total is still 0 while the report is
    // being built; it has its value only after the group's department footers have printed.
    SkaitluRinda(
        gb, QStringLiteral("QRDBText11_"), m_izrakstGrup, m_atlikGrup, [this] { return GrupasNodaluLimiti; },
        u"0", QStringLiteral("0.00"), false);
    // The reset stands outside the printed test: a group whose footer is not printed must not pass
    // its limits on to the next group.
    gb->afterPrint = [this](bool printed) {
        if (printed)
            Ierakstit({.parentSumma = m_atlikGrup->value(),
                       .parentLimits = ReportSQL.field(u"ShParentAtlikums").asDouble(),
                       .parentRinda = true});
        GrupasNodaluLimiti = 0;
    };

    QRBand4->height = 6;
    teksts(QRBand4, "QRLabel12", 25, 70, "Visas grupas", true);
    teksts(QRBand4, "QRLabel13", 96, 43, "Visas nodaļas", true);
    // GrupuLimitiKopa is not reset between groups, so the summary shows the limits of all printed
    // department footers.
    SkaitluRinda(
        QRBand4, QStringLiteral("QRExpr"), m_izrakst2, m_atlik2, [this] { return GrupuLimitiKopa; }, u"0.00",
        QStringLiteral("0.00"), true);
}

db::Condition TPrPrecuGrLimitiNodalas::Atlase() const {
    db::Condition a;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PiegadatajuWhere, &Papild1GrupuWhere,
                                   &Papild2GrupuWhere, &Papild3GrupuWhere})
        a.add(*c);
    return a;
}

// Sales of the period and the current-stock rows, a row per group, department and kind: the lines
// grouped by their keys, the names joined to the sums (grouping every line by the names sorted their
// texts with each line).
QString TPrPrecuGrLimitiNodalas::BazesSql() const {
    // FLAG 1 marks sales rows and FLAG 2 stock rows. The stock half carries zeros, cast so that
    // both halves of the union have the same types; its value is worked out later in Aprekinat.
    // GROUP BY 1, 2 means group and department by position, so those two must stay first in both
    // halves.
    return QStringLiteral(
               "SELECT N_PRGRUP.GNOS PRGRUPA, N_PRGRUP.GRUPKOD, X.ISPRGRUPA, N_PARENT.GRUPKOD PARENT_CODE, "
               "N_PARENT.GNOS PARENT_NAME, N_PRGRUP.ISPARENT, N_PARENT.ISN PARENT_ISN, N_DEPART.GNOS NODALA, "
               "X.DAUDZUMS, X.SUMMA, X.ISNODALA, X.FLAG FROM (SELECT N_KLPREC.ISPRGRUPA, H.ISNODALA, "
               "SUM(L.DAUDZUMS) DAUDZUMS, SUM(L.DAUDZUMS * L.IEP_CENA) SUMMA, 1 FLAG FROM O_PRCOUT L JOIN "
               "O_PAVOUT H ON H.ISN = L.ISPAVOUT JOIN N_KLPREC ON L.ISPRECE = N_KLPREC.ISN WHERE H.DATUMS >= "
               ":DATNO AND H.DATUMS < :DATPEC") +
           AtlasesSaite(QStringLiteral("H.ISNODALA")) + ApstiprinasanasSaite(QStringLiteral("H.NELEGALIZ")) +
           QStringLiteral(" GROUP BY 1, 2 UNION ALL SELECT N_KLPREC.ISPRGRUPA, T.ISNODALA, CAST(0 AS DOUBLE "
                          "PRECISION), CAST(0 AS DOUBLE PRECISION), 2 FROM O_TEKATLIK T JOIN N_KLPREC ON "
                          "T.ISPRECE = N_KLPREC.ISN WHERE 1 = 1") +
           AtlasesSaite(QStringLiteral("T.ISNODALA")) + ApstiprinasanasSaite(QStringLiteral("T.NELEGALIZ")) +
           QStringLiteral(" GROUP BY 1, 2) X") + GrupuSaites(QStringLiteral("X.ISPRGRUPA")) +
           QStringLiteral(" JOIN N_DEPART ON N_DEPART.ISN = X.ISNODALA");
}

void TPrPrecuGrLimitiNodalas::PirmsVaicajuma() {
    TPrGrupuLimitiAtskaite::PirmsVaicajuma();
    m_ielasits = false;
    GrupuLimitiKopa = GrupasNodaluLimiti = 0;
}

// Ielasit returns at once if LasitRindas has already loaded the data. The running totals are
// zeroed again so that printing starts from 0.
void TPrPrecuGrLimitiNodalas::Sagatavot() {
    TPrGrupuLimitiAtskaite::Sagatavot();
    Ielasit();
    GrupuLimitiKopa = GrupasNodaluLimiti = 0;
}

// Once per run, before the first row is calculated: the balances of the goods by group and
// department and the latest receiving prices, read as sets.
void TPrPrecuGrLimitiNodalas::Ielasit() {
    // LasitRindas, Sagatavot and Aprekinat all call this, and whichever comes first does the
    // reading. The flag is cleared only in PirmsVaicajuma.
    if (m_ielasits) return;
    m_ielasits = true;
    m_atlikumi.clear();
    m_nodalasCenas.clear();
    m_cenas.clear();
    // every goods item's balance per department and every receipt line's price: the run shows it and
    // may stop
    ui::IProgress& gaita = QuickRep1.progress();
    // the chosen goods' groups and the departments' stock rows read apart and matched here: joining
    // every stock row to its goods card cost a look-up by key per row
    db::Condition precuAtlase;
    // Departments and suppliers are left out on purpose. Departments are applied to the stock rows
    // below, and suppliers become a 0 or 1 column, because the balances take in the group's goods
    // from every supplier while only the chosen suppliers' goods can give the group a line.
    for (const db::Condition* c :
         {&PrecuGrupuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        precuAtlase.add(*c);
    QHash<int, int> grupas;
    // whether the goods item is of the chosen suppliers too: only such give a group its stock line
    const QString piegadataji =
        PiegadatajuWhere.isEmpty()
            ? QStringLiteral("1")
            : QStringLiteral("IIF(") +
                  PiegadatajuWhere.sql(KrajumuKolonnas(QStringLiteral("O_TEKATLIK.ISNODALA")),
                                       QStringLiteral("PIEG")) +
                  QStringLiteral(", 1, 0)");
    db::Query g(Savienojums(),
                QStringLiteral(
                    "SELECT N_KLPREC.ISN, N_KLPREC.ISPRGRUPA, %1 FROM N_KLPREC WHERE N_KLPREC.ISPRGRUPA IS "
                    "NOT NULL")
                        .arg(piegadataji) +
                    (precuAtlase.isEmpty()
                         ? QString()
                         : QStringLiteral(" AND ") +
                               precuAtlase.sql(KrajumuKolonnas(QStringLiteral("O_TEKATLIK.ISNODALA")))),
                &Lasisana());
    precuAtlase.bind(g);
    // The supplier condition shares the statement with precuAtlase, so its parameters carry their
    // own prefix, which must be the same here as in the SQL text above.
    PiegadatajuWhere.bind(g, QStringLiteral("PIEG"));
    QSet<int> arPiegadataju;
    for (g.open(); !g.eof(); g.next()) {
        // Every goods item read goes into grupas, but only those that meet the supplier choice go
        // into arPiegadataju.
        grupas.insert(g.field(0).asInt(), g.field(1).asInt());
        if (g.field(2).asInt() == 1) arPiegadataju.insert(g.field(0).asInt());
        gaita.tick();
    }
    // whether the row is of the approval choice: only such give a group its stock line
    const QString apst = ApstiprinasanasSaite(QStringLiteral("O_TEKATLIK.NELEGALIZ"));
    db::Query a(
        Savienojums(),
        QStringLiteral("SELECT O_TEKATLIK.ISPRECE, O_TEKATLIK.ISNODALA, O_TEKATLIK.ATLIKUMS, %1 FROM "
                       "O_TEKATLIK WHERE 1 = 1")
                .arg(apst.isEmpty() ? QStringLiteral("1") : QStringLiteral("IIF(1 = 1%1, 1, 0)").arg(apst)) +
            NodaluNosacijums(QStringLiteral("O_TEKATLIK.ISNODALA")),
        &Lasisana());
    NodaluWhere.bind(a);
    // The parameter is in the statement only when the approval text is not empty, so it is bound
    // under the same condition.
    if (!apst.isEmpty()) a.setParam(u"APST", QStringLiteral("T"));
    m_rindas.clear();
    // a goods item's rows of a department added up here: a grouped read sorted every stock row
    for (a.open(); !a.eof(); a.next()) {
        const int prece = a.field(0).asInt();
        if (const auto grupa = grupas.constFind(prece); grupa != grupas.cend()) {
            // The key here is group and department, whereas m_nodalasCenas uses the same pair type
            // for goods item and department; the two must not be mixed up. Rows of one goods item
            // add up, so 5 and -2 leave a balance of 3. As m_rindas is a set, many matching rows
            // still give one stock line.
            const Atslega k{*grupa, a.field(1).asInt()};
            m_atlikumi[k][prece] += a.field(2).asDouble();
            if (a.field(3).asInt() == 1 && arPiegadataju.contains(prece)) m_rindas.insert(k);
        }
        gaita.tick();
    }
    m_precuGrupas.clear();
    // LasitRindas looks sales up in this hash, so leaving other suppliers' goods out of it is what
    // removes their sales from the report.
    for (const int prece : std::as_const(arPiegadataju))
        m_precuGrupas.insert(prece, grupas.value(prece));
    // the newest waybill's price of each goods item, per department and over all, kept while reading:
    // the lines need no sorting
    QHash<Atslega, QDateTime> nodalasDatumi;
    QHash<int, QDateTime> datumi;
    // No choice of department or goods narrows this query, because m_cenas must know the latest
    // price from any department. ATLAIDE is a percentage added to the price: 10.00 with -5 gives
    // 9.50. Lines priced 0 are skipped, so they never displace an earlier real price.
    db::Query c(
        Savienojums(),
        QStringLiteral("SELECT O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, O_PAVADZ.DAT_PAVADZ, O_PRECE.CENA * (1 + "
                       "COALESCE(O_PRECE.ATLAIDE, 0) / 100) FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = "
                       "O_PRECE.ISPAVADZ WHERE O_PRECE.CENA > 0"),
        &Lasisana());
    for (c.open(); !c.eof(); c.next()) {
        const int prece = c.field(0).asInt();
        const Atslega nodala{prece, c.field(1).asInt()};
        const QDateTime datums = c.field(2).asDateTime();
        const double cena = c.field(3).asDouble();
        // The date and the price are replaced together, so the price kept is that of the newest
        // date met so far. On equal dates the row read later wins.
        if (const auto d = nodalasDatumi.constFind(nodala); d == nodalasDatumi.cend() || *d <= datums) {
            nodalasDatumi.insert(nodala, datums);
            m_nodalasCenas.insert(nodala, cena);
        }
        if (const auto d = datumi.constFind(prece); d == datumi.cend() || *d <= datums) {
            datumi.insert(prece, datums);
            m_cenas.insert(prece, cena);
        }
        gaita.tick();
    }
}

// The statement's rows made here: the period's sales per goods item and department summed by the
// engine without a card, the stock lines from the stock rows read once (Ielasit), the goods' groups,
// departments and groups each read once and matched here; joining every sales line and stock row
// to its goods card cost a look-up by key per row.
void TPrPrecuGrLimitiNodalas::LasitRindas(std::vector<db::FieldDef>& lauki,
                                          std::vector<std::vector<db::Value>>& rindas) {
    // This has to come first: the sales loop needs m_precuGrupas and the stock lines need
    // m_rindas.
    Ielasit();
    ui::IProgress& gaita = QuickRep1.progress();
    const GrupuSaraksts grupas = LasitGrupas();
    // the departments in the order of their names, with their names
    QHash<int, std::pair<int, QString>> nodalas;
    {
        db::Query n(Savienojums(), QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS, ISN"),
                    &Lasisana());
        // The size before the insertion serves as the place, so departments are numbered 0, 1, 2
        // in name order.
        for (n.open(); !n.eof(); n.next())
            nodalas.insert(n.field(0).asInt(), {int(nodalas.size()), n.field(1).asString()});
    }
    struct Summa {
        double daudzums = 0, summa = 0;
    };
    // group place, department place, kind: department key and sums
    std::map<std::tuple<int, int, int>, std::pair<int, Summa>> summas;
    // A group or department that was not read gets no row, as with an inner join. The map creates
    // an entry on first use, so even a call with zeros produces a row, which is how the stock
    // lines arise.
    const auto pievienot = [&](int grupa, int nodala, int karogs, double daudzums, double summa) {
        const auto g = grupas.vieta.constFind(grupa);
        const auto n = nodalas.constFind(nodala);
        if (g == grupas.vieta.cend() || n == nodalas.cend()) return;
        auto& s = summas[{*g, n->first, karogs}];
        s.first = nodala;
        s.second.daudzums += daudzums;
        s.second.summa += summa;
    };
    // Sales come per goods item without regard to group or supplier; the lookup in m_precuGrupas
    // below drops the unwanted ones and gives the group to add the rest to.
    db::Query q(
        Savienojums(),
        QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS), SUM(L.DAUDZUMS * L.IEP_CENA) FROM "
                       "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :DATNO AND "
                       "H.DATUMS < :DATPEC") +
            NodaluNosacijums(QStringLiteral("H.ISNODALA")) +
            ApstiprinasanasSaite(QStringLiteral("H.NELEGALIZ")) + QStringLiteral(" GROUP BY 1, 2"),
        &Lasisana());
    NodaluWhere.bind(q);
    q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
    // The bound is midnight after DatumsLidz, so sales at any time on the last day are included.
    q.setParam(u"DATPEC", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    if (Apstiprinasana == 1 || Apstiprinasana == 2) q.setParam(u"APST", QStringLiteral("T"));
    for (q.open(); !q.eof(); q.next()) {
        if (const auto g = m_precuGrupas.constFind(q.field(0).asInt()); g != m_precuGrupas.cend())
            pievienot(*g, q.field(1).asInt(), 1, q.field(2).asDouble(), q.field(3).asDouble());
        gaita.tick();
    }
    // Only the key matters for a stock line; Aprekinat works out its value from m_atlikumi.
    for (const Atslega& k : std::as_const(m_rindas))
        pievienot(k.first, k.second, 2, 0, 0);

    // The order is binding: the first seven names describe the group row from LasitGrupas, and the
    // last five follow the order in which values are appended below.
    const char* const vardi[] = {"PRGRUPA",     "GRUPKOD",  "ISPRGRUPA",  "PARENT_CODE",
                                 "PARENT_NAME", "ISPARENT", "PARENT_ISN", "NODALA",
                                 "DAUDZUMS",    "SUMMA",    "ISNODALA",   "FLAG"};
    const db::FieldType veidi[] = {db::FieldType::Text,    db::FieldType::Text,    db::FieldType::Integer,
                                   db::FieldType::Text,    db::FieldType::Text,    db::FieldType::Integer,
                                   db::FieldType::Integer, db::FieldType::Text,    db::FieldType::Real,
                                   db::FieldType::Real,    db::FieldType::Integer, db::FieldType::Integer};
    for (size_t i = 0; i < std::size(vardi); ++i)
        lauki.push_back({QString::fromLatin1(vardi[i]), veidi[i]});
    rindas.reserve(summas.size());
    // The map runs by group place, department place and kind, so the rows come out sorted and the
    // report's group bands, which start anew whenever a key changes, find related rows side by
    // side.
    for (const auto& [atslega, v] : summas) {
        // A copy, since one group row serves several departments and both kinds.
        std::vector<db::Value> r = grupas.rindas[size_t(std::get<0>(atslega))];
        r.emplace_back(nodalas.value(v.first).second);
        r.emplace_back(v.second.daudzums);
        r.emplace_back(v.second.summa);
        r.emplace_back(v.first);
        r.emplace_back(std::get<2>(atslega));
        rindas.push_back(std::move(r));
    }
}

void TPrPrecuGrLimitiNodalas::Aprekinat(db::DataSet& ds) {
    Ielasit();
    const int grupa = ds.field(u"ISPRGRUPA").asInt(), nodala = ds.field(u"ISNODALA").asInt();
    // The limit depends only on group and department, so the sales row and the stock row of a pair
    // get the same value, and the footers may read it from either.
    ds.field(u"ShMaxAtlikums").setValue(GrupasLimits(LimitaTeksts(grupa), nodala));
    ds.field(u"ShParentAtlikums")
        .setValue(GrupasLimits(LimitaTeksts(ds.field(u"PARENT_ISN").asInt()), nodala));
    // Only the stock row carries the stock value; filling it on the sales row too would double the
    // sums in the footers.
    if (ds.field(u"FLAG").asInt() != 2) {
        ds.field(u"S_BEIG_ATLIK").clear();
        return;
    }
    double vertiba = 0;
    const auto atlikumi = m_atlikumi.constFind({grupa, nodala});
    if (atlikumi != m_atlikumi.cend())
        for (auto i = atlikumi->cbegin(); i != atlikumi->cend(); ++i) {
            const int prece = i.key();
            const double atlikums = i.value();
            double cena = m_nodalasCenas.value({prece, nodala});
            // The department's own latest price comes first, then the latest from any department;
            // 0 stands for no price found. With 10 pieces at a department price of 2.50 and 4
            // pieces of another goods item known only elsewhere at 3.00, the value is 25 + 12 =
            // 37. Goods without any price add nothing.
            if (cena == 0) cena = m_cenas.value(prece);
            vertiba += atlikums * cena;
        }
    ds.field(u"S_BEIG_ATLIK").setValue(vertiba);
}
