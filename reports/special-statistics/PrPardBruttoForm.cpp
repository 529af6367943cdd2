/*
 * Builds a landscape sales and gross profit report with one row per goods group and fifteen
 * figures per row. PirmsVaicajuma composes one FROM/WHERE text that three queries share: the main
 * query over the start year, the range reads in Lasit, and the count of lines without a purchase
 * price. Sagatavot then totals the year's turnover and loads the other date ranges into hashes
 * keyed by the group's ISN. Aprekins joins these to the current row of ReportSQL, and the printed
 * cells, the totals and the workbook all take their values from it through one column list. The
 * text must therefore exist before the ranges are read, and the ranges before a row is printed.
 */
#include "reports/special-statistics/PrPardBruttoForm.h"

#include "common/data/Valodas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"

#include <QDateTime>
#include <algorithm>
#include <functional>

namespace {

const double PbNos = 42, PbSk = 15.6;

// Left edge of figure column k, after the name column: column 0 starts at 42, column 2 at 42 + 2 *
// 15.6 = 73.2. The value for k = 15 is the right edge of the last column, 276.
double PbX(int k) {
    return PbNos + k * PbSk;
}

// The grouping's table and the goods card's column that points into it, from the fixed list.
struct PbGrupesana {
    const char *tabula, *kolonna;
};
// GrupesanasVeids is the index here, so the order of the entries is the meaning of that option.
const PbGrupesana PbGrupesanas[4] = {{"N_PRGRUP", "ISPRGRUPA"},
                                     {"N_PAPILDGRUP1", "ISPAPILDGRUP1"},
                                     {"N_PAPILDGRUP2", "ISPAPILDGRUP2"},
                                     {"N_PAPILDGRUP3", "ISPAPILDGRUP3"}};

// Maps the column names used by the filter conditions to qualified columns of the joined tables.
// Each table named here has to be joined in m_atlase, or a condition on it would make the query
// invalid.
db::ColumnList PbKolonnas() {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"));
    return k;
}

// Turnover is price times quantity, changed by two percentages one after the other. A price of 10,
// quantity 3, PIECENOJ 20 and SKONTO_ATL -5 give 10 * 3 * 1.2 * 0.95 = 34.2. An empty SKONTO_ATL
// counts as 0; without COALESCE it would make the whole product NULL and SUM would drop the line.
// Lasit reads the two sums by position, so turnover has to stay before the purchase sum.
const QString PbSummas =
    QStringLiteral("SUM((O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + "
                   "O_PRCOUT.PIECENOJ/100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
                   "100.00)) APGROZIJUMS, SUM(O_PRCOUT.DAUDZUMS * O_PRCOUT.IEP_CENA) IEP_SUMMA");

// A column of the printed line: its workbook name, whether it is a gross-profit amount (hidden from a
// user who may see no purchase prices), and how the row and the summary get it.
struct PbKolonna {
    const char *vards, *eksports;
    bool brutto;
    std::function<std::optional<double>(const TPrPardBrutto::Rinda&)> rinda;
    // Both name a column by its vards. With only dalamais the summary prints a sum, with both it
    // prints dalamais as a percentage of dalitajs, and with neither the summary cell is not
    // created.
    const char *dalamais, *dalitajs; // the summary: a sum, or a ratio of two sums
};

std::optional<double> PbV(double v) {
    return v;
}

const std::vector<PbKolonna>& PbKolonnasDruka() {
    using R = TPrPardBrutto::Rinda;
    // The index in this list is the column's position on paper, so it has to agree with the apaksa
    // headings and with the spans of the headings above them. A name given as dalamais or dalitajs
    // must belong to an entry that is itself a plain sum, because only those are put into
    // m_summas. The list is built once, on the first call.
    static const std::vector<PbKolonna> k = {
        {"Tek_per_apgr", "Pardošana_Tek_Periods", false, [](const R& r) { return PbV(r.tekPerApgr); },
         "Tek_per_apgr", nullptr},
        {"Tek_per_attiec", "Pardošana_Tek_Periods_PretIeprGadu", false,
         [](const R& r) { return r.tekPerAttiec; }, "Tek_per_apgr", "Pag_per_apgr"},
        {"APGROZIJUMS", "Pardošana_Tek_ParGadu", false, [](const R& r) { return PbV(r.apgrozijums); },
         "APGROZIJUMS", nullptr},
        {"Tek_gads_attiec", "Pardošana_Tek_ParGadu_PretIeprGadu", false,
         [](const R& r) { return r.tekGadsAttiec; }, "APGROZIJUMS", "Pag_gada_apgr"},
        {"Kop_apgr_attiec", "Pardošana_No_KopFilApgr", false, [](const R& r) { return r.kopApgrAttiec; },
         nullptr, nullptr},
        {"Tek_per_brutto", "Bruto_Tek_Periods", true, [](const R& r) { return PbV(r.tekPerBrutto); },
         "Tek_per_brutto", nullptr},
        {"Tek_per_brutto_attiec", "Bruto_Tek_Periods_Procenti", false,
         [](const R& r) { return r.tekPerBruttoAttiec; }, "Tek_per_brutto", "Tek_per_apgr"},
        {"Brutto", "Bruto_Gads_Periods", true, [](const R& r) { return PbV(r.brutto); }, "Brutto", nullptr},
        {"Tek_gads_brutto_attiec", "Bruto_Gads_Periods_Procenti", false,
         [](const R& r) { return r.tekGadsBruttoAttiec; }, "Brutto", "APGROZIJUMS"},
        {"Pag_per_apgr", "Pag_per_apgr", false, [](const R& r) { return PbV(r.pagPerApgr); }, "Pag_per_apgr",
         nullptr},
        {"Pag_gada_apgr", "Pag_gada_apgr", false, [](const R& r) { return PbV(r.pagGadaApgr); },
         "Pag_gada_apgr", nullptr},
        {"Pag_per_brutto", "Pag_per_brutto", true, [](const R& r) { return PbV(r.pagPerBrutto); },
         "Pag_per_brutto", nullptr},
        {"Pag_per_brutto_attiec", "Pag_per_brutto_attiec", false,
         [](const R& r) { return r.pagPerBruttoAttiec; }, "Pag_per_brutto", "Pag_per_apgr"},
        {"Pag_gada_brutto", "Pag_gada_brutto", true, [](const R& r) { return PbV(r.pagGadaBrutto); },
         "Pag_gada_brutto", nullptr},
        {"Pag_gada_brutto_attiec", "Pag_gada_brutto_attiec", false,
         [](const R& r) { return r.pagGadaBruttoAttiec; }, "Pag_gada_brutto", "Pag_gada_apgr"},
    };
    return k;
}

// A missing ratio becomes an empty cell, which keeps it apart from a real 0.00.
QString PbTeksts(const std::optional<double>& v) {
    return v ? core::formatFloat(u"#0.00", *v) : QString();
}

} // namespace

// Lays out the bands once; the texts that depend on the chosen period are left empty and set in
// PirmsVaicajuma. The cells hold functions rather than values, so nothing is calculated until a
// row is current.
TPrPardBrutto::TPrPardBrutto(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPardBrutto"), QStringLiteral("Pārdošana + Brutto peļņa")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s):"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s):"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s):"},
                  {"PrecuAtlase", "Prece(-s):"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(6.5, true), teksts = rep::defaultFont(7);
    QRBand3->height = 22;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    const auto virsraksts = [&](const QString& vards, double x, double y, double w, const QString& t) {
        rep::Element* e = QRBand3->addLabel(vards, x, y, w, 4, t);
        e->font = virsraksti;
        e->align = Qt::AlignHCenter | Qt::AlignTop;
        return e;
    };
    virsraksts(QStringLiteral("GrupasTitle"), 0, 9, PbNos, QStringLiteral("Preču grupas"));
    // The two year headings cover columns 0 to 8 and 9 to 14. Below them the spans 5 + 4 and 2 + 4
    // split the same fifteen columns into sales and gross profit. PirmsVaicajuma finds these two
    // labels by name to write the years.
    virsraksts(QStringLiteral("shGads"), PbX(0), 0.5, 9 * PbSk, QString());
    virsraksts(QStringLiteral("shPagGads"), PbX(9), 0.5, 6 * PbSk, QString());
    virsraksts(QStringLiteral("PardTitle"), PbX(0), 4.5, 5 * PbSk, QStringLiteral("Pārdošana"));
    virsraksts(QStringLiteral("BruttoTitle"), PbX(5), 4.5, 4 * PbSk, QStringLiteral("Brutto peļņa"));
    virsraksts(QStringLiteral("PagPardTitle"), PbX(9), 4.5, 2 * PbSk, QStringLiteral("Pārdošana"));
    virsraksts(QStringLiteral("PagBruttoTitle"), PbX(11), 4.5, 4 * PbSk, QStringLiteral("Brutto peļņa"));
    // Heading and unit by column index, in the order of PbKolonnasDruka; moving a column there
    // means moving its pair here.
    const char* const apaksa[15][2] = {{"tekošais periods", "EUR"},
                                       {"pret pag. gadu", "%"},
                                       {"kopā pa gadu", "EUR"},
                                       {"pret pag. gadu", "%"},
                                       {"no kopējā filiāles apgr. gadā", "%"},
                                       {"tekošais periods", "EUR"},
                                       {"", "%"},
                                       {"kopā pa gadu", "EUR"},
                                       {"", "%"},
                                       {"tekošais periods", "EUR"},
                                       {"kopā pa gadu", "EUR"},
                                       {"tekošais periods", "EUR"},
                                       {"", "%"},
                                       {"kopā pa gadu", "EUR"},
                                       {"", "%"}};
    for (int k = 0; k < 15; ++k) {
        rep::Element* e = virsraksts(QStringLiteral("Virsr%1").arg(k + 1), PbX(k), 8.5, PbSk,
                                     QString::fromUtf8(apaksa[k][0]));
        e->stretch = true;
        e->height = 8;
        virsraksts(QStringLiteral("Vien%1").arg(k + 1), PbX(k), 17, PbSk, QString::fromUtf8(apaksa[k][1]));
    }

    QRBand2->height = 4.5;
    QRBand2->addField(QStringLiteral("GNOS"), 0, 0.25, PbNos, 4, QStringLiteral("GNOS"))->font = teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, PbNos, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    // Checked when a cell is printed, not when the layout is built, and used by the row cells as
    // well as by the summary cells of the amounts marked brutto.
    const auto slept = [this](QString& t) {
        if (IepirkumaCenaSlepta(false)) t = Slepts;
    };
    // the summed figures, each once
    for (const PbKolonna& k : PbKolonnasDruka()) {
        // Leaves out the six ratios and the share of the year, so eight sums remain. This loop has
        // to finish before the next one, which looks up its dividends and divisors in m_summas,
        // some of them from columns further to the right: Tek_per_attiec in column 1 needs
        // Pag_per_apgr from column 9.
        if (!k.dalamais || k.dalitajs) continue;
        const QString vards = QString::fromLatin1(k.vards);
        m_summas.insert(vards, QuickRep1.addSum(QStringLiteral("Sum") + vards,
                                                [this, f = k.rinda] { return f(Aprekins()).value_or(0); }));
    }
    for (int i = 0; i < int(PbKolonnasDruka().size()); ++i) {
        const PbKolonna& k = PbKolonnasDruka()[size_t(i)];
        const QString vards = QString::fromLatin1(k.vards);
        rep::Element* e = QRBand2->addExpression(
            vards, PbX(i), 0.25, PbSk, 4, [this, f = k.rinda] { return QVariant(PbTeksts(f(Aprekins()))); });
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
        if (k.brutto) e->onPrint = slept;
        if (!k.dalamais) continue;
        // a ratio of the column totals, not a sum of the rows' ratios; none over a zero total
        rep::Sum* dalamais = m_summas.value(QString::fromLatin1(k.dalamais));
        // Two groups with 100 against 50 and 10 against 40 show 200% and 25%, while the summary
        // shows 110 / 90 = 122.22%. The pointers are captured and value() is read only when the
        // summary is printed, because the sums are not complete before that.
        rep::Sum* dalitajs = k.dalitajs ? m_summas.value(QString::fromLatin1(k.dalitajs)) : nullptr;
        rep::Element* s =
            QRBand4->addExpression(QStringLiteral("Kop") + vards, PbX(i), 1, PbSk, 4, [dalamais, dalitajs] {
                return QVariant(PbTeksts(dalitajs ? Attieciba(dalamais->value(), dalitajs->value())
                                                  : std::optional<double>(dalamais->value())));
            });
        s->align = Qt::AlignRight | Qt::AlignTop;
        s->font = virsraksti;
        if (k.brutto) s->onPrint = slept;
    }
    // every range the columns read: from the year before the period's up to the period's year's end
    BezPasizmaksasRinda(*QRBand4, PbX(int(PbKolonnasDruka().size())), [this] {
        // Nothing is counted for a user who may not see purchase prices, nor before PirmsVaicajuma
        // has composed the query text.
        if (IepirkumaCenaSlepta(false) || m_atlase.isEmpty()) return 0;
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT COUNT(*)") + m_atlase +
                        QStringLiteral(" AND (O_PRCOUT.IEP_CENA = 0 OR O_PRCOUT.IEP_CENA IS NULL)"),
                    &Lasisana());
        for (const auto& [nosaukums, vertiba] : m_parametri.items())
            q.setParam(nosaukums, vertiba);
        // For March 2024 this counts from 01.01.2023 to 31.12.2024. The later of the two end dates
        // is needed for a period that runs over New Year: November 2024 to February 2025 is
        // counted up to the end of February 2025.
        q.setParam(u"DATUMS_NO", QDateTime(QDate(DatumsNo.year() - 1, 1, 1), QTime(0, 0)));
        q.setParam(u"DATUMS_LIDZ",
                   QDateTime(std::max(QDate(DatumsNo.year(), 12, 31), DatumsLidz), QTime(0, 0)));
        q.open();
        return q.eof() ? 0 : q.field(0).asInt();
    });
}

bool TPrPardBrutto::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("GrupesanasVeids")) return false;
    // The value is used unchecked as an index into PbGrupesanas, so it is held to 0 to 3: a 7
    // becomes 3, and text that is not a number becomes 0.
    GrupesanasVeids = std::clamp(v.toInt(), 0, 3);
    return true;
}

// Prepares everything that depends on the choices: title, year headings, filter text and main
// query. Lasit and the count reuse m_atlase and m_parametri, so these two have to be set together.
void TPrPardBrutto::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    const QString no = DatumsNo.toString(QStringLiteral("dd.MM.yyyy")),
                  lidz = DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    QuickRep1.title = TranslateLine(QStringLiteral("TPrPardBrutto"), QStringLiteral("QuickRepBeforePrintH1"),
                                    QStringLiteral("Pārdošanas atskaite par")) +
                      QLatin1Char(' ') + no + QStringLiteral(" - ") + lidz;
    const int gads = DatumsNo.year();
    QuickRep1.element(QStringLiteral("shGads"))->caption = QString::number(gads);
    QuickRep1.element(QStringLiteral("shPagGads"))->caption = QString::number(gads - 1);
    const PbGrupesana& g = PbGrupesanas[GrupesanasVeids];
    const QString t = QString::fromLatin1(g.tabula), c = QString::fromLatin1(g.kolonna);
    db::Condition atlase;
    for (const db::Condition* n :
         {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &PiegadatajuWhere, &Papild1GrupuWhere,
          &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere, &AgentuWhere})
        atlase.add(*n);
    // Starts at FROM so that different SELECT lists can be put before it. The joins are inner: a
    // goods card without a group in the chosen grouping is left out of the rows, the totals and
    // the ranges alike. The filter is appended after arg(), so a percent sign in it is not taken
    // for a placeholder.
    m_atlase =
        QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON "
                       "N_KLPREC.ISN = O_PRCOUT.ISPRECE JOIN %1 ON %1.ISN = N_KLPREC.%2 JOIN N_KLIENT ON "
                       "N_KLIENT.ISN = O_PAVOUT.ISKLIENT WHERE O_PAVOUT.DATUMS BETWEEN :DATUMS_NO AND "
                       ":DATUMS_LIDZ")
            .arg(t, c) +
        atlase.andSql(PbKolonnas());
    m_parametri = atlase.params();
    // OrderBy refers to the first two columns by number, so GNOS and ISN have to stay in front.
    m_sql = QStringLiteral("SELECT %1.GNOS, %1.ISN, ").arg(t) + PbSummas + m_atlase +
            QStringLiteral(" GROUP BY %1.GNOS, %1.ISN").arg(t);
}

// By name, then by ISN, which gives groups of the same name a fixed order.
QString TPrPardBrutto::OrderBy(int) const {
    return QStringLiteral(" ORDER BY 1, 2");
}

void TPrPardBrutto::Parametri() {
    // the rows are the groups with sales in the year of the period's start
    const int gads = DatumsNo.year();
    // The main query takes the whole calendar year, not the chosen period: March 2024 gives
    // 01.01.2024 to 31.12.2024. The period itself is read later by Lasit under the same parameter
    // names.
    ReportSQL.setParam(QStringLiteral("DATUMS_NO"), QDateTime(QDate(gads, 1, 1), QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATUMS_LIDZ"), QDateTime(QDate(gads, 12, 31), QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Runs the main query's sums and filters over another date range and returns them by the group's
// ISN. A group without sales in the range has no entry. It depends on PirmsVaicajuma for the text
// and the filter values.
QHash<qint64, TPrPardBrutto::Summas> TPrPardBrutto::Lasit(const QDate& no, const QDate& lidz) {
    const PbGrupesana& g = PbGrupesanas[GrupesanasVeids];
    db::Query q(Savienojums(),
                QStringLiteral("SELECT %1.ISN, ").arg(QString::fromLatin1(g.tabula)) + PbSummas + m_atlase +
                    QStringLiteral(" GROUP BY %1.ISN").arg(QString::fromLatin1(g.tabula)),
                &Lasisana());
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        q.setParam(nosaukums, vertiba);
    q.setParam(u"DATUMS_NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DATUMS_LIDZ", QDateTime(lidz, QTime(0, 0)));
    QHash<qint64, Summas> r;
    for (q.open(); !q.eof(); q.next())
        r.insert(q.field(0).asInt64(), {q.field(1).asDouble(), q.field(2).asDouble()});
    return r;
}

// The year's total needs a full pass over the rows before the first one is printed, since every
// row's share is divided by it. The old hashes are cleared first, so a run without an open query
// leaves no figures of the previous one.
void TPrPardBrutto::Sagatavot() {
    KopApgrozijums = 0;
    m_periods.clear();
    m_pagPeriods.clear();
    m_pagGads.clear();
    if (!ReportSQL.active()) return;
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next())
        KopApgrozijums += m_kolonnas(ReportSQL, KolApgr).asDouble();
    // The pass above ends behind the last row; the cursor goes back so that the rows can be read
    // again from the start.
    ReportSQL.first();
    // the three other ranges of every group, one grouped read each
    m_periods = Lasit(DatumsNo, DatumsLidz);
    m_pagPeriods = Lasit(GaduAgrak(DatumsNo), GaduAgrak(DatumsLidz));
    m_pagGads = Lasit(QDate(DatumsNo.year() - 1, 1, 1), QDate(DatumsLidz.year() - 1, 12, 31));
}

// Calculates the figures of the row ReportSQL stands on, anew at each call, and does not move the
// cursor. Without a current row the amounts are 0 and the ratios empty.
TPrPardBrutto::Rinda TPrPardBrutto::Aprekins() {
    Rinda r;
    if (!ReportSQL.active() || ReportSQL.row() < 0) return r;
    const qint64 isn = m_kolonnas(ReportSQL, KolIsn).value().toInt64();
    r.apgrozijums = m_kolonnas(ReportSQL, KolApgr).asDouble();
    r.brutto = r.apgrozijums - m_kolonnas(ReportSQL, KolIep).asDouble();
    // A group missing from a range yields zero sums here, so its amounts are 0 and ratios over
    // them are empty.
    const Summas p = m_periods.value(isn), pp = m_pagPeriods.value(isn), pg = m_pagGads.value(isn);
    r.tekPerApgr = p.apgr;
    r.tekPerBrutto = p.apgr - p.iep;
    r.pagPerApgr = pp.apgr;
    r.pagPerBrutto = pp.apgr - pp.iep;
    r.pagGadaApgr = pg.apgr;
    r.pagGadaBrutto = pg.apgr - pg.iep;
    r.kopApgrAttiec = Attieciba(r.apgrozijums, KopApgrozijums);
    r.tekPerAttiec = Attieciba(r.tekPerApgr, r.pagPerApgr);
    r.tekGadsAttiec = Attieciba(r.apgrozijums, r.pagGadaApgr);
    // The margin is profit over turnover: sales of 200 with purchases of 150 leave 50, which is
    // 25%. The comparisons above divide by the earlier turnover instead, so 200 after 160 is 125%,
    // not a growth of 25%.
    r.tekPerBruttoAttiec = Attieciba(r.tekPerBrutto, r.tekPerApgr);
    r.tekGadsBruttoAttiec = Attieciba(r.brutto, r.apgrozijums);
    r.pagPerBruttoAttiec = Attieciba(r.pagPerBrutto, r.pagPerApgr);
    r.pagGadaBruttoAttiec = Attieciba(r.pagGadaBrutto, r.pagGadaApgr);
    return r;
}

void TPrPardBrutto::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("Preču_Grupa"), 1);
    for (const PbKolonna& k : PbKolonnasDruka())
        e.AddColumn(QString::fromUtf8(k.eksports), 6);
}

// Columns are addressed by name, so these have to be the names EksportaKolonnas added; both take
// them from the same list.
void TPrPardBrutto::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("Preču_Grupa"), m_kolonnas(ReportSQL, KolGnos).asString());
    const Rinda r = Aprekins();
    const bool slept = IepirkumaCenaSlepta(false);
    for (const PbKolonna& k : PbKolonnasDruka()) {
        const QString kolonna = QString::fromUtf8(k.eksports);
        const std::optional<double> v = k.rinda(r);
        if (k.brutto && slept)
            e.SetTukss(kolonna);
        else
            e.SetSkaitlis(kolonna, v.value_or(0));
    }
}
