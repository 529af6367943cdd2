/*
 * Prints one invoice per client from the selected waybills, and separately lists invoices already
 * recorded. For the invoices, the query delivers the waybills sorted by client, Sagatavot numbers
 * the clients in that order and has the waybills recorded, and only then does the client group
 * print its header, lines and sums. The labels fetch their text through callbacks at print time,
 * so they follow the current row and the numbers in m_numuri. If recording is refused, the query
 * is closed and the numbers are dropped. The list of recorded invoices has no preparation step and
 * depends on its query alone.
 */
#include "reports/waybills/PrRekinsNoPZForm.h"

#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/Error.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/waybills/RekiniNoPZDati.h"

namespace {
// Each part is trimmed by itself, so padding in the stored values does not spread the line. The
// two labels stay even when the parts beside them are empty.
QString Rekviziti(const QString& banka, const QString& kods, const QString& konts) {
    return banka.trimmed() + QStringLiteral(" Kods ") + kods.trimmed() + QStringLiteral(" Nor.rēķins ") +
           konts.trimmed();
}
} // namespace

TPrRekinsNoPZ::TPrRekinsNoPZ(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrRekinsNoPZ"), QStringLiteral("RĒĶINS")) {
    QuickRep1.printIfEmpty = false;
    VeidotAtlasesJoslu({QStringLiteral("NodaluAtlase")});
    QRBand1->enabled = false;
    // every page names the invoice it belongs to, a continuation page too
    QRBand5->addLabel(QStringLiteral("shLapasRekNr"), 0, 4, 100, 4, QString())->onPrint = [this](QString& t) {
        t = QStringLiteral("RĒĶINA Nr.: ") + Numurs();
    };

    // Groups by the client's key, not the name, so clients of the same name get separate invoices.
    // The rows of one client must be adjacent, which the query's ORDER BY ensures; otherwise a
    // client would start a second invoice with the same number. The heights of both bands are set
    // again below.
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("Rekins"), QStringList{QStringLiteral("ISKLIENT")}, 84, 40);
    rep::Band* galva = g->header();
    galva->name = QStringLiteral("GrupasGalva");
    // each invoice on pages of its own
    galva->newPageBefore = true;
    const QFont b = rep::defaultFont(9, true), n = rep::defaultFont(9);
    double y = 0;
    // Adds a caption and its value at the running height y and moves y down by 5. It may hold y by
    // reference because it is called only inside this constructor; the print callback outlives the
    // constructor and therefore copies teksts.
    const auto rinda = [&](const char* vards, const char* virsraksts, std::function<QString()> teksts,
                           bool trekns = false) {
        galva
            ->addLabel(QString::fromLatin1(vards) + QStringLiteral("Teksts"), 0, y, 40, 5,
                       QString::fromUtf8(virsraksts))
            ->font = b;
        rep::Element* e = galva->addLabel(QString::fromLatin1(vards), 41, y, 149, 5, QString());
        e->font = trekns ? b : n;
        e->onPrint = [teksts](QString& t) { t = teksts(); };
        y += 5;
    };
    // The callbacks below keep copies of f and firma. Both capture only this and no local
    // variable, so they still work when printing starts long after the constructor has returned.
    const auto f = [this](const char* lauks) {
        return ReportSQL.field(QString::fromLatin1(lauks)).asString().trimmed();
    };
    const auto firma = [this] { return FormasFirma(*this); };
    rinda(
        "shRekNr", "RĒĶINA Nr.:", [this] { return Numurs(); }, true);
    // The invoice carries the day it is printed, not a date of its waybills; a clock set on the
    // report takes precedence over the system date.
    rinda("shDatums", "DATUMS :", [this] {
        return (QuickRep1.clock ? QuickRep1.clock().date() : QDate::currentDate())
            .toString(QStringLiteral("dd.MM.yyyy"));
    });
    y += 2;
    rinda(
        "shPiegadatajs", "PIEGĀDĀTĀJS :", [firma] { return firma().ISIORGNOS; }, true);
    rinda("shPiegRegNr", "Reģ.Nr.", [firma] { return firma().ISIREGNR.trimmed(); });
    rinda("shPiegPVNNr", "PVN Reģ.Nr.", [firma] { return firma().ISINOD_NR.trimmed(); });
    rinda("shPiegAdrese", "Adrese:", [firma] { return firma().ISIORGADR.trimmed(); });
    rinda("shPiegBanka", "Banka :", [firma] {
        return Rekviziti(firma().ISIBANKNOS, firma().ISIBANKKODS, firma().ISINORREKINS);
    });
    y += 2;
    rinda(
        "shMaksatajs", "MAKSĀTĀJS :", [f] { return f("KLIENTS"); }, true);
    rinda("shMaksRegNr", "Reģ.Nr.", [f] { return f("REGNR"); });
    rinda("shMaksPVNNr", "PVN Reģ.Nr.", [f] { return f("PVNKODS"); });
    rinda("shMaksAdrese", "Adrese:", [f] { return f("ADRESE"); });
    rinda("shMaksBanka", "Banka :", [f] { return Rekviziti(f("BANKA"), f("KODS"), f("KONTS")); });
    y += 2;
    galva->addSysData(QStringLiteral("shVirsraksts"), 0, y, 190, 5, rep::SysDataKind::Title)->align =
        Qt::AlignHCenter;
    galva->element(QStringLiteral("shVirsraksts"))->font = rep::defaultFont(10, true);
    y += 7;
    // By now y is 73: two rows of 5, a gap of 2, five rows, a gap of 2, five rows, a gap of 2 and
    // 7 for the title. The column heads take 73 to 81, and the height of 85 leaves 4 below them. A
    // row added above moves all of this by itself.
    galva->height = y + 12;

    // the column heads under the heading, the lines, and the invoice's sums in its footer
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    // The column heads and the sums belong to each invoice and sit in the group's bands, so the
    // report's own bands for them take no space.
    QRBand3->height = 0;
    QRBand4->height = 0;
    const double kreisa = 20;
    const struct {
        const char *virsraksts, *lauks;
        double platums;
    } kolonnas[] = {{"Pavadzīmes numurs", "NR_PAVADZ", 34},
                    {"Pavadzīmes datums", "DATUMS", 26},
                    {"Summa bez PVN", "BEZPVNSUMMA", 34},
                    {"PVN summa", "PVNSUMMA", 34},
                    {"Kopā ar PVN", "KOPSUMMA", 34}};
    double x = kreisa;
    rep::Band* beigas = g->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    for (const auto& k : kolonnas) {
        const QString lauks = QString::fromLatin1(k.lauks);
        // A field name ending in SUMMA makes the column a money column: aligned right, two
        // decimals and a total in the footer. This holds for BEZPVNSUMMA, PVNSUMMA and KOPSUMMA,
        // and would hold for any field added with such a name.
        const bool summa = lauks.endsWith(QLatin1String("SUMMA"));
        rep::Element* c = galva->addLabel(lauks + QStringLiteral("Caption"), x, y, k.platums - 1, 8,
                                          QString::fromUtf8(k.virsraksts));
        c->font = stils.captionFont;
        c->stretch = true;
        if (summa) c->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* v = QRBand2->addField(lauks, x, 0.5, k.platums - 1, 4, lauks,
                                            summa                              ? QStringLiteral("#0.00")
                                            : lauks == QLatin1String("DATUMS") ? QStringLiteral("dd.MM.yyyy")
                                                                               : QString());
        v->font = stils.valueFont;
        if (summa) {
            v->align = Qt::AlignRight | Qt::AlignTop;
            // The sum is tied to the group, so it covers one client's waybills and not the whole
            // report.
            rep::Sum* s = QuickRep1.addSum(QStringLiteral("Kop") + lauks, lauks, g);
            // The totals stand at heights 1, 6 and 11, level with the labels lbKopa, lbPVN and
            // lbApmaksai added below, so a height must be changed in both places. Any other money
            // field would also fall on 11.
            const double top = lauks == QLatin1String("BEZPVNSUMMA") ? 1
                               : lauks == QLatin1String("PVNSUMMA")  ? 6
                                                                     : 11;
            rep::Element* e = beigas->addSum(QStringLiteral("Kop") + lauks, x, top, k.platums - 1, 4, s,
                                             QStringLiteral("#0.00"));
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = stils.sumFont;
        }
        x += k.platums;
    }
    beigas->addLabel(QStringLiteral("lbKopa"), kreisa, 1, 60, 4, QStringLiteral("Kopā"))->font =
        stils.sumFont;
    // Only the label takes the firm's rate; the amount beside it is the sum of the waybills' own
    // VAT and is not calculated from this percentage.
    beigas->addLabel(QStringLiteral("lbPVN"), kreisa, 6, 80, 4, QString())->onPrint = [this](QString& t) {
        // the firm's VAT rate, whatever the lines carry
        t = QString::number(FormasFirma(*this).DEF_PVN) + QStringLiteral(" % pievienotās vērtības nodoklis");
    };
    beigas->addLabel(QStringLiteral("lbApmaksai"), kreisa, 11, 60, 4, QStringLiteral("SUMMA APMAKSAI"))
        ->font = stils.sumFont;
    beigas->addLabel(QStringLiteral("lbKopejaSumma"), kreisa, 17, 40, 4, QStringLiteral("KOPĒJĀ SUMMA"))
        ->font = stils.sumFont;
    beigas->addLabel(QStringLiteral("shVardiem"), kreisa + 41, 17, 129, 8, QString())->onPrint =
        [this](QString& t) {
            // the words of the total as printed
            double v = 0;
            // The sum is found by the name put together above from Kop and the field name. If
            // either part is renamed, nothing matches and the words are those of 0.
            for (const auto& s : QuickRep1.sums())
                if (s->name == QLatin1String("KopKOPSUMMA")) v = s->value();
            // Going through text with two decimals removes the remainder of adding doubles, so a
            // sum held as 120.999999 is spelled out as 121.00, the figure printed above it.
            t = SumLat(QString::number(v, 'f', 2).toDouble(), QString(), QString());
        };
    QuickRep1.element(QStringLiteral("shVardiem"))->stretch = true;
    beigas->addLabel(QStringLiteral("lbDirektors"), kreisa, 28, 80, 4,
                     QStringLiteral("Direktors : ______________________"));
    beigas->addLabel(QStringLiteral("lbGramatvedis"), kreisa + 90, 28, 80, 4,
                     QStringLiteral("Galv.grām. : ______________________"));
    beigas->height = 34;
}

// Labels call this while printing, also when there is no row to read, for which the number stays
// blank. Otherwise the number depends on the current row's client, so all pages of one invoice
// show the same one.
QString TPrRekinsNoPZ::Numurs() {
    if (!ReportSQL.active() || ReportSQL.isEmpty()) return {};
    return QString::number(m_numuri.value(ReportSQL.field(u"ISKLIENT").asInt64()));
}

// The start number arrives as text: " 12 " gives 12, while empty text or "12a" gives 1. True tells
// the caller that the option was handled here, even if its value could not be read.
bool TPrRekinsNoPZ::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("SakumaNr")) {
        bool ok = false;
        const int nr = v.toString().trimmed().toInt(&ok);
        SakumaNr = ok ? nr : 1;
        return true;
    }
    return false;
}

// The sort order is part of the numbering: Sagatavot gives out numbers in row order and the group
// needs each client's rows together. Banks are left-joined so that a client without one is still
// invoiced. ISPAVADZ is not printed; it identifies the waybill when the invoice is recorded.
QString TPrRekinsNoPZ::VeidotVaicajumu(db::Params& p) const {
    // a restricted user invoices approved waybills only
    const bool ierobezots = FormasLietotajs(*this).DRIKST_BLACK;
    return QStringLiteral(
               "SELECT N_KLIENT.ISN ISKLIENT, N_KLIENT.GNOS KLIENTS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.DATUMS, "
               "COALESCE(O_PAVOUT.KOPSUMMA, 0) KOPSUMMA, COALESCE(O_PAVOUT.PVNSUMMA, 0) PVNSUMMA, "
               "COALESCE(O_PAVOUT.BEZPVNSUMMA, 0) BEZPVNSUMMA, N_KLIENT.REGNR, N_KLIENT.ADRESE, "
               "N_KLIENT.PVNKODS, N_BANKA.GNOS BANKA, N_KLIENT.KONTS, N_BANKA.KODS, O_PAVOUT.ISN ISPAVADZ "
               "FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_BANKA ON "
               "N_KLIENT.ISBANKA = N_BANKA.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(ierobezots ? 1 : 0, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere}, QStringLiteral("O_PAVOUT"),
                       QStringLiteral("ATL"), p) +
           QStringLiteral(
               " ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISN");
}

// Runs through the rows once to collect the waybills and give each new client the next number.
// With a start number of 15 and rows of clients A, A and B, A gets 15 and B gets 16, as the size
// of m_numuri is read before the insertion. Both results are reset first, so a repeated run starts
// again from SakumaNr.
void TPrRekinsNoPZ::Sagatavot() {
    RekinuSkaits = 0;
    m_numuri.clear();
    if (!ReportSQL.active()) return;
    std::vector<RekinaPavadzime> v;
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        v.push_back({ReportSQL.field(u"ISPAVADZ").asInt64(), ReportSQL.field(u"ISKLIENT").asInt64(),
                     ReportSQL.field(u"DATUMS").asDateTime(), ReportSQL.field(u"KOPSUMMA").asDouble()});
        if (!m_numuri.contains(v.back().klients))
            m_numuri.insert(v.back().klients, SakumaNr + int(m_numuri.size()));
    }
    // The loop above has left the query at its end, so it is moved back to the first row for
    // printing.
    ReportSQL.first();
    try {
        // Gets the start number and the waybills in row order, not m_numuri, so the order in which
        // v is filled must stay the one the numbers were given in. If it throws, the assignment
        // does not happen and RekinuSkaits stays 0.
        RekinuSkaits = RakstitRekinuIerakstus(Savienojums(), FormasLietotajs(*this), SakumaNr, v);
    } catch (const core::Error& e) {
        // nothing was written: nothing is printed either
        m_numuri.clear();
        // Without an active query Numurs returns blank text and there are no rows left to print,
        // since printIfEmpty is off.
        ReportSQL.close();
        Zinot(e.message(), ui::Icon::Warning);
    }
}

// ---- issued invoices ----

TPrIzrRekini::TPrIzrRekini(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrIzrRekini"),
                          QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA)")) {
    VeidotAtlasesJoslu({QStringLiteral("NodaluAtlase")});
    QRBand1->enabled = false;
    rep::ColumnStyle stils;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Klienta nosaukums"),
          .field = QStringLiteral("KLIENTS"),
          .width = 90,
          .stretch = true},
         {.caption = QStringLiteral("Rēķina numurs"), .field = QStringLiteral("NUMURS"), .width = 28},
         {.caption = QStringLiteral("Rēķina datums"),
          .field = QStringLiteral("DATUMS"),
          .width = 26,
          .mask = QStringLiteral("dd.MM.yyyy")},
         {.caption = QStringLiteral("Rēķina summa ar PVN"),
          .field = QStringLiteral("SUMMA"),
          .width = 40,
          .align = Qt::AlignRight,
          .mask = QStringLiteral("#0.00"),
          .sum = QStringLiteral("KopSUMMA"),
          .sumMask = QStringLiteral("#0.00")}},
        stils);
    QRBand4->addLabel(QStringLiteral("lbKopa"), 0, 1, 30, 4, QStringLiteral("Kopā :"))->font = stils.sumFont;
}

// Adds up the recorded amounts of one invoice: rows of 40 and 60 under the same number, date and
// client become one line of 100. The period applies to the invoice's date, not the waybill's. The
// selection filters waybills before the sum is made, so with a department chosen the total covers
// only that department's waybills. The client's key in the grouping keeps clients of the same name
// apart.
QString TPrIzrRekini::VeidotVaicajumu(db::Params& p) const {
    return QStringLiteral(
               "SELECT O_MAKSDOK.DATUMS, O_MAKSDOK.NUMURS, N_KLIENT.GNOS KLIENTS, "
               "CAST(SUM(O_MAKSDOK.SUMMA) AS DOUBLE PRECISION) SUMMA FROM O_MAKSDOK JOIN O_PAVOUT ON "
               "O_MAKSDOK.ISPAVADZ = O_PAVOUT.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE "
               "O_MAKSDOK.FLAG = 'RF' AND O_MAKSDOK.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere}, QStringLiteral("O_PAVOUT"),
                       QStringLiteral("ATL"), p) +
           QStringLiteral(" GROUP BY O_MAKSDOK.DATUMS, O_MAKSDOK.NUMURS, N_KLIENT.GNOS, N_KLIENT.ISN "
                          "ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_MAKSDOK.DATUMS, O_MAKSDOK.NUMURS");
}
