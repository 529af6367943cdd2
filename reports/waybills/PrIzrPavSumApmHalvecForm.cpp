/*
 * Builds a report of payments received in a period, one row per payment agent, paying client and
 * waybill, with totals by client group, agent and report. The constructor lays out columns, groups
 * and totals and installs the calculation run on the query's records; VeidotVaicajumu composes the
 * SQL and Sagatavot the title. Printed rows, sums and export all read the same calculated fields.
 * Three pairs must stay in step: the query's sort order and the group keys, the column names and
 * the later look-ups by name, and the export's column names and those written by each row.
 */
#include "reports/waybills/PrIzrPavSumApmHalvecForm.h"

#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Rounding.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

#include <cmath>

namespace {} // namespace

// The order of the steps matters: calculated fields are declared before columns refer to them,
// columns are placed before the totals copy their positions, and groups exist before their sums
// are created. The callbacks capture this object, so they read its state when a row is calculated
// or printed, not as it was at construction.
TPrIzrPavSumApmHalvec::TPrIzrPavSumApmHalvec(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrIzrPavSumApmHalvec"),
                          QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA) ar apmaksām")) {
    StandartaAtlasesJosla();
    for (const char* f : {"ShBezPVN", "ApmaksBezPVN", "BonusaSumma", "BrutoProcents", "BrutoPelna"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        // the whole payment is taken at the firm's default VAT rate
        const double neto = ds.field(u"APMAKS_SUM").asDouble() / (FormasFirma(*this).DEF_PVN / 100 + 1);
        // This is the net sum of the whole waybill, even when the payment covers only a part of
        // it.
        const double bez = ds.field(u"BEZPVNSUMMA").asDouble();
        // The waybill's net is capped at the net payment, so the bonus is reckoned on money
        // received rather than on the whole waybill. At a 21% rate, 60.50 received is 50.00 net,
        // and a waybill of 100.00 shows 50.00; 242.00 received is 200.00 net, and the waybill
        // keeps its 100.00.
        const double sh = bez > neto ? core::roundMoney(neto) : bez;
        const double apm = core::roundMoney(neto);
        ds.field(u"ShBezPVN").setValue(sh);
        // The bonus follows the capped sum: 5% on 50.00 is 2.50, and the excess of an overpaid
        // waybill earns nothing.
        ds.field(u"BonusaSumma").setValue(sh / 100 * ds.field(u"BONUS_PROC").asDouble());
        ds.field(u"ApmaksBezPVN").setValue(apm);
        // A net close to zero cannot carry a percentage, so neither field is set then. The test
        // takes the absolute value, so a negative waybill still gets its margin: net -100 with
        // purchase -75 gives 25%.
        if (std::abs(bez) > 0.001) {
            const double proc = (bez - ds.field(u"IEPBEZPVNSUMMA").asDouble()) / bez * 100;
            ds.field(u"BrutoProcents").setValue(proc);
            // The margin comes from the whole waybill and is applied to the paid part: net 100
            // with purchase 75 gives 25%, so a net payment of 50 carries a profit of 12.50.
            ds.field(u"BrutoPelna").setValue(apm / 100 * proc);
        }
    };

    const QString m = QStringLiteral("#0.00");
    const QFont treknais = rep::defaultFont(8, true);
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // Describes one right-aligned amount column. The last argument names the column for the
    // look-ups through t.value below, so renaming it means changing the lists of names there as
    // well.
    const auto sk = [&](const char* v, const char* l, const char* n) {
        return rep::Column{.caption = QString::fromUtf8(v),
                           .field = QString::fromLatin1(l),
                           .width = 16,
                           .align = Qt::AlignRight,
                           .mask = m,
                           .name = QString::fromLatin1(n)};
    };
    const rep::Table t = rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr,
                                         {{.caption = QStringLiteral("Nr. P.K"),
                                           .width = 8,
                                           .align = Qt::AlignRight,
                                           .captionName = QStringLiteral("lbNrPK")},
                                          {.caption = QStringLiteral("Aģents / Klienta nosaukums"),
                                           .field = QStringLiteral("KLIENTS"),
                                           .width = 46,
                                           .stretch = true},
                                          {.caption = QStringLiteral("Pavad- zīmes numurs"),
                                           .field = QStringLiteral("NR_PAVADZ"),
                                           .width = 15},
                                          {.caption = QStringLiteral("Pavad- zīmes datums"),
                                           .field = QStringLiteral("DAT_PAVADZ"),
                                           .width = 16,
                                           .mask = QStringLiteral("dd.MM.yyyy")},
                                          sk("Pavadz. summa bez PVN", "ShBezPVN", "ShBezPVN"),
                                          sk("Apmaksa bez PVN", "ApmaksBezPVN", "ApmaksBezPVN"),
                                          sk("Apmaksa ar PVN", "APMAKS_SUM", "APMAKS_SUM"),
                                          sk("Bonusa summa no apm.", "BonusaSumma", "BonusaSumma"),
                                          sk("Bruto no apm.-bonuss", "BrutoPelna", "BrutoPelna"),
                                          sk("Brutto peļņas %", "BrutoProcents", "BrutoProcents")},
                                         stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // Profit and margin are masked because either one gives the purchase price away: net 100 with
    // a margin of 25% means a purchase sum of 75. The right is asked for at each printing, not
    // once at construction.
    for (const char* n : {"BrutoPelna", "BrutoProcents"})
        t.value(QString::fromLatin1(n))->onPrint = [this](QString& s) {
            if (IepirkumaCenaSlepta(false)) s = Slepts;
        };
    // Fills the first column, which has no field; its position and width of 8 repeat that
    // column's.
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 8, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;

    // The agent is the outer group and the client group the inner one. Rows with equal keys must
    // arrive next to each other, which the ORDER BY in VeidotVaicajumu ensures; another sort order
    // would split a group into several, each with its own total.
    rep::Group* agents =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISAGENTS")}, 5, 6);
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("ISKLGRUPA")}, 5, 6);
    agents->header()->addLabel(QStringLiteral("lbAgents"), 0, 0.5, 20, 4, QStringLiteral("Aģents :"))->font =
        treknais;
    agents->header()->addField(QStringLiteral("AGENTS"), 21, 0.5, 100, 4, QStringLiteral("AGENTS"))->font =
        treknais;
    grupa->header()
        ->addLabel(QStringLiteral("lbKlGrupa"), 5, 0.5, 25, 4, QStringLiteral("Klientu grupa :"))
        ->font = treknais;
    grupa->header()->addField(QStringLiteral("KL_GRUPA"), 31, 0.5, 100, 4, QStringLiteral("KL_GRUPA"))->font =
        treknais;
    rep::Band* grBeigas = grupa->footer();
    grBeigas->name = QStringLiteral("bndKlGrupasBeigas");
    rep::Band* agBeigas = agents->footer();
    agBeigas->name = QStringLiteral("bndGrupasBeigas");
    agBeigas->frame.top = true;
    // An expression is used instead of a label because the name changes from group to group. For
    // clients without a group KL_GRUPA is empty and just the fixed words are printed.
    grBeigas
        ->addExpression(QStringLiteral("lbKlGrupasKopa"), 9, 1, 78, 4,
                        [this] {
                            return QVariant(ReportSQL.field(u"KL_GRUPA").asString() +
                                            QStringLiteral(" Kopā kl.grupai:"));
                        })
        ->font = treknais;
    agBeigas
        ->addExpression(QStringLiteral("lbAgentaKopa"), 9, 1, 78, 4,
                        [this] {
                            return QVariant(ReportSQL.field(u"AGENTS").asString() +
                                            QStringLiteral(" Kopā aģentam:"));
                        })
        ->font = treknais;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 9, 1, 40, 4, QStringLiteral("Kopā :"))->font = treknais;

    // One level of totals: the band it is printed on, the group its sums belong to, the prefix for
    // its sum names and the name of its margin element.
    struct Limenis {
        rep::Band* josla;
        rep::Group* grupa;
        const char* prefikss;
        const char* procents;
    };
    // The report total belongs to no group, hence the null pointer. The prefixes must differ
    // because all three levels sum the same fields: ShBezPVN becomes GrShBezPVN, AgShBezPVN and
    // KopShBezPVN.
    const Limenis limeni[] = {{grBeigas, grupa, "Gr", "QRExpr18"},
                              {agBeigas, agents, "Ag", "QRExpr11"},
                              {QRBand4, nullptr, "Kop", "QRExpr12"}};
    for (const Limenis& l : limeni) {
        const QString p = QString::fromLatin1(l.prefikss);
        for (const char* lauks : {"ShBezPVN", "ApmaksBezPVN", "APMAKS_SUM", "BonusaSumma", "BrutoPelna"}) {
            const QString f = QString::fromLatin1(lauks);
            // The total copies the left edge and width of the column's value, so it stays under
            // its column when widths change. The pointer is used without a test, so every name in
            // the list must belong to a column added above.
            const rep::Element* zem = t.value(f);
            rep::Sum* s = QuickRep1.addSum(p + f, f, l.grupa);
            rep::Element* e = l.josla->addSum(p + f, zem->left, 1, zem->width, 4, s, m);
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = treknais;
            // The totals need the same mask as the rows, otherwise a group with a single row would
            // show the hidden figure in its footer.
            if (f == QLatin1String("BrutoPelna"))
                e->onPrint = [this](QString& x) {
                    if (IepirkumaCenaSlepta(false)) x = Slepts;
                };
        }
        // These two sums are not printed themselves; they only feed the margin below. They add the
        // waybills' full net and purchase sums, not the capped or paid amounts.
        rep::Sum* sb =
            QuickRep1.addSum(p + QStringLiteral("BEZPVNSUMMA"), QStringLiteral("BEZPVNSUMMA"), l.grupa);
        rep::Sum* si =
            QuickRep1.addSum(p + QStringLiteral("IEPBEZPVNSUMMA"), QStringLiteral("IEPBEZPVNSUMMA"), l.grupa);
        const rep::Element* zem = t.value(QStringLiteral("BrutoProcents"));
        // the level's margin over its own net and purchase sums; none over a zero net
        rep::Element* e = l.josla->addExpression(
            QString::fromLatin1(l.procents), zem->left, 1, zem->width, 4,
            [sb, si] {
                // Row percentages cannot simply be averaged: net 100 with purchase 80 and net 300
                // with purchase 180 show 20% and 40%, but together give (400 - 260) / 400 = 35%.
                // The sums are held by pointer and read only when the expression is evaluated, so
                // they must still exist then.
                const double b = sb->value();
                return b == 0 ? QVariant() : QVariant((b - si->value()) / b * 100);
            },
            m);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = treknais;
        e->onPrint = [this](QString& x) {
            if (IepirkumaCenaSlepta(false)) x = Slepts;
        };
    }
}

// Builds the title from the current DatumsNo and DatumsLidz, so the period must be set before this
// runs. The dates are appended outside the translated text and so do not depend on its wording.
void TPrIzrPavSumApmHalvec::Sagatavot() {
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrIzrPavSumApmHalvec"), QStringLiteral("QuickRep1BeforePrint"),
                      QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES AR BONUSU. Atlase pēc apmaksas datuma")) +
        QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
        DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
}

// Payments that share all grouping columns are added up: instalments of 50 and 71 against one
// waybill, from the same client through the same agent, make one row with APMAKS_SUM 121. The
// waybill's own net and purchase sums then count once in that row, not once per instalment.
QString TPrIzrPavSumApmHalvec::VeidotVaicajumu(db::Params& p) const {
    // the approval, department, structural unit and waybill agent are the waybill's, the client the payer;
    // the period's payments are read through their date and their links by the payment ("+ 0" keeps the
    // optimiser from walking every link and looking its payment up)
    db::ColumnList k;
    // Ties the column names used by the selection conditions to columns of this query. The agent
    // selected by is the waybill's or the client's, while rows are grouped by the payment's agent,
    // so a selected agent may differ from the one printed.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_APMAKS.ISKLIENT"))
        .add(QStringLiteral("ISKLSTRV"), QStringLiteral("O_PAVOUT.ISKLSTRV"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    // Must name each selected column that is not summed; a column added to the SELECT has to be
    // added here too.
    const QString grupas = QStringLiteral(
        "O_APMAKS.ISAGENTS, N_AGENTS.GNOS, O_APMAKS.ISKLIENT, N_KLIENT.GNOS, O_APMPAV.NR_PAVADZ, "
        "O_APMPAV.DAT_PAVADZ, O_APMPAV.ISPAVADZ, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.IEPBEZPVNSUMMA, "
        "N_KLIENT.BONUS_PROC, N_KLGRUP.GNOS, N_KLIENT.ISKLGRUPA");
    // The outer joins keep payments without an agent or a client group, and COALESCE turns the
    // missing names into empty text. The inner joins leave out a payment that has no linked
    // waybill. BETWEEN includes both end dates.
    return QStringLiteral(
               "SELECT O_APMAKS.ISAGENTS, COALESCE(N_AGENTS.GNOS, '') AGENTS, COALESCE(N_KLGRUP.GNOS, '') "
               "KL_GRUPA, N_KLIENT.ISKLGRUPA, O_APMAKS.ISKLIENT, N_KLIENT.GNOS KLIENTS, O_APMPAV.NR_PAVADZ, "
               "O_APMPAV.DAT_PAVADZ, O_APMPAV.ISPAVADZ, SUM(O_APMPAV.SUMMA) APMAKS_SUM, "
               "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.IEPBEZPVNSUMMA, N_KLIENT.BONUS_PROC "
               "FROM O_APMAKS JOIN O_APMPAV ON O_APMPAV.ISAPMAKS = O_APMAKS.ISN + 0 "
               "JOIN O_PAVOUT ON O_APMPAV.ISPAVADZ = O_PAVOUT.ISN "
               "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
               "LEFT JOIN N_AGENTS ON O_APMAKS.ISAGENTS = N_AGENTS.ISN "
               "LEFT JOIN N_KLGRUP ON N_KLIENT.ISKLGRUPA = N_KLGRUP.ISN "
               "WHERE O_APMAKS.SANEM_IZR = 2 AND O_APMAKS.APMAKS_DAT BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &StrukturvWhere, &AgentuWhere}, k,
                       QStringLiteral("ATL"), p) +
           QStringLiteral(" GROUP BY ") + grupas +
           // groups break on the keys: a name shared by two agents or groups keeps each whole
           QStringLiteral(" ORDER BY N_AGENTS.GNOS, O_APMAKS.ISAGENTS, N_KLGRUP.GNOS, N_KLIENT.ISKLGRUPA, "
                          "N_KLIENT.GNOS, O_APMAKS.ISKLIENT, O_APMPAV.DAT_PAVADZ, O_APMPAV.NR_PAVADZ, "
                          "O_APMPAV.ISPAVADZ");
}

// The names are the keys EksportaRinda writes by, so each must be spelled the same in both
// methods. They contain Latvian letters, hence the conversion from UTF-8.
void TPrIzrPavSumApmHalvec::EksportaKolonnas(TExcelExport& x) {
    const std::pair<const char*, int> kolonnas[] = {{"Aģents", 1},
                                                    {"KlientaGrupa", 1},
                                                    {"Klients", 1},
                                                    {"PavadzimesNr", 1},
                                                    {"PavadzimesDatums", 1},
                                                    {"PavadzimesSummaBezPVN", 6},
                                                    {"ApmaksSummaBezPVN", 6},
                                                    {"BonusaProcents", 6},
                                                    {"IepSummaBezPVN", 6},
                                                    {"BonusaSumma", 6},
                                                    {"BruttoPeļņa", 6},
                                                    {"BruttoProcents", 6}};
    for (const auto& [n, v] : kolonnas)
        x.AddColumn(QString::fromUtf8(n), v);
}

// Writes the record ReportSQL currently stands on, calculated fields included, so the sheet agrees
// with the printed line.
void TPrIzrPavSumApmHalvec::EksportaRinda(TExcelExport& x) {
    const auto f = [this](const char16_t* n) { return ReportSQL.field(QStringView(n)); };
    const bool slepts = IepirkumaCenaSlepta(false);
    // A null field becomes an empty cell instead of 0, which would read as a real margin or profit
    // where none was calculated. Passing true for tukss empties the cell whatever the field holds.
    const auto skaitlis = [&](const char* k, const char16_t* l, bool tukss = false) {
        if (tukss || f(l).isNull())
            x.SetTukss(QString::fromUtf8(k));
        else
            x.SetSkaitlis(QString::fromUtf8(k), f(l).asDouble());
    };
    x.SetValue(QStringLiteral("Aģents"), f(u"AGENTS").asString());
    x.SetValue(QStringLiteral("KlientaGrupa"), f(u"KL_GRUPA").asString());
    x.SetValue(QStringLiteral("Klients"), f(u"KLIENTS").asString());
    x.SetValue(QStringLiteral("PavadzimesNr"), f(u"NR_PAVADZ").asString());
    x.SetValue(QStringLiteral("PavadzimesDatums"),
               f(u"DAT_PAVADZ").asDate().toString(QStringLiteral("dd.MM.yyyy")));
    // This is the capped sum, not the waybill's full net: a waybill of 100.00 with 50.00 net
    // received is exported as 50.00.
    skaitlis("PavadzimesSummaBezPVN", u"ShBezPVN");
    skaitlis("ApmaksSummaBezPVN", u"ApmaksBezPVN");
    skaitlis("BonusaProcents", u"BONUS_PROC");
    // The purchase sum, profit and margin are emptied together, since any one of them leads back
    // to the purchase price.
    skaitlis("IepSummaBezPVN", u"IEPBEZPVNSUMMA", slepts);
    skaitlis("BonusaSumma", u"BonusaSumma");
    skaitlis("BruttoPeļņa", u"BrutoPelna", slepts);
    skaitlis("BruttoProcents", u"BrutoProcents", slepts);
}
