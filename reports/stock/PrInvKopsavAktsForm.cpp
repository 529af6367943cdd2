/*
 * Summarises an inventory act by goods group: what was sold since the previous act, what is short,
 * and each group's share of both. The query gives the counted quantities, and the first calculated
 * row loads the book balances, turnover, purchase sums and sales into hashes for the whole act.
 * Aprekinat then values each row from those hashes. Sagatavot runs through all rows once for the
 * grand totals, since the group lines need them for their percentages before the report has
 * reached its end. The detail band has no height, so only group footers and the total line are
 * visible.
 */
#include "reports/stock/PrInvKopsavAktsForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/stock/Cenas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"

#include <QDateTime>
#include <cmath>

namespace {

// Decides the wording of captions only. Price kind 5 has a wording of its own and is tested before
// this is asked.
bool arPvn(int cenuTips) {
    return cenuTips == 2 || cenuTips == 4;
}

} // namespace

TPrInvKopsavAkts::TPrInvKopsavAkts(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvKopsavAkts"),
                         QStringLiteral("INVENTARIZĀCIJAS KOPSAVILKUMS"), false) {
    QuickRep1.printIfEmpty = false;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    QRBand5->addLabel(QStringLiteral("lbNodala"), 0, 9, 16, 4, QStringLiteral("Nodaļa :"));
    m_nodala = QRBand5->addLabel(QStringLiteral("shNodalas"), 16, 9, 94, 4, {});
    m_nodala->font = rep::defaultFont(8, true);
    m_cenuVeids = QRBand5->addLabel(QStringLiteral("lbCenuVeids"), 115, 9, 75, 4, {});
    m_cenuVeids->align = Qt::AlignRight;

    // the selection lines in their order, without departments
    double y = 0;
    for (const char* e : {"PrecuGrupuAtlase", "Papild1GrupuAtlase", "Papild2GrupuAtlase",
                          "Papild3GrupuAtlase", "PrecuAtlase"}) {
        const QString v = QString::fromLatin1(e);
        QuickRep1.element(v)->top = y;
        QuickRep1.element(v + QStringLiteral("Teksts"))->top = y;
        QuickRep1.element(v)->width = 90;
        y += 4.5;
    }
    for (const char* e : {"NodaluAtlase", "NodaluAtlaseTeksts"})
        QuickRep1.element(QString::fromLatin1(e))->enabled = false;
    rep::Element* optimizets = QRBand1->addLabel(QStringLiteral("lbOptimizets"), 138, 0, 52, 4,
                                                 QStringLiteral("Ar optimizētajiem atlikumiem"));
    optimizets->align = Qt::AlignRight;
    optimizets->font = rep::defaultFont(8, true);
    // Five selection lines of 4.5 each bring y to 22.5, so the band becomes 23.5 high.
    QRBand1->height = y + 1;

    for (const char* f :
         {"PardSumma", "IztrukumsDaudzums", "IztrukumsSumma", "IztrukumsProc", "RealizacijaProc"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    struct Kolonna {
        const char* nosaukums;
        const char* teksts;
        double left, width;
    };
    const Kolonna kolonnas[] = {{"lbNrPK", "Nr. P.K", 0, 12},
                                {"lbGrupa", "Zovade grupa", 13, 62},
                                {"shPardotsLabel", "", 76, 38},
                                {"lbIztrukums", "Iztrūkums Vid.iepirkuma cenās bez PVN)", 115, 28},
                                {"lbIztrProc", "Iztrūkuma % no kopējā", 144, 22},
                                {"lbRealizProc", "Realizcijas % no kopējā", 167, 23}};
    QRBand3->height = 14;
    for (const Kolonna& k : kolonnas) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(k.nosaukums), k.left, 1, k.width, 12,
                                            QString::fromUtf8(k.teksts));
        e->font = rep::defaultFont(8, true);
        e->stretch = true;
        // Columns from 76 on hold figures. Their left edges and widths are repeated in the group
        // footer and the total line below, so they have to be changed together.
        e->align = k.left >= 76 ? Qt::AlignRight : Qt::AlignLeft;
    }
    // Kept for later, because the caption carries the sales period, which is known only once the
    // act's first row has been read.
    m_pardotsVirsraksts = QuickRep1.element(QStringLiteral("shPardotsLabel"));

    // no line per goods item: the detail band takes no room, its rows go to the spreadsheet
    QRBand2->height = 0;
    // A change of ISPRGRUPA closes a group, so the rows must arrive group by group; OrderBy starts
    // with the group name for that reason.
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISPRGRUPA")}, 0, 5);
    g->header()->name = QStringLiteral("bndGrupHead");
    rep::Band* beigas = g->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    rep::Element* nr = beigas->addLabel(QStringLiteral("ShNrPk"), 0, 0.5, 12, 4, {});
    nr->align = Qt::AlignRight;
    nr->onPrint = [this](QString& t) { t = QString::number(m_grupa); };
    beigas->addField(QStringLiteral("QRDBText1"), 13, 0.5, 62, 4, QStringLiteral("GRUPA"));
    // Turns a member of Lauki into a reader for the current row. The member is passed, not the
    // column position, because positions are looked up anew in each run while these readers are
    // built once.
    const auto lauks = [this](int Lauki::*f) { return [this, f] { return Skaitlis(f); }; };
    rep::Sum* grupasPardots = QuickRep1.addSum(QStringLiteral("GrupasPardots"), lauks(&Lauki::pardSumma), g);
    rep::Sum* grupasIztrukums =
        QuickRep1.addSum(QStringLiteral("GrupasIztrukums"), lauks(&Lauki::iztrSumma), g);
    beigas->addSum(QStringLiteral("QRExpr1"), 76, 0.5, 38, 4, grupasPardots, QStringLiteral("#0.000"))
        ->align = Qt::AlignRight;
    beigas->addSum(QStringLiteral("QRExpr2"), 115, 0.5, 28, 4, grupasIztrukums, QStringLiteral("#0.00"))
        ->align = Qt::AlignRight;
    rep::Element* iztrProc = beigas->addLabel(QStringLiteral("QRLabel7"), 144, 0.5, 22, 4, {});
    iztrProc->align = Qt::AlignRight;
    // The group's sum is read when the footer prints, while the divisor is the total worked out
    // beforehand in Sagatavot. A group short by 25 out of 200 shows 12.5.
    iztrProc->onPrint = [this, grupasIztrukums](QString& t) {
        t = Procenti(grupasIztrukums->value(), m_iztrukums);
    };
    rep::Element* realizProc = beigas->addLabel(QStringLiteral("QRLabel8"), 167, 0.5, 23, 4, {});
    realizProc->align = Qt::AlignRight;
    realizProc->onPrint = [this, grupasPardots](QString& t) {
        t = Procenti(grupasPardots->value(), m_pardots);
    };
    for (rep::Element* e : {nr, iztrProc, realizProc})
        e->font = rep::defaultFont(8);
    // The number moves on only after the footer has printed, so rows exported while a group is
    // still open carry that group's number.
    beigas->afterPrint = [this](bool printed) {
        if (printed) ++m_grupa;
    };

    // Without a group argument these sums run over the whole report.
    rep::Sum* pardots = QuickRep1.addSum(QStringLiteral("KopaPardots"), lauks(&Lauki::pardSumma));
    rep::Sum* iztrukums = QuickRep1.addSum(QStringLiteral("KopaIztrukums"), lauks(&Lauki::iztrSumma));
    QRBand4->addSum(QStringLiteral("QRExpr3"), 76, 1, 38, 4, pardots, QStringLiteral("#0.000"))->align =
        Qt::AlignRight;
    QRBand4->addSum(QStringLiteral("QRExpr4"), 115, 1, 28, 4, iztrukums, QStringLiteral("#0.00"))->align =
        Qt::AlignRight;
    rep::Element* attieciba = QRBand4->addLabel(QStringLiteral("QRExpr5"), 144, 1, 22, 4, {});
    attieciba->align = Qt::AlignRight;
    // This is the total shortage as a percentage of the total sold, not a share like the figures
    // above it: 5 short against 400 sold gives 1.25. If either total is 0, a plain zero is
    // printed.
    attieciba->onPrint = [pardots, iztrukums](QString& t) {
        t = pardots->value() != 0 && iztrukums->value() != 0
                ? core::formatFloat(u"0.000", iztrukums->value() / pardots->value() * 100) +
                      QStringLiteral(" %")
                : QStringLiteral("0.00");
    };
    for (const char* e : {"QRExpr3", "QRExpr4", "QRExpr5"})
        QuickRep1.element(QString::fromLatin1(e))->font = rep::defaultFont(8, true);
}

QString TPrInvKopsavAkts::Procenti(double dala, double kopa) {
    // A zero total gives empty text, not a division by zero. A surplus group in an act that is
    // short overall gets a negative share.
    return kopa == 0 ? QString() : core::formatFloat(u"0.0000", dala / kopa * 100);
}

std::vector<const db::Condition*> TPrInvKopsavAkts::Nosacijumi() const {
    // Departments are not offered as a condition, because the department is taken from the act
    // itself.
    return {&PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// A goods item without a group is summed under an empty group.
QString TPrInvKopsavAkts::BazesSql() const {
    // The value expression uses the short aliases L and K, which are swapped for the table names
    // of this query by plain text replacement. Both inserted names end in "C.", so the second pass
    // does not alter what the first one put in.
    QString vertiba = InvSalidzinasana::AktaVertiba(CenuTips);
    vertiba.replace(QLatin1String("L."), QLatin1String("O_PRATL_PRC."))
        .replace(QLatin1String("K."), QLatin1String("N_KLPREC."));
    return QStringLiteral(
               "SELECT N_PRGRUP.GNOS GRUPA, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.ISPRECE, "
               "SUM(O_PRATL_PRC.DAUDZUMS) FAKT_DAUDZUMS, SUM(%1) SUMMA, %2 DIENA, "
               "N_KLPREC.ISPRGRUPA, N_KLPREC.ARTIKULS FROM O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PAV.ISN "
               "= O_PRATL_PRC.ISPRATLPAV JOIN N_KLPREC ON O_PRATL_PRC.ISPRECE = N_KLPREC.ISN LEFT JOIN "
               "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1")
               .arg(vertiba, DienasNumurs(QStringLiteral("O_PRATL_PAV.DATUMS"))) +
           InvSalidzinasana::AktaNosacijums(AktaNr);
}

// The requested sort order is ignored, because the group footers depend on the rows being sorted
// by group first. DIENA needs no grouping entry of its own, being derived from DATUMS.
QString TPrInvKopsavAkts::OrderBy(int) const {
    return QStringLiteral(
        " GROUP BY N_PRGRUP.GNOS, O_PRATL_PAV.ISNODALA, O_PRATL_PRC.ISPRECE, O_PRATL_PAV.DATUMS, "
        "N_KLPREC.ISPRGRUPA, N_KLPREC.ARTIKULS, N_KLPREC.GNOS ORDER BY N_PRGRUP.GNOS, N_KLPREC.GNOS, "
        "O_PRATL_PRC.ISPRECE, O_PRATL_PAV.ISNODALA");
}

void TPrInvKopsavAkts::Parametri() {
    const db::Params akts = InvSalidzinasana::AktaParametri(AktaNr, DatumsNo, DatumsLidz);
    for (const auto& [n, v] : akts.items())
        ReportSQL.setParam(n, v);
    ReportSQL.setParam(QStringLiteral("DIENA_NULLE"), QDateTime(core::zeroDate(), QTime(0, 0)));
    // Clearing the flag makes the next calculated row load the book data again. The column
    // positions go back to -1 as well, so they are looked up in the newly opened result.
    m_sagatavots = false;
    m_lauki = {};
    m_summas.clear();
    m_atlikumi.clear();
    m_apgrozijums.clear();
    m_realizacija.clear();
    m_cenuVeids->caption = CenuTips == 5     ? QStringLiteral("Pirmajā jaunajā iep.cenā")
                           : arPvn(CenuTips) ? QStringLiteral("Vid.Iepirkuma cenās ar PVN")
                                             : QStringLiteral("Vid.Iepirkuma cenās bez PVN");
}

// The first row names the department and the act date of all book data; the sales period runs
// from the day after the previous act (else from the caller's start) to the act date.
void TPrInvKopsavAkts::SagatavotGramatvedibu(db::DataSet& ds) {
    m_sagatavots = true;
    const int d = ds.field(u"ISNODALA").asInt();
    // the act date as a day number: a date-time per row costs a time-zone lookup
    const QDate a = core::dateFromDayNumber(ds.field(u"DIENA").asDouble());
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Lasisana();
    // The previous act marks where the sales period begins; the date 1 January 1900 is returned
    // when there is none.
    const QDate p = InvSalidzinasana::IepriekshejaAkta(c, tr, d, a);
    m_summas = InvSalidzinasana::KopsavilkumaSummas(c, tr, d, p, a, CenuTips);
    // Balances are asked for the day before the act, and the act day's own turnover is read
    // separately. Aprekinat adds the two, so neither date can be moved alone.
    m_atlikumi = InvSalidzinasana::NodalasAtlikumi(c, tr, d, a.addDays(-1));
    m_apgrozijums = InvSalidzinasana::DienasApgrozijums(c, tr, d, a);
    // A previous act on 31 March starts the period on 1 April; without one, the DatumsNo already
    // set stays. Both report dates have to be settled before the sales are read and the column
    // caption is built, as both use them.
    if (p != QDate(1900, 1, 1)) DatumsNo = p.addDays(1);
    DatumsLidz = a;
    m_realizacija = InvSalidzinasana::Realizacijas(c, tr, d, DatumsNo, DatumsLidz, CenuTips);
    m_nodala->caption =
        db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :N"), {{"N", d}});
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrGrupuSummasPaNodalam"), QStringLiteral("QuickRep1BeforePrintH1"),
                      QStringLiteral("INVENTARIZĀCIJAS KOPSAVILKUMS UZ")) +
        QLatin1Char(' ') + a.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("(IESKAITOT)");
    const QString pardots = CenuTips == 5     ? QStringLiteral("Pārdotais pirmajā jaunajā iep. cenā ")
                            : arPvn(CenuTips) ? QStringLiteral("Pārdotais Vidējās iep. cenās ar PVN ")
                                              : QStringLiteral("Pārdotais Vidējās iep. cenās bez PVN ");
    m_pardotsVirsraksts->caption = pardots + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) +
                                   QLatin1Char('-') + DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
}

const TPrInvKopsavAkts::Lauki& TPrInvKopsavAkts::RezultataLauki() {
    // A position of -1 means not looked up yet. The initialisers below follow the order in which
    // Lauki declares its members, so a new member must take the same place in both.
    if (m_lauki.prece < 0) {
        const auto i = [this](const char16_t* nosaukums) { return ReportSQL.field(nosaukums).index(); };
        m_lauki = {i(u"ISPRECE"),        i(u"ISNODALA"),  i(u"FAKT_DAUDZUMS"),
                   i(u"SUMMA"),          i(u"PardSumma"), i(u"IztrukumsDaudzums"),
                   i(u"IztrukumsSumma"), i(u"ARTIKULS"),  i(u"GRUPA")};
    }
    return m_lauki;
}

void TPrInvKopsavAkts::Aprekinat(db::DataSet& ds) {
    if (!m_sagatavots) SagatavotGramatvedibu(ds);
    const Lauki& l = RezultataLauki();
    const int prece = ds.field(l.prece).asInt();
    const double q = ds.field(l.fakts).asDouble();
    // The unit value is sought in turn from the act's own sum, the purchase sums, the last
    // purchase price and, further down, the sales. Each source is tried only while the value is
    // still 0. Quantities up to 0.00001 count as zero, so that rounding residue is not used as a
    // divisor.
    double u = 0;
    if (std::fabs(q) > 0.00001) u = ds.field(l.summa).asDouble() / q;
    // A counted line whose sum is 0 also gets here, not just one with no quantity.
    if (u == 0) {
        const InvSalidzinasana::IepSumma s = m_summas.value(prece);
        // The absolute value keeps the price positive when quantity and sum differ in sign.
        if (std::fabs(s.daudzums) > 0.00001)
            u = std::fabs(s.bezPvn / s.daudzums);
        else
            u = PedejaIepirkumaCena(Savienojums(), prece, ds.field(l.nodala).asInt(),
                                    QStringLiteral("CENA*(1+ATLAIDE/100)"), QStringLiteral("CENA"),
                                    DatumsLidz);
    }
    const auto r = m_realizacija.constFind(prece);
    if (r != m_realizacija.cend()) {
        // Last resort: the average value per unit sold. It is reached only for goods that have
        // sales in the period.
        if (u == 0 && std::fabs(r->daudzums) > 0.00001) u = r->summa / r->daudzums;
        // Sales are revalued at the row's unit value so that they compare with the shortage: 4
        // units recorded at 10.00 become 9.60 at a unit value of 2.40. The recorded sum is used
        // only when no unit value was found.
        ds.field(l.pardSumma).setValue(u == 0 ? r->summa : r->daudzums * u);
    }
    // The book balance at the end of the act day. With 40 the day before and a turnover of -5 it
    // is 35; if 32 were counted, 3 are short, worth 7.20 at 2.40. Counting 36 gives -1, a surplus.
    const double b = m_atlikumi.value(prece) + m_apgrozijums.value(prece);
    ds.field(l.iztrDaudz).setValue(b - q);
    // Rounded row by row, so the group and grand totals add up the rounded values.
    ds.field(l.iztrSumma).setValue(core::roundHalfEven((b - q) * u, 3));
}

// Both totals before the first page, from the same row values that print.
void TPrInvKopsavAkts::Sagatavot() {
    // The base step comes first, because the loop below needs the opened query.
    TPrKrajumuAtskaite::Sagatavot();
    m_grupa = 1;
    m_pardots = m_iztrukums = 0;
    if (!ReportSQL.active()) return;
    // Reading the rows here also loads the book data, so the title and captions that depend on the
    // act are filled in before printing starts.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        m_pardots += Skaitlis(&Lauki::pardSumma);
        m_iztrukums += Skaitlis(&Lauki::iztrSumma);
    }
    // Back to the first row, or printing would begin at the end of the data.
    ReportSQL.first();
}

void TPrInvKopsavAkts::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("NR_PK"), 3);
    for (const char* k : {"ARTIKULS", "GRUPA"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"PARDOTS", "IZTRUKUMS", "IZTR_PROC", "REALIZPROC", "IZTR_DAUDZ"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

// The goods item's shares of the total shortage and of the total sold, as the group lines give
// them per group.
void TPrInvKopsavAkts::EksportaRinda(TExcelExport& e) {
    const auto skaitlis = [](double v) { return QString::number(v, 'g', 15); };
    const double pardots = Skaitlis(&Lauki::pardSumma);
    const double iztrukums = Skaitlis(&Lauki::iztrSumma);
    // This is the group's number, so goods of the same group share it.
    e.SetValue(QStringLiteral("NR_PK"), QString::number(m_grupa));
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(RezultataLauki().artikuls).asString());
    e.SetValue(QStringLiteral("GRUPA"), ReportSQL.field(RezultataLauki().grupa).asString());
    e.SetValue(QStringLiteral("PARDOTS"), skaitlis(pardots));
    e.SetValue(QStringLiteral("IZTRUKUMS"), skaitlis(iztrukums));
    // A zero total is exported as 0, where the printed percentage would be empty text.
    e.SetValue(QStringLiteral("IZTR_PROC"), skaitlis(m_iztrukums == 0 ? 0 : iztrukums / m_iztrukums * 100));
    e.SetValue(QStringLiteral("REALIZPROC"), skaitlis(m_pardots == 0 ? 0 : pardots / m_pardots * 100));
    e.SetValue(QStringLiteral("IZTR_DAUDZ"), skaitlis(Skaitlis(&Lauki::iztrDaudz)));
}
