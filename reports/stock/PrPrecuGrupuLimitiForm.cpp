/*
 * Prints stock and sales per goods group against the group's limit, gathered under parent groups.
 * The constructor lays out the bands and hands two callbacks to ReportSQL: LasitRindas supplies a
 * row per group and kind of document, and Aprekinat turns each row's value into signed stock and
 * sales. The sums add these up and the footers print them. PirmsVaicajuma must run before the rows
 * are read, because it sets PecPrecem, BazesDatums and LimituNodala, on which the date conditions
 * and the limits depend. BazesSql expresses the same selection as one statement, so its columns,
 * kinds and date rules must stay in step with LasitRindas.
 */
#include "reports/stock/PrPrecuGrupuLimitiForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <QSet>
#include <map>

TPrPrecuGrupuLimiti::TPrPrecuGrupuLimiti(db::Connection& db)
    : TPrGrupuLimitiAtskaite(db, QStringLiteral("PrPrecuGrupuLimiti"), QStringLiteral("PREČU GRUPU LIMITI")) {
    // Left edges and widths of the five number columns, kept as parallel lists. Each column ends
    // one unit before the next begins: 106 + 26 = 132, and the next starts at 133. Index 3 is the
    // limit column, which the parent header also uses.
    SkX = {106, 133, 156, 185, 212};
    SkPlatums = {26, 22, 28, 26, 26};
    // These four fields are not among the columns LasitRindas delivers; Aprekinat fills them on
    // every row, and the sums and bands below refer to them by these names.
    for (const char* f : {"S_BEIG_ATLIK", "S_IZRAKST", "ShMaxAtlikums", "ShParentAtlikums"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    ReportSQL.loadRows = [this](std::vector<db::FieldDef>& lauki,
                                std::vector<std::vector<db::Value>>& rindas) { LasitRindas(lauki, rindas); };

    Virsraksts(QStringLiteral("QRLabel1"), 0, 24, QStringLiteral("Preču grupas kods"));
    Virsraksts(QStringLiteral("QRLabel2"), 25, 80, QStringLiteral("Preču grupas nosaukums"));
    SkaitluVirsraksti();

    rep::Group* vecaki = QuickRep1.addGroup(
        QStringLiteral("bndParentGroupSakums"), [this] { return ReportSQL.field(u"PARENT_ISN").asInt(); }, 5,
        5);
    // The key joins parent and group with a plus sign so that different pairs cannot give the same
    // text: parent 1 with group 23 gives "1+23", parent 12 with group 3 gives "12+3". Rows of one
    // group must arrive next to each other, or the group would break more than once.
    rep::Group* grupa = QuickRep1.addGroup(
        QStringLiteral("bndPreceGroupSakums"),
        [this] {
            return QStringLiteral("%1+%2")
                .arg(ReportSQL.field(u"PARENT_ISN").asInt())
                .arg(ReportSQL.field(u"ISPRGRUPA").asInt());
        },
        0, 5);
    // The same two fields are summed on three levels: per group, per parent and, with nullptr,
    // over the whole report. The limits have no such sum, since a limit repeats on every row of
    // its group.
    m_izrakst = Summa("exS_IZRAKST", "S_IZRAKST", grupa);
    m_atlik = Summa("exS_BEIG_ATLIK", "S_BEIG_ATLIK", grupa);
    m_izrakstGrup = Summa("exS_IZRAKST_GRUP", "S_IZRAKST", vecaki);
    m_atlikGrup = Summa("exS_GRUP_BEIG_ATLIK", "S_BEIG_ATLIK", vecaki);
    m_izrakst2 = Summa("exS_IZRAKST_2", "S_IZRAKST", nullptr);
    m_atlik2 = Summa("exS_BEIG_ATLIK_2", "S_BEIG_ATLIK", nullptr);

    rep::Band* galva = vecaki->header();
    galva->name = QStringLiteral("bndParentGroupSakums");
    galva->addField(QStringLiteral("QRDBText1"), 0, 0.5, 24, 4, QStringLiteral("PARENT_CODE"))->font =
        rep::defaultFont(8, true);
    galva->addField(QStringLiteral("QRDBText2"), 25, 0.5, 80, 4, QStringLiteral("PARENT_NAME"))->font =
        rep::defaultFont(8, true);
    // The parent's own limit, looked up by the parent's key in Aprekinat; it is not the total of
    // the limits of the groups below it.
    rep::Element* pl = galva->addField(QStringLiteral("QRDBText9"), SkX[3], 0.5, SkPlatums[3], 4,
                                       QStringLiteral("ShParentAtlikums"), QStringLiteral("0.00"));
    pl->font = rep::defaultFont(8, true);
    pl->align = Qt::AlignRight;

    // A group has up to nine rows, one per kind, so its visible line belongs in the footer, where
    // the sums are complete. The group header has height 0 and only marks the start.
    rep::Band* gr = grupa->footer();
    gr->name = QStringLiteral("bndPreceGroupBeigas");
    grupa->header()->name = QStringLiteral("bndPreceGroupSakums");
    gr->addField(QStringLiteral("QRDBText3"), 0, 0.5, 24, 4, QStringLiteral("ARTIKULS"))->font =
        rep::defaultFont(8);
    gr->addField(QStringLiteral("QRDBText5"), 25, 0.5, 80, 4, QStringLiteral("PRECE"))->font =
        rep::defaultFont(8);
    SkaitluRinda(
        gr, QStringLiteral("QRDBText4_"), m_izrakst, m_atlik,
        [this] { return ReportSQL.field(u"ShMaxAtlikums").asDouble(); }, u"0", QStringLiteral("#0.00"),
        false);
    // Runs once per group line, and only a line that was really printed is recorded and counted.
    // The record and the total of limits therefore agree with what is on the page.
    gr->afterPrint = [this](bool printed) {
        if (!printed) return;
        const double limits = ReportSQL.field(u"ShMaxAtlikums").asDouble();
        Ierakstit({.parentKods = ReportSQL.field(u"PARENT_CODE").asString(),
                   .parentNosaukums = ReportSQL.field(u"PARENT_NAME").asString(),
                   .kods = ReportSQL.field(u"ARTIKULS").asString(),
                   .nosaukums = ReportSQL.field(u"PRECE").asString(),
                   .apgrozamiba = Apgrozamiba(m_atlik->value(), m_izrakst->value(), u"0"),
                   .realizets = m_izrakst->value(),
                   .atlikums = m_atlik->value(),
                   .limits = limits});
        // The limit is added once per group here rather than per row. A group with limit 500 and
        // rows of kinds 1, 3 and 6 adds 500, where a sum over its rows would give 1500.
        GrupuLimitiKopa += limits;
    };

    rep::Band* pb = vecaki->footer();
    pb->name = QStringLiteral("bndParentGrupasBeigas");
    SkaitluRinda(
        pb, QStringLiteral("QRDBText6_"), m_izrakstGrup, m_atlikGrup,
        [this] { return ReportSQL.field(u"ShParentAtlikums").asDouble(); }, u"0", QStringLiteral("#0.00"),
        true);
    // The parent's record carries only its stock and limit; parentRinda marks it apart from the
    // group records, which leave that flag unset.
    pb->afterPrint = [this](bool printed) {
        if (!printed) return;
        Ierakstit({.parentSumma = m_atlikGrup->value(),
                   .parentLimits = ReportSQL.field(u"ShParentAtlikums").asDouble(),
                   .parentRinda = true});
    };

    QRBand4->height = 6;
    rep::Element* kopa =
        QRBand4->addLabel(QStringLiteral("QRLabel10"), SkX[0] - 20, 1, 19, 4, QStringLiteral("Kopā :"));
    kopa->font = rep::defaultFont(8, true);
    kopa->font.setItalic(true);
    // The total is read through a lambda when the band asks for it, because GrupuLimitiKopa is
    // still 0 while the constructor runs and grows as group lines are printed.
    SkaitluRinda(
        QRBand4, QStringLiteral("QRExpr"), m_izrakst2, m_atlik2, [this] { return GrupuLimitiKopa; }, u"0.00",
        QStringLiteral("0.00"), true);
    // Moves the five number fields to the same top as the label beside them. This relies on
    // SkaitluRinda naming its elements with the given prefix and the suffixes 1 to 5.
    for (int i = 1; i <= 5; ++i)
        QRBand4->element(QStringLiteral("QRExpr%1").arg(i))->top = 1;
}

// Joins the department filter with the six goods filters. LasitRindas builds its own set without
// the department filter, which it applies to the document lines instead, so a new goods filter has
// to be added in both places.
db::Condition TPrPrecuGrupuLimiti::Atlase() const {
    db::Condition a;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PiegadatajuWhere, &PrecuWhere,
                                   &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        a.add(*c);
    return a;
}

// The balance base, asked again on every run, and the one department whose limits are shown.
void TPrPrecuGrupuLimiti::PirmsVaicajuma() {
    TPrGrupuLimitiAtskaite::PirmsVaicajuma();
    GrupuLimitiKopa = 0;
    db::Query akts(
        Savienojums(),
        QStringLiteral("SELECT FIRST 1 H.ISN, H.OPTIMIZETS, H.DATUMS FROM O_PRATL_PAV H WHERE H.DATUMS < "
                       ":DATPEC") +
            NodaluNosacijums(QStringLiteral("H.ISNODALA")) +
            ApstiprinasanasSaite(QStringLiteral("H.NEAPSTIPR")) + QStringLiteral(" ORDER BY H.DATUMS DESC"));
    NodaluWhere.bind(akts);
    // Here DATPEC is the day after the first day of the period, so an act dated on that first day
    // is still found. In LasitRindas the same parameter name means the day after the last day.
    akts.setParam(u"DATPEC", QDateTime(DatumsNo.addDays(1), QTime(0, 0)));
    // Set only for these two approval settings, so the test has to stay in step with the cases
    // where ApstiprinasanasSaite puts :APST into the statement.
    if (Apstiprinasana == 1 || Apstiprinasana == 2) akts.setParam(u"APST", QStringLiteral("T"));
    akts.open();
    // Three outcomes follow. Without an act the base stays at 1900, so movements count from then
    // on. With an optimized act and the user's consent, that act's date is the base for all goods.
    // Otherwise PecPrecem is set, and each goods item starts from its own latest act in each
    // department. The question is asked only when the act found is marked "T".
    PecPrecem = false;
    BazesDatums = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    if (!akts.eof()) {
        if (akts.field(1).asString() == QLatin1String("T") &&
            Jautat(TranslateLine(QStringLiteral("TPrApgrAtlikZurn"), QStringLiteral("QuickRep1BeforePrintQ1"),
                                 QStringLiteral("Vai izmantot optimizētos atlikumus ?"))))
            BazesDatums = akts.field(2).asDateTime();
        else
            PecPrecem = true;
    }
    // of several departments the first by key
    db::Query n(Savienojums(), QStringLiteral("SELECT FIRST 1 N_DEPART.ISN FROM N_DEPART WHERE 1 = 1") +
                                   NodaluNosacijums(QStringLiteral("N_DEPART.ISN")) +
                                   QStringLiteral(" ORDER BY N_DEPART.ISN"));
    NodaluWhere.bind(n);
    n.open();
    // One department's limits stand beside the stock of all chosen ones: with departments 4 and 7
    // chosen, the limits are those of 4. The key is 0 when no department matches.
    LimituNodala = n.eof() ? 0 : n.field(0).asInt();
}

namespace {

// The document lines that make a group's stock and sales, by kind (the FLAG of a row): the opening
// count (1), a count of the period's last day (2), receipts (3), sales before the period (5) and in
// it (6), returns from buyers (7) and to suppliers (9), transfers in (11) and out (13).
struct LimitaVeids {
    // The kind's number, then the tables of its lines and headers, the line column that points to
    // the header, and the header's department and date columns. The value is an expression over
    // the line alias L; the extra condition is either empty or begins with " AND ", as it is
    // appended to a finished WHERE.
    int karogs;
    const char* rindas;
    const char* galva;
    const char* saite;
    const char* nodala;
    const char* datums;
    const char* vertiba;
    const char* papildus;
    // Counts keep their approval mark in NEAPSTIPR and the other documents in NELEGALIZ; this
    // decides which column is tested.
    bool akts() const { return karogs <= 2; }
};
// The first entry must remain kind 1, since LasitRindas takes it by index to read the acts.
// Transfers appear twice, by receiving and by sending department, so one worth 100 between two
// chosen departments gives +100 and -100 and leaves the total unchanged.
const LimitaVeids limitaVeidi[] = {
    {1, "O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA", ""},
    {2, "O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA", ""},
    {3, "O_PRECE", "O_PAVADZ", "ISPAVADZ", "ISNODALA", "DAT_SANEM",
     "L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) / 100)", ""},
    {5, "O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA", ""},
    {6, "O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA", ""},
    {7, "O_ATGPRC", "O_ATGPAV", "ISATGPAV", "ISNODALA", "DATUMS",
     "L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100)", " AND H.FROM_WHAT = 1"},
    {9, "O_ATGPRC", "O_ATGPAV", "ISATGPAV", "ISNODALA", "DATUMS", "L.DAUDZUMS * L.IEP_CENA",
     " AND H.FROM_WHAT = 2"},
    {11, "O_PARPRC", "O_PARPAV", "ISPARVPAV", "ISNODALAUZ", "DATUMS", "L.CENA * L.DAUDZUMS", ""},
    {13, "O_PARPRC", "O_PARPAV", "ISPARVPAV", "ISNODALANO", "DATUMS", "L.CENA * L.DAUDZUMS", ""}};

} // namespace

// Builds the date condition of a kind for the column d. pecAkta is the subselect for the latest
// act, with its own %1 still open for the date before which to search. It is used only when
// PecPrecem is set and the kind is neither 2 nor 6, which is why LasitRindas may pass an empty
// text in the remaining cases.
QString TPrPrecuGrupuLimiti::Datumi(int karogs, const QString& d, const QString& pecAkta) const {
    switch (karogs) {
    case 1:
        return PecPrecem ? QStringLiteral("%1 = %2").arg(d, pecAkta.arg(QStringLiteral(":DATNO")))
                         : QStringLiteral("%1 = :PEDATLDAT").arg(d);
    case 2:
    case 6:
        // For a period of 1 to 31 March, DATPEC is 1 April: kind 2 takes only 31 March and kind 6
        // the whole month. The base date plays no part here.
        return QStringLiteral("%1 >= :%2 AND %1 < :DATPEC").arg(d, karogs == 2 ? "DATLIDZ" : "DATNO");
    case 5:
        // The comparison is strict, so movements dated the same as the act are left out. COALESCE
        // matters for goods without an act: comparing with NULL would drop all their lines, while
        // SENS, in 1800, lets them through.
        return PecPrecem ? QStringLiteral("%1 < :DATNO AND %1 > COALESCE(%2, :SENS)")
                               .arg(d, pecAkta.arg(QStringLiteral(":DATNO")))
                         : QStringLiteral("%1 > :PEDATLDAT AND %1 < :DATNO").arg(d);
    default:
        // up to and with DatumsLidz in both modes, as the sales of the period
        return PecPrecem ? QStringLiteral("%1 < :DATPEC AND %1 > COALESCE(%2, :SENS)")
                               .arg(d, pecAkta.arg(QStringLiteral(":DATLIDZ")))
                         : QStringLiteral("%1 > :PEDATLDAT AND %1 < :DATPEC").arg(d);
    }
}

QString TPrPrecuGrupuLimiti::BazesSql() const {
    QStringList selekti;
    for (const LimitaVeids& v : limitaVeidi) {
        const QString nodala = QStringLiteral("H.") + QLatin1String(v.nodala);
        // the latest act before a date (%1) of the line's department that lists its goods item
        const QString pedejaisAkts =
            QStringLiteral(
                "(SELECT MAX(A2.DATUMS) FROM O_PRATL_PAV A2 JOIN O_PRATL_PRC P2 ON P2.ISPRATLPAV = "
                "A2.ISN WHERE A2.ISNODALA = %1 AND P2.ISPRECE = L.ISPRECE AND A2.DATUMS < %2%3)")
                .arg(nodala, QStringLiteral("%1"), ApstiprinasanasSaite(QStringLiteral("A2.NEAPSTIPR")));
        // The inner joins drop lines whose goods or department card does not exist; pievienot
        // reproduces this by its lookups. The kind is selected as a constant, so every row of the
        // union says which part of the table it came from.
        selekti << QStringLiteral(
                       "SELECT N_KLPREC.ISPRGRUPA, SUM(L.DAUDZUMS) DAUDZUMS, SUM(%1) SUMMA, %2 "
                       "FLAG FROM %3 L JOIN %4 H ON H.ISN = L.%5 JOIN N_KLPREC ON L.ISPRECE = "
                       "N_KLPREC.ISN JOIN N_DEPART ON N_DEPART.ISN = %6 WHERE %7%8%9%10 GROUP BY 1")
                       .arg(QString::fromLatin1(v.vertiba))
                       .arg(v.karogs)
                       .arg(QString::fromLatin1(v.rindas), QString::fromLatin1(v.galva),
                            QString::fromLatin1(v.saite), nodala,
                            Datumi(v.karogs, QStringLiteral("H.") + QLatin1String(v.datums), pedejaisAkts),
                            AtlasesSaite(nodala),
                            ApstiprinasanasSaite(v.akts() ? QStringLiteral("H.NEAPSTIPR")
                                                          : QStringLiteral("H.NELEGALIZ")),
                            QString::fromLatin1(v.papildus));
    }
    // a row per group and kind, the groups' names joined to the sums
    return QStringLiteral(
               "SELECT N_PRGRUP.GNOS PRECE, N_PRGRUP.GRUPKOD ARTIKULS, X.ISPRGRUPA, N_PARENT.GRUPKOD "
               "PARENT_CODE, N_PARENT.GNOS PARENT_NAME, N_PRGRUP.ISPARENT, N_PARENT.ISN PARENT_ISN, "
               "X.DAUDZUMS, X.SUMMA, X.FLAG FROM (") +
           selekti.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") X") +
           GrupuSaites(QStringLiteral("X.ISPRGRUPA"));
}

// The statement's rows made here: each kind's lines summed per goods item and department (per goods
// item, department and day where its own latest act decides) without a card, the goods' groups, the
// departments and the groups in their printed order each read once and matched here. Joining every
// line to its goods and department cards, and above all looking up each line's latest act, made the
// engine's work several times the reading's.
void TPrPrecuGrupuLimiti::LasitRindas(std::vector<db::FieldDef>& lauki,
                                      std::vector<std::vector<db::Value>>& rindas) {
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Lasisana();
    ui::IProgress& gaita = QuickRep1.progress();
    // The upper bound is the midnight after the last day and is compared with "<", so documents
    // with any time on the last day are included.
    const QDateTime datNo(DatumsNo, QTime(0, 0)), datLidz(DatumsLidz, QTime(0, 0)),
        datPec(DatumsLidz.addDays(1), QTime(0, 0));

    // the chosen goods by key: their group
    db::Condition precuAtlase;
    for (const db::Condition* n : {&PrecuGrupuWhere, &PiegadatajuWhere, &PrecuWhere, &Papild1GrupuWhere,
                                   &Papild2GrupuWhere, &Papild3GrupuWhere})
        precuAtlase.add(*n);
    // Doubles as the goods filter: a line whose goods item is not in this map is not counted.
    // Goods without a group never enter it.
    QHash<int, int> precuGrupas;
    {
        db::Query g(c,
                    QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ISPRGRUPA FROM N_KLPREC WHERE "
                                   "N_KLPREC.ISPRGRUPA IS NOT NULL") +
                        // the goods' conditions name no department
                        precuAtlase.andSql(KrajumuKolonnas(QStringLiteral("N_KLPREC.ISNODALA"))),
                    tr);
        precuAtlase.bind(g);
        for (g.open(); !g.eof(); g.next()) {
            precuGrupas.insert(g.field(0).asInt(), g.field(1).asInt());
            gaita.tick();
        }
    }
    // All departments, without the user's choice, which each statement applies itself. The set
    // only confirms that a line's department exists.
    QSet<int> nodalas;
    {
        db::Query n(c, QStringLiteral("SELECT ISN FROM N_DEPART"), tr);
        for (n.open(); !n.eof(); n.next())
            nodalas.insert(n.field(0).asInt());
    }
    const GrupuSaraksts grupas = LasitGrupas();

    // the sums per group place and kind, in the printed order
    struct Summa {
        double daudzums = 0, summa = 0;
    };
    // Keyed by the group's place in the printed order, then by kind, so walking the map gives the
    // rows already sorted, such as (0, 1), (0, 6), (1, 3). The grouping of the bands depends on
    // this order; a hash would lose it.
    std::map<std::pair<int, int>, Summa> summas;
    // Adds one summed line to its group, or silently skips it if the goods item is not chosen, the
    // department is unknown or the group is absent from the list. The first line of a group and
    // kind creates the entry with zero sums.
    const auto pievienot = [&](int prece, int nodala, int karogs, double daudzums, double summa) {
        const auto g = precuGrupas.constFind(prece);
        if (g == precuGrupas.cend() || !nodalas.contains(nodala)) return;
        const auto v = grupas.vieta.constFind(*g);
        if (v == grupas.vieta.cend()) return;
        Summa& s = summas[{*v, karogs}];
        s.daudzums += daudzums;
        s.summa += summa;
    };
    const auto vaicajums = [&](const QString& sql) {
        auto q = std::make_unique<db::Query>(c, sql, tr);
        NodaluWhere.bind(*q);
        const std::pair<const char16_t*, db::Value> vertibas[] = {
            {u"DIENA_NULLE", QDateTime(core::zeroDate(), QTime(0, 0))},
            {u"DATNO", datNo},
            {u"DATLIDZ", datLidz},
            {u"DATPEC", datPec},
            {u"PEDATLDAT", BazesDatums},
            {u"APST", QStringLiteral("T")}};
        // Each statement names only some of these parameters, so those it does not contain are
        // passed over.
        for (const auto& [nosaukums, vertiba] : vertibas)
            if (const int i = q->paramIndex(nosaukums); i >= 0) q->setParam(i, vertiba);
        q->open();
        return q;
    };
    // a kind's lines per goods item and department, with the day where `dienas` (as day numbers)
    const auto rindasSql = [&](const LimitaVeids& v, const QString& datumi, bool dienas) {
        // Result columns are goods item, department, quantity, value and, only with `dienas`, the
        // day number as field 4. The day must then be part of the grouping, otherwise lines before
        // and after an act would merge into one sum and could no longer be told apart.
        const QString nodala = QStringLiteral("H.") + QLatin1String(v.nodala);
        return QStringLiteral("SELECT L.ISPRECE, %1, SUM(L.DAUDZUMS), SUM(%2)%3 FROM %4 L JOIN %5 H ON H.ISN "
                              "= L.%6 WHERE %7%8%9%10 GROUP BY 1, 2%11")
            .arg(nodala, QString::fromLatin1(v.vertiba),
                 dienas ? QStringLiteral(", ") + DienasNumurs(QStringLiteral("H.") + QLatin1String(v.datums))
                        : QString(),
                 QString::fromLatin1(v.rindas), QString::fromLatin1(v.galva), QString::fromLatin1(v.saite),
                 datumi, NodaluNosacijums(nodala),
                 ApstiprinasanasSaite(v.akts() ? QStringLiteral("H.NEAPSTIPR")
                                               : QStringLiteral("H.NELEGALIZ")))
            .arg(QString::fromLatin1(v.papildus), dienas ? QStringLiteral(", 5") : QString());
    };

    // per goods item: the day of each goods item's latest act in a department before the period and
    // before its last day, from one read of the acts (the opening counts among them)
    using Atslega = QPair<int, int>; // goods item, department
    // Latest act day per goods item and department: aktsNo before the first day of the period,
    // aktsLidz before its last day. A missing entry means there is no such act.
    QHash<Atslega, double> aktsNo, aktsLidz;
    struct AktaRinda {
        int prece, nodala;
        double daudzums, summa, diena;
    };
    std::vector<AktaRinda> akti;
    const double dienaNo = core::dayNumber(datNo), dienaLidz = core::dayNumber(datLidz),
                 sens = core::dayNumber(QDate(1800, 1, 1));
    if (PecPrecem) {
        const LimitaVeids& v = limitaVeidi[0];
        // One read must serve both bounds, so it goes up to the later of the two dates, even if
        // the period is given back to front.
        const auto q = vaicajums(rindasSql(
            v, QStringLiteral("H.DATUMS < :%1").arg(DatumsLidz < DatumsNo ? "DATNO" : "DATLIDZ"), true));
        for (; !q->eof(); q->next()) {
            const AktaRinda a{q->field(0).asInt(), q->field(1).asInt(), q->field(2).asDouble(),
                              q->field(3).asDouble(), q->field(4).asDouble()};
            // With acts on days 100 and 120, a period starting on day 110 and ending on day 140
            // gives 100 in aktsNo and 120 in aktsLidz.
            for (auto [robeza, karte] : {std::pair{dienaNo, &aktsNo}, std::pair{dienaLidz, &aktsLidz}})
                if (a.diena < robeza) {
                    auto i = karte->find({a.prece, a.nodala});
                    if (i == karte->end())
                        karte->insert({a.prece, a.nodala}, a.diena);
                    else if (*i < a.diena)
                        *i = a.diena;
                }
            akti.push_back(a);
            gaita.tick();
        }
        // A second pass is needed because the latest act is known only after all are read. Just
        // the acts of that day become the opening count: in the example 100 counts and 120 does
        // not. Comparing doubles with == is exact here, as the map holds a copy of the same value.
        for (const AktaRinda& a : akti)
            if (aktsNo.value({a.prece, a.nodala}, sens - 1) == a.diena)
                pievienot(a.prece, a.nodala, 1, a.daudzums, a.summa);
    }

    for (const LimitaVeids& v : limitaVeidi) {
        // per goods item the opening counts are read with the acts
        if (PecPrecem && v.karogs == 1) continue;
        const QString d = QStringLiteral("H.") + QLatin1String(v.datums);
        // per goods item a line before the period (sales), or before its end (the rest), counts after
        // its own latest act: the day decides, read with the line
        const bool pecAkta = PecPrecem && v.karogs != 2 && v.karogs != 6;
        // The statement takes every line up to the end date; the start, which differs per goods
        // item, is cut below.
        const QString datumi = pecAkta ? QStringLiteral("%1 < :%2").arg(d, v.karogs == 5 ? "DATNO" : "DATPEC")
                                       : Datumi(v.karogs, d, {});
        // Sales before the period are measured from the act before its first day, the other kinds
        // from the act before its last day.
        const QHash<Atslega, double>& robezas = v.karogs == 5 ? aktsNo : aktsLidz;
        const auto q = vaicajums(rindasSql(v, datumi, pecAkta));
        for (; !q->eof(); q->next()) {
            const int prece = q->field(0).asInt(), nodala = q->field(1).asInt();
            // Mirrors the strict comparison in Datumi: with an act on day 100, a line of day 100
            // is skipped and one of day 101 counts. Without an act the bound is 1800. Field 4
            // exists only when pecAkta is true, so that test has to come first.
            if (pecAkta && q->field(4).asDouble() <= robezas.value({prece, nodala}, sens)) {
                gaita.tick();
                continue;
            }
            pievienot(prece, nodala, v.karogs, q->field(2).asDouble(), q->field(3).asDouble());
            gaita.tick();
        }
    }

    // Names, types and the values appended below must keep the same order as the columns of
    // BazesSql.
    const QStringList vardi{QStringLiteral("PRECE"),       QStringLiteral("ARTIKULS"),
                            QStringLiteral("ISPRGRUPA"),   QStringLiteral("PARENT_CODE"),
                            QStringLiteral("PARENT_NAME"), QStringLiteral("ISPARENT"),
                            QStringLiteral("PARENT_ISN"),  QStringLiteral("DAUDZUMS"),
                            QStringLiteral("SUMMA"),       QStringLiteral("FLAG")};
    const db::FieldType veidi[] = {db::FieldType::Text,    db::FieldType::Text, db::FieldType::Integer,
                                   db::FieldType::Text,    db::FieldType::Text, db::FieldType::Integer,
                                   db::FieldType::Integer, db::FieldType::Real, db::FieldType::Real,
                                   db::FieldType::Integer};
    for (qsizetype i = 0; i < vardi.size(); ++i)
        lauki.push_back({vardi[i], veidi[i]});
    rindas.reserve(summas.size());
    for (const auto& [atslega, s] : summas) {
        // The group's row is copied, since several kinds can share it. It supplies the first seven
        // columns, and the quantity, value and kind complete the ten.
        std::vector<db::Value> r = grupas.rindas[size_t(atslega.first)];
        r.emplace_back(s.daudzums);
        r.emplace_back(s.summa);
        r.emplace_back(atslega.second);
        rindas.push_back(std::move(r));
    }
}

// Datumi names :SENS in one mode and :PEDATLDAT in the other, never both, so only the matching one
// is set. The 1800 date has to equal `sens` in LasitRindas.
void TPrPrecuGrupuLimiti::Parametri() {
    TPrGrupuLimitiAtskaite::Parametri();
    if (PecPrecem)
        ReportSQL.setParam(QStringLiteral("SENS"), QDateTime(QDate(1800, 1, 1), QTime(0, 0)));
    else
        ReportSQL.setParam(QStringLiteral("PEDATLDAT"), BazesDatums);
}

void TPrPrecuGrupuLimiti::Sagatavot() {
    TPrGrupuLimitiAtskaite::Sagatavot();
    // The total grows while printing, so preparing the report again without this reset would add
    // the limits a second time.
    GrupuLimitiKopa = 0;
}

// Runs for each row. Both limits depend only on the group, its parent and LimituNodala, so they
// are equal on all rows of a group and can be read from any of them.
void TPrPrecuGrupuLimiti::Aprekinat(db::DataSet& ds) {
    ds.field(u"ShMaxAtlikums")
        .setValue(GrupasLimits(LimitaTeksts(ds.field(u"ISPRGRUPA").asInt()), LimituNodala));
    ds.field(u"ShParentAtlikums")
        .setValue(GrupasLimits(LimitaTeksts(ds.field(u"PARENT_ISN").asInt()), LimituNodala));
    const double summa = ds.field(u"SUMMA").asDouble();
    double atlikums = 0, izrakstits = 0;
    // Sales of the period count twice, as stock going out and as sales. An opening count of 1000,
    // receipts of 300 and sales of 400 give a stock of 900 and sales of 400. Kind 2 falls to the
    // default and changes neither figure, though its row still makes the group appear.
    switch (ds.field(u"FLAG").asInt()) {
    case 1:
    case 3:
    case 9:
    case 11:
        atlikums = summa;
        break;
    case 5:
    case 7:
    case 13:
        atlikums = -summa;
        break;
    case 6:
        atlikums = -summa;
        izrakstits = summa;
        break;
    default:
        break;
    }
    ds.field(u"S_BEIG_ATLIK").setValue(atlikums);
    ds.field(u"S_IZRAKST").setValue(izrakstits);
}
