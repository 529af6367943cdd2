/*
 * Lists the goods sold in a period with quantity, gross weight, amounts and average prices, either
 * in a section per client or by goods item alone. The constructor lays out the bands and client
 * sums once. Opcija stores the two run choices, and PirmsVaicajuma, BazesSql and OrderBy each read
 * AtskaitesVeids, so title, group bands, SELECT list and GROUP BY have to change together. Export
 * rows come in two kinds, goods lines and client totals, told apart in EksportaRinda by
 * m_klientaKopa, which the client footer raises around its own export call.
 */
#include "reports/goods/PrRealizDaudzSvarsSumForm.h"

#include "common/data/Valodas.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Columns.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

// The order of the steps matters: the calculated fields are added before the columns that show
// them, and the columns before the client footer, which copies the position and width of the
// totals that addColumns creates in QRBand4.
TPrRealizDaudzSvarsSum::TPrRealizDaudzSvarsSum(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrRealizDaudzSvarsSum"),
                  QStringLiteral("REALIZĀCIJA PAR PRECĒM AR DAUDZUMU UN SVARU")) {
    QuickRep1.page.landscape = true;
    EksportsArTuksu = true;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
    QRBand5->addLabel(QStringLiteral("QRLabelStatuss"), 0, 4, 20, 4, QStringLiteral("Statuss :"));
    QRBand5->addLabel(QStringLiteral("shKartinaStatuss"), 21, 4, 100, 4, QStringLiteral("Visas"));

    // the selection captions of this form: departments in short, client groups and agents besides
    QRBand1->element(QStringLiteral("NodaluAtlaseTeksts"))->caption = QStringLiteral("Nodaļa :");
    QRBand1->element(QStringLiteral("NodaluAtlase"))->caption = QStringLiteral("Nodaļas...");
    // The two extra caption lines are appended below whatever QRBand1 already holds. Each is 4
    // high with a step of 4.5, so the band grows by 9 in all.
    double y = QRBand1->height;
    for (const auto& [vards, teksts] :
         {std::pair{"KlientuGrupuAtlase", "Klientu grupa(-s) :"}, {"AgentuAtlase", "Aģents(i):"}}) {
        QRBand1->addLabel(QString::fromLatin1(vards) + QStringLiteral("Teksts"), 0, y, 45, 4,
                          QString::fromUtf8(teksts));
        QRBand1->addLabel(QString::fromLatin1(vards), 46, y, 144, 4, {})->font = rep::defaultFont(8, true);
        y += 4.5;
    }
    QRBand1->height = y;

    // These two fields are not in the SELECT list. The handler below fills them, and the column
    // table and EksportaRinda read them by the same names.
    for (const char* f : {"VidCena", "VidCenaBezPVN"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    // The average divides the summed amount by the summed quantity, so it is weighted by quantity:
    // 10 pieces for 20.00 and 30 pieces for 120.00 give 140 / 40 = 3.50, not the plain mean of
    // 2.00 and 4.00.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const double daudz = ds.field(u"DAUDZUMS").asDouble();
        // Sales and returns may cancel out to a quantity of zero. Both prices are then cleared to
        // null instead of dividing by zero, while the amounts of the line stay as they are.
        if (daudz == 0) {
            ds.field(u"VidCena").clear();
            ds.field(u"VidCenaBezPVN").clear();
            return;
        }
        ds.field(u"VidCena").setValue(ds.field(u"KOP_SUMMA").asDouble() / daudz);
        ds.field(u"VidCenaBezPVN").setValue(ds.field(u"KOP_BEZPVN").asDouble() / daudz);
    };
    const QString cena = QStringLiteral("0.0000"), daudzums = QStringLiteral("0.000");
    // The two price columns have no sum on purpose, since adding up averages gives no meaningful
    // figure. The sum names given here are looked up again in QRBand4 when the client footer is
    // built.
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = "Artikuls", .field = "ARTIKULS", .width = 25},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 72, .stretch = true},
                     {.caption = "Vidējā pārd. cena bez PVN",
                      .field = "VidCenaBezPVN",
                      .width = 22,
                      .align = Qt::AlignRight,
                      .mask = cena},
                     {.caption = "Vidējā pārd. cena ar PVN",
                      .field = "VidCena",
                      .width = 22,
                      .align = Qt::AlignRight,
                      .mask = cena},
                     {.caption = "Daudzums",
                      .field = "DAUDZUMS",
                      .width = 22,
                      .align = Qt::AlignRight,
                      .mask = daudzums,
                      .sum = "KopaDaudzums",
                      .sumMask = "#0.000"},
                     {.caption = "Brutto svars",
                      .field = "BRUTO_SVARS",
                      .width = 22,
                      .align = Qt::AlignRight,
                      .mask = daudzums,
                      .sum = "KopaSvars",
                      .sumMask = "#0.000"},
                     {.caption = "Summa bez PVN",
                      .field = "KOP_BEZPVN",
                      .width = 28,
                      .align = Qt::AlignRight,
                      .mask = daudzums,
                      .sum = "KopaBezPVN",
                      .sumMask = "#0.00"},
                     {.caption = "Summa ar PVN",
                      .field = "KOP_SUMMA",
                      .width = 28,
                      .align = Qt::AlignRight,
                      .mask = daudzums,
                      .sum = "KopaArPVN",
                      .sumMask = "#0.00"}});
    QRBand3->height = 10;
    // Caption elements are found by the field name followed by "Caption", so renaming a price
    // field in the table above means renaming it here too; a caption that is not found is skipped.
    for (rep::Element* e : {QRBand3->element(QStringLiteral("VidCenaBezPVNCaption")),
                            QRBand3->element(QStringLiteral("VidCenaCaption"))})
        if (e) e->stretch = true;

    // A new section starts when KLIENTS changes, which works only while the rows come sorted by
    // client, as OrderBy does for AtskaitesVeids 1. The key is the client's name, so two clients
    // with the same name share one section.
    m_grupa = QuickRep1.addGroup(QStringLiteral("bndGrupHead"), QStringList{QStringLiteral("KLIENTS")}, 1, 5);
    m_grupa->footer()->name = QStringLiteral("GrupasBeigas");
    // The four sums belong to the group and so cover one client's lines. Both the footer and the
    // total row in EksportaRinda read them.
    m_daudz = QuickRep1.addSum(QStringLiteral("KlientsDaudzums"), QStringLiteral("DAUDZUMS"), m_grupa);
    m_svars = QuickRep1.addSum(QStringLiteral("KlientsSvars"), QStringLiteral("BRUTO_SVARS"), m_grupa);
    m_bezPvn = QuickRep1.addSum(QStringLiteral("KlientsBezPVN"), QStringLiteral("KOP_BEZPVN"), m_grupa);
    m_arPvn = QuickRep1.addSum(QStringLiteral("KlientsArPVN"), QStringLiteral("KOP_SUMMA"), m_grupa);
    rep::Band* kajene = m_grupa->footer();
    kajene->addField(QStringLiteral("QRDBTextKlients"), 0, 0.5, 140, 4, QStringLiteral("KLIENTS"))->font =
        rep::defaultFont(8, true);
    const std::pair<const char*, rep::Sum*> summas[] = {
        {"KopaDaudzums", m_daudz}, {"KopaSvars", m_svars}, {"KopaBezPVN", m_bezPvn}, {"KopaArPVN", m_arPvn}};
    for (const auto& [vards, summa] : summas) {
        // Each client total takes its left edge and width from the grand total of the same name,
        // so both stay under their column when a width changes. The footer element for "KopaSvars"
        // becomes "KlientaKopaSvars".
        const rep::Element* kopa = QRBand4->element(QString::fromLatin1(vards));
        // Amounts print with two decimals, quantity and weight with three, matching the masks of
        // the grand totals.
        const bool nauda = summa == m_bezPvn || summa == m_arPvn;
        kajene
            ->addSum(QStringLiteral("Klienta") + QString::fromLatin1(vards), kopa->left, 0.5, kopa->width, 4,
                     summa, nauda ? QStringLiteral("#0.00") : QStringLiteral("#0.000"))
            ->align = Qt::AlignRight;
    }
    // The client's total row is written right after its footer prints, while the group sums still
    // hold that client's figures. The flag must be down again before the next goods line, or that
    // line would be exported as a total; a footer that did not print writes nothing.
    kajene->afterPrint = [this](bool printed) {
        if (!printed) return;
        m_klientaKopa = true;
        EksportetRindu();
        m_klientaKopa = false;
    };
}

// Returns true only for the two names handled here and false for any other, without asking the
// base class. The numbers are stored unchecked, so the code that reads them has to cope with other
// values.
bool TPrRealizDaudzSvarsSum::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = vertiba.toInt();
        return true;
    }
    if (nosaukums == QLatin1String("AtskaitesVeids")) {
        AtskaitesVeids = vertiba.toInt();
        return true;
    }
    return false;
}

void TPrRealizDaudzSvarsSum::PirmsVaicajuma() {
    static const char* const statusi[] = {"Visas", "Tikai apstiprinātās operācijas",
                                          "Tikai neapstiprinātās operācijas"};
    // The value is used directly as an index into the three captions, hence the range check.
    // BazesSql adds no status filter for a value outside 0 to 2.
    if (Apstiprinasana >= 0 && Apstiprinasana <= 2)
        QRBand5->element(QStringLiteral("shKartinaStatuss"))->caption =
            QString::fromUtf8(statusi[Apstiprinasana]);
    const bool paKlientiem = AtskaitesVeids == 1;
    const QString periods = QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) +
                            QLatin1Char('-') + DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    // The period is joined on after translation, so the text passed to TranslateLine is the same
    // at every run and does not vary with the dates.
    QuickRep1.title =
        paKlientiem
            ? TranslateLine(
                  QStringLiteral("TPrRealizDaudzSvarsSum"), QStringLiteral("QuickRepBeforePrintH1"),
                  QStringLiteral("REALIZĀCIJA PAR PRECĒM AR DAUDZUMU UN SVARU DALĪJUMĀ PA KLIENTIEM")) +
                  periods
            : TranslateLine(
                  QStringLiteral("TPrRealizDaudzSvarsSum"), QStringLiteral("QuickRepBeforePrintH2"),
                  QStringLiteral("REALIZĀCIJA PAR PRECĒM AR DAUDZUMU UN SVARU DALĪJUMĀ PA PRECĒM")) +
                  periods;
    // Both bands are set at every run, not only switched on, because AtskaitesVeids can differ
    // between runs of the same report object.
    m_grupa->header()->enabled = paKlientiem;
    m_grupa->footer()->enabled = paKlientiem;
    m_grupa->header()->height = 1;
}

// Both amounts apply the markup and then SKONTO_ATL, which is added, so a discount has to be
// negative; only KOP_SUMMA applies the tax too. Price 10, quantity 3, markup 10, tax 21 and
// SKONTO_ATL -5 give 10*3*1.10*0.95 = 31.35 without tax and 31.35*1.21 = 37.9335 with it. A null
// percentage counts as 0. The text ends inside WHERE, so further conditions can follow with AND.
QString TPrRealizDaudzSvarsSum::BazesSql() const {
    QString sql =
        QStringLiteral(" SELECT ") +
        (AtskaitesVeids == 1 ? QStringLiteral(" N_KLIENT.GNOS ")
                             : QStringLiteral(" CAST('' AS VARCHAR(60)) ")) +
        QStringLiteral(
            " KLIENTS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
            "SUM(N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS) BRUTO_SVARS, "
            "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
            "100))*"
            "(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) KOP_SUMMA, "
            "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
            "100))*(1.00+COALESCE(O_PRCOUT."
            "SKONTO_ATL,0)/100.00)) KOP_BEZPVN FROM N_KLIENT, N_KLPREC, O_PAVOUT, O_PRCOUT WHERE "
            "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND O_PRCOUT.ISPRECE = "
            "N_KLPREC.ISN AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    // approved: every flag other than 'T', an empty one included
    if (Apstiprinasana == 1)
        sql += QStringLiteral(" AND (O_PAVOUT.NELEGALIZ IS NULL OR O_PAVOUT.NELEGALIZ <> 'T')");
    // A null flag fails this comparison and is taken in by the other filter, so each waybill falls
    // under exactly one of the two.
    if (Apstiprinasana == 2) sql += QStringLiteral(" AND O_PAVOUT.NELEGALIZ = 'T'");
    return sql;
}

db::ColumnList TPrRealizDaudzSvarsSum::Kolonnas() const {
    return RealizKlientuKolonnas();
}

// These are pointers to the report's own members, so the list must not outlive the report.
std::vector<const db::Condition*> TPrRealizDaudzSvarsSum::Nosacijumi() const {
    return {&PrecuGrupuWhere,   &NodaluWhere,       &PrecuWhere,        &AgentuWhere, &KlientuWhere,
            &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere};
}

// The GROUP BY has to name every selected column that is not summed. The goods key is not among
// them, so items with the same article and name merge into one line. The sort argument is not
// used: the order depends on AtskaitesVeids alone.
QString TPrRealizDaudzSvarsSum::OrderBy(int) const {
    if (AtskaitesVeids == 1)
        return QStringLiteral(
            " GROUP BY N_KLIENT.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.GNOS ORDER BY N_KLIENT.GNOS, "
            "N_KLPREC.ARTIKULS, N_KLPREC.GNOS ");
    return QStringLiteral(
        " GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS ");
}

// Both bounds are midnight and BETWEEN includes them, so a waybill dated DatumsLidz at 00:00 still
// counts.
void TPrRealizDaudzSvarsSum::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

// EksportaRinda addresses the cells by these names, so the two methods have to be changed
// together.
void TPrRealizDaudzSvarsSum::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    for (const char* k : {"VID_PARD_C_BEZ_PVN", "VID_PARD_C_AR_PVN", "DAUDZUMS", "BRUTTO_SVARS",
                          "SUMMA_BEZ_PVN", "SUMMA_AR_PVN"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

void TPrRealizDaudzSvarsSum::EksportaRinda(TExcelExport& e) {
    // A client's total takes its figures from the group sums and its name from the text the footer
    // printed, not from the current record. It leaves the two average price cells unset.
    if (m_klientaKopa) {
        const QString klients = m_grupa->footer()->element(QStringLiteral("QRDBTextKlients"))->printedText;
        e.SetValue(QStringLiteral("ARTIKULS"), QStringLiteral("Kopā klientam") + klients);
        e.SetValue(QStringLiteral("NOSAUKUMS"), klients);
        e.SetSkaitlis(QStringLiteral("DAUDZUMS"), m_daudz->value());
        e.SetSkaitlis(QStringLiteral("BRUTTO_SVARS"), m_svars->value());
        e.SetSkaitlis(QStringLiteral("SUMMA_BEZ_PVN"), m_bezPvn->value());
        e.SetSkaitlis(QStringLiteral("SUMMA_AR_PVN"), m_arPvn->value());
        return;
    }
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    e.SetSkaitlis(QStringLiteral("VID_PARD_C_BEZ_PVN"), ReportSQL.field(u"VidCenaBezPVN").asDouble());
    e.SetSkaitlis(QStringLiteral("VID_PARD_C_AR_PVN"), ReportSQL.field(u"VidCena").asDouble());
    e.SetSkaitlis(QStringLiteral("DAUDZUMS"), ReportSQL.field(u"DAUDZUMS").asDouble());
    e.SetSkaitlis(QStringLiteral("BRUTTO_SVARS"), ReportSQL.field(u"BRUTO_SVARS").asDouble());
    e.SetSkaitlis(QStringLiteral("SUMMA_BEZ_PVN"), ReportSQL.field(u"KOP_BEZPVN").asDouble());
    e.SetSkaitlis(QStringLiteral("SUMMA_AR_PVN"), ReportSQL.field(u"KOP_SUMMA").asDouble());
}
